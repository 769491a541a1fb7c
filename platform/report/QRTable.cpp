/*
 * Lays out rows of text in columns and prints them on a band. Layout works out the wrapped lines,
 * cell places and row heights in design pixels, measuring with the font at the recording
 * resolution. The table's height, the queries and Print all go through it, so what is measured is
 * what is printed. Nothing is cached: each of them lays out the whole table again.
 */
#include "QRTable.h"

#include "QRPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double RowPad = 1;    // design pixels above and below a row's lines
constexpr double SpreadGap = 4; // design pixels kept between a spread cell and the next text
constexpr double LeastShrink = 0.5; // a number printed smaller to fit its column, no smaller than this

// Texts are measured with the font as it is recorded, so that they break
// where they print.
double DesignPerDevice() { return QRScreenDpi / TQRPrinter::RecordDpi; }

QFont RecordFont(const QFont& font)
{
    TQRPrintContext ctx;
    ctx.Dpi = TQRPrinter::RecordDpi;
    return ctx.DeviceFont(font);
}

// The text in lines no wider than width (device pixels); a word wider than
// a line is broken between letters.
QStringList Wrap(const QString& text, const QFontMetricsF& metrics, double width)
{
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        // A paragraph that fits keeps its spaces as they are, and an empty one stays as an empty
        // line; in a wrapped one, runs of spaces become one.
        if (metrics.horizontalAdvance(paragraph) <= width) {
            lines << paragraph;
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString tried = line.isEmpty() ? word : line + u' ' + word;
            if (metrics.horizontalAdvance(tried) <= width) {
                line = tried;
                continue;
            }
            if (!line.isEmpty())
                lines << line;
            line = word;
            // At least one letter is taken off each time, so the loop ends even where the width is
            // less than a letter. The rest stays in line, and the next word may still join it.
            while (line.size() > 1 && metrics.horizontalAdvance(line) > width) {
                qsizetype n = line.size() - 1;
                while (n > 1 && metrics.horizontalAdvance(line.left(n)) > width)
                    --n;
                lines << line.left(n);
                line = line.mid(n);
            }
        }
        lines << line;
    }
    return lines;
}

} // namespace

// Takes back the base's default height, so that a table without rows needs no room.
TQRTable::TQRTable(TQRBand* band) : TQRPrintable(band) { SetHeight(0); }

void TQRTable::SetColumns(std::vector<TQRColumn> columns)
{
    columns_ = std::move(columns);
    FitHeight();
}

void TQRTable::SetRows(QList<QStringList> rows)
{
    rows_ = std::move(rows);
    FitHeight();
}

void TQRTable::SetMinHeight(int height)
{
    minHeight_ = height;
    FitHeight();
}

// The rows are measured with the font, width and spread setting in force at this call; a later
// change to one of these counts only when the height is fitted again.
void TQRTable::FitHeight() { SetHeight(std::max(minHeight_, RowsHeight())); }

std::vector<TQRTable::TRowLayout> TQRTable::Layout() const
{
    const QFontMetricsF metrics(RecordFont(Font()));
    const double scale = DesignPerDevice();
    const double lineStep = metrics.lineSpacing() * scale;
    std::vector<TRowLayout> layout;
    double top = 0;
    for (const QStringList& row : rows_) {
        // Cells beyond the last column are left out, and a short row simply has fewer cells.
        const int count = int(std::min<size_t>(size_t(row.size()), columns_.size()));
        std::vector<double> natural(static_cast<size_t>(count));
        for (int c = 0; c < count; ++c)
            natural[size_t(c)] = metrics.horizontalAdvance(row[c]) * scale;
        // Where the text of the next filled cell after c begins.
        const auto nextInk = [&](int c) {
            for (int n = c + 1; n < count; ++n) {
                if (row[n].isEmpty())
                    continue;
                const TQRColumn& next = columns_[size_t(n)];
                // A text wider than its column wraps inside it, so its ink counts as no wider than
                // the column. A 20-pixel text right-aligned in a column from 100 to 150 begins at
                // 130.
                const double w = std::min(natural[size_t(n)], double(next.width));
                if (next.align & Qt::AlignRight)
                    return next.left + next.width - w;
                if (next.align & Qt::AlignHCenter)
                    return next.left + (next.width - w) / 2;
                return double(next.left);
            }
            // The gap added here is taken off again by the caller, so a text with nothing after it
            // may run to the table's right edge.
            return double(Width()) + SpreadGap;
        };
        TRowLayout r{{}, top, 0};
        // Where the ink of the last filled cell laid out so far ends; 0
        // where there is none.
        const auto inkRight = [&r, &metrics, scale] {
            // The current cell is pushed only after it is laid out, so this sees just the cells
            // before it. The shrink and the limit to the cell's width match what Print draws.
            for (auto it = r.cells.rbegin(); it != r.cells.rend(); ++it) {
                if (it->lines.isEmpty())
                    continue;
                double widest = 0;
                for (const QString& line : it->lines)
                    widest = std::max(widest, metrics.horizontalAdvance(line) * scale * it->shrink);
                widest = std::min(widest, it->width);
                if (it->align & Qt::AlignRight)
                    return it->left + it->width;
                if (it->align & Qt::AlignHCenter)
                    return it->left + (it->width + widest) / 2;
                return it->left + widest;
            }
            return 0.0;
        };
        int lines = 1;
        for (int c = 0; c < count; ++c) {
            const TQRColumn& column = columns_[size_t(c)];
            double width = column.width;
            const bool left = !(column.align & (Qt::AlignRight | Qt::AlignHCenter));
            // Only left-aligned cells spread, and never to less than their own column. If the next
            // ink begins at 130, a cell at 0 gets 126.
            if (spread_ && left)
                width = std::max(width, nextInk(c) - SpreadGap - column.left);
            // Wrap works in device pixels, so the design width is divided by the scale. An empty
            // cell gets no lines, which is how inkRight passes over it.
            TCell cell{row[c].isEmpty() ? QStringList() : Wrap(row[c], metrics, width / scale), double(column.left),
                       width, column.align};
            // A number (one word right-aligned) too wide for its column
            // takes the room left empty before it, and is printed smaller
            // on one line where it needs more: broken, it would read as two.
            if ((column.align & Qt::AlignRight) && cell.lines.size() > 1 && !row[c].contains(u' ')
                && !row[c].contains(u'\n')) {
                const double right = column.left + width;
                // With the column ending at 140 and the ink before it at 50, the room is 86. A
                // number 60 wide prints full size, one 120 wide is shrunk to 0.72, and one 200
                // wide would need 0.43, below LeastShrink, so it stays broken.
                const double room = right - (inkRight() + SpreadGap);
                const double shrink = std::min(1.0, room / natural[size_t(c)]);
                if (shrink >= LeastShrink) {
                    cell.lines = QStringList{row[c]};
                    cell.shrink = shrink;
                    // The right edge stays where it was; the cell only grows to the left, so the
                    // numbers of a column remain aligned.
                    cell.left = right - room;
                    cell.width = room;
                }
            }
            // The tallest cell sets the row's height. The count starts at 1, so a row of empty
            // cells still takes one line.
            lines = std::max(lines, int(cell.lines.size()));
            r.cells.push_back(std::move(cell));
        }
        r.height = lines * lineStep + 2 * RowPad;
        top += r.height;
        layout.push_back(std::move(r));
    }
    return layout;
}

int TQRTable::RowsHeight() const
{
    const std::vector<TRowLayout> layout = Layout();
    // Rounded up, so that the last row is not cut by a fraction of a pixel.
    return layout.empty() ? 0 : int(std::ceil(layout.back().top + layout.back().height));
}

QList<double> TQRTable::RowTops() const
{
    QList<double> tops;
    for (const TRowLayout& row : Layout())
        tops << row.top;
    return tops;
}

QStringList TQRTable::CellLines(int row, int column) const
{
    const std::vector<TRowLayout> layout = Layout();
    // The row is checked before its cells are looked at, and against the laid-out cells, as a
    // short row has fewer than there are columns.
    if (row < 0 || size_t(row) >= layout.size() || column < 0 || size_t(column) >= layout[size_t(row)].cells.size())
        return {};
    return layout[size_t(row)].cells[size_t(column)].lines;
}

void TQRTable::Print(TQRPrintContext& ctx, int ofsX, int ofsY)
{
    const std::vector<TRowLayout> layout = Layout();
    // Must be the same step as in Layout, whatever the resolution of ctx, or the lines would drift
    // from the row heights.
    const double lineStep = QFontMetricsF(RecordFont(Font())).lineSpacing() * DesignPerDevice();
    const double x0 = Left() + ofsX, y0 = Top() + ofsY;
    const auto device = [&ctx](double x, double y, double w, double h) {
        // Each edge is converted by itself, as in PrintRect, so that adjoining boxes share no
        // pixels.
        const QPoint tl(ctx.XPos(x), ctx.YPos(y));
        return QRect(tl, QPoint(ctx.XPos(x + w) - 1, ctx.YPos(y + h) - 1));
    };
    QPainter& p = *ctx.Canvas;
    p.save();
    p.setFont(ctx.DeviceFont(Font()));
    for (size_t r = 0; r < layout.size(); ++r) {
        const TRowLayout& row = layout[r];
        for (size_t c = 0; c < row.cells.size(); ++c) {
            const TCell& cell = row.cells[c];
            // Set for each cell, since the colour may differ and the rule under the former row
            // changes the pen.
            p.setPen(CellColor ? CellColor(int(r), int(c)) : QColor(Qt::black));
            QFont font = ctx.DeviceFont(Font());
            // Cut to whole pixels, so that rounding does not make the number wider than its room:
            // 83 pixels at 0.72 become 59.
            if (cell.shrink < 1)
                font.setPixelSize(std::max(1, int(font.pixelSize() * cell.shrink)));
            p.setFont(font);
            // A number printed smaller stands on the line's baseline.
            const double sink = (1 - cell.shrink) * QFontMetricsF(RecordFont(Font())).ascent() * DesignPerDevice();
            // With shrink 0.8 and an ascent of 10, sink is 2: the smaller ascent of 8 then ends at
            // 10, level with the full-size text beside it.
            for (qsizetype k = 0; k < cell.lines.size(); ++k)
                p.drawText(device(x0 + cell.left, y0 + row.top + RowPad + sink + double(k) * lineStep, cell.width,
                                  lineStep),
                           int(cell.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextDontClip |
                               Qt::TextSingleLine,
                           cell.lines[k]);
        }
        if (rowRules_) {
            p.setPen(QPen(Qt::black, std::max(1, ctx.XPos(1))));
            // This is also the top of the next row; RowPad keeps the texts on both sides off the
            // rule.
            const int y = ctx.YPos(y0 + row.top + row.height);
            p.drawLine(ctx.XPos(x0), y, ctx.XPos(x0 + Width()) - 1, y);
        }
    }
    p.restore();
    // Called after the restore, so that the frame is drawn last, over the texts and rules.
    TQRPrintable::Print(ctx, ofsX, ofsY);
}
