#pragma once
// Answers the modal windows that come up, in order, as a user would; a
// window nobody expected is closed so that a test never hangs. Of answers
// living together the latest with an answer left answers (answers made
// while an answer runs answer a dialog opened from the dialog).
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class TModalAnswers {
public:
    using TAnswer = std::function<void(QWidget* modal)>;
    explicit TModalAnswers(QList<TAnswer> answers);
    ~TModalAnswers();
    TModalAnswers(const TModalAnswers&) = delete;
    TModalAnswers& operator=(const TModalAnswers&) = delete;

    bool AllGiven() const { return answers_.isEmpty(); }
    // Texts and titles of the message boxes met, answered or not.
    QStringList Messages;
    QStringList Titles;

private:
    bool Answering() const;
    void Poll();

    QList<TAnswer> answers_;
    QTimer timer_;
    QPointer<QWidget> last_;
    int stuck_ = 0;
};

// Clicks button of a message box.
TModalAnswers::TAnswer Press(QMessageBox::StandardButton button);
// Types file into a file dialog and accepts it.
TModalAnswers::TAnswer ChooseFile(const QString& file);
