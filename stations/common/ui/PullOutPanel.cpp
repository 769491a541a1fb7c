#include "PullOutPanel.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

TPullOutPanel::TPullOutPanel(const QString& name, const QString& title, const QString& toggleCaption,
                             QWidget* parent)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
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
    layout->addSpacing(20);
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

QPoint TPullOutPanel::HiddenPos() const
{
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
    raise();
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
    raise();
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
    ToggleButton->move(width() - ToggleButton->width() - 2, height() - ToggleButton->height() - 2);
    if (hidden_)
        SetHidden(true);
}
