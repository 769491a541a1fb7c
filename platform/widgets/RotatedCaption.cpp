/*
 * Measures and paints a single line of text turned a quarter turn anticlockwise.
 */
#include "RotatedCaption.h"

#include <QPainter>

namespace {

constexpr int kPad = 2; // px around the text

} // namespace

TRotatedCaption::TRotatedCaption(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void TRotatedCaption::setText(const QString& text)
{
    text_ = text;
    updateGeometry();
    update();
}

QSize TRotatedCaption::sizeHint() const
{
    const QFontMetrics fm = fontMetrics();
    return {fm.height() + 2 * kPad, fm.horizontalAdvance(text_) + 2 * kPad};
}

void TRotatedCaption::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    // With the origin at the bottom left corner and the turn, x runs up the widget and y to the
    // right, so the text's rectangle swaps width and height.
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text_);
}
