/*
 * Assembles the blocks of a printed station report: page and header, data columns, the results per
 * pump count, the pipeline element table, the diagrams and the tank drawing. Building only places
 * labels and shapes; most values are fetched by callbacks when a band prints, so what those
 * callbacks capture must outlive the report. ResultRows prepares the rows that BuildResultsBand
 * lays out, and an ElementTable is the text that BuildElementBand prints. A value that does not
 * apply travels as kNotApplicable and becomes a word such as "brak" only when it is formatted. The
 * flow unit is the exception to late reading: UserFlow fixes it at build time.
 */
#include "StationReport.h"
#include "TankDrawingView.h"

#include "dxf/DXFDraws.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "opor.h"
#include "pipeline/PipelineUi.h"
#include "databases/DBPompy.h"
#include "FlowUnits.h"
#include "QRBand.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "QRPaintBox.h"
#include "QRShape.h"
#include "QRTable.h"
#include "PodgladRaportU.h" // completes the preview RaportPustyU.h points to
#include "RaportPustyU.h"
#include "SysUtils.h"
#include "ZadU.h"
#include "Zx_DB.h"
#include "ZxMath.h"
#include "PlaneGeometry.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>

namespace StationReport {

namespace {

constexpr int RowHeight = 17;
constexpr double TankPenMm = 0.2;

// A size of 0 keeps the base font's size, but bold is set either way, so false also removes it
// from a bold base.
QFont SizedFont(const QFont& base, int pointSize, bool bold)
{
    QFont font = base;
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}


// Restores the pipeline's flow and releases its update lock however the
// table ends.
class TFlowGuard {
public:
    // The flow is saved before the lock is taken; the guard must therefore be created before
    // anyone calls SetQ.
    explicit TFlowGuard(TKopZad& kop) : kop_(kop), q_(kop.GetQ()) { kop_.BeginUpdate(); }
    ~TFlowGuard()
    {
        // The old flow goes back while the lock is still held, so the pipeline is unlocked only in
        // its original state.
        kop_.SetQ(q_);
        kop_.EndUpdate();
    }
    // A copy would restore the flow and release the lock a second time.
    TFlowGuard(const TFlowGuard&) = delete;
    TFlowGuard& operator=(const TFlowGuard&) = delete;

private:
    TKopZad& kop_;
    double q_;
};

// Appends exactly one text to each of the six lists, which keeps them parallel by index. The
// diameter is turned from metres into millimetres: 0.1 gives "100.0".
void AddElementRow(TElementTable& table, int index, TElemAbstract& elem, TCieczPlyw* flow, bool hasFlow)
{
    const QString brak = QStringLiteral("brak");
    table.lp << QString::number(index + 1);
    table.name << elem.Nazwa();
    table.count << FormatFloat(QStringLiteral("0"), elem.l());
    table.diameter << FormatFloat(QStringLiteral("0.0"), elem.d() * 1000);
    // hasFlow is tested before the lambdas are made, so flow, which is null for a pipeline without
    // a liquid, is not dereferenced then.
    table.loss << (hasFlow ? FormatOrBrak([&] { return elem.dH(flow); }, QStringLiteral("0.00")) : brak);
    table.velocity << (hasFlow ? FormatOrBrak([&] { return CheckedDivide(flow->GetQ(), CircleArea(elem.d())); },
                                              QStringLiteral("0.00"))
                               : brak);
}

} // namespace

TQRShape* Line(TQRBand* band, TQRShapeType kind, int left, int top, int width, int height)
{
    auto* line = new TQRShape(band, kind);
    line->SetBounds(left, top, width, height);
    return line;
}

TFlowText M3hFlow(const QString& unit)
{
    return {[](double q) { return q; }, unit};
}

TFlowText UserFlow()
{
    // The unit of the moment the report is built, so that a later change of
    // the unit never prints values under another unit's label.
    const double perM3h = M3hToFlowUnit(1);
    // One factor serves all values, so the unit must be proportional to m3/h: in l/s, 1 m3/h is
    // about 0.278 and 36 m3/h prints as 10. Label and mask are read at the same moment as the
    // factor.
    return {[perM3h](double q) { return q * perM3h; }, GetFlowUnitLabel(), FlowResultMask()};
}

// A text supplied by the host takes precedence over the computed one. Otherwise hours become
// minutes, 0.25 giving 15.00, and a time that does not apply gives "brak".
QString FillingTime(const TReportHost& host, double hours)
{
    if (host.fillingTime)
        return host.fillingTime();
    return ResultText(Positive(hours * 60), QStringLiteral("0.00 "));
}

QString Konstrukcja(bool czyTeren)
{
    return czyTeren ? QStringLiteral("Nieprzejazdowa") : QStringLiteral("Przejazdowa");
}

void SetPage(TRaportPusty& report, const TPageMargins& margins, const QString& family)
{
    report.Page().LeftMargin = margins.left;
    report.Page().TopMargin = margins.top;
    report.Page().RightMargin = margins.right;
    report.Page().BottomMargin = margins.bottom;
    QFont font(family);
    font.setPointSize(10);
    report.SetFont(font);
}

void BuildHeader(TRaportPusty& report, const THeaderLayout& layout, std::function<QString()> project)
{
    constexpr int Width = 698;
    TQRBand* header = report.Naglowek;
    header->SetHeight(121);
    FrameBand(header, Width, {true, true, true, true});
    Line(header, qrsHorLine, 0, layout.lineTop, Width, 1);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(11);
    Text(header, 0, layout.titleTop, layout.title)->SetWidth(Width);
    // A title that begins with a space marks an indented header, and the project caption is then
    // indented to match.
    Text(header, 0, layout.projectTop,
         layout.title.startsWith(u' ') ? QStringLiteral("   PROJEKT:") : QStringLiteral("PROJEKT:"));
    // Reaches only labels that already exist in the band, so the captions must be created before
    // this loop. The project value is added after it and gets the font itself.
    for (TQRPrintable* label : header->findChildren<TQRLabel*>())
        label->SetFont(font);
    Value(header, layout.projectLeft, layout.projectTop, 590, std::move(project), Qt::AlignLeft)->SetFont(font);
    report.TytulNaPustym->SetHeight(0);
}

QString ResultText(double value, const QString& mask)
{
    return Applies(value) ? FormatFloat(mask, value) : QStringLiteral("brak");
}

// The width of 120 is only a start; callers with longer or aligned texts set their own afterwards.
TQRLabel* Text(TQRBand* band, int left, int top, const QString& caption, int pointSize, bool bold,
               const QColor& color)
{
    auto* label = new TQRLabel(band, caption);
    label->SetBounds(left, top, 120, RowHeight);
    Emphasize(label, pointSize, bold, color);
    return label;
}

void Emphasize(TQRLabel* label, int pointSize, bool bold, const QColor& color)
{
    // With size 0 and bold false the font is left as it is, so such a call does not clear an
    // earlier bold. The colour below is set on each call, even when only bold was wanted.
    if (pointSize > 0 || bold)
        label->SetFont(SizedFont(label->Font(), pointSize, bold));
    label->SetTextColor(color);
}

// The text is asked for at printing, not here. An empty function would throw when called, so
// callers with an optional value test it first.
TQRLabel* Value(TQRBand* band, int left, int top, int width, std::function<QString()> text, Qt::Alignment align)
{
    auto* label = new TQRLabel(band);
    label->SetBounds(left, top, width, RowHeight);
    label->SetAlignment(align);
    label->OnPrint = [text = std::move(text)](QString& value) { value = text(); };
    return label;
}

void FrameBand(TQRBand* band, int width, TSides sides)
{
    band->Frame() = {.DrawLeft = sides.left, .DrawTop = sides.top, .DrawRight = sides.right,
                     .DrawBottom = sides.bottom};
    band->SetFrameWidth(width);
}

// Stacks the rows downwards and returns the top for whatever follows. From top 10, one heading
// with a step of 20 and two rows with a step of 17 give 64. A heading's unit is not printed.
int BuildDataColumn(TQRBand* band, const TColumnLayout& layout, int top, const std::vector<TDataRow>& rows)
{
    for (const TDataRow& row : rows) {
        if (row.heading) {
            Text(band, layout.captionLeft, top, row.caption, layout.headingPointSize, layout.headingBold, Qt::blue);
            if (row.value) {
                TQRLabel* value = Value(band, layout.captionLeft + 100, top, 280, row.value, Qt::AlignLeft);
                // The heading's value is bold whatever headingBold says for its caption.
                Emphasize(value, layout.headingPointSize, true, Qt::blue);
                // The font is read back after Emphasize, so italic is added to the size and weight
                // just set.
                QFont font = value->Font();
                font.setItalic(layout.headingValueItalic);
                value->SetFont(font);
            }
            top += layout.headingStep;
            continue;
        }
        Text(band, layout.captionLeft, top, row.caption);
        if (row.value)
            Value(band, layout.valueLeft, top, layout.valueWidth, row.value);
        if (!row.unit.isEmpty())
            Text(band, layout.unitLeft, top, row.unit);
        top += layout.rowStep;
    }
    return top;
}

// Lays out a grid with one row per quantity and one column per number of running pumps, counted
// from 1. With firstColumn 200 and columnStep 80 the third column starts at 360. Columns hidden by
// layout.shown keep their place and print empty.
void BuildResultsBand(TQRBand* band, const TResultsLayout& layout, int pumps, int boldColumn,
                      const std::vector<TResultRow>& rows)
{
    // A negative headingLeft means "as the captions", so 0 is a real position here.
    Text(band, layout.headingLeft >= 0 ? layout.headingLeft : layout.captionLeft, layout.headingTop, layout.heading,
         layout.headingPointSize, layout.headingBold, Qt::blue);
    // Only three captions exist, so pumps must not exceed 3.
    static const char* const columns[] = {"1 pompa", "2 pompy", "3 pompy"};
    // The visibility test is copied into the label and asked at each printing; without one the
    // caption always shows.
    const auto shown = [&layout](int n, QString text) {
        return [shown = layout.shown, n, text = std::move(text)] { return !shown || shown(n) ? text : QString(); };
    };
    for (int n = 1; n <= pumps; ++n)
        Value(band, layout.firstColumn + (n - 1) * layout.columnStep, layout.columnsTop, layout.valueWidth,
              shown(n, QString::fromUtf8(columns[n - 1])), layout.valueAlign);
    // Unlike headingLeft, a unitLeft of 0 means automatic: just past the last column, 200 + 3 * 80
    // = 440 for three pumps.
    const int unitLeft = layout.unitLeft > 0 ? layout.unitLeft : layout.firstColumn + pumps * layout.columnStep;
    int top = layout.columnsTop + layout.rowStep + 1;
    std::vector<std::pair<int, TQRLabel*>> values; // column, label
    for (const TResultRow& row : rows) {
        Text(band, layout.captionLeft, top, row.caption);
        for (int n = 1; n <= pumps; ++n) {
            // The row is captured by copy, because the caller's vector may be gone by the time the
            // label prints.
            TQRLabel* value =
                Value(band, layout.firstColumn + (n - 1) * layout.columnStep, top, layout.valueWidth,
                      [row, n, shown = layout.shown] {
                          // A hidden column returns an empty text before row.value is called, so
                          // it prints neither a number nor the row's word for a missing one.
                          if (shown && !shown(n))
                              return QString();
                          const double v = row.value(n);
                          return Applies(v) ? FormatFloat(row.mask, v) : row.absent;
                      },
                      layout.valueAlign);
            // A fixed choice of the bold column, made while building; boldAtPrint below overrides
            // it when set.
            if (n == boldColumn)
                Emphasize(value, 0, true);
            values.emplace_back(n, value);
        }
        Text(band, unitLeft, top, row.unit);
        top += layout.rowStep;
    }
    // Replaces any BeforePrint handler the band already had, so a band needing other work at that
    // moment must not set boldAtPrint.
    if (layout.boldAtPrint)
        band->BeforePrint = [values, bold = layout.boldAtPrint](bool&) {
            const int column = bold();
            for (const auto& [n, label] : values) {
                QFont font = label->Font();
                // Bold is set and cleared on every value, so a column chosen at an earlier
                // printing does not stay bold. A number that matches no column leaves none bold.
                font.setBold(n == column);
                label->SetFont(font);
            }
        };
}

// Describes the result rows as functions of the pump count; nothing is computed here. Each
// function holds its own copy of source and asks for the record again whenever a cell prints, so
// the row order here is simply the printed order.
std::vector<TResultRow> ResultRows(const TResultSource& source)
{
    // A field of n pumps' record; -1 ("brak") without a duty point.
    const auto duty = [source](double TDutyRecord::*field, bool flow) {
        return [source, field, flow](int n) {
            const TDutyRecord* r = source.record(n);
            // A missing record and one without a duty point are treated alike.
            if (!r || !r->found())
                return kNotApplicable;
            // Only the two flows go through the unit conversion; head, power, efficiency and the
            // energy figures print as stored.
            return flow ? source.flow.convert(r->*field) : r->*field;
        };
    };
    const auto found = [source](int n) {
        const TDutyRecord* r = source.record(n);
        return r && r->found();
    };
    // A time or a count that is not above 0, as the results tabs show it.
    const QString Dash = QStringLiteral(" - ");
    // Hours become minutes, 0.5 giving 30. The source is asked for times and starts only once a
    // duty point is known to exist.
    const auto time = [source, found](int n) { return found(n) ? Positive(source.hours(n) * 60) : kNotApplicable; };
    const auto starts = [source, found](int n) { return found(n) ? Positive(source.starts(n)) : kNotApplicable; };
    const QString& unit = source.flow.unit;
    return {
        {QStringLiteral("Wydajność pompowni"), duty(&TDutyRecord::Qc, true), source.flow.mask, unit},
        {QStringLiteral("Wydajność pompy"), duty(&TDutyRecord::Q, true), source.flow.mask, unit},
        {QStringLiteral("Wysokość podnoszenia"), duty(&TDutyRecord::H, false), "0.00", "[m]"},
        {QStringLiteral("Moc pobierana z sieci"), duty(&TDutyRecord::Pel, false), "0.00", "[kW]"},
        {QStringLiteral("Sprawność agregatu"), duty(&TDutyRecord::EtaA, false), "0.00", "[ - ]"},
        {QStringLiteral("Czas pompowania"), time, "0.00 ", "[min]", Dash},
        {QStringLiteral("Liczba włączeń"), starts, "0.00 ", "[1/h]", Dash},
        {source.energyCaption, duty(&TDutyRecord::Ejed, false), "0.0000 ", "[kWh/m3]"},
        {QStringLiteral("Koszt jednostkowy"), duty(&TDutyRecord::Kjed, false), "0.0000 ", "[zł/m3]"},
    };
}

// Sets the wanted flow on the shared pipeline, formats all elements at it and lets the guard put
// the old flow back. The result is plain text, so restoring the flow does not change it. A
// negative qm3h means no flow, while 0 counts as one.
TElementTable ElementTable(TKopZad* pipeline, double qm3h)
{
    TElementTable table;
    // Without a pipeline the table has its flow text but no rows.
    if (!pipeline) {
        table.flow = qm3h >= 0 ? FormatFloat(QStringLiteral("0.00"), qm3h) : QStringLiteral("brak");
        return table;
    }
    TKopZad& kop = *pipeline;
    // A pipeline without a liquid still lists its elements, with "brak" for loss and velocity.
    const bool hasFlow = qm3h >= 0 && kop.Ciecz();
    TFlowGuard guard(kop);
    // The pipeline takes m3/s: 36 m3/h is set as 0.01. The flow text below is read back from the
    // pipeline and multiplied by 3600 again.
    if (hasFlow)
        kop.SetQ(qm3h / 3600);
    table.flow = hasFlow ? FormatFloat(QStringLiteral("0.00"), kop.GetQ() * 3600) : QStringLiteral("brak");
    TElemList* list = kop.ElList();
    for (int i = 0; i < list->GetCount(); ++i)
        AddElementRow(table, i, *list->GetElem(i), kop.Ciecz(), hasFlow);
    return table;
}

TElementTable ElementTable(TKopZad* kop, double qm3h, const TRiserRow& riser, int number)
{
    TElementTable table = ElementTable(kop, qm3h);
    // The elements are renumbered before the riser goes in front: with number 1 and two elements
    // the riser is 1 and they become 2 and 3. After the insertion the riser itself would be
    // counted too.
    for (int i = 0; i < table.lp.size(); ++i)
        table.lp[i] = QString::number(number + 1 + i);
    PrependRiser(table, riser, QString::number(number));
    return table;
}

// Like AddElementRow, it must touch all six lists, or the columns below would shift against each
// other. Loss and velocity are formatted as given, with no "brak".
void PrependRiser(TElementTable& table, const TRiserRow& riser, const QString& lp)
{
    const auto f = [](double v) { return FormatFloat(QStringLiteral("0.00"), v); };
    table.lp.prepend(lp);
    table.name.prepend(riser.name);
    table.count.prepend(QString::number(riser.count));
    table.diameter.prepend(riser.diameter);
    table.loss.prepend(f(riser.loss));
    table.velocity.prepend(f(riser.velocity));
}

namespace {

// The ruled table's lines; the vertical ones and the bottom one follow
// the rows' height.
struct TRules {
    std::vector<TQRShape*> vertical;
    TQRShape* bottom = nullptr;
};

// Draws the lines for the rows' designed height. With captionsTop 50, rowsTop 70 and rowsHeight 17
// the horizontal lines stand at 46, 66 and 89, and the vertical ones are 43 high. The two upper
// lines are not returned, as they do not move when the rows grow.
TRules RuleTable(TQRBand* band, const TElementBandLayout& layout)
{
    TRules rules;
    const int top = layout.captionsTop - 4, rowsBottom = layout.rowsTop + layout.rowsHeight;
    for (int y : {top, layout.rowsTop - 4})
        Line(band, qrsHorLine, 0, y, layout.width, 1);
    rules.bottom = Line(band, qrsHorLine, 0, rowsBottom + 2, layout.width, 1);
    std::vector<int> xs{0, layout.width - 1};
    // Starts at the second column, since the left edge already has its line.
    for (size_t c = 1; c < layout.columns.size(); ++c)
        xs.push_back(layout.columns[c].left - 4);
    for (int x : xs)
        rules.vertical.push_back(Line(band, qrsVertLine, x, top, 1, rowsBottom + 2 - top));
    return rules;
}

struct TElementColumnText {
    const char* caption;
    Qt::Alignment align;
    QStringList TElementTable::*lines;
};
// The order here is the printed order and must match layout.columns, which is read by the same
// index. Adding a column needs an entry in both.
constexpr TElementColumnText ElementColumns[] = {
    {"Lp.", Qt::AlignRight, &TElementTable::lp},
    {"Nazwa elementu", Qt::AlignLeft, &TElementTable::name},
    {"Ilość", Qt::AlignRight, &TElementTable::count},
    {"Średnica wew.[mm]", Qt::AlignRight, &TElementTable::diameter},
    {"Opór [m]", Qt::AlignRight, &TElementTable::loss},
    {"V przepł. [m/s]", Qt::AlignRight, &TElementTable::velocity},
};

// One row per element, its six cells side by side.
QList<QStringList> ElementRows(const TElementTable& table)
{
    QList<QStringList> rows;
    for (qsizetype i = 0; i < table.lp.size(); ++i) {
        QStringList row;
        // The length of lp decides the number of rows; a shorter list gives empty cells, because
        // value(i) returns an empty string past the end.
        for (const TElementColumnText& c : ElementColumns)
            row << (table.*c.lines).value(i);
        rows << row;
    }
    return rows;
}

} // namespace

// Places the captions, the flow and an empty table, and fills them just before the band prints.
// The table function is called once per printing, so the flow and the rows come from the same
// calculation.
void BuildElementBand(TQRBand* band, std::function<TElementTable()> table, const TElementBandLayout& layout)
{
    if (!layout.heading.isEmpty())
        Text(band, layout.headingLeft, 4, layout.heading, layout.headingPointSize, layout.headingBold, Qt::blue);
    Text(band, 4, layout.flowTop, layout.flowCaption)->SetWidth(layout.flowValueLeft - 4);
    TQRLabel* flow = Text(band, layout.flowValueLeft, layout.flowTop, QString(), 0, true);
    flow->SetWidth(70);
    flow->SetAlignment(Qt::AlignRight);
    Text(band, layout.flowUnitLeft, layout.flowTop, layout.flowUnit);
    std::vector<TQRColumn> columns;
    for (size_t i = 0; i < std::size(ElementColumns); ++i) {
        const TElementColumnText& c = ElementColumns[i];
        const TElementColumn& place = layout.columns[i];
        TQRLabel* caption = Text(band, place.left, layout.captionsTop, QString::fromUtf8(c.caption));
        caption->SetWidth(place.width);
        caption->SetAlignment(c.align);
        columns.push_back({place.left, place.width, c.align});
    }
    auto* rows = new TQRTable(band);
    rows->SetBounds(0, layout.rowsTop, layout.width, layout.rowsHeight);
    rows->SetColumns(std::move(columns));
    rows->SetMinHeight(layout.rowsHeight);
    rows->SetRowRules(layout.ruled);
    const TRules rules = layout.ruled ? RuleTable(band, layout) : TRules{};
    // The designed height is kept as the base for each printing, so growth does not add up over
    // repeated ones. The band must have its height before this function is called.
    const int height = band->Height();
    // The rows grow as a whole with their longest cell, and the band with them.
    band->BeforePrint = [band, flow, rows, rules, layout, height, table = std::move(table)](bool&) {
        const TElementTable elements = table();
        flow->SetCaption(elements.flow);
        rows->SetRows(ElementRows(elements));
        // Measured after SetRows, as the new texts decide the height. With rowsHeight 17 and a
        // table now 51 high, grow is 34 and a band of 100 becomes 134.
        const int grow = rows->Height() - layout.rowsHeight;
        band->SetHeight(height + grow);
        if (!layout.ruled)
            return;
        // The tops stay put, so each height is the new bottom less the line's top: in the example
        // of RuleTable, 70 + 17 + 34 + 2 - 46 = 77.
        for (TQRShape* line : rules.vertical)
            line->SetHeight(layout.rowsTop + layout.rowsHeight + grow + 2 - line->Top());
        rules.bottom->SetTop(layout.rowsTop + layout.rowsHeight + grow + 2);
    };
}

// The boxes keep pointers to the host's two paint functions, so the host must outlive the report.
// They are looked up at printing, so they may also be assigned after this call; an unset one
// leaves its box empty.
void BuildDiagramBoxes(TQRBand* band, const TReportHost* host, int powerTop)
{
    const auto box = [band](int top, const std::function<void(const QRect&, QPainter&)>* paint) {
        auto* diagram = new TQRPaintBox(band);
        diagram->SetBounds(8, top, 420, 420);
        diagram->OnPrint = [paint](const QRect& area, QPainter& canvas, double) {
            if (*paint)
                (*paint)(area, canvas);
        };
    };
    box(8, &host->paintHead);
    box(powerTop, &host->paintPower);
}

// The pump is asked for anew by each cell at printing, so the rows follow a later change of pump.
// An empty motorEta leaves its row with caption and unit only, as BuildDataColumn tests the
// function.
std::vector<TDataRow> MotorRows(std::function<TPompa*()> pump, std::function<QString()> motorEta)
{
    const auto motor = [pump](const char* field, const char* mask) {
        // Field and mask are kept as bare pointers, so they must be string literals or live
        // equally long.
        return [pump, field, mask]() -> QString {
            TPompa* p = pump();
            // A missing pump, database or motor record gives an empty cell instead of a zero.
            const TDataSet* m = p && p->GetDB() ? p->GetDB()->GetM() : nullptr;
            if (!m)
                return {};
            const QString name = QString::fromLatin1(field);
            // An empty mask marks a text field; the others are read as numbers, with 0 as the
            // default.
            return *mask ? FormatFloat(QString::fromLatin1(mask), GetFieldFloat(m, name, 0))
                         : GetFieldStr(m, name, {});
        };
    };
    return {
        {"Parametry silnika", {}, {}, true},
        {"Typ silnika", motor("M_ID", ""), {}},
        {"Moc znamionowa", motor("M_PZN", "0.00"), "[kW]"},
        {"Obroty znamionowe", motor("M_NZN", "0"), "[obr/min]"},
        {"Napięcie", motor("NAP", "0"), "[V]"},
        {"Prąd znamionowy", motor("PRAD", "0.00"), "[A]"},
        {"Współczynnik mocy", motor("COSF", "0.00"), "[ - ]"},
        {"Sprawność silnika", std::move(motorEta), "[ - ]"},
    };
}

// Finds the part of area where a drawing of the given proportions comes out largest without
// touching keepClear.
QRect AreaClearOf(const QRect& area, const QRect& keepClear, const TRealRect& extents)
{
    const auto fitted = [&extents](QRect r) {
        FitRectToAspect(r, extents, true, false);
        return r;
    };
    // The test uses the fitted drawing, not the whole area: a narrow one may already miss the
    // reserved place and then keeps the full area.
    if (!fitted(area).intersects(keepClear))
        return area;
    // The strips left of, right of, above and below keepClear. QRect corners are inclusive, hence
    // the steps of 1; a strip with no room comes out invalid and is skipped.
    const QRect candidates[] = {
        QRect(QPoint(area.left(), area.top()), QPoint(keepClear.left() - 1, area.bottom())),
        QRect(QPoint(keepClear.right() + 1, area.top()), area.bottomRight()),
        QRect(area.topLeft(), QPoint(area.right(), keepClear.top() - 1)),
        QRect(QPoint(area.left(), keepClear.bottom() + 1), area.bottomRight()),
    };
    QRect best;
    // All fitted rectangles share one aspect, so the widest is the largest. For a square drawing
    // in 1000 x 1000 with the top right 400 x 300 reserved, the left strip gives 600 and the lower
    // one 700, so the lower wins.
    for (const QRect& c : candidates)
        if (c.isValid() && fitted(c).width() > fitted(best).width())
            best = c;
    // When no strip is usable the drawing keeps the whole area and overlaps the reserved place.
    return best.isValid() ? best : area;
}

void PaintTankDrawing(const TSectionSource& drawing, const QRect& area, QPainter& canvas, double dpi,
                      const QRect& keepClear)
{
    const TDXFDrawing* d = drawing(PaperBox(area.size(), dpi));
    QRect place = area;
    // The extents are known only from a built drawing, so it is built for the full area first and
    // again only if the place changed. The second result replaces the first and may be null, which
    // the next test covers.
    if (d && !keepClear.isEmpty() && (place = AreaClearOf(area, keepClear, d->GetExtents())) != area)
        d = drawing(PaperBox(place.size(), dpi));
    if (!d || !d->Items.First()) {
        canvas.drawText(area, Qt::AlignCenter, QStringLiteral("Brak rysunku zbiornika"));
        return;
    }
    QPen pen(Qt::black);
    // Line width in device pixels from millimetres: 0.2 mm is 2 pixels at 300 dpi and 5 at 600.
    // The minimum of 1 matters at low resolutions, where rounding gives 0 and Qt would take that
    // as a cosmetic pen.
    pen.setWidth(std::max(1, int(std::lround(TankPenMm / 25.4 * dpi))));
    canvas.setPen(pen);
    d->PaintTo(canvas, place, true, false);
}

} // namespace StationReport
