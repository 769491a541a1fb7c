/*
 * Describes the Dorv station to the shared twin results tab as a table of captions, label names,
 * units, formats and getters. DorvRows builds that table and the constructor passes it to
 * TTwinResultsTab with a lambda that fetches the task. The getters keep no values of their own:
 * they read the task they are handed, through Dorv, Rec and Riser, for a given number of pumps.
 */
#include "DorvResultsTab.h"

#include "PPS_DorvZad.h"
#include "Diagram.h"
#include "StationReport.h"
#include "StationResultsDiagrams.h"
#include "WQ_Dane.h"
#include "pump/Pompa.h"

namespace {

using StationReport::Positive;
using StationReport::ResultText;

// The cast is unchecked; it holds because the constructor's lambda supplies the task from the Dorv
// form.
TPPS_DorvZad& Dorv(TPPS_TwinZad& z)
{
    return static_cast<TPPS_DorvZad&>(z);
}

// Here n is the number of pumps counted from 1, so n = 2 reads pump[1]; n = 0 would wrap to a huge
// index.
const TDutyRecord& Rec(TPPS_TwinZad& z, int n)
{
    return Dorv(z).Wyniki().pump[size_t(n - 1)];
}

// Counts as Rec does: n = 1 reads pion[0].
const TDorvRiser& Riser(TPPS_TwinZad& z, int n)
{
    return Dorv(z).Wyniki().pion[size_t(n - 1)];
}

QString Shown(double v)
{
    return ResultText(v, QStringLiteral("0.00 "));
}

TTwinResultsRows DorvRows()
{
    TTwinResultsRows rows;
    rows.lines = {{"Typ pompy", "TypPompy", ""}};
    rows.block = {{"Wydajność nominalna    ", "Qn", "[ m3/h ]"},
                  {"Wysokość podnoszenia nominalna", "Hn", "[ m ]"},
                  {"Nominalna moc silnika", "Pn", "[ kW ]"},
                  {"Prędkość obrotowa", "Obroty", "[ 1/min. ]"},
                  {"Czas napełniania", "CzasNapelniania", "[ min ]"},
                  {"Dopuszczalna liczba włączeń", "LabDopLi_Wlo", "[ 1/h ]"},
                  {"Maksymalna liczba włączeń pompy", "LabMaxLi_Wlo", "[ 1/h ]"}};
    rows.headerTexts = [](TPPS_TwinZad& z, TPompa& pump) {
        TPPS_DorvZad& d = Dorv(z);
        // A time in hours, turned into minutes below: 0.25 shows as 15.00. A negative one becomes
        // kNotApplicable before any scaling, so that marker stays intact.
        const double fill = d.Wyniki().TNap1V;
        // The eight texts follow the order of rows.lines and then rows.block, one and seven
        // entries; a row added there needs its text at the same place here.
        return QStringList{pump.GetNazwa(),
                           Shown(pump.GetQn()),
                           Shown(pump.GetHn()),
                           Shown(pump.GetPn()),
                           QString::number(pump.GetN()),
                           Shown(fill < 0 ? StationReport::kNotApplicable : fill * 60),
                           Shown(d.GetAllowedStarts()),
                           Shown(d.GetMaxStarts())};
    };
    const char* const f2 = "0.00 ";
    // Energy and cost per cubic metre get four decimals, since two would turn 0.1234 into 0.12.
    const char* const f4 = "0.0000 ";
    rows.results = {
        {"Wydajność rzeczywista pompy             ", "LabQr", "[ m3/h ]", f2, [](auto& z, int n) { return Rec(z, n).Q; }},
        {"Wysokość podnoszenia rzeczywista ", "LabHr", "[ m ]", f2, [](auto& z, int n) { return Rec(z, n).H; }},
        {"Pobór mocy rzeczywisty pompy ", "LabPr", "[ kW ]", f2, [](auto& z, int n) { return Rec(z, n).P; }},
        {"Pobór mocy z sieci", "LabPel", "[ kW ]", f2, [](auto& z, int n) { return Rec(z, n).Pel; }},
        {"Sprawność pompy               ", "LabEta", "[ - ]", f2, [](auto& z, int n) { return Rec(z, n).EtaP; }},
        {"Wydajność całkowita pompowni", "LabQc", "[ m3/h ]", f2, [](auto& z, int n) { return Rec(z, n).Qc; }},
        {"Czas pompowania              ", "LabT", "[ min ]", f2,
         [](auto& z, int n) { return Positive(Dorv(z).Wyniki().PumpingHours(n) * 60); },
         false, true},
        {"Moc całkowita pobierana z sieci", "LabMocC", "[ kW ]", f2, [](auto& z, int n) { return Rec(z, n).MocC; }},
        {"Liczba włączeń na godz.         ", "LabLw", "[ 1/h ]", f2,
         [](auto& z, int n) {
             TPPS_DorvZad& d = Dorv(z);
             // Each column has the maximum for its own pump count, unlike the single GetMaxStarts
             // of the header; an n other than 1 or 2 takes the value for three pumps.
             return Positive(n == 1 ? d.GetMaxStarts1() : n == 2 ? d.GetMaxStarts2() : d.GetMaxStarts3());
         },
         false, true},
        {"Zużycie jednostkowe energii  ", "LabZ", "[ kWh/m3 ]", f4, [](auto& z, int n) { return Rec(z, n).Ejed; }},
        {"", "LabK", "[ PLN/m3 ]", f4, [](auto& z, int n) { return Rec(z, n).Kjed; }},
        {"Natężenie przepływu w pionie ", "LQpio", "[ m3/h ]", f2, [](auto& z, int n) { return Riser(z, n).Q; }},
        {"Prędkość przepływu w pionie", "LVpio", "[ m/s ]", f2, [](auto& z, int n) { return Riser(z, n).V; }},
        {"Straty w pionie tłocznym", "LHpio", "[ m ]", f2, [](auto& z, int n) { return Riser(z, n).H; }},
    };
    rows.scheme = [](TPPS_TwinZad& z, int n) {
        const TDorvRiser& r = Riser(z, n);
        // The first value is the station's total flow from the pump record, the other three belong
        // to the riser.
        return std::array<double, 4>{Rec(z, n).Qc, r.Q, r.V, r.H};
    };
    rows.slowRiser = [](TPPS_TwinZad& z) { return z.VMaxPion200; };
    // Flows are shown in the unit the task holds them in, so the conversion returns its argument
    // unchanged.
    rows.flow = {[](double q) { return q; }, [] { return QStringLiteral("Qc [ m3/h]"); },
                 [] { return QStringLiteral("Qp [ m3/h ]"); }};
    rows.flowUnit = [] { return QStringLiteral("[ m3/h ]"); };
    rows.panelColour = QColor(128, 128, 128);
    rows.schemeColour = QColor(0xA6, 0xCA, 0xF0);
    return rows;
}

} // namespace

TDorvResultsTab::TDorvResultsTab(TDaneDorvent* form, QWidget* page)
    : TTwinResultsTab([form]() -> TPPS_TwinZad* { return form->Task(); }, DorvRows(), page)
{
    // The diagrams keep their size; the tab scrolls.
    for (QWidget* d : {static_cast<QWidget*>(Wykresy->DiagWynH), static_cast<QWidget*>(Wykresy->DiagWynP)})
        d->setFixedSize(361, 361);
}
