#pragma once
// The printed report of a Sedv station: station, requirement, tank and pump
// data with the tank drawing on page 1, the operating results of the
// installed pumps and the discharge pipeline's elements on page 2.
#include "PodgladRaportU.h"
#include "RaportPustyU.h"
#include "StationReport.h"

#include <QPointer>

class TPPS_SedvZad;
class TQRLabel;

class TPPS_SedvRap : public TRaportPusty {
    Q_OBJECT
public:
    explicit TPPS_SedvRap(QObject* owner = nullptr);

    void SetTask(TPPS_SedvZad* task) { task_ = task; }
    QString GetProducentIdent() const override { return QStringLiteral("SEDRN"); }

    TQRBand *TytulZbiornika, *BandPompa1, *BandPompa2, *Elementy, *PageFootBand;
    TQRLabel* ProjectName;

private:
    // Fills every label from the task (the report's data request).
    void Fill();
    TQRLabel* Row(int& y, const char* caption, const char* unit);
    void ResultColumn(TQRBand* band, int x, const std::vector<TQRLabel*>& values);

    QPointer<TPPS_SedvZad> task_;
    std::vector<TQRLabel*> rows_;
    std::vector<TQRLabel*> one1_, one2_, two2_; // results: band 1, band 2 (1 and 2 pumps)
    TQRLabel* pumpName_ = nullptr;
    StationReport::TElementTable elements_;
};
