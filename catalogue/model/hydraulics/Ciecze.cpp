/*
 * Models a liquid as two cooperating objects: a flow that holds Q and T, and a kind that turns a
 * temperature into viscosity, density and vapour pressure. A property asked of the flow goes to
 * its kind, and the kind's getters without an argument come back through plyw_ for T, so SetCiecz
 * must bind the two first; the AtT methods work unbound. Kinds take their values from water
 * correlations, from splines loaded out of a table record or a stream, or from constants. A keyed
 * list of factories picks the kind class for a table record.
 */
#include "hydraulics/Ciecze.h"

#include "ClassRegistry.h"
#include "ComponentStream.h"
#include "DataSet.h"
#include "Filer.h"
#include "curvekinds/SplineFunctObj.h"
#include "opor.h"
#include "ZxMath.h"

#include <QBuffer>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

// CreateLike finds a class by its name, so the concrete liquids are registered here during static
// initialisation.
const TClassRegistration<TCieczPlyw> registerPlyw;
const TClassRegistration<TCieczH2O> registerH2O;
const TClassRegistration<TStdDBCiecz> registerStdDB;
const TClassRegistration<TCieczConst> registerConst;

// Water correlations used by the program's liquids; T in °C.
// Kinematic viscosity [m2/s]: 1.791e-6 m2/s at 0 °C scaled by an Andrade-type
// exponential (about 1.011e-6 at 20 °C).
constexpr double kNiWater0 = 1.791e-6; // [m2/s]
constexpr double kNiB = 468;           // [K]
constexpr double kNiT0 = 118.6;        // [°C]
constexpr double kNiA = 3.948;

// At 0 °C the quotient 468 / 118.6 is about 3.946 and nearly cancels kNiA, so the result stays
// close to kNiWater0. At 20 °C the exponent is 468 / 138.6 - 3.948 = -0.571, which gives the
// factor 0.565.
double WaterNi(double T)
{
    return kNiWater0 * CheckedExp(CheckedDivide(kNiB, T + kNiT0) - kNiA);
}

// Density [kg/m3]: 1000 over a specific volume [l/kg] with its minimum near
// 4 °C; the cosine coefficient is 1.01/(100·π).
constexpr double kRoV0 = 1.0033;                   // [l/kg]
constexpr double kRoQuad = 4.074e-6;               // [l/kg/K2]
constexpr double kRoCos = 0.0032149298504562857;   // [l/kg] = 1.01/(100·π)
constexpr double kRoPeriod = 104;                  // [K]

// At 20 °C v = 1.0033 + 0.00147 - 0.00285 = 1.00192 l/kg, so the density is about 998.1 kg/m3.
// Dividing 1000 by l/kg gives kg/m3 directly.
double WaterRo(double T)
{
    const double v = kRoV0 + kRoQuad * (T - 1) * (T - 1) - kRoCos * std::cos(std::numbers::pi * (T - 4) / kRoPeriod);
    return CheckedDivide(1000, v);
}

// The list is built on first use, so RegisterCieczClass may run from another unit's static
// initialisation before this unit's own objects exist.
QList<std::pair<QString, TCieczRodzajFactory>>& CieczClasses()
{
    static QList<std::pair<QString, TCieczRodzajFactory>> classes{
        {QStringLiteral("H2O"), [](TComponent* owner) -> TCieczRodzaj* { return new TCieczH2O(owner); }}};
    return classes;
}

// Returns a pointer into the list, or nullptr for an unknown key. A later registration can move
// the entries, so use the pointer at once and do not keep it.
const TCieczRodzajFactory* FindCieczClass(const QString& key)
{
    for (const auto& [k, factory] : CieczClasses())
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return &factory;
    return nullptr;
}

} // namespace

// ---- TCiecz

TCiecz::TCiecz(TComponent* AOwner) : TZadComponent(AOwner) {}

TCiecz* TCiecz::CreateLike(TComponent* AOwner) const
{
    return qobject_cast<TCiecz*>(FindClass(ClassName()).Create(AOwner));
}

void TCiecz::CopyTo(TCiecz*) const {}

TCiecz* TCiecz::Clone(TComponent* AOwner) const
{
    TCiecz* copy = CreateLike(AOwner);
    CopyTo(copy);
    return copy;
}

// ---- TCieczRodzaj

TCieczRodzaj::TCieczRodzaj(TComponent* AOwner) : TCiecz(AOwner) {}

double TCieczRodzaj::GetT() const
{
    if (!plyw_)
        throw Exception(QStringLiteral("Rodzaj cieczy nie jest związany z przepływem"));
    return plyw_->GetT();
}

// A kind stores no temperature of its own: the value goes to the bound flow, and it is the flow's
// Changed that runs, not this kind's.
void TCieczRodzaj::SetT(double T)
{
    if (!plyw_)
        throw Exception(QStringLiteral("Rodzaj cieczy nie jest związany z przepływem"));
    plyw_->SetT(T);
}

void TCieczRodzaj::Changed()
{
    if (OnChange)
        OnChange(this);
}

// ---- TCieczPlyw

TCieczPlyw::TCieczPlyw(TComponent* AOwner) : TCiecz(AOwner) {}

// Three conditions guard the delete. A kind with an owner is freed by that owner, a kind bound
// since to another flow belongs with that flow, and ciecz_ is a QPointer, so a kind already
// destroyed reads as null.
TCieczPlyw::~TCieczPlyw()
{
    if (ciecz_ && !ciecz_->Owner() && ciecz_->plyw_ == this)
        delete ciecz_.data();
}

void TCieczPlyw::SetQ(double Q)
{
    if (Q == q_)
        return;
    q_ = Q;
    Changed();
}

void TCieczPlyw::SetT(double T)
{
    t_ = T;
    Changed();
}

void TCieczPlyw::Changed()
{
    if (OnChange)
        OnChange(this);
}

// The previous kind is neither deleted nor unbound here; a caller that owns it must free it, as
// CopyTo does.
void TCieczPlyw::SetCiecz(TCieczRodzaj* Kind)
{
    if (!Kind)
        throw Exception(QStringLiteral("Przepływ cieczy wymaga rodzaju cieczy"));
    ciecz_ = Kind;
    // A shared kind keeps the flow it was bound to, so GetNi, GetRo and GetPv asked through this
    // flow use that other flow's T. Changed is not called in this case.
    if (shared_)
        return;
    Kind->plyw_ = this;
    Changed();
}

// Stored when the kind belongs to this flow or to the flow's own owner. The middle test matters
// when both have no owner: two null owners would otherwise compare equal.
bool TCieczPlyw::IsCieczStored() const
{
    return ciecz_ && (ciecz_->Owner() == this || (ciecz_->Owner() && ciecz_->Owner() == Owner()));
}

const TCieczRodzaj& TCieczPlyw::Kind() const
{
    if (!ciecz_)
        throw Exception(QStringLiteral("Przepływ nie ma rodzaju cieczy"));
    return *ciecz_;
}

// The clone is made before anything in Dest changes, so a source without a kind raises and leaves
// Dest as it was. The old kind is deleted only if Dest owns it. SetT comes last and notifies even
// for an equal T, so the last notification sees the new kind, Q and T together.
void TCieczPlyw::CopyTo(TCiecz* Dest) const
{
    auto* dest = qobject_cast<TCieczPlyw*>(Dest);
    if (!dest)
        return;
    TCieczRodzaj* old = dest->Ciecz();
    auto* kind = qobject_cast<TCieczRodzaj*>(Kind().Clone(dest));
    dest->SetCiecz(kind);
    if (old && old->Owner() == dest)
        delete old; // frees the name "Ciecz" for the clone
    kind->SetName(QStringLiteral("Ciecz"));
    dest->SetQ(q_);
    dest->SetT(t_);
}

// ---- TCieczH2O

TCieczH2O::TCieczH2O(TComponent* AOwner) : TCieczRodzaj(AOwner) {}

void TCieczH2O::SetNazwa(const QString& Value)
{
    nazwa_ = Value;
    Changed();
}

TCieczH2O* NewWater(TComponent* AOwner)
{
    auto* water = new TCieczH2O(AOwner);
    water->SetNazwa(QStringLiteral("Woda"));
    return water;
}

double TCieczH2O::NiAtT(double T) const { return WaterNi(T); }
double TCieczH2O::RoAtT(double T) const { return WaterRo(T); }
double TCieczH2O::PvAtT(double T) const { return PvWody(T); }

// Writes the field directly, so loading does not call Changed as SetNazwa would.
void TCieczH2O::LoadFromDataSet(TDataSet* DataSet)
{
    nazwa_ = DataSet->FieldByName(QStringLiteral("NAZWA"))->AsString();
}

// ---- TStdDBCiecz

TStdDBCiecz::TStdDBCiecz(TComponent* AOwner) : TCieczRodzaj(AOwner) {}

void TStdDBCiecz::SetNazwa(const QString& Value)
{
    nazwa_ = Value;
    Changed();
}

// T is passed on without a check against tMin_ and tMax_; keeping to that range is up to the
// caller.
double TStdDBCiecz::Eval(const TRealFunctObject* f, double T) const
{
    if (!f)
        throw Exception(QStringLiteral("Ciecz \"%1\" nie ma danych o właściwościach").arg(nazwa_));
    return f->Value(T);
}

double TStdDBCiecz::NiAtT(double T) const { return Eval(ni_, T); }
double TStdDBCiecz::RoAtT(double T) const { return Eval(ro_, T); }
// Viscosity is converted once at loading, pressure at each call, so pv_ and its streamed form stay
// in kPa: a table value of 2.34 gives 2340 Pa.
double TStdDBCiecz::PvAtT(double T) const { return 1000 * Eval(pv_, T); } // table in kPa

void TStdDBCiecz::LoadFromDataSet(TDataSet* DataSet)
{
    nazwa_ = DataSet->FieldByName(QStringLiteral("NAZWA"))->AsString();
    symbol_ = DataSet->FieldByName(QStringLiteral("Symbol"))->AsString();
    // Name and symbol are already taken at this point, so a record with another H_MET changes just
    // those two and any functions loaded earlier stay.
    if (DataSet->FieldByName(QStringLiteral("H_MET"))->AsString() != u"SZ")
        return;
    // Read into new objects first: a damaged record leaves the liquid as it was.
    auto ro = std::make_unique<TSplineFunctObj>();
    auto ni = std::make_unique<TSplineFunctObj>();
    auto pv = std::make_unique<TSplineFunctObj>();
    LoadSplineFuncts(DataSet, {ro.get(), ni.get(), pv.get()});
    std::vector<double> niM2s = ni->Y();
    for (double& v : niM2s)
        v /= 1e6; // table in mm2/s
    // The points go back with the same X and scaled Y: 1.004 mm2/s becomes 1.004e-6 m2/s. This
    // runs before the old functions are touched.
    ni->SetPoints(ni->X(), niM2s, ni->N());
    const std::vector<double>& t = ro->X();
    // The range is that of the density points, first to last. It must be read before ro gives up
    // its pointer below.
    tMin_ = t.empty() ? 0 : t.front();
    tMax_ = t.empty() ? 0 : t.back();
    // Nothing is replaced until all three functions are ready. On a first load the old pointers
    // are null and delete does nothing; InsertComponent then makes this liquid the owner.
    for (auto [f, fresh] : {std::pair{&ro_, ro.release()}, {&ni_, ni.release()}, {&pv_, pv.release()}}) {
        delete *f;
        InsertComponent(fresh);
        *f = fresh;
    }
}

// TMin and TMax are not streamed, so the range is recovered from the density points. A function of
// another type, or one without points, leaves the range unchanged.
void TStdDBCiecz::TakeRange()
{
    if (auto* points = qobject_cast<TPointListFunctObject*>(ro_); points && points->N() > 0) {
        tMin_ = points->XMin;
        tMax_ = points->XMax;
    }
}

void TStdDBCiecz::ReadFunct(QIODevice& stream, TRealFunctObject*& f)
{
    if (stream.atEnd())
        return; // written without a function
    // Read without an owner, so an object of the wrong class is freed by the unique_ptr, and f
    // keeps its old function because the check precedes the delete.
    std::unique_ptr<TComponent> read(ReadComponent(stream, nullptr));
    auto* funct = qobject_cast<TRealFunctObject*>(read.get());
    if (!funct)
        throw EReadError(QStringLiteral("Funkcja cieczy ma niepoprawną klasę %1").arg(read->ClassName()));
    delete f;
    InsertComponent(funct);
    f = funct;
    read.release();
}

// A missing function writes no bytes, which ReadFunct recognises by a stream already at its end.
void TStdDBCiecz::WriteFunct(QIODevice& stream, TRealFunctObject* f)
{
    if (f)
        WriteComponent(stream, f);
}

void TStdDBCiecz::DefineProperties(TFiler* filer)
{
    TCieczRodzaj::DefineProperties(filer);
    filer->DefineBinaryProperty(
        "RoFunct", [this](QIODevice& s) { ReadFunct(s, ro_); TakeRange(); },
        [this](QIODevice& s) { WriteFunct(s, ro_); }, true);
    filer->DefineBinaryProperty(
        "NiFunct", [this](QIODevice& s) { ReadFunct(s, ni_); }, [this](QIODevice& s) { WriteFunct(s, ni_); }, true);
    filer->DefineBinaryProperty(
        "PvFunct", [this](QIODevice& s) { ReadFunct(s, pv_); }, [this](QIODevice& s) { WriteFunct(s, pv_); }, true);
}

// ---- TCieczConst

TCieczConst::TCieczConst(TComponent* AOwner) : TCieczRodzaj(AOwner) {}

// The constants do not depend on T, yet the inherited GetNi still asks for it and raises on an
// unbound kind; GetNiConst works without a flow.
void TCieczConst::SetNi(double Value)
{
    ni_ = Value;
    Changed();
}

void TCieczConst::SetRo(double Value)
{
    ro_ = Value;
    Changed();
}

void TCieczConst::SetPv(double Value)
{
    pv_ = Value;
    Changed();
}

// ---- registry and helpers

void RegisterCieczClass(const QString& Key, const TCieczRodzajFactory& Class)
{
    for (auto& [k, factory] : CieczClasses())
        if (k.compare(Key, Qt::CaseInsensitive) == 0) {
            // A repeated key, in any letter case, replaces the factory, so there is one entry per
            // key.
            factory = Class;
            return;
        }
    CieczClasses().append({Key, Class});
}

// OBJ_ID is trimmed before the lookup, so "h2o " still finds the water class. The kind is created
// without an owner and held by a unique_ptr: if loading raises, it is freed and AOwner has not
// seen it.
TCieczRodzaj* CreateCieczFromTable(TDataSet* Table, TComponent* AOwner)
{
    const QString key = Table->FieldByName(QStringLiteral("OBJ_ID"))->AsString().trimmed();
    const TCieczRodzajFactory* factory = FindCieczClass(key);
    std::unique_ptr<TCieczRodzaj> kind(factory ? (*factory)(nullptr) : new TStdDBCiecz);
    kind->LoadFromDataSet(Table);
    if (AOwner)
        AOwner->InsertComponent(kind.get());
    return kind.release();
}

TCieczPlyw* CreateCieczPlywH2O(TComponent* AOwner, double T, double Qm3h)
{
    auto* flow = new TCieczPlyw(AOwner);
    // Owned and named so that a task file streams the kind with the flow.
    auto* water = new TCieczH2O(flow);
    water->SetName(QStringLiteral("Ciecz"));
    flow->SetCiecz(water);
    flow->SetT(T);
    // Converted to SI by the setter: 3.6 m3/h is stored as 0.001 m3/s.
    flow->SetQm3h(Qm3h);
    return flow;
}
