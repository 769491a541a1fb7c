#pragma once
// The short printed report of a Dorv station: the first page of the full
// report on its own, the absent inflows' rows left empty.
#include "DorvReportPage.h"
#include "PodgladRaportU.h" // completes the preview RaportPustyU.h points to
#include "RaportPustyU.h"

class TPPS_DorvRap2 : public TRaportPusty {
    Q_OBJECT
public:
    explicit TPPS_DorvRap2(QObject* owner = nullptr, TDorvReportHost host = {});

    // Not owned; set by the window before the report is embedded.
    void SetZadanie(TPPS_DorvZad* task) { zad_ = task; }
    TPPS_DorvZad* Zadanie() const { return zad_; }

    QString GetProducentIdent() const override;
    QWidget* GetPreviewOwner() const override;

    TDorvPageBands Bands;

private:
    QPointer<TPPS_DorvZad> zad_;
    TDorvReportHost host_;
};
