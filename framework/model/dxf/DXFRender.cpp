// Drawing DXF entities through the drawing context: colours and widths from
// the pen tables by colour number, world coordinates Y upwards.
#include "DXFDraws.h"

#include "CanvasRoutines.h"
#include "DXFPens.h"
#include "PlaneGeometry.h"
#include "SpecDrawData.h"
#include "ZxMath.h"

#include <QPainter>
#include <QTransform>
#include <QtMath>
#include <cmath>

namespace {

// A text whose device height goes beyond what a device can show is not
// drawn (its font size would not even fit an integer).
constexpr double kMaxTextHeight = kGDIRangeLimit;
// Copies of one INSERT array drawn at most; an array count read from a
// file must not keep a paint busy for ever.
constexpr long kMaxInsertCopies = 100000;

// Gives the context the renderer's state for one call when the caller did
// not; the screen or print table by the context, a drawing's own print
// table where it has one.
class TDXFInfoScope {
public:
    explicit TDXFInfoScope(TSpecDrawData& context, const TDXFPenTable* printPens = nullptr) : context_(context)
    {
        if (context_.DXFInfo)
            return;
        const TDXFPenTable& print = printPens ? *printPens : DXFPrintPens();
        own_.Pens = context_.Printing ? &print : &DXFScreenPens(DXFLightBackground);
        context_.DXFInfo = &own_;
    }
    ~TDXFInfoScope()
    {
        if (context_.DXFInfo == &own_)
            context_.DXFInfo = nullptr;
    }
    TDXFInfoScope(const TDXFInfoScope&) = delete;
    TDXFInfoScope& operator=(const TDXFInfoScope&) = delete;

private:
    TSpecDrawData& context_;
    TDXFDrawInfo own_;
};

// Colour number of the INSERT that gives "by block" its colour; its own
// "by block" counts as 7.
int InsertColorNumber(const TDXFInsert& insert)
{
    if (insert.Color == TDXFItem::ByBlock)
        return 7;
    if (insert.Color != TDXFItem::ByLayer)
        return insert.Color;
    return insert.Layer ? insert.Layer->Color : 7;
}

// Device distance of a world vector.
double DeviceLength(const TSpecDrawData& context, double vx, double vy)
{
    double ox, oy, ex, ey;
    context.WorldToDevF(0, 0, ox, oy);
    context.WorldToDevF(vx, vy, ex, ey);
    return std::hypot(ex - ox, ey - oy);
}

// Direction of a world vector on the device, counter-clockwise as seen
// with the device Y downwards, in radians from 0 to 2 pi.
double DeviceAngle(const TSpecDrawData& context, double vx, double vy)
{
    double ox, oy, ex, ey;
    context.WorldToDevF(0, 0, ox, oy);
    context.WorldToDevF(vx, vy, ex, ey);
    const double dx = ex - ox, dy = ey - oy;
    if (IsNearEqual(dx, 0))
        return dy > 0 ? M_PI / 2 : 3 * M_PI / 2;
    return std::atan(dy / dx) + (dx < 0 ? M_PI : 0);
}

} // namespace

// --- colours ---------------------------------------------------------------------

int TDXFItem::DrawColorNumber(const TSpecDrawData& context) const
{
    if (Color == ByBlock || (Color == ByLayer && InBlock())) {
        const TDXFInsert* insert = context.DXFInfo ? context.DXFInfo->CurrentInsert : nullptr;
        return insert ? InsertColorNumber(*insert) : 7;
    }
    if (Color != ByLayer)
        return Color;
    return Layer ? Layer->Color : 7;
}

void TDXFItem::PrepareDraw(TSpecDrawData& context, bool& doDraw) const
{
    const int number = DrawColorNumber(context);
    if (number < 0) {
        doDraw = false; // the layer is off
        return;
    }
    const TDXFPenTable& pens = *context.DXFInfo->Pens;
    QPen pen = context.Canvas->pen();
    pen.setColor(pens.ColorOf(number));
    context.Canvas->setPen(pen);
    context.SetPenWidth(pens.WidthOf(number));
}

void TDXFItem::DrawShape(TSpecDrawData&) const {}

void TDXFItem::Draw(TSpecDrawData& context) const
{
    if (!context.Canvas)
        return;
    TDXFInfoScope info(context);
    bool doDraw = true;
    PrepareDraw(context, doDraw);
    if (doDraw)
        DrawShape(context);
}

// --- shapes ------------------------------------------------------------------------

void TDXFLine::DrawShape(TSpecDrawData& context) const
{
    context.Line(GetX(1), GetY(1), GetX(2), GetY(2));
}

void TDXFCircle::DrawShape(TSpecDrawData& context) const
{
    const double x = GetX(1), y = GetY(1), r = Radius;
    context.Ellipse(x - r, y - r, x + r, y + r);
}

void TDXFArc::DrawShape(TSpecDrawData& context) const
{
    const double x = GetX(1), y = GetY(1), r = Radius;
    const double a1 = qDegreesToRadians(StartAngle), a2 = qDegreesToRadians(EndAngle);
    context.Arc(x - r, y - r, x + r, y + r, x + r * std::cos(a1), y + r * std::sin(a1),
                x + r * std::cos(a2), y + r * std::sin(a2));
}

void TDXFPolyline::DrawShape(TSpecDrawData& context) const
{
    const TDXFVertexNode* first = Vertices.First();
    if (!first)
        return;
    context.MoveTo(first->Item->GetX(1), first->Item->GetY(1));
    for (const TDXFVertexNode* n = Vertices.Next(first); n; n = Vertices.Next(n))
        context.LineTo(n->Item->GetX(1), n->Item->GetY(1));
    if (Flags & Closed)
        context.LineTo(first->Item->GetX(1), first->Item->GetY(1));
}

namespace {

// On a drawing squeezed along a text's baseline more than across it, the
// text is squeezed as its line is: a text as long as its place on the
// drawing stays within it on the device (a difference under 1 % is
// rounding). The transform to paint a text height high with, about the
// device point at.
QTransform TextSqueeze(const TSpecDrawData& context, double a, double height, const QPointF& at)
{
    // Device points are rounded: lengths of a hundred text heights.
    const double l = 100 * height;
    const double along = DeviceLength(context, l * std::cos(a), l * std::sin(a));
    const double across = DeviceLength(context, -l * std::sin(a), l * std::cos(a));
    QTransform t;
    if (!(across > 0) || !(along / across < 0.99))
        return t;
    double ox, oy, ex, ey;
    context.WorldToDevF(0, 0, ox, oy);
    context.WorldToDevF(l * std::cos(a), l * std::sin(a), ex, ey);
    const double baseline = qRadiansToDegrees(std::atan2(ey - oy, ex - ox));
    t.translate(at.x(), at.y());
    t.rotate(baseline);
    t.scale(along / across, 1);
    t.rotate(-baseline);
    t.translate(-at.x(), -at.y());
    return t;
}

} // namespace

// The insertion point places the text, also justified text: the cell's
// top-left corner lies 1.2 heights above it, the font cell is 1.5 heights
// tall and the text is turned by the device angle of its baseline.
void TDXFText::DrawShape(TSpecDrawData& context) const
{
    const double x = GetX(1), y = GetY(1);
    if (context.Clip && !context.PointInClip(x, y))
        return;
    const double a = qDegreesToRadians(Rotation);
    const double h = Height;
    const double e = std::ceil(DeviceLength(context, -h * std::sin(a), h * std::cos(a)));
    if (!(e >= 1) || 1.5 * e > kMaxTextHeight)
        return;
    QPainter& canvas = *context.Canvas;
    const QFont savedFont = canvas.font();
    int cx = 0, cy = 0;
    context.WorldToDev(x - 1.2 * h * std::sin(a), y + 1.2 * h * std::cos(a), cx, cy);
    const double angle = DeviceAngle(context, 10 * h * std::cos(a), 10 * h * std::sin(a));
    SetCanvasFontHeight(canvas, int(Round(1.5 * e)));
    const int w = CanvasTextWidth(canvas, Text);
    const int escapement = 3600 - int(Round(10 * qRadiansToDegrees(angle)));
    if (HorzJust == 1 || HorzJust == 2) {
        const double part = HorzJust == 1 ? w / 2.0 : w;
        cx -= int(Round(part * std::cos(a)));
        cy += int(Round(part * std::sin(a)));
    }
    int ix = 0, iy = 0;
    context.WorldToDev(x, y, ix, iy);
    const QTransform squeeze = TextSqueeze(context, a, h, QPointF(ix, iy));
    if (squeeze.isIdentity()) {
        CanvasTextOut(canvas, cx, cy, Text, escapement);
    } else {
        canvas.save();
        canvas.setTransform(squeeze, true);
        CanvasTextOut(canvas, cx, cy, Text, escapement);
        canvas.restore();
    }
    canvas.setFont(savedFont);
}

// A solid hatch of one boundary path, filled in the screen colour of its
// number also on printers.
void TDXFHatch::DrawShape(TSpecDrawData& context) const
{
    if (Paths.size() != 1 || SolidFill == 0)
        return;
    const QColor& color = DXFScreenPens(true).ColorOf(DrawColorNumber(context));
    context.FillPolygon(Paths.front()->Points, color);
}

// Every copy of the array: the block's points land at insertion point +
// R(rotation) * S(scales) * (P - base point).
void TDXFInsert::DrawShape(TSpecDrawData& context) const
{
    if (InBlock())
        return; // never finds its block: no insert of an insert
    TDXFDrawing* drawing = Container ? Container->AsDrawing() : nullptr;
    if (!Block && drawing)
        Block = drawing->FindBlock(BlockName);
    if (!Block || Block->Items.IsEmpty())
        return;
    TDXFDrawInfo& info = *context.DXFInfo;
    const TDXFInsert* outer = info.CurrentInsert;
    info.CurrentInsert = this;
    struct Restore {
        TDXFDrawInfo& info;
        const TDXFInsert* outer;
        ~Restore() { info.CurrentInsert = outer; }
    } restore{info, outer};
    long copies = 0;
    for (int row = 1; row <= RowCount; ++row)
        for (int column = 1; column <= ColumnCount; ++column) {
            if (++copies > kMaxInsertCopies)
                return;
            DrawBlockAt(context, *Block, row, column);
        }
}

void TDXFInsert::DrawBlockAt(TSpecDrawData& context, const TDXFBlock& block, int row, int column) const
{
    TSpecDrawData copy;
    copy.Assign(context);
    copy.DXFInfo = context.DXFInfo;
    copy.Printing = context.Printing;
    copy.Translate(GetX(1) + (column - 1) * ColumnSpacing, GetY(1) + (row - 1) * RowSpacing);
    if (!IsNearZero(Rotation))
        copy.Rotate(Rotation);
    if (!(IsNearZero(1 - ScaleX) && IsNearZero(1 - ScaleY)))
        copy.Scale(ScaleX, ScaleY);
    if (block.BaseX != 0 || block.BaseY != 0)
        copy.Translate(-block.BaseX, -block.BaseY);
    block.Draw(copy);
}

// --- containers ----------------------------------------------------------------------

void TDXFEntitieContainer::Draw(TSpecDrawData& context) const
{
    for (const TDXFItemNode* n = Items.First(); n; n = Items.Next(n))
        n->Item->Draw(context);
}

// Solid pen, no filling, "Arial"; the painter's state comes back afterwards,
// also after an error.
void TDXFDrawing::Draw(TSpecDrawData& context) const
{
    if (!context.Canvas)
        return;
    TDXFInfoScope info(context, PrintPens);
    QPainter& canvas = *context.Canvas;
    canvas.save();
    struct Restore {
        QPainter& canvas;
        ~Restore() { canvas.restore(); }
    } restore{canvas};
    QPen pen = canvas.pen();
    pen.setStyle(Qt::SolidLine);
    canvas.setPen(pen);
    canvas.setBrush(Qt::NoBrush);
    QFont font = canvas.font();
    font.setFamily(QStringLiteral("Arial"));
    canvas.setFont(font);
    TDXFEntitieContainer::Draw(context);
}

void TDXFDrawing::PaintTo(QPainter& painter, const QRect& rect, bool keepAspect, bool center) const
{
    const TRealRect world = GetExtents();
    QRect device = rect;
    if (keepAspect)
        FitRectToAspect(device, world, true, center);
    TSpecDrawData context;
    context.SetMapping(world, device);
    context.Canvas = &painter;
    context.Printing = IsPrinterCanvas(painter);
    Draw(context);
}
