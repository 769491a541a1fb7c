// Curves, pixels, text, pictures and scalable lengths of the drawing context.
#include "CanvasRoutines.h"
#include "PlaneGeometry.h"
#include "SpecDrawData.h"
#include "ZxMath.h"

#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Bounds the segments of a curve drawn by lines (a huge ellipse under a
// rotated mapping); far beyond what a device shows.
constexpr double kMaxStepsPerQuadrant = 10000;

// Device angle in degrees, counter-clockwise as seen, of p about c.
double ScreenAngle(const QPointF& c, const QPointF& p)
{
    // Device Y grows downwards, hence the minus: a point 10 pixels straight above the centre gives
    // atan2(10, 0), that is 90 degrees.
    return std::atan2(-(p.y() - c.y()), p.x() - c.x()) * 180 / M_PI;
}

// Angle of (dx, dy) for the arc by lines; a point straight above or below
// the centre takes pi/2 or the given angle for "below".
double WorldAngle(double dx, double dy, double below)
{
    // The result runs from -pi/2 to 3*pi/2. atan covers the right half, and adding pi the left:
    // (-1, -1) gives pi/4 + pi. Straight below could be either end of the range, so the caller
    // chooses.
    if (dx == 0)
        return dy > 0 ? M_PI / 2 : below;
    return std::atan(dy / dx) + (dx < 0 ? M_PI : 0);
}

bool FitsDevice(std::span<const QPointF> points)
{
    // One point beyond the limit is enough to refuse the whole shape.
    return std::all_of(points.begin(), points.end(), [](const QPointF& p) {
        return std::abs(p.x()) <= kGDIRangeLimit && std::abs(p.y()) <= kGDIRangeLimit;
    });
}

// The canvas's ellipse and rectangle cover left..right-1, top..bottom-1.
QRectF CanvasBox(const QPointF& a, const QPointF& b)
{
    const QRectF r = QRectF(a, b).normalized();
    return QRectF(r.left(), r.top(), r.width() - 1, r.height() - 1);
}

} // namespace

// Draws the curve as chords through MoveTo and LineTo, so clipping works per chord and the current
// point ends up at the curve's end. The step must be positive.
void TSpecDrawData::CurveByLines(double cx, double cy, double rx, double ry, double from,
                                 double to, double step)
{
    MoveTo(cx + rx * std::cos(from), cy + ry * std::sin(from));
    for (double a = from; a < to;) {
        // The last step is cut short to end exactly at the final angle: from 0 to 1 by 0.4 visits
        // 0.4, 0.8 and 1.
        a = std::min(a + step, to);
        LineTo(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
}

void TSpecDrawData::Ellipse(double x1, double y1, double x2, double y2)
{
    if (Clip && !OverlapsClip(x1, y1, x2, y2))
        return;
    if (!IsRotated()) {
        QPointF d[2];
        if (!Canvas || !DevF(x1, y1, d[0]) || !DevF(x2, y2, d[1]) || !FitsDevice(d))
            return;
        Canvas->drawEllipse(CanvasBox(d[0], d[1]));
        return;
    }
    // Steps per quadrant follow the longer side in pixels: 50 world units at a pixel step of 0.5
    // give 100 steps per quadrant, 400 chords in all. A NaN passes through clamp and is caught
    // below.
    const double n = std::clamp(
        std::ceil(std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / std::abs(GetPixelStep())), 3.0,
        kMaxStepsPerQuadrant);
    if (std::isnan(n))
        return;
    CurveByLines((x1 + x2) / 2, (y1 + y2) / 2, std::abs(x2 - x1) / 2, std::abs(y2 - y1) / 2, 0,
                 2 * M_PI, M_PI / 2 / n);
}

void TSpecDrawData::Arc(double x1, double y1, double x2, double y2, double x3, double y3,
                        double x4, double y4)
{
    if (Clip && !OverlapsClip(x1, y1, x2, y2))
        return;
    if (!IsRotated()) {
        QPointF d[4];
        if (!Canvas || !DevF(x1, y1, d[0]) || !DevF(x2, y2, d[1]) || !DevF(x3, y3, d[2])
            || !DevF(x4, y4, d[3]) || !FitsDevice(d))
            return;
        bool mirrorX, mirrorY;
        GetMirrored(mirrorX, mirrorY);
        if (mirrorX != mirrorY) // one mirrored axis turns the direction round
            std::swap(d[2], d[3]);
        // Both rays rounded to the same device point leave no direction to tell an empty arc from
        // a full one; nothing is drawn.
        if (d[2] == d[3])
            return;
        // The canvas arc runs clockwise as seen (counter-clockwise in device
        // coordinates), so the world arc is counter-clockwise whatever the
        // mapping.
        const QRectF box = CanvasBox(d[0], d[1]);
        const double start = ScreenAngle(box.center(), d[2]);
        // The clockwise sweep is brought above 0 and up to 360, then negated, because Qt counts
        // positive spans counter-clockwise, in sixteenths of a degree. From 90 to 0 degrees the
        // sweep is 90 and the span -1440; from 0 to 90 it is 270 and -4320.
        double sweep = start - ScreenAngle(box.center(), d[3]);
        if (sweep <= 0)
            sweep += 360;
        const double span = -sweep;
        Canvas->drawArc(box, qRound(start * 16), qRound(span * 16));
        return;
    }
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const double n = std::clamp(
        std::ceil(std::max(std::abs(x2 - x1), std::abs(y2 - y1)) / std::abs(GetPixelStep())), 3.0,
        kMaxStepsPerQuadrant);
    if (std::isnan(n))
        return;
    // Straight below counts as -pi/2 for the start but 3*pi/2 for the end, the lowest and highest
    // angles possible. Adding one full turn is therefore enough to bring the end past the start:
    // from pi to 0 becomes pi to 2*pi.
    const double from = WorldAngle(x3 - cx, y3 - cy, -M_PI / 2);
    double to = WorldAngle(x4 - cx, y4 - cy, 3 * M_PI / 2);
    if (to < from)
        to += 2 * M_PI;
    CurveByLines(cx, cy, std::abs(x2 - x1) / 2, std::abs(y2 - y1) / 2, from, to, M_PI / 2 / n);
}

void TSpecDrawData::SetPixel(const QColor& color, int mode, double x, double y)
{
    // Indexed directly by mode, so the entries must keep this order and the range test below must
    // precede the lookup.
    static const QPainter::CompositionMode modes[] = {
        QPainter::CompositionMode_Source, QPainter::RasterOp_SourceOrDestination,
        QPainter::RasterOp_SourceAndDestination, QPainter::RasterOp_SourceXorDestination};
    QPointF d;
    if (!Canvas || mode < 0 || mode > 3 || (Clip && !PointInClip(x, y)) || !DevF(x, y, d))
        return;
    Canvas->save();
    Canvas->setCompositionMode(modes[mode]);
    Canvas->fillRect(QRectF(d, QSizeF(1, 1)), color);
    Canvas->restore();
}

void TSpecDrawData::TextOut(const QString& text, int hAlign, double x, double y, int vAlign,
                            double angle)
{
    QPointF d;
    // Clipping looks at the anchor point only: the text is drawn whole or not at all.
    if (!Canvas || (Clip && !PointInClip(x, y)) || !DevF(x, y, d))
        return;
    const int w = CanvasTextWidth(*Canvas, text);
    const int h = CanvasTextHeight(*Canvas, text);
    double px = d.x(), py = d.y();
    // Halving is done in integers, so a width of 15 shifts the text by 7.
    const double wPart = hAlign == 1 ? w : (hAlign == 2 || hAlign == 3) ? w / 2 : 0;
    const double hPart = vAlign == 1 ? h : vAlign == 2 ? h / 2 : 0;
    if (angle == 0) {
        px -= wPart;
        py -= hPart;
    } else {
        const double a = DegreesToRadians(angle);
        // The alignment shift is turned with the text, with Y growing downwards. Right-aligned
        // text 40 pixels wide at 90 degrees starts 40 pixels below the anchor and runs up to it.
        px += -wPart * std::cos(a) - hPart * std::sin(a);
        py += wPart * std::sin(a) - hPart * std::cos(a);
    }
    // The angle is handed over in tenths of a degree.
    CanvasTextOut(*Canvas, int(std::nearbyint(px)), int(std::nearbyint(py)), text,
                  int(std::nearbyint(angle * 10)));
}

void TSpecDrawData::StretchDraw(const TRealRect& r, const QImage& graphic)
{
    if (!Canvas || graphic.isNull())
        return;
    TRealRect part = r;
    QRectF source(0, 0, graphic.width(), graphic.height());
    if (Clip) {
        if (!IntersectRects(part, r, ClipR))
            return;
        // Picture pixels per world unit, used to find the visible part: 200 pixels across world 0
        // to 10 give 20, so a clip rectangle starting at 5 takes the picture from column 100 on.
        const double sx = graphic.width() / std::abs(r.Right - r.Left);
        const double sy = graphic.height() / std::abs(r.Bottom - r.Top);
        source = QRectF(std::nearbyint(std::abs(part.Left - r.Left) * sx),
                        std::nearbyint(std::abs(part.Top - r.Top) * sy),
                        std::nearbyint(std::abs(part.Right - part.Left) * sx),
                        std::nearbyint(std::abs(part.Bottom - part.Top) * sy));
        // Rejects a part that rounds to zero picture pixels and the infinite factors of a target
        // without width or height.
        if (!source.isValid() || !std::isfinite(sx) || !std::isfinite(sy))
            return;
    }
    QPointF a, b;
    if (!DevF(part.Left, part.Top, a) || !DevF(part.Right, part.Bottom, b))
        return;
    // A device rectangle given right to left or bottom to top shows the
    // picture mirrored, as a stretched copy does.
    const QImage piece = graphic.copy(source.toRect()).mirrored(b.x() < a.x(), b.y() < a.y());
    // The mirroring is already in the piece, so the target must be normalized here.
    Canvas->drawImage(QRectF(a, b).normalized(), piece);
}

void TSpecDrawData::Bezier(std::span<const TRealPointRec> points)
{
    if (!Canvas)
        return;
    std::vector<QPoint> device;
    device.reserve(points.size());
    for (const TRealPointRec& p : points) {
        QPointF d;
        // One unusable control point would bend the whole curve, so nothing is drawn then.
        if (!DevF(p.X, p.Y, d) || !FitsDevice(std::span<const QPointF>(&d, 1)))
            return;
        device.push_back(d.toPoint());
    }
    DrawBezier(*Canvas, device);
}

int TSpecDrawData::ValueToPixels(double value, TDrawUnit unit) const
{
    // Without a canvas 96 pixels per inch are assumed: 12 points then give 16 pixels.
    const double ppiY = Canvas ? GetPixelsPerInchY(*Canvas) : 96;
    double pixels = 0;
    switch (unit) {
    case duPts: pixels = value * ppiY / 72; break;
    case duMM: pixels = value * ppiY / 25.4; break;
    case duPixel: pixels = value; break;
    case duPart: {
        int x0, y0, x1, y1;
        // Subtracting the mapped origin cancels the translation, and the absolute value allows for
        // a mirrored Y: with m22 = -10, a length of 2 gives 20 pixels.
        WorldToDev(0, 0, x0, y0);
        WorldToDev(0, value, x1, y1);
        return std::abs(y1 - y0);
    }
    }
    // The clamp keeps the conversion within int; a value that is not finite becomes 0.
    return std::isfinite(pixels) ? int(std::clamp(std::nearbyint(pixels), -1e9, 1e9)) : 0;
}

int TSpecDrawData::UnitToPixels(const TScalableDrawUnit& u) const
{
    // Value and limits may have different units, so they are compared as pixels. The maximum is
    // applied last and wins over a larger minimum.
    int pixels = ValueToPixels(u.GetDefaultVal(), u.GetDefUnit());
    if (u.GetCheckMin())
        pixels = std::max(pixels, ValueToPixels(u.GetMin(), u.GetMinUnit()));
    if (u.GetCheckMax())
        pixels = std::min(pixels, ValueToPixels(u.GetMax(), u.GetMaxUnit()));
    return pixels;
}

void TSpecDrawData::SetFontHeight(const TScalableDrawUnit& u)
{
    if (Canvas)
        SetCanvasFontHeight(*Canvas, UnitToPixels(u));
}

void TSpecDrawData::SetPenWidth(const TScalableDrawUnit& u)
{
    if (Canvas)
        SetCanvasPenWidth(*Canvas, UnitToPixels(u));
}
