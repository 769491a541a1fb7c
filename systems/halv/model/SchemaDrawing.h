#pragma once
// Small drawing helpers of the Halv system schematic (QPainter, pixels).
#include <QColor>
#include <QPainter>

#include <QList>
#include <QRect>

// Text with its top-left corner at (x, y), as the schematic places labels.
void SchemaText(QPainter& painter, int x, int y, const QString& text);

// The labels of one drawing of the schematic, each at its top-left corner.
// With the 30 px rows they would run together: the labels of nodes and
// tanks are written first, then those of pipes, each moved right a little
// until it touches no label already written, or left out.
class TSchemaLabels {
public:
    explicit TSchemaLabels(QPainter& painter) : painter_(painter) {}

    void AddNode(int x, int y, const QString& text) { Add(nodes_, x, y, text); }
    void AddPipe(int x, int y, const QString& text) { Add(pipes_, x, y, text); }
    void Write();

private:
    struct TLabel {
        QRect rect;
        QString text;
    };
    void Add(QList<TLabel>& list, int x, int y, const QString& text);

    QPainter& painter_;
    QList<TLabel> nodes_, pipes_;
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
