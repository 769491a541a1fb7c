/*
 * Walks a linked history two nodes at a time and draws one line per visible quantity for each
 * pair. The current pair and its times persist between calls, which is what lets DrawFrom resume
 * where the last call ended, while DrawAll first rewinds. The nodes are borrowed from the history,
 * so call ResetPosition after removing nodes and before the next DrawFrom.
 */
#include "SymulDrawer.h"

#include "ZxMath.h"

#include <QPainter>
#include <utility>

namespace {

// Deletes every item, last first; the list is emptied before, so that the
// items' destroyed signals find nothing to remove.
template <class T>
void FreeAll(QList<T*>& list)
{
    const QList<T*> items = std::exchange(list, {});
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        delete *it;
}

constexpr int kGridLines = 11;
const QColor kGridColor(96, 96, 96);

} // namespace

double TSymulRange::PartOf(double v) const { return InterpolateLinear(v, ValMin, ValMax, PartMin, PartMax); }

double TSymulDrawerValue::ValueAt(TZadSymulNode* node)
{
    double v = 0;
    if (OnGetValue)
        OnGetValue(this, node, v);
    return v;
}

TSymulDrawer::TSymulDrawer(TComponent* AOwner) : TComponent(AOwner) {}

TSymulDrawer::~TSymulDrawer()
{
    // Done in the destructor body because the destroyed handlers use the lists, which must still
    // exist.
    ClearValues();
    ClearRanges();
}

void TSymulDrawer::AddRange(TSymulRange* range)
{
    Ranges.append(range);
    connect(range, &QObject::destroyed, this, [this, range] { Ranges.removeAll(range); });
}

void TSymulDrawer::AddValue(TSymulDrawerValue* value)
{
    DrawValues.append(value);
    connect(value, &QObject::destroyed, this, [this, value] { DrawValues.removeAll(value); });
}

void TSymulDrawer::ClearRanges() { FreeAll(Ranges); }

void TSymulDrawer::ClearValues() { FreeAll(DrawValues); }

void TSymulDrawer::ResetPosition()
{
    SegStart = SegEnd = nullptr;
    SegStartTime = SegEndTime = 0;
}

double TSymulDrawer::TimeOf(TZadSymulNode* node, double start)
{
    // Starts from the caller's time, so without a callback a node takes the time of the node
    // before it, or 0 for the first.
    double t = start;
    if (OnGetTime)
        OnGetTime(this, node, t);
    return t;
}

bool TSymulDrawer::First()
{
    if (!History)
        return false;
    SegStart = History->First();
    SegEnd = nullptr;
    SegStartTime = SegStart ? TimeOf(SegStart, 0) : 0;
    return SegStart != nullptr;
}

bool TSymulDrawer::NextSegment()
{
    if (!History || (!SegStart && !First()))
        return false;
    // Advances only if the last call found an end. With nodes A and B, the first call yields A-B;
    // the second moves the start to B and finds no end; once C is added, the next yields B-C.
    if (SegEnd) {
        SegStart = SegEnd;
        SegStartTime = SegEndTime;
    }
    SegEnd = History->Next(SegStart);
    if (SegEnd)
        SegEndTime = TimeOf(SegEnd, SegStartTime);
    return SegEnd != nullptr;
}

void TSymulDrawer::DrawAll()
{
    if (First())
        DrawFrom();
}

void TSymulDrawer::DrawFrom()
{
    while (NextSegment())
        DrawSegment();
}

int TSymulDrawer::YOf(TSymulDrawerValue* value, TZadSymulNode* node)
{
    const double part = value->Range->PartOf(value->ValueAt(node));
    // Bottom comes before top because pixel rows grow downwards: in a rectangle from 0 to 100,
    // fraction 0.2 gives row 80.
    return int(InterpolateLinearRound(part, 0, 1, Rect.bottom(), Rect.top()));
}

// Values outside their range fall outside their band, unclipped.
void TSymulDrawer::DrawSegment()
{
    if (!Canvas)
        return;
    SegStartX = int(InterpolateLinearRound(SegStartTime, TimeMin, TimeMax, Rect.left(), Rect.right()));
    SegEndX = int(InterpolateLinearRound(SegEndTime, TimeMin, TimeMax, Rect.left(), Rect.right()));
    for (TSymulDrawerValue* value : std::as_const(DrawValues)) {
        // The range is tested here because YOf dereferences it unchecked.
        if (!value->Visible || !value->Range || !SegStart || !SegEnd)
            continue;
        Canvas->setPen(value->Color);
        Canvas->drawLine(SegStartX, YOf(value, SegStart), SegEndX, YOf(value, SegEnd));
    }
}

void DrawSymulGrid(QPainter& canvas, const QRect& rect)
{
    canvas.setPen(kGridColor);
    for (int i = 0; i < kGridLines; ++i) {
        const int y = int(InterpolateLinearRound(i / 10.0, 0, 1, rect.bottom(), rect.top()));
        canvas.drawLine(rect.left(), y, rect.right(), y);
    }
}
