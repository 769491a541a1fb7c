#pragma once
// Several lines of text, wrapped at the control's width.
#include "QRLabel.h"

#include <QStringList>

class TQRMemo : public TQRLabel {
    Q_OBJECT
public:
    explicit TQRMemo(TQRBand* band);

    QStringList Lines() const { return lines_; }
    void SetLines(const QStringList& lines) { lines_ = lines; }

    void Print(TQRPrintContext& ctx, int ofsX, int ofsY) override;

private:
    QStringList lines_;
};
