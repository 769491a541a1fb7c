#pragma once
// "Raport 1" and "Raport 2" of the Dorv window: the full and the short
// report in embedded previews (print and save from there), built together
// when either tab is shown with a chosen pump and dropped together.
#include <QObject>
#include <QPointer>

class QLabel;
class QWidget;
class TDaneDorvent;
class TPodgladRaport;
class TPPS_DorvRap2;
class TRaportDorvent;

class TDorvReportTabs : public QObject {
    Q_OBJECT
public:
    explicit TDorvReportTabs(TDaneDorvent* form);

    // TabRaportShow: the reports for a chosen pump, else the missing-pump picture.
    void Show();
    void BuildReports();
    void ClearRaport();

    TRaportDorvent* Raport() const;
    TPPS_DorvRap2* Raport2() const;
    TPodgladRaport* Podglad() const;
    TPodgladRaport* Podglad2() const;

    QWidget* TabRaport;
    QWidget* TabRap2;
    QWidget* PanelDoWst;
    QWidget* panRap2;
    QLabel* labRapNieWybranoPompy;
    QLabel* Image_brak_pompy_1;
    QLabel* Image_brak_pompy_2;

private:
    QWidget* MakeTab(QWidget*& panel, QLabel*& picture);

    TDaneDorvent* form_;
    QPointer<TRaportDorvent> raport_;
    QPointer<TPPS_DorvRap2> raport2_;
    QPointer<TPodgladRaport> podglad_, podglad2_;
    bool clearing_ = false;
};
