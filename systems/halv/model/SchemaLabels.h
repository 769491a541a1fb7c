#pragma once
// The labels of the Halv system schematic: each written by its own element.
#include "SchemaDrawing.h"

#include <QByteArray>
#include <QList>
#include <QPolygonF>

class QImage;

// A label as written: its text, the top-left corner of its line, the box
// of its ink, where it was asked to stand, and whether it is written on
// white over the drawing.
struct TSchemaLabel {
    QString text;
    QPoint at;
    QRect ink;
    QPoint home;
    bool covers = false;
};

// A label waiting for its place: the index of its element among the
// drawing's shapes and, for a pipe's label, the pipe it moves along.
struct TSchemaPending {
    TSchemaLabel label;
    int element;
    QLineF pipe;
};

// The last placing of the labels, kept while the drawing and its labels
// stay the same: a repaint need not place them again.
struct TSchemaLabelsKept {
    QByteArray key;
    QList<TSchemaLabel> written;
};

// The labels of one drawing of the schematic. With the 30 px rows they
// would run into each other and into the symbols, so each is written at
// the nearest place where it meets no other ink and its middle stays
// nearer its own element than any other symbol, and nearer its element or
// a node's own pipes than any other pipe, by a few pixels: a node's label
// may follow its pipes, keeping above or beside its node (the side of its
// own place, so a column of nodes reads alike) wherever there is room, a
// pipe's label moves along its pipe first. Where no place is clear, the
// one that covers the least of the pipes, on white. Labels never meet each
// other nor a symbol.
class TSchemaLabels {
public:
    explicit TSchemaLabels(QPainter& painter) : painter_(painter) {}

    // Elements with their label, whose text starts at 'at'.
    void AddNode(const QPoint& centre, int radius, const QPoint& at, const QString& text);
    void AddTank(const QRect& box, const QPoint& at, const QString& text);
    void AddPipe(const QPoint& a, const QPoint& b, const QPoint& at, const QString& text);
    // Elements without a label: a pipe drawn as a curve, a pump's picture.
    void AddCurve(const QPolygonF& line);
    void AddSymbol(const QRect& box);

    // Places the labels around the drawing without them (white paper), or
    // takes the kept placing of the same, and writes them; returns them as
    // written.
    QList<TSchemaLabel> Write(const QImage& drawing, TSchemaLabelsKept& kept);

private:
    QList<TSchemaLabel> Place(const QImage& drawing) const;
    int AddShape(TSchemaShape shape);
    void AddLabel(int element, const QPoint& at, const QString& text, const QLineF& pipe = {});

    QPainter& painter_;
    QVector<TSchemaShape> shapes_;
    QList<TSchemaPending> labels_;
};
