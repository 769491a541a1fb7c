#pragma once
// The printed report of a Halv station: the station's and the tank's data
// with the control cabinet and the chosen pump's results for one to three
// pumps; the discharge elements; the window's diagrams with the pump and
// motor data; the station picture with its elevations. Flows in the user's
// flow unit; the task is read when the pages are generated and left as it
// was.
#include "PodgladRaportU.h" // completes the preview RaportPustyU.h points to
#include "RaportPustyU.h"
#include "StationReport.h"

#include <array>

class TPPS_HalvZad;
class TQRImage;

class TPPS_HalvRap : public TRaportPusty {
    Q_OBJECT
public:
    // The task's window owns the preview; window may be nullptr.
    TPPS_HalvRap(TPPS_HalvZad& task, QWidget* window, QObject* owner = nullptr,
                 StationReport::TReportHost host = {});

    QString GetProducentIdent() const override { return QStringLiteral("HALV"); }
    QWidget* GetPreviewOwner() const override { return window_; }

    TQRBand* TytulZbiornika;
    TQRBand* ChildBandPompa;
    std::array<TQRBand*, 3> ChildBandElementy{};
    TQRBand* ChildBandCharakterystyki;
    TQRBand* QRChildBandZbiornik;
    TQRImage* Pompownia;

private:
    void BuildHeader();
    void BuildData();
    void BuildTankColumn();
    void BuildCabinet();
    void BuildPump();
    void BuildElements();
    void BuildDiagramPage();
    void BuildPicture();
    // The first request of a generation: the window's tabs, the bands of
    // the installed pumps and the station picture.
    void QRLabelFormPompaNeedData();

    QPointer<TPPS_HalvZad> zad_;
    QWidget* window_;
    StationReport::TReportHost host_;
};
