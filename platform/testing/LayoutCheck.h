#pragma once
// Checks of a window's layout as a user sees it: texts of labels, buttons
// and check boxes that do not fit their widget, and visible text widgets
// that overlap a sibling. Each problem is one line naming the widgets.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QWidget>

namespace LayoutCheck {

inline QString Name(const QWidget* w)
{
    const QString text = qobject_cast<const QLabel*>(w)            ? static_cast<const QLabel*>(w)->text()
                         : qobject_cast<const QAbstractButton*>(w) ? static_cast<const QAbstractButton*>(w)->text()
                                                                   : QString();
    return QStringLiteral("%1 \"%2\"").arg(w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName(),
                                           text);
}

inline bool IsTextWidget(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)
           || qobject_cast<const QLineEdit*>(w);
}

// A single-line label or button whose text is wider than the widget.
inline bool Clipped(const QWidget* w)
{
    QString text;
    int room = w->contentsRect().width();
    if (auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap() || !label->pixmap().isNull() || label->text().contains(u'\n'))
            return false;
        text = label->text();
    } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        text = button->text();
        const QStyle* style = w->style();
        if (!button->icon().isNull())
            room -= button->iconSize().width() + 4;
        if (w->inherits("QCheckBox"))
            room -= style->pixelMetric(QStyle::PM_IndicatorWidth) + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        else if (w->inherits("QRadioButton"))
            room -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                    + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        else if (w->inherits("QPushButton"))
            room -= 2 * style->pixelMetric(QStyle::PM_ButtonMargin);
    } else {
        return false;
    }
    text.remove(u'&');
    return !text.isEmpty() && w->fontMetrics().horizontalAdvance(text) > room;
}

inline QString RectString(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The widget's rectangle in root's coordinates.
inline QRect RectIn(const QWidget* w, const QWidget* root) { return QRect(w->mapTo(root, QPoint(0, 0)), w->size()); }

// Problems of the visible text widgets under root: clipped texts, and text
// widgets that overlap another one (anywhere in the window, one not inside
// the other).
inline QStringList Problems(QWidget* root)
{
    QStringList problems;
    QList<QWidget*> shown;
    for (QWidget* w : root->findChildren<QWidget*>())
        if (w->isVisible() && IsTextWidget(w) && !w->window()->isHidden() && w->window() == root->window())
            shown << w;
    for (int i = 0; i < shown.size(); ++i) {
        QWidget* w = shown[i];
        if (Clipped(w))
            problems << QStringLiteral("clipped: ") + Name(w);
        const QRect r = RectIn(w, root);
        for (int j = i + 1; j < shown.size(); ++j) {
            QWidget* other = shown[j];
            if (w->isAncestorOf(other) || other->isAncestorOf(w))
                continue;
            if (r.intersects(RectIn(other, root)))
                problems << QStringLiteral("overlap: %1 %2 / %3 %4")
                                .arg(Name(w), RectString(r), Name(other), RectString(RectIn(other, root)));
        }
    }
    return problems;
}

} // namespace LayoutCheck
