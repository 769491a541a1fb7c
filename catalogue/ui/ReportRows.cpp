/*
 * Places labels, rows and paint boxes on a report band at the coordinates the caller gives.
 * Headings and rows all go through AddReportLabel, so they share one row height. Texts known only
 * at printing are attached as print handlers, while a TReportList can be refilled at any time and
 * lays out its band again on each filling.
 */
#include "ReportRows.h"

#include "QRBand.h"
#include "QRLabel.h"
#include "QRTable.h"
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
    // The caption may fill the space up to the value: with left 10 and valueLeft 200 it gets 190,
    // so valueLeft has to be the larger.
    AddReportLabel(band, caption, left, top, valueLeft - left);
    TQRLabel* value = AddReportLabel(band, QString(), valueLeft, top, kValueWidth, Qt::AlignRight);
    // With valueLeft 200 the value ends at 280 and the unit starts at 286.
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
        // The handler keeps its own copy of the function, because the initializer list is gone by
        // the time the band prints. Whatever the function refers to must live until then.
        value->OnPrint = [text = row.value](QString& v) { v = text(); };
        top += rowHeight;
    }
    // Three rows from 40, 20 apart, return 100, ready to be the top of the next block.
    return top;
}

TReportList::TReportList(TQRBand* band, int left, int top, int width, int height)
    : band_(band), table_(new TQRTable(band)), height_(height)
{
    table_->SetBounds(left, top, width, height);
    table_->SetColumns({{0, width}});
    table_->SetMinHeight(height);
}

void TReportList::SetLines(const QStringList& lines)
{
    // The band is measured at the first filling, not in the constructor, so controls added after
    // the list but before that call are moved too. Later ones are not.
    if (bandHeight_ < 0) {
        bandHeight_ = band_->Height();
        for (TQRPrintable* control : band_->findChildren<TQRPrintable*>(Qt::FindDirectChildrenOnly))
            if (control != table_ && control->Top() >= table_->Top() + height_)
                below_.emplace_back(control, control->Top());
    }
    QList<QStringList> rows;
    for (const QString& line : lines)
        rows << QStringList{line};
    table_->SetRows(rows);
    // Tops and band height are worked out from the measured values, never from the current ones,
    // so repeated fillings don't add up. A list built 50 tall that now takes 80 gives 30: a
    // control built at 150 goes to 180, and back to 150 once the list is 50 again.
    const int grown = table_->Height() - height_;
    for (const auto& [control, top] : below_)
        control->SetTop(top + grown);
    band_->SetHeight(bandHeight_ + grown);
}
