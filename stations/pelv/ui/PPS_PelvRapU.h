#pragma once
// The printed report of a Pelv station: station, inflow and pump data with
// the results of the installed pumps and the discharge pipeline's elements
// (on page 1 with three pumps, on page 2 otherwise), and the tank drawing
// with the tank data on a page of its own.
#include "PodgladRaportU.h"
#include "RaportPustyU.h"
#include "StationReport.h"

#include <QPointer>

class TPPS_PelvZad;
class TQRLabel;

class TPPS_PelvRap : public TRaportPusty {
    Q_OBJECT
public:
    explicit TPPS_PelvRap(QObject* owner = nullptr);

    void SetTask(TPPS_PelvZad* task) { task_ = task; }
    QString GetProducentIdent() const override { return QStringLiteral("PELVON"); }

    TQRBand *TytulZbiornika, *BandPompa1, *BandPompa2, *BandPompa3, *Elementy, *ChildBand1, *ChildBand2,
        *PageFootBand;
    TQRLabel* ProjectName;

private:
    void Fill();
    TQRLabel* Row(TQRBand* band, int x, int valueX, int& y, const char* caption);

    QPointer<TPPS_PelvZad> task_;
    std::vector<TQRLabel*> left_, right_, tank_;
    std::array<std::vector<std::vector<TQRLabel*>>, 3> results_; // band, column, row
    TQRLabel* pumpName_ = nullptr;
    StationReport::TElementTable elements_;
};
