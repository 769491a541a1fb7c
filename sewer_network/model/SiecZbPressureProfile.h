#pragma once
// The longitudinal profile from a pumping station down to the collector:
// pipe axis (node elevations) and pressure line (elevation plus pressure
// head) against the distance along the pipes, drawn into any rectangle of
// any painter (window, printer, clipboard picture, SVG).
#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QPainter;
class TSpecDrawData;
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
    // Where Paint draws the chart's frame in rect.
    static QRect ChartRect(const QRect& rect);
    // The elevations the chart spans [m]: every point's axis and pressure
    // line lie within.
    void ElevationRange(double& bottom, double& top) const;

    const QList<TSiecZbProfilePoint>& Points() const { return points_; }
    double TotalLength() const { return total_; }
    double MaxZ() const { return maxZ_; }
    double MaxP() const { return maxP_; }
    double MaxZP() const { return maxZP_; }

private:
    static constexpr double kRowHeight = 0.033; // of the rectangle: a row of texts under the chart
    static constexpr int kScaleSteps = 5;
    static QFont TextFont(const QRect& rect);
    static void PaintScale(QPainter& painter, const QRect& chart, double low, double high, bool distance);
    static void PaintAxisTitles(QPainter& painter, const QRect& rect, const QRect& chart);
    void PaintTexts(QPainter& painter, const QRect& rect, double sMax) const;
    void PaintRowTexts(TSpecDrawData& dd, const QStringList& texts, double metresPerPixel) const;

    QList<TSiecZbProfilePoint> points_;
    double total_ = 0, maxZ_ = 0, maxP_ = 0, maxZP_ = 0;
    double rzOdn_ = 0;
};
