#include "ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

TModalAnswers::TModalAnswers(QList<TAnswer> answers) : answers_(std::move(answers))
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

void TModalAnswers::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (modal == last_) {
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
        QMetaObject::invokeMethod(dialog, "accept");
    };
}
