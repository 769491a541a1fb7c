#include "HalvResultsTab.h"

#include "FlowUnits.h"
#include "HalvValueRows.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "pump/Pompa.h"
#include "SysUtils.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using Z = TPPS_HalvZad;

// The header block: caption, label, unit.
const THalvValueRow kHeader[] = {{"Typ pompy", "TypPompy", ""},
               {"Typ sterownika", "LabTypSterownikaW", ""},
               {"Wydajność nominalna    ", "LabWynQn", ""},
               {"Wysokość podnoszenia nominalna", "LabWynHn", "[ m ]"},
               {"Nominalna moc silnika", "LabWynPn", "[ kW ]"},
               {"Prędkość obrotowa", "LabWynObr", "[ 1/min. ]"},
               {"Czas napełniania", "CzasNapelniania", "[ min ]"},
               {"Dopuszczalna liczba włączeń", "LabDopLi_Wlo", "[ 1/h ]"},
               {"Maksymalna liczba włączeń pompy", "LabMaxLi_Wlo", "[ 1/h ]"}};

// Result rows: caption, label prefix (n appended), unit, value of n pumps.
struct TResultRow {
    const char* caption;
    const char* prefix;
    const char* unit;
    const char* format;
    double (*value)(Z&, int n);
    bool flow;
};

const TDutyRecord& Rec(Z& z, int n)
{
    return z.Wyniki().pump[size_t(n - 1)];
}

// A time or a count that does not apply shows as a dash.
double Positive(double v)
{
    return v > 0 ? v : -1;
}

const TResultRow kRows[] = {
    {"Wydajność rzeczywista pompy             ", "LabQr", "", "0.00", [](Z& z, int n) { return Rec(z, n).Q; }, true},
    {"Wysokość podnoszenia rzeczywista ", "LabHr", "[ m ]", "0.00", [](Z& z, int n) { return Rec(z, n).H; }, false},
    {"Pobór mocy rzeczywisty pompy ", "LabPr", "[ kW ]", "0.00", [](Z& z, int n) { return Rec(z, n).P; }, false},
    {"Pobór mocy z sieci", "LabPel", "[ kW ]", "0.00", [](Z& z, int n) { return Rec(z, n).Pel; }, false},
    {"Sprawność pompy               ", "LabEta", "[ - ]", "0.00", [](Z& z, int n) { return Rec(z, n).EtaP; }, false},
    {"Wydajność całkowita pompowni", "LabQc", "", "0.00", [](Z& z, int n) { return Rec(z, n).Qc; }, true},
    {"Czas pompowania              ", "LabT", "[ min ]", "0.00",
     [](Z& z, int n) {
         const THalvWyniki& w = z.Wyniki();
         const double t[] = {w.TOpr1, w.TOpr2, w.TOpr3};
         return t[n - 1] > 0 ? t[n - 1] * 60 : -1;
     },
     false},
    {"Moc całkowita pobierana z sieci", "LabMocC", "[ kW ]", "0.00", [](Z& z, int n) { return Rec(z, n).MocC; },
     false},
    {"Liczba włączeń na godz.         ", "LabLw", "[ 1/h ]", "0.00",
     [](Z& z, int n) {
         return Positive(n == 1 ? z.GetMaxStarts1() : n == 2 ? z.GetMaxStarts2() : z.GetMaxStarts3());
     },
     false},
    {"Zużycie jednostkowe energii  ", "LabZ", "[ kWh/m3 ]", "0.0000", [](Z& z, int n) { return Rec(z, n).Ejed; },
     false},
    {"Koszt jednostkowy", "LabK", "[ PLN/m3 ]", "0.0000", [](Z& z, int n) { return Rec(z, n).Kjed; }, false},
    {"Natężenie przepływu w pionie ", "LQpio", "", "0.00",
     [](Z& z, int n) { return z.Wyniki().pion[size_t(n - 1)].Q; }, true},
    {"Prędkość przepływu w pionie", "LVpio", "[ m/s ]", "0.00",
     [](Z& z, int n) { return z.Wyniki().pion[size_t(n - 1)].V; }, false},
    {"Straty w pionie tłocznym", "LHpio", "[ m ]", "0.00",
     [](Z& z, int n) { return z.Wyniki().pion[size_t(n - 1)].H; }, false},
};

} // namespace

THalvResultsTab::THalvResultsTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form), page_(page)
{
    auto* layout = new QVBoxLayout(page);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    auto* box = new QGroupBox(QStringLiteral("Przepompownia"));
    auto* grid = new QGridLayout(box);
    int row = 0;
    for (const auto& h : kHeader) {
        AddRow(grid, row, QString::fromUtf8(h.caption), QString::fromLatin1(h.name), 1);
        grid->addWidget(new QLabel(QString::fromLatin1(h.unit), box), row++, 4);
    }
    const char* heads[] = {"1 Pompa", "2 Pompy", "3 Pompy"};
    for (int n = 0; n < 3; ++n)
        grid->addWidget(new QLabel(QString::fromLatin1(heads[n]), box), row, n + 1);
    ++row;
    for (const TResultRow& r : kRows) {
        for (int n = 1; n <= 3; ++n)
            AddRow(grid, row, n == 1 ? QString::fromUtf8(r.caption) : QString(),
                   QString::fromLatin1(r.prefix) + QString::number(n), n);
        grid->addWidget(new QLabel(QString::fromLatin1(r.unit), box), row++, 4);
    }
    scroll->setWidget(box);
    layout->addWidget(scroll);
}

QLabel* THalvResultsTab::AddRow(QGridLayout* grid, int row, const QString& caption, const QString& name, int column)
{
    QWidget* box = grid->parentWidget();
    if (!caption.isEmpty())
        grid->addWidget(new QLabel(caption, box), row, 0);
    auto* value = new QLabel(box);
    value->setObjectName(name);
    grid->addWidget(value, row, column);
    return value;
}

QLabel* THalvResultsTab::Value(const QString& name) const
{
    return page_->findChild<QLabel*>(name);
}

void THalvResultsTab::Refresh()
{
    if (!form_->HasLiveTask())
        return;
    Z& z = *form_->GetHalvZad();
    TPompa* pump = z.GetSelectedPompa();
    if (!pump)
        return;
    const auto set = [this](const char* name, const QString& text) { Value(QString::fromLatin1(name))->setText(text); };
    set("TypPompy", pump->GetNazwa() + u' ');
    set("LabTypSterownikaW", z.Sterownik + u' ');
    set("LabWynQn", FormatFloat("0.00 ", M3hToFlowUnit(pump->GetQn())) + GetFlowUnitLabel());
    set("LabWynHn", FormatFloat("0.00 ", pump->GetHn()));
    set("LabWynPn", FormatFloat("0.00 ", pump->GetPn()));
    set("LabWynObr", FormatFloat("0.00 ", pump->GetN()));
    set("CzasNapelniania", FormatFloat("0.00 ", z.Wyniki().TNap1 * 60));
    set("LabDopLi_Wlo", FormatFloat("0.00 ", z.GetAllowedStarts()));
    set("LabMaxLi_Wlo", FormatFloat("0.00 ", z.GetMaxStarts()));
    for (const TResultRow& r : kRows)
        for (int n = 1; n <= 3; ++n) {
            const double v = r.value(z, n);
            const QString text = v < 0 ? QStringLiteral(" - ")
                                       : FormatFloat(QString::fromLatin1(r.format), r.flow ? M3hToFlowUnit(v) : v);
            Value(QString::fromLatin1(r.prefix) + QString::number(n))->setText(text);
        }
}
