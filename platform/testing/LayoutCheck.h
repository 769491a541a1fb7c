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

// Problems of the visible text widgets under root.
inline QStringList Problems(QWidget* root)
{
    QStringList problems;
    const QList<QWidget*> all = root->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (!w->isVisible() || !IsTextWidget(w))
            continue;
        if (Clipped(w))
            problems << QStringLiteral("clipped: ") + Name(w);
        for (QObject* o : w->parentWidget()->children()) {
            auto* sibling = qobject_cast<QWidget*>(o);
            if (!sibling || sibling <= w || !sibling->isVisible() || sibling->isWindow())
                continue;
            if (sibling->geometry().intersects(w->geometry()) && (IsTextWidget(sibling) || sibling->findChild<QLineEdit*>()))
                problems << QStringLiteral("overlap: ") + Name(w) + QStringLiteral(" / ") + Name(sibling);
        }
    }
    return problems;
}

} // namespace LayoutCheck
