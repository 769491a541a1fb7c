/*
 * Models pumps working in parallel: their curves are summed into one characteristic, and the
 * operating point found on it is split back into a duty for each running pump. Pumps and their
 * on/off states are matched by index, so adding, deleting and loading must keep both in line.
 * Changes to pumps, switches or liquid level invalidate the results, and both passes have to run
 * again before the duties and power sums are filled.
 */
#include "SiecZbPompow.h"

#include "ClassRegistry.h"
#include "Reader.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "Writer.h"
#include "curvekinds/LaczSzCharData.h"
#include "pump/Pompa.h"
#include "search/StdCharSelU.h"

#include <vector>

static const TClassRegistration<TSiecZbPompow> registerPompow;

namespace {
constexpr double g = 9.81; // m/s2
constexpr size_t StateStep = 10;
} // namespace

TSiecZbPompow::TSiecZbPompow(TComponent* AOwner) : TSiecZbElem(AOwner) {}

TSiecZbPompow::~TSiecZbPompow()
{
    pumps_.Clear();
}

bool TSiecZbPompow::GetBlokPrzesun() const
{
    return Outlet() && Outlet()->GetBlokPrzesun();
}

void TSiecZbPompow::SetBlokPrzesun(bool value)
{
    if (Outlet())
        Outlet()->SetBlokPrzesun(value);
}

void TSiecZbPompow::GrowStates()
{
    // The states may outnumber the pumps: the first pump makes 11 entries, and the next growth
    // comes with the twelfth. Entries past the pump count are spare.
    if (states_.size() < size_t(pumps_.Count()))
        states_.resize(size_t(pumps_.Count()) + StateStep);
}

void TSiecZbPompow::SetPumpOn(int i, bool on)
{
    TSiecZbPumpState& s = states_.at(size_t(i));
    if (s.On == on)
        return;
    s.On = on;
    Invalidate();
}

bool TSiecZbPompow::AddPump(TPompa* pump)
{
    const int before = pumps_.Count();
    pumps_.AddCopy(pump);
    if (pumps_.Count() == before)
        return false;
    GrowStates();
    states_.at(size_t(before)) = {true, 0, 0};
    Invalidate();
    return true;
}

void TSiecZbPompow::DeletePump(int i)
{
    pumps_.Delete(i);
    // Erasing shifts the later states down with their pumps, and the spare pushed at the end keeps
    // the size. The index must be that of an existing pump.
    states_.erase(states_.begin() + i);
    states_.push_back({});
    Invalidate();
}

double TSiecZbPompow::LiquidLevel() const
{
    return Outlet() ? Outlet()->Rzedna() : 0;
}

void TSiecZbPompow::SetLiquidLevel(double z)
{
    if (!Outlet() || Outlet()->Rzedna() == z)
        return;
    Outlet()->SetRzedna(z);
    Invalidate();
}

double TSiecZbPompow::TerrainLevel() const
{
    return Outlet() ? Outlet()->RzTerenu() : 0;
}

void TSiecZbPompow::SetTerrainLevel(double z)
{
    if (Outlet())
        Outlet()->SetRzTerenu(z);
}

double TSiecZbPompow::HydraulicPower() const
{
    const double rho = Task() ? Task()->Density() : 1000;
    double sum = 0;
    // Qr is in m3/h, hence the 3600: 360 m3/h at 10 m and 1000 kg/m3 gives 0.1 * 10 * 9.81 * 1000
    // / 1000 = 9.81 kW.
    for (int i = 0; i < PumpCount(); ++i)
        if (IsPumpOn(i))
            sum += GetPump(i)->Qr / 3600 * GetPump(i)->Hr * g * rho / 1000;
    return sum;
}

double TSiecZbPompow::PowerInput() const
{
    double sum = 0;
    for (int i = 0; i < PumpCount(); ++i)
        if (IsPumpOn(i))
            sum += GetPump(i)->Pr;
    return sum;
}

void TSiecZbPompow::ResetSelf()
{
    TSiecZbElem::ResetSelf();
    ClearPumpDuties();
}

void TSiecZbPompow::LinkAfterLoad()
{
    TSiecZbElem::LinkAfterLoad();
    ClearPumpDuties();
}

void TSiecZbPompow::ClearPumpDuties()
{
    for (int i = 0; i < PumpCount(); ++i) {
        TPompa* pump = GetPump(i);
        pump->SetCharSel(nullptr);
        pump->Qr = pump->Hr = pump->Pr = pump->NPSHr = 0;
        pump->SetETAr(0);
        pump->SetParObliczone(false);
    }
}

// ---- calculation ----

void TSiecZbPompow::EndCharacteristic()
{
    int on = 0;
    bool error = false;
    std::vector<TFuncCharData*> curves;
    for (int i = 0; i < PumpCount(); ++i) {
        if (!IsPumpOn(i))
            continue;
        ++on;
        // One running pump without a usable curve fails the whole station, but the loop goes on so
        // that the other pumps are checked and reported too.
        TPompCharData* data = GetPump(i)->GetCharData();
        if (!data) {
            Task()->ReportCalcMessage(QStringLiteral("Brak charakterystyki %1 w pompowni %2").arg(i).arg(Nazwa()));
            error = true;
        } else if (auto* func = qobject_cast<TFuncCharData*>(data)) {
            curves.push_back(func);
        } else {
            Task()->ReportCalcMessage(QStringLiteral("Błąd charakterystyki %1 w pompowni %2").arg(i).arg(Nazwa()));
            error = true;
        }
    }
    Active = false;
    if (!error) {
        try {
            TLaczSzCharData& own = EnsureCharData();
            own.SumParallel(curves);
            Active = own.IsSumValid();
            // Pump heads count from the liquid level, the network's from the reference elevation:
            // with level 95 and reference 90 the curve rises by 5 m.
            if (Active)
                own.AddConstH(LiquidLevel() - Task()->RzOdn());
            else
                Q = H = 0;
        } catch (const Exception& e) {
            Task()->ReportCalcMessage(e.Message());
            Active = false;
        }
    }
    // A station with no pump on counts as calculated though inactive; the error state is for
    // running pumps that gave no valid sum.
    Stan = Active || on == 0 ? szeOblChar : szeError;
    // Cleared even after an error, since Invalidate ignores an element whose flag is still set.
    SetNeedsRecalc(false);
    RedrawNow();
}

void TSiecZbPompow::DutyPoint(int i)
{
    TPompa* pump = GetPump(i);
    if (!IsPumpOn(i)) {
        pump->SetCharSel(nullptr);
        return;
    }
    const TSiecZbZad& task = *Task();
    TSiecZbPumpState& s = states_.at(size_t(i));
    // Takes back the shift made in EndCharacteristic: H = 25 with level 95 and reference 90 is a
    // pump head of 20 m. The running pumps share this head, and each gets its flow from its own
    // curve.
    s.H = H - LiquidLevel() + task.RzOdn();
    bool found = false;
    s.Q = pump->GetQAtH(s.H, found);
    pump->Qr = s.Q;
    pump->Hr = s.H;
    pump->Pr = pump->GetP(s.Q);
    pump->SetETAr(pump->GetETA(s.Q));
    pump->NPSHr = pump->GetNPSH(s.Q);
    auto* sel = new TStdPumpCharSel;
    // This reference keeps sel alive until it has been handed to the pump; SafeRelease then drops
    // it.
    sel->AddRef();
    sel->SetDutyPoint(s.Q, s.H, task.CisnKol_m() + task.Root()->Rzedna() - LiquidLevel());
    pump->SetCharSel(sel);
    TInterface::SafeRelease(sel);
}

void TSiecZbPompow::EndOperatingPoint()
{
    for (int i = 0; i < PumpCount(); ++i)
        DutyPoint(i);
    Stan = szeOblPPr;
    RedrawNow();
}

// ---- streaming ----

void TSiecZbPompow::ReadWlaczone(TReader& r)
{
    // The pumps must be read before their switches, as the count is checked against the list.
    const qint32 count = r.ReadInteger();
    if (count < 0 || count != pumps_.Count())
        r.ReadError(QStringLiteral("liczba przełączników pomp różna od liczby pomp"));
    states_.assign(size_t(count), {});
    r.ReadListBegin();
    for (TSiecZbPumpState& s : states_)
        s.On = r.ReadBoolean();
    r.ReadListEnd();
    GrowStates();
}

void TSiecZbPompow::DefineProperties(TFiler* filer)
{
    TSiecZbElem::DefineProperties(filer);
    const bool hasPumps = pumps_.Count() > 0;
    filer->DefineBinaryProperty(
        QStringLiteral("PompyBin"),
        [this](QIODevice& s) {
            pumps_.LoadFromStream(s);
            // The pumps start switched on; the Wlaczone values, if present, replace this
            // afterwards.
            states_.assign(size_t(pumps_.Count()), {true, 0, 0});
            GrowStates();
        },
        [this](QIODevice& s) { pumps_.SaveToStream(s); }, hasPumps);
    filer->DefineProperty(
        QStringLiteral("Wlaczone"), [this](TReader& r) { ReadWlaczone(r); },
        [this](TWriter& w) {
            w.WriteInteger(pumps_.Count());
            w.WriteListBegin();
            for (int i = 0; i < pumps_.Count(); ++i)
                w.WriteBoolean(IsPumpOn(i));
            w.WriteListEnd();
        },
        hasPumps);
}
