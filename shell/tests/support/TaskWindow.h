#pragma once
// A module's task window as a user reaches it: its entry in the main
// window's task menu, "Otwórz", typing into its edits, closing every task
// window.
#include <QObject>
#include <QString>

class QLineEdit;
class QMenu;
class QTabWidget;
class TTaskAction;
class QWidget;
class TTarsilGlowneOkno;
class TZadForm;

// Every task entry of menu and its sub-menus.
QList<TTaskAction*> TaskEntries(QMenu* menu);
// Triggers the enabled task entry of that caption; the window it opened
// (the active child), nullptr when there is none.
QWidget* OpenTaskWindow(TTarsilGlowneOkno* window, const QString& caption);
// Closes every task window unasked (their tasks count as saved) and lets
// the tasks go.
void CloseTaskWindows(TTarsilGlowneOkno* window);
// Lets closed windows and their tasks go, as the program's idle passes do.
void LetClosedTasksGo();
// A window that first asks what kind of station to build takes the user's
// click on its first kind; other windows are left as they are.
void ChooseFirstKind(QWidget* form);
// Brings the tab pages holding widget to the front, as the user's clicks on
// their tabs do; pages a window turns itself stay as they are.
void ShowPageOf(QWidget* widget);
// Types text into edit with the focus, as a user does, and leaves it.
void TypeInto(QLineEdit* edit, const QString& text);

// Clicks into edit, selects what it shows, types text and leaves it with
// Tab (unless leave is false), each as the window system's event reaching
// the edit's window: as a user's hand gives them, nothing focused or
// activated for the user.
void TypeAsUser(QLineEdit* edit, const QString& text, bool leave = true);
// The tab's name as a user sees it or a screen reader says it: its caption
// without the mnemonic, or, for a tab that shows a picture, its accessible
// name.
QString TabCaption(QTabWidget* tabs, int index);
// Clicks the tab of that caption (TabCaption), as the window system's event
// reaching the tab bar's window.
void ClickTabAsUser(QTabWidget* tabs, const QString& caption);
// Keys typed into whatever has the focus in widget's window, each as the
// window system's event; then Tab when leave is set.
void KeysAsUser(QWidget* widget, const QString& text, bool leave = true);
// The next file dialog that comes up: the file's name typed into it, key by
// key, then Enter, as a user answers it.
void AnswerFileDialog(const QString& fileName);
// The save dialog form opens next takes file and is accepted.
void AnswerSaveDialog(TZadForm* form, const QString& fileName);
// "Zadania > Otwórz": the file's name typed into the file dialog, key by
// key, then Enter; the window the task opened in (the active child).
QWidget* OpenThroughOtworz(TTarsilGlowneOkno* window, const QString& fileName);

// Stands in for the desktop's window manager while it lives, giving the
// input focus at once: the main window has it first, a window shown over
// the main window takes it, and when the window holding it goes away, the
// main window gets it back.
class TWindowManagerStandIn : public QObject {
public:
    explicit TWindowManagerStandIn(QWidget* mainWindow);
    ~TWindowManagerStandIn() override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* main_;
};
