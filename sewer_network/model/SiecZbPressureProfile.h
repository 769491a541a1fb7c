#pragma once
// The longitudinal profile from a pumping station down to the collector:
// pipe axis (node elevations) and pressure line (elevation plus pressure
// head) against the distance along the pipes, drawn into any rectangle of
// any painter (window, printer, clipboard picture, SVG).
#include <QList>
#include <QRect>
#include <QString>

class QPainter;
class TSiecZbPompow;
class TSiecZbWezel;

struct TSiecZbProfilePoint {
    const TSiecZbWezel* Node = nullptr;
    QString Label;
    double Z = 0; // elevation [m]
    double P = 0; // pressure head [m]
    double S = 0; // distance from the collector along the pipes [m]
};

class TSiecZbPressureProfile {
public:
    // Point 0 is the collector, the last one the station's node labelled
    // with the station's name.
    void Build(const TSiecZbPompow& station);
    void Paint(QPainter& painter, const QRect& rect) const;

    const QList<TSiecZbProfilePoint>& Points() const { return points_; }
    double TotalLength() const { return total_; }
    double MaxZ() const { return maxZ_; }
    double MaxP() const { return maxP_; }
    double MaxZP() const { return maxZP_; }

private:
    void PaintTexts(QPainter& painter, const QRect& rect, double sMax) const;

    QList<TSiecZbProfilePoint> points_;
    double total_ = 0, maxZ_ = 0, maxP_ = 0, maxZP_ = 0;
    double rzOdn_ = 0;
};
