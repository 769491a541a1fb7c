/*
 * Prints its lines as one wrapped text, without consulting PrintedText or OnPrint.
 */
#include "QRMemo.h"

TQRMemo::TQRMemo(TQRBand* band) : TQRLabel(band) {}

void TQRMemo::Print(TQRPrintContext& ctx, int ofsX, int ofsY)
{
    PrintText(ctx, ofsX, ofsY, lines_.join(u'\n'), Qt::TextWordWrap | Qt::AlignTop);
    TQRPrintable::Print(ctx, ofsX, ofsY);
}
