#pragma once
// The found-pumps panel of the station windows: the found-pumps window of
// the pump catalogue embedded in a panel, with a button that makes the
// current row the station's chosen pump, the name of the chosen pump, and
// rows coloured by the station's rules (red: too small a flow for the
// station; bold: the chosen pump).
#include "PP_PompyZnalez.h"
#include "search/PmpZnalFrm.h"

class QLabel;
class QPushButton;
class TPP_Zad;

class TPP_PompyZnalezForm : public TPompyZnalezFrm {
    Q_OBJECT
public:
    explicit TPP_PompyZnalezForm(QWidget* parent = nullptr);
    // Borderless, filling panel and shown.
    static TPP_PompyZnalezForm* CreateInPanel(QWidget* panel);

    // The bound station task; Exception when the bound task is another kind.
    TPP_Zad* GetPPZad() const;
    TPompa* GetSelectedPompa() const;
    void WybierzPompe(int index);
    void RefreshView() override;
    // The style of grid row index (a found pump).
    TFoundPumpStyle RowStyle(int index) const;

    void ButWybierzClick();
    void ButPokazClick() { ShowCurrentPompa(); }
    // Sorts by score; the chosen pump stays chosen wherever its row goes.
    void SortujButtonClick();

    QColor NormalColor = Qt::black;
    QColor TooSmallColor = Qt::red;
    QPushButton* ButWybierz;
    QWidget* Panel1;
    QLabel* LWybranaPompa;
    QPushButton* ButPokaz;
};
