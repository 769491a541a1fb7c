#pragma once
// The drawing context: a canvas (any QPainter: a widget, an image, a
// printer, an SVG file) plus a world-to-device matrix, an optional clip
// rectangle in world units and primitives taking world coordinates. Device
// coordinates are rounded half-to-even. A calculation error inside one
// drawn line or segment is swallowed: it contributes nothing.
#include "Matrix3x3.h"
#include "RealPointRec.h"
#include "ScalableDrawUnit.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <optional>
#include <span>

class TDXFDrawInfo;

class TSpecDrawData {
public:
    TSpecDrawData() = default;
    TSpecDrawData(const TSpecDrawData&) = delete;
    TSpecDrawData& operator=(const TSpecDrawData&) = delete;

    // Copies canvas, matrix, clip flag and clip rectangle; not Parent,
    // PixelStep, the current point, Printing or DXFInfo.
    void Assign(const TSpecDrawData& source);

    QPainter* Canvas = nullptr;      // not owned
    TSpecDrawData* Parent = nullptr; // not owned; drawers measure scalable lengths in it
    bool Clip = false;               // cut primitives to the clip rectangle
    double PixelStep = 0;            // world length of one device pixel along X
    bool Printing = false;           // the canvas belongs to a printer
    TDXFDrawInfo* DXFInfo = nullptr; // the DXF renderer's state; not owned

    // Mapping.
    // (world.Left, world.Top) goes to (device.left, device.top) and
    // (world.Right, world.Bottom) to (device.right, device.bottom); a
    // diagram passes Top > Bottom to make Y grow upwards. EZeroDivide for a
    // world rectangle of zero width or height.
    void SetMapping(const TRealRect& world, const QRect& device);
    void SetMappingInt(const QRect& source, const QRect& device);
    const TMatrix3x3& Matrix() const { return Mat; }
    double GetMatrix(int row, int col) const { return Mat.Get(row, col); }
    void SetMatrix(int row, int col, double value);
    // Post-multiply the matrix; the clip rectangle follows into the new
    // world coordinates.
    void Translate(double dx, double dy);
    void Scale(double sx, double sy);
    void Rotate(double angleDegrees);

    // Rounded device point. Out-of-range results of WorldToDev are clamped
    // to int; WorldToDev64 raises EInvalidOp for a value without an integer.
    void WorldToDev(double x, double y, int& dx, int& dy) const;
    void WorldToDev64(double x, double y, qint64& dx, qint64& dy) const;
    void WorldToDevF(double x, double y, double& dx, double& dy) const;
    void PointToDev(const TRealPointRec& p, QPoint& d) const;
    // Through the cached inverse; EZeroDivide for a singular mapping.
    void DevToWorld(const QPoint& d, TRealPointRec& p) const;
    // PixelStep, else 1/m11; 0.01 when that is zero too.
    double GetPixelStep() const;
    void GetMirrored(bool& mirrorX, bool& mirrorY) const;

    // Clipping.
    void SetClipRect(const TRealRect& r);
    const TRealRect& ClipRect() const { return ClipR; }
    bool PointInClip(double x, double y) const;
    // Cuts the segment at the clip rectangle's edges; a segment that misses
    // the rectangle may stay outside.
    void ClipLine(TRealPointRec& p1, TRealPointRec& p2) const;

    // Lines.
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void Line(double x1, double y1, double x2, double y2); // current point unchanged
    TRealPointRec CurrentPoint() const { return Cur; }
    QPoint CanvasPenPos() const { return PenPos.toPoint(); } // the device pen after MoveTo/LineTo

    // Shapes.
    void Rectangle(double x1, double y1, double x2, double y2);
    void Ellipse(double x1, double y1, double x2, double y2);
    // Counter-clockwise in world coordinates from the ray through (x3, y3)
    // to the ray through (x4, y4), on the ellipse bounded by the first two
    // points.
    void Arc(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
             double y4);
    void PolygonFrame(std::span<const TRealPointRec> points);
    void PolygonNoClip(std::span<const TRealPointRec> points);
    void FillPolygon(std::span<const TRealPointRec> points, const QColor& color);
    // mode 0 sets color, 1 ORs, 2 ANDs, 3 XORs it with the pixel; any other
    // mode leaves the pixel as it is.
    void SetPixel(const QColor& color, int mode, double x, double y);
    // hAlign 0 left, 1 right, 2 (or 3) centre; vAlign 0 top, 1 bottom,
    // 2 centre; angle in degrees counter-clockwise.
    void TextOut(const QString& text, int hAlign, double x, double y, int vAlign, double angle);
    // The image stretched into the world rectangle r; with clipping only the
    // part inside the clip rectangle.
    void StretchDraw(const TRealRect& r, const QImage& graphic);
    void Bezier(std::span<const TRealPointRec> points);

    // Scalable lengths.
    int UnitToPixels(const TScalableDrawUnit& u) const;
    void SetFontHeight(const TScalableDrawUnit& u);
    void SetPenWidth(const TScalableDrawUnit& u);

private:
    // Rounded device point as doubles; false when the mapping gives no number.
    bool DevF(double x, double y, QPointF& d) const;
    bool IsRotated() const;
    bool OverlapsClip(double x1, double y1, double x2, double y2) const;
    int ValueToPixels(double value, TDrawUnit unit) const;
    void CanvasLine(const QPointF& from, const QPointF& to);
    void CurveByLines(double cx, double cy, double rx, double ry, double from, double to,
                      double step);
    void MatrixChanged() { Inverse.reset(); }

    TMatrix3x3 Mat;
    mutable std::optional<TMatrix3x3> Inverse;
    TRealRect ClipR;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    TRealPointRec Cur;
    QPointF PenPos;
};
