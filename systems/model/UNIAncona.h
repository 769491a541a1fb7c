#pragma once
// The Ancona diagram of the universal pump system: the heads along the
// system (barometric pressure, tank pressures and levels, suction and
// delivery losses against flow) as bars and curves on one scale, painted
// on any QPainter in a frame of 460 x 290 pixels.
#include <QColor>

class QPainter;
class TUNIZad;

// The green of the delivery's static head and of the vapour-pressure
// curve: the dark window green, on which white text reads.
inline const QColor kUNIGreen(0, 128, 0);

// Head axis for a top head t [m]: n divisions of step, n x step the
// smallest listed value not below t (t = 0 counts as 0.1).
void AnconaHeadStep(double t, int& n, double& step);

struct TAnconaScale {
    double dQ = 0;    // flow per division; the axis ends at 8 dQ [m3/h]
    double top = 0;   // head at the top of the delivery side [m]
    int n = 0;        // head divisions
    double step = 0;  // head per division [m]
    double k = 0;     // pixels per metre
};

TAnconaScale AnconaScale(TUNIZad& task);

// Texts in textColor on a transparent background.
void PaintAncona(QPainter& p, TUNIZad& task, const QColor& textColor);
