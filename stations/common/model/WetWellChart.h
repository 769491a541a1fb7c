#pragma once
// The pictures of a wet-well simulation: three strip charts sharing one
// time axis (pump operation on top, inflow, level) with their reference
// lines, and the tank with its water line and pump pictures. Levels are
// drawn at the station's share of their value (0.8 puts the alarm level at
// 80 % of the level chart); the tank's water line follows the level trace.
#include "WetWellSim.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <vector>

class QPainter;
class QFontMetrics;

struct TWetWellChartOptions {
    struct TSeries {
        bool on = true;
        QColor color;
    };
    TSeries inflow{true, Qt::cyan}, pumps{true, Qt::red}, level{true, Qt::blue};
    TSeries qs100{true, Qt::yellow}, qs200{true, Qt::yellow};
    TSeries alarm{true, Qt::red}, max{true, Qt::red}, min{true, Qt::green}, bottom{true, Qt::darkGreen};
    TSeries min2{true, Qt::green}; // by Hmin2
    TSeries moreStarts[2]{{true, Qt::red}, {true, Qt::red}}; // by MoreStartLevels
    QColor grid = Qt::gray;
};

// Chart rectangles of the client rectangle (labels fitted with fm).
void LayoutWetWellCharts(TWetWellSim& sim, const QRect& client, const QFontMetrics& fm);
// Background, reference lines and every stored sample.
void PaintWetWellCharts(QPainter& p, const TWetWellSim& sim, const TWetWellChartOptions& o);
// One step's segments: sample a (from 1) joined to sample a - 1 in each
// series; and the strip of the charts they touch.
void PaintWetWellSample(QPainter& p, const TWetWellSim& sim, const TWetWellChartOptions& o, int a);
QRect WetWellSampleRect(const TWetWellSim& sim, int a);

// The tank picture: the empty picture above the water line, the full one
// below it, grey lines at the switching levels and one picture per pump.
struct TWetWellTankPictures {
    QImage empty, full;      // stretched over the whole box
    QImage running, stopped; // one pump
    QColor background = Qt::lightGray;
};
// The water of a tank drawn without pictures.
inline const QColor kWaterColour(90, 150, 225);
// Pump pictures by centre x and bottom y in the tank box.
struct TPumpPlace {
    int x = 0, bottom = 0;
};
// The y of the water line on the tank picture in box.
int WetWellWaterY(const TWetWellSim& sim, const QRect& box);
void PaintWetWellTank(QPainter& p, const QRect& box, const TWetWellSim& sim, const TWetWellTankPictures& pictures,
                      const std::vector<TPumpPlace>& places);
