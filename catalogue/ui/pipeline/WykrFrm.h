#pragma once
// The head-loss curve H(Q) of a pipeline, large, with a flow marker moved
// by a slider or typed in.
#include "Component.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class TDiagDescr;
class TDiagFunction;
class TDiagram;
class TPntDiagFun;

class TDiagForm : public QDialog {
    Q_OBJECT
public:
    explicit TDiagForm(QWidget* parent = nullptr);

    enum TSource { fromCode, fromSlider, fromEdit };
    // Moves the marker to flow X [m3/h] and shows the head there.
    void SetQ(double X, TSource Source = fromCode);
    void SetH(double H);
    double Q() const;

    TDiagram* Diag;
    TDiagFunction* DiagFunctionH;
    TDiagFunction* DiagFunPPracy;
    TPntDiagFun* Marker;
    TDiagDescr* DiagDescrQ;
    TDiagDescr* DiagDescrH;
    TDiagDescr* DiagDescrTitle;
    QLabel* QLab;
    QLineEdit* QEd;
    QLabel* HLab;
    QLabel* HValLab;
    QSlider* Suwak;
    QPushButton* OKBtn;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The diagram left, the flow, head and OK right of it, the slider under it.
    void PlaceControls();
    void SuwakChange(int position);
    void QEdEnter();

    TComponent items_;
};
