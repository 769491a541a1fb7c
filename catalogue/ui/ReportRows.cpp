#include "ReportRows.h"

#include "QRBand.h"
#include "QRLabel.h"
#include "QZXPaintBoxU.h"

namespace {
constexpr int kRowHeight = 17, kValueWidth = 80, kUnitGap = 6;
}

TQRLabel* AddReportLabel(TQRBand* band, const QString& caption, int left, int top, int width, Qt::Alignment align)
{
    auto* label = new TQRLabel(band, caption);
    label->SetBounds(left, top, width, kRowHeight);
    label->SetAlignment(align);
    return label;
}

TQRLabel* AddReportRow(TQRBand* band, const QString& caption, const QString& unit, int left, int valueLeft, int top)
{
    AddReportLabel(band, caption, left, top, valueLeft - left);
    TQRLabel* value = AddReportLabel(band, QString(), valueLeft, top, kValueWidth, Qt::AlignRight);
    if (!unit.isEmpty())
        AddReportLabel(band, unit, valueLeft + kValueWidth + kUnitGap, top, 90);
    return value;
}

TQRLabel* AddReportHeading(TQRBand* band, const QString& caption, int left, int top, int width)
{
    TQRLabel* label = AddReportLabel(band, caption, left, top, width);
    QFont font = label->Font();
    font.setBold(true);
    label->SetFont(font);
    return label;
}

TQZXPaintBox* AddReportBox(TQRBand* band, int left, int top, int width, int height)
{
    auto* box = new TQZXPaintBox(band);
    box->SetBounds(left, top, width, height);
    return box;
}

int AddReportValueRows(TQRBand* band, int left, int valueLeft, int top, int rowHeight,
                       std::initializer_list<TReportValueRow> rows)
{
    for (const TReportValueRow& row : rows) {
        TQRLabel* value = AddReportRow(band, QString::fromUtf8(row.caption), QString::fromUtf8(row.unit), left,
                                       valueLeft, top);
        value->OnPrint = [text = row.value](QString& v) { v = text(); };
        top += rowHeight;
    }
    return top;
}
