// The clickable schematic of the Halv universal system: every unit is a row
// (suction tank, suction pipe, W1, pump, W2, delivery pipe) and the rows
// join in W3 and the common line to the delivery tank. Pixels throughout.
#include "PPZ_HalvZad.h"

#include "FlowUnits.h"
#include "hydraulics/ElemUnit.h"
#include "SchemaLabels.h"
#include "SysUtils.h"

#include <QImage>
#include <QPaintDevice>
#include <cmath>

namespace {

constexpr int kTol = 5;  // px around a line or node centre

// Requires x1 < x2. The pipe's span is cut by kTol at both ends to leave room for the nodes, and
// that check also keeps the division from ever meeting a zero width. The distance is measured
// vertically, not square to the line: for a pipe from (140,20) to (200,50), a click at x = 170
// finds yLine = 35, so y from 31 to 39 hits.
bool HitsSegment(int x1, int y1, int x2, int y2, int x, int y)
{
    if (!(x1 + kTol < x && x < x2 - kTol))
        return false;
    const double yLine = y1 + double(y2 - y1) / (x2 - x1) * (x - x1);
    return std::abs(yLine - y) < kTol;
}

// An open square around the centre, so xc - 4 to xc + 4 hits. It cannot overlap a segment ending
// at the same node, which begins only at xc + 6.
bool HitsNode(int xc, int yc, int x, int y)
{
    return xc - kTol < x && x < xc + kTol && yc - kTol < y && y < yc + kTol;
}

} // namespace

int TPPZ_HalvZad::SchemaYMid() const
{
    // Halfway between the first and last rows. With SchemaDY 30 and SchemaY0 20, three units give
    // 30 + 20 = 50, the second row; two give 35, between the rows.
    return qRound(SchemaDY * (UnitCount() - 1) / 2.0) + SchemaY0;
}

QString TPPZ_HalvZad::PipeLabel(TPPZRura* rura)
{
    if (PipeLabelKind == 0)
        return {};
    if (PipeLabelKind == 1)
        return rura->GetNazwa();
    // Flows, velocities and losses are results: none of older data.
    if (PipeLabelKind >= 4 && !HasCurrentResults())
        return QStringLiteral("brak");
    // A decimal fewer than the results show, in every flow unit.
    if (PipeLabelKind == 4)
        return rura->Qr > 0 ? FlowLabelText(rura->Qr) : QString();
    TKopZad* kop = rura->CurrentKop();
    // The kinds below read the first element or the liquid, so a pipe without a pipeline, elements
    // or liquid stays unlabelled instead of failing at GetElem(0).
    if (!kop || kop->ElList()->GetCount() == 0 || !kop->Ciecz())
        return {};
    TElemAbstract* first = kop->ElList()->GetElem(0);
    switch (PipeLabelKind) {
    case 2:
        return FormatFloat(QStringLiteral("0.0"), first->d() * 1000);
    case 3:
        return FormatFloat(QStringLiteral("0.0"), first->l());
    case 5:
        return FormatFloat(QStringLiteral("0.00"), CalcVelocity(first->d() * 1000, rura->Qr));
    case 6:
        // The length is a divisor here, so very short elements get no gradient. A loss of 0.5 over
        // a length of 25 shows as 20.00, the loss per 1000 of length.
        if (first->l() <= 0.1)
            return QStringLiteral("brak");
        // At the pipe's own flow, as its velocity and its whole loss: the
        // pipeline's flow is that of one pump for every pipe.
        return FormatFloat(QStringLiteral("0.00"), DHAtFlow(*first, *kop->Ciecz(), rura->Qr) / first->l() * 1000);
    default:
        return FormatFloat(QStringLiteral("0.00"), kop->dHAtQ(rura->Qr));
    }
}

// Kinds 4 and 5 come out of the calculation and show "brak" until its results are current. Kinds 1
// to 3 are shown at once, and an unknown kind gives an empty label.
QString TPPZ_HalvZad::NodeLabel(TWezel* w)
{
    switch (NodeLabelKind) {
    case 1:
        return w->Nazwa;
    case 2:
        return FormatFloat(QStringLiteral("0.00"), w->Rz_wezla);
    case 3:
        return FormatFloat(QStringLiteral("0.00"), w->Rz_ter);
    case 4:
        return HasCurrentResults() ? FormatFloat(QStringLiteral("0.00"), w->Head()) : QStringLiteral("brak");
    case 5:
        return HasCurrentResults() ? FormatFloat(QStringLiteral("0.00"), w->Pressure()) : QStringLiteral("brak");
    default:
        return {};
    }
}

QString TPPZ_HalvZad::TankLabel(TZbiornik* t) const
{
    // A unit's tank symbol stands for the suction tank.
    const double rzLu = t == zbT_ ? zbT_->RzLu : zbS_->RzLu;
    // The kind numbers are those of NodeLabel, but a tank has fewer values: 2 and 3 share one, as
    // do 4 and 5. Nothing here waits for current results.
    switch (NodeLabelKind) {
    case 1:
        return t->Nazwa;
    case 2:
    case 3:
        return FormatFloat(QStringLiteral("0.00"), Rz_odniesienia);
    case 4:
    case 5:
        return FormatFloat(QStringLiteral("0.00"), rzLu);
    default:
        return {};
    }
}

// Walks x from left to right along the row. The order of the x steps matters, as each symbol is
// placed at the x reached so far.
void TPPZ_HalvZad::DrawUnit(QPainter& painter, TSchemaLabels& labels, TBasePumpUnit* unit, int y, int ymid)
{
    const int dx = SchemaDX;
    int x = SchemaX0;
    TPPZPompa* pump = unit->GetPompU();
    const bool full = unit->HasPompa();
    const QImage& picture = full ? (pump->Selected ? PumpImageS : PumpImage)
                                 : (pump->Selected ? PumpImagePustaS : PumpImagePusta);
    pump->Draw(painter, labels, Montaz == mZatAuto ? x : x + dx, y, picture, PumpImage.height());
    unit->DrawMarker(painter, x, y);
    unit->TankSymbol->Draw(painter, labels, x, y, TankLabel(unit->TankSymbol));
    // With mZatAuto the row has no suction pipe or W1 and is one column shorter, so W2 stands at x
    // = 80 instead of 140 with the default sizes. HitTest and DrawElements must skip the same
    // column.
    if (Montaz != mZatAuto) {
        unit->GetRurS()->Draw(painter, labels, {x, y}, {x + dx, y}, PipeLabel(unit->GetRurS()));
        x += dx;
        unit->GetW1()->Draw(painter, labels, x, y, NodeLabel(unit->GetW1()));
    }
    x += dx;
    unit->GetW2()->Draw(painter, labels, x, y, NodeLabel(unit->GetW2()));
    // The delivery pipe slopes from the unit's row to ymid, and its far end is the point where
    // DrawStation puts W3.
    unit->GetRurT()->Draw(painter, labels, {x, y}, {x + dx, ymid}, PipeLabel(unit->GetRurT()));
}

void TPPZ_HalvZad::DrawStation(QPainter& painter, TSchemaLabels& labels, int x, int ymid)
{
    const int dx = SchemaDX;
    w3_->Draw(painter, labels, x, ymid, NodeLabel(w3_));
    r34_->Draw(painter, labels, {x, ymid}, {x + dx, ymid}, PipeLabel(r34_));
    x += dx;
    w4_->Draw(painter, labels, x, ymid, NodeLabel(w4_));
    if (LiRurTlocz == tDwieR) {
        // Two pipes: the upper and lower halves of one ellipse.
        TSchemaPenScope scope(painter);
        // QRect counts both corner points, so the ellipse is dx + 5 wide and 29 high. HitRow's
        // click bands for the two pipes are set around these 14 px offsets; change them together.
        const QRect ellipse(QPoint(x - 2, ymid - 14), QPoint(x + dx + 2, ymid + 14));
        painter.setPen(SchemaPen(r45A_->Selected));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Pipe A
        // is therefore the upper half and pipe B the lower, matching branches 1 and 2 in HitRow.
        painter.drawArc(ellipse, 0, 180 * 16);
        painter.setPen(SchemaPen(r45B_->Selected));
        painter.drawArc(ellipse, 180 * 16, 180 * 16);
        // The curve as its labels see it: close chords, a few hundredths of
        // a pixel inside the arcs.
        QPolygonF outline;
        // The centre is taken from a QRectF because QRect would round it to whole pixels, and the
        // odd width and height put it on a half.
        const QPointF centre = QRectF(ellipse).center();
        const double rx = ellipse.width() / 2.0, ry = ellipse.height() / 2.0;
        // 64 steps of pi/32 make a full turn, and point 64 repeats point 0 to close the outline.
        // The sine is negated because y grows downwards: k = 16 is the top.
        for (int k = 0; k <= 64; ++k)
            outline << centre + QPointF(rx * std::cos(k * M_PI / 32), -ry * std::sin(k * M_PI / 32));
        labels.AddCurve(outline);
    } else {
        r45A_->Draw(painter, labels, {x, ymid}, {x + dx, ymid}, PipeLabel(r45A_));
    }
    x += dx;
    w5_->Draw(painter, labels, x, ymid, NodeLabel(w5_));
    r56_->Draw(painter, labels, {x, ymid}, {x + dx, ymid}, PipeLabel(r56_));
    zbT_->Draw(painter, labels, x + dx, ymid, TankLabel(zbT_));
}

QList<TSchemaLabel> TPPZ_HalvZad::DrawSchema(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device)
        return {};
    // The drawing without its labels, at the same resolution and font, shows
    // where the labels have room; drawn with nothing selected, so that the
    // labels stay where they are whatever the user selects.
    QImage bare(device->width(), device->height(), QImage::Format_RGB32);
    // QImage takes dots per metre and an inch is 0.0254 m, so 96 dpi becomes 3780.
    bare.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
    bare.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    {
        // The Draw calls read the Selected flags, not these numbers, so MarkSelection has to run
        // after clearing them and again after restoring them. Unit 0 and element -1 match nothing.
        // The block also ends barePainter before Write uses the image, and the labels gathered in
        // it are never written.
        const int unitNo = SelectedUnitNo, element = SelectedElement;
        SelectedUnitNo = 0;
        SelectedElement = -1;
        MarkSelection();
        QPainter barePainter(&bare);
        barePainter.setFont(painter.font());
        TSchemaLabels unwritten(barePainter);
        DrawElements(barePainter, unwritten);
        SelectedUnitNo = unitNo;
        SelectedElement = element;
        MarkSelection();
    }
    TSchemaLabels labels(painter);
    DrawElements(painter, labels);
    return labels.Write(bare, labelsKept_);
}

void TPPZ_HalvZad::DrawElements(QPainter& painter, TSchemaLabels& labels)
{
    // A new QImage holds undefined pixels, so the bare drawing needs this fill as much as the
    // visible one.
    painter.fillRect(QRect(0, 0, painter.device()->width(), painter.device()->height()), Qt::white);
    const int ymid = SchemaYMid();
    for (int i = 0; i < UnitCount(); ++i)
        DrawUnit(painter, labels, Unit(i), SchemaY0 + i * SchemaDY, ymid);
    // W3 lies one column beyond W2: at x = 140 with mZatAuto and at 200 otherwise, with the
    // default sizes.
    const int w2Column = Montaz == mZatAuto ? 1 : 2;
    DrawStation(painter, labels, SchemaX0 + (w2Column + 1) * SchemaDX, ymid);
}

// One column p of one row; true when something was hit.
bool TPPZ_HalvZad::HitRow(int p, int x1, int x2, int y, int ymid, int x, int yClick)
{
    // Becomes true only for elements of the unit's own row. A hit on W3 or the common line sets
    // SelectedElement but returns false, so HitTest keeps the unit chosen before.
    bool unitHit = false;
    // In column p the pipe or pump has code 2p - 1 and the node at its right end 2p: p = 2 gives 3
    // for the pump and 4 for W2. In column 0 the pipe code is -1, so a click left of the tank at
    // the row's height picks the unit with no element.
    if (p <= 2) {
        if (HitsSegment(x1, y, x2, y, x, yClick)) {
            SelectedElement = 2 * p - 1;
            unitHit = true;
        }
        if (HitsNode(x2, y, x, yClick)) {
            SelectedElement = 2 * p;
            unitHit = true;
        }
    } else if (p == 3) {
        if (HitsSegment(x1, y, x2, ymid, x, yClick)) {
            SelectedElement = 5;
            unitHit = true;
        }
        if (HitsNode(x2, ymid, x, yClick))
            SelectedElement = 6;
    } else if (p <= 6) {
        if (p == 5) {
            const bool inColumn = x1 + kTol < x && x < x2 - kTol;
            // With ymid = 50, y from 56 to 64 picks the lower pipe and 36 to 44 the upper; the
            // space between them hits nothing.
            if (LiRurTlocz == tDwieR && inColumn && ymid + 5 < yClick && yClick < ymid + 15) {
                SelectedElement = 9;
                SelectedBranch45 = 2;
            } else if (LiRurTlocz == tDwieR && inColumn && ymid - 15 < yClick && yClick < ymid - 5) {
                SelectedElement = 9;
                SelectedBranch45 = 1;
            } else if (LiRurTlocz == tJednaR && HitsSegment(x1, ymid, x2, ymid, x, yClick)) {
                SelectedElement = 9;
                SelectedBranch45 = 1;
            }
        } else if (HitsSegment(x1, ymid, x2, ymid, x, yClick)) {
            SelectedElement = 2 * p - 1;
        }
        if (HitsNode(x2, ymid, x, yClick))
            SelectedElement = 2 * p;
    }
    return unitHit;
}

void TPPZ_HalvZad::HitTest(int x, int y)
{
    // A click on empty space drops the element but leaves SelectedUnitNo alone. The Selected flags
    // do not change here; MarkSelection must follow.
    SelectedElement = -1;
    SelectedBranch45 = -1;
    const int dx = SchemaDX;
    const int ymid = SchemaYMid();
    int p = 0;
    for (int j = 0; j <= 6; ++j) {
        // j counts the drawn columns and p the logical ones. Without a suction pipe p skips 1, so
        // the first drawn column is the pump's; p then ends at 7, which HitRow ignores.
        if (j == 1 && Montaz == mZatAuto)
            ++p;
        const int x1 = SchemaX0 + (j - 1) * dx;
        const int x2 = SchemaX0 + j * dx;
        // Later rows overwrite earlier ones. Near W3 the sloping pipes converge, so with two units
        // a click at (193,35) is within reach of both and unit 2 wins.
        for (int i = 1; i <= UnitCount(); ++i)
            if (HitRow(p, x1, x2, SchemaY0 + (i - 1) * SchemaDY, ymid, x, y))
                SelectedUnitNo = i;
        ++p;
    }
}

// Copies the selection numbers into the flags that drawing reads, so it must run after each change
// to them. Codes 0 to 5 count only in the selected unit, while 6 to 12 ignore the unit number. The
// fixed parts are used unchecked and must all exist.
void TPPZ_HalvZad::MarkSelection()
{
    const int code = SelectedElement;
    for (int i = 0; i < UnitCount(); ++i) {
        TBasePumpUnit* unit = Unit(i);
        const bool selected = i + 1 == SelectedUnitNo;
        unit->Selected = selected;
        unit->TankSymbol->Selected = selected && code == 0;
        unit->GetRurS()->Selected = selected && code == 1;
        unit->GetW1()->Selected = selected && code == 2;
        unit->GetPompU()->Selected = selected && code == 3;
        unit->GetW2()->Selected = selected && code == 4;
        unit->GetRurT()->Selected = selected && code == 5;
    }
    w3_->Selected = code == 6;
    r34_->Selected = code == 7;
    w4_->Selected = code == 8;
    r45A_->Selected = code == 9 && SelectedBranch45 == 1;
    r45B_->Selected = code == 9 && SelectedBranch45 == 2;
    w5_->Selected = code == 10;
    r56_->Selected = code == 11;
    zbT_->Selected = code == 12;
}
