#pragma once
// The results tab's table of a Sedv-family window: caption, one value per
// pump-count column and the unit; rows below the pump's nominal data are
// rebuilt on every fill, the kept widgets stay.
#include "DutyRecord.h"

#include <QString>
#include <initializer_list>
#include <vector>

class QGridLayout;
class QLabel;
class QWidget;
class TPompa;

// Results column n (1..3): its head "1 Pompa", "2 Pompy" or "3 Pompy" in
// row 9 over the column's values, right-aligned as they are, with the hint
// of the pumps working (none for an empty hint); and in outOfRange the
// panel that stands over the column's rows rows from 10 on when its pumps
// work out of their range.
QLabel* StationResultsColumn(QGridLayout* grid, int n, int rows, const char* hint, QWidget*& outOfRange);

class TStationResults {
public:
    // Clears the rows of grid except the kept widgets; columns: caption,
    // values 1..n, unit in unitColumn.
    TStationResults(QGridLayout* grid, int unitColumn, std::initializer_list<QWidget*> kept);

    // The upper block: nominal data, filling time [h], allowed and station starts.
    void PumpRows(const TPompa* pump, double czasNapelniania, double lwDop, double lwPompowni);
    // The duty rows from row on, one column per record (nullptr: empty
    // column); values that do not apply read "brak" as in the reports.
    void DutyRows(int row, const std::vector<const TDutyRecord*>& duty, const std::vector<double>& czP);
    // A row of values; a value that does not apply reads "brak" as in the
    // reports, starts that are not positive "brak " when startsRule; a NaN
    // leaves its column empty. names: object names of the value labels,
    // column by column.
    void Row(const char* caption, const std::vector<double>& values, const char* unit, bool startsRule = false,
             int decimals = 2, std::initializer_list<const char*> names = {});
    // A bold heading over the rows below it.
    void Heading(const char* text);
    // A row of bold heads over the value columns ("" leaves one empty).
    void ColumnHeads(std::initializer_list<const char*> heads);

private:
    QLabel* Put(int col, const QString& text);

    QGridLayout* grid_;
    int unitColumn_;
    int row_ = 1;
};
