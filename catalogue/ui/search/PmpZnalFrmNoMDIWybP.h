#pragma once
// The top-level found-pumps window with a button that marks the pump of the
// current row as the task's chosen pump, and the name of the chosen one.
#include "search/PmpZnalFrmNoMDI.h"

class QLabel;
class QPushButton;

class TPompyZnalezFrmNoMDIWybPompe : public TPompyZnalezFrmNoMDI {
    Q_OBJECT
public:
    explicit TPompyZnalezFrmNoMDIWybPompe(QWidget* parent = nullptr);

    void RefreshView() override;
    void WybPmpBtnClick();

    QPushButton* WybPmpBtn;
    // "Wybrana pompa:" and the chosen pump's name.
    QLabel* WybPompaCaption;
    QLabel* WybPompaLab;
};
