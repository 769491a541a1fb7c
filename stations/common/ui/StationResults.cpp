/*
 * Fills a station window's results grid with labels: pump data, free rows of values, and the duty
 * results of pumps in parallel, one column per pump count. Building a TStationResults clears the
 * old labels out of the grid; its row methods then write at the shared row counter and move it
 * down, so the order of calls is the order on screen. DutyRows is the exception: it first sets the
 * counter to the row it is given. Numbers go through the reports' ResultText, so window and
 * printout mark a result that does not apply alike.
 */
#include "StationResults.h"

#include "pump/Pompa.h"
#include "StationFormParts.h"
#include "StationReport.h"

#include <QGridLayout>
#include <QLabel>
#include <algorithm>
#include <cmath>

// n must be 1 to 3, as it indexes the caption arrays, and hint must not be null; an empty hint
// sets no tooltip. The head is returned and the out-of-range panel handed back through outOfRange.
// That panel covers the given number of rows under the head, the same cells where column n's
// values may stand.
QLabel* StationResultsColumn(QGridLayout* grid, int n, int rows, const char* hint, QWidget*& outOfRange)
{
    const char* heads[] = {"1 Pompa", "2 Pompy", "3 Pompy"};
    const char* out[] = {"1 pompa", "2 pompy", "3 pompy"};
    auto* head = new QLabel(QString::fromUtf8(heads[n - 1]));
    head->setObjectName(QStringLiteral("PanelPompy%1").arg(n));
    head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* brak = new QLabel(QString::fromUtf8(out[n - 1]) + QStringLiteral("\nPoza\nparametrami\npracy"));
    brak->setObjectName(QStringLiteral("Panel_brak%1").arg(n));
    brak->setAlignment(Qt::AlignCenter);
    if (*hint) {
        head->setToolTip(QString::fromUtf8(hint));
        brak->setToolTip(QString::fromUtf8(hint));
    }
    grid->addWidget(head, 9, n);
    grid->addWidget(brak, 10, n, rows, 1);
    outOfRange = brak;
    return head;
}

// Row 0, columns past unitColumn, items that are not widgets and the kept widgets stay. The loop
// runs backwards because removing an item shifts the indexes of those after it.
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
        // deleteLater acts only once control returns to the event loop, so the label is hidden to
        // keep it from showing under its replacement until then.
        w->hide();
        w->deleteLater();
    }
}

// Leaves row_ alone, so a caller can fill several columns before moving down. Only the value
// columns, between caption and unit, are right-aligned.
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
    // 2 decimals give the mask "0.00 ", 0 decimals "0 ".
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
    // An empty head leaves its column blank but still counts, so the later heads keep their
    // places.
    int col = 1;
    for (const char* head : heads) {
        if (*head)
            MakeBold(Put(col, QString::fromUtf8(head)));
        ++col;
    }
    ++row_;
}

// Without a pump each value reads "#.###", even the times and counts that do not come from it.
void TStationResults::PumpRows(const TPompa* pump, double czasNapelniania, double lwDop, double lwPompowni)
{
    const QString none = QStringLiteral("#.###");
    const auto line = [&](const char* caption, const char* name, double v, int decimals, const char* unit) {
        Put(0, QString::fromUtf8(caption));
        Put(1, pump ? ResultShown(v, decimals) : none)->setObjectName(QLatin1String(name));
        Put(unitColumn_, QString::fromUtf8(unit));
        ++row_;
    };
    line("Wydajność nominalna", "LabWyQn", pump ? pump->GetQn() : 0, 2, "[ m3/h ]");
    line("Wysokość podnoszenia nominalna", "LabWyHn", pump ? pump->GetHn() : 0, 2, "[ m ]");
    line("Nominalna moc silnika", "LabWyPn", pump ? pump->GetPn() : 0, 2, "[ kW ]");
    line("Prędkość obrotowa", "LabWyObroty", pump ? pump->GetN() : 0, 0, "[ 1/min. ]");
    // Hours to minutes: 0.05 h shows as 3 minutes, while 0 or less becomes kNotApplicable and
    // reads "brak".
    line("Czas napełniania", "CzasNapelniania", StationReport::Positive(czasNapelniania * 60), 2, "[ min ]");
    line("Dopuszczalna liczba włączeń pompy", "LWMaxWlaczen", lwDop, 2, "[ 1/h ]");
    line("Max. liczba włączeń pompy w przepompowni", "LabLWPompow", lwPompowni, 2, "[ 1/h ]");
}

// values[i] goes to column i + 1. With startsRule, {5, NaN, 0} at 2 decimals gives 5.00, an
// untouched cell and "brak".
void TStationResults::Row(const char* caption, const std::vector<double>& values, const char* unit, bool startsRule,
                          int decimals, std::initializer_list<const char*> names)
{
    Put(0, QString::fromUtf8(caption));
    for (size_t i = 0; i < values.size(); ++i) {
        if (std::isnan(values[i]))
            continue;
        QLabel* l = Put(int(i) + 1, startsRule && values[i] <= 0 ? QStringLiteral("brak ")
                                                                : ResultShown(values[i], decimals));
        // names may be shorter than values; an empty name leaves the label unnamed.
        if (i < names.size() && *names.begin()[i])
            l->setObjectName(QLatin1String(names.begin()[i]));
    }
    Put(unitColumn_, QString::fromUtf8(unit));
    ++row_;
}

void TStationResults::DutyRows(int row, const std::vector<const TDutyRecord*>& duty, const std::vector<double>& czP)
{
    row_ = row;
    // Column n's value labels are named by their row and n ("LQr1").
    const auto value = [&](size_t i, const char* name, const QString& text) {
        Put(int(i) + 1, text)->setObjectName(QStringLiteral("L%1%2").arg(QLatin1String(name)).arg(i + 1));
    };
    // A null record leaves its column blank, yet the row still counts, so the rows line up
    // whichever pump counts have a result.
    const auto rows = [&](const char* caption, const char* name, double TDutyRecord::*field, const char* unit,
                          int decimals = 2) {
        Put(0, QString::fromUtf8(caption));
        for (size_t i = 0; i < duty.size(); ++i)
            if (duty[i])
                value(i, name, ResultShown(duty[i]->*field, decimals));
        Put(unitColumn_, QString::fromUtf8(unit));
        ++row_;
    };
    rows("Wydajność rzeczywista pompy", "Qr", &TDutyRecord::Q, "[ m3/h ]");
    rows("Wysokość podnoszenia rzeczywista", "Hr", &TDutyRecord::H, "[ m ]");
    rows("Pobór mocy przez pompę", "Pr", &TDutyRecord::P, "[ kW ]");
    rows("Moc elektryczna pobierana z sieci", "Pel", &TDutyRecord::Pel, "[ kW ]");
    rows("Sprawność pompy", "EtaP", &TDutyRecord::EtaP, "[ - ]");
    rows("Sprawność agregatu", "EtaA", &TDutyRecord::EtaA, "[ - ]");
    rows("Wydajność całkowita przepompowni", "Qc", &TDutyRecord::Qc, "[ m3/h ]");
    rows("Całkowita moc pobierana z sieci", "MocC", &TDutyRecord::MocC, "[ kW ]");
    Put(0, QStringLiteral("Czas pompowania"));
    // The times come from czP, in hours, not from the records; a column beyond the end of czP
    // stays blank.
    for (size_t i = 0; i < duty.size() && i < czP.size(); ++i)
        if (duty[i])
            value(i, "CzP", ResultShown(StationReport::Positive(czP[i] * 60), 2));
    Put(unitColumn_, QStringLiteral("[ min ]"));
    ++row_;
    rows("Zużycie jednostkowe energii", "Ejed", &TDutyRecord::Ejed, "[ kWh/m3 ]", 4);
    rows("Koszt jednostkowy ", "Kjed", &TDutyRecord::Kjed, "[ PLN/m3 ]", 4);
}
