#pragma once
// A scheme panel of the Halv results tab: the station with one, two or
// three risers into the discharge pipeline, the station flow beside the
// pipeline and the flow, velocity and loss of each riser.
#include <QFrame>
#include <vector>

class QLabel;
class QLineEdit;

class THalvSchemePanel : public QFrame {
    Q_OBJECT
public:
    THalvSchemePanel(int risers, QWidget* parent);

    // Flows in the user's flow unit; the velocities red below vMin.
    void Fill(double qc, double qRiser, double vRiser, double hRiser, double vMin);

    QLineEdit* Qc;
    std::vector<QLineEdit*> Qp, V, dH;
    std::vector<QLabel*> FlowCaptions; // "Qc " and "Qp " with the flow unit

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int risers_;
};
