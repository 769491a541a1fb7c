/*
 * Calculates head and pressure losses of pipeline elements, and creates, copies and stores those
 * elements. The base class turns a coefficient from WspZast into a loss, while derived classes
 * supply it from a friction formula or as a fixed value; a list adds up the losses of its elements
 * for one flow. Element values go to an ini file by index or are copied through published
 * properties, and a list streams its elements. Registries filled during static initialisation map
 * record identifiers to classes, and window names to factories, so creation depends on
 * registration having run first.
 */
#include "hydraulics/ElemUnit.h"

#include "ClassRegistry.h"
#include "hydraulics/Ciecze.h"
#include "databases/DBArm.h"
#include "DbTypes.h"
#include "IniFile.h"
#include "ZxMath.h"
#include "Filer.h"
#include "PropInfo.h"

#include <QHash>
#include <cmath>

namespace {

// g pi^2 with g = 9.81 m/s2, the denominator of the head-loss formula.
constexpr double GPi2 = 96.82081917468660806;
constexpr double G = 9.81;

bool IsMode(const QString& Mode, const char* Key)
{
    return Mode.compare(QLatin1String(Key), Qt::CaseInsensitive) == 0;
}

// Built on first use, like ElemWindows below, so other units can register during static
// initialisation in any order.
QHash<QString, TElemFactory>& ElemClasses()
{
    static QHash<QString, TElemFactory> classes;
    return classes;
}

QHash<QString, TElemWindowFactory>& ElemWindows()
{
    static QHash<QString, TElemWindowFactory> windows;
    return windows;
}

} // namespace

// ---- TElemAbstract ----

TElemAbstract::TElemAbstract(TComponent* AOwner) : TComponent(AOwner) {}

void TElemAbstract::LoadFromDB(TDBArmatura*)
{
    throw EAbstractError(QStringLiteral("Wywołanie metody abstrakcyjnej LoadFromDB"));
}

double TElemAbstract::lambda(TCieczPlyw*)
{
    throw EAbstractError(QStringLiteral("Wywołanie metody abstrakcyjnej lambda"));
}

double TElemAbstract::WspZast(TCieczPlyw*)
{
    throw EAbstractError(QStringLiteral("Wywołanie metody abstrakcyjnej WspZast"));
}

QString TElemAbstract::Ident() const
{
    throw EAbstractError(QStringLiteral("Wywołanie metody abstrakcyjnej Ident"));
}

// Darcy's formula written with Q: v2 / 2g equals 8 Q2 / (g pi2 d4). For WspZast 0.2 1/m, l = 100
// m, d = 0.1 m and Q = 0.01 m3/s the numerator is 0.016 and the denominator 0.00968, so the loss
// is about 1.65 m. Q is squared, so a reversed flow gives the same positive loss.
double TElemAbstract::dH(TCieczPlyw* Flow)
{
    const double Q = Flow->GetQ();
    return CheckedDivide(WspZast(Flow) * l() * 8 * Q * Q, GPi2 * std::pow(d(), 4));
}

// Converts metres of liquid to Pa with the flow's current density: 1.65 m at 1000 kg/m3 is about
// 16.2 kPa.
double TElemAbstract::dP(TCieczPlyw* Flow)
{
    return Flow->GetRo() * G * dH(Flow);
}

// End of the DajOkno chain: each class answers the modes it knows and passes the rest to its
// parent, so an unknown mode arrives here and gives no window.
QObject* TElemAbstract::DajOkno(const QString&)
{
    return nullptr;
}

TElemAbstract* TElemAbstract::Copy() const
{
    // The name comes from the object's real class, so the copy has the same type even when called
    // through a base pointer. That class must be registered, as the registration object at the end
    // of the file does.
    auto* copy = static_cast<TElemAbstract*>(CreateComponent(QString::fromLatin1(metaObject()->className())));
    copy->TakeValues(*this);
    return copy;
}

// Source must be of this object's class, since the property list is taken from this object and
// read from Source. Object-valued properties are skipped, because copying the pointer would hand
// the source's object to the copy; Copy overrides duplicate such data themselves.
void TElemAbstract::TakeValues(const TElemAbstract& Source)
{
    for (const QMetaProperty& prop : PublishedProperties(metaObject()))
        if (PropKind(prop) != TPropKind::Class && prop.isWritable())
            prop.write(this, prop.read(&Source));
}

// The one place that builds section names, so Save and Load agree: index 3 gives "Element/3".
QString TElemAbstract::Section(int Index)
{
    return QStringLiteral("Element/%1").arg(Index);
}

// Twelve decimals, padded to 16 characters: 0.1 is written with two leading spaces. Magnitudes
// below about 5e-13 are stored as zero.
void TElemAbstract::WriteNumber(TIniFile& Ini, int Index, const QString& Key, double Value)
{
    // QString::asprintf always uses '.' whatever the locale.
    Ini.WriteString(Section(Index), Key, QString::asprintf("%16.12f", Value));
}

double TElemAbstract::ReadNumber(const TIniFile& Ini, int Index, const QString& Key, double Def)
{
    const double value = Ini.ReadFloat(Section(Index), Key, Def);
    // A NaN or infinity from the file would spread through every later loss, so it is replaced by
    // the default.
    return std::isfinite(value) ? value : Def;
}

void TElemAbstract::Save(int Index, TIniFile& Ini)
{
    Ini.WriteString(Section(Index), QStringLiteral("Ident"), Ident());
    Ini.WriteString(Section(Index), QStringLiteral("Nazwa"), Nazwa());
    WriteNumber(Ini, Index, QStringLiteral("d"), d());
    WriteNumber(Ini, Index, QStringLiteral("l"), l());
}

// The Ident written by Save is not read here: the object must already exist with the right class.
// A missing diameter or length becomes 1, not the current value.
void TElemAbstract::Load(int Index, const TIniFile& Ini)
{
    SetNazwa(Ini.ReadString(Section(Index), QStringLiteral("Nazwa"), QString()));
    Setd(ReadNumber(Ini, Index, QStringLiteral("d"), 1));
    Setl(ReadNumber(Ini, Index, QStringLiteral("l"), 1));
}

// ---- TFormula ----

TFormula::TFormula(TComponent* AOwner) : TElemAbstract(AOwner) {}

// Returns Re and hands v back through the reference, because the friction laws take both. With Q =
// 0.01 m3/s and d = 0.1 m, v is about 1.27 m/s.
double TFormula::ReynoldsOf(TCieczPlyw* Flow, double& v) const
{
    v = DivideOrZero(Flow->GetQ(), CircleArea(d()));
    return Reynolds(d(), v, Flow->GetNi());
}

double TFormula::lambda(TCieczPlyw* Flow)
{
    double v = 0;
    const double Re = ReynoldsOf(Flow, v);
    // Only the formula is covered by this try. An EMathError from the Reynolds number or the
    // liquid's viscosity leaves the method and is met by the caller, for example TElemList::dH.
    try {
        return CalcFormula(Re, d(), k(), v);
    } catch (const EMathError&) {
        return 0;
    }
}

// The friction factor per metre of pipe, which dH multiplies by l(): 0.02 in a 0.1 m pipe gives
// 0.2 1/m.
double TFormula::WspZast(TCieczPlyw* Flow)
{
    return CheckedDivide(lambda(Flow), d());
}

double TFormula::LambdaOdRe(double Re)
{
    // There is no flow here to give a velocity, so 1 m/s is passed; a law that depends on v yields
    // its value for that speed.
    return CalcFormula(Re, d(), k(), 1.0);
}

double TFormula::CalcFormula(double Re, double d, double k, double v)
{
    try {
        // A class without its own law gets LambdaPN76. The Egr it also returns is dropped here;
        // TPNElem::LambdaEgr is the way to obtain it.
        if (const TLambdaFunc law = FormulaProc())
            return law(Re, d, k, v);
        double Egr = 0;
        return LambdaPN76(Egr, Re, d, k, v);
    } catch (const EMathError&) {
        return 0;
    }
}

void TFormula::Save(int Index, TIniFile& Ini)
{
    TElemAbstract::Save(Index, Ini);
    WriteNumber(Ini, Index, QStringLiteral("k"), k());
}

void TFormula::Load(int Index, const TIniFile& Ini)
{
    TElemAbstract::Load(Index, Ini);
    // Unlike d and l, a missing k keeps the element's current roughness.
    Setk(ReadNumber(Ini, Index, QStringLiteral("k"), k()));
}

QObject* TFormula::DajOkno(const QString& Mode)
{
    if (IsMode(Mode, "+ED"))
        return CreateElemWindow(QStringLiteral("TDodajFormulaElemForm"), this);
    return TElemAbstract::DajOkno(Mode);
}

// ---- TElement ----

TElement::TElement(TComponent* AOwner) : TFormula(AOwner) {}

TElement::~TElement() = default;

double TElement::FieldOfA(TDBArmatura* Base, const char* Field)
{
    return Base->GetA()->FieldByName(QLatin1String(Field))->AsFloat();
}

// Prepare comes before the first field is read and before the clone is made. The clone has no
// component owner, so baza_ alone holds it, and a repeated load replaces the earlier one.
void TElement::TakeRecord(TDBArmatura* Base)
{
    Base->Prepare();
    SetNazwa(Base->GetA()->FieldByName(QStringLiteral("ELEMENT"))->AsString().trimmed());
    baza_.reset(Base->Clone(nullptr));
}

void TElement::LoadFromDB(TDBArmatura* Base)
{
    TakeRecord(Base);
    // Fixed coefficient is the starting assumption. Formula mode needs an active type table with a
    // K above zero: K = 1.5 mm gives k = 0.0015 m. A missing K field or a zero K falls back to
    // W_OPORU.
    SetIsFormula(false);
    TTable* types = Base->GetT();
    if (types && types->Active()) {
        try {
            Setk(types->FieldByName(QStringLiteral("K"))->AsFloat() / 1000); // mm -> m
            SetIsFormula(k() > 0);
        } catch (const EDatabaseError&) {
            SetIsFormula(false);
        }
    }
    if (!IsFormula())
        SetLambdaVal(FieldOfA(Base, "W_OPORU"));
    // Outside the try above, so an error reading the diameter propagates with the element partly
    // filled; CreateElemFromDB then discards it.
    Setd(FieldOfA(Base, "SREDNICA") / 1000); // mm -> m
}

double TElement::lambda(TCieczPlyw* Flow)
{
    return IsFormula() ? TFormula::lambda(Flow) : LambdaVal();
}

// A fixed coefficient is used as it stands, without division by d. With a value of 0.5 and l() =
// 1, dH gives half the velocity head.
double TElement::WspZast(TCieczPlyw* Flow)
{
    return IsFormula() ? TFormula::WspZast(Flow) : lambda(Flow);
}

// Both the coefficient and the mode flag are written, so the value not in use at the moment also
// survives a reload.
void TElement::Save(int Index, TIniFile& Ini)
{
    TFormula::Save(Index, Ini);
    WriteNumber(Ini, Index, QStringLiteral("lambda"), LambdaVal());
    Ini.WriteBool(Section(Index), QStringLiteral("IsFormula"), IsFormula());
}

void TElement::Load(int Index, const TIniFile& Ini)
{
    TFormula::Load(Index, Ini);
    SetLambdaVal(ReadNumber(Ini, Index, QStringLiteral("lambda"), 1));
    SetIsFormula(Ini.ReadBool(Section(Index), QStringLiteral("IsFormula"), IsFormula()));
}

// baza_ is not a published property, so TakeValues does not carry it over; it gets its own clone
// here. The cast holds because the inherited Copy creates an object of this same class.
TElemAbstract* TElement::Copy() const
{
    auto* copy = static_cast<TElement*>(TFormula::Copy());
    if (baza_)
        copy->baza_.reset(baza_->Clone(nullptr));
    return copy;
}

QObject* TElement::DajOkno(const QString& Mode)
{
    if (IsMode(Mode, "+ED"))
        return CreateElemWindow(QStringLiteral("TDodajElemForm"), this);
    // The record window needs the stored clone, so an element that was not loaded from the
    // database gives none.
    if (IsMode(Mode, "V"))
        return baza_ ? CreateElemWindow(QStringLiteral("TArmElemForm"), this) : nullptr;
    return TFormula::DajOkno(Mode);
}

// ---- local resistances ----

TStdElem::TStdElem(TComponent* AOwner) : TElement(AOwner) {}

// Local resistances take W_OPORU whatever the type table says, so they skip the roughness search
// of TElement::LoadFromDB.
void TStdElem::LoadFromDB(TDBArmatura* Base)
{
    TakeRecord(Base);
    SetLambdaVal(FieldOfA(Base, "W_OPORU"));
    SetIsFormula(false);
    Setd(FieldOfA(Base, "SREDNICA") / 1000);
}

QObject* TStdElem::DajOkno(const QString& Mode)
{
    if (IsMode(Mode, "+ED"))
        return CreateElemWindow(QStringLiteral("TDodajElemForm"), this);
    // Returning here stops the chain; the parent would otherwise open its record window for an
    // element with a stored clone.
    if (IsMode(Mode, "V"))
        return nullptr;
    return TElement::DajOkno(Mode);
}

TOporMiejscowyFormula::TOporMiejscowyFormula(TComponent* AOwner) : TStdElem(AOwner) {}

QObject* TOporMiejscowyFormula::DajOkno(const QString& Mode)
{
    if (IsMode(Mode, "+ED"))
        return CreateElemWindow(QStringLiteral("TOporMiejscEdForm"), this);
    return TStdElem::DajOkno(Mode);
}

// ---- pipes entered by hand ----

TPNElem::TPNElem(TComponent* AOwner) : TFormula(AOwner) {}

// Gives the caller both the friction factor and Egr. There is no catch here, unlike
// TFormula::lambda, so an EMathError reaches the caller instead of turning into 0.
double TPNElem::LambdaEgr(TCieczPlyw* Flow, double& Egr)
{
    double v = 0;
    const double Re = ReynoldsOf(Flow, v);
    return LambdaPN76(Egr, Re, d(), k(), v);
}

double TPNElem::lambda(TCieczPlyw* Flow)
{
    double Egr = 0;
    return LambdaEgr(Flow, Egr);
}

double TPNElem::LambdaOdRe(double Re)
{
    double Egr = 0;
    return LambdaPN76(Egr, Re, d(), k(), 1.0);
}

QObject* TPNElem::DajOkno(const QString& Mode)
{
    if (IsMode(Mode, "+ED"))
        return CreateElemWindow(QStringLiteral("TPNForm"), this);
    return TFormula::DajOkno(Mode);
}

TNikElem::TNikElem(TComponent* AOwner) : TFormula(AOwner) {}
TColWElem::TColWElem(TComponent* AOwner) : TFormula(AOwner) {}
TAltSulElem::TAltSulElem(TComponent* AOwner) : TFormula(AOwner) {}
TManiElem::TManiElem(TComponent* AOwner) : TFormula(AOwner) {}
THazenElem::THazenElem(TComponent* AOwner) : TFormula(AOwner) {}

// ---- elements outside the calculation ----

TDummyElem::TDummyElem(TComponent* AOwner) : TElement(AOwner) {}

// Takes the name and the record clone alone; diameter and coefficient keep their previous values.
void TDummyElem::LoadFromDB(TDBArmatura* Base)
{
    TakeRecord(Base);
    SetIsFormula(false);
}

QObject* TDummyElem::DajOkno(const QString& Mode)
{
    if (IsMode(Mode, "+ED"))
        return CreateElemWindow(QStringLiteral("TDodajDummyElemForm"), this);
    if (IsMode(Mode, "V"))
        return CreateElemWindow(QStringLiteral("TArmElemForm"), this);
    return TElement::DajOkno(Mode);
}

TElemConstDH::TElemConstDH(TComponent* AOwner) : TElement(AOwner) {}

void TElemConstDH::LoadFromDB(TDBArmatura* Base)
{
    TakeRecord(Base);
    // The same W_OPORU column that gives other elements a coefficient is stored here as DHValue,
    // and the diameter is not read.
    SetDHValue(FieldOfA(Base, "W_OPORU"));
    SetIsFormula(false);
}

// ---- TElemList ----

TElemList::TElemList(TComponent* AOwner) : TElemAbstract(AOwner)
{
    // The list owns its elements: Delete and Clear free them, so an element added here must have
    // no other owner that deletes it.
    list_.SetOwnsObjects(true);
}

TElemList::~TElemList()
{
    Clear();
}

int TElemList::Add(TElemAbstract* Elem)
{
    return list_.Add(Elem);
}

void TElemList::Insert(int Index, TElemAbstract* Elem)
{
    list_.Insert(Index, Elem);
}

// Takes the element out without freeing it; the caller becomes responsible for it.
TElemAbstract* TElemList::Extract(int Index)
{
    return static_cast<TElemAbstract*>(list_.Extract(list_.GetItem(Index)));
}

void TElemList::Delete(int Index)
{
    list_.Delete(Index);
}

void TElemList::Clear()
{
    list_.Clear();
}

TElemAbstract* TElemList::GetElem(int Index) const
{
    // Only elements enter the list (Add, Insert, ReadList check it).
    return static_cast<TElemAbstract*>(list_.GetItem(Index));
}

// The same flow passes through each element, so losses add up. Elements without the eisHeadLoss
// flag are skipped, and one that raises EMathError adds nothing: 1.2 m, a failure and 0.3 m give
// 1.5 m. Other exceptions, such as a flow without a liquid kind, still stop the sum.
double TElemList::dH(TCieczPlyw* Flow)
{
    double sum = 0;
    for (int i = 0; i < GetCount(); ++i) {
        TElemAbstract* elem = GetElem(i);
        if (!(elem->GetInfoState() & eisHeadLoss))
            continue;
        try {
            sum += elem->dH(Flow);
        } catch (const EMathError&) {
            // one bad element must not stop the whole pipeline
        }
    }
    return sum;
}

// The stream can hold other components, while GetElem casts without a check, so the types are
// verified right after loading. One wrong object empties the whole list.
void TElemList::ReadList(QIODevice& stream)
{
    list_.LoadFromStream(stream);
    for (int i = 0; i < GetCount(); ++i)
        if (!qobject_cast<TElemAbstract*>(list_.GetItem(i))) {
            // Read the name before Clear, which frees the object it comes from.
            const QString name = list_.GetItem(i)->ClassName();
            Clear();
            throw EReadError(QStringLiteral("Błąd odczytu strumienia: %1 nie jest elementem rurociągu").arg(name));
        }
}

void TElemList::DefineProperties(TFiler* filer)
{
    TElemAbstract::DefineProperties(filer);
    filer->DefineBinaryProperty(
        QStringLiteral("List"), [this](QIODevice& stream) { ReadList(stream); },
        [this](QIODevice& stream) { list_.SaveToStream(stream); }, true);
}

// ---- registries ----

void RegisterElemClass(const QString& Key, const TElemFactory& Class)
{
    // Keys are stored in upper case and looked up the same way, so letter case does not matter. A
    // repeated key replaces the earlier class.
    ElemClasses().insert(Key.toUpper(), Class);
}

TElemAbstract* CreateElemByIdent(const QString& Key)
{
    const auto it = ElemClasses().constFind(Key.toUpper());
    return it == ElemClasses().cend() ? nullptr : (*it)();
}

// A missing base, table or Obj_Id field gives an empty key instead of an error, and
// CreateElemFromDB then looks that key up like any other.
static QString ObjIdOf(TDBArmatura* Base)
{
    if (!Base || !Base->GetA())
        return {};
    try {
        return Base->GetA()->FieldByName(QStringLiteral("Obj_Id"))->AsString().trimmed();
    } catch (const EDatabaseError&) {
        return {};
    }
}

// Returns nullptr when no class is registered for the record. The unique_ptr frees the element if
// LoadFromDB raises; on success the caller owns it.
TElemAbstract* CreateElemFromDB(TDBArmatura* Base)
{
    std::unique_ptr<TElemAbstract> elem(CreateElemByIdent(ObjIdOf(Base)));
    if (elem)
        elem->LoadFromDB(Base);
    return elem.release();
}

// Returns the factory it replaces, so a caller can put it back with a second call. An empty
// Factory just removes the entry, which also makes restoring "nothing registered" work.
TElemWindowFactory RegisterElemWindow(const QString& FormClass, const TElemWindowFactory& Factory)
{
    TElemWindowFactory previous = ElemWindows().take(FormClass);
    if (Factory)
        ElemWindows().insert(FormClass, Factory);
    return previous;
}

// With no factory under that name the result is nullptr, so elements can be used without their
// windows. Unlike element keys, window names must match in letter case.
QObject* CreateElemWindow(const QString& FormClass, TElemAbstract* Elem)
{
    const auto it = ElemWindows().constFind(FormClass);
    return it == ElemWindows().cend() ? nullptr : (*it)(Elem);
}

namespace {

// Fills two separate registries from its constructor. Record identifiers serve CreateElemByIdent,
// so "R-C" gives a TElement and "T" a TDummyElem; class names serve creation by name, which Copy
// relies on. A class such as TPNElem has no identifier here and is reached by class name. A new
// element class needs the second entry at least, or copying it fails.
struct TElemUnitRegistration {
    TElemUnitRegistration()
    {
        for (const char* key : {"R-C", "K-C", "RED-C"})
            RegisterElemClass<TElement>(QLatin1String(key));
        RegisterElemClass<TElemConstDH>(QStringLiteral("CDH"));
        RegisterElemClass<TStdElem>(QStringLiteral("STD"));
        for (const char* key : {"R", "NIELICZ", "T-C", "T", "K"})
            RegisterElemClass<TDummyElem>(QLatin1String(key));

        RegisterClass<TAltSulElem>();
        RegisterClass<TElement>();
        RegisterClass<TPNElem>();
        RegisterClass<TColWElem>();
        RegisterClass<THazenElem>();
        RegisterClass<TManiElem>();
        RegisterClass<TNikElem>();
        RegisterClass<TStdElem>();
        RegisterClass<TDummyElem>();
        RegisterClass<TElemConstDH>();
        RegisterClass<TOporMiejscowyFormula>();
        RegisterClass<TElemList>();
    }
};

const TElemUnitRegistration registerElemUnit;

} // namespace
