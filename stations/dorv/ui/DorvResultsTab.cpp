#include "DorvResultsTab.h"

#include "PPS_DorvZad.h"
#include "pump/Pompa.h"
#include "StationReport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A result of n pumps; kNotApplicable marks one that does not apply.
using TValueOf = double (*)(const TDorvWyniki&, int);

struct TRow {
    const char* caption;
    const char* unit;
    TValueOf value;
};

const TDutyRecord& Rec(const TDorvWyniki& w, int n)
{
    return w.pump[size_t(n - 1)];
}

const TRow kRows[] = {
    {"Wydajność rzeczywista pompy", "[ m3/h ]", [](const TDorvWyniki& w, int n) { return Rec(w, n).Q; }},
    {"Wysokość podnoszenia rzeczywista", "[ m ]", [](const TDorvWyniki& w, int n) { return Rec(w, n).H; }},
    {"Pobór mocy rzeczywisty pompy", "[ kW ]", [](const TDorvWyniki& w, int n) { return Rec(w, n).P; }},
    {"Pobór mocy z sieci", "[ kW ]", [](const TDorvWyniki& w, int n) { return Rec(w, n).Pel; }},
    {"Sprawność pompy", "[ - ]", [](const TDorvWyniki& w, int n) { return Rec(w, n).EtaP; }},
    {"Sprawność agregatu", "[ - ]", [](const TDorvWyniki& w, int n) { return Rec(w, n).EtaA; }},
    {"Wydajność przepompowni", "[ m3/h ]", [](const TDorvWyniki& w, int n) { return Rec(w, n).Qc; }},
    {"Pobór mocy przepompowni", "[ kW ]", [](const TDorvWyniki& w, int n) { return Rec(w, n).MocC; }},
    {"Zużycie energii", "[ kWh/m3 ]", [](const TDorvWyniki& w, int n) { return Rec(w, n).Ejed; }},
    {"Koszt jednostkowy", "[ zł/m3 ]", [](const TDorvWyniki& w, int n) { return Rec(w, n).Kjed; }},
    {"Prędkość w pionie", "[ m/s ]", [](const TDorvWyniki& w, int n) { return w.pion[size_t(n - 1)].V; }},
    {"Opory pionu", "[ m ]", [](const TDorvWyniki& w, int n) { return w.pion[size_t(n - 1)].H; }},
};

const char* const kPumpRows[][2] = {{"Wydajność nominalna", "[ m3/h ]"},
                                    {"Wysokość podnoszenia nominalna", "[ m ]"},
                                    {"Nominalna moc silnika", "[ kW ]"},
                                    {"Prędkość obrotowa", "[ 1/min. ]"},
                                    {"Czas napełniania", "[ min ]"},
                                    {"Dopuszczalna liczba włączeń", "[ 1/h ]"},
                                    {"Maksymalna liczba włączeń pompy", "[ 1/h ]"}};

// As the report shows it.
QString Shown(double v)
{
    return StationReport::ResultText(v, QStringLiteral("0.00 "));
}

} // namespace

TDorvResultsTab::TDorvResultsTab(QWidget* parent) : QWidget(parent)
{
    auto* box = new QGroupBox(QStringLiteral("Przepompownia"), this);
    box->setObjectName(QStringLiteral("GroupBoxPrzepompownia"));
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(box);
    outer->addStretch(1);
    auto* v = new QVBoxLayout(box);
    TypPompy = new QLabel(box);
    QFont bold = TypPompy->font();
    bold.setBold(true);
    TypPompy->setFont(bold);
    v->addWidget(TypPompy);
    pumpPanel_ = new QWidget(box);
    auto* pg = new QGridLayout(pumpPanel_);
    for (int r = 0; r < int(std::size(kPumpRows)); ++r) {
        pg->addWidget(new QLabel(QString::fromUtf8(kPumpRows[r][0]), pumpPanel_), r, 0);
        pumpValues_ << new QLabel(pumpPanel_);
        pg->addWidget(pumpValues_.last(), r, 1, Qt::AlignRight);
        pg->addWidget(new QLabel(QString::fromUtf8(kPumpRows[r][1]), pumpPanel_), r, 2);
    }
    v->addWidget(pumpPanel_);
    stationPanel_ = new QWidget(box);
    auto* g = new QGridLayout(stationPanel_);
    for (int n = 1; n <= 3; ++n) {
        heads_ << new QLabel(n == 1 ? QStringLiteral("1 Pompa") : QStringLiteral("%1 Pompy").arg(n), stationPanel_);
        heads_.last()->setFont(bold);
        g->addWidget(heads_.last(), 0, n, Qt::AlignRight);
        values_ << QList<QLabel*>();
    }
    for (int r = 0; r < RowCount(); ++r) {
        g->addWidget(new QLabel(QString::fromUtf8(kRows[r].caption), stationPanel_), r + 1, 0);
        for (int n = 1; n <= 3; ++n) {
            values_[n - 1] << new QLabel(stationPanel_);
            g->addWidget(values_[n - 1].last(), r + 1, n, Qt::AlignRight);
        }
        g->addWidget(new QLabel(QString::fromUtf8(kRows[r].unit), stationPanel_), r + 1, 4);
    }
    v->addWidget(stationPanel_);
}

int TDorvResultsTab::RowCount()
{
    return int(std::size(kRows));
}

QLabel* TDorvResultsTab::Value(int row, int n) const
{
    return values_.at(n - 1).at(row);
}

QLabel* TDorvResultsTab::PumpValue(int row) const
{
    return pumpValues_.at(row);
}

void TDorvResultsTab::Fill(TPPS_DorvZad* task)
{
    pumpPanel_->hide();
    stationPanel_->hide();
    TPompa* pump = task ? task->GetSelectedPompa() : nullptr;
    if (!pump) {
        TypPompy->setText(QStringLiteral(" NIE WYBRANO POMPY "));
        return;
    }
    TypPompy->setText(pump->GetNazwa());
    const TDorvWyniki& w = task->Wyniki();
    const double pumpValues[] = {pump->GetQn(),         pump->GetHn(),          pump->GetPn(), double(pump->GetN()),
                                 w.TNap1V < 0 ? StationReport::kNotApplicable : w.TNap1V * 60,
                                 task->GetAllowedStarts(), task->GetMaxStarts()};
    for (int r = 0; r < pumpValues_.size(); ++r)
        pumpValues_[r]->setText(r == 3 ? QString::number(qRound(pumpValues[r])) : Shown(pumpValues[r]));
    for (int n = 1; n <= 3; ++n) {
        const bool shown = n <= task->Li_Pomp;
        heads_[n - 1]->setVisible(shown);
        for (int r = 0; r < RowCount(); ++r) {
            values_[n - 1][r]->setVisible(shown);
            values_[n - 1][r]->setText(Shown(kRows[r].value(w, n)));
        }
    }
    pumpPanel_->show();
    stationPanel_->show();
}
