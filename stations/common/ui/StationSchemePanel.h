#pragma once
// A scheme panel of a twin station's results tab: the station with one, two
// or three risers into the discharge pipeline, the station flow beside the
// pipeline and the flow, velocity and loss of each riser (every riser of a
// panel shows the same values).
#include <QFrame>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;

class TStationSchemePanel : public QFrame {
    Q_OBJECT
public:
    // How the panel shows flows stored in m3/h: converted, and the captions
    // of the station flow and of a riser's flow.
    struct TFlow {
        std::function<double(double m3h)> shown;
        std::function<QString()> qcCaption, qpCaption;
        // The mask of a flow shown: the digits that tell flows apart in its unit.
        std::function<QString()> mask = [] { return QStringLiteral("0.00"); };
    };
    TStationSchemePanel(int risers, TFlow flow, QWidget* parent);

    // The velocities red when slow, white otherwise.
    void Fill(double qc, double qRiser, double vRiser, double hRiser, bool slow);

    QLineEdit* Qc;
    std::vector<QLineEdit*> Qp, V, dH;
    std::vector<QLabel*> FlowCaptions; // the station flow's and a riser flow's

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int risers_;
    TFlow flow_;
};
