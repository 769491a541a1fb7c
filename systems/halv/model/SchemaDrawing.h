#pragma once
// Small drawing helpers of the Halv system schematic (QPainter, pixels).
#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QRect>
#include <QVector>

// Text with its top-left corner at (x, y), as the schematic places labels.
void SchemaText(QPainter& painter, int x, int y, const QString& text);

// Pixels from a point to a box, 0 inside it.
double SchemaBoxDistance(const QPointF& p, const QRectF& box);

// Whether a line passes through a box (touching its edge counts).
bool SchemaLinePassesThrough(const QLineF& line, const QRectF& box);

// The box of a picture's pixels that are neither white nor transparent.
QRect SchemaInkBox(const QImage& picture);

// What a drawn element covers, as its labels see it: a pipe is a line (a
// curved one a chain of lines), a node a disc (a line of no length with a
// radius), a tank or a pump a box.
struct TSchemaShape {
    QVector<QLineF> lines;
    double radius = 0;
    QRectF box;

    bool IsPipe() const;
    // Pixels from the point to the element, 0 on it.
    double Distance(const QPointF& p) const;
    // The point of the element's outline nearest the point outside it.
    QPointF Nearest(const QPointF& p) const;
    // A box around all of the element.
    QRectF Bounds() const;
};

// Pen width and brush of the painter are restored when this goes.
class TSchemaPenScope {
public:
    explicit TSchemaPenScope(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~TSchemaPenScope() { painter_.restore(); }
    TSchemaPenScope(const TSchemaPenScope&) = delete;
    TSchemaPenScope& operator=(const TSchemaPenScope&) = delete;

private:
    QPainter& painter_;
};

// Black outlines 4 px wide for a selected element, else 2 px.
QPen SchemaPen(bool selected);
// A thin grey line joining a label to its element.
QPen SchemaLeaderPen();
