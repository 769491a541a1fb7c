#pragma once
// Pieces every station report shares: the window hooks, flows in a unit,
// the page header, the project name, value labels filled when they print,
// the results columns of one to three pumps, the discharge-element table,
// the diagram squares, the motor rows and the tank drawing box.
#include "ProjectName.h"
#include "pipeline/PipelineUi.h"
#include "pump/Pompa.h"
#include "DutyRecord.h"
#include "QRShape.h"
#include "RealPointRec.h"
#include "SectionFit.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QPainter;
class QRect;
class TDXFDrawing;
class TKopZad;
class TQRBand;
class TQRLabel;
class TRaportPusty;
class TZadanie;

namespace StationReport {

// What a report asks of the window that hosts it; every hook may be empty
// (a report built from a task alone).
struct TReportHost {
    // Brings the window's starts chart, results and tank tabs up to date.
    std::function<void()> refresh;
    // The text of the window's filling-time label.
    std::function<QString()> fillingTime;
    // The window's head and power diagrams.
    std::function<void(const QRect& area, QPainter& canvas)> paintHead, paintPower;
};

// How a report shows flows stored in m3/h: converted and labelled.
struct TFlowText {
    std::function<double(double m3h)> convert;
    QString unit;
    QString mask = QStringLiteral("0.00"); // the digits that tell flows apart in that unit
};
// Flows as stored, with the report's own unit caption.
TFlowText M3hFlow(const QString& unit);
// Flows in the user's flow unit, as it is when the report is built, with
// its label.
TFlowText UserFlow();

// The mark of a result that does not apply.
constexpr double kNotApplicable = -1;
inline bool Applies(double value) { return value != kNotApplicable; }
// value by mask; "brak" for a result that does not apply. The reports and
// the results tabs of the stations show results so.
QString ResultText(double value, const QString& mask);
// Not applicable ("brak") for a time or count that is not above 0.
inline double Positive(double v) { return v > 0 ? v : kNotApplicable; }
// The window's filling-time text, else the time in hours as minutes.
QString FillingTime(const TReportHost& host, double hours);
// "Nieprzejazdowa" for a tank under a green area, else "Przejazdowa".
QString Konstrukcja(bool czyTeren);

// The page of a report: margins in tenths of a millimetre and the
// report's font, 10 points of family.
struct TPageMargins {
    int left, top, right, bottom;
};
void SetPage(TRaportPusty& report, const TPageMargins& margins, const QString& family);

// The page header of the station reports: a frame, a line at lineTop, the
// task line and the project's name; the empty title band under it.
struct THeaderLayout {
    QString title;
    int titleTop, projectTop, projectLeft, lineTop;
};
void BuildHeader(TRaportPusty& report, const THeaderLayout& layout, std::function<QString()> project);

// A fixed text; pointSize 0 keeps the report's font.
TQRLabel* Text(TQRBand* band, int left, int top, const QString& caption, int pointSize = 0, bool bold = false,
               const QColor& color = Qt::black);
// Size (0 keeps it), weight and colour of a label's text.
void Emphasize(TQRLabel* label, int pointSize, bool bold, const QColor& color = Qt::black);
// A text computed when the band prints.
TQRLabel* Value(TQRBand* band, int left, int top, int width, std::function<QString()> text,
                Qt::Alignment align = Qt::AlignRight);
// A horizontal or vertical line.
TQRShape* Line(TQRBand* band, TQRShapeType kind, int left, int top, int width, int height);
// Lines on the chosen sides of a band width pixels wide; they follow the
// band's height when it grows.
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
    int headingPointSize = 14;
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
        return (*this)(std::move(value), QString::fromLatin1(mask));
    }
    std::function<QString()> operator()(std::function<double(Task&)> value, const QString& mask) const
    {
        return [task = task, value = std::move(value), mask] {
            return *task ? FormatOrBrak([&] { return value(**task); }, mask) : QString();
        };
    }
    // A time of the task [h] in minutes; "brak" for one that is not above 0.
    std::function<QString()> Minutes(std::function<double(Task&)> hours) const
    {
        return [task = task, hours = std::move(hours)] {
            return *task ? ResultText(Positive(hours(**task) * 60), QStringLiteral("0.00")) : QString();
        };
    }
    // A value of the task's selected pump; empty without one.
    std::function<QString()> Pump(std::function<double(Task&, TPompa&)> value,
                                  const QString& mask = QStringLiteral("0.00")) const
    {
        return [task = task, value = std::move(value), mask] {
            TPompa* pump = *task ? (*task)->GetSelectedPompa() : nullptr;
            return pump ? FormatOrBrak([&] { return value(**task, *pump); }, mask) : QString();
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

// A row of the results: caption, value for n pumps in parallel, mask, unit;
// a value that does not apply prints absent.
struct TResultRow {
    QString caption;
    std::function<double(int n)> value;
    QString mask, unit;
    QString absent = QStringLiteral("brak");
};
struct TResultsLayout {
    QString heading;
    int captionLeft = 4;
    bool headingBold = false;
    int firstColumn = 284, columnStep = 68;
    int headingPointSize = 14, columnsTop = 24, rowStep = 15, valueWidth = 62;
    int unitLeft = 0; // 0: right after the last column
    int headingLeft = -1, headingTop = 2; // headingLeft -1: at the captions
    // Of the column captions and values in their boxes.
    Qt::Alignment valueAlign = Qt::AlignRight;
    // Whether column n prints, asked when the band prints; empty: always.
    std::function<bool(int n)> shown;
    // The bold column asked when the band prints (0: none); empty: the
    // column given when the band is built.
    std::function<int()> boldAtPrint;
};
// The heading, one column per pump count 1..pumps (boldColumn's values in
// bold; 0 for none) and the units.
void BuildResultsBand(TQRBand* band, const TResultsLayout& layout, int pumps, int boldColumn,
                      const std::vector<TResultRow>& rows);

// The rows of the results of one to three pumps: the duty record of n
// pumps (nullptr when there is none), the pumping time [h] and the starts
// per hour of n pumps; flows as flow says. A time or a count that is not
// above 0 prints " - ", any other value without a duty point "brak".
struct TResultSource {
    std::function<const TDutyRecord*(int n)> record;
    std::function<double(int n)> hours, starts;
    TFlowText flow;
    QString energyCaption = QStringLiteral("Zużycie jednostkowe energii");
};
std::vector<TResultRow> ResultRows(const TResultSource& source);

// The discharge elements at one flow, a column per list.
struct TElementTable {
    QString flow; // [m3/h], or "brak"
    QStringList lp, name, count, diameter, loss, velocity;
};
// The riser's row of an element table.
struct TRiserRow {
    QString name, diameter; // diameter [mm] as printed
    int count;              // pumps running
    double loss, velocity;  // [m], [m/s]
};
// The rows of the pipeline's elements at qm3h [m3/h]. The pipeline's flow
// is set for the losses under its update lock and then put back, so the
// task is as it was. A loss or velocity that cannot be computed (a zero
// inner diameter) reads "brak"; so does every value at a flow below zero
// (no duty point) or
// without a liquid. Without a pipeline (kop nullptr) the table has no rows.
TElementTable ElementTable(TKopZad* kop, double qm3h);
// The same with the riser's row first, numbered number, and the pipeline's
// elements numbered on from it.
TElementTable ElementTable(TKopZad* kop, double qm3h, const TRiserRow& riser, int number);
// The riser's row before the table's rows, lp in its first column.
void PrependRiser(TElementTable& table, const TRiserRow& riser, const QString& lp);

struct TElementColumn {
    int left, width;
};
// Where an element band puts its parts. The default is the plain table of
// the Sedv, Pelv and Dorv reports; a ruled table draws lines round the
// captions, under each row and between the columns. Either way one row
// stands for one element, all its cells at the row's top, grown as a whole
// when a cell wraps, and the rows and the band grow with the list.
struct TElementBandLayout {
    QString heading = QStringLiteral("Elementy układu tłocznego"); // empty: none
    int headingLeft = 232, headingPointSize = 18;
    bool headingBold = false;
    QString flowCaption = QStringLiteral("Wydajność obliczeniowa Q=");
    QString flowUnit = QStringLiteral("[ m3/h ]"); // of the table's flow
    int flowTop = 44, flowValueLeft = 190, flowUnitLeft = 270;
    int captionsTop = 100, rowsTop = 130, rowsHeight = 50;
    std::array<TElementColumn, 6> columns{{{4, 30}, {44, 250}, {300, 50}, {360, 120}, {490, 80}, {580, 100}}};
    bool ruled = false;
    int width = 698; // of the ruled table
};
// Heading, flow line, column captions and the six columns, refilled from
// table each time the band prints.
void BuildElementBand(TQRBand* band, std::function<TElementTable()> table, const TElementBandLayout& layout = {});

// The window's head and power diagrams in two 420-pixel squares at the
// left of band, at top 8 and powerTop.
void BuildDiagramBoxes(TQRBand* band, const TReportHost* host, int powerTop);
// The motor of the selected pump from the maker's motor table, under the
// heading "Parametry silnika"; motorEta gives the motor's efficiency.
std::vector<TDataRow> MotorRows(std::function<TPompa*()> pump, std::function<QString()> motorEta);

// The drawing made readable in area and shrunk to its proportions from
// area's top-left corner, lines 0.2 mm wide but at least a device pixel; a
// text when there is none. Where it would meet keepClear (the data printed
// over the box), it is drawn in the part of area beside or under keepClear
// that holds it largest, made readable there.
void PaintTankDrawing(const TSectionSource& drawing, const QRect& area, QPainter& canvas, double dpi,
                      const QRect& keepClear = {});
// Where a drawing of the given extents goes in area so that it stays off
// keepClear: its place shrunk to its proportions from area's top-left
// corner when that misses keepClear, else the part of area left of, right
// of, above or under keepClear in which it is largest (device pixels).
QRect AreaClearOf(const QRect& area, const QRect& keepClear, const TRealRect& extents);

} // namespace StationReport
