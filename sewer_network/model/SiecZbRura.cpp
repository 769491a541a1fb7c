/*
 * Joins an inlet node to the node the pipe flows into and carries the pipe through the task's two
 * calculation passes. In the characteristic pass the inlet's curve comes first; the pipe then
 * lowers it by the losses of its resistance list. In the operating point pass the pipe's flow goes
 * to that list and on to the inlet. Changes of the list come back through a callback, which
 * invalidates the results unless the losses stayed as they were.
 */
#include "SiecZbRura.h"

#include "ClassRegistry.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "curvekinds/LaczSzCharData.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"

#include <cmath>

static const TClassRegistration<TSiecZbRura> registerRura;

TSiecZbRura::TSiecZbRura(TComponent* AOwner) : TSiecZbElem(AOwner)
{
    kop_ = new TKopZad(this);
    AdoptKop();
}

TSiecZbRura::~TSiecZbRura()
{
    // While the whole task is torn down the inlet may already be freed, so it is left alone.
    if (!Task() || Task()->IsDestroying())
        return;
    if (inlet_)
        inlet_->SetOutflowPipe(nullptr);
}

void TSiecZbRura::AdoptKop()
{
    kop_->SetName(QStringLiteral("Kop"));
    kop_->SetEdycjaCieczy(false);
    kop_->SetFreeWithForm(false);
    if (!kop_->Ciecz()) {
        auto* flow = new TCieczPlyw(kop_);
        flow->SetSharedCiecz(true);
        if (TSiecZbZad* task = Task())
            flow->SetCiecz(task->Water());
        kop_->SetCiecz(flow);
    }
    kop_->OnChange = [this](TKopZad*) {
        // Empty means no usable losses to compare with, so the notice then always invalidates.
        if (!lossesUsed_.empty() && Losses() == lossesUsed_)
            return;
        Invalidate();
        NotifyTask();
    };
}

void TSiecZbRura::SetKop(TKopZad* value)
{
    // The same pointer must stop here: the delete below would free the pipeline to be kept.
    if (!value || value == kop_)
        return;
    delete kop_;
    kop_ = value;
    AdoptKop();
}

void TSiecZbRura::SetInletNode(TSiecZbWezel* node)
{
    inlet_ = node;
    weNazwa_ = node ? node->Nazwa() : QString();
}

double TSiecZbRura::PipeLength() const
{
    double length = 0;
    const TElemList* list = kop_->ElList();
    for (int i = 0; i < list->GetCount(); ++i)
        length += list->GetElem(i)->l();
    return length;
}

double TSiecZbRura::HeadLoss() const
{
    return kop_->GetdH();
}

double TSiecZbRura::SpanLength() const
{
    const TSiecZbWezel* out = Outlet();
    if (!inlet_ || !out)
        return 0;
    const double dx = inlet_->X - out->X, dy = inlet_->Y - out->Y, dz = inlet_->Rzedna() - out->Rzedna();
    // Offsets of 3, 4 and 12 m give 13 m.
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

QList<TSiecZbElemAbstr*> TSiecZbRura::Upstream() const
{
    if (inlet_)
        return {inlet_};
    return {};
}

void TSiecZbRura::PropagateName()
{
    TSiecZbElem::PropagateName();
    if (inlet_)
        inlet_->SetWyNazwa(Nazwa());
}

void TSiecZbRura::LinkAfterLoad()
{
    TSiecZbElem::LinkAfterLoad();
    TSiecZbZad* task = Task();
    inlet_ = qobject_cast<TSiecZbWezel*>(task->FindByName(weNazwa_));
    if (TCieczPlyw* flow = kop_->Ciecz())
        flow->SetCiecz(task->Water());
}

// ---- calculation ----

std::vector<double> TSiecZbRura::Losses() const
{
    std::vector<double> losses;
    try {
        for (const double q : {1.0, 10.0, 100.0}) // m3/h
            losses.push_back(kop_->dHAtQ(q));
    } catch (const std::exception&) {
        // A partial list could match by chance; an empty one forces a recalculation.
        losses.clear();
    }
    return losses;
}

QList<TSiecZbElemAbstr*> TSiecZbRura::BeginCharacteristic()
{
    TSiecZbElem::BeginCharacteristic();
    return Upstream(); // the inlet node always
}

void TSiecZbRura::EndCharacteristic()
{
    if (inlet_ && inlet_->Active) {
        TFuncCharData* upstream = inlet_->CharData();
        TLaczSzCharData& own = EnsureCharData();
        // One curve in series serves as the starting curve from which the losses are taken.
        own.SumSeries(std::span<TFuncCharData* const>(&upstream, 1));
        own.SubtractLosses(kop_->ElList(), Task()->Water());
        lossesUsed_ = Losses();
        Stan = szeOblChar;
        Active = true;
    } else {
        // The inlet's state is passed on, so an error upstream reaches the collector.
        Stan = inlet_ ? inlet_->Stan : int(szeOblChar);
        Active = false;
        Q = 0;
        H = 0;
    }
    SetNeedsRecalc(false);
    RedrawNow();
}

QList<TSiecZbElemAbstr*> TSiecZbRura::BeginOperatingPoint()
{
    TSiecZbElem::BeginOperatingPoint();
    kop_->BeginUpdate();
    kop_->SetQm3h(Q);
    kop_->EndUpdate();
    if (!inlet_ || !inlet_->Active)
        return {};
    // The same flow runs through pipe and inlet; the head there is still to be found.
    inlet_->Q = Q;
    inlet_->QKnown = true;
    inlet_->HKnown = false;
    return {inlet_};
}

void TSiecZbRura::EndOperatingPoint()
{
    if (inlet_ && inlet_->Active) {
        Stan = szeOblPPr;
        Active = true;
    } else {
        Stan = inlet_ ? inlet_->Stan : int(szeOblChar);
        Active = false;
    }
    RedrawNow();
}
