#include "StationResults.h"

#include "pump/Pompa.h"
#include "StationFormParts.h"
#include "StationReport.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <cmath>

TStationResults::TStationResults(QGridLayout* grid, int unitColumn, std::initializer_list<QWidget*> kept)
    : grid_(grid), unitColumn_(unitColumn)
{
    // By item, not by cell: a kept widget spanning rows hides the cells
    // under it from itemAtPosition, and their old labels would stay.
    for (int i = grid->count() - 1; i >= 0; --i) {
        int r = 0, c = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &r, &c, &rows, &columns);
        QWidget* w = grid->itemAt(i)->widget();
        if (r < 1 || c > unitColumn || !w || std::find(kept.begin(), kept.end(), w) != kept.end())
            continue;
        grid->removeWidget(w);
        w->hide();
        w->deleteLater();
    }
}

QLabel* TStationResults::Put(int col, const QString& text)
{
    auto* l = new QLabel(text);
    if (col > 0 && col < unitColumn_)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->addWidget(l, row_, col);
    return l;
}

namespace {

// A result as the reports show it, to that many decimals and the blank the
// values of the tab end in.
QString ResultShown(double value, int decimals)
{
    const QString mask = decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
    return StationReport::ResultText(value, mask + u' ');
}

void MakeBold(QLabel* l)
{
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
}

} // namespace

void TStationResults::Heading(const char* text)
{
    MakeBold(Put(0, QString::fromUtf8(text)));
    ++row_;
}

void TStationResults::ColumnHeads(std::initializer_list<const char*> heads)
{
    int col = 1;
    for (const char* head : heads) {
        if (*head)
            MakeBold(Put(col, QString::fromUtf8(head)));
        ++col;
    }
    ++row_;
}

void TStationResults::PumpRows(const TPompa* pump, double czasNapelniania, double lwDop, double lwPompowni)
{
    const QString none = QStringLiteral("#.###");
    const auto line = [&](const char* caption, double v, int decimals, const char* unit) {
        Put(0, QString::fromUtf8(caption));
        Put(1, pump ? ResultShown(v, decimals) : none);
        Put(unitColumn_, QString::fromUtf8(unit));
        ++row_;
    };
    line("Wydajność nominalna", pump ? pump->GetQn() : 0, 2, "[ m3/h ]");
    line("Wysokość podnoszenia nominalna", pump ? pump->GetHn() : 0, 2, "[ m ]");
    line("Nominalna moc silnika", pump ? pump->GetPn() : 0, 2, "[ kW ]");
    line("Prędkość obrotowa", pump ? pump->GetN() : 0, 0, "[ 1/min. ]");
    line("Czas napełniania", StationReport::Positive(czasNapelniania * 60), 2, "[ min ]");
    line("Dopuszczalna liczba włączeń pompy", lwDop, 2, "[ 1/h ]");
    line("Max. liczba włączeń pompy w przepompowni", lwPompowni, 2, "[ 1/h ]");
}

void TStationResults::Row(const char* caption, const std::vector<double>& values, const char* unit, bool startsRule,
                          int decimals, std::initializer_list<const char*> names)
{
    Put(0, QString::fromUtf8(caption));
    for (size_t i = 0; i < values.size(); ++i) {
        if (std::isnan(values[i]))
            continue;
        QLabel* l = Put(int(i) + 1, startsRule && values[i] <= 0 ? QStringLiteral("brak ")
                                                                : ResultShown(values[i], decimals));
        if (i < names.size() && *names.begin()[i])
            l->setObjectName(QLatin1String(names.begin()[i]));
    }
    Put(unitColumn_, QString::fromUtf8(unit));
    ++row_;
}

void TStationResults::DutyRows(int row, const std::vector<const TDutyRecord*>& duty, const std::vector<double>& czP)
{
    row_ = row;
    const auto rows = [&](const char* caption, double TDutyRecord::*field, const char* unit, int decimals = 2) {
        Put(0, QString::fromUtf8(caption));
        for (size_t i = 0; i < duty.size(); ++i)
            if (duty[i])
                Put(int(i) + 1, ResultShown(duty[i]->*field, decimals));
        Put(unitColumn_, QString::fromUtf8(unit));
        ++row_;
    };
    rows("Wydajność rzeczywista pompy", &TDutyRecord::Q, "[ m3/h ]");
    rows("Wysokość podnoszenia rzeczywista", &TDutyRecord::H, "[ m ]");
    rows("Pobór mocy przez pompę", &TDutyRecord::P, "[ kW ]");
    rows("Moc elektryczna pobierana z sieci", &TDutyRecord::Pel, "[ kW ]");
    rows("Sprawność pompy", &TDutyRecord::EtaP, "[ - ]");
    rows("Sprawność agregatu", &TDutyRecord::EtaA, "[ - ]");
    rows("Wydajność całkowita przepompowni", &TDutyRecord::Qc, "[ m3/h ]");
    rows("Całkowita moc pobierana z sieci", &TDutyRecord::MocC, "[ kW ]");
    Put(0, QStringLiteral("Czas pompowania"));
    for (size_t i = 0; i < duty.size() && i < czP.size(); ++i)
        if (duty[i])
            Put(int(i) + 1, ResultShown(StationReport::Positive(czP[i] * 60), 2));
    Put(unitColumn_, QStringLiteral("[ min ]"));
    ++row_;
    rows("Zużycie jednostkowe energii", &TDutyRecord::Ejed, "[ kWh/m3 ]", 4);
    rows("Koszt jednostkowy ", &TDutyRecord::Kjed, "[ PLN/m3 ]", 4);
}
