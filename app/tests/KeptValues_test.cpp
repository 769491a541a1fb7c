// A value stays what the task holds until the user changes it, whichever
// page the user turns to and whatever the user types that a field refuses:
// task windows opened from the task menu, driven with clicks and keys.
#include "Main_Xan.h"
#include "ModalAnswers.h"
#include "SampleMainWindow.h"
#include "Settings.h"
#include "SysUtils.h"
#include "TaskWindow.h"
#include "TypedNumber.h"
#include "search/ZadPompSzuk.h"
#include "ZadFrmU.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class KeptValues : public SampleMainWindowTest {
protected:
    void TearDown() override { CloseTaskWindows(window); }

    TZadForm* Open(const char* caption)
    {
        auto* form = qobject_cast<TZadForm*>(OpenTaskWindow(window, QString::fromUtf8(caption)));
        if (form)
            ChooseFirstKind(form);
        return form;
    }
};

QString Decimal(const char* mask, double value)
{
    return FormatFloat(QString::fromLatin1(mask), value);
}

void ClickAsUser(QWidget* widget)
{
    QWidget* top = widget->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, widget->mapTo(top, widget->rect().center()));
    QCoreApplication::processEvents();
}

QTabWidget* Tabs(QWidget* form)
{
    return form->findChild<QTabWidget*>();
}

struct TFirstEditCase {
    const char* caption;  // entry of the task menu
    const char* dataEdit; // an edit of the first page the user types into
    const char* dataText;
    const char* tab;      // the tab whose first edit takes the focus
    const char* edit;     // that edit
};

} // namespace

// Guards the mend: the tab's first edit took the focus before the tab
// filled it, so a refused entry brought back the edit's text from before
// the fill ("0.5", or nothing), and leaving the tab stored that.
TEST_F(KeptValues, ARefusedEntryInATabsFirstEditBringsBackTheValueTheTaskHolds)
{
    TUserScreenSize screen(window);
    const TFirstEditCase cases[] = {
        {"Punkt pracy", "QwEd", "12", "Ustawienia", "QMin"},
        {"Przepompownia ścieków KESTROL typ QZK", "EditQs", "30", "Opcje zadania", "QMin"},
        {"Przepompownia SEDRIN", "Qs", "12", "Opcje zadania", "QMin"},
    };
    for (const TFirstEditCase& c : cases) {
        SCOPED_TRACE(c.caption);
        TWindowManagerStandIn windowManager(window);
        TZadForm* form = Open(c.caption);
        ASSERT_TRUE(form);
        TZadanie* task = form->Zadanie();
        task->setProperty("QMinTol", 0.8);
        form->RefreshView();
        auto* data = form->findChild<QLineEdit*>(QString::fromLatin1(c.dataEdit));
        ASSERT_TRUE(data);
        TypeAsUser(data, QString::fromLatin1(c.dataText));
        ClickAsUser(data); // the user is in the first page
        ClickTabAsUser(Tabs(form), QString::fromUtf8(c.tab));
        auto* first = form->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        ASSERT_TRUE(first);
        ASSERT_EQ(QApplication::focusWidget(), first);
        EXPECT_EQ(first->text(), Decimal("0.00", 0.8));
        {
            TModalAnswers refusal({Press(QMessageBox::Ok)});
            first->selectAll();
            KeysAsUser(first, Decimal("0.0", 12.5));
            EXPECT_EQ(refusal.Messages.size(), 1);
        }
        EXPECT_EQ(first->text(), Decimal("0.00", 0.8));
        TModalAnswers none({});
        ClickTabAsUser(Tabs(form), TabCaption(Tabs(form), 0));
        EXPECT_EQ(none.Messages, QStringList());
        EXPECT_NEAR(task->property("QMinTol").toDouble(), 0.8, 1e-9);
        CloseTaskWindows(window);
    }
}

namespace {

struct TUnleftEditCase {
    const char* caption; // entry of the task menu
    const char* tab;     // the tab holding the edit
    const char* edit;    // the edit typed into and not left
    const char* typed;
    bool closing;        // taken by the close question's "Tak", else by Ctrl+S
};

} // namespace

// Guards the mend: a save by Ctrl+S or by the close question's "Tak" wrote
// the task as it was before the text the user typed and had not left.
TEST_F(KeptValues, ASaveTakesTheTextTypedIntoTheFocusedEditFirst)
{
    TUserScreenSize screen(window);
    QDir(ProgramDir).mkpath(QStringLiteral("Archiwum"));
    const TUnleftEditCase cases[] = {
        {"Studnia -> Zbiornik otwarty", "Dane", "Qw_Edit", "45", false},
        {"Przepompownia SEDRIN", "Dane", "Qs", "17", false},
        {"Punkt pracy", "", "QwEd", "17", true},
        {"Przepompownia HALVORN", "", "EditQs", "17", true},
        {"KOP", "", "TempEdit", "12.5", false},
    };
    for (const TUnleftEditCase& c : cases) {
        SCOPED_TRACE(c.caption);
        TWindowManagerStandIn windowManager(window);
        const QString file = QStringLiteral("niepozostawione%1.tbz").arg(QString::fromLatin1(c.edit));
        TZadForm* form = Open(c.caption);
        ASSERT_TRUE(form);
        form->Zadanie()->SaveToFile(ProgramDir + QStringLiteral("Archiwum/") + file);
        if (*c.tab)
            ClickTabAsUser(Tabs(form), QString::fromUtf8(c.tab));
        auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        ASSERT_TRUE(edit);
        TypeAsUser(edit, QString::fromLatin1(c.typed), false);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        if (c.closing) {
            form->AskYesNoCancel = [](const QString&, const QString&) { return int(QMessageBox::Yes); };
            form->Frame()->close();
            LetClosedTasksGo();
        } else {
            QTest::keyClick(edit->window()->windowHandle(), Qt::Key_S, Qt::ControlModifier);
            QCoreApplication::processEvents();
            CloseTaskWindows(window);
        }
        auto* opened = qobject_cast<TZadForm*>(OpenThroughOtworz(window, file));
        ASSERT_TRUE(opened);
        auto* shown = opened->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        ASSERT_TRUE(shown);
        double value = 0;
        EXPECT_TRUE(TryStrToFloatTyped(shown->text(), value)) << shown->text().toStdString();
        EXPECT_NEAR(value, QString::fromLatin1(c.typed).toDouble(), 1e-9);
        CloseTaskWindows(window);
    }
}

// Guards the mend: leaving "Opcje zadania" stored each value as its edit
// showed it, so an energy price of 0,45 shown "0,5" became 0.5 and a
// tolerance of 0,805 became 0.81, though the user changed nothing.
TEST_F(KeptValues, ShowingTheOptionsTabChangesNoValueTheUserDidNotRetype)
{
    TUserScreenSize screen(window);
    const char* const captions[] = {"Przepompownia SEDRIN", "Przepompownia PELVON",
                                    "Przepompownia ścieków KESTROL typ QZK", "Przepompownia DORVENT"};
    for (const char* caption : captions) {
        SCOPED_TRACE(caption);
        TWindowManagerStandIn windowManager(window);
        TZadForm* form = Open(caption);
        ASSERT_TRUE(form);
        TZadanie* task = form->Zadanie();
        task->setProperty("K_energii", 0.45);
        task->setProperty("QMinTol", 0.805);
        form->RefreshView();
        ClickTabAsUser(Tabs(form), QStringLiteral("Opcje zadania"));
        EXPECT_EQ(form->findChild<QLineEdit*>(QStringLiteral("EKosztJednostkowy"))->text(), Decimal("0.0", 0.45));
        ClickTabAsUser(Tabs(form), TabCaption(Tabs(form), 0));
        EXPECT_NEAR(task->property("K_energii").toDouble(), 0.45, 1e-9);
        EXPECT_NEAR(task->property("QMinTol").toDouble(), 0.805, 1e-9);
        // A value the user retypes is taken as typed.
        ClickTabAsUser(Tabs(form), QStringLiteral("Opcje zadania"));
        TypeAsUser(form->findChild<QLineEdit*>(QStringLiteral("EKosztJednostkowy")), Decimal("0.00", 0.65));
        ClickTabAsUser(Tabs(form), TabCaption(Tabs(form), 0));
        EXPECT_NEAR(task->property("K_energii").toDouble(), 0.65, 1e-9);
        CloseTaskWindows(window);
    }
}

// Guards the mend: the yellow field of the rejection probe took no focus,
// so a pump name typed after clicking it went into the tolerance edit
// focused before.
TEST_F(KeptValues, APumpNameTypedIntoTheProbeFieldGoesThereAndNowhereElse)
{
    TUserScreenSize screen(window);
    const struct {
        const char* caption;
        const char* tab;
    } cases[] = {{"Przepompownia HALVORN", "Ustawienia"}, {"Przepompownia DORVENT", "Opcje zadania"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        TWindowManagerStandIn windowManager(window);
        TZadForm* form = Open(c.caption);
        ASSERT_TRUE(form);
        ClickTabAsUser(Tabs(form), QString::fromUtf8(c.tab));
        auto* tolerance = form->findChild<QLineEdit*>(QStringLiteral("QMin"));
        ASSERT_TRUE(tolerance);
        const QString held = tolerance->text();
        ClickAsUser(tolerance);
        QWidget* probe = form->findChild<QWidget*>(QStringLiteral("LabSprawdzPompa"));
        ASSERT_TRUE(probe);
        ClickAsUser(probe);
        {
            TModalAnswers none({});
            KeysAsUser(probe, QStringLiteral("KSB 80"));
            EXPECT_EQ(none.Messages, QStringList());
        }
        EXPECT_EQ(tolerance->text(), held);
        EXPECT_EQ(probe->property("text").toString(), QStringLiteral("KSB 80"));
        auto* search = dynamic_cast<TZadSzukPomp*>(form->Zadanie());
        ASSERT_TRUE(search);
        EXPECT_EQ(search->ProbeName, QStringLiteral("KSB 80"));
        CloseTaskWindows(window);
    }
}
