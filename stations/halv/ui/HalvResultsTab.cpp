/*
 * Fills the shared twin results tab with the Halv station's rows: their captions, label names,
 * units, formats and the functions that fetch each value. HalvRows builds the description once,
 * when the tab is constructed, but nearly all of its entries are lambdas, so values and flow units
 * are read from the task at the time they are called. The base class knows the task only as
 * TPPS_TwinZad; the helpers at the top cast it back to the Halv task and pick the record for a
 * column.
 */
#include "HalvResultsTab.h"

#include "FlowUnits.h"
#include "HalvValueRows.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "pump/Pompa.h"
#include "StationReport.h"
#include "SysUtils.h"

namespace {

using StationReport::Positive;

// The cast is unchecked. It holds because the source function given to the base class in the
// constructor returns GetHalvZad() or null, so no other kind of task reaches the rows.
TPPS_HalvZad& Halv(TPPS_TwinZad& z)
{
    return static_cast<TPPS_HalvZad&>(z);
}

// n counts from 1 while the array counts from 0: n = 2 reads pump[1]. An n of 0 would wrap to a
// huge index, so callers must pass 1 or more.
const TDutyRecord& Rec(TPPS_TwinZad& z, int n)
{
    return Halv(z).Wyniki().pump[size_t(n - 1)];
}

const THalvRiser& Riser(TPPS_TwinZad& z, int n)
{
    return Halv(z).Wyniki().pion[size_t(n - 1)];
}

TTwinResultsRows HalvRows()
{
    TTwinResultsRows rows;
    rows.lines = {{"Typ pompy", "TypPompy", ""}, {"Typ sterownika", "LabTypSterownikaW", ""}};
    rows.block = {{"Wydajność nominalna    ", "LabWynQn", "", true},
                  {"Wysokość podnoszenia nominalna", "LabWynHn", "[ m ]"},
                  {"Nominalna moc silnika", "LabWynPn", "[ kW ]"},
                  {"Prędkość obrotowa", "LabWynObr", "[ 1/min. ]"},
                  {"Czas napełniania", "CzasNapelniania", "[ min ]"},
                  {"Dopuszczalna liczba włączeń", "LabDopLi_Wlo", "[ 1/h ]"},
                  {"Maksymalna liczba włączeń pompy", "LabMaxLi_Wlo", "[ 1/h ]"}};
    // The texts follow the order of the captions above, first the two of lines, then the seven of
    // block, nine in all. A row added or moved there needs the same change here, or values land
    // beside the wrong caption.
    rows.headerTexts = [](TPPS_TwinZad& z, TPompa& pump) {
        TPPS_HalvZad& h = Halv(z);
        return QStringList{pump.GetNazwa() + u' ',
                           h.Sterownik + u' ',
                           FlowResultText(pump.GetQn()) + u' ',
                           FormatFloat("0.00 ", pump.GetHn()),
                           FormatFloat("0.00 ", pump.GetPn()),
                           FormatFloat("0.00 ", pump.GetN()),
                           FormatFloat("0.00 ", h.Wyniki().TNap1 * 60),
                           FormatFloat("0.00 ", h.GetAllowedStarts()),
                           FormatFloat("0.00 ", h.GetMaxStarts())};
    };
    rows.results = {
        {"Wydajność rzeczywista pompy             ", "LabQr", "", "0.00", [](auto& z, int n) { return Rec(z, n).Q; },
         true},
        {"Wysokość podnoszenia rzeczywista ", "LabHr", "[ m ]", "0.00", [](auto& z, int n) { return Rec(z, n).H; }},
        {"Pobór mocy rzeczywisty pompy ", "LabPr", "[ kW ]", "0.00", [](auto& z, int n) { return Rec(z, n).P; }},
        {"Pobór mocy z sieci", "LabPel", "[ kW ]", "0.00", [](auto& z, int n) { return Rec(z, n).Pel; }},
        {"Sprawność pompy               ", "LabEta", "[ - ]", "0.00", [](auto& z, int n) { return Rec(z, n).EtaP; }},
        {"Wydajność całkowita pompowni", "LabQc", "", "0.00", [](auto& z, int n) { return Rec(z, n).Qc; }, true},
        {"Czas pompowania              ", "LabT", "[ min ]", "0.00",
         [](auto& z, int n) { return Positive(Halv(z).Wyniki().PumpingHours(n) * 60); },
         false, true},
        {"Moc całkowita pobierana z sieci", "LabMocC", "[ kW ]", "0.00", [](auto& z, int n) { return Rec(z, n).MocC; }},
        {"Liczba włączeń na godz.         ", "LabLw", "[ 1/h ]", "0.00",
         [](auto& z, int n) {
             // Each column has its own getter for the starts; an n other than 1 or 2 takes the
             // third.
             TPPS_HalvZad& h = Halv(z);
             return Positive(n == 1 ? h.GetMaxStarts1() : n == 2 ? h.GetMaxStarts2() : h.GetMaxStarts3());
         },
         false, true},
        {"Zużycie jednostkowe energii  ", "LabZ", "[ kWh/m3 ]", "0.0000", [](auto& z, int n) { return Rec(z, n).Ejed; }},
        {"", "LabK", "[ PLN/m3 ]", "0.0000", [](auto& z, int n) { return Rec(z, n).Kjed; }},
        {"Natężenie przepływu w pionie ", "LQpio", "", "0.00", [](auto& z, int n) { return Riser(z, n).Q; }, true},
        {"Prędkość przepływu w pionie", "LVpio", "[ m/s ]", "0.00", [](auto& z, int n) { return Riser(z, n).V; }},
        {"Straty w pionie tłocznym", "LHpio", "[ m ]", "0.00", [](auto& z, int n) { return Riser(z, n).H; }},
    };
    // Station flow first, then the riser's flow, velocity and loss: the order in which
    // THalvSchemePanel::Fill takes its first four values.
    rows.scheme = [](TPPS_TwinZad& z, int n) {
        const THalvRiser& r = Riser(z, n);
        return std::array<double, 4>{Rec(z, n).Qc, r.Q, r.V, r.H};
    };
    rows.slowRiser = [](TPPS_TwinZad&) { return kHalvRiserVMin; };
    // Passed as functions, not as ready texts, because the user can change the flow unit while the
    // tab exists; a stored label would keep the old unit.
    rows.flow = {[](double q) { return M3hToFlowUnit(q); }, [] { return QStringLiteral("Qc ") + GetFlowUnitLabel(); },
                 [] { return QStringLiteral("Qp ") + GetFlowUnitLabel(); }, [] { return FlowResultMask(); }};
    rows.flowUnit = [] { return GetFlowUnitLabel(); };
    rows.panelColour = rows.schemeColour = QColor(7, 76, 135);
    return rows;
}

} // namespace

// Returns null when the form has no live task, so the base class gets no task rather than a stale
// one. The lambda keeps the bare form pointer, so the form has to outlive the tab.
THalvResultsTab::THalvResultsTab(TPPS_HalvForm* form, QWidget* page)
    : TTwinResultsTab([form]() -> TPPS_TwinZad* { return form->HasLiveTask() ? form->GetHalvZad() : nullptr; },
                      HalvRows(), page)
{
}
