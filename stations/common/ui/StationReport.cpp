#include "StationReport.h"

#include "dxf/DXFDraws.h"
#include "hydraulics/Ciecze.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "opor.h"
#include "pipeline/PipelineUi.h"
#include "QRBand.h"
#include "QRLabel.h"
#include "QRMemo.h"
#include "QRShape.h"
#include "SysUtils.h"
#include "ZadU.h"
#include "ZxMath.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>

namespace StationReport {

namespace {

constexpr int RowHeight = 17;
constexpr double TankPenMm = 0.2;

QFont SizedFont(const QFont& base, int pointSize, bool bold)
{
    QFont font = base;
    if (pointSize > 0)
        font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

void Line(TQRBand* band, TQRShapeType kind, int left, int top, int width, int height)
{
    auto* line = new TQRShape(band, kind);
    line->SetBounds(left, top, width, height);
}

// Restores the pipeline's flow and releases its update lock however the
// table ends.
class TFlowGuard {
public:
    explicit TFlowGuard(TKopZad& kop) : kop_(kop), q_(kop.GetQ()) { kop_.BeginUpdate(); }
    ~TFlowGuard()
    {
        kop_.SetQ(q_);
        kop_.EndUpdate();
    }
    TFlowGuard(const TFlowGuard&) = delete;
    TFlowGuard& operator=(const TFlowGuard&) = delete;

private:
    TKopZad& kop_;
    double q_;
};

void AddElementRow(TElementTable& table, int index, TElemAbstract& elem, TCieczPlyw* flow, bool hasFlow)
{
    const QString brak = QStringLiteral("brak");
    table.lp << QString::number(index + 1);
    table.name << elem.Nazwa();
    table.count << FormatFloat(QStringLiteral("0"), elem.l());
    table.diameter << FormatFloat(QStringLiteral("0.0"), elem.d() * 1000);
    table.loss << (hasFlow ? FormatOrBrak([&] { return elem.dH(flow); }, QStringLiteral("0.00")) : brak);
    table.velocity << (hasFlow ? FormatOrBrak([&] { return CheckedDivide(flow->GetQ(), CircleArea(elem.d())); },
                                              QStringLiteral("0.00"))
                               : brak);
}

} // namespace

QString ProjectName(const TZadanie* task)
{
    const QString file = task ? task->FileName() : QString();
    return file.isEmpty() ? QStringLiteral("Bez nazwy") : QFileInfo(file).fileName();
}

QString ResultText(double value, const QString& mask)
{
    return value == -1 ? QStringLiteral("brak") : FormatFloat(mask, value);
}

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
    if (pointSize > 0 || bold)
        label->SetFont(SizedFont(label->Font(), pointSize, bold));
    label->SetTextColor(color);
}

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
    const int height = band->Height();
    if (sides.top)
        Line(band, qrsHorLine, 0, 0, width, 1);
    if (sides.bottom)
        Line(band, qrsHorLine, 0, height - 1, width, 1);
    if (sides.left)
        Line(band, qrsVertLine, 0, 0, 1, height);
    if (sides.right)
        Line(band, qrsVertLine, width - 1, 0, 1, height);
}

int BuildDataColumn(TQRBand* band, const TColumnLayout& layout, int top, const std::vector<TDataRow>& rows)
{
    for (const TDataRow& row : rows) {
        if (row.heading) {
            Text(band, layout.captionLeft, top, row.caption, 14, layout.headingBold, Qt::blue);
            if (row.value) {
                TQRLabel* value = Value(band, layout.captionLeft + 100, top, 280, row.value, Qt::AlignLeft);
                Emphasize(value, 14, true, Qt::blue);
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

void BuildResultsBand(TQRBand* band, const TResultsLayout& layout, int pumps, int boldColumn,
                      const std::vector<TResultRow>& rows)
{
    constexpr int ColumnsTop = 24, ResultStep = 15; // seven rows fit a 150-pixel band
    Text(band, layout.captionLeft, 2, layout.heading, 14, layout.headingBold, Qt::blue);
    static const char* const columns[] = {"1 pompa", "2 pompy", "3 pompy"};
    for (int n = 1; n <= pumps; ++n) {
        TQRLabel* caption = Text(band, layout.firstColumn + (n - 1) * layout.columnStep, ColumnsTop,
                                 QString::fromUtf8(columns[n - 1]));
        caption->SetWidth(62);
        caption->SetAlignment(Qt::AlignRight);
    }
    const int unitLeft = layout.firstColumn + pumps * layout.columnStep;
    int top = ColumnsTop + ResultStep + 1;
    for (const TResultRow& row : rows) {
        Text(band, layout.captionLeft, top, row.caption);
        for (int n = 1; n <= pumps; ++n) {
            TQRLabel* value = Value(band, layout.firstColumn + (n - 1) * layout.columnStep, top, 62,
                                    [row, n] { return ResultText(row.value(n), row.mask); });
            if (n == boldColumn)
                Emphasize(value, 0, true);
        }
        Text(band, unitLeft, top, row.unit);
        top += ResultStep;
    }
}

TElementTable ElementTable(TKopZad& kop, double qm3h)
{
    TElementTable table;
    const bool hasFlow = qm3h >= 0 && kop.Ciecz();
    TFlowGuard guard(kop);
    if (hasFlow)
        kop.SetQ(qm3h / 3600);
    table.flow = hasFlow ? FormatFloat(QStringLiteral("0.00"), kop.GetQ() * 3600) : QStringLiteral("brak");
    TElemList* list = kop.ElList();
    for (int i = 0; i < list->GetCount(); ++i)
        AddElementRow(table, i, *list->GetElem(i), kop.Ciecz(), hasFlow);
    return table;
}

void BuildElementBand(TQRBand* band, std::function<TElementTable()> table)
{
    Text(band, 232, 4, QStringLiteral("Elementy układu tłocznego"), 18, false, Qt::blue);
    Text(band, 4, 44, QStringLiteral("Wydajność obliczeniowa Q="));
    TQRLabel* flow = Text(band, 190, 44, QString(), 0, true);
    flow->SetWidth(70);
    flow->SetAlignment(Qt::AlignRight);
    Text(band, 270, 44, QStringLiteral("[ m3/h ]"));
    struct Column {
        int left, width;
        const char* caption;
        Qt::Alignment align;
        QStringList TElementTable::*lines;
    };
    static const Column columns[] = {
        {4, 30, "Lp.", Qt::AlignRight, &TElementTable::lp},
        {44, 250, "Nazwa elementu", Qt::AlignLeft, &TElementTable::name},
        {300, 50, "Ilość", Qt::AlignRight, &TElementTable::count},
        {360, 120, "Średnica wew.[mm]", Qt::AlignRight, &TElementTable::diameter},
        {490, 80, "Opór [m]", Qt::AlignRight, &TElementTable::loss},
        {580, 100, "V przepł. [m/s]", Qt::AlignRight, &TElementTable::velocity},
    };
    std::vector<std::pair<TQRMemo*, QStringList TElementTable::*>> memos;
    for (const Column& c : columns) {
        TQRLabel* caption = Text(band, c.left, 100, QString::fromUtf8(c.caption));
        caption->SetWidth(c.width);
        caption->SetAlignment(c.align);
        auto* memo = new TQRMemo(band);
        memo->SetBounds(c.left, 130, c.width, 50); // does not grow: lines past its height are cut
        memo->SetAlignment(c.align);
        memos.emplace_back(memo, c.lines);
    }
    band->BeforePrint = [flow, memos, table = std::move(table)](bool&) {
        const TElementTable rows = table();
        flow->SetCaption(rows.flow);
        for (const auto& [memo, lines] : memos)
            memo->SetLines(rows.*lines);
    };
}

void PaintTankDrawing(const TDXFDrawing* drawing, const QRect& area, QPainter& canvas, double dpi)
{
    if (!drawing || !drawing->Items.First()) {
        canvas.drawText(area, Qt::AlignCenter, QStringLiteral("Brak rysunku zbiornika"));
        return;
    }
    QPen pen(Qt::black);
    pen.setWidth(std::max(1, int(std::lround(TankPenMm / 25.4 * dpi))));
    canvas.setPen(pen);
    drawing->PaintTo(canvas, area, true, false);
}

} // namespace StationReport
