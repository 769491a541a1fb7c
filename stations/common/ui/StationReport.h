#pragma once
// Pieces every station report shares: the project name, value labels
// filled when they print, the results columns of one to three pumps, the
// discharge-element table and the tank drawing box.
#include "pipeline/PipelineUi.h"
#include "pump/Pompa.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <vector>

class QPainter;
class QRect;
class TDXFDrawing;
class TKopZad;
class TQRBand;
class TQRLabel;
class TZadanie;

namespace StationReport {

// The task's file name without its folder; "Bez nazwy" for a task never saved.
QString ProjectName(const TZadanie* task);
// value by mask; "brak" for a result that does not apply (-1).
QString ResultText(double value, const QString& mask);

// A fixed text; pointSize 0 keeps the report's font.
TQRLabel* Text(TQRBand* band, int left, int top, const QString& caption, int pointSize = 0, bool bold = false,
               const QColor& color = Qt::black);
// Size (0 keeps it), weight and colour of a label's text.
void Emphasize(TQRLabel* label, int pointSize, bool bold, const QColor& color = Qt::black);
// A text computed when the band prints.
TQRLabel* Value(TQRBand* band, int left, int top, int width, std::function<QString()> text,
                Qt::Alignment align = Qt::AlignRight);
// Lines on the chosen sides of a band width pixels wide.
struct TSides {
    bool left = false, top = false, right = false, bottom = false;
};
void FrameBand(TQRBand* band, int width, TSides sides);

// A row of a data column: caption, value, unit; a heading's value (if any)
// is printed beside it in the heading's style.
struct TDataRow {
    QString caption;
    std::function<QString()> value;
    QString unit;
    bool heading = false;
};
struct TColumnLayout {
    int captionLeft, valueLeft, valueWidth, unitLeft;
    bool headingBold = false;
    bool headingValueItalic = false;
    int rowStep = 17, headingStep = 24;
};
// The rows from top down; returns the top of the next row.
int BuildDataColumn(TQRBand* band, const TColumnLayout& layout, int top, const std::vector<TDataRow>& rows);
// Values of the report's task for data rows, computed when the band prints:
// a number by mask, "brak" when it cannot be computed, empty without a
// task. Task points at the report's own pointer, which the window sets
// after the layout is built.
template <class Task>
struct TTaskValues {
    const QPointer<Task>* task;

    std::function<QString()> operator()(std::function<double(Task&)> value, const char* mask = "0.00") const
    {
        return [task = task, value = std::move(value), mask] {
            return *task ? FormatOrBrak([&] { return value(**task); }, QString::fromLatin1(mask)) : QString();
        };
    }
    // A value of the task's selected pump; empty without one.
    std::function<QString()> Pump(std::function<double(Task&, TPompa&)> value) const
    {
        return [task = task, value = std::move(value)] {
            TPompa* pump = *task ? (*task)->GetSelectedPompa() : nullptr;
            return pump ? FormatOrBrak([&] { return value(**task, *pump); }, QStringLiteral("0.00")) : QString();
        };
    }
    std::function<QString()> PumpName() const
    {
        return [task = task] {
            TPompa* pump = *task ? (*task)->GetSelectedPompa() : nullptr;
            return pump ? pump->GetNazwa() : QString();
        };
    }
};

// A row of the results: caption, value for n pumps in parallel, mask, unit.
struct TResultRow {
    QString caption;
    std::function<double(int n)> value;
    QString mask, unit;
};
struct TResultsLayout {
    QString heading;
    int captionLeft = 4;
    bool headingBold = false;
    int firstColumn = 284, columnStep = 68;
};
// The heading, one column per pump count 1..pumps (boldColumn's values in
// bold; 0 for none) and the units after the last column.
void BuildResultsBand(TQRBand* band, const TResultsLayout& layout, int pumps, int boldColumn,
                      const std::vector<TResultRow>& rows);

// The discharge elements at one flow, a column per list.
struct TElementTable {
    QString flow; // [m3/h], or "brak"
    QStringList lp, name, count, diameter, loss, velocity;
};
// The rows of the pipeline's elements at qm3h [m3/h]. The pipeline's flow
// is set for the losses under its update lock and then put back, so the
// task is as it was. A loss or velocity that cannot be computed (a zero
// inner diameter) reads "brak"; so does every value at a flow below zero
// (no duty point) or
// without a liquid.
TElementTable ElementTable(TKopZad& kop, double qm3h);
// Heading, flow line, column captions and the six columns, refilled from
// table each time the band prints.
void BuildElementBand(TQRBand* band, std::function<TElementTable()> table);

// The drawing shrunk to its proportions from area's top-left corner, lines
// 0.2 mm wide but at least a device pixel; a text when there is none.
void PaintTankDrawing(const TDXFDrawing* drawing, const QRect& area, QPainter& canvas, double dpi);

} // namespace StationReport
