/*
 * Takes the page number or report title from the print context when the text is asked for, and
 * appends it to the caption without a separator.
 */
#include "QRSysData.h"

TQRSysData::TQRSysData(TQRBand* band, TQRSysDataType data, const QString& text)
    : TQRLabel(band, text), data_(data)
{
}

QString TQRSysData::PrintedText(const TQRPrintContext& ctx) const
{
    const QString value = data_ == qrsPageNumber ? QString::number(ctx.PageNumber) : ctx.ReportTitle;
    return Caption() + value;
}
