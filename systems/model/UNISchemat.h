#pragma once
// The schematic of the universal pump system's data tab: the pump in the
// middle, on each side an open tank, a closed tank with a manometer or a
// pipeline with a manometer, drawn above, level with or below the pump's
// axis by the sign of its height, with a dimension arrow for the height.
#include <QPoint>
#include <QSize>

class QPainter;

// Where the window puts the edits of each side: the top-left corners of
// the suction side's, the top-right corners of the delivery side's.
struct TUNISchematAnchors {
    QPoint hzs, pzs, hzt, pzt;
};

struct TUNISchematSides {
    int ssaIndex = 0, tloIndex = 0;  // 0 open tank, 1 closed tank, 2 pipeline
    double hzs = 0, hzt = 0;         // heights of the sides above the pump [m]
};

TUNISchematAnchors UNISchematAnchors(const QSize& size, const TUNISchematSides& sides);
void PaintUNISchemat(QPainter& p, const QSize& size, const TUNISchematSides& sides);
