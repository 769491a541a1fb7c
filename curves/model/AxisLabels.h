#pragma once
// The scale texts of a diagram axis as painted: each beside its grid line,
// moved inside the area the diagram paints, and thinned (every second,
// third, ... kept, counted from the first) where neighbours would overlap.
#include "RealPointRec.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class TSpecDrawData;

struct TAxisLabel {
    QString Text;
    QRectF Rect; // the device rectangle the text fills
};

// The labels to paint, in their order, each inside bounds (one wider than
// bounds starts at its left edge).
std::vector<TAxisLabel> FitAxisLabels(std::vector<TAxisLabel> labels, const QRectF& bounds);

// Writes texts at the world points aligned as TSpecDrawData::TextOut aligns
// (hAlign 0 left, 1 right, 2 centre; vAlign 0 top, 1 bottom, 2 centre),
// fitted into the diagram's area, world (0, 0)-(100, 100) of dd.
void DrawAxisLabels(TSpecDrawData& dd, const QStringList& texts, const std::vector<TRealPointRec>& at, int hAlign,
                    int vAlign);
