// The life of a task and its window: closing queues the task, the idle
// queue frees both; refresh and modified flags; the window's place; the
// question that saves a changed task.
#include "ApplicationIdle.h"
#include "FullDisk.h"
#include "ModalAnswers.h"
#include "ProgramIcons.h"
#include "Settings.h"
#include "XanDataMU.h"
#include "ZadFrmU.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A task for the tests: AllowFree decides when the idle pass may free it, and SetForm is made
// public so that a test can set its window directly.
class TLifeZad : public TZadanie {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TLifeZad(TComponent* owner = nullptr) : TZadanie(owner) {}
    bool CanFree() override { return AllowFree; }
    using TZadanie::SetForm;
    bool AllowFree = true;
};

// A task class that registers no window of its own.
class TSubLifeZad : public TLifeZad {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TSubLifeZad(TComponent* owner = nullptr) : TLifeZad(owner) {}
};

// Counts its refreshes, so the tests can tell an update that reached the window from one that was
// held back.
class TLifeForm : public TZadForm {
    Q_OBJECT
public:
    void RefreshView() override { ++Refreshed; }
    int Refreshed = 0;
};

const TZadFormRegistration<TLifeZad, TLifeForm> registerLifeForm;

// A branch of TLifeZad registered as having no window.
class TNoFormZad : public TLifeZad {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TNoFormZad(TComponent* owner = nullptr) : TLifeZad(owner) {}
};

// Registers nothing itself, so it falls under the null registration of its base class.
class TSubNoFormZad : public TNoFormZad {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TSubNoFormZad(TComponent* owner = nullptr) : TNoFormZad(owner) {}
};

// The constant exists only to make the call run during static initialization, before any test asks
// for a window.
const bool registerNoForm = [] {
    RegisterZadForm(&TNoFormZad::staticMetaObject, nullptr);
    return true;
}();

// Carries out posted deletions, which would otherwise wait for an event loop that the tests do not
// run.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers the question that saves a changed task with button.
TModalAnswers::TAnswer Click(QMessageBox::StandardButton button)
{
    // The button is captured by value, because the function is called after Click has returned.
    return [button](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), QStringLiteral("Zachować zmiany?"));
        // A real click on the button, so the box closes and returns its answer as it does for a
        // user.
        box->button(button)->click();
    };
}

TEST(ZadLife, ClosingTheWindowKeepsItUntilTheIdlePassThenFreesBoth)
{
    TComponent owner;
    // Guarded pointers, since both objects are to be deleted by the program and the test has to
    // notice when.
    QPointer<TLifeZad> task = new TLifeZad(&owner);
    QPointer<QObject> form = task->GetForm();
    ASSERT_TRUE(qobject_cast<TLifeForm*>(form));
    EXPECT_EQ(task->GetForm(), form); // created once
    auto* window = static_cast<TLifeForm*>(form.data());
    EXPECT_EQ(window->Zadanie(), task);
    window->show();
    window->close();
    // Closing may only queue the pair for the idle pass. Were the window deleted through a posted
    // event, it would be gone after this line and the next check would fail.
    FlushDeletes();
    ASSERT_TRUE(form);
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->FreeQueued());
    ApplicationIdle()->DoIdle();
    EXPECT_FALSE(task);
    EXPECT_FALSE(form);
    // The freed task has also left its owner's list.
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(ZadLife, WindowOfATaskNotFreedWithItGoesAlone)
{
    TLifeZad task;
    // The task stays when its window goes. It lives on the stack here, so an idle pass must not
    // delete it.
    task.SetFreeWithForm(false);
    QPointer<QObject> form = task.GetForm();
    static_cast<QWidget*>(form.data())->close();
    FlushDeletes();
    EXPECT_FALSE(form);
    EXPECT_FALSE(task.FreeQueued());
    // The task has to forget the closed window, or the next GetForm would hand out a dangling
    // pointer in place of a new window.
    EXPECT_EQ(task.Form(), nullptr);
    EXPECT_NE(task.GetForm(), nullptr); // a new one
}

TEST(ZadLife, ClosingAnotherWindowOfTheTaskLeavesTheTask)
{
    TLifeZad task;
    task.GetForm();
    QPointer<TLifeForm> other = new TLifeForm;
    // This window shows the task, but the task's own window is still the one GetForm made. Only
    // closing that one may queue the task.
    other->SetZadanie(&task);
    other->close();
    FlushDeletes();
    EXPECT_FALSE(other);
    EXPECT_FALSE(task.FreeQueued());
    EXPECT_NE(task.Form(), nullptr);
}

TEST(ZadLife, QueueFreeWaitsForCanFreeAndAddsOneEntry)
{
    TApplicationIdle* idle = InstallApplicationIdle();
    QPointer<TLifeZad> task = new TLifeZad;
    task->AllowFree = false;
    // The queue is shared by the whole program, so the counts are compared with its state at the
    // start.
    const int before = idle->NodeCount();
    task->QueueFree();
    // Asking twice must not give two entries, since the second would be left with a task already
    // freed.
    task->QueueFree();
    EXPECT_EQ(idle->NodeCount(), before + 1);
    // Two passes while CanFree says no: the entry has to stay in the queue and be tried again.
    idle->DoIdle();
    idle->DoIdle();
    ASSERT_TRUE(task);
    task->AllowFree = true;
    idle->DoIdle();
    EXPECT_FALSE(task);
    EXPECT_EQ(idle->NodeCount(), before);
}

TEST(ZadLife, QueuedTaskFreedByItsOwnerLeavesNoDanglingIdleEntry)
{
    TApplicationIdle* idle = InstallApplicationIdle();
    const int before = idle->NodeCount();
    {
        // The owner goes at the end of this block and frees the queued task. The entry has to
        // leave the queue with it, or the pass below would work on a deleted object.
        TComponent owner;
        (new TLifeZad(&owner))->QueueFree();
    }
    idle->DoIdle();
    EXPECT_EQ(idle->NodeCount(), before);
}

TEST(ZadLife, ChangedInsideAnUpdateNeitherMarksNorRefreshes)
{
    TLifeZad task;
    auto* form = static_cast<TLifeForm*>(task.GetForm());
    // Opening the window may already have refreshed it, so later counts are relative to this one.
    const int refreshed = form->Refreshed;
    task.BeginUpdate();
    task.Changed();
    // The change is dropped and not put off: ending the update neither marks the task nor
    // refreshes the window.
    task.EndUpdate();
    EXPECT_FALSE(task.Modified());
    EXPECT_EQ(form->Refreshed, refreshed);
    task.DataChanged(nullptr);
    EXPECT_TRUE(task.Modified());
    EXPECT_EQ(form->Refreshed, refreshed + 1);

    double field = 2;
    task.SetModified(false);
    // Setting the value the field already has is no change, so the task stays unmarked.
    task.SetFloatField(field, 2);
    EXPECT_FALSE(task.Modified());
    // A different value is written and marks the task, but the refresh count stays where
    // DataChanged left it.
    task.SetFloatField(field, 3);
    EXPECT_TRUE(task.Modified());
    EXPECT_EQ(field, 3);
    EXPECT_EQ(form->Refreshed, refreshed + 1);
}

// The search climbs from the task's class to the nearest registered one, so TSubLifeZad gets the
// window of TLifeZad. TZadanie has no registration at all, which gives no window either but does
// not count as registered without one.
TEST(ZadLife, WindowComesFromTheNearestRegisteredClass)
{
    TZadanie base;
    EXPECT_EQ(base.GetForm(), nullptr);
    TSubLifeZad sub;
    EXPECT_TRUE(qobject_cast<TLifeForm*>(sub.GetForm()));
    EXPECT_FALSE(IsWithoutZadForm(&TZadanie::staticMetaObject));
    EXPECT_FALSE(IsWithoutZadForm(&TSubLifeZad::staticMetaObject));
}

// The climb stops at the null registration of TNoFormZad and does not go on to TLifeZad, which
// would offer a TLifeForm.
TEST(ZadLife, AnEmptyRegistrationGivesTheBranchNoWindowNotItsBasesOne)
{
    TSubNoFormZad task;
    EXPECT_EQ(task.GetForm(), nullptr);
    EXPECT_TRUE(IsWithoutZadForm(&TSubNoFormZad::staticMetaObject));
    EXPECT_FALSE(IsWithoutZadForm(&TLifeZad::staticMetaObject));
}

TEST(ZadForm, TaskWindowShowsTheTaskIconNotTheProgramOne)
{
    TZadForm form;
    // QIcon has no comparison of its own, so the icons are drawn at the same size and their images
    // compared.
    const QImage shown = form.windowIcon().pixmap(32, 32).toImage();
    EXPECT_EQ(shown, TaskIcon().pixmap(32, 32).toImage());
    EXPECT_NE(shown, TarsilIcon().pixmap(32, 32).toImage());
}

// A task set during an update is taken without a refresh, and EndUpdate does not catch up on it.
// Setting the same task again outside the update refreshes once.
TEST(ZadLife, SetZadanieRefreshesUnlessTheWindowIsUpdating)
{
    TLifeZad task;
    TLifeForm form;
    form.BeginUpdate();
    form.SetZadanie(&task);
    EXPECT_EQ(form.Refreshed, 0);
    form.EndUpdate();
    form.SetZadanie(&task);
    EXPECT_EQ(form.Refreshed, 1);
    EXPECT_EQ(form.Zadanie(), &task);
}

// A second window class, to hold the places of two classes apart.
class TOtherPlaceForm : public TZadForm {
    Q_OBJECT
};

// The window's place under the per-user key of the forms.
class ZadFormPlaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(userDir.isValid());
        // Sends the per-user settings to the temporary folder, so a test does not touch the real
        // ones. The path holds only for QSettings objects made later, so it comes before the data
        // module.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userDir.path());
        module = std::make_unique<TTarslDataModule>();
        mdi.resize(900, 700);
        mdi.show();
    }

    // Reads one value of a form's stored place. A missing key gives an invalid QVariant, by which
    // a test can tell that nothing was stored from a stored 0.
    QVariant Stored(const char* name, const QString& form = QStringLiteral("ZadForm")) const
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "VUX", "Tarsil");
        return s.value(QStringLiteral("Forms/%1/").arg(form) + QLatin1String(name));
    }

    // Puts a place into the settings as an earlier run would have left it.
    void Store(QRect r)
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, "VUX", "Tarsil");
        s.beginGroup(QStringLiteral("Forms/ZadForm"));
        s.setValue("Left", r.left());
        s.setValue("Top", r.top());
        s.setValue("Width", r.width());
        s.setValue("Height", r.height());
    }

    // A task window shown as an MDI child, maximised or not.
    QMdiSubWindow* Show(TZadForm* form, bool maximized)
    {
        QMdiSubWindow* sub = mdi.addSubWindow(form);
        // Set before the first show, so the window is already maximised when it appears.
        if (maximized)
            sub->setWindowState(Qt::WindowMaximized);
        form->show();
        sub->show();
        return sub;
    }

    // Members are destroyed from the last to the first: a window still in the MDI area is freed
    // while the data module and the settings folder exist.
    QTemporaryDir userDir;
    std::unique_ptr<TTarslDataModule> module;
    QMdiArea mdi;
};

TEST_F(ZadFormPlaceTest, NormalWindowRestoresAndStoresItsPlace)
{
    Store(QRect(10, 20, 300, 250));
    auto* form = new TZadForm;
    QMdiSubWindow* sub = Show(form, false);
    // The stored rectangle is the frame's, not that of the form inside it.
    EXPECT_EQ(sub->geometry(), QRect(10, 20, 300, 250));
    sub->setGeometry(30, 40, 350, 260);
    // The place is written when the form is deleted. All four numbers differ from the stored ones,
    // so none of the checks can pass on an old value.
    delete form;
    EXPECT_EQ(Stored("Left").toInt(), 30);
    EXPECT_EQ(Stored("Top").toInt(), 40);
    EXPECT_EQ(Stored("Width").toInt(), 350);
    EXPECT_EQ(Stored("Height").toInt(), 260);
}

// Guards the mend: every window class without a name of its own kept its
// place under "ZadForm", so a pressure set's hour editor opened at the size
// a well window was left at.
TEST_F(ZadFormPlaceTest, WindowsOfDifferentClassesKeepTheirPlacesApartMended)
{
    auto* life = new TLifeForm;
    Show(life, false)->setGeometry(30, 40, 650, 560);
    delete life;
    // The key is the class name TLifeForm without its leading T.
    EXPECT_EQ(Stored("Width", QStringLiteral("LifeForm")).toInt(), 650);
    EXPECT_FALSE(Stored("Width").isValid());

    auto* other = new TOtherPlaceForm;
    QMdiSubWindow* sub = Show(other, false);
    EXPECT_NE(sub->geometry(), QRect(30, 40, 650, 560));
    delete other;
    // A window never shown leaves no place behind.
    delete new TOtherPlaceForm;
    EXPECT_NE(Stored("Width", QStringLiteral("OtherPlaceForm")).toInt(), 650);
}

// Guards the mend: a window freed with its MDI frame (closed by the area)
// stored its place inside the frame, (4, 24), and opened there after; one
// embedded in a panel stored its place in the panel under its class's name.
// Either keeps the place its frame had, or none.
TEST_F(ZadFormPlaceTest, WindowFreedWithItsFrameOrInAPanelKeepsNoPlaceInside)
{
    QMdiSubWindow* sub = Show(new TZadForm, false);
    sub->setGeometry(30, 40, 350, 260);
    // The form is a child of the frame and is deleted with it, while hidden. The place stored has
    // to be the frame's (30, 40), not the form's position within the frame.
    sub->hide();
    delete sub;
    EXPECT_EQ(Stored("Left").toInt(), 30);
    EXPECT_EQ(Stored("Top").toInt(), 40);

    QWidget panel;
    // This form sits in a plain widget and has no MDI frame. Its position (7, 9) must not replace
    // the 30 and 40 stored by the first half of the test.
    auto* embedded = new TZadForm(&panel);
    panel.show();
    embedded->move(7, 9);
    delete embedded;
    EXPECT_EQ(Stored("Left").toInt(), 30);
    EXPECT_EQ(Stored("Top").toInt(), 40);
}

TEST_F(ZadFormPlaceTest, MaximisedWindowNeitherRestoresNorStoresItsPlace)
{
    Store(QRect(10, 20, 300, 250));
    auto* form = new TZadForm;
    QMdiSubWindow* sub = Show(form, true);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_NE(sub->geometry(), QRect(10, 20, 300, 250));
    // The maximised size must not be written over the stored place, or the normal size would be
    // lost.
    delete form;
    EXPECT_EQ(Stored("Left").toInt(), 10);
    EXPECT_EQ(Stored("Width").toInt(), 300);

    QVariant value;
    bool allow = true;
    TZadForm normal;
    // The same handler has to let a window that is not maximised through: allow comes in true and
    // must stay so.
    normal.SaverSaveProperty(normal.Saver, QStringLiteral("top"), value, TPropKind::Integer, allow);
    EXPECT_TRUE(allow);
}

// The question before a changed task's window closes.
class AskSaveTest : public ::testing::Test {
protected:
    // ProgramDir is a global, so the old value is kept here and put back in TearDown. It is set,
    // and the Archiwum folder made, before the form, whose save dialog starts there.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedProgramDir = ProgramDir;
        ProgramDir = dir.path() + u'/';
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Archiwum")));
        form = std::make_unique<TZadForm>();
        task.SetModified(true);
        form->SetZadanie(&task);
    }
    void TearDown() override { ProgramDir = savedProgramDir; }

    QTemporaryDir dir;
    QString savedProgramDir;
    TLifeZad task;
    // Declared after the task and so destroyed before it: the window goes while the task it shows
    // still exists.
    std::unique_ptr<TZadForm> form;
};

TEST_F(AskSaveTest, SaveDialogIsSetUpForTaskFilesInArchiwum)
{
    QFileDialog* dialog = form->SaveZadDialog;
    // Canonical paths are compared, because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(dir.filePath("Archiwum")).canonicalPath());
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("tbz"));
    EXPECT_EQ(dialog->nameFilters(), QStringList{"Pliki zadań (*.tbz)"});
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Zapisz jako"));
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Zadanie"));
    EXPECT_EQ(form->size(), QSize(338, 302));
}

TEST_F(AskSaveTest, CancelKeepsTheWindowAndNoClosesUnsaved)
{
    const struct {
        QMessageBox::StandardButton answer;
        bool canClose;
    } cases[] = {{QMessageBox::Cancel, false}, {QMessageBox::No, true}};
    for (const auto& c : cases) {
        TModalAnswers answers({Click(c.answer)});
        // Starts as the opposite of the expected value, so the test fails if AskSaveChanges leaves
        // it untouched.
        bool canClose = !c.canClose;
        // The result tells whether the task was saved and canClose whether the window may go. No
        // therefore gives false and true, Cancel gives false twice.
        EXPECT_FALSE(form->AskSaveChanges(canClose));
        EXPECT_EQ(canClose, c.canClose);
        EXPECT_TRUE(answers.AllGiven());
        EXPECT_TRUE(task.Modified());
    }
}

TEST_F(AskSaveTest, YesSavesToTheTasksFile)
{
    // The first save gives the task its file name, so the Yes below needs no file dialog. The task
    // is then marked again to have something to ask about.
    task.SaveToFile(dir.filePath("a.tbz"));
    task.SetModified(true);
    TModalAnswers answers({[this](QWidget* w) {
        // With a file name known, the question carries it as its title.
        EXPECT_EQ(w->windowTitle(), task.FileName());
        Click(QMessageBox::Yes)(w);
    }});
    bool canClose = false;
    EXPECT_TRUE(form->AskSaveChanges(canClose));
    EXPECT_TRUE(canClose);
    EXPECT_FALSE(task.Modified());
}

// Before, a save onto a full disk reported success and left an empty file.
TEST_F(AskSaveTest, YesOnAFullDiskRaisesKeepsTheFileAndTheChanges)
{
    const QString path = dir.filePath("a.tbz");
    task.SaveToFile(path);
    const QByteArray before = FileBytes(path);
    task.SetModified(true);
    TModalAnswers answers({Click(QMessageBox::Yes)});
    bool canClose = false;
    {
        // The limit object lives only in this block, so the file is read back without it.
        TFileSizeLimit full(8);
        // The error has to reach the caller. The file then still holds its old bytes and the task
        // stays marked, so nothing is lost.
        EXPECT_THROW(form->AskSaveChanges(canClose), EInOutError);
    }
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_TRUE(task.Modified());
}

TEST_F(AskSaveTest, YesWithoutFileNameAsksWhereToSaveStartingInArchiwumLeavingNoCompleterPopUp)
{
    const QString target = dir.filePath("Archiwum/nowe.tbz");
    // The answers are used in order: the first clicks Yes in the question, the second fills in the
    // file dialog that follows.
    TModalAnswers answers({Click(QMessageBox::Yes), [&](QWidget* w) {
                               auto* dialog = qobject_cast<QFileDialog*>(w);
                               ASSERT_TRUE(dialog);
                               EXPECT_EQ(QDir(dialog->directory()).canonicalPath(),
                                         QDir(dir.filePath("Archiwum")).canonicalPath());
                               // This is the object name of the name field in Qt's own file
                               // dialog, so the test depends on that dialog being used and not a
                               // native one.
                               auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                               ASSERT_TRUE(name);
                               name->setText(QStringLiteral("nowe")); // typed without the extension
                               // The name completer's pop-up, open as typing leaves it.
                               for (QCompleter* completer : dialog->findChildren<QCompleter*>())
                                   completer->popup()->show();
                               // Called through the meta-object, because accept is protected in
                               // QFileDialog.
                               QMetaObject::invokeMethod(dialog, "accept");
                           }});
    bool canClose = false;
    EXPECT_TRUE(form->AskSaveChanges(canClose));
    EXPECT_TRUE(canClose);
    for (QWidget* shown : QApplication::topLevelWidgets())
        EXPECT_FALSE(shown->isVisible() && shown->inherits("QAbstractItemView")) << "completer pop-up left open";
    // The typed "nowe" gets the dialog's default suffix and lands in its start folder, as
    // Archiwum/nowe.tbz.
    EXPECT_EQ(task.FileName(), target);
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(task.Modified());
}

TEST_F(AskSaveTest, CancelledSaveDialogKeepsTheWindow)
{
    task.SetModified(true);
    TModalAnswers answers({Click(QMessageBox::Yes), [](QWidget* w) { static_cast<QDialog*>(w)->reject(); }});
    // Starts true, so the check shows that giving up the file dialog takes the permission to close
    // back, although the user had answered Yes.
    bool canClose = true;
    EXPECT_FALSE(form->AskSaveChanges(canClose));
    EXPECT_FALSE(canClose);
    EXPECT_TRUE(task.FileName().isEmpty());
    EXPECT_TRUE(task.Modified());
}

// The one close question: only a changed task of the window's own, which
// goes with the window, is asked about; a task never saved is named
// "Bez nazwy" in its caption (an empty one showed the program's file name).
TEST_F(AskSaveTest, CloseQueryAsksOnlyAboutTheWindowsOwnChangedTaskCaptionedBezNazwyWhenUnsaved)
{
    // Stands in as a foreign object for the case where the task's window is not this form.
    TLifeZad other;
    const struct {
        const char* name;
        bool own, freeWithForm, modified, asked;
    } cases[] = {
        {"own changed task", true, true, true, true},
        {"unchanged", true, true, false, false},
        {"another window's task", false, true, true, false},
        {"a part of another task", true, false, true, false},
    };
    for (const auto& c : cases) {
        task.SetForm(c.own ? form.get() : static_cast<QObject*>(&other));
        task.SetFreeWithForm(c.freeWithForm);
        task.SetModified(c.modified);
        QStringList asked;
        // Takes the place of the message box and notes what it is asked. It answers Cancel, so
        // CloseQuery refuses exactly in the cases where the question came.
        form->AskYesNoCancel = [&](const QString& text, const QString& caption) {
            asked << text + u'|' + caption;
            return int(QMessageBox::Cancel);
        };
        EXPECT_EQ(form->CloseQuery(), !c.asked) << c.name;
        EXPECT_EQ(asked, c.asked ? QStringList{QStringLiteral("Zachować zmiany?|Bez nazwy")} : QStringList()) << c.name;
    }
    // The window belongs to the fixture's own pointer, so the task lets go of it before both are
    // destroyed.
    task.SetForm(nullptr);
}

// A window whose close waits while Running, as a station's waits for its
// simulation's run to end.
class TWaitingForm : public TZadForm {
public:
    // The question comes first and the condition after it: while Running, the close is refused
    // even when the user has agreed to it.
    bool CloseQuery() override { return CloseQueryThen([this] { return !Running; }); }
    bool Running = true;
};

TEST(CloseQueryThen, ACloseThatWaitsAsksOnceAndNoKeepsTheChanges)
{
    TLifeZad task;
    TWaitingForm form;
    form.SetZadanie(&task);
    task.SetForm(&form);
    task.SetModified(true);
    int asked = 0;
    // The comma operator counts the call and then returns No.
    form.AskYesNoCancel = [&](const QString&, const QString&) { return ++asked, int(QMessageBox::No); };
    // The question is asked and answered No, but Running still holds the window. The answer has to
    // be remembered for the second try.
    EXPECT_FALSE(form.CloseQuery()); // the run stops first
    form.Running = false;
    EXPECT_TRUE(form.CloseQuery()); // the run's end closes the window, unasked
    EXPECT_EQ(asked, 1);
    // No closes without saving and does not clear the mark.
    EXPECT_TRUE(task.Modified());
    task.SetForm(nullptr);
}

// A task without a file name gets the fixed caption for choosing one. Once saved, the caption
// carries the name alone, "stacja.tbz", without its folder.
TEST(ZapiszQuestion, NamesTheTasksFileOrAsksForOne)
{
    TLifeZad task;
    EXPECT_EQ(ZapiszQuestion(task).Text, QStringLiteral("Czy chcesz zapisac zmiany ?"));
    EXPECT_EQ(ZapiszQuestion(task).Caption, QStringLiteral("Zapisz  jako"));
    QTemporaryDir dir;
    task.SaveToFile(dir.filePath(QStringLiteral("stacja.tbz")));
    EXPECT_EQ(ZapiszQuestion(task).Caption, QStringLiteral("Zapisz - stacja.tbz"));
}

} // namespace

#include "ZadFrmU_test.moc"
