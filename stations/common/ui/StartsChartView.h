#pragma once
// The starts-per-hour tab's picture: the 640 x 480 chart stretched over
// the widget, rebuilt from its spec on each showing, and "Do schowka".
#include "StartsChart.h"

#include <QWidget>
#include <functional>

class TStartsChartView : public QWidget {
    Q_OBJECT
public:
    using TSpecSource = std::function<TStartsChartSpec()>;
    explicit TStartsChartView(TSpecSource source, QWidget* parent = nullptr);

    // Takes the chart description from the task as it is now and repaints.
    void UpdateChart();
    void CopyToClipboard();
    const TStartsChartSpec& Spec() const { return spec_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void Paint(QPainter& p);

    TSpecSource source_;
    TStartsChartSpec spec_;
};
