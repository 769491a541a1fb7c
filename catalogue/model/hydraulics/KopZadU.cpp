/*
 * Computes a pipeline's head loss from a list of elements and one liquid flow, and copies and
 * streams the task that holds them. The task frees its list itself, while the flow may be its own
 * or a host's; ownership decides what is deleted, renamed and hooked up for change reports.
 * Replacing the flow, its kind or the elements ends in Changed, which calls OnChange only while no
 * update is open.
 */
#include "hydraulics/KopZadU.h"

#include "ClassRegistry.h"
#include "ComponentStream.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "ZxMath.h"

#include <QBuffer>
#include <utility>
#include <memory>

namespace {

const TClassRegistration<TKopZad> registerKopZad;

} // namespace

IKopFormView::~IKopFormView() = default;

TKopZad::TKopZad(TComponent* AOwner) : TZadanie(AOwner), list_(new TElemList(nullptr)) {}

TKopZad::~TKopZad()
{
    delete Form(); // the window may still show the list
    delete list_;
}

TKopZad* TKopZad::Copy()
{
    // Writing leaves the buffer at its end, hence the seek before reading back. The unique_ptr
    // holds the object until the cast succeeds, so one of a wrong class is freed when the
    // exception leaves.
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    WriteComponent(buffer, this);
    buffer.seek(0);
    std::unique_ptr<TComponent> read(ReadComponent(buffer));
    auto* copy = qobject_cast<TKopZad*>(read.get());
    if (!copy)
        throw EReadError(QStringLiteral("Błąd kopiowania rurociągu"));
    read.release();
    return copy;
}

void TKopZad::TakeElements(TKopZad& Source)
{
    // The swap passes the old elements to Source, whose Clear then drops them. Source must be
    // another task: with itself the swap does nothing and Clear empties the list.
    std::swap(list_, Source.list_);
    Source.list_->Clear();
    if (cieczStored_ && ciecz_ && Source.ciecz_) {
        BeginUpdate();
        ciecz_->SetQ(Source.ciecz_->GetQ());
        ciecz_->SetT(Source.ciecz_->GetT());
        EndUpdate();
    }
    Changed();
    if (!Source.FileName().isEmpty())
        TakeFile(Source.FileName(), Stream());
}

void TKopZad::SetEdycjaCieczy(bool Flag)
{
    edycjaCieczy_ = Flag;
    if (auto* view = dynamic_cast<IKopFormView*>(Form()))
        view->SwitchEdycjaCieczy(Flag);
}

void TKopZad::SetCiecz(TCieczPlyw* Flow)
{
    if (!Flow)
        throw Exception(QStringLiteral("Rurociąg wymaga przepływu cieczy"));
    if (Flow == ciecz_)
        return;
    if (ciecz_ && ciecz_->Owner() == this)
        delete ciecz_.data(); // replaced: it must not be streamed nor keep the name
    ciecz_ = Flow;
    if (Flow->Owner() == this) {
        Flow->SetName(QStringLiteral("Ciecz"));
        Flow->OnChange = [this](QObject* sender) { DataChanged(sender); };
    }
    Changed();
}

void TKopZad::CreateOwnWater(double T)
{
    // q is read first, since GetQ answers from the new flow once SetCiecz has run. The flow must
    // exist before SetCieczRodz, which passes the water on to it.
    const double q = GetQ();
    auto* water = NewWater(this);
    SetCiecz(new TCieczPlyw(this));
    SetCieczRodz(water);
    ciecz_->SetT(T);
    ciecz_->SetQ(q);
    cieczStored_ = true;
    cieczRodzStored_ = true;
}

TCieczPlyw* TKopZad::Ciecz() const
{
    return ciecz_;
}

TCieczPlyw& TKopZad::Flow() const
{
    if (!ciecz_)
        throw Exception(QStringLiteral("Rurociąg nie ma przepływu cieczy"));
    return *ciecz_;
}

TCieczRodzaj* TKopZad::GetCieczRodz() const
{
    return Flow().Ciecz();
}

void TKopZad::SetCieczRodz(TCieczRodzaj* Kind)
{
    if (Kind == cieczRodz_)
        return;
    // With no kind set here, the flow's present kind counts as the previous one. A kind owned by
    // neither the task nor its flow survives the change.
    TCieczRodzaj* previous = cieczRodz_ ? cieczRodz_.data() : (ciecz_ ? ciecz_->Ciecz() : nullptr);
    if (previous && previous != Kind && (previous->Owner() == this || (ciecz_ && previous->Owner() == ciecz_)))
        delete previous;
    cieczRodz_ = Kind;
    if (Kind && Kind->Owner() == this) {
        Kind->SetName(QStringLiteral("CieczRodz"));
        Kind->OnChange = [this](QObject* sender) { DataChanged(sender); };
    }
    if (ciecz_ && Kind)
        ciecz_->SetCiecz(Kind);
    Changed();
}

double TKopZad::GetQ() const
{
    return ciecz_ ? ciecz_->GetQ() : q_;
}

void TKopZad::SetQ(double Q)
{
    if (Q != GetQ() && ciecz_) {
        ciecz_->SetQ(Q);
        Changed();
    }
    // GetQ reads q_ only while there is no flow; SetQm3h(36) then stores 0.01 m3/s and Changed is
    // not called.
    q_ = Q;
}

double TKopZad::GetdH() const
{
    if (!ciecz_ || !ciecz_->Ciecz())
        return 0;
    return list_->dH(ciecz_);
}

double DHAtFlow(TElemAbstract& Elem, TCieczPlyw& Flow, double Qm3h)
{
    // Members initialise in order, so Q is saved and then the handler taken away. The destructor
    // restores Q before the handler, so that change is silent too, and it also runs when dH
    // throws.
    struct TRestore {
        TCieczPlyw& flow;
        double q = flow.GetQ();
        std::function<void(QObject*)> onChange = std::exchange(flow.OnChange, nullptr);
        ~TRestore()
        {
            flow.SetQ(q);
            flow.OnChange = std::move(onChange);
        }
    } restore{Flow};
    Flow.SetQm3h(Qm3h);
    return Elem.dH(&Flow);
}

double TKopZad::dHAtQ(double Qm3h)
{
    TCieczPlyw& flow = Flow();
    // Locals are destroyed in reverse order, so EndUpdate runs before mark goes. Flow() stands
    // ahead of both: a missing flow throws with no update open.
    const TKeptMark mark(*this);
    struct TRestore {
        TKopZad& task;
        ~TRestore() { task.EndUpdate(); }
    } restore{*this};
    BeginUpdate();
    return DHAtFlow(*list_, flow, Qm3h);
}

QList<int> TKopZad::FailedElems() const
{
    QList<int> failed;
    if (!ciecz_ || !ciecz_->Ciecz())
        return failed;
    // Indices count the skipped elements too: a TDummyElem (state 0x01, without bit 0x40) at 0 and
    // a failing pipe at 1 give {1}.
    for (int i = 0; i < list_->GetCount(); ++i) {
        TElemAbstract* elem = list_->GetElem(i);
        if (!(elem->GetInfoState() & eisHeadLoss))
            continue;
        try {
            elem->dH(ciecz_);
        } catch (const EMathError&) {
            failed.append(i);
        }
    }
    return failed;
}

bool TKopZad::IsStreamedChild(TComponent* Child) const
{
    if (ciecz_ && Child == ciecz_)
        return cieczStored_ && TZadanie::IsStreamedChild(Child);
    if (ciecz_ && Child == ciecz_->Ciecz())
        return cieczRodzStored_ && TZadanie::IsStreamedChild(Child);
    return TZadanie::IsStreamedChild(Child);
}

void TKopZad::Changed()
{
    TZadanie::Changed();
    if (!IsUpdating() && OnChange)
        OnChange(this);
}

void TKopZad::Loaded()
{
    TZadanie::Loaded();
    if (ciecz_ && ciecz_->Owner() == this)
        cieczStored_ = true;
    if (ciecz_ && ciecz_->Ciecz() && ciecz_->Ciecz()->Owner() == this)
        cieczRodzStored_ = true;
}

void TKopZad::ReadElList(QIODevice& Stream)
{
    std::unique_ptr<TComponent> read(ReadComponent(Stream));
    auto* list = qobject_cast<TElemList*>(read.get());
    if (!list)
        throw EReadError(QStringLiteral("Błąd odczytu strumienia: %1 nie jest listą elementów rurociągu")
                             .arg(read->ClassName()));
    read.release();
    // Pointers taken earlier from ElList are dead from here on.
    delete list_;
    list_ = list;
}

void TKopZad::WriteElList(QIODevice& Stream)
{
    WriteComponent(Stream, list_);
}

void TKopZad::DefineProperties(TFiler* filer)
{
    TZadanie::DefineProperties(filer);
    filer->DefineBinaryProperty(
        QStringLiteral("ElList"), [this](QIODevice& stream) { ReadElList(stream); },
        [this](QIODevice& stream) { WriteElList(stream); }, true);
}

bool LookAtPipeline(TKopZad* held, const std::function<void(TKopZad&)>& prepare,
                    const std::function<bool(TKopZad&)>& show, const std::function<void(TKopZad*)>& take)
{
    if (held)
        return show(*held);
    auto made = std::make_unique<TKopZad>();
    prepare(*made);
    const bool shown = show(*made);
    // The element count decides, not the result of show; a new task left empty is freed on return.
    if (made->ElList()->GetCount() > 0)
        take(made.release());
    return shown;
}
