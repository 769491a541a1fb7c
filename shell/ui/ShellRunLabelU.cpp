/*
 * A left click hands the stored address to the desktop services, and the address also serves as
 * the tool tip while that option is on. Entering the label saves its font flags and text colour in
 * members before changing them, and leaving writes them back, so each enter must come before its
 * leave.
 */
#include "ShellRunLabelU.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

TShellRunLabel::TShellRunLabel(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::PointingHandCursor);
}

void TShellRunLabel::SetAddres(const QString& value)
{
    addres_ = value;
    if (addrOnHint_)
        setToolTip(value);
}

void TShellRunLabel::SetAddrOnHint(bool value)
{
    addrOnHint_ = value;
    if (value && toolTip() != addres_)
        setToolTip(addres_);
}

void TShellRunLabel::mouseReleaseEvent(QMouseEvent* e)
{
    // The release must land inside the label, so a press dragged off it opens nothing. A relative
    // address is resolved against runDirectory_.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && !addres_.isEmpty())
        QDesktopServices::openUrl(QUrl::fromUserInput(addres_, runDirectory_));
}

void TShellRunLabel::enterEvent(QEnterEvent* e)
{
    QFont f = font();
    wasBold_ = f.bold();
    wasUnderlined_ = f.underline();
    if (mouseEnterAction_.testFlag(maBoldFont))
        f.setBold(true);
    if (mouseEnterAction_.testFlag(maUnderline))
        f.setUnderline(true);
    setFont(f);
    if (mouseEnterAction_.testFlag(maChangeColor)) {
        QPalette p = palette();
        savedColor_ = p.color(QPalette::WindowText);
        p.setColor(QPalette::WindowText, activeFontColor_);
        setPalette(p);
    }
    QLabel::enterEvent(e);
}

void TShellRunLabel::leaveEvent(QEvent* e)
{
    QFont f = font();
    f.setBold(wasBold_);
    f.setUnderline(wasUnderlined_);
    setFont(f);
    // savedColor_ stays invalid until an entry has stored a colour, so the palette is left alone
    // before that.
    if (mouseEnterAction_.testFlag(maChangeColor) && savedColor_.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, savedColor_);
        setPalette(p);
    }
    QLabel::leaveEvent(e);
}
