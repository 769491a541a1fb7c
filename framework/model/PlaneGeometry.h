#pragma once
// Plane geometry in world units shared by the drawing context, the DXF
// drawings and the plans: distances, rectangle tests, segment and polygon
// clipping, line intersection and fitting a device rectangle to a world
// aspect ratio. Device rectangles are QRect used by their four coordinates
// (left, top, right, bottom), both edges included.
#include "RealPointRec.h"

#include <QRect>
#include <QtGlobal>
#include <span>

double PointDistance(double x1, double y1, double x2, double y2);

// r by two corners in any order; its edges belong to it.
bool PointInRect(const TRealPointRec& p, const TRealRect& r);

// False when a and b (corners in any order) do not overlap; otherwise r is
// their overlap with its corners in a's order. Touching edges overlap.
bool IntersectRects(TRealRect& r, const TRealRect& a, const TRealRect& b);

// Whether the segment touches the rectangle (end point inside or crossing an
// edge).
bool SegmentIntersectsRect(const TRealPointRec& p1, const TRealPointRec& p2, const TRealRect& r);

enum TLineIntersection { liNone = 0, liCoincide = 1, liPoint = 2 };

// Intersection of the two infinite lines through la and lb: liPoint with
// point set, liCoincide, or liNone for parallel lines or a failed
// calculation.
int LineIntersection(TRealPointRec& point, const TRealPointRec& l1a, const TRealPointRec& l1b,
                     const TRealPointRec& l2a, const TRealPointRec& l2b);

// Even-odd rule over the closed polygon points[0..size-1].
bool PointInPolygon(const TRealPointRec& p, std::span<const TRealPointRec> points);

// Sutherland-Hodgman clipping of the closed polygon against r.
void ClipPolygonToRect(std::span<const TRealPointRec> points, const TRealRect& r,
                       TRealPointRecArrDyn& result);

// The largest device coordinate the canvas routines for curves accept.
constexpr qint64 kGDIRangeLimit = 32766;
bool FitsGDIRange(std::span<const qint64> values);

// Shrinks (or enlarges) the device rectangle r to the width/height ratio of
// world, centred in r when centre (and shrink), else from its top-left
// corner. A world of zero height leaves r empty in height, one of zero width
// empty in width.
void FitRectToAspect(QRect& r, const TRealRect& world, bool shrink, bool centre);

int RectWidth(const QRect& r);  // right - left + 1
int RectHeight(const QRect& r); // bottom - top + 1
