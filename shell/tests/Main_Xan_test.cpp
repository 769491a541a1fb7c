/*
 * Runs one real main window, built once for the whole suite on a temporary data directory with two
 * pump makers, through its menus, MDI area, printing, task files, help and closing. The suite
 * set-up writes the INI, language and maker files, starts the settings and then calls AfterInit;
 * tests work on that shared window, and TearDown closes its child windows. JvwIni, the class
 * registry and the program's printer are shared too, so a change left behind by one test is seen
 * by the next ones. Modal dialogs block the call that opens them, so their answers are queued
 * beforehand.
 */
#include "SavedMakers.h"
#include "Main_Xan.h"
#include "MdiContents.h"

#include "AktProdPompForm.h"
#include "ArmStruc.h"
#include "makers/Producenci.h"
#include "ClassRegistry.h"
#include "Component.h"
#include "HelpRouting.h"
#include "IniFile.h"
#include "IniFrmUn.h"
#include "InitProgram.h"
#include "Jednostka.h"
#include "MdiClient.h"
#include "ModalAnswers.h"
#include "OknoKoncoweU.h"
#include "PdfText.h"
#include "ProdToolButton.h"
#include "PrinterSetupDialog.h"
#include "QRPrinter.h"
#include "ProgrFrmU.h"
#include "SavedPrinter.h"
#include "Settings.h"
#include "ShellFixture.h"
#include "search/StdZadSzukPomp.h"
#include "TaskLauncher.h"
#include "TextTable.h"
#include "ToolBarToggle.h"
#include "VuxDragObject.h"
#include "VuxFormU.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QComboBox>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QScreen>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

// Stand-ins for module tasks, registered under the names the menus use.
class TUNIZad : public TComponent {
    Q_OBJECT
public:
    // Q_INVOKABLE on the constructor exposes it to the meta-object system, so an instance can be
    // made from the class's meta-object alone.
    Q_INVOKABLE explicit TUNIZad(TComponent* owner = nullptr) : TComponent(owner) {}
    // The form may already have gone with its sub-window; the QPointer is null then and the delete
    // does nothing.
    ~TUNIZad() override { delete form_; }
    Q_INVOKABLE TVuxForm* GetForm()
    {
        // Builds the form on the first call, and again if the earlier one was destroyed. Repeated
        // calls otherwise give the same form, which the tests rely on when they compare it with
        // ActiveChildForm().
        if (!form_)
            form_ = new TVuxForm;
        return form_;
    }

private:
    // A guarded pointer, because closing the MDI child can destroy the form while the task lives
    // on.
    QPointer<TVuxForm> form_;
};

// A task class without a window.
class TPPS_KvzZad : public TComponent {
    Q_OBJECT
public:
    enum TPPSRodzaj { ppsDeszcz, ppsSciek };
    // Registers the enumerators with the meta-object system, so that the property below can be
    // written through it.
    Q_ENUM(TPPSRodzaj)

private:
    // MEMBER reads and writes the field directly, so a caller can set it by property name without
    // knowing this class.
    Q_PROPERTY(TPPSRodzaj RodzajPPS MEMBER RodzajPPS)

public:
    Q_INVOKABLE explicit TPPS_KvzZad(TComponent* owner = nullptr) : TComponent(owner) {}
    // Starts at the other value than the one the QZK menu entry must set, so finding ppsSciek
    // there proves that the entry wrote it.
    TPPSRodzaj RodzajPPS = ppsDeszcz;
};

namespace {

// Prints a line on the program's printer.
class TJobPrintingForm : public TVuxForm {
public:
    bool CanPrint() override { return true; }
    void PrintView() override
    {
        // Declared before the painter on purpose: locals are destroyed in reverse order, so
        // painting ends before the job does.
        const TQRPrintJob job(QStringLiteral("Próba"));
        QPainter painter;
        job.Begin(painter);
        // The print test looks for this text in the finished PDF.
        painter.drawText(300, 300, QStringLiteral("Wydruk próbny"));
    }
};

// Counts the calls instead of printing, so a test can tell whether the print action reached the
// form.
class TPrintableForm : public TVuxForm {
public:
    bool CanPrint() override { return true; }
    void PrintView() override { ++Printed; }
    int Printed = 0;
};

// Leaves out separators and keeps the menu order, so the result can be compared with a plain list
// of texts.
QStringList Captions(const QList<QAction*>& actions)
{
    QStringList captions;
    for (QAction* a : actions)
        if (!a->isSeparator())
            captions << a->text();
    return captions;
}

// Carries out pending deleteLater() calls at once. processEvents() alone does not handle deferred
// deletes posted outside a running event loop, so they are sent explicitly first.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Holds the shared window in static members, since GoogleTest makes a new fixture object for each
// test.
class MainWindowTest : public ::testing::Test {
protected:
    // The order counts: files first, then the settings that read them, then the window, and
    // AfterInit last.
    static void SetUpTestSuite()
    {
        saved = new TSavedMakers;
        root = new QTemporaryDir;
        const QString app = root->filePath(QStringLiteral("app"));
        const QString data = root->filePath(QStringLiteral("dane"));
        // Redirects the user's INI settings into the temporary directory. It has to come before
        // StartSettings, because QSettings objects that already exist keep their old path.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root->filePath(QStringLiteral("user")));
        // DefaultPath leads to the maker files written below. The four bounds are the geometry
        // PlacementComesFromJvwIni expects: 10, 20, 700 and 500.
        WriteCp1250(app + QStringLiteral("/JVW.INI"),
                    {QStringLiteral("[Producenci]"), QStringLiteral("DefaultPath=") + data, QStringLiteral("[Opcje]"),
                     QStringLiteral("Język=pl"), QStringLiteral("[TarsilGlowneOkno]"), QStringLiteral("Zoomed=0"),
                     QStringLiteral("left=10"), QStringLiteral("top=20"), QStringLiteral("width=700"),
                     QStringLiteral("height=500")});
        // The line ":10;" gives text number 10, which GetLngText(10) must return after the start.
        WriteCp1250(app + QStringLiteral("/PL.lng"),
                    {QStringLiteral("#[.lng file][Polski]"), QStringLiteral(":10;Tekst dziesięć")});
        // The third argument is the key FindProducent takes, the fourth the short name on the tool
        // bar button and the fifth the full name in the menus.
        WriteMaker(data, QStringLiteral("sedrin"), QStringLiteral("SEDV"), QStringLiteral("Sedrin"),
                   QStringLiteral("Sedrin Pompy Sp."));
        WriteMaker(data, QStringLiteral("zorv"), QStringLiteral("ZORV"), QStringLiteral("Zorv"),
                   QStringLiteral("Zorv Pumpen"));
        ASSERT_TRUE(StartSettings(app, [](const QString&) {}));
        // Must be set before AfterInit, which then does not wait for "Ok" in the start window;
        // nobody is there to press it.
        SettingsRegistry->setValue(QStringLiteral("InitWaitOK"), false);
        window = new TTarsilGlowneOkno;
        initForm = new TInitForm;
        window->AfterInit(initForm);
    }

    // Takes things down in the reverse order of need: the window while the settings still exist,
    // and the directory only after the settings are released.
    static void TearDownTestSuite()
    {
        delete window;
        delete initForm;
        ReleaseSettings();
        delete root;
        delete saved;
    }

    // Deletes the closed children at once, so that the next test does not count them among its own
    // sub-windows.
    void TearDown() override
    {
        window->MdiClient->closeAllSubWindows();
        FlushDeletes();
    }

    static TSavedMakers* saved;
    static QTemporaryDir* root;
    static TTarsilGlowneOkno* window;
    static TInitForm* initForm;
};

// Null until the set-up creates them, so the deletes in TearDownTestSuite do nothing for an object
// that was never made.
TSavedMakers* MainWindowTest::saved = nullptr;
QTemporaryDir* MainWindowTest::root = nullptr;
TTarsilGlowneOkno* MainWindowTest::window = nullptr;
TInitForm* MainWindowTest::initForm = nullptr;

} // namespace

TEST_F(MainWindowTest, StartsWithTitleMenusStatusLineAndMakerButtons)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarsil "));
    EXPECT_EQ(Captions(window->menuBar()->actions()),
              (QStringList{"&Bazy Danych", "Tarsil", "Dobór aktywny", "Zadania", "Narzędzia", "Zamienniki",
                           "&Informacje", "&Opcje", "Okno", "&Pomoc"}));
    const QStringList fullNames{"Sedrin Pompy Sp.", "Zorv Pumpen"};
    EXPECT_EQ(Captions(window->mnuPompy->actions()), fullNames);
    EXPECT_EQ(Captions(window->mnuTarsil->actions()), fullNames);
    EXPECT_TRUE(window->mnuSilniki->actions().isEmpty()); // no maker has motors
    QStringList buttons;
    for (auto* button : window->tlbarProducenci->findChildren<TProdToolButton*>())
        buttons << button->text();
    // The buttons carry the short names, whereas the menus above list the full ones.
    EXPECT_EQ(buttons, (QStringList{"Sedrin", "Zorv"}));
    EXPECT_EQ(window->statusBar(), window->StatusLine);
    EXPECT_FALSE(window->MdiClient->HasPicture());
}

// The program's start: the frame shows before the makers are read and
// takes no command (nor a close) until their menus are filled.
TEST_F(MainWindowTest, ProgramStartShowsTheWindowFirstAndEnablesItWhenTheMakersAreIn)
{
    // A window of its own, because the shared one has been through AfterInit already and could not
    // show the state during loading.
    TTarsilGlowneOkno started;
    TInitForm init;
    struct {
        // Each field starts at the opposite of what is expected, or at -1 for the count, so an
        // unset field cannot pass for a result.
        bool ran = false, visible = false, enabled = true, closed = true, initAbove = false;
        qsizetype makerEntries = -1;
    } loading;
    QTimer::singleShot(0, &started, [&] {   // runs in the first events the start-up lets through
        loading.ran = true;
        loading.visible = started.isVisible();
        loading.enabled = started.isEnabled();
        loading.makerEntries = started.mnuPompy->actions().size();
        // windowHandle() is null until the native window exists, so it is tested before its
        // transient parent is asked for.
        loading.initAbove = init.windowHandle() && init.windowHandle()->transientParent() == started.windowHandle();
        // close() returns false when the window refuses the close event, which it must do while
        // the makers are loading.
        loading.closed = started.close();
    });
    started.ShowAndInit(init);
    ASSERT_TRUE(loading.ran);
    EXPECT_TRUE(loading.visible);
    EXPECT_FALSE(loading.enabled);
    EXPECT_EQ(loading.makerEntries, 0);
    EXPECT_TRUE(loading.initAbove);
    EXPECT_FALSE(loading.closed);
    EXPECT_TRUE(started.isVisible());
    EXPECT_TRUE(started.isEnabled());
    const QStringList entries = Captions(started.mnuPompy->actions());
    EXPECT_TRUE(entries.contains("Sedrin Pompy Sp.") && entries.contains("Zorv Pumpen")) << entries.join(", ").toStdString();
    EXPECT_FALSE(started.tlbarProducenci->findChildren<TProdToolButton*>().isEmpty());
}

// Checks what AfterInit left behind in the suite set-up; nothing is started here.
TEST_F(MainWindowTest, StartUpLoadsLanguageUnitsAndListsTheMakers)
{
    // The INI file says "pl"; the program holds the code in capitals.
    EXPECT_EQ(GetLanguage(), QStringLiteral("PL"));
    EXPECT_EQ(GetLngText(10), QStringLiteral("Tekst dziesięć"));
    ASSERT_NE(GetJednostka(QStringLiteral("H")), nullptr);
    EXPECT_EQ(BaseKindList, QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/"));
    EXPECT_EQ(initForm->ProdListBox->count(), 2);
    EXPECT_FALSE(initForm->isVisible()); // not waiting for "Ok"
    EXPECT_TRUE(initForm->OKBtn->isEnabled());
    // A null override cursor means that every wait cursor set during the start was taken back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Reads the shared window's geometry as the start left it, so it has to run before the test that
// moves the window.
TEST_F(MainWindowTest, PlacementComesFromJvwIni)
{
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry(), QRect(10, 20, 700, 500));
}

// Guards the mend: a placement saved by a window grown past its screen
// (1600x1206 on a 1000-pixel screen) came back as it was.
TEST_F(MainWindowTest, RestoredPlacementNeverExceedsTheScreen)
{
    const QString section = QStringLiteral("TarsilGlowneOkno");
    // The available geometry leaves out the space the desktop reserves, such as a task bar, so the
    // limit is tighter than the full screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        QRect saved;
    };
    // The first is too large both ways. The second fits in size but starts 100 pixels from the
    // lower right corner, so at 400x300 it would stick out. The third ends at x = -500 + 300 =
    // -200, wholly off the screen.
    const Case cases[] = {
        {QRect(0, 0, screen.width() * 2, screen.height() + 206)},
        {QRect(screen.right() - 100, screen.bottom() - 100, 400, 300)},
        {QRect(-500, -400, 300, 200)},
    };
    for (const Case& c : cases) {
        JvwIni->WriteInteger(section, QStringLiteral("left"), c.saved.x());
        JvwIni->WriteInteger(section, QStringLiteral("top"), c.saved.y());
        JvwIni->WriteInteger(section, QStringLiteral("width"), c.saved.width());
        JvwIni->WriteInteger(section, QStringLiteral("height"), c.saved.height());
        // A new window for each case, since the placement is read from JvwIni in AfterInit.
        TTarsilGlowneOkno restored;
        TInitForm init;
        restored.AfterInit(&init);
        EXPECT_TRUE(screen.contains(restored.geometry())) << c.saved.x() << "," << c.saved.y();
        // A placement that fits must only be moved, not resized. The first case is exempt, because
        // it has to shrink.
        if (c.saved.width() <= screen.width() && c.saved.height() <= screen.height())
            EXPECT_EQ(restored.geometry().size(), c.saved.size());
    }
    // Puts back the values the suite set-up wrote, as JvwIni is shared with the tests that follow.
    JvwIni->WriteInteger(section, QStringLiteral("left"), 10);
    JvwIni->WriteInteger(section, QStringLiteral("top"), 20);
    JvwIni->WriteInteger(section, QStringLiteral("width"), 700);
    JvwIni->WriteInteger(section, QStringLiteral("height"), 500);
}

// Guards the mend: the overlay (as the buffer) covered a window opened after
// it; it comes above the others only while a pump is dragged, and the window
// the user worked in is back on top after the drag.
TEST_F(MainWindowTest, OverlayComesAboveOtherWindowsOnlyWhileAPumpIsDragged)
{
    window->show();
    window->ShowSkladChar->trigger();
    QMdiSubWindow* overlay = window->MdiClient->currentSubWindow();
    ASSERT_NE(overlay, nullptr);
    auto* other = new TVuxForm;
    window->ShowForm(other);
    QCoreApplication::processEvents();
    // StackingOrder lists the sub-windows from the bottom up, so the last one is on top.
    const auto top = [] { return window->MdiClient->subWindowList(QMdiArea::StackingOrder).last(); };
    EXPECT_EQ(top()->widget(), other);
    // The test calls this hook itself in place of a real drag, so the window must have installed
    // it by now.
    ASSERT_TRUE(TVuxDragObject::OnDragging);
    TVuxDragObject::OnDragging(true);
    EXPECT_EQ(top(), overlay);
    // Raising the overlay must not activate it: the current window stays the user's, and that is
    // the one raised again after the drag.
    EXPECT_EQ(window->MdiClient->currentSubWindow()->widget(), other);
    TVuxDragObject::OnDragging(false);
    EXPECT_EQ(top()->widget(), other);
    window->hide();
}

// Guards the mend: "Kafle" left children that could not shrink to their
// tile past the area's edge, where their places were then saved.
TEST_F(MainWindowTest, TilesStayInsideTheArea)
{
    window->show();
    QCoreApplication::processEvents();
    // Measured only after the window is shown and its events are handled, when the layout has
    // given the area its real size.
    const QSize area = window->MdiClient->viewport()->size();
    for (int i = 0; i < 4; ++i) {
        auto* form = new TVuxForm;
        auto* layout = new QVBoxLayout(form);
        layout->addWidget(new QLabel(QStringLiteral("Zawartość okna")));
        // Two thirds of the area each way is more than a quarter tile allows: in an area of
        // 900x600 the minimum is 600x400, while a tile of two by two is 450x300.
        form->setMinimumSize(area.width() * 2 / 3, area.height() * 2 / 3);
        window->ShowForm(form);
    }
    // Goes through the menu entry, found by its text, because it is the entry's own handling that
    // is tested and not the bare tileSubWindows().
    for (QAction* a : window->mnuOkno->actions())
        if (a->text() == QStringLiteral("Kafle"))
            a->trigger();
    QCoreApplication::processEvents();
    for (QMdiSubWindow* sub : window->MdiClient->subWindowList())
        EXPECT_TRUE(window->MdiClient->viewport()->rect().contains(sub->geometry())) << sub->geometry().x() << ","
                                                                                    << sub->geometry().y();
    window->hide();
}

// Guards the mend: tiling three windows whose minimum sizes did not fit the
// MDI area grew the main window past the screen.
TEST_F(MainWindowTest, TilingChildrenLargerThanTheAreaKeepsTheMainWindowsSize)
{
    window->show();
    QCoreApplication::processEvents();
    const QSize before = window->size();
    for (int i = 0; i < 3; ++i) {
        auto* form = new TVuxForm;
        // At a main window of 700x500 each child needs at least 600x400, so three of them cannot
        // lie side by side in the area.
        form->setMinimumSize(before.width() - 100, before.height() - 100);
        window->ShowForm(form);
    }
    window->MdiClient->tileSubWindows();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), before);
    EXPECT_EQ(window->MdiClient->subWindowList().size(), 3);
    window->hide();
}

// A maximised child's title follows ours with one blank ("Tarsil - [...]"),
// though our own caption keeps its trailing blank.
TEST_F(MainWindowTest, MaximisedChildsTitleFollowsOursWithOneBlank)
{
    window->show();
    auto* form = new TVuxForm;
    form->setWindowTitle(QStringLiteral("Pompa: HX 65-160/2"));
    window->ShowForm(form);
    auto* sub = MdiFrameOf(form);
    ASSERT_NE(sub, nullptr);
    sub->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarsil - [Pompa: HX 65-160/2]"));
    sub->showNormal();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tarsil "));
    sub->close();
    window->hide();
}

TEST_F(MainWindowTest, PrintFollowsTheActiveChild)
{
    // Called directly so that the actions are refreshed with no child open; both must then be off.
    window->UpdateActions();
    EXPECT_FALSE(window->actnPrint->isEnabled());
    EXPECT_FALSE(window->actnCloseW->isEnabled());

    window->ShowForm(new TVuxForm);
    EXPECT_FALSE(window->actnPrint->isEnabled()); // a base form cannot print
    EXPECT_TRUE(window->actnCloseW->isEnabled());

    auto* printable = new TPrintableForm;
    window->ShowForm(printable);
    EXPECT_TRUE(window->actnPrint->isEnabled());
    const TSavedPrinter saved;
    QStringList told;
    // Kept to be put back at the end: the replacement refers to the local list and must not
    // outlive this test.
    const auto show = window->ShowMessage;
    window->ShowMessage = [&](const QString& text) { told << text; };
    // Without a system printer the program prints to a PDF file, asked for
    // when it prints: the form prints, nobody is told of a missing printer.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QRProgramPrinter().setOutputFileName(QString());
        QRProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
        window->actnPrint->trigger();
        EXPECT_EQ(printable->Printed, 1);
        EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
        // Cleared so that the second print is expected to count exactly 1 whether or not this
        // branch ran.
        printable->Printed = 0;
    }
    // A PDF file chosen in the set-up is a printer.
    QTemporaryDir dir;
    QRProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    QRProgramPrinter().setOutputFileName(dir.filePath(QStringLiteral("wydruk.pdf")));
    window->actnPrint->trigger();
    EXPECT_EQ(printable->Printed, 1);
    EXPECT_TRUE(told.isEmpty());
    window->ShowMessage = show;
}

// Guards the mend: prints went over one file without a word and nobody was
// told where. The set-up shows the file chosen last, a print asks before it
// replaces it, and the status line says where each print went.
TEST_F(MainWindowTest, PrintSaysOnTheStatusLineWhereItWentAndAsksBeforeReplacing)
{
    const TSavedPrinter saved;
    QRProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    QRProgramPrinter().setOutputFileName(QString());
    window->ShowForm(new TJobPrintingForm);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("wydruk.pdf"));
    // Both prints below must give this same message, the second after replacing the file.
    const QString written = QStringLiteral("Wydruk zapisano w pliku %1").arg(pdf);
    {
        // Set up before the trigger, because trigger() does not return until the file dialog has
        // been answered.
        TModalAnswers answers({[&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            dialog->selectFile(pdf);
            // Called by name through the meta-object, since QFileDialog::accept() is protected.
            QMetaObject::invokeMethod(dialog, "accept");
        }});
        window->actnPrint->trigger();
        EXPECT_TRUE(answers.AllGiven());
    }
    EXPECT_EQ(window->StatusLine->currentMessage(), written);
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Wydruk próbny")));

    QAction* setUp = nullptr;
    for (QAction* a : window->mnuOpcje->actions())
        if (a->text() == QStringLiteral("Ustawienia drukarki"))
            setUp = a;
    ASSERT_NE(setUp, nullptr);
    // Filled in by the answer below. If the set-up dialog never appears it stays empty and the
    // comparison with the file name fails.
    QString shown;
    {
        TModalAnswers answers({[&](QWidget* w) {
            auto* dialog = qobject_cast<TPrinterSetupDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            shown = dialog->PdfFileEdit->text();
            dialog->reject();
        }});
        setUp->trigger();
    }
    EXPECT_EQ(shown, pdf);

    // Without this the message of the first print would still stand and the last check would prove
    // nothing.
    window->StatusLine->clearMessage();
    {
        TModalAnswers answers({Press(QMessageBox::Yes)});
        window->actnPrint->trigger();
        EXPECT_TRUE(answers.AllGiven());
        EXPECT_EQ(answers.Messages, QStringList{QStringLiteral("Plik %1 już istnieje.\nZastąpić go?").arg(pdf)});
    }
    EXPECT_EQ(window->StatusLine->currentMessage(), written);
}

TEST_F(MainWindowTest, TaskEntriesComeAliveWhenTheirClassesRegister)
{
    TTaskAction* uni = FindTask(window->mnuZadania, QStringLiteral("Uniwersalny układ pompowy"));
    TTaskAction* duty = FindTask(window->mnuZadania, QStringLiteral("Punkt pracy"));
    TTaskAction* qzk = FindTask(window->mnuZadania, QStringLiteral("Przepompownia ścieków KESTROL typ QZK"));
    ASSERT_TRUE(uni && duty && qzk);
    // The entries refresh their enabled state when the menu is about to show, so the signal is
    // sent by hand instead of opening the menu.
    Q_EMIT window->mnuZadania->aboutToShow();
    EXPECT_FALSE(uni->isEnabled());
    // The catalogue registers the duty-point search itself.
    EXPECT_TRUE(duty->isEnabled());

    RegisterClass<TUNIZad>();
    RegisterClass<TPPS_KvzZad>();
    // Registering a class does not change the entry by itself; the menu has to be announced again.
    Q_EMIT window->mnuZadania->aboutToShow();
    EXPECT_TRUE(uni->isEnabled());

    duty->trigger();
    // The search stays at direct children, because the task must belong to Tasks() itself.
    auto* task = window->Tasks()->findChild<TStdZadSzukPomp*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->Owner(), window->Tasks());
    EXPECT_DOUBLE_EQ(task->GetQw(), 10.0);
    EXPECT_DOUBLE_EQ(task->GetHw(), 10.0);
    EXPECT_DOUBLE_EQ(task->GetHg(), 0.0);
    EXPECT_FALSE(task->SprawdzajNPSH);
    EXPECT_EQ(window->ActiveChildForm(), task->GetForm());

    qzk->trigger();
    auto* kvz = window->Tasks()->findChild<TPPS_KvzZad*>();
    ASSERT_NE(kvz, nullptr);
    // The entry did more than create the task: it also set the property, whose default is
    // ppsDeszcz.
    EXPECT_EQ(kvz->RodzajPPS, TPPS_KvzZad::ppsSciek);

    for (const char* name : {"TUNIZad", "TPPS_KvzZad"})
        UnRegisterClass(QString::fromLatin1(name));
    Q_EMIT window->mnuZadania->aboutToShow();
    EXPECT_FALSE(uni->isEnabled());
    // Tasks belong to Tasks() and not to the MDI area, so they are deleted by hand; a later test
    // expects Tasks() to be empty.
    delete task;
    delete kvz;
}

TEST_F(MainWindowTest, OpeningATaskFileShowsProgressAndTheTask)
{
    bool progressShown = false;
    // Replaces the loader, so no file is read. It reports 50 of 100 and looks at the progress
    // window from inside the load, the only time that window exists.
    window->LoadTaskFile = [&](const QString& fileName, const TStreamProgress& onProgress) -> TComponent* {
        EXPECT_EQ(fileName, QStringLiteral("/archiwum/a.tbz"));
        onProgress(nullptr, 50, 100);
        for (auto* progress : window->findChildren<TProgressForm*>())
            progressShown = progress->isVisible() && progress->ProgressBar->value() == 50;
        return new TUNIZad;
    };
    window->OpenTaskFile(QStringLiteral("/archiwum/a.tbz"));
    EXPECT_TRUE(progressShown);
    EXPECT_TRUE(window->findChildren<TProgressForm*>().isEmpty());
    auto* task = window->Tasks()->findChild<TUNIZad*>();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(window->ActiveChildForm(), task->GetForm());
    delete task;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The loader refers to locals of this test, so it is removed before they go.
    window->LoadTaskFile = {};
}

TEST_F(MainWindowTest, TaskFileWithoutWindowOrFailingLeavesNoTask)
{
    // Becomes null as soon as the task is destroyed, which shows that OpenTaskFile deleted it
    // without waiting for the event loop.
    QPointer<TComponent> read;
    window->LoadTaskFile = [&](const QString&, const TStreamProgress&) -> TComponent* {
        // This class has no GetForm(), so there is no window to open and the task must not be
        // kept.
        read = new TPPS_KvzZad;
        return read;
    };
    window->OpenTaskFile(QStringLiteral("b.tbz"));
    EXPECT_TRUE(read.isNull());

    // The error must reach the caller, yet the progress window and the wait cursor have to be gone
    // by then.
    window->LoadTaskFile = [](const QString&, const TStreamProgress&) -> TComponent* {
        throw EInOutError(QStringLiteral("Błąd odczytu"));
    };
    EXPECT_THROW(window->OpenTaskFile(QStringLiteral("c.tbz")), EInOutError);
    EXPECT_TRUE(window->findChildren<TProgressForm*>().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(window->Tasks()->ComponentCount(), 0);
    window->LoadTaskFile = {};
}

TEST_F(MainWindowTest, HelpRequestsGoToTheModuleHelpFiles)
{
    QStringList shown;
    const THelpViewer viewer = window->HelpViewer;
    window->HelpViewer = [&shown](const QString& path, int, int) {
        shown << path;
        return true;
    };
    // The return value says that the request was handled here. callHelp set to true passes it on
    // to the application's own help file instead, as the second call shows.
    bool callHelp = false;
    EXPECT_TRUE(window->AppHelp(HELP_CONTEXT, 6720, callHelp));
    EXPECT_FALSE(callHelp);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("hlp/TarsilDorvent.hlp"))) << shown[0].toStdString();

    EXPECT_FALSE(window->AppHelp(HELP_CONTEXTPOPUP, 15, callHelp));
    EXPECT_TRUE(callHelp); // the application's own help file
    callHelp = false;
    // With this command neither way is taken: the result is false, callHelp stays false and the
    // viewer is not called again.
    EXPECT_FALSE(window->AppHelp(3, 6720, callHelp));
    EXPECT_FALSE(callHelp);
    EXPECT_EQ(shown.size(), 1);
    window->HelpViewer = viewer;
}

TEST_F(MainWindowTest, SavePlacementStoresBoundsUnlessMinimised)
{
    window->setGeometry(30, 40, 700, 500);
    window->SavePlacement();
    const QString section = QStringLiteral("TarsilGlowneOkno");
    // The default given is the opposite of the expected value, so a missing key would fail the
    // check. The zeros below serve the same end.
    EXPECT_FALSE(JvwIni->ReadBool(section, QStringLiteral("Zoomed"), true));
    EXPECT_EQ(JvwIni->ReadInteger(section, QStringLiteral("left"), 0), 30);
    EXPECT_EQ(JvwIni->ReadInteger(section, QStringLiteral("width"), 0), 700);
    EXPECT_EQ(JvwIni->ReadString(QStringLiteral("Opcje"), QStringLiteral("Język"), {}), QStringLiteral("PL"));

    // Bounds set while minimised must not replace the stored ones: left has to stay 30 and not
    // become 1.
    window->setWindowState(Qt::WindowMinimized);
    window->setGeometry(1, 2, 300, 200);
    window->SavePlacement();
    EXPECT_FALSE(JvwIni->ReadBool(section, QStringLiteral("Zoomed"), true));
    EXPECT_EQ(JvwIni->ReadInteger(section, QStringLiteral("left"), 0), 30);
    window->setWindowState(Qt::WindowNoState);
}

TEST_F(MainWindowTest, StatusLineShowsTheHints)
{
    // Sends the same status tip event as the mouse resting on the menu entry.
    window->actnExit->showStatusText(window);
    EXPECT_EQ(window->StatusLine->currentMessage(), QStringLiteral("Wyjście z programu"));
    auto* maker = window->tlbarProducenci->findChild<TProdToolButton*>();
    ASSERT_NE(maker, nullptr);
    EXPECT_EQ(maker->statusTip(), QStringLiteral("Sedrin Pompy Sp."));
}

TEST_F(MainWindowTest, DoubleClickCollapsesAndExpandsAToolBar)
{
    QToolBar* bar = window->tlbarPro;
    ASSERT_FALSE(IsToolBarCollapsed(bar));
    QTest::mouseDClick(bar, Qt::LeftButton);
    EXPECT_TRUE(IsToolBarCollapsed(bar));
    // The second double click also leaves the shared window's bar as it was found.
    QTest::mouseDClick(bar, Qt::LeftButton);
    EXPECT_FALSE(IsToolBarCollapsed(bar));
}

TEST_F(MainWindowTest, ToolBarPlacesGoToTheFormsKey)
{
    // Clears what earlier calls of SavePlacement may have stored, so the value found afterwards
    // comes from this one.
    SettingsRegistry->remove(QStringLiteral("Forms"));
    window->SavePlacement();
    EXPECT_FALSE(SettingsRegistry->value(QStringLiteral("Forms/TarsilGlowneOkno/ToolBars")).toByteArray().isEmpty());
}

TEST_F(MainWindowTest, ClosingAsksTheEndWindow)
{
    // Queues the press of a button before close() is called. The timer fires inside the end
    // window's modal loop, where that window is the active modal widget.
    const auto answer = [](bool yes) {
        QTimer::singleShot(0, [yes] {
            if (auto* end = qobject_cast<TOknoKoncowe*>(QApplication::activeModalWidget()))
                (yes ? end->btnYes : end->btnNo)->click();
        });
    };
    window->show();
    answer(false);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    // Removed after the refused close, so that finding the key again shows that the accepted close
    // saved the placement.
    JvwIni->DeleteKey(QStringLiteral("TarsilGlowneOkno"), QStringLiteral("Zoomed"));
    answer(true);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(JvwIni->ValueExists(QStringLiteral("TarsilGlowneOkno"), QStringLiteral("Zoomed")));
}

#include "Main_Xan_test.moc"

TEST_F(MainWindowTest, BlokadaBazPompOpensTheActiveDatabasesDialogOnceItExists)
{
    QAction* entry = nullptr;
    for (QAction* a : window->mnuNarzedzia->actions())
        if (a->text() == QStringLiteral("Blokada baz pomp"))
            entry = a;
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isEnabled());

    TAktProdPompForm form;
    form.FillProducers();
    window->SetAktProdPompForm(&form);
    EXPECT_TRUE(entry->isEnabled());
    bool shown = false;
    // Queued first, because trigger() returns only when the dialog is closed, and this click is
    // what closes it.
    QTimer::singleShot(0, &form, [&] {
        shown = form.isVisible();
        form.BitBtn2->click(); // "Anuluj"
    });
    entry->trigger();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(form.isVisible());
    // The form lives on the stack, so the window must let go of it before the test ends.
    window->SetAktProdPompForm(nullptr);
}

TEST_F(MainWindowTest, FittingsWindowIsOneWindowGivenTheChosenMaker)
{
    TProducent* sedrin = Producenci.FindProducent(QStringLiteral("SEDV"));
    TProducent* zorv = Producenci.FindProducent(QStringLiteral("ZORV"));
    ASSERT_TRUE(sedrin && zorv);
    window->OpenArmStruct(sedrin);
    // The second call has to reuse the open window: one form is found, and its label shows the
    // second maker.
    window->OpenArmStruct(zorv);
    const auto forms = window->MdiClient->findChildren<TArmStructForm*>();
    ASSERT_EQ(forms.size(), 1);
    EXPECT_EQ(forms.first()->ProducentLab->text(), QStringLiteral("Zorv"));
    EXPECT_EQ(forms.first()->MdiSubWindow()->pos(), QPoint(0, 0));
}

// Guards the mend: the entry used to open a print dialog with a "Print" button.
TEST_F(MainWindowTest, PrinterSetupChoosesPaperAndOrientationAndPrintsNothing)
{
    QAction* entry = nullptr;
    for (QAction* a : window->mnuOpcje->actions())
        if (a->text() == QStringLiteral("Ustawienia drukarki"))
            entry = a;
    ASSERT_NE(entry, nullptr);
    struct Seen {
        QString title, paper;
        bool landscape = false;
        QStringList buttons;
    };
    // Opens the set-up once, notes what the dialog shows and then lets act change and close it.
    // The callback refers to locals, which relies on trigger() blocking until it has run.
    const auto run = [entry](const std::function<void(TPrinterSetupDialog&)>& act) {
        Seen seen;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TPrinterSetupDialog*>(QApplication::activeModalWidget());
            // With no dialog nothing is noted, and the check of the title fails.
            if (!dialog)
                return;
            seen.title = dialog->windowTitle();
            seen.paper = dialog->PaperCombo->currentText();
            seen.landscape = dialog->LandscapeRadio->isChecked();
            for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
                seen.buttons << b->text();
            act(*dialog);
        });
        entry->trigger();
        return seen;
    };
    const TSavedPrinter saved;
    const QPageLayout before = QRProgramPrinter().pageLayout();
    const Seen first = run([](TPrinterSetupDialog& d) {
        d.PaperCombo->setCurrentIndex(d.PaperCombo->findText(QStringLiteral("A5")));
        d.LandscapeRadio->setChecked(true);
        d.accept();
    });
    // Reports print on the printer the set-up chose.
    const QPageLayout chosen = QRProgramPrinter().pageLayout();
    // The chosen layout is held as a copy, so the printer gets its old one back before the checks.
    QRProgramPrinter().setPageLayout(before);
    EXPECT_EQ(chosen.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(chosen.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(first.title, QStringLiteral("Ustawienia wydruku"));
    EXPECT_FALSE(first.buttons.contains(QStringLiteral("Drukuj")));
    EXPECT_FALSE(first.buttons.contains(QStringLiteral("&Print")));
    EXPECT_TRUE(first.buttons.contains(QStringLiteral("Anuluj")));
    EXPECT_FALSE(first.landscape);

    // Puts the A5 landscape layout back so that the dialog, opened again, must start from it;
    // reject() then changes nothing.
    QRProgramPrinter().setPageLayout(chosen);
    const Seen again = run([](TPrinterSetupDialog& d) { d.reject(); });
    QRProgramPrinter().setPageLayout(before);
    EXPECT_EQ(again.paper, QStringLiteral("A5"));
    EXPECT_TRUE(again.landscape);

    // Printing to a PDF file is offered last, with the file's name.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    run([&pdf](TPrinterSetupDialog& d) {
        // Chosen by position, as the number of system printers before the PDF entry differs
        // between machines.
        d.PrinterCombo->setCurrentIndex(d.PrinterCombo->count() - 1);
        EXPECT_EQ(d.PrinterCombo->currentText(), QStringLiteral("Drukuj do pliku (PDF)"));
        EXPECT_TRUE(d.PdfFileEdit->isEnabled());
        d.PdfFileEdit->setText(pdf);
        d.accept();
    });
    EXPECT_EQ(QRProgramPrinter().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(QRProgramPrinter().outputFileName(), pdf);
    EXPECT_TRUE(QRPrinterProblem(QRProgramPrinter()).isEmpty());
}
