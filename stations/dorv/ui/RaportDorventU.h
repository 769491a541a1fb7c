#pragma once
// The full printed report of a Dorv station: the first page of the short
// report, then the window's head and power diagrams with the pump,
// hydraulics and motor data, then the task's tank drawn as its window draws
// it, with its levels and the inflow table. The task is read when the pages
// are generated and left as it was.
#include "DorvReportPage.h"
#include "PodgladRaportU.h" // completes the preview RaportPustyU.h points to
#include "RaportPustyU.h"

class TQRImage;
class TQRPaintBox;
class TQRLabel;

class TRaportDorvent : public TRaportPusty {
    Q_OBJECT
public:
    explicit TRaportDorvent(QObject* owner = nullptr, TDorvReportHost host = {});

    // Not owned; set by the window before the report is embedded.
    void SetZadanie(TPPS_DorvZad* task) { zad_ = task; }
    TPPS_DorvZad* Zadanie() const { return zad_; }

    QString GetProducentIdent() const override;
    QWidget* GetPreviewOwner() const override;

    TDorvPageBands Bands;
    TQRBand* ChildBandCharakterystyki;
    TQRBand* ChildBandRysunki;
    TQRImage* Hydraulika;
    TQRPaintBox* Zbiornik;
    // The hydraulics picture's file and caption for a pump's name.
    static std::pair<QString, QString> HydraulicsOf(const QString& pumpName);

private:
    void BuildDiagramPage();
    void BuildDrawingPage();
    void BuildDrawingLabels();
    void BuildInflowTable();
    void QRLabelFormPompaNeedData();

    QPointer<TPPS_DorvZad> zad_;
    TDorvReportHost host_;
};
