#include "HalvResultsTab.h"

#include "FlowUnits.h"
#include "HalvResultsDiagrams.h"
#include "HalvSchemePanel.h"
#include "HalvValueRows.h"
#include "Diagram.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "pump/Pompa.h"
#include "StationReport.h"
#include "SysUtils.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using Z = TPPS_HalvZad;
using StationReport::Applies;
using StationReport::Positive;
using StationReport::ResultText;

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

// Result rows: caption, label prefix (n appended), unit, value of n pumps
// (kNotApplicable for one that does not apply). A time or a count that does
// not apply shows as a dash, any other value as the report shows it.
struct TResultRow {
    const char* caption;
    const char* prefix;
    const char* unit;
    const char* format;
    double (*value)(Z&, int n);
    bool flow;
    bool dash = false;
};

const TDutyRecord& Rec(Z& z, int n)
{
    return z.Wyniki().pump[size_t(n - 1)];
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
         return Positive(t[n - 1] * 60);
     },
     false, true},
    {"Moc całkowita pobierana z sieci", "LabMocC", "[ kW ]", "0.00", [](Z& z, int n) { return Rec(z, n).MocC; },
     false},
    {"Liczba włączeń na godz.         ", "LabLw", "[ 1/h ]", "0.00",
     [](Z& z, int n) {
         return Positive(n == 1 ? z.GetMaxStarts1() : n == 2 ? z.GetMaxStarts2() : z.GetMaxStarts3());
     },
     false, true},
    {"Zużycie jednostkowe energii  ", "LabZ", "[ kWh/m3 ]", "0.0000", [](Z& z, int n) { return Rec(z, n).Ejed; },
     false},
    {"", "LabK", "[ PLN/m3 ]", "0.0000", [](Z& z, int n) { return Rec(z, n).Kjed; }, false},
    {"Natężenie przepływu w pionie ", "LQpio", "", "0.00",
     [](Z& z, int n) { return z.Wyniki().pion[size_t(n - 1)].Q; }, true},
    {"Prędkość przepływu w pionie", "LVpio", "[ m/s ]", "0.00",
     [](Z& z, int n) { return z.Wyniki().pion[size_t(n - 1)].V; }, false},
    {"Straty w pionie tłocznym", "LHpio", "[ m ]", "0.00",
     [](Z& z, int n) { return z.Wyniki().pion[size_t(n - 1)].H; }, false},
};

const QColor kPanelColour(7, 76, 135);
constexpr int kRowHeight = 20;

// A label of the one height every column keeps, so the rows line up.
QLabel* RowLabel(QWidget* parent, QVBoxLayout* rows, const QString& text, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFixedHeight(kRowHeight);
    rows->addWidget(l);
    return l;
}

void DarkPanel(QFrame* f)
{
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, kPanelColour);
    pal.setColor(QPalette::WindowText, Qt::white);
    f->setPalette(pal);
    f->setAutoFillBackground(true);
    f->setFrameShape(QFrame::Panel);
}

} // namespace

THalvResultsTab::THalvResultsTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form), page_(page)
{
    auto* layout = new QVBoxLayout(page);
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    auto* v = new QVBoxLayout(content);
    auto* station = new QGroupBox(QStringLiteral("Przepompownia"), content);
    station->setObjectName(QStringLiteral("GroupBoxPrzepompownia"));
    auto* s = new QVBoxLayout(station);
    s->addWidget(CreateHeader(station));
    s->addWidget(CreateColumns(station));
    auto* schemes = new QHBoxLayout;
    for (int n = 0; n < 3; ++n) {
        PanelSche[n] = new THalvSchemePanel(n + 1, station);
        DarkPanel(PanelSche[n]);
        schemes->addWidget(PanelSche[n]);
    }
    schemes->addStretch();
    s->addLayout(schemes);
    v->addWidget(station);
    auto* charts = new QGroupBox(QStringLiteral("Wykresy"), content);
    auto* c = new QHBoxLayout(charts);
    Wykresy = new THalvResultsDiagrams(charts);
    c->addWidget(Wykresy->DiagWynH);
    c->addWidget(Wykresy->DiagWynP);
    v->addWidget(charts);
    scroll->setWidget(content);
    layout->addWidget(scroll);
}

QWidget* THalvResultsTab::CreateHeader(QWidget* parent)
{
    PanelWynikPompow = new QFrame(parent);
    PanelWynikPompow->setObjectName(QStringLiteral("PanelWynikPompow"));
    DarkPanel(PanelWynikPompow);
    auto* row = new QHBoxLayout(PanelWynikPompow);
    QVBoxLayout *captions = new QVBoxLayout, *values = new QVBoxLayout, *units = new QVBoxLayout;
    for (const auto& h : kHeader) {
        RowLabel(PanelWynikPompow, captions, QString::fromUtf8(h.caption));
        RowLabel(PanelWynikPompow, values, QString(), QString::fromLatin1(h.name));
        RowLabel(PanelWynikPompow, units, QString::fromLatin1(h.unit));
    }
    for (QVBoxLayout* l : {captions, values, units})
        row->addLayout(l);
    row->addStretch();
    return PanelWynikPompow;
}

QFrame* THalvResultsTab::Column(QWidget* parent, const QString& name, const QString& title, QVBoxLayout*& rows)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    rows = new QVBoxLayout(f);
    rows->setSpacing(2);
    RowLabel(f, rows, title);
    return f;
}

QWidget* THalvResultsTab::CreateColumns(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout* captions = nullptr;
    QVBoxLayout* units = nullptr;
    row->addWidget(Column(box, QString(), QString(), captions));
    for (const TResultRow& r : kRows) {
        QLabel* caption = RowLabel(box, captions, QString::fromUtf8(r.caption));
        if (QLatin1String(r.prefix) == QLatin1String("LabK"))
            LabWynKosztJedno = caption;
    }
    const char* titles[] = {"1 Pompa", "2 Pompy", "3 Pompy"};
    const char* names[] = {"Panel1Pompa", "Panel2Pompy", "Panel3Pompy"};
    for (int n = 0; n < 3; ++n) {
        QVBoxLayout* rows = nullptr;
        PanelPompy[n] = Column(box, QLatin1String(names[n]), QLatin1String(titles[n]), rows);
        DarkPanel(PanelPompy[n]);
        for (const TResultRow& r : kRows)
            RowLabel(PanelPompy[n], rows, QString(), QLatin1String(r.prefix) + QString::number(n + 1))
                ->setMinimumWidth(70);
        row->addWidget(PanelPompy[n]);
    }
    row->addWidget(Column(box, QString(), QString(), units));
    for (const TResultRow& r : kRows) {
        QLabel* unit = RowLabel(box, units, QString::fromLatin1(r.unit));
        if (r.flow)
            flowUnits_.push_back(unit);
    }
    row->addStretch();
    return box;
}

QLabel* THalvResultsTab::Value(const QString& name) const
{
    return page_->findChild<QLabel*>(name);
}

void THalvResultsTab::Refresh()
{
    for (QWidget* w : {static_cast<QWidget*>(PanelWynikPompow), static_cast<QWidget*>(PanelPompy[0]),
                       static_cast<QWidget*>(PanelPompy[1]), static_cast<QWidget*>(PanelPompy[2]),
                       static_cast<QWidget*>(PanelSche[0]), static_cast<QWidget*>(PanelSche[1]),
                       static_cast<QWidget*>(PanelSche[2])})
        w->hide();
    TPompa* pump = form_->HasLiveTask() ? form_->GetHalvZad()->GetSelectedPompa() : nullptr;
    if (!pump) {
        Value(QStringLiteral("TypPompy"))->setText(QStringLiteral(" NIE WYBRANO POMPY "));
        Value(QStringLiteral("LabTypSterownikaW"))->clear();
        return;
    }
    Z& z = *form_->GetHalvZad();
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
    LabWynKosztJedno->setText(Format("Koszt jednostkowy dla 1 kWh=%1.2f %s", z.K_energii, QStringLiteral("PLN")));
    for (QLabel* unit : flowUnits_)
        unit->setText(GetFlowUnitLabel());
    PanelWynikPompow->show();
    for (int n = 1; n <= std::clamp<int>(z.Li_Pomp, 1, 3); ++n)
        Fill(n);
}

// Column n and scheme n shown and filled.
void THalvResultsTab::Fill(int n)
{
    Z& z = *form_->GetHalvZad();
    for (const TResultRow& r : kRows) {
        const double v = r.value(z, n);
        const QString text = r.dash && !Applies(v) ? QStringLiteral(" - ")
                                                   : ResultText(r.flow && Applies(v) ? M3hToFlowUnit(v) : v,
                                                                QString::fromLatin1(r.format));
        Value(QString::fromLatin1(r.prefix) + QString::number(n))->setText(text);
    }
    const THalvRiser& riser = z.Wyniki().pion[size_t(n - 1)];
    Value(QStringLiteral("LVpio%1").arg(n))
        ->setStyleSheet(riser.V < kHalvRiserVMin ? QStringLiteral("QLabel { background: red; }") : QString());
    PanelSche[n - 1]->Fill(Rec(z, n).Qc, riser.Q, riser.V, riser.H, kHalvRiserVMin);
    PanelPompy[n - 1]->show();
    PanelSche[n - 1]->show();
}

void THalvResultsTab::RefreshCurves()
{
    if (form_->HasLiveTask() && form_->GetHalvZad()->GetSelectedPompa())
        Wykresy->SetPump(*form_->GetHalvZad());
}
