#pragma once
// The printed report of a Pelv station: station, inflow and pump data on
// the first page, then the results of the installed pumps and the
// discharge-pipeline elements (on page 1 for three pumps, else from page 2)
// and the tank drawing with the tank data on a page of its own. Every value
// is read from the task when the pages are generated; the task is left as
// it was.
#include "PodgladRaportU.h" // completes the preview RaportPustyU.h points to
#include "PPS_PelvZad.h"
#include "RaportPustyU.h"

#include <QPointer>
#include <QRect>

class TQRPaintBox;

class TPPS_PelvRap : public TRaportPusty {
    Q_OBJECT
public:
    explicit TPPS_PelvRap(QObject* owner = nullptr);

    // Not owned; set by the window before the report is embedded.
    void SetZadanie(TPPS_PelvZad* task) { zad_ = task; }
    TPPS_PelvZad* Zadanie() const { return zad_; }

    QString GetProducentIdent() const override;
    QWidget* GetPreviewOwner() const override;

    TQRBand* TytulZbiornika;
    TQRBand* BandPompa1;
    TQRBand* BandPompa2;
    TQRBand* BandPompa3;
    TQRBand* Elementy;
    TQRBand* ChildBand1;
    TQRBand* ChildBand2;
    TQRBand* PageFootBand;
    TQRPaintBox* ZbiornikPaintBox;

private:
    void BuildHeader();
    void BuildDetail();
    void BuildResults();
    void BuildTankPage();
    void BuildFooter();
    // Enables the results band of the installed pumps.
    void QRLabelFormPompaNeedData();
    void ZbiornikPaintBoxPrint(const QRect& area, QPainter& canvas, double dpi);

    QPointer<TPPS_PelvZad> zad_;
    // Where the tank data stands in the tank box (design pixels of the box).
    QRect tankData_;
};
