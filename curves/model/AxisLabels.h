#pragma once
// The scale texts of a diagram axis as painted: each beside its grid line,
// fitted into the area the diagram paints (FitAxisLabels).
#include "AxisLabelFit.h"
#include "RealPointRec.h"

#include <QStringList>

class TSpecDrawData;

// Writes texts at the world points aligned as TSpecDrawData::TextOut aligns
// (hAlign 0 left, 1 right, 2 centre; vAlign 0 top, 1 bottom, 2 centre),
// fitted into the diagram's area, world (0, 0)-(100, 100) of dd.
void DrawAxisLabels(TSpecDrawData& dd, const QStringList& texts, const std::vector<TRealPointRec>& at, int hAlign,
                    int vAlign);
