/*
 * Applies a stored width or height to a panel: in a splitter of the same direction the other panes
 * make room in proportion, elsewhere the panel is simply resized.
 */
#include "pipeline/SizePanel.h"

#include <QSplitter>
#include <QTimer>
#include <numeric>

TSizePanel::TSizePanel(QWidget* parent) : QWidget(parent) {}

void TSizePanel::SetSize(Qt::Orientation orientation, int value)
{
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    if (!splitter || splitter->orientation() != orientation) {
        if (orientation == Qt::Horizontal)
            resize(value, height());
        else
            resize(width(), value);
        return;
    }
    QList<int> sizes = splitter->sizes();
    const int index = splitter->indexOf(this);
    const int total = std::accumulate(sizes.cbegin(), sizes.cend(), 0);
    if (index < 0 || sizes.size() < 2)
        return;
    if (total <= 0) { // not laid out yet: once it is
        // The pending call dies with the panel; a splitter still without width or height by then
        // drops the value.
        QTimer::singleShot(0, this, [this, orientation, value] {
            if (auto* s = qobject_cast<QSplitter*>(parentWidget()); s && s->width() > 0 && s->height() > 0)
                SetSize(orientation, value);
        });
        return;
    }
    // the others share what is left as they shared it before
    const int others = total - sizes[index];
    // Panes of 100, 300 and 600 with the first set to 400 leave 600, so the others become 300 *
    // 600 / 900 = 200 and 400.
    const int left = qMax(0, total - value);
    for (int i = 0; i < sizes.size(); ++i)
        if (i != index)
            sizes[i] = others > 0 ? sizes[i] * left / others : left / int(sizes.size() - 1);
    sizes[index] = qMin(value, total);
    splitter->setSizes(sizes);
}
