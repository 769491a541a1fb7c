#pragma once
// The labels of the Halv system schematic: each written by its own element.
#include "SchemaDrawing.h"

#include <QByteArray>
#include <QList>
#include <QPolygonF>

class QImage;

// A label as written: its text, the top-left corner of its line, the box
// of its ink, where it was asked to stand, whether lines of the drawing run
// under it (it found no clear place; it stands on white ground there), and
// its leader: a thin line from by its ink to its own element where no clear
// place is nearer that element than any other (none elsewhere).
struct TSchemaLabel {
    QString text;
    QPoint at;
    QRect ink;
    QPoint home;
    bool crossing = false;
    QLineF leader;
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

// The labels of one drawing of the schematic. Each stands at its own place
// where that is clear of the drawing and of the other labels and nearer its
// own element than any other; else at the nearest such place within reach,
// a few pixels nearer its own element than any other (a node's or tank's
// label above or beside its element first, so a column of nodes reads
// alike; a pipe's label along its pipe). Where the 30 px rows leave no such
// place (where the units' delivery pipes meet), the label stands, as much
// nearer its own element, where the fewest pixels of lines run under it,
// on white ground so that no line runs through it; where no place by its
// element is nearer it than any other, at the nearest clear place (else,
// on white ground, where the fewest pixels of lines run under it), joined
// to its element by a thin leader that crosses no other label (where even
// that is lacking, where it stands nearest its own element against the
// nearest other). Labels never meet each other, another's leader nor a
// symbol.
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
