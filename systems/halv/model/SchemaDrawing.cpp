#include "SchemaDrawing.h"

#include <QFontMetrics>
#include <algorithm>

void SchemaText(QPainter& painter, int x, int y, const QString& text)
{
    if (text.isEmpty())
        return;
    const QFontMetrics fm = painter.fontMetrics();
    painter.drawText(x, y + fm.ascent(), text);
}

void TSchemaLabels::Add(QList<TLabel>& list, int x, int y, const QString& text)
{
    if (!text.isEmpty())
        list.append({QRect(x, y, painter_.fontMetrics().horizontalAdvance(text), painter_.fontMetrics().height()), text});
}

void TSchemaLabels::Write()
{
    QList<QRect> written;
    const auto fits = [&written](const QRect& rect) {
        const QRect room = rect.adjusted(-1, -1, 1, 1);
        return std::none_of(written.cbegin(), written.cend(), [&](const QRect& r) { return r.intersects(room); });
    };
    const auto write = [&](const QRect& rect, const QString& text) {
        SchemaText(painter_, rect.left(), rect.top(), text);
        written << rect;
    };
    for (const TLabel& label : std::as_const(nodes_))
        write(label.rect, label.text);
    // A pipe's label moves right along its pipe, a little, to find room.
    constexpr int kStep = 2, kFurthest = 24;
    for (const TLabel& label : std::as_const(pipes_))
        for (int shift = 0; shift <= kFurthest; shift += kStep)
            if (const QRect rect = label.rect.translated(shift, 0); fits(rect)) {
                write(rect, label.text);
                break;
            }
}

QPen SchemaPen(bool selected)
{
    return QPen(Qt::black, selected ? 4 : 2);
}
