#pragma once
// The captions of a station's data tab read over its picture: the letters of
// a caption stand on one colour of the picture (no line, wall or edge of it
// runs through them) and no edit, button or list of the tab covers them.
#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <vector>

// Where a label's letters stand, in its parent's pixels.
inline QRect LetterRect(const QLabel* label)
{
    const QSize text = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
    const QRect inside = QStyle::alignedRect(label->layoutDirection(), label->alignment(), text,
                                             label->contentsRect());
    return inside.translated(label->pos());
}

// Whether a pixel is of a drawn line or outline: dark, where captions stand
// on light grounds.
inline bool Ink(const QColor& c)
{
    return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue() < 110;
}

// The shown captions among picture's own children that a line of the
// picture crosses or a control covers, each with what is wrong; the
// captions left out are not looked at.
inline QStringList CaptionsNotClear(QWidget* picture, const std::vector<const QLabel*>& leftOut = {})
{
    std::vector<QLabel*> captions;
    std::vector<QWidget*> controls;
    for (QObject* o : picture->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || !w->isVisibleTo(picture))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty())
            captions.push_back(l);
        else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w))
            controls.push_back(w);
    }
    const auto looked = [&leftOut](const QLabel* l) {
        return std::find(leftOut.begin(), leftOut.end(), l) == leftOut.end();
    };
    QStringList faults;
    for (QLabel* caption : captions)
        for (QWidget* control : controls)
            if (looked(caption) && LetterRect(caption).intersects(control->geometry()))
                faults << QStringLiteral("\"%1\" under %2").arg(caption->text(), control->objectName());
    // The picture alone: its pictures and lines without the captions and controls.
    for (QWidget* w : controls)
        w->hide();
    for (QLabel* l : captions)
        l->hide();
    const QImage ground = picture->grab().toImage();
    for (QWidget* w : controls)
        w->show();
    for (QLabel* l : captions)
        l->show();
    for (QLabel* caption : captions) {
        if (!looked(caption))
            continue;
        const QRect letters = LetterRect(caption) & ground.rect();
        bool crossed = false;
        for (int y = letters.top(); y <= letters.bottom() && !crossed; ++y)
            for (int x = letters.left(); x <= letters.right() && !crossed; ++x)
                crossed = Ink(ground.pixelColor(x, y));
        if (crossed)
            faults << QStringLiteral("\"%1\" crossed by the picture").arg(caption->text());
    }
    return faults;
}
