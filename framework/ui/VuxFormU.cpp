#include "VuxFormU.h"

#include "MessageEvent.h"

#include <QCloseEvent>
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
    return qobject_cast<QMdiSubWindow*>(parentWidget());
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

void FormPrint(QWidget* form)
{
    SendMessage(form, WM_FORMPRINT);
}
