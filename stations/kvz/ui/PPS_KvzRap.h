#pragma once
// The printed report of a Kvz station: station, tank and pump data on the
// first page; the duty points of the installed pumps with the discharge
// elements of one to three pumps working and the siphon duty points; the
// station schematic with its levels and dimensions; the window's pump-set
// chart. Flows in the user's flow unit. Every value is read from the task
// when the pages are generated; the task is left as it was.
#include "KvzSchematic.h"
#include "PodgladRaportU.h" // completes the preview RaportPustyU.h points to
#include "PPS_KvzZad.h"
#include "RaportPustyU.h"
#include "StationReport.h"

#include <QPointer>
#include <array>

class TQRImage;
class TQRLabel;
class TQRPaintBox;

class TPPS_KvzRap : public TRaportPusty {
    Q_OBJECT
public:
    explicit TPPS_KvzRap(QObject* owner = nullptr);

    // Not owned; set by the window before the report is embedded.
    void SetZadanie(TPPS_KvzZad* task) { zad_ = task; }
    TPPS_KvzZad* Zadanie() const { return zad_; }
    // The window's result diagram for the chart page.
    void SetHost(StationReport::TReportHost host) { host_ = std::move(host); }

    QString GetProducentIdent() const override;
    QWidget* GetPreviewOwner() const override;

    // The schematic's picture of the task as it stands: "PW1_T.wmf"...;
    // empty for a rain-water station of another pump count than 1 to 3.
    QString SchematicFile() const;
    TQRLabel* SchematicLabel(KvzSchematic::TMark mark) const { return labels_[mark]; }

    TQRBand* TytulZbiornika;
    std::array<TQRBand*, 3> BandPompa{};
    std::array<TQRBand*, 3> ChildBandElementy{};
    std::array<TQRBand*, 3> QRChildBandLewar{};
    TQRBand* Naglowek2;
    TQRBand* ChildBandSchemat;
    TQRBand* Naglowek3;
    TQRBand* ChildBandCharakterystyka;
    TQRImage* RysunekZbiornika;
    TQRPaintBox* Charakterystyka;

private:
    void BuildHeader();
    TQRBand* BuildTitle(TQRBand* band);
    void BuildDetail();
    void BuildPumpBands();
    void BuildElementBands();
    void BuildSiphonBands();
    void BuildSchematic();
    void BuildChart();
    // Fills the report once per generation: the bands of the installed
    // pumps and the schematic.
    void QRLabelFormPompaNeedData();
    // The picture, its labels' places and which of them print.
    void FillSchemat();
    int PictureNumber() const;

    QPointer<TPPS_KvzZad> zad_;
    StationReport::TReportHost host_;
    StationReport::TFlowText flow_;
    std::array<TQRLabel*, KvzSchematic::MarkCount> labels_{};
};
