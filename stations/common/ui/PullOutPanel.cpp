#include "PullOutPanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

TPullOutPanel::TPullOutPanel(const QString& name, const QString& title, const QString& toggleCaption,
                             QWidget* parent)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    auto* layout = layout_ = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    if (!title.isEmpty()) {
        auto* caption = new QLabel(title, this);
        QFont f = caption->font();
        f.setBold(true);
        caption->setFont(f);
        caption->setAlignment(Qt::AlignCenter);
        layout->addWidget(caption);
    }
    content_ = new QVBoxLayout;
    layout->addLayout(content_);
    buttonGap_ = new QSpacerItem(0, 20, QSizePolicy::Minimum, QSizePolicy::Fixed);
    layout->addSpacerItem(buttonGap_);
    ToggleButton = new QPushButton(toggleCaption, this);
    ToggleButton->setObjectName(name + QStringLiteral("Toggle"));
    ToggleButton->setCursor(Qt::ArrowCursor);
    ToggleButton->setFixedSize(ToggleButton->sizeHint().width(), 20);
    connect(ToggleButton, &QPushButton::clicked, this, &TPullOutPanel::Toggle);
}

void TPullOutPanel::SetPlaces(QPoint shown, int hiddenButtonTop)
{
    shown_ = shown;
    hiddenButtonTop_ = hiddenButtonTop;
}

void TPullOutPanel::SetHiddenPlace(QPoint hidden, QPoint buttonSpot)
{
    hiddenPlace_ = hidden;
    buttonTop_ = buttonSpot.y() - hidden.y();
    // The button's strip on the right replaces the gap under the content;
    // brought out near the tab's corner, the content starts below the
    // hidden panels' buttons, which stay above it.
    const QSize button = ToggleButton->size();
    layout_->setContentsMargins(4, buttonSpot.y() + button.height() + 2, button.width() + 8, 4);
    buttonGap_->changeSize(0, 0);
    layout_->invalidate();
    adjustSize();
    resize(std::max(width(), buttonSpot.x() - hidden.x() + button.width() + 2),
           std::max(height(), buttonTop_ + button.height() + 2));
    PlaceToggleButton();
}

QRect TPullOutPanel::HiddenButtonRect() const
{
    return {HiddenPos() + ToggleButton->pos(), ToggleButton->size()};
}

QPoint TPullOutPanel::HiddenPos() const
{
    if (hiddenPlace_)
        return *hiddenPlace_;
    return {ToggleButton->width() + 4 - width(), hiddenButtonTop_ + ToggleButton->height() + 4 - height()};
}

void TPullOutPanel::SetHidden(bool hidden)
{
    hidden_ = hidden;
    if (hidden)
        setMask(QRegion(ToggleButton->geometry().adjusted(-2, -2, 2, 2)));
    else
        clearMask();
}

void TPullOutPanel::Toggle()
{
    move(hidden_ ? shown_ : HiddenPos());
    SetHidden(!hidden_);
    Raise();
}

void TPullOutPanel::Raise()
{
    raise();
    // Hidden panels are no more than their buttons: they stay in reach.
    for (TPullOutPanel* p : parentWidget()->findChildren<TPullOutPanel*>(Qt::FindDirectChildrenOnly))
        if (p->hidden_)
            p->raise();
}

void TPullOutPanel::ClampToHidden()
{
    // A panel put back exactly at its hidden place is hidden too, so that
    // its toggle brings it out at the first click.
    const QPoint h = HiddenPos();
    SetHidden(x() <= h.x() || y() <= h.y());
    if (hidden_)
        move(h);
}

void TPullOutPanel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    grab_ = e->position().toPoint();
    Raise();
}

void TPullOutPanel::mouseMoveEvent(QMouseEvent* e)
{
    if (dragging_ && (e->buttons() & Qt::LeftButton)) {
        move(pos() + e->position().toPoint() - grab_);
        // A panel dragged out of hiding counts as shown: its toggle hides it.
        if (hidden_)
            SetHidden(false);
    }
}

void TPullOutPanel::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        dragging_ = false;
}

void TPullOutPanel::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    PlaceToggleButton();
}

void TPullOutPanel::PlaceToggleButton()
{
    const int top = hiddenPlace_ ? buttonTop_ : height() - ToggleButton->height() - 2;
    ToggleButton->move(width() - ToggleButton->width() - 2, top);
    if (hidden_)
        SetHidden(true);
}
