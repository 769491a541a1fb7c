/*
 * Maps world coordinates to device pixels and draws lines, rectangles and polygons through that
 * mapping. Points pass through Mat and are rounded before they reach Canvas. A method that changes
 * Mat calls MatrixChanged to drop the cached inverse, and the clip rectangle is set through
 * SetClipRect, which keeps sorted bounds beside it. Cur holds the current point in world units and
 * PenPos the device pen; the two part while the current point lies outside the clip rectangle.
 */
#include "SpecDrawData.h"

#include "PlaneGeometry.h"
#include "ZxMath.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Serves both as an angle in degrees and as a bound on off-diagonal matrix elements, so rounding
// residue does not count as a rotation.
constexpr double kNoRotation = 1e-12;

// Math errors of one line or segment are swallowed: it contributes nothing.
template <class F>
void Swallowing(F&& draw)
{
    try {
        draw();
    } catch (const EMathError&) {
    }
}

} // namespace

void TSpecDrawData::Assign(const TSpecDrawData& source)
{
    Canvas = source.Canvas;
    Mat.Assign(source.Mat);
    MatrixChanged();
    Clip = source.Clip;
    // Goes through the setter so that the sorted bounds XMin to YMax are rebuilt along with ClipR.
    SetClipRect(source.ClipR);
}

void TSpecDrawData::SetMapping(const TRealRect& world, const QRect& device)
{
    // Both factors are computed before Mat is touched, so a zero world size leaves the old mapping
    // intact. With world Top 10 and Bottom 0 on device rows 0 to 100, m22 is -10 and the offset
    // 100: y = 0 lands on row 100, y = 10 on row 0.
    const double m11 = CheckedDivide(device.right() - device.left(), world.Right - world.Left);
    const double m22 = CheckedDivide(device.bottom() - device.top(), world.Bottom - world.Top);
    Mat.SetIdentity();
    Mat.Set(1, 1, m11);
    Mat.Set(1, 3, device.left() - m11 * world.Left);
    Mat.Set(2, 2, m22);
    Mat.Set(2, 3, device.top() - m22 * world.Top);
    MatrixChanged();
    // QRect::right() is the last column inside, hence the + 1: a world width of 10 on columns 0 to
    // 100 is spread over 101 pixels.
    PixelStep = CheckedDivide(world.Right - world.Left, device.right() - device.left() + 1);
}

void TSpecDrawData::SetMappingInt(const QRect& source, const QRect& device)
{
    SetMapping(TRealRect{double(source.left()), double(source.top()), double(source.right()),
                         double(source.bottom())},
               device);
}

void TSpecDrawData::SetMatrix(int row, int col, double value)
{
    Mat.Set(row, col, value);
    MatrixChanged();
}

// The clip rectangle is moved into the new world coordinates: a point p of
// the new world was the point M(p) of the old one.
void TSpecDrawData::Translate(double dx, double dy)
{
    Mat.Translate(dx, dy);
    MatrixChanged();
    // Translate(10, 0) turns a clip range of 0 to 100 into -10 to 90, which covers the same device
    // pixels.
    SetClipRect({ClipR.Left - dx, ClipR.Top - dy, ClipR.Right - dx, ClipR.Bottom - dy});
}

void TSpecDrawData::Scale(double sx, double sy)
{
    Mat.Scale(sx, sy);
    MatrixChanged();
    // Scaling by 2 halves the clip coordinates and the world length of a pixel. A negative factor
    // may swap the sides of ClipR; SetClipRect sorts its bounds for that reason.
    SetClipRect({ClipR.Left / sx, ClipR.Top / sy, ClipR.Right / sx, ClipR.Bottom / sy});
    PixelStep /= std::abs(sx);
}

void TSpecDrawData::Rotate(double angleDegrees)
{
    if (std::abs(angleDegrees) <= kNoRotation)
        return;
    Mat.Rotate(angleDegrees);
    MatrixChanged();
    // The clip corners are turned the opposite way into the new world. As a clip rectangle is
    // parallel to the axes, their bounding box replaces it and can only grow: a 100 by 100 square
    // turned by 45 degrees becomes about 141 by 141, and turning back gives 200 by 200, not 100.
    TMatrix3x3 back;
    back.Rotate(-angleDegrees);
    const TRealPointRec corners[4] = {back.TransformPoint({ClipR.Left, ClipR.Top}),
                                      back.TransformPoint({ClipR.Right, ClipR.Top}),
                                      back.TransformPoint({ClipR.Right, ClipR.Bottom}),
                                      back.TransformPoint({ClipR.Left, ClipR.Bottom})};
    TRealRect box{corners[0].X, corners[0].Y, corners[0].X, corners[0].Y};
    for (const TRealPointRec& c : corners) {
        box.Left = std::min(box.Left, c.X);
        box.Right = std::max(box.Right, c.X);
        box.Top = std::min(box.Top, c.Y);
        box.Bottom = std::max(box.Bottom, c.Y);
    }
    SetClipRect(box);
}

void TSpecDrawData::WorldToDevF(double x, double y, double& dx, double& dy) const
{
    const TRealPointRec d = Mat.TransformPoint({x, y});
    dx = std::nearbyint(d.X);
    dy = std::nearbyint(d.Y);
}

void TSpecDrawData::WorldToDev64(double x, double y, qint64& dx, qint64& dy) const
{
    const TRealPointRec d = Mat.TransformPoint({x, y});
    dx = Round(d.X);
    dy = Round(d.Y);
}

void TSpecDrawData::WorldToDev(double x, double y, int& dx, int& dy) const
{
    double fx, fy;
    WorldToDevF(x, y, fx, fy);
    const auto toInt = [](double v) {
        // NaN needs its own test: clamp would hand it through, and converting it to int is
        // undefined.
        if (std::isnan(v))
            return 0;
        return int(std::clamp(v, double(std::numeric_limits<int>::min()),
                              double(std::numeric_limits<int>::max())));
    };
    dx = toInt(fx);
    dy = toInt(fy);
}

void TSpecDrawData::PointToDev(const TRealPointRec& p, QPoint& d) const
{
    int x, y;
    WorldToDev(p.X, p.Y, x, y);
    d = QPoint(x, y);
}

void TSpecDrawData::DevToWorld(const QPoint& d, TRealPointRec& p) const
{
    // The inverse is built in a local first, so when SetInverse throws, the cache stays empty and
    // the next call tries again.
    if (!Inverse) {
        TMatrix3x3 inv;
        inv.SetInverse(Mat);
        Inverse = inv;
    }
    p = Inverse->TransformPoint({double(d.x()), double(d.y())});
}

double TSpecDrawData::GetPixelStep() const
{
    double step = PixelStep;
    // With no usable PixelStep the X factor decides: m11 = 4 gives 0.25. The result can be
    // negative under a mirrored mapping, so the curve code takes its absolute value.
    if (std::abs(step) <= 1e-12) {
        const double m11 = Mat.Get(1, 1);
        step = m11 == 0 ? 0 : 1 / m11;
    }
    return step == 0 ? 0.01 : step;
}

void TSpecDrawData::GetMirrored(bool& mirrorX, bool& mirrorY) const
{
    mirrorX = Mat.Get(1, 1) < 0;
    mirrorY = Mat.Get(2, 2) < 0;
}

void TSpecDrawData::SetClipRect(const TRealRect& r)
{
    // ClipR keeps the orientation it was given, since Top may exceed Bottom when Y grows upwards;
    // the clip tests use the sorted bounds instead.
    ClipR = r;
    XMin = std::min(r.Left, r.Right);
    XMax = std::max(r.Left, r.Right);
    YMin = std::min(r.Top, r.Bottom);
    YMax = std::max(r.Top, r.Bottom);
}

bool TSpecDrawData::PointInClip(double x, double y) const
{
    // The edges belong to the clip rectangle; a NaN coordinate fails the comparisons and counts as
    // outside.
    return XMin <= x && x <= XMax && YMin <= y && y <= YMax;
}

bool TSpecDrawData::OverlapsClip(double x1, double y1, double x2, double y2) const
{
    return std::min(x1, x2) <= XMax && XMin <= std::max(x1, x2) && std::min(y1, y2) <= YMax
           && YMin <= std::max(y1, y2);
}

// Cuts against one edge after another, rereading the ends each time because an earlier cut may
// have moved them. For a clip square of 0 to 10, the segment (-5, 5) to (15, 5) is cut at the left
// edge to start at (0, 5), then at the right edge to end at (10, 5); the horizontal edges are
// skipped.
void TSpecDrawData::ClipLine(TRealPointRec& p1, TRealPointRec& p2) const
{
    if (PointInClip(p1.X, p1.Y) && PointInClip(p2.X, p2.Y))
        return;
    struct TEdge {
        bool vertical; // x = value, else y = value
        double value;
        bool outsideBelow; // the outer side has smaller coordinates
    };
    const TEdge edges[4] = {{true, XMin, true}, {true, XMax, false}, {false, YMin, true},
                            {false, YMax, false}};
    for (const TEdge& e : edges) {
        const double c1 = e.vertical ? p1.X : p1.Y;
        const double c2 = e.vertical ? p2.X : p2.Y;
        if (e.value < std::min(c1, c2) || e.value > std::max(c1, c2))
            continue;
        const TRealPointRec a = e.vertical ? TRealPointRec{e.value, YMin} : TRealPointRec{XMin, e.value};
        const TRealPointRec b = e.vertical ? TRealPointRec{e.value, YMax} : TRealPointRec{XMax, e.value};
        TRealPointRec hit;
        if (LineIntersection(hit, p1, p2, a, b) != liPoint)
            continue;
        const auto outside = [&](double c) { return e.outsideBelow ? c < e.value : c > e.value; };
        // The edge value lies between both ends here, so at most one of them is strictly outside.
        if (outside(c1))
            p1 = hit;
        else if (outside(c2))
            p2 = hit;
    }
}

bool TSpecDrawData::DevF(double x, double y, QPointF& d) const
{
    double dx, dy;
    WorldToDevF(x, y, dx, dy);
    d = QPointF(dx, dy);
    return std::isfinite(dx) && std::isfinite(dy);
}

bool TSpecDrawData::IsRotated() const
{
    // A quarter turn or a shear counts too. Ellipse and Arc ask this because the canvas draws
    // those shapes only parallel to the device axes.
    return std::abs(Mat.Get(1, 2)) > kNoRotation || std::abs(Mat.Get(2, 1)) > kNoRotation;
}

void TSpecDrawData::CanvasLine(const QPointF& from, const QPointF& to)
{
    if (Canvas)
        Canvas->drawLine(QLineF(from, to));
}

void TSpecDrawData::MoveTo(double x, double y)
{
    // Cur moves even to a point outside the clip rectangle, while PenPos keeps its last value.
    // That is enough, because LineTo draws from PenPos only when Cur is inside and otherwise clips
    // from Cur.
    Cur = {x, y};
    QPointF d;
    if ((!Clip || PointInClip(x, y)) && DevF(x, y, d))
        PenPos = d;
}

void TSpecDrawData::LineTo(double x, double y)
{
    // With both ends visible the line starts at PenPos, so consecutive segments share the same
    // rounded device point.
    if (!Clip || (PointInClip(Cur.X, Cur.Y) && PointInClip(x, y))) {
        QPointF d;
        // A point without a finite device position is skipped with Cur and PenPos unchanged; the
        // next segment starts from the last good point.
        if (!DevF(x, y, d))
            return;
        CanvasLine(PenPos, d);
        PenPos = d;
        Cur = {x, y};
        return;
    }
    // Line must run before MoveTo, as it still needs the old Cur. MoveTo then sets PenPos if the
    // new point is inside, ready for the direct path.
    Line(Cur.X, Cur.Y, x, y);
    MoveTo(x, y);
}

void TSpecDrawData::Line(double x1, double y1, double x2, double y2)
{
    Swallowing([&] {
        TRealPointRec p1{x1, y1}, p2{x2, y2};
        if (Clip) {
            // Misses must be rejected first: ClipLine may leave such a segment outside, and it
            // would then be drawn.
            if (!SegmentIntersectsRect(p1, p2, ClipR))
                return;
            ClipLine(p1, p2);
        }
        QPointF d1, d2;
        if (DevF(p1.X, p1.Y, d1) && DevF(p2.X, p2.Y, d2))
            CanvasLine(d1, d2);
    });
}

void TSpecDrawData::Rectangle(double x1, double y1, double x2, double y2)
{
    if (!Clip) {
        QPointF a, b;
        if (!Canvas || !DevF(x1, y1, a) || !DevF(x2, y2, b))
            return;
        // The canvas rectangle covers left..right-1 and top..bottom-1.
        const QRectF r = QRectF(a, b).normalized();
        // For device corners 10 and 20 the width is 9, so a one-pixel outline runs along columns
        // 10 and 19.
        Canvas->drawRect(QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1));
        return;
    }
    if (!OverlapsClip(x1, y1, x2, y2))
        return;
    // The sides are drawn with MoveTo and LineTo, which shift the current point; saving it keeps
    // the shape invisible to a caller in the middle of a line.
    const TRealPointRec savedCur = Cur;
    const QPointF savedPen = PenPos;
    MoveTo(x1, y1);
    LineTo(x2, y1);
    LineTo(x2, y2);
    LineTo(x1, y2);
    LineTo(x1, y1);
    Cur = savedCur;
    PenPos = savedPen;
}

void TSpecDrawData::PolygonFrame(std::span<const TRealPointRec> points)
{
    if (points.empty())
        return;
    const TRealPointRec savedCur = Cur;
    const QPointF savedPen = PenPos;
    MoveTo(points[0].X, points[0].Y);
    for (size_t i = 1; i < points.size(); ++i)
        LineTo(points[i].X, points[i].Y);
    // Closes the outline, so callers need not repeat the first point.
    LineTo(points[0].X, points[0].Y);
    Cur = savedCur;
    PenPos = savedPen;
}

void TSpecDrawData::PolygonNoClip(std::span<const TRealPointRec> points)
{
    if (!Canvas || points.empty())
        return;
    QPolygonF polygon;
    for (const TRealPointRec& p : points) {
        QPointF d;
        // One corner without a finite device position drops the whole polygon, as leaving it out
        // would change the shape.
        if (!DevF(p.X, p.Y, d))
            return;
        polygon << d;
    }
    Canvas->drawPolygon(polygon, Qt::OddEvenFill);
}

void TSpecDrawData::FillPolygon(std::span<const TRealPointRec> points, const QColor& color)
{
    if (!Canvas)
        return;
    Canvas->save();
    try {
        // The outline takes the fill colour as well, so no other pen shows around the area.
        Canvas->setPen(QPen(color, 1, Qt::SolidLine));
        Canvas->setBrush(QBrush(color, Qt::SolidPattern));
        Canvas->setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (Clip) {
            // The area is cut before mapping, which gives it new edges along the clip rectangle;
            // an empty result draws nothing.
            TRealPointRecArrDyn clipped;
            ClipPolygonToRect(points, ClipR, clipped);
            PolygonNoClip(clipped);
        } else {
            PolygonNoClip(points);
        }
    } catch (...) {
        // Keeps save and restore paired when clipping or drawing throws; otherwise the temporary
        // pen, brush and mode would stay on the canvas.
        Canvas->restore();
        throw;
    }
    Canvas->restore();
}
