#pragma once
// Small drawing helpers of the Halv system schematic (QPainter, pixels).
#include <QColor>
#include <QPainter>

// Text with its top-left corner at (x, y), as the schematic places labels.
void SchemaText(QPainter& painter, int x, int y, const QString& text);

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
