#pragma once
// The printed report of a Sedv station: station, tank and pump data beside
// the tank drawing on the first page; the results of the installed pumps
// and the discharge-pipeline elements on the second. Every value is read
// from the task when the pages are generated; the task is left as it was.
#include "PodgladRaportU.h" // completes the preview RaportPustyU.h points to
#include "PPS_SedvZad.h"
#include "RaportPustyU.h"

#include <QPointer>

class TQRPaintBox;

class TPPS_SedvRap : public TRaportPusty {
    Q_OBJECT
public:
    explicit TPPS_SedvRap(QObject* owner = nullptr);

    // Not owned; set by the window before the report is embedded.
    void SetZadanie(TPPS_SedvZad* task) { zad_ = task; }
    TPPS_SedvZad* Zadanie() const { return zad_; }

    QString GetProducentIdent() const override;
    QWidget* GetPreviewOwner() const override;

    TQRBand* TytulZbiornika;
    TQRBand* BandPompa1;
    TQRBand* BandPompa2;
    TQRBand* Elementy;
    TQRBand* PageFootBand;
    TQRPaintBox* ZbiornikPaintBox;

private:
    void BuildHeader();
    void BuildTitle();
    void BuildDetail();
    void BuildResults();
    void BuildFooter();
    // The results band of the installed pumps; both start page 2.
    void QRLabelFormPompaNeedData();

    QPointer<TPPS_SedvZad> zad_;
};
