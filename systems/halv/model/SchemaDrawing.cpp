#include "SchemaDrawing.h"

#include <QFontMetrics>

void SchemaText(QPainter& painter, int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const QFontMetrics fm = painter.fontMetrics();
    painter.drawText(x, y + fm.ascent(), text);
}

QPen SchemaPen(bool selected)
{
    return QPen(Qt::black, selected ? 4 : 2);
}
