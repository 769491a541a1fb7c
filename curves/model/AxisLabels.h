#pragma once
// The scale texts of a diagram axis as painted: each beside its grid line,
// fitted into the area the diagram paints (FitAxisLabels).
#include "AxisLabelFit.h"
#include "RealPointRec.h"

#include <QStringList>

class TSpecDrawData;

// Writes texts at the world points aligned as TSpecDrawData::TextOut aligns
// (hAlign 0 left, 1 right, 2 centre; vAlign 0 top, 1 bottom, 2 centre),
// fitted into the diagram's area, world (0, 0)-(100, 100) of dd, leaving
// out those that would meet a device rectangle of taken (the texts of
// another scale); returns the device rectangles written.
std::vector<QRectF> DrawAxisLabels(TSpecDrawData& dd, const QStringList& texts, const std::vector<TRealPointRec>& at,
                                   int hAlign, int vAlign, const std::vector<QRectF>& taken = {});

// The grid lines, 0 to cells, whose scale texts are written (first to
// last): the inner ones, and the ends where asked or where fewer than
// three would be written. False when there are none.
bool ScaleSpan(int cells, bool firstDescr, bool lastDescr, int& first, int& last);
// Where an axis' grid lines stand, as parts 0..1 of its range: cells equal
// cells, or (stepPart above 0) a line every stepPart from the start, the
// last cell perhaps short of the end. GridLineParts gives the inner lines;
// ScaleParts the lines whose scale texts are written, as ScaleSpan counts
// them (a short last cell leaves the end without a text).
std::vector<double> GridLineParts(int cells, double stepPart);
std::vector<double> ScaleParts(int cells, double stepPart, bool firstDescr, bool lastDescr);
// A round step (1, 2, 4, 5 or 8 times a power of ten) that fits count
// times or a few more into range; 0 for a range without room.
double RoundStepInside(int count, double range);
// The texts of a scale, or none when two neighbours read the same (a range
// too small for the decimals, as of a diagram that shows nothing yet):
// such a scale cannot be read.
QStringList ReadableScale(const QStringList& texts);
