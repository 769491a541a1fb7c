#pragma once
// A small two-dimensional chart: a title, a bottom and a left axis with
// their titles and round, thinned scale texts, a gradient background and
// series of points drawn as fast lines, lines, stairs areas or bubbles with
// their texts. Series are cleared and refilled by the window; the chart
// paints on screen, into SVG and into a bitmap.
#include <QColor>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QPainter;

enum class TChartSeriesKind { FastLine, Line, Area, Bubble };

struct TChartPoint {
    double X = 0, Y = 0;
    double Radius = 0;   // bubbles: in units of the left axis
    QString Label;       // bubbles: the text shown above it
    QColor Color;        // invalid: the series' colour
};

class TChartSeries {
public:
    TChartSeries(QString name, TChartSeriesKind kind, QColor color);

    void Clear() { points_.clear(); }
    // Lines and areas keep their points sorted by X (a point equal in X goes
    // after those already there); bubbles keep the order of adding.
    void AddXY(double x, double y, QColor color = {});
    void AddBubble(double x, double y, double radius, const QString& label, QColor color = {});
    const std::vector<TChartPoint>& Points() const { return points_; }

    QString Name;
    TChartSeriesKind Kind;
    QColor Color;
    int Width = 1;
    bool Stairs = false;       // areas: each point holds its Y up to the next X
    bool MarksVisible = false; // bubbles: their texts

private:
    std::vector<TChartPoint> points_;
};

struct TChartAxis {
    QString Title;
    double Min = 0, Max = 1; // set from the series on every painting
};

class TChart : public QWidget {
    Q_OBJECT
public:
    explicit TChart(QWidget* parent = nullptr);
    ~TChart() override;

    // A new series owned by the chart, painted after those already there.
    TChartSeries* AddSeries(const QString& name, TChartSeriesKind kind, QColor color);
    TChartSeries* FindSeries(const QString& name) const;
    const std::vector<std::unique_ptr<TChartSeries>>& Series() const { return series_; }
    void ClearSeries();

    // Paints the whole chart into rect (on screen, into SVG or a bitmap).
    void Paint(QPainter& p, const QRectF& rect);
    // The chart at its widget size (at least 400 x 300) as an SVG document.
    QByteArray ToSvg();
    QSize ExportSize() const;
    // The plot's frame in the last painting.
    const QRectF& PlotFrame() const { return plotFrame_; }

    // Flat and without a legend: the windows name their series in panels of
    // their own.
    QString Title;
    TChartAxis BottomAxis;
    TChartAxis LeftAxis;
    QColor GradientStart = Qt::yellow; // top
    QColor GradientEnd = Qt::white;    // bottom

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void FitAxes();
    std::vector<std::unique_ptr<TChartSeries>> series_;
    QRectF plotFrame_;
};
