/*
 * Builds and keeps the network of the pump station, finds the selected object and restores a saved
 * task. The constructor makes a complete network with one unit, so that other code can use the
 * fixed parts without null checks. On reading, the setters swap those parts for the ones from the
 * file and the unit list is exchanged as a whole. Loaded then verifies that no required part is
 * missing before it binds pipelines, resets the selection and calculates. The selection is a unit
 * number from 1 and an element code from 0 to 12, shared with the schematic.
 */
#include "PPZ_HalvZad.h"

#include "ClassRegistry.h"
#include "curvekinds/LaczSzCharData.h"
#include "Filer.h"
#include "hydraulics/Ciecze.h"
#include "KeptZeros.h"
#include "Reader.h"
#include "StationRoutines.h"
#include "Writer.h"

#include <QFileInfo>
#include <type_traits>
#include <vector>

namespace {
const TClassRegistration<TPPZ_HalvZad> registerPPZ_HalvZad;
} // namespace

// The search starts at c's owner, so a task passed in is not returned for itself.
TPPZ_HalvZad* HalvZadOf(const TComponent* c)
{
    for (TComponent* o = c ? c->Owner() : nullptr; o; o = o->Owner())
        if (auto* task = qobject_cast<TPPZ_HalvZad*>(o))
            return task;
    return nullptr;
}

TPPZ_HalvZad::TPPZ_HalvZad(TComponent* AOwner) : TStdZadSzukPomp(AOwner), Units(this)
{
    SetQw(10);
    SetTemp(20);
    SetQMinTol(0.9);
    SetHMinTol(0.9);
    SetQMaxTol(1.1);
    SetHMaxTol(1.1);
    WlaczSprawdzanie = true;
    SprawdzajNPSH = true;
    SetSprawdzajTEMP(true);
    // The calculation needs curves of Q: pumps regulated by their impeller
    // are not offered (they could not be calculated).
    SetRegDZezw(false);
    LoadPumpPictures();
    zbS_ = Make<TZbiornik>(QStringLiteral("Zs0"));
    zbS_->RzLu = 1.0;
    w3_ = Make<TWezel>(QStringLiteral("W3"));
    r34_ = Make<TPPZRura>(QStringLiteral("R4"));
    w4_ = Make<TWezel>(QStringLiteral("W4"));
    r45A_ = Make<TPPZRura>(QStringLiteral("RurT45A"));
    r45B_ = Make<TPPZRura>(QStringLiteral("RurT45B"));
    w5_ = Make<TWezel>(QStringLiteral("W5"));
    r56_ = Make<TPPZRura>(QStringLiteral("R6"));
    zbT_ = Make<TZbiornik>(QStringLiteral("Zt6"));
    zbT_->RzLu = 10.0;
    // Only the displayed name changes; the component name stays RurT45A.
    r45A_->SetNazwa(QStringLiteral("R5A"));
    r45B_->SetNazwa(QStringLiteral("R5B"));
    WeightDelta = 0.5;  // Wo
    WeightEta = 0.5;    // Ws
    CharZastepcza = new TLaczSzCharData(this);
    CharUkladu = new TLaczSzCharData(this);
    // The unit and all station parts must exist before MarkSelection, which writes to them
    // unchecked. Number 1 and element -1 then mark the first unit as a whole.
    AddUnit();
    MarkSelection();
    RecalcRequired();
}

TPPZ_HalvZad::~TPPZ_HalvZad() = default;

// The task becomes the owner, and the one name serves as both component name and displayed name.
// The branch is chosen at compile time because pipes take the displayed name through a setter,
// nodes and tanks through a field.
template <class T>
T* TPPZ_HalvZad::Make(const QString& name)
{
    auto* item = new T(this);
    item->SetName(name);
    if constexpr (std::is_same_v<T, TPPZRura>)
        item->SetNazwa(name);
    else
        item->Nazwa = name;
    return item;
}

void TPPZ_HalvZad::LoadPumpPictures()
{
    const auto load = [](QImage& image, const QString& file) {
        const QString path = GetProducerImgPath(file, QStringLiteral("Halv"));
        // Without the file the image stays as it was, which at construction means a null QImage.
        if (QFileInfo::exists(path))
            image.load(path);
    };
    load(PumpImage, QStringLiteral("PumpImage.bmp"));
    load(PumpImageS, QStringLiteral("PumpImageS.bmp"));
    load(PumpImagePusta, QStringLiteral("PumpImagePusta.bmp"));
    load(PumpImagePustaS, QStringLiteral("PumpImagePustaS.bmp"));
}

// A network object read from a file replaces the constructor's; a station
// pipe's pipeline goes with it unless the new pipe took it over.
template <class T>
void TPPZ_HalvZad::Replace(T*& field, T* value)
{
    // Setting the same object again must stop here, or the delete below would free the object
    // still in use.
    if (field == value)
        return;
    T* old = field;
    // The field moves on before the old object is deleted, so a removal notice for the old one no
    // longer matches it in Notification.
    field = value;
    if constexpr (std::is_same_v<T, TPPZRura>)
        if (old && old->CurrentKop() && (!value || value->CurrentKop() != old->CurrentKop()))
            delete old->CurrentKop();
    delete old;
}

void TPPZ_HalvZad::SetW3(TWezel* value) { Replace(w3_, value); }
void TPPZ_HalvZad::SetW4(TWezel* value) { Replace(w4_, value); }
void TPPZ_HalvZad::SetW5(TWezel* value) { Replace(w5_, value); }
void TPPZ_HalvZad::SetZbiornikS(TZbiornik* value) { Replace(zbS_, value); }
void TPPZ_HalvZad::SetZbiornikT(TZbiornik* value) { Replace(zbT_, value); }
void TPPZ_HalvZad::SetRurT34(TPPZRura* value) { Replace(r34_, value); }
void TPPZ_HalvZad::SetRurT45A(TPPZRura* value) { Replace(r45A_, value); }
void TPPZ_HalvZad::SetRurT45B(TPPZRura* value) { Replace(r45B_, value); }
void TPPZ_HalvZad::SetRurT56(TPPZRura* value) { Replace(r56_, value); }

void TPPZ_HalvZad::Notification(TComponent* component, TOperation operation)
{
    TStdZadSzukPomp::Notification(component, operation);
    if (operation != opRemove)
        return;
    // A part deleted elsewhere would leave a dangling pointer, so its field becomes null.
    for (auto* field : {&w3_, &w4_, &w5_})
        if (component == *field)
            *field = nullptr;
    for (auto* field : {&zbS_, &zbT_})
        if (component == *field)
            *field = nullptr;
    for (auto* field : {&r34_, &r45A_, &r45B_, &r56_})
        if (component == *field)
            *field = nullptr;
    if (Units.IndexOf(component) >= 0)
        Units.Extract(component);
    if (component == CieczPlyw)
        CieczPlyw = nullptr;
}

// Returns nullptr, with nothing created, once the list is full. The number is set after Add, so
// UnitCount already includes the unit and the first one gets 1.
TBasePumpUnit* TPPZ_HalvZad::AddUnit()
{
    if (UnitCount() >= TBaseUnitList::MaxUnits)
        return nullptr;
    auto* unit = new TBasePumpUnit(this);
    Units.Add(unit);
    unit->Montaz = Montaz;
    unit->Number(UnitCount());
    return unit;
}

TBasePumpUnit* TPPZ_HalvZad::SelectedUnit() const
{
    // SelectedUnitNo counts from 1. Zero, which DrawSchema sets for a while, or a number past the
    // last unit gives nullptr.
    const int i = SelectedUnitNo - 1;
    return i >= 0 && i < UnitCount() ? Unit(i) : nullptr;
}

int TPPZ_HalvZad::ActivePumpCount() const
{
    int count = 0;
    for (int i = 0; i < UnitCount(); ++i)
        count += Unit(i)->GetPompU()->Open ? 1 : 0;
    return count;
}

bool TPPZ_HalvZad::CanCalculate() const
{
    for (int i = 0; i < UnitCount(); ++i)
        if (Unit(i)->GetPompU()->Open && !Unit(i)->HasPompa())
            return false;
    return ActivePumpCount() > 0;
}

// Even codes from 2 to 10 are nodes. Codes 2 and 4 also need a valid selected unit; the others
// belong to the station.
TWezel* TPPZ_HalvZad::SelectedNode() const
{
    TBasePumpUnit* unit = SelectedUnit();
    switch (SelectedElement) {
    case 2:
        return unit ? unit->GetW1() : nullptr;
    case 4:
        return unit ? unit->GetW2() : nullptr;
    case 6:
        return w3_;
    case 8:
        return w4_;
    case 10:
        return w5_;
    default:
        return nullptr;
    }
}

TPPZRura* TPPZ_HalvZad::StationPipe(int code) const
{
    switch (code) {
    case 7:
        return r34_;
    case 9:
        // Pipe B is returned only while two pipes are in use, so a branch number of 2 left from
        // before falls back to pipe A when there is one pipe.
        return LiRurTlocz == tDwieR && SelectedBranch45 == 2 ? r45B_ : r45A_;
    case 11:
        return r56_;
    default:
        return nullptr;
    }
}

TPPZRura* TPPZ_HalvZad::SelectedPipe() const
{
    TBasePumpUnit* unit = SelectedUnit();
    if (SelectedElement == 1)
        return unit ? unit->GetRurS() : nullptr;
    if (SelectedElement == 5)
        return unit ? unit->GetRurT() : nullptr;
    return StationPipe(SelectedElement);
}

TZbiornik* TPPZ_HalvZad::SelectedTank() const
{
    // Code 0 gives the same suction tank whichever unit's symbol was clicked, as all the rows draw
    // from it.
    return SelectedElement == 0 ? zbS_ : SelectedElement == 12 ? zbT_ : nullptr;
}

bool TPPZ_HalvZad::AcceptPompa(TPompa* pompa)
{
    if (!TStdZadSzukPomp::AcceptPompa(pompa))
        return false;
    const std::optional<double> npsha = ScoredNPSH(pompa);
    // Written as a negated "greater than" so that equality fails, and a NaN too: 5.0 available
    // against 5.0 required is rejected, 5.1 passes. With no value the test is skipped.
    if (npsha && !(*npsha > pompa->NPSHr)) {
        SetRejectReason(rkNPSH, QStringLiteral("Za mała nadwyżka antykawitacyjna NPSH"));
        return false;
    }
    return true;
}

// The available value does not depend on the pump, so every candidate is held against the same
// NPSHu. An empty result means the check is switched off.
std::optional<double> TPPZ_HalvZad::ScoredNPSH(TPompa*)
{
    return SprawdzajNPSH ? std::optional<double>(NPSHu) : std::nullopt;
}

void TPPZ_HalvZad::DefineProperties(TFiler* filer)
{
    TStdZadSzukPomp::DefineProperties(filer);
    DefineZeroProps(filer, this, {QStringLiteral("Temp"), QStringLiteral("Pbar"), QStringLiteral("Qw_pompow")});
    filer->DefineProperty(
        QStringLiteral("BaseUnitList"),
        [this](TReader& reader) {
            // The units present before reading are noted first, because ReadUnits changes the
            // list. They are deleted only after it returns; if it throws, this loop is never
            // reached.
            std::vector<TComponent*> old;
            for (int i = 0; i < UnitCount(); ++i)
                old.push_back(Unit(i));
            Units.ReadUnits(reader);
            for (TComponent* unit : old)
                delete unit;
        },
        [this](TWriter& writer) { Units.WriteData(writer); }, true);
}

// A damaged file can set a fixed part of the system or of a unit to nil.
void TPPZ_HalvZad::CheckParts() const
{
    // The first missing part ends the load with an exception naming it; for the second unit's W1
    // the name is "W1 zespołu 2".
    const auto require = [](const TComponent* part, const QString& name) {
        if (!part)
            throw EReadError(QStringLiteral("Błąd odczytu strumienia: brak elementu układu %1").arg(name));
    };
    require(zbS_, QStringLiteral("ZbiornikS"));
    require(zbT_, QStringLiteral("ZbiornikT"));
    require(w3_, QStringLiteral("W3"));
    require(w4_, QStringLiteral("W4"));
    require(w5_, QStringLiteral("W5"));
    require(r34_, QStringLiteral("RurT34"));
    require(r45A_, QStringLiteral("RurT45A"));
    require(r45B_, QStringLiteral("RurT45B"));
    require(r56_, QStringLiteral("RurT56"));
    for (int i = 0; i < UnitCount(); ++i) {
        const TBasePumpUnit* unit = Unit(i);
        const QString no = QString::number(i + 1);
        require(unit->GetW1(), QStringLiteral("W1 zespołu ") + no);
        require(unit->GetW2(), QStringLiteral("W2 zespołu ") + no);
        require(unit->GetPompU(), QStringLiteral("PompU zespołu ") + no);
        require(unit->GetRurS(), QStringLiteral("RurS zespołu ") + no);
        require(unit->GetRurT(), QStringLiteral("RurT zespołu ") + no);
    }
}

void TPPZ_HalvZad::BindPipelines()
{
    for (int i = 0; i < UnitCount(); ++i) {
        Unit(i)->GetRurS()->BindKop();
        Unit(i)->GetRurT()->BindKop();
    }
    // A pipe read without a pipeline gets none: as in a new task, it takes
    // one only with an element.
    for (TPPZRura* rura : {r34_, r45A_, r45B_, r56_})
        rura->BindKop();
}

void TPPZ_HalvZad::Loaded()
{
    TStdZadSzukPomp::Loaded();
    // Must come before the steps below: BindPipelines and MarkSelection dereference the parts
    // without checking.
    CheckParts();
    BindPipelines();
    SelectedUnitNo = 1;
    SelectedElement = -1;
    // Set before the calculation at the end, so that it cannot undo the outcome of Calculate.
    ResultsStale = true;
    MarkSelection();
    RecalcRequired();
    // The file keeps no results: a task whose units all hold their pumps
    // has them worked out again, so it opens as it was saved, not changed.
    if (CanCalculate())
        Calculate();
}
