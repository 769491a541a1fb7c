/*
 * Lets panels be dragged by the mouse, put out of sight and brought back. Add registers a panel,
 * gives it a hide button and installs this object as its event filter, which then does the
 * dragging. Hiding moves the panel to its hidden position rather than making it invisible, and
 * showing returns it to its home position, not to the saved one.
 */
#include "DorvMovablePanels.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>

TDorvMovablePanels::TDorvMovablePanels(QObject* parent) : QObject(parent) {}

// The panel must already have its name and its final width, since the button's name and place
// derive from them. The two saved integers are kept by address and must outlive this object.
void TDorvMovablePanels::Add(QWidget* panel, QPoint home, QPoint hidden, int& savedLeft, int& savedTop,
                             QAbstractButton* show)
{
    auto* hide = new QToolButton(panel);
    hide->setObjectName(panel->objectName() + QStringLiteral("Chowaj"));
    hide->setText(QStringLiteral("×"));
    hide->setToolTip(QStringLiteral("Ukryj"));
    hide->setFixedSize(16, 16);
    hide->move(panel->width() - 18, 2);
    // The handlers capture the index, as a reference into the vector would dangle once a later Add
    // makes it grow.
    const int index = int(panels_.size());
    panels_.push_back({panel, home, hidden, &savedLeft, &savedTop, hide});
    panel->move(home);
    panel->setCursor(Qt::PointingHandCursor);
    panel->installEventFilter(this);
    connect(hide, &QToolButton::clicked, this, [this, index] { Hide(index); });
    connect(show, &QAbstractButton::clicked, this, [this, index] { Show(index); });
}

void TDorvMovablePanels::Hide(int panel)
{
    TPanel& p = panels_[size_t(panel)];
    *p.savedLeft = p.panel->x();
    *p.savedTop = p.panel->y();
    p.panel->move(p.hidden);
}

void TDorvMovablePanels::Show(int panel)
{
    TPanel& p = panels_[size_t(panel)];
    p.panel->move(p.home);
    p.panel->raise();
}

void TDorvMovablePanels::HideAll()
{
    // Clicking the buttons takes the same path as the user does, so the places are saved too.
    for (const TPanel& p : panels_)
        p.hide->click();
}

bool TDorvMovablePanels::eventFilter(QObject* watched, QEvent* e)
{
    auto* panel = qobject_cast<QWidget*>(watched);
    // The cast is made before the type is known, so the pointer may be used only in the mouse
    // cases below.
    const auto* mouse = static_cast<QMouseEvent*>(e);
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton) {
            dragged_ = panel;
            grab_ = mouse->position().toPoint();
            panel->raise();
        }
        break;
    case QEvent::MouseMove:
        // The grab point stays under the mouse.
        if (dragged_ == panel && (mouse->buttons() & Qt::LeftButton))
            panel->move(panel->pos() + mouse->position().toPoint() - grab_);
        break;
    case QEvent::MouseButtonRelease:
        dragged_ = nullptr;
        break;
    default:
        break;
    }
    // The event is passed on, so dragging does not swallow the panel's own mouse handling.
    return QObject::eventFilter(watched, e);
}
