// The Kvz task's data: defaults, tank types, inflows, the riser element,
// the pipes of the discharge pipeline and the task file.
#include "PPS_KvzZad.h"

#include "ClassRegistry.h"
#include "ComponentStream.h"
#include "Filer.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "KvzTables.h"
#include "opor.h"
#include "PathResolver.h"
#include "PPS_KvzZbiornik.h"
#include "Reader.h"
#include "Settings.h"
#include "SysUtils.h"

#include <QBuffer>
#include <cmath>

namespace {

const TClassRegistration<TPPS_KvzZad> registerKvzZad;

constexpr double kG = 9.81;

QString ElementTablePath()
{
    return ResolvePath(BaseDir, QStringLiteral("\\KESTR\\E_kestr.dbf"));
}

// A straight pipe of the discharge pipeline: named so, or a pipe by a
// friction formula (not a catalogue fitting, whose l counts pieces).
bool IsPipe(const TElemAbstract& e)
{
    const bool formulaPipe = qobject_cast<const TFormula*>(&e) && !qobject_cast<const TElement*>(&e);
    return e.Nazwa().startsWith(QLatin1String("Rura")) || formulaPipe;
}

} // namespace

TPPS_KvzZad::TPPS_KvzZad(TComponent* AOwner) : TPP_Zad(AOwner)
{
    // The defaults fit together: Stal1400 takes at most two pumps, and the two weights add up to
    // 1.
    TypZbStr = QStringLiteral("Stal1400");
    Li_Pomp = 2;
    AutomatycznyDoborZbiornika = true;
    SetTypPio(1);
    Ro_ciecz = 1020;
    SetQMaxTol(2.5);
    SetHMaxTol(2.5);
    SetQMinTol(0.5);
    SetHMinTol(0.5);
    K_energii = 0.3;
    WeightEta = 0.8;
    WeightDelta = 0.2;
    try {
        tank_ = new TPPS_KvzZbiornik(this, ElementTablePath());
    } catch (const Exception&) {
        // Without the element table the task still opens; an assembly then
        // builds no tank.
        tank_ = nullptr;
    }
    // Comes last, so that setting the defaults does not leave a new task marked as modified.
    SetModified(false);
}

TPPS_KvzZad::~TPPS_KvzZad() = default;

void TPPS_KvzZad::Changed()
{
    MarkChanged();
}

void TPPS_KvzZad::Loaded()
{
    TPP_Zad::Loaded();
    // A tank that was not chosen automatically is assembled from the data just read, so the base
    // class must finish loading first.
    if (!AutomatycznyDoborZbiornika)
        AssembleTank();
}

QStringList TPPS_KvzZad::KeptZeroProps() const
{
    return {QStringLiteral("KatNapl_1"), QStringLiteral("H2"), QStringLiteral("LRozdziel")};
}

// ---- riser ----

void TPPS_KvzZad::SetTypPio(qint32 value)
{
    // The code is stored even when it is outside 1..8; TypPioStr then keeps its former name.
    TypPio = value;
    const QString name = KvzTables::RiserName(value);
    if (!name.isEmpty())
        TypPioStr = name;
}

QString TPPS_KvzZad::GetPionNazwa() const
{
    return pionElem_ ? pionElem_->Nazwa() : QStringLiteral("nie ma");
}

double TPPS_KvzZad::GetPionLiczba()
{
    // A rain-water station has one riser per pump. A sewage station under automatic choice or
    // control has one riser for up to two pumps and two for three; otherwise the stored number
    // stands. The result is kept in pionLiczba_, so the getter is not const.
    if (!IsSewage())
        pionLiczba_ = Li_Pomp;
    else if (AutomatycznyDoborZbiornika || SterAutomat)
        pionLiczba_ = Li_Pomp <= 2 ? 1 : 2;
    return pionLiczba_;
}

double TPPS_KvzZad::GetPionDw() const
{
    return pionElem_ ? pionElem_->d() : 0;
}

double TPPS_KvzZad::GetPionWsp() const
{
    return pionElem_ ? pionElem_->WspZast(CieczPlyw) : 0;
}

void TPPS_KvzZad::SetPionElem(TElemAbstract* elem)
{
    // Without this test, passing the current riser again would delete it and keep a dangling
    // pointer. Any other element passes into the task's ownership, and nullptr just removes the
    // riser.
    if (elem == pionElem_)
        return;
    delete pionElem_;
    pionElem_ = elem;
    if (pionElem_)
        pionElem_->setParent(this);
}

double TPPS_KvzZad::GetH_rurTN() const
{
    // For codes 4 to 6 one tank type each gets 0.3 more than the rest: 0.7 against 0.4, 0.75
    // against 0.45, 0.8 against 0.5.
    switch (TypPio) {
    case 4:
        return TypZbStr == QLatin1String("Pol1600") ? 0.7 : 0.4;
    case 5:
        return TypZbStr == QLatin1String("Pol1800") ? 0.75 : 0.45;
    case 6:
        return TypZbStr == QLatin1String("Pol2500") ? 0.8 : 0.5;
    case 7:
    case 8:
        return 0.5; // the largest risers keep the height of the riser below them
    default:
        return 0.4;
    }
}

// ---- tank types ----

QString TPPS_KvzZad::GetNazwaZbiornika() const
{
    const KvzTables::TTankType* t = KvzTables::TankAt(TankIndex());
    return t ? QStringLiteral("Średnica D= %1 [m]").arg(FixedFloat(t->d, 1)) : QStringLiteral("Brak");
}

double TPPS_KvzZad::GetGr_dna() const
{
    // Only the "Pol" tanks have a bottom thickness, and only when the element table gave a tank;
    // the level methods below count on 0 in the other cases.
    return tank_ && TypZbStr.startsWith(QLatin1String("Pol")) ? grDna_ : 0;
}

double TPPS_KvzZad::GetDzb() const
{
    const KvzTables::TTankType* t = KvzTables::TankAt(TankIndex());
    // An unknown type name gets 3.0, the largest diameter of the table.
    return t ? t->d : 3.0;
}

int TPPS_KvzZad::TankIndex() const
{
    return KvzTables::TankIndex(TypZbStr);
}

void TPPS_KvzZad::SetTankByIndex(int index)
{
    if (const KvzTables::TTankType* t = KvzTables::TankAt(index))
        TypZbStr = QLatin1String(t->name);
}

bool TPPS_KvzZad::TankAllowsPumps(int n) const
{
    // One pump is allowed even for an unknown type name; 0 or 4 pumps are refused for all.
    // Stal1400 accepts 2 and refuses 3.
    if (n == 1)
        return true;
    const KvzTables::TTankType* t = KvzTables::TankAt(TankIndex());
    // A name outside the table is in none of the exceptions.
    const int most = t ? t->maxPumps : 3;
    return (n == 2 || n == 3) && n <= most;
}

// ---- inflows and discharge ----

double TPPS_KvzZad::InflowPipeD(int code)
{
    return KvzTables::InflowPipeD(code);
}

double TPPS_KvzZad::HeightAboveBase(double level) const
{
    // Measured from the underside of the bottom: with Rz_dna 100 and a bottom of 0.15, level 101
    // gives 1.15. A level below the underside gives 0.
    return std::max(0.0, GetGr_dna() + level - Rz_dna);
}

double TPPS_KvzZad::FoundationLevel() const
{
    return KvzTables::IsSteel(TypZbStr) ? Rz_dna : Rz_dna - GetGr_dna();
}

// ---- discharge pipes ----

double TPPS_KvzZad::GetTloczDlug() const
{
    // Without a stored pipeline the length comes from the task's own field; with one, only pipes
    // are added up, so pipes of 50 and 30 with a bend between them give 80.
    if (!IsKopTloczStored())
        return tloczDlug_;
    const TElemList* list = const_cast<TPPS_KvzZad*>(this)->GetKopTlocz()->ElList();
    double l = 0;
    for (int i = 0; i < list->GetCount(); ++i)
        if (IsPipe(*list->GetElem(i)))
            l += list->GetElem(i)->l();
    return l;
}

double TPPS_KvzZad::DischargePipeD() const
{
    if (!IsKopTloczStored())
        return 0;
    const TElemList* list = const_cast<TPPS_KvzZad*>(this)->GetKopTlocz()->ElList();
    // The first pipe in the list stands for the whole pipeline.
    for (int i = 0; i < list->GetCount(); ++i)
        if (IsPipe(*list->GetElem(i)))
            return list->GetElem(i)->d();
    return 0;
}

int TPPS_KvzZad::PipeIndex(int n) const
{
    if (!IsKopTloczStored() || n < 1)
        return -1;
    const TElemList* list = const_cast<TPPS_KvzZad*>(this)->GetKopTlocz()->ElList();
    // n counts all elements from 1, not just pipes: in the list pipe, bend, pipe, n = 2 gives -1
    // and n = 3 gives index 2. Only the name is tested here, so a formula pipe with another name,
    // which IsPipe accepts, is not found.
    if (n - 1 >= list->GetCount() || !list->GetElem(n - 1)->Nazwa().startsWith(QLatin1String("Rura")))
        return -1;
    return n - 1;
}

TElemAbstract* TPPS_KvzZad::PipeElement(int n) const
{
    const int i = PipeIndex(n);
    return i < 0 ? nullptr : const_cast<TPPS_KvzZad*>(this)->GetKopTlocz()->ElList()->GetElem(i);
}

QString TPPS_KvzZad::GetRuraNazwa(int n) const
{
    if (!IsKopTloczStored())
        return TloczNazwa;
    const TElemAbstract* e = PipeElement(n);
    // A missing pipe reads as a missing riser and a task without a pipeline do.
    return e ? e->Nazwa() : QStringLiteral("nie ma");
}

double TPPS_KvzZad::GetRuraL(int n) const
{
    const TElemAbstract* e = PipeElement(n);
    return e ? e->l() : 0;
}

double TPPS_KvzZad::GetRuraD(int n) const
{
    const TElemAbstract* e = PipeElement(n);
    return e ? e->d() : 0;
}

double TPPS_KvzZad::GetRuraWsp(int n) const
{
    // The factor at the pipe's own flow (the liquid's flow may be anything
    // else): its loss over l v^2 / 2g.
    TElemAbstract* e = PipeElement(n);
    const double v = GetRuraVelocity(n);
    // Guards the division below, and covers a missing pipe too.
    if (!e || e->l() <= 0 || v <= 0)
        return 0;
    // The factor is per metre of pipe: a loss of 2 m over 100 m at 1 m/s gives about 0.392.
    return LossAtPipeFlow(*e) / (e->l() * v * v / 2 / kG);
}

double TPPS_KvzZad::LossAtPipeFlow(TElemAbstract& e) const
{
    // Callers must first make sure that a pipeline is stored; GetRuraWsp does so through
    // PipeElement. Without a liquid the loss is 0.
    TCieczPlyw* flow = const_cast<TPPS_KvzZad*>(this)->GetKopTlocz()->Ciecz();
    return flow ? DHAtFlow(e, *flow, FlowPerPipe()) : 0;
}

double TPPS_KvzZad::GetRuraVelocity(int n) const
{
    // FlowPerPipe is per hour and the velocity needs it per second: 36 becomes 0.01.
    return FlowVelocity(FlowPerPipe() / 3600, GetRuraD(n));
}

double TPPS_KvzZad::GetRuraLoss(int n) const
{
    const double v = GetRuraVelocity(n);
    // Multiplies the factor of GetRuraWsp back by the same terms, so it returns the loss at the
    // pipe's flow, and 0 where the factor is 0.
    return GetRuraWsp(n) * GetRuraL(n) * v * v / 2 / kG;
}

double TPPS_KvzZad::LossUpTo(double x) const
{
    if (!IsKopTloczStored())
        return 0;
    const TElemList* list = const_cast<TPPS_KvzZad*>(this)->GetKopTlocz()->ElList();
    // Elements that end before x count in full, and the one that reaches x counts by its share.
    // With pipes of 100 m losing 2 m and 50 m losing 1 m, x = 120 gives 2 + 1 * 20 / 50 = 2.4. An
    // x past the end gives the whole loss, 3.
    double length = 0, loss = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        TElemAbstract& e = *list->GetElem(i);
        const double dH = LossAtPipeFlow(e);
        if (length + e.l() < x) {
            length += e.l();
            loss += dH;
            continue;
        }
        // Keeps the share from being divided by a zero or tiny length; such an element adds
        // nothing when x falls on it.
        if (e.l() > 0.1)
            loss += dH * (x - length) / e.l();
        return loss;
    }
    return loss;
}

// ---- task file ----

void TPPS_KvzZad::DefineProperties(TFiler* filer)
{
    filer->DefineBinaryProperty(
        QStringLiteral("PionElem"),
        [this](QIODevice& s) {
            // The present riser goes first, so a failed read cannot leave it in place of the
            // file's.
            SetPionElem(nullptr);
            try {
                std::unique_ptr<TComponent> read(ReadComponent(s, nullptr));
                if (auto* elem = qobject_cast<TElemAbstract*>(read.get())) {
                    // Ownership leaves the unique_ptr before the task takes the element, so it is
                    // not deleted twice. A component of another class stays in the pointer and is
                    // destroyed.
                    read.release();
                    SetPionElem(elem);
                }
            } catch (const Exception&) {
                // An unreadable riser leaves the task without one.
            }
        },
        [this](QIODevice& s) { WriteComponent(s, pionElem_); }, pionElem_ != nullptr);
    // Read only: a KatNapl value goes into KatNapl_1, and with no writer it is never saved under
    // this name.
    filer->DefineProperty(
        QStringLiteral("KatNapl"), [this](TReader& r) { KatNapl_1 = r.ReadFloat(); }, {}, false);
    TPP_Zad::DefineProperties(filer);
}
