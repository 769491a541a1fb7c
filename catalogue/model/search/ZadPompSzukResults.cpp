// The result side of the pump search task: the streamed properties, the
// order of the found pumps, re-scoring, and the task's liquid with the two
// hydraulic helpers module tasks call.
#include "search/ZadPompSzuk.h"

#include "Filer.h"
#include "hydraulics/Ciecze.h"
#include "IPumpCharSel.h"
#include "pump/Pompa.h"
#include "Reader.h"
#include "Writer.h"
#include "ZxMath.h"

#include <QScopeGuard>
#include <array>
#include <numbers>

namespace {

// A state's number is its index here, so the order must match TZadSzukPompState. The names are
// also written to task files: renaming one makes older files read back as zspsDane.
constexpr std::array<const char*, 6> kStateNames = {"zspsDane",     "zspsPrzygotowania", "zspsSzukanie",
                                                    "zspsPauza",    "zspsPrzerwane",     "zspsWyniki"};
constexpr double kG = 9.81;  // m/s2

} // namespace

QString ZadSzukPompStateName(TZadSzukPompState state)
{
    return QString::fromLatin1(kStateNames.at(state));
}

TZadSzukPompState ZadSzukPompStateFromName(const QString& name)
{
    for (size_t i = 0; i < kStateNames.size(); ++i)
        if (name == QLatin1String(kStateNames[i]))
            return TZadSzukPompState(i);
    return zspsDane;
}

// ---- task file ----

void TZadSzukPomp::DefineProperties(TFiler* filer)
{
    TZadanie::DefineProperties(filer);
    // The number may be read before the pumps it points into, so nothing here checks it against
    // the list; GetSelectedPompa tests the range on each use.
    filer->DefineProperty(
        QStringLiteral("NrWybranejPompy"), [this](TReader& r) { SetNumerWybranejPompy(r.ReadInteger()); }, {},
        false);
    // Reading assigns State directly instead of calling the virtual SetState, so restoring a file
    // does not run a state change.
    filer->DefineProperty(
        QStringLiteral("State"), [this](TReader& r) { State = ZadSzukPompStateFromName(r.ReadString()); },
        [this](TWriter& w) { w.WriteString(ZadSzukPompStateName(State)); }, true);
    filer->DefineBinaryProperty(
        QStringLiteral("PumpList"), [this](QIODevice& s) { ReadPumpList(s); },
        [this](QIODevice& s) { WritePumpList(s); }, IsPumpListStored());
}

bool TZadSzukPomp::IsPumpListStored() { return true; }

void TZadSzukPomp::ReadPumpList(QIODevice& stream)
{
    // The list comes back in the order it was saved in, whatever the order
    // of its scores: the chosen pump's number is its place there.
    const bool sorted = PumpList.Sorted();
    PumpList.SetSorted(false);
    // Restores the sorting flag on the failure path too, after the list has been cleared and the
    // error is passed on.
    const auto keepSorted = qScopeGuard([&] { PumpList.SetSorted(sorted); });
    // A damaged list leaves no half of itself behind.
    try {
        PumpList.LoadFromStream(stream);
    } catch (...) {
        PumpList.Clear();
        throw;
    }
}

void TZadSzukPomp::WritePumpList(QIODevice& stream) { PumpList.SaveToStream(stream); }

// ---- order and score ----

TPompa* TZadSzukPomp::GetSelectedPompa() const
{
    const qint32 index = numerWybranejPompy_;
    return index >= 0 && index < PumpList.Count() ? PumpList.GetPompa(index) : nullptr;
}

void TZadSzukPomp::SortPompy(const TPompaCompare& compare)
{
    // The choice is stored as a slot number, which sorting makes meaningless, so the pump itself
    // is remembered and looked up afterwards: a chosen pump moving from slot 2 to slot 0 changes
    // the number to 0. Without a valid choice the number stays as it was.
    TPompa* selected = GetSelectedPompa();
    PumpList.Sort(compare);
    if (selected)
        numerWybranejPompy_ = PumpList.IndexOf(selected);
}

int TZadSzukPomp::CompareWDobroci(TPompa* a, TPompa* b)
{
    if (a->WDobroci > b->WDobroci)
        return 1;
    return a->WDobroci < b->WDobroci ? -1 : 0;
}

int TZadSzukPomp::CompareWDobrociDesc(TPompa* a, TPompa* b) { return CompareWDobroci(b, a); }

void TZadSzukPomp::SortByWDobroci(bool descending)
{
    SortPompy(descending ? &TZadSzukPomp::CompareWDobrociDesc : &TZadSzukPomp::CompareWDobroci);
}

void TZadSzukPomp::RescoreAll(bool sortDescending)
{
    // Without a criterion the old scores stay, yet the sort below still runs on them.
    if (CharSel)
        for (int i = 0; i < PumpList.Count(); ++i)
            CalcWDobroci(PumpList.GetPompa(i), CharSel);
    if (sortDescending)
        SortByWDobroci(true);
}

// ---- liquid ----

void TZadSzukPomp::CreateCiecz()
{
    CieczPlyw = new TCieczPlyw(this);
    CieczH2O = NewWater(this);
    CieczPlyw->SetCiecz(CieczH2O);
    // SetTemp only stores the value while there is no liquid; it is taken over here.
    CieczPlyw->SetT(Temp);
    CieczPlyw->SetQm3h(0);
}

TCieczPlyw* TZadSzukPomp::GetCieczPlyw() { return CieczPlyw; }

void TZadSzukPomp::SetTemp(double value)
{
    Temp = value;
    if (CieczPlyw)
        CieczPlyw->SetT(value);
}

double TZadSzukPomp::CalcNPSHu(double h, double p)
{
    TCieczPlyw* liquid = GetCieczPlyw();
    // Pressure above vapour pressure, turned into metres of liquid, plus h, so a suction lift
    // counts as negative h. With h = -3, p = 101325, vapour pressure 2339 and density 998.2: -3 +
    // 98986 / 9792.3 = about 7.1 m.
    return h + CheckedDivide(p - liquid->GetPv(), liquid->GetRo() * kG);
}

double TZadSzukPomp::CalcVelocity(double d, double q)
{
    if (d <= 0)
        return 0;
    // Flow over area, 4q / (pi d²): 3600 turns hours into seconds, the two factors of 1000 turn
    // mm² into m². For d = 100 and q = 36 this gives about 1.27 m/s.
    return 4 * q / 3600 / std::numbers::pi / d / d * 1000 * 1000;
}
