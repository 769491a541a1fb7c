/*
 * Keeps a node's links, any number of inflows and at most one outgoing pipe, both as names for the
 * file and as pointers for work in memory. Inflows act in parallel: their characteristics are
 * summed into the node's own, and at the operating point each active one receives the node's head
 * and has to find its flow. Loading brings back names only, so the pointers are valid only after
 * LinkAfterLoad has run with all elements registered in the task.
 */
#include "SiecZbWezel.h"

#include "ClassRegistry.h"
#include "Reader.h"
#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbZad.h"
#include "Writer.h"
#include "curvekinds/LaczSzCharData.h"

#include <vector>

static const TClassRegistration<TSiecZbWezel> registerWezel;

TSiecZbWezel::TSiecZbWezel(TComponent* AOwner) : TSiecZbElemAbstr(AOwner) {}

TSiecZbWezel::~TSiecZbWezel()
{
    if (!Task() || Task()->IsDestroying())
        return;
    // Both neighbours hold plain pointers to this node, which would dangle if they were not
    // cleared here.
    for (const TInflow& in : weList_)
        if (in.Elem)
            in.Elem->SetOutlet(nullptr);
    if (wy_)
        wy_->SetInletNode(nullptr);
}

void TSiecZbWezel::SetRzedna(double value)
{
    if (value == rzedna_)
        return;
    rzedna_ = value;
    // During reading the value is only stored: links and results do not exist yet.
    if (IsReading())
        return;
    NotifyTask();
    Invalidate();
}

void TSiecZbWezel::SetRzTerenu(double value)
{
    if (value == rzTerenu_)
        return;
    rzTerenu_ = value;
    NotifyTask();
}

void TSiecZbWezel::SetBlokPrzesun(bool value)
{
    if (value == blokPrzesun_)
        return;
    blokPrzesun_ = value;
    NotifyTask();
}

void TSiecZbWezel::AddInflow(TSiecZbElem* elem)
{
    // Leaving the old node comes first, because RemoveInflow clears the element's outlet and would
    // otherwise wipe the new link.
    if (TSiecZbWezel* old = elem->Outlet(); old && old != this)
        old->RemoveInflow(elem);
    weList_.append({elem->Nazwa(), elem});
    elem->SetOutlet(this);
    elem->SetWyNazwa(Nazwa());
}

void TSiecZbWezel::RemoveInflow(TSiecZbElem* elem)
{
    for (qsizetype i = 0; i < weList_.size(); ++i)
        if (weList_.at(i).Elem == elem) {
            weList_.removeAt(i);
            elem->SetOutlet(nullptr);
            // Without a task, or with one that lives on, the results must be dropped; during the
            // task's teardown the elements downstream may be gone.
            if (TSiecZbZad* task = Task(); !task || !task->IsDestroying())
                Invalidate();
            return;
        }
}

void TSiecZbWezel::RenameInflow(TSiecZbElem* elem, const QString& name)
{
    for (TInflow& in : weList_)
        if (in.Elem == elem)
            in.Name = name;
}

void TSiecZbWezel::SetOutflowPipe(TSiecZbRura* pipe)
{
    wy_ = pipe;
    wyNazwa_ = pipe ? pipe->Nazwa() : QString();
}

bool TSiecZbWezel::IsRoot() const
{
    const TSiecZbZad* task = Task();
    return task && task->Root() == this;
}

bool TSiecZbWezel::IsStationNode() const
{
    return weList_.size() == 1 && qobject_cast<TSiecZbPompow*>(weList_.first().Elem);
}

void TSiecZbWezel::GetPlanPosition(double& x, double& y) const
{
    const TSiecZbZad* task = Task();
    // Without a task plan and world coordinates coincide.
    const TRealPointRec p = task ? task->WorldToPlan(X, Y) : TRealPointRec{X, Y};
    x = p.X;
    y = p.Y;
}

void TSiecZbWezel::SetPlanPosition(double x, double y)
{
    const TSiecZbZad* task = Task();
    const TRealPointRec p = task ? task->PlanToWorld(x, y) : TRealPointRec{x, y};
    X = p.X;
    Y = p.Y;
}

double TSiecZbWezel::PressureHead() const
{
    const TSiecZbZad* task = Task();
    // H is measured from the level RzOdn: with RzOdn 100, H 25 and a node at 110 m the pressure
    // head is 15 m.
    return (task ? task->RzOdn() : 0) + H - rzedna_;
}

double TSiecZbWezel::Radius() const
{
    const TSiecZbZad* task = Task();
    return task ? task->WezR() : 2;
}

QList<TSiecZbElemAbstr*> TSiecZbWezel::Upstream() const
{
    QList<TSiecZbElemAbstr*> out;
    // Names that found no element are skipped, so this list can be shorter than InflowCount();
    // CheckTree relies on that difference.
    for (const TInflow& in : weList_)
        if (in.Elem)
            out.append(in.Elem);
    return out;
}

void TSiecZbWezel::Transform(const TMatrix3x3& m)
{
    const TRealPointRec p = m.TransformPoint({X, Y});
    X = p.X;
    Y = p.Y;
}

// ---- links ----

TSiecZbElemAbstr* TSiecZbWezel::InvalidateSelf()
{
    TSiecZbElemAbstr::InvalidateSelf();
    // The outgoing pipe is next, since its curve is built from this node's; the collector returns
    // null.
    return wy_;
}

void TSiecZbWezel::PropagateName()
{
    if (wy_)
        wy_->SetWeNazwa(Nazwa());
    for (const TInflow& in : weList_)
        if (in.Elem)
            in.Elem->SetWyNazwa(Nazwa());
}

void TSiecZbWezel::LinkAfterLoad()
{
    TSiecZbZad* task = Task();
    wy_ = qobject_cast<TSiecZbRura*>(task->FindByName(wyNazwa_));
    for (TInflow& in : weList_) {
        in.Elem = qobject_cast<TSiecZbElem*>(task->FindByName(in.Name));
        // The file keeps the link on the node's side, so the node also sets the inflow's outlet.
        if (in.Elem)
            in.Elem->SetOutlet(this);
    }
}

void TSiecZbWezel::DefineProperties(TFiler* filer)
{
    TSiecZbElemAbstr::DefineProperties(filer);
    filer->DefineProperty(
        QStringLiteral("WeList"),
        [this](TReader& r) {
            weList_.clear();
            r.ReadListBegin();
            // The pointer stays null until LinkAfterLoad, as the named element may not have been
            // read yet.
            while (!r.EndOfList())
                weList_.append({r.ReadString(), nullptr});
            r.ReadListEnd();
        },
        [this](TWriter& w) {
            w.WriteListBegin();
            for (const TInflow& in : weList_)
                w.WriteString(in.Name);
            w.WriteListEnd();
        },
        !weList_.isEmpty());
}

// ---- calculation ----

QList<TSiecZbElemAbstr*> TSiecZbWezel::BeginOperatingPoint()
{
    TSiecZbElemAbstr::BeginOperatingPoint();
    QList<TSiecZbElemAbstr*> next;
    for (TSiecZbElemAbstr* in : Upstream())
        if (in->Active) {
            // Parallel inflows meet at one head, so H is the given value and Q the unknown, the
            // reverse of what a pipe hands to its inlet.
            in->H = H;
            in->HKnown = true;
            in->QKnown = false;
            next.append(in);
        }
    return next;
}

void TSiecZbWezel::EndOperatingPoint()
{
    Stan = szeOblPPr;
    RedrawNow();
}

QList<TSiecZbElemAbstr*> TSiecZbWezel::BeginCharacteristic()
{
    TSiecZbElemAbstr::BeginCharacteristic();
    // A calculated inflow keeps its characteristic until it is invalidated.
    QList<TSiecZbElemAbstr*> next;
    for (TSiecZbElemAbstr* in : Upstream()) {
        const bool calculated = in->Stan == szeOblChar || in->Stan == szeOblPPr;
        // Only branches without a valid curve are visited again, so a change in one branch leaves
        // its calculated neighbours alone.
        if (!calculated || in->NeedsRecalc())
            next.append(in);
    }
    return next;
}

void TSiecZbWezel::EndCharacteristic()
{
    bool error = false;
    std::vector<TFuncCharData*> curves;
    for (TSiecZbElemAbstr* in : Upstream()) {
        if (in->Stan == szeError)
            error = true;
        else if (in->Active)
            curves.push_back(in->CharData());
    }
    TLaczSzCharData& own = EnsureCharData();
    if (!curves.empty()) {
        own.SumParallel(curves);
        // Curves that exist but cannot be summed make the node an error below; no curves at all
        // merely make it inactive.
        Active = own.IsSumValid();
    } else {
        Active = false;
    }
    Stan = szeOblChar;
    // One faulty inflow marks the node even if the others gave a valid sum.
    if (error || (!curves.empty() && !Active))
        Stan = szeError;
    SetNeedsRecalc(false);
    RedrawNow();
}
