#pragma once
// The results tab's table of a Sedv-family window: caption, one value per
// pump-count column and the unit; rows below the pump's nominal data are
// rebuilt on every fill, the kept widgets stay.
#include "DutyRecord.h"

#include <QString>
#include <initializer_list>
#include <vector>

class QGridLayout;
class QWidget;
class TPompa;

class TStationResults {
public:
    // Clears the rows of grid except the kept widgets; columns: caption,
    // values 1..n, unit in unitColumn.
    TStationResults(QGridLayout* grid, int unitColumn, std::initializer_list<QWidget*> kept);

    // The upper block: nominal data, filling time [h], allowed and station starts.
    void PumpRows(const TPompa* pump, double czasNapelniania, double lwDop, double lwPompowni);
    // The duty rows from row on, one column per record (nullptr: empty column).
    void DutyRows(int row, const std::vector<const TDutyRecord*>& duty, const std::vector<double>& czP);
    // A row of values; starts that are not positive read "brak " when startsRule.
    void Row(const char* caption, const std::vector<double>& values, const char* unit, bool startsRule = false,
             int decimals = 2);

private:
    void Put(int col, const QString& text);

    QGridLayout* grid_;
    int unitColumn_;
    int row_ = 1;
};
