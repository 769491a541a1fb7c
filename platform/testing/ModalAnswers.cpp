/*
 * Answers modal dialogs from a timer, which keeps firing while a dialog's own event loop blocks
 * the caller. Living objects share one list that decides which of them acts on a poll; answers are
 * used up in the order given, one per dialog.
 */
#include "ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

namespace {

// The answers living, the latest last.
QList<TModalAnswers*>& Living()
{
    static QList<TModalAnswers*> living;
    return living;
}

} // namespace

// The latest answers with an answer left answer; when none has, the latest
// closes what comes up.
bool TModalAnswers::Answering() const
{
    // Newest first: if the later of two objects has used up its answers and the earlier has one
    // left, the earlier acts.
    for (auto it = Living().crbegin(); it != Living().crend(); ++it)
        if (!(*it)->AllGiven())
            return *it == this;
    return Living().last() == this;
}

TModalAnswers::TModalAnswers(QList<TAnswer> answers) : answers_(std::move(answers))
{
    Living() << this;
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

TModalAnswers::~TModalAnswers() { Living().removeOne(this); }

void TModalAnswers::Poll()
{
    if (!Answering())
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (modal == last_) {
        // At 5 ms a poll, 400 repeats give an answer about two seconds to close its dialog.
        if (++stuck_ > 400)
            modal->close(); // an answer that did not close it: fail, do not hang
        return;
    }
    last_ = modal;
    stuck_ = 0;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        Messages << box->text();
        Titles << box->windowTitle();
    }
    // The answer leaves the list before it runs, so a dialog it opens meets the next one.
    if (answers_.isEmpty())
        modal->close();
    else
        answers_.takeFirst()(modal);
}

TModalAnswers::TAnswer Press(QMessageBox::StandardButton button)
{
    return [button](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(button)->click();
        else
            modal->close();
    };
}

TModalAnswers::TAnswer ChooseFile(const QString& file)
{
    return [file](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
        // accept() is protected in QFileDialog, hence the call by name.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}
