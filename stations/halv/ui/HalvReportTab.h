#pragma once
// "Raport": the printed report of the station in an embedded preview, built
// when the tab is shown with a chosen pump and dropped by the next refresh.
#include "StationReport.h"

#include <QObject>
#include <QPointer>

class QLabel;
class QWidget;
class TPPS_HalvForm;
class TPPS_HalvRap;
class TPodgladRaport;

class THalvReportTab : public QObject {
    Q_OBJECT
public:
    THalvReportTab(TPPS_HalvForm* form, QWidget* page);

    void Show();
    void ClearRaport();
    TPPS_HalvRap* Raport() const { return raport_; }

    QWidget* PanelDoWst;
    QLabel* Image_brak_pompy_1;
    QLabel* labRapNieWybranoPompy;

private:
    // What the report takes from the window: its tabs and diagrams.
    StationReport::TReportHost Host() const;

    TPPS_HalvForm* form_;
    QPointer<TPPS_HalvRap> raport_;
    QPointer<TPodgladRaport> podglad_;
    bool clearing_ = false;
};
