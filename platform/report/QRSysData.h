#pragma once
// A label showing a value of the report itself after its Text.
#include "QRLabel.h"

enum TQRSysDataType { qrsPageNumber, qrsReportTitle };

class TQRSysData : public TQRLabel {
    Q_OBJECT
public:
    TQRSysData(TQRBand* band, TQRSysDataType data, const QString& text = {});

    TQRSysDataType Data() const { return data_; }

protected:
    QString PrintedText(const TQRPrintContext& ctx) const override;

private:
    TQRSysDataType data_;
};
