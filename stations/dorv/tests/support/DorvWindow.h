#pragma once
// A new Dorv station window opened from the main window's task menu on the
// generated sample data, with the walk's station typed in and a pump chosen
// as a user does.
#include "SampleMainWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <QString>
#include <QStringList>

class QWidget;
class TDaneDorvent;
class TPPS_DorvZad;

// Answers the next message box with the button of that role.
void AnswerNextBox(QMessageBox::StandardButton answer);

// Answers the modal dialog of class Dialog once it is up.
template <class Dialog>
void AnswerDialog(std::function<void(Dialog*)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->deleteLater();
        answer(dialog);
    });
    timer->start();
}

// The texts of the labels standing on w's line in its task window as laid
// out (their middles within a few pixels of w's), left to right.
QStringList LineTexts(QWidget* w);

class DorvWindow : public SampleMainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new Dorv task window from the task menu, as a user opens one.
    void OpenDorv();
    // Types text into the data edit of that task value and leaves it.
    void Type(const QString& name, double value);
    // The station of the walk: 20 m3/h on flat ground.
    void EnterStation();
    // The station of the walk with the first pump found chosen.
    void ChooseFirstPump();
    // "Szukaj" on the station as it stands, the first pump found chosen.
    void SearchAndChooseFirstPump();
    // Saves the task through "Zapisz jako" as file, closes the task windows
    // and opens the file through "Otwórz": form and task are the reopened.
    void SaveAndReopen(const QString& file);

    TDaneDorvent* form = nullptr;
    TPPS_DorvZad* task = nullptr;
};
