/*
 * Runs the two calculation passes over the element tree and keeps each element's state in step
 * with changes. Pass 1 finishes the upstream elements before the one they flow into, so curves
 * combine towards the collector; pass 2 needs those curves and works back upstream from a known Q
 * or H. A change marks the elements downstream out of date and resets the operating points. Names,
 * redraws and change notices go through the owning task and are skipped without one.
 */
#include "SiecZbElemAbstr.h"

#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "curvekinds/LaczSzCharData.h"

#include <QStack>

namespace {

// An element out of its curve's range in pass 2 ends the pass quietly.
class EOperatingPointAbort {};

} // namespace

TSiecZbElemAbstr::TSiecZbElemAbstr(TComponent* AOwner) : TZadComponent(AOwner)
{
    if (TSiecZbZad* task = Task())
        task->ElementCreated(this);
}

TSiecZbElemAbstr::~TSiecZbElemAbstr()
{
    if (TSiecZbZad* task = Task())
        task->ElementDestroyed(this);
}

TSiecZbZad* TSiecZbElemAbstr::Task() const
{
    return qobject_cast<TSiecZbZad*>(Owner());
}

void TSiecZbElemAbstr::SetNazwa(const QString& value)
{
    if (value == nazwa_)
        return;
    TSiecZbZad* task = Task();
    if (IsReading() || !task) {
        nazwa_ = value;
        return;
    }
    // A generated name comes back through this method; being free, it passes this test and ends
    // the recursion.
    if (task->FindByName(value)) {
        AssignUniqueName();
        return;
    }
    const QString old = nazwa_;
    nazwa_ = value;
    task->NameChanged(this, old);
    task->Changed();
    PropagateName();
}

void TSiecZbElemAbstr::AssignUniqueName()
{
    if (IsReading())
        return;
    if (TSiecZbZad* task = Task())
        SetNazwa(task->UniqueName(GetNameTemplate()));
}

QList<TSiecZbElemAbstr*> TSiecZbElemAbstr::Subtree()
{
    QList<TSiecZbElemAbstr*> out;
    QStack<TSiecZbElemAbstr*> todo;
    todo.push(this);
    while (!todo.isEmpty()) {
        TSiecZbElemAbstr* e = todo.pop();
        out.append(e);
        const QList<TSiecZbElemAbstr*> up = e->Upstream();
        // Pushed in reverse so that they pop in order: for upstream A and B, A and its whole
        // branch come out before B.
        for (auto it = up.crbegin(); it != up.crend(); ++it)
            todo.push(*it);
    }
    return out;
}

void TSiecZbElemAbstr::ClearCharacteristic()
{
    if (charData_)
        charData_->FreePoints();
}

TLaczSzCharData& TSiecZbElemAbstr::EnsureCharData()
{
    // ClearCharacteristic frees only the points, so the object, once made, stays and can be filled
    // again.
    if (!charData_)
        charData_ = std::make_unique<TLaczSzCharData>();
    return *charData_;
}

void TSiecZbElemAbstr::RedrawNow()
{
    if (TSiecZbZad* task = Task(); task && task->OnRedraw)
        task->OnRedraw(this);
}

void TSiecZbElemAbstr::NotifyTask()
{
    if (TSiecZbZad* task = Task(); task && !IsReading())
        task->Changed();
}

// ---- invalidation ----

TSiecZbElemAbstr* TSiecZbElemAbstr::InvalidateSelf()
{
    needsRecalc_ = true;
    Stan = szeNieObliczone;
    ClearCharacteristic();
    RedrawNow();
    NotifyTask();
    return nullptr;
}

void TSiecZbElemAbstr::Invalidate()
{
    // An element already marked was marked together with those downstream of it, so further
    // changes stop here until pass 1 clears the flag.
    if (IsReading() || needsRecalc_)
        return;
    // Downstream to the collector; every operating point of the network
    // depends on this element, so the whole network is reset once.
    for (TSiecZbElemAbstr* e = this; e && !e->needsRecalc_;)
        e = e->InvalidateSelf();
    if (TSiecZbZad* task = Task())
        task->ResetOperatingPoints();
}

void TSiecZbElemAbstr::ResetSelf()
{
    Q = 0;
    H = 0;
    // Other states stay: an element not calculated or in error has no finished characteristic to
    // fall back to.
    if (Stan == szeOblPPr) {
        Stan = szeOblChar;
        RedrawNow();
    }
}

void TSiecZbElemAbstr::ResetOperatingPoint()
{
    if (IsReading())
        return;
    for (TSiecZbElemAbstr* e : Subtree())
        e->ResetSelf();
}

// ---- pass 1 ----

QList<TSiecZbElemAbstr*> TSiecZbElemAbstr::BeginCharacteristic()
{
    EnsureCharData();
    Stan = szeRozpCh;
    RedrawNow();
    return {};
}

namespace {

// Runs begin on an element, then the whole walk on each element begin gave,
// then end: the recursion of the passes kept on a heap stack.
template <class Begin, class End>
void Walk(TSiecZbElemAbstr* start, Begin begin, End end)
{
    struct Frame {
        TSiecZbElemAbstr* Elem;
        QList<TSiecZbElemAbstr*> Next;
        int At = 0;
    };
    QStack<Frame> stack;
    // When X gives A and B, the calls run: begin X, begin A, end A, begin B, end B, end X.
    stack.push({start, begin(start)});
    while (!stack.isEmpty()) {
        Frame& top = stack.top();
        if (top.At < top.Next.size()) {
            // The push may move the frames in memory and leave top dangling, so At is advanced
            // first and the loop then fetches top anew.
            TSiecZbElemAbstr* next = top.Next.at(top.At++);
            stack.push({next, begin(next)});
            continue;
        }
        TSiecZbElemAbstr* done = top.Elem;
        stack.pop();
        end(done);
    }
}

} // namespace

void TSiecZbElemAbstr::CalcCharacteristic()
{
    Walk(
        this, [](TSiecZbElemAbstr* e) { return e->BeginCharacteristic(); },
        [](TSiecZbElemAbstr* e) { e->EndCharacteristic(); });
}

// ---- pass 2 ----

QList<TSiecZbElemAbstr*> TSiecZbElemAbstr::BeginOperatingPoint()
{
    // At least one of Q and H must be known on entry; the other is read off the curve. If both are
    // known, both stay.
    Stan = szeRozpPPr;
    RedrawNow();
    const TLaczSzCharData* curve = charData_.get();
    // An empty curve (no active inflow) carries no flow.
    const bool empty = !curve || !curve->IsSumValid();
    bool outOfRange = false;
    if (HKnown) {
        if (!QKnown) {
            if (empty)
                Q = 0;
            else if (curve->GetHMin() > H || curve->GetHMax() < H)
                Q = 0, outOfRange = true;
            else
                Q = curve->GetQAtH(H);
        }
    } else {
        if (!QKnown)
            throw Exception(QStringLiteral("Błąd podczas obliczania PPr elementu %1").arg(Nazwa()));
        if (empty)
            H = 0;
        else if (curve->GetQMin() > Q || curve->GetQMax() < Q)
            H = 0, outOfRange = true;
        else
            H = curve->GetH(Q);
    }
    // The limits count as in range: with heads 3 to 10 on the curve, H = 10 gives a Q, while H =
    // 12 gives Q = 0 and ends the pass. State 4 is set before the throw, so ResetSelf can later
    // take the element back to 2.
    if (outOfRange) {
        Stan = szeOblPPr;
        RedrawNow();
        throw EOperatingPointAbort();
    }
    return {};
}

void TSiecZbElemAbstr::CalcOperatingPoint()
{
    try {
        Walk(
            this, [](TSiecZbElemAbstr* e) { return e->BeginOperatingPoint(); },
            [](TSiecZbElemAbstr* e) { e->EndOperatingPoint(); });
    } catch (const EOperatingPointAbort&) {
    }
}

// ---- drawing ----

void TSiecZbElemAbstr::DrawTree(TSpecDrawData& dd)
{
    for (TSiecZbElemAbstr* e : Subtree())
        e->Draw(dd);
}

void TSiecZbElemAbstr::WriteDxfTree(TDXFDrawing& dxf)
{
    for (TSiecZbElemAbstr* e : Subtree())
        e->WriteDxf(dxf);
}

void TSiecZbElemAbstr::DrawGhost(TSpecDrawData& dd)
{
    Ghost = true;
    Draw(dd);
    Ghost = false;
}
