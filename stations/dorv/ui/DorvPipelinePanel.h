#pragma once
// "Rurociąg tłoczny" of the Dorv data tab: each element of the discharge
// pipeline with its velocity and loss at the pipeline's flow, and "OPORY",
// which opens the pipeline's own window.
#include <QGroupBox>

class QPushButton;
class QTableWidget;
class TDaneDorvent;

class TDorvPipelinePanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TDorvPipelinePanel(TDaneDorvent* form);

    void Refresh();
    // WlaczKOPClick: the pipeline's window; a changed loss redesigns
    // (automatic) or takes the pipeline's flow as the station's (manual).
    void Opory();

    QTableWidget* GridKop;
    QPushButton* WlaczKOP;

private:
    TDaneDorvent* form_;
};
