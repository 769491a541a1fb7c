#pragma once
// Rows of cells under columns. A cell wraps at its column's width (a number,
// one right-aligned word, takes the room left empty before it instead, and
// is printed smaller on one line where it needs more, down to half the
// font's size, on the line's baseline); a row is
// as tall as its tallest cell and every cell of a row starts at the row's
// top, so no cell ever stands beside another row's cells. The control is
// as tall as its rows (at least its minimum height), so the band that
// holds it can grow with it.
#include "QRPrintable.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <vector>

struct TQRColumn {
    int left = 0, width = 0; // design pixels from the control's left edge
    Qt::Alignment align = Qt::AlignLeft;
};

class TQRTable : public TQRPrintable {
    Q_OBJECT
public:
    explicit TQRTable(TQRBand* band);

    const std::vector<TQRColumn>& Columns() const { return columns_; }
    void SetColumns(std::vector<TQRColumn> columns);
    // A row may have fewer cells than there are columns. Sets the height.
    const QList<QStringList>& Rows() const { return rows_; }
    void SetRows(QList<QStringList> rows);
    int MinHeight() const { return minHeight_; }
    void SetMinHeight(int height);
    // With spread, a cell may take the room its row leaves empty beside it
    // (headings and captions over several columns); otherwise it wraps at
    // its own column's width.
    void SetSpread(bool spread) { spread_ = spread; }
    // A line under every row.
    void SetRowRules(bool rules) { rowRules_ = rules; }
    // The colour of a cell's text; black without it.
    std::function<QColor(int row, int column)> CellColor;

    // The height of the rows, design pixels.
    int RowsHeight() const;
    // The top of each row from the control's top, design pixels.
    QList<double> RowTops() const;
    // The lines a cell prints.
    QStringList CellLines(int row, int column) const;

    void Print(TQRPrintContext& ctx, int ofsX, int ofsY) override;

private:
    struct TCell {
        QStringList lines;
        double left, width; // design pixels
        Qt::Alignment align;
        double shrink = 1; // of the font, for a number printed smaller to fit
    };
    struct TRowLayout {
        std::vector<TCell> cells;
        double top, height;
    };
    std::vector<TRowLayout> Layout() const;
    void FitHeight();

    std::vector<TQRColumn> columns_;
    QList<QStringList> rows_;
    int minHeight_ = 0;
    bool spread_ = false, rowRules_ = false;
};
