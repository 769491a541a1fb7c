#pragma once
// Laying out the data sheets of the catalogue: labels, rows of caption,
// value and unit, and paint boxes at design-pixel positions of a band.
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class TQRBand;
class TQRLabel;
class TQRPrintable;
class TQRTable;
class TQZXPaintBox;

TQRLabel* AddReportLabel(TQRBand* band, const QString& caption, int left, int top, int width = 200,
                         Qt::Alignment align = Qt::AlignLeft);
// caption at left, the value (returned, right-aligned) at valueLeft, unit after it.
TQRLabel* AddReportRow(TQRBand* band, const QString& caption, const QString& unit, int left, int valueLeft, int top);
// A heading in bold.
TQRLabel* AddReportHeading(TQRBand* band, const QString& caption, int left, int top, int width = 300);
TQZXPaintBox* AddReportBox(TQRBand* band, int left, int top, int width, int height);

// A row whose value is read when the band prints.
struct TReportValueRow {
    const char* caption;  // UTF-8
    const char* unit;     // UTF-8; empty for none
    std::function<QString()> value;
};
// The rows from top, rowHeight apart; the top after them.
int AddReportValueRows(TQRBand* band, int left, int valueLeft, int top, int rowHeight,
                       std::initializer_list<TReportValueRow> rows);

// A list of lines under each other, each wrapping at the list's width, at
// least height tall. As it grows past that height the band's controls
// under it move down by as much, and the band grows with them.
class TReportList {
public:
    TReportList(TQRBand* band, int left, int top, int width, int height);

    void SetLines(const QStringList& lines);
    TQRTable* Table() const { return table_; }

private:
    TQRBand* band_;
    TQRTable* table_;
    int height_;
    int bandHeight_ = -1;                            // as built
    std::vector<std::pair<TQRPrintable*, int>> below_; // the controls under the list, their tops as built
};
