#pragma once
// Small drawing helpers of the Halv system schematic (QPainter, pixels).
#include <QColor>
#include <QPainter>

#include <QList>
#include <QRect>

// Text with its top-left corner at (x, y), as the schematic places labels.
void SchemaText(QPainter& painter, int x, int y, const QString& text);

// A label as written: its text, the top-left corner of its line and the
// box of its ink.
struct TSchemaLabel {
    QString text;
    QPoint at;
    QRect ink;
};

// The labels of one drawing of the schematic. With the 30 px rows they
// would run into each other and into the symbols, so each is written at
// the nearest place, within about a row, where it meets no other ink; where
// there is none, at the place that covers the least of the drawing, on
// white. Labels never meet each other; node and tank labels come first.
class TSchemaLabels {
public:
    explicit TSchemaLabels(QPainter& painter) : painter_(painter) {}

    void AddNode(int x, int y, const QString& text) { Add(nodes_, x, y, text); }
    void AddPipe(int x, int y, const QString& text) { Add(pipes_, x, y, text); }
    // Places the labels around the drawing without them (white paper) and
    // writes them; returns them as written.
    QList<TSchemaLabel> Write(const QImage& drawing);

private:
    void Add(QList<TSchemaLabel>& list, int x, int y, const QString& text);

    QPainter& painter_;
    QList<TSchemaLabel> nodes_, pipes_;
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
