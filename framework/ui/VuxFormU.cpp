#include "VuxFormU.h"

#include "MdiContents.h"
#include "MessageEvent.h"
#include "WindowPlace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QGuiApplication>
#include <QMdiSubWindow>

TVuxForm::TVuxForm(QWidget* parent) : QWidget(parent) {}

TVuxForm::~TVuxForm()
{
    // While the frame itself is being destroyed it is no MDI frame any more.
    if (QMdiSubWindow* frame = MdiSubWindow())
        frame->deleteLater();
}

void TVuxForm::PrintView() {}

bool TVuxForm::CanPrint()
{
    return false;
}

void TVuxForm::RefreshView() {}

void TVuxForm::FormClose(QObject*, TCloseAction& action)
{
    action = defaultCloseAction_;
}

bool TVuxForm::CloseQuery()
{
    return true;
}

QMdiSubWindow* TVuxForm::MdiSubWindow() const
{
    return MdiFrameOf(this);
}

QWidget* TVuxForm::Frame() const
{
    if (QMdiSubWindow* frame = MdiSubWindow())
        return frame;
    return const_cast<TVuxForm*>(this);
}

void TVuxForm::MoveTo(const QPoint& place)
{
    QWidget* frame = Frame();
    // move() would place a top-level window's frame once it is known and
    // its inside before: the two differ until the window manager frames it.
    if (frame->geometry().topLeft() != place)
        frame->setGeometry(QRect(place, frame->size()));
}

bool TVuxForm::AtNormalPlace() const
{
    return !arranged_ && !(Frame()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

QRect TVuxForm::NormalPlace() const
{
    if (!AtNormalPlace() && normalPlace_.isValid())
        return normalPlace_;
    // Squeezed beside the window it was opened from, it keeps its own size.
    QRect place = Frame()->geometry();
    if (const QSize own = SizeBeforePlacing(Frame()); own.isValid())
        place.setSize(own);
    return place;
}

void TVuxForm::ReturnToNormalPlace()
{
    QWidget* frame = Frame();
    if (frame->isMaximized())
        frame->showNormal();
    if (arranged_ && normalPlace_.isValid())
        frame->setGeometry(normalPlace_);
    arranged_ = false; // back where it was left: a drag from here is its own
}

void TVuxForm::FollowPlace()
{
    QWidget* frame = Frame();
    if (frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
        return;
    if (TChildArrangement::Running()) {
        arranged_ = true;
        return;
    }
    // An arranged window is fitted to its contents and its area after the
    // arrangement; only the user's own drag makes its place normal again.
    if (arranged_ && QGuiApplication::mouseButtons() == Qt::NoButton)
        return;
    arranged_ = false;
    normalPlace_ = frame->geometry();
}

bool TVuxForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == MdiSubWindow() && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
        FollowPlace();
    return QWidget::eventFilter(watched, e);
}

void TVuxForm::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (QMdiSubWindow* frame = MdiSubWindow())
        frame->setVisible(visible);
}

bool TVuxForm::event(QEvent* e)
{
    if (e->type() == TMessageEvent::TypeOf(WM_FORMCANPRINT)) {
        static_cast<TMessageEvent*>(e)->Result = CanPrint() ? 1 : 0;
        return true;
    }
    if (e->type() == TMessageEvent::TypeOf(WM_FORMPRINT)) {
        PrintView();
        return true;
    }
    if (e->type() == QEvent::ParentChange)
        if (QMdiSubWindow* frame = MdiSubWindow())
            frame->installEventFilter(this);
    if ((e->type() == QEvent::Move || e->type() == QEvent::Resize) && !IsMdiChild())
        FollowPlace();
    return QWidget::event(e);
}

void TVuxForm::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (!CloseQuery())
        return;
    // The platform's default: an MDI child minimises, another window hides.
    TCloseAction action = IsMdiChild() ? caMinimize : caHide;
    FormClose(this, action);
    QWidget* frame = Frame();
    switch (action) {
    case caNone:
        break;
    case caHide:
        hide();
        break;
    case caMinimize:
        frame->showMinimized();
        break;
    case caFree:
        hide();
        frame->deleteLater();
        break;
    }
}

bool FormCanPrint(QWidget* form)
{
    return SendMessage(form, WM_FORMCANPRINT) == 1;
}

void CommitTypedText(QWidget* form)
{
    const QPointer<QWidget> focused = QApplication::focusWidget();
    if (!focused || !form->isAncestorOf(focused))
        return;
    focused->clearFocus(); // the control takes its text, or refuses it
    if (focused && !QApplication::activeModalWidget())
        focused->setFocus(Qt::OtherFocusReason);
}

void FormPrint(QWidget* form)
{
    CommitTypedText(form);
    SendMessage(form, WM_FORMPRINT);
}
