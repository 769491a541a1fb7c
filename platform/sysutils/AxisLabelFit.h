#pragma once
// The scale texts of an axis as painted: moved inside the area they may
// use, and thinned (every second, third, ... kept, counted from the first)
// where neighbours would come closer than half their height.
#include <QRectF>
#include <QString>
#include <vector>

struct TAxisLabel {
    QString Text;
    QRectF Rect; // the device rectangle the text fills
};

// The labels to paint, in their order, each inside bounds (one wider than
// bounds starts at its left edge).
std::vector<TAxisLabel> FitAxisLabels(std::vector<TAxisLabel> labels, const QRectF& bounds);
