// The results tab of the Kvz window: the chosen pump's nominal data, the
// duty points of one to three pumps in parallel with their energy, times
// and risers, the starts per hour and the siphon's duty points.
#include "PPS_KvzForm.h"

#include "FlowUnits.h"
#include "Diagram.h"
#include "KvzResultsChart.h"
#include "StationFormParts.h"
#include "StationReport.h"
#include "StationResults.h"
#include "pump/Pompa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Column 0 holds the captions, columns 1 to 3 the cases of one, two and three pumps, and the units
// follow them.
const int kUnitColumn = 4;
// The duty rows from "Wydajność rzeczywista pompy" to "Straty w pionie tłocznym".
const int kDutyRows = 15;

// Every flow on this tab passes through here just before display. The unit label and the decimals
// follow the chosen unit too, so an unconverted m3/h value would stand beside the wrong label.
double Flow(double qM3h)
{
    return M3hToFlowUnit(qM3h);
}

} // namespace

// Builds the frame only: the pump name, the column panels and the chart. The table rows are added
// by FillWyniki.
QWidget* TPPS_KvzForm::BuildWyniki()
{
    auto* page = new QWidget;
    auto* h = new QHBoxLayout(page);
    auto* scroll = new QScrollArea;
    GroupBoxPrzepompownia = new QGroupBox(QStringLiteral("Przepompownia"));
    GroupBoxPrzepompownia->setObjectName(QStringLiteral("GroupBoxPrzepompownia"));
    WynikiGrid = new QGridLayout(GroupBoxPrzepompownia);
    WynikiGrid->addWidget(new QLabel(QStringLiteral("Typ pompy")), 0, 0);
    TypPompy = StationForm::Value(WynikiGrid, 0, 1, QStringLiteral("TypPompy"));
    // Each pump count gets two alternative panels in its column: PanelPompy for a found duty point
    // and Panel_brak for a missing one. FillWyniki decides which is visible.
    for (int n = 0; n < 3; ++n)
        PanelPompy[size_t(n)] = StationResultsColumn(WynikiGrid, n + 1, kDutyRows, "", Panel_brak[size_t(n)]);
    // Row 80 lies well below the last table row and stays empty, so it takes the spare height and
    // keeps the rows together at the top.
    WynikiGrid->setRowStretch(80, 1);
    scroll->setWidget(GroupBoxPrzepompownia);
    scroll->setWidgetResizable(true);
    h->addWidget(scroll, 3);
    auto* wykresy = new QGroupBox(QStringLiteral("Wykresy"));
    auto* w = new QVBoxLayout(wykresy);
    Wykresy = new TKvzResultsChart(wykresy);
    w->addWidget(Wykresy->DiagWynH);
    h->addWidget(wykresy, 2);
    return page;
}

// Rows appear in the order of the calls, with no row number given, so a row added above the duty
// rows would move them away from the place the column panels are laid out for.
void TPPS_KvzForm::FillWyniki()
{
    TPPS_KvzZad* t = GetTask();
    if (!t)
        return;
    TStationResults table(WynikiGrid, kUnitColumn, {PanelPompy[0], PanelPompy[1], PanelPompy[2], Panel_brak[0],
                                                    Panel_brak[1], Panel_brak[2], TypPompy});
    const TPompa* pump = t->GetSelectedPompa();
    TypPompy->setText(pump ? pump->GetNazwa() : QStringLiteral(" Nie wybrano pompy "));
    const TKvzDuty* duty[] = {&t->Duty1, &t->Duty2, &t->Duty3};
    std::array<bool, 3> found{};
    // A column shows its values, its "brak" panel or neither. With two pumps, a Duty1 flow of 30
    // and a Duty2 flow of 0, column 1 shows values, column 2 Panel_brak, and column 3 is hidden.
    // Without a pump all three are hidden.
    for (int n = 1; n <= 3; ++n) {
        const bool shown = pump && n <= t->Li_Pomp;
        found[size_t(n - 1)] = shown && duty[n - 1]->Flow() > 0;
        PanelPompy[size_t(n - 1)]->setVisible(found[size_t(n - 1)]);
        Panel_brak[size_t(n - 1)]->setVisible(shown && !found[size_t(n - 1)]);
    }
    // The chart is updated before the exit below, so it also follows the task when no pump is
    // selected.
    Wykresy->Update(*t);
    if (!pump)
        return;
    const QByteArray unit = GetFlowUnitLabel().toUtf8();
    // NaN marks a cell that stays empty, which keeps it apart from a real result of 0.
    const double none = std::nan("");
    const bool automatic = t->SterAutomat;
    table.Row("Wydajność nominalna", {Flow(pump->GetQn())}, unit.constData(), false, FlowResultDecimals());
    table.Row("Wysokość podnoszenia nominalna", {pump->GetHn()}, "[m]");
    table.Row("Nominalna moc silnika", {pump->GetPn()}, "[kW]");
    table.Row("Prędkość obrotowa", {double(pump->GetN())}, "[1/min.]", false, 0);
    // FillTime is in hours, so 0.2 becomes 12 minutes.
    table.Row("Czas napełniania", {StationReport::Positive(t->FillTime() * 60)}, "[min]");
    table.Row("Dopuszczalna liczba włączeń pompy", {t->PermittedStarts()}, "[1/h]");
    // With manual control the station's starts cannot be told.
    table.Row("Max. liczba włączeń pompy w przepompowni", {automatic ? t->MaxStarts() : 0}, "[1/h]", true);
    // One value per shown column; a hidden column stays empty.
    const auto values = [&](auto get) {
        std::vector<double> v;
        for (int n = 0; n < 3; ++n)
            v.push_back(found[size_t(n)] ? get(*duty[n]) : none);
        return v;
    };
    // Rows 8 and 9: a gap and the column heads.
    table.Row("", {}, "");
    table.Row("", {}, "");
    table.Row("Wydajność rzeczywista pompy", values([](const TKvzDuty& d) { return Flow(d.Flow()); }),
              unit.constData(), false, FlowResultDecimals());
    table.Row("Wysokość podnoszenia rzeczywista", values([](const TKvzDuty& d) { return d.Head(); }), "[m]");
    table.Row("Pobór mocy przez pompę", values([](const TKvzDuty& d) { return d.ShaftPower(); }), "[kW]");
    table.Row("Moc elektryczna pobierana z sieci", values([](const TKvzDuty& d) { return d.InputPower(); }), "[kW]");
    table.Row("Sprawność pompy", values([](const TKvzDuty& d) { return d.PumpEfficiency(); }), "[-]");
    table.Row("Sprawność agregatu", values([](const TKvzDuty& d) { return d.UnitEfficiency(); }), "[-]");
    table.Row("Wydajność całkowita przepompowni", values([](const TKvzDuty& d) { return Flow(d.TotalFlow()); }),
              unit.constData(), false, FlowResultDecimals());
    table.Row("Całkowita moc pobierana z sieci", values([](const TKvzDuty& d) { return d.TotalInputPower(); }),
              "[kW]");
    // Stored in hours like the filling time: 0.25 is shown as 15 minutes.
    table.Row("Czas pompowania", values([](const TKvzDuty& d) { return d.PumpingTime * 60; }), "[min]", true);
    // Energy and cost per m3 are small numbers; 0.0534 would shrink to 0.05 with two decimals,
    // hence four here and in the next row.
    table.Row("Zużycie jednostkowe energii", values([](const TKvzDuty& d) { return d.EnergyPerM3(); }), "[kWh/m3]",
              false, 4);
    table.Row("Koszt jednostkowy ", values([](const TKvzDuty& d) { return d.CostPerM3(); }), "[PLN/m3]", false, 4);
    table.Row("Prędkość przepływu w rurociągu", values([](const TKvzDuty& d) { return d.PipeVelocity; }), "[m/s]");
    table.Row("Natężenie przepływu w pionie ", values([](const TKvzDuty& d) { return Flow(d.FlowForDisplay); }),
              unit.constData(), false, FlowResultDecimals());
    table.Row("Prędkość przepływu w pionie", values([](const TKvzDuty& d) { return d.RiserVelocity; }), "[m/s]");
    table.Row("Straty w pionie tłocznym", values([](const TKvzDuty& d) { return d.RiserLoss; }), "[m]");

    // Only the heading depends on automatic control; the two rows of starts are written in both
    // modes.
    if (automatic)
        table.Heading("Z uwzględnieniwm systemu sterowania");
    std::vector<double> max(3, none), atQs(3, none);
    // Drops columns beyond the pump count, so the branches below may fill more columns than the
    // station has and the surplus stays empty.
    const auto put = [&](int col, double m, double q) {
        if (col < t->Li_Pomp) {
            max[size_t(col)] = m;
            atQs[size_t(col)] = q;
        }
    };
    if (!automatic) {
        // Under manual control each column takes MaxStarts from its own duty, and the starts at
        // the design inflow are given as 0.
        for (int n = 0; n < 3; ++n)
            put(n, duty[n]->MaxStarts, 0);
    } else if (t->Li_Pomp == 2) {
        // With two pumps both columns come from Duty2: its lower figures first, its alarm figures
        // second. Duty1 is not used.
        put(0, t->Duty2.LowerMaxStarts, t->Duty2.LowerStartsAtQs);
        put(1, t->Duty2.MaxStartsAlarm, t->Duty2.AlarmStartsAtQs);
    } else {
        // Serves every other pump count. With one pump only the Duty1 line survives put; with
        // three, column 1 is Duty1 and columns 2 and 3 are the lower and alarm figures of Duty3.
        put(0, t->Duty1.MaxStarts, t->Duty1.StartsAtQs);
        put(1, t->Duty3.LowerMaxStarts, t->Duty3.LowerStartsAtQs);
        put(2, t->Duty3.MaxStartsAlarm, t->Duty3.AlarmStartsAtQs);
    }
    table.Row("Maksymalna liczba włączeń pompy", max, "[1/h]", true, 2, {"LLwMax1", "LLwMax2", "LLwMax3"});
    table.Row("Liczba włączeń dla dopływu obliczeniowego", atQs, "[1/h]", true, 2, {"LLwObl1", "LLwObl2", "LLwObl3"});

    if (!t->CzyLewar)
        return;
    const TSiphonDuty* siphon[] = {&t->Siphon1, &t->Siphon2, &t->Siphon3};
    std::vector<double> q(3, none), h(3, none);
    // Without a duty point both values are "brak", whatever the flow unit.
    for (int n = 0; n < std::min(t->Li_Pomp, 3); ++n) {
        const bool found = siphon[n]->Found();
        q[size_t(n)] = found ? Flow(siphon[n]->Flow) : StationReport::kNotApplicable;
        h[size_t(n)] = found ? siphon[n]->Head : StationReport::kNotApplicable;
    }
    table.Heading("Parametry pracy pompy przy przepływie grawitacyjnym za lewarem");
    table.Row("Wydajność rzeczywista pompy", q, unit.constData(), false, FlowResultDecimals());
    table.Row("Wysokość podnoszenia rzeczywista", h, "[m]");
}
