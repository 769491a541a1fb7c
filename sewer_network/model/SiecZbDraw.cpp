// Drawing the network on a drawing context (screen, printer, image, SVG),
// hit testing and the DXF plan.
#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"

#include "CanvasRoutines.h"
#include "PlaneGeometry.h"
#include "ScalableDrawUnit.h"
#include "SpecDrawData.h"
#include "ZxMath.h"
#include "dxf/DXFDraws.h"
#include "dxf/DXFPens.h"

#include <QFont>
#include <cmath>

namespace {

// A length in its unit on the context, with a lower and an upper limit.
int Pixels(const TSpecDrawData& dd, double value, TDrawUnit unit, double min, TDrawUnit minUnit,
           double max = 0, TDrawUnit maxUnit = duPixel)
{
    TScalableDrawUnit u;
    u.SetDefaultVal(value);
    u.SetDefUnit(unit);
    u.SetMin(min);
    u.SetMinUnit(minUnit);
    u.SetCheckMin(true);
    // The upper limit is checked only when it is positive, so the default of 0 means none.
    if (max > 0) {
        u.SetMax(max);
        u.SetMaxUnit(maxUnit);
        u.SetCheckMax(true);
    }
    return dd.UnitToPixels(u);
}

// Besides the pen this clears the brush and restores normal composition, so the shapes that follow
// are bare outlines whatever was painted before.
void SetPen(TSpecDrawData& dd, const QColor& colour, int width, Qt::PenStyle style)
{
    QPen pen(colour);
    pen.setWidth(width);
    pen.setStyle(style);
    dd.Canvas->setPen(pen);
    dd.Canvas->setBrush(Qt::NoBrush);
    dd.Canvas->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

const QColor& Colour(TSiecZbColour c)
{
    return SiecZbColours()[c];
}

// Labels are written in their own colour, whatever the element's pen.
void Label(TSpecDrawData& dd, const QString& text, double x, double y, int vAlign, double angle)
{
    // The caller's pen is put back because elements go on drawing after their label, as the root
    // node does with its inner circle.
    const QPen pen = dd.Canvas->pen();
    dd.Canvas->setPen(Colour(cl_szeOpisy));
    dd.TextOut(text, 2, x, y, vAlign, angle);
    dd.Canvas->setPen(pen);
}

} // namespace

// ---- element styles ----

void TSiecZbElemAbstr::SetDrawStyle(TSpecDrawData& dd)
{
    if (Ghost) {
        SetPen(dd, Colour(cl_szeNieObliczone), 1, Qt::DotLine);
        return;
    }
    // The selection is never printed.
    const bool thick = Selected && !dd.Printing;
    // At 4 pixels per millimetre a selected element is 4 pixels wide and an ordinary one 1. At 2
    // per millimetre the ordinary line would be half a pixel, and its lower limit raises it to 1.
    const int width = thick ? Pixels(dd, 1, duMM, 2, duPixel) : Pixels(dd, 0.25, duMM, 1, duPixel);
    // Indexed by Stan, so the order must follow the values of the states. The clamp sends a number
    // above 5 to the error colour and a negative one to the first.
    static constexpr TSiecZbColour byState[] = {cl_szeNieObliczone, cl_szeRozpCh, cl_szeOblChar,
                                                cl_szeRozpPPr,      cl_szeOblPPr, cl_szeError};
    TSiecZbColour colour = byState[std::clamp(Stan, 0, 5)];
    // Inactive elements get a colour of their own only in the two calculated states; in the others
    // the state's colour stays.
    if ((Stan == szeOblChar || Stan == szeOblPPr) && !Active)
        colour = cl_szeOblNieAkt;
    SetPen(dd, Colour(colour), width, Qt::SolidLine);
}

// A node with a negative pressure head takes the error colour once calculated. The base style
// comes first, and only its colour is replaced, so width and line style still show the selection.
void TSiecZbWezel::SetDrawStyle(TSpecDrawData& dd)
{
    TSiecZbElemAbstr::SetDrawStyle(dd);
    if (!Ghost && Stan == szeOblPPr && PressureHead() < 0) {
        QPen pen = dd.Canvas->pen();
        pen.setColor(Colour(cl_szeError));
        dd.Canvas->setPen(pen);
    }
}

// ---- node ----

void TSiecZbWezel::Draw(TSpecDrawData& dd)
{
    SetDrawStyle(dd);
    const double r = Radius();
    dd.Ellipse(X - r, Y - r, X + r, Y + r);
    // A station's node is just a circle here; the station writes its own name in
    // TSiecZbPompow::Draw.
    if (IsStationNode())
        return;
    if (!Ghost)
        Label(dd, Nazwa(), X, Y + 1.5 * r, 1, 0);
    if (IsRoot())
        dd.Ellipse(X - r / 2, Y - r / 2, X + r / 2, Y + r / 2);
}

// Draws the ghost of the node together with its outlet element, if it has one, and all that
// Upstream() returns.
void TSiecZbWezel::DrawGhost(TSpecDrawData& dd)
{
    QList<TSiecZbElemAbstr*> ghosts = Upstream();
    if (wy_)
        ghosts.prepend(wy_);
    ghosts.append(this);
    // The base version is named explicitly, so that the elements' own versions do not run; for
    // this node that would mean calling itself again.
    for (TSiecZbElemAbstr* e : ghosts)
        e->TSiecZbElemAbstr::DrawGhost(dd);
}

// Tests the square around the circle, so its corners count as hits, while mere touching does not.
// Y grows upwards: a node at (10, 10) with radius 2 spans 8 to 12 and is hit by a rectangle from
// 11 to 14 across and 5 to 9 up. A station's node is never hit, which leaves the spot to the
// station.
bool TSiecZbWezel::HitTest(const TRealRect& rect) const
{
    if (IsStationNode())
        return false;
    const double r = Radius();
    return X + r > rect.Left && X - r < rect.Right && Y - r < rect.Top && Y + r > rect.Bottom;
}

void TSiecZbWezel::WriteDxf(TDXFDrawing& dxf)
{
    if (IsStationNode())
        return;
    dxf.AddCircle(X, Y, Radius());
    if (IsRoot())
        dxf.AddCircle(X, Y, Radius() / 2);
}

// ---- pipe ----

namespace {

// The pipe's name turned along it, as read from the outlet to the inlet.
double NameAngle(const TSiecZbWezel& out, const TSiecZbWezel& in)
{
    // A vertical pipe would divide by zero. For the others atan stays between -90 and 90 degrees,
    // so the name is never upside down: ends at (0, 0) and (10, 10) give 45 whichever of them is
    // the outlet.
    if (IsNearZero(out.X - in.X))
        return in.Y >= out.Y ? -90 : 90;
    return std::atan((out.Y - in.Y) / (out.X - in.X)) * 180 / M_PI;
}

// Band widths at the inlet and outlet end for the result mode.
void BandValues(const TSiecZbRura& pipe, int mode, double& vIn, double& vOut, double& vMax)
{
    // Gives the values at both ends and the greatest one, to which DrawBand scales them. Flow is
    // the same at both ends, so its band is even. Elevations count from RzOdn(): with 100 there, a
    // node at 105 and a highest node at 120 give 5 out of 20. In the remaining modes an inactive
    // pipe gets 0.
    const TSiecZbZad& task = *pipe.Task();
    const TSiecZbWezel& in = *pipe.Inlet();
    const TSiecZbWezel& out = *pipe.Outlet();
    switch (mode) {
    case 1:
        vIn = vOut = pipe.Q;
        vMax = task.CollectorFlow();
        break;
    case 2:
        vIn = in.Rzedna() - task.RzOdn();
        vOut = out.Rzedna() - task.RzOdn();
        vMax = task.MaxNodeElevation() - task.RzOdn();
        break;
    default:
        vIn = pipe.Active ? in.PressureHead() : 0;
        vOut = pipe.Active ? out.PressureHead() : 0;
        vMax = task.MaxPressureHead();
    }
}

} // namespace

void TSiecZbRura::Draw(TSpecDrawData& dd)
{
    const TSiecZbWezel* out = Outlet();
    if (!inlet_ || !out)
        return;
    // A ghost is drawn as a plain line even while results are shown.
    const int mode = Ghost ? 0 : Task()->ResultMode();
    if (mode != 0) {
        DrawBand(dd);
        return;
    }
    SetDrawStyle(dd);
    dd.Line(out->X, out->Y, inlet_->X, inlet_->Y);
    if (!Ghost)
        Label(dd, Nazwa(), (out->X + inlet_->X) / 2, (out->Y + inlet_->Y) / 2, 1, NameAngle(*out, *inlet_));
}

// Relies on Draw having checked that both ends exist.
void TSiecZbRura::DrawBand(TSpecDrawData& dd)
{
    const TSiecZbWezel& in = *inlet_;
    const TSiecZbWezel& out = *Outlet();
    double vIn = 0, vOut = 0, vMax = 0;
    BandValues(*this, Task()->ResultMode(), vIn, vOut, vMax);
    // The greatest value gets the full width MaxGrLiniiWyn(). With 20 for it, a vMax of 10 and a
    // vIn of 5 the scale is 2, and wIn = 5 on each side makes a band 10 wide. A vMax of 0 leaves
    // no width at all.
    const double scale = vMax > 0 ? Task()->MaxGrLiniiWyn() / vMax : 0;
    const double wIn = vIn * scale / 2, wOut = vOut * scale / 2;
    const double dx = out.X - in.X, dy = out.Y - in.Y;
    const double length = std::hypot(dx, dy);
    // The unit vector across the pipe; a pipe of no length gets a zero vector instead of a
    // division by zero.
    const double nx = length > 0 ? -dy / length : 0, ny = length > 0 ? dx / length : 0;
    // The corners go round the band, two at the inlet and then two at the outlet; in another order
    // the edges would cross.
    const TRealPointRec band[] = {{in.X + wIn * nx, in.Y + wIn * ny},
                                  {in.X - wIn * nx, in.Y - wIn * ny},
                                  {out.X - wOut * nx, out.Y - wOut * ny},
                                  {out.X + wOut * nx, out.Y + wOut * ny}};
    dd.FillPolygon(band, Colour(cl_szeWyniki));
}

// A rectangle that hits an end node belongs to the node, not to the pipe.
bool TSiecZbRura::HitTest(const TRealRect& r) const
{
    const TSiecZbWezel* out = Outlet();
    if (!inlet_ || !out || inlet_->HitTest(r) || out->HitTest(r))
        return false;
    return SegmentIntersectsRect({inlet_->X, inlet_->Y}, {out->X, out->Y}, r);
}

void TSiecZbRura::WriteDxf(TDXFDrawing& dxf)
{
    if (inlet_ && Outlet())
        dxf.AddLine(Outlet()->X, Outlet()->Y, inlet_->X, inlet_->Y);
}

// ---- station ----

void TSiecZbPompow::Draw(TSpecDrawData& dd)
{
    const TSiecZbWezel* node = Outlet();
    if (!node)
        return;
    SetDrawStyle(dd);
    const TSiecZbZad& task = *Task();
    // The box hangs from its node, which is the middle of the top edge. With a PmpwSzer() of 8 and
    // a PmpwWys() of 4 it reaches 4 to each side and 4 down, and the name stands 6 below the node.
    const double w = task.PmpwSzer() / 2, h = task.PmpwWys();
    if (!Ghost)
        Label(dd, Nazwa(), node->X, node->Y - 1.5 * h, 0, 0);
    dd.Rectangle(node->X - w, node->Y - h, node->X + w, node->Y);
}

bool TSiecZbPompow::HitTest(const TRealRect& r) const
{
    const TSiecZbWezel* node = Outlet();
    if (!node)
        return false;
    const TSiecZbZad& task = *Task();
    const double w = task.PmpwSzer() / 2, h = task.PmpwWys();
    // The same box as in Draw; unlike for nodes, touching the edge is enough.
    return node->X + w >= r.Left && node->X - w <= r.Right && node->Y - h <= r.Top && node->Y >= r.Bottom;
}

void TSiecZbPompow::WriteDxf(TDXFDrawing& dxf)
{
    const TSiecZbWezel* node = Outlet();
    if (!node)
        return;
    const TSiecZbZad& task = *Task();
    // Four lines make the box of Draw, each starting where the last one ended.
    const double l = node->X - task.PmpwSzer() / 2, r = node->X + task.PmpwSzer() / 2;
    const double t = node->Y, b = node->Y - task.PmpwWys();
    dxf.AddLine(l, b, r, b);
    dxf.AddLine(r, b, r, t);
    dxf.AddLine(r, t, l, t);
    dxf.AddLine(l, t, l, b);
}

// ---- the whole plan ----

void TSiecZbZad::AbortPaint()
{
    ++paintAbort_;
    // Unwinds from whatever is being painted to Paint, which catches it.
    throw ESiecZbPaintAbort(QString());
}

void TSiecZbZad::PaintMap(TSpecDrawData& dd)
{
    if (!rysMape_)
        return;
    // A picture goes before a DXF map when both are present.
    if (!mapa_.isNull()) {
        dd.StretchDraw(PlanWorldRect(), mapa_);
    } else if (mapaDxf_) {
        // The map's own colours would compete with the network: one colour.
        const QColor colour = Colour(cl_szeDxfPlan);
        SetPen(dd, colour, 1, Qt::SolidLine);
        // info holds only a bare pointer to the table, so pens must live until the map is drawn.
        const std::unique_ptr<TDXFPenTable> pens = DXFOneColourPens(colour);
        TDXFDrawInfo info;
        info.Pens = pens.get();
        // The map is drawn through a copy, so that the caller's data does not keep a pointer to
        // the local info.
        TSpecDrawData mapDd;
        mapDd.Assign(dd);
        mapDd.DXFInfo = &info;
        mapaDxf_->Draw(mapDd);
    }
}

void TSiecZbZad::PaintGrid(TSpecDrawData& dd)
{
    const double pixel = dd.GetPixelStep();
    // Dots closer than 10 pixels would merge into a grey field. The tests for zero matter when the
    // pixel step is 0: the first condition then lets a zero spacing pass, and the loops would
    // never end.
    if (!(siatOdlX_ >= 10 * pixel && siatOdlY_ >= 10 * pixel) || siatOdlX_ <= 0 || siatOdlY_ <= 0)
        return;
    // The visible part of the plan, in plan coordinates.
    const QRect device = dd.Canvas->viewport();
    TRealPointRec a, b;
    dd.DevToWorld(device.topLeft(), a);
    dd.DevToWorld(device.bottomRight(), b);
    a = WorldToPlan(a.X, a.Y);
    b = WorldToPlan(b.X, b.Y);
    // The change of coordinates may turn an axis round, so the corners are sorted before the
    // visible part is cut to the plan.
    const double left = std::max(std::min(a.X, b.X), planLewa_), right = std::min(std::max(a.X, b.X), planPrawa_);
    const double bottom = std::max(std::min(a.Y, b.Y), planDol_), top = std::min(std::max(a.Y, b.Y), planGora_);
    // Dots lie on multiples of the spacing and so keep their places while the view scrolls: a left
    // edge of 130 with a spacing of 50 starts at round(2.6) * 50 = 150.
    const double x0 = std::round(left / siatOdlX_) * siatOdlX_;
    const double y0 = std::round(bottom / siatOdlY_) * siatOdlY_;
    const QColor colour = Colour(cl_szeOpisy);
    for (double x = x0; x <= right; x += siatOdlX_) {
        for (double y = y0; y <= top; y += siatOdlY_) {
            const TRealPointRec p = PlanToWorld(x, y);
            dd.SetPixel(colour, 0, p.X, p.Y);
        }
        // Checked once a column, so that a long grid can be broken off.
        if (paintAbort_ > 0)
            AbortPaint();
    }
}

void TSiecZbZad::PaintFrame(TSpecDrawData& dd)
{
    SetPen(dd, Colour(cl_szeOblNieAkt), 1, Qt::DotLine);
    const TRealRect r = PlanWorldRect();
    dd.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

int TSiecZbZad::LabelPixels(const TSpecDrawData& dd) const
{
    // Smaller labels cannot be read on screen; a plan opens zoomed out.
    constexpr double kLeastReadable = 11;
    // The height comes from fontWys_ but stays between 11 pixels and 20 mm.
    return Pixels(dd, fontWys_, duPart, kLeastReadable, duPixel, 20, duMM);
}

// The order sets what covers what: the map lies underneath, then come the network, the grid and
// the frame. The font must be set before DrawTree, since the labels use the canvas's current one.
// The grid is left out of prints.
void TSiecZbZad::PaintSteps(TSpecDrawData& dd)
{
    PaintMap(dd);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(LabelPixels(dd));
    dd.Canvas->setFont(font);
    if (root_)
        root_->DrawTree(dd);
    if (rysSiat_ && !dd.Printing)
        PaintGrid(dd);
    PaintFrame(dd);
}

// An abort ends the painting quietly: what has been drawn stays, and the canvas gets its saved
// state back as after a full paint.
void TSiecZbZad::Paint(TSpecDrawData& dd)
{
    dd.Canvas->save();
    try {
        PaintSteps(dd);
    } catch (const ESiecZbPaintAbort&) {
        --paintAbort_;
    }
    dd.Canvas->restore();
}

// The caller owns the drawing. Without a root it holds just the plan's extents, from 0 to its
// width and height.
std::unique_ptr<TDXFDrawing> TSiecZbZad::BuildDxf() const
{
    auto dxf = std::make_unique<TDXFDrawing>();
    dxf->ExtMinX = 0;
    dxf->ExtMinY = 0;
    dxf->ExtMaxX = PlanSzer();
    dxf->ExtMaxY = PlanWys();
    if (root_)
        root_->WriteDxfTree(*dxf);
    return dxf;
}
