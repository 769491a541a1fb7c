/*
 * Loads an electric motor's nameplate and curves, from a dataset row or an open motor database,
 * and computes its efficiency. Both loaders let TMotorObject read first, then take the electrical
 * values, note blanks and load the curves. The curves lie over the load in kW, while CalcETA takes
 * watts and is where the one-phase and three-phase classes differ. CreateMotor chooses between
 * those two classes.
 */
#include "motors/MotorElektr.h"

#include "ClassRegistry.h"
#include "motors/DBMotors.h"
#include "motors/MotorPhase.h"
#include "curvekinds/SplineFunctObj.h"
#include "ZxMath.h"

#include <cmath>

namespace {

const TClassRegistration<TMotorElektr3F> registerMotor3F;
const TClassRegistration<TMotorElektr1F> registerMotor1F;

// A static inside the function exists from its first use, so a form can register during static
// initialization whatever the order of the units.
TMotorFormFactory& MotorFormFactory()
{
    static TMotorFormFactory factory;
    return factory;
}

QString Text(const TField* field) { return field ? field->AsString() : QString(); }

// p / divisor, 0 for any math error (a zero divisor included).
double EtaOrZero(double p, double divisor)
{
    // A nameplate with zero voltage, current or cos phi thus shows efficiency 0 instead of raising
    // an error.
    try {
        return CheckedDivide(p, divisor);
    } catch (const EMathError&) {
        return 0;
    }
}

} // namespace

void RegisterMotorForm(TMotorFormFactory factory) { MotorFormFactory() = std::move(factory); }

TMotorElektr::TMotorElektr(TComponent* owner) : TMotorObject(owner) {}

void TMotorElektr::LoadFromDataSet(TDataSet* dataSet)
{
    TMotorObject::LoadFromDataSet(dataSet);
    const auto number = [this, dataSet](const char* name) { return ReadNumber(dataSet, name); };
    prad_ = number("PRAD");
    cosf_ = number("COSF");
    nap_ = number("NAP");
    ip_ = dataSet->FieldByName(QStringLiteral("IP"))->AsString();
    klasa_ = dataSet->FieldByName(QStringLiteral("Klasa"))->AsString();
    j_ = number("J");
    frek_ = number("FREK");
    NoteBlankEfficiency();
    // The curves belong to the motor's own row of table A; a motor that is
    // not there gets none rather than another motor's curves.
    const auto motors = OpenPositioned(QStringLiteral("NAZWA;H_ID"), {nazwa_, hId_});
    // motors must live until the curves are read, because H belongs to it. Passing null clears the
    // curves.
    LoadCurves(motors ? motors->GetH() : nullptr);
}

void TMotorElektr::LoadFromDB(TDBMotors* motors)
{
    TMotorObject::LoadFromDB(motors);
    const auto number = [this, motors](const char* name) { return ReadNumber(motors, name); };
    prad_ = number("PRAD");
    cosf_ = number("COSF");
    nap_ = number("NAP");
    ip_ = Text(motors->FindField(QStringLiteral("M.IP")));
    klasa_ = Text(motors->FindField(QStringLiteral("M.Klasa")));
    j_ = number("J");
    frek_ = number("FREK");
    NoteBlankEfficiency();
    LoadCurves(motors->GetH());
}

void TMotorElektr::NoteBlankEfficiency()
{
    // One blank among power, voltage, current and cos phi is enough to mark ETAn blank too.
    for (const char* field : {"M_PZN", "NAP", "PRAD", "COSF"})
        if (IsBlank(QLatin1String(field)))
            blanks_.insert(QStringLiteral("ETAn"));
}

void TMotorElektr::LoadCurves(TDataSet* h)
{
    const bool hasRecord = h && h->Active() && !h->IsEmpty();
    const QString method = hasRecord ? h->FieldByName(QStringLiteral("H_MET"))->AsString().trimmed() : QString();
    // An empty method means a motor without curves, so those of an earlier record must go.
    if (method.isEmpty()) {
        SetFunI(nullptr);
        SetFunCosFi(nullptr);
        SetFunN(nullptr);
        return;
    }
    if (method != u"SZ")
        return;
    // Read into new objects first: a damaged record leaves the curves as they were.
    auto i = std::make_unique<TSplineFunctObj>();
    auto cosFi = std::make_unique<TSplineFunctObj>();
    auto n = std::make_unique<TSplineFunctObj>();
    // The order of the list assigns the record's splines: current, cos phi, speed. If reading
    // throws, the unique pointers free the new objects and the old curves remain.
    LoadSplineFuncts(h, {i.get(), cosFi.get(), n.get()});
    for (auto* f : {i.get(), cosFi.get(), n.get()})
        InsertComponent(f);
    // Each release hands the curve over to its slot, where SetFun deletes the one it replaces.
    SetFunI(i.release());
    SetFunCosFi(cosFi.release());
    SetFunN(n.release());
}

void TMotorElektr::SetFun(QPointer<TRealFunctObject>& slot, TRealFunctObject* value, const QString& name)
{
    // Assigning the curve already held must stop here, or the delete below would destroy the very
    // object being set.
    if (slot == value)
        return;
    // The slot owns its curve, so a pointer to the old one is invalid after this.
    delete slot.data();
    slot = value;
    if (value) {
        value->SetName(name);
        // Asks to be told when the curve is destroyed elsewhere; Notification then empties the
        // slot.
        value->FreeNotification(this);
    }
}

void TMotorElektr::Notification(TComponent* component, TOperation operation)
{
    TMotorObject::Notification(component, operation);
    if (operation != opRemove)
        return;
    // After a curve is gone its getter returns 0 instead of reaching a dead object.
    for (QPointer<TRealFunctObject>* slot : {&funI_, &funCosFi_, &funN_})
        if (slot->data() == component)
            *slot = nullptr;
}

QObject* TMotorElektr::CreateForm(QObject* owner, const QString& options)
{
    const TMotorFormFactory& factory = MotorFormFactory();
    // The option is found anywhere in the text but must be in upper case.
    return factory ? factory(this, owner, options.contains(QStringLiteral("/MDI"))) : nullptr;
}

double TMotorElektr::At(const TRealFunctObject* fun, double p) { return fun ? fun->Value(p) : 0.0; }

double TMotorElektr::GetI(double p) const { return At(funI_, p); }
double TMotorElektr::GetCosFi(double p) const { return At(funCosFi_, p); }
double TMotorElektr::GetN(double p) const { return At(funN_, p); }

double TMotorElektr::GetETA(double p) const
{
    // Needed apart from the zero check in the formulas, since the base CalcETA would answer 1 even
    // without curves.
    if (!funI_ || !funCosFi_)
        return 0;
    // The curves take p in kW and the formula takes watts: a load of 11 is read from the curves at
    // 11 and passed on as 11000.
    return CalcETA(1000 * p, nap_, GetI(p), GetCosFi(p));
}

double TMotorElektr::GetETAn() const { return CalcETA(1000 * mPzn_, nap_, prad_, cosf_); }

// The base class knows no phase count and returns a neutral 1; the derived classes supply the
// formulas.
double TMotorElektr::CalcETA(double, double, double, double) const { return 1; }

TMotorElektr3F::TMotorElektr3F(TComponent* owner) : TMotorElektr(owner) {}

double TMotorElektr3F::CalcETA(double p, double u, double i, double cosFi) const
{
    // For 11000 W at 400 V, 21 A and cos phi 0.85 the divisor is about 12367, which gives about
    // 0.89.
    return EtaOrZero(p, std::sqrt(3.0) * u * i * cosFi);
}

TMotorElektr1F::TMotorElektr1F(TComponent* owner) : TMotorElektr(owner) {}

double TMotorElektr1F::CalcETA(double p, double u, double i, double cosFi) const
{
    // Without the three-phase factor: 1100 W at 230 V, 7 A and cos phi 0.9 is 1100 / 1449, about
    // 0.76.
    return EtaOrZero(p, u * i * cosFi);
}

TMotorElektr* CreateMotor(TDataSet* dataSet, TProducent* producent)
{
    const QString kind = dataSet->FieldByName(QStringLiteral("OBJ_ID"))->AsString().trimmed();
    // Unknown kinds are turned away before an object is made, so the caller must expect null. An
    // empty kind passes and is settled by the phase test below.
    if (!kind.isEmpty() && kind != u"E1F" && kind != u"E3F")
        return nullptr;
    if (IsThreePhaseMotorRow(dataSet))
        return TMotorObject::CreateFromDataSet<TMotorElektr3F>(dataSet, producent);
    return TMotorObject::CreateFromDataSet<TMotorElektr1F>(dataSet, producent);
}
