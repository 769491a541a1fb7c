// A window asks on closing exactly when a save would write something else
// than the task as it was opened or saved: a value taken on one tab and
// left for another is asked about; a pipeline looked at and closed, or a
// row of the inflow estimate looked at and confirmed, changes nothing.
#include "Main_Xan.h"
#include "ModalAnswers.h"
#include "PPS_TwinZad.h"
#include "PrzeplywFoTV.h"
#include "PrzeplywSzczegolyForm.h"
#include "SampleMainWindow.h"
#include "Settings.h"
#include "TablicaRec.h"
#include "TaskWindow.h"
#include "UNIZadMainForm.h"
#include "UNIZadU.h"
#include "ZadFrmU.h"
#include "ZadU.h"

#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

class ChangesAskedAbout : public SampleMainWindowTest {
protected:
    void TearDown() override
    {
        if (window)
            CloseTaskWindows(window);
    }

    static QTabWidget* TabsWith(TZadForm* form, const QString& caption)
    {
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (TabCaption(tabs, i) == caption)
                    return tabs;
        return nullptr;
    }

    static void Click(TZadForm* form, const char* button)
    {
        auto* b = form->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b) << button;
        ShowPageOf(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

} // namespace

// Guards the mend: the energy price typed on "Opcje zadania" was taken when
// the user turned to "Wyniki", but the close asked nothing and the file kept
// the old price.
TEST_F(ChangesAskedAbout, AnOptionTakenWhenAnotherTabIsShownIsAskedAboutOnClosing)
{
    TUserScreenSize screen(window);
    TWindowManagerStandIn windowManager(window);
    QDir(ProgramDir).mkpath(QStringLiteral("Archiwum"));
    for (const char* caption : {"Przepompownia PELVON", "Przepompownia wód deszczowych KESTROL typ QZJ"}) {
        SCOPED_TRACE(caption);
        auto* form = qobject_cast<TZadForm*>(OpenTaskWindow(window, QString::fromUtf8(caption)));
        ASSERT_TRUE(form && form->Zadanie());
        const QString file = ProgramDir + QStringLiteral("Archiwum/energia.tbz");
        form->Zadanie()->SaveToFile(file);
        QTabWidget* tabs = TabsWith(form, QStringLiteral("Opcje zadania"));
        ASSERT_TRUE(tabs);
        ClickTabAsUser(tabs, QStringLiteral("Opcje zadania"));
        auto* price = form->findChild<QLineEdit*>(QStringLiteral("EKosztJednostkowy"));
        ASSERT_TRUE(price);
        TypeAsUser(price, QStringLiteral("0,9"), false);
        ClickTabAsUser(tabs, QStringLiteral("Wyniki"));
        QStringList asked;
        form->AskYesNoCancel = [&asked](const QString& text, const QString&) {
            asked << text;
            return int(QMessageBox::Yes);
        };
        EXPECT_TRUE(form->CloseQuery());
        EXPECT_EQ(asked.size(), 1);
        std::unique_ptr<TZadanie> saved(TZadanie::LoadFromFile(file));
        EXPECT_DOUBLE_EQ(saved->property("K_energii").toDouble(), 0.9);
        CloseTaskWindows(window);
    }
}

// Guards the mend: the "Hst" pipeline window opened and closed without an
// element wiped the typed delivery loss (Hst 0, Hw 32,60 to 10,10) and left
// the edit locked to the empty pipeline.
TEST_F(ChangesAskedAbout, AnEmptyPipelineLookedAtLeavesTheTypedLoss)
{
    auto* form = qobject_cast<TUNIZadForm*>(OpenTaskWindow(window, QStringLiteral("Uniwersalny układ pompowy")));
    ASSERT_TRUE(form && form->Task());
    TypeAsUser(form->QwEdit, QStringLiteral("15"));
    TypeAsUser(form->HstEdit, QStringLiteral("22,5"));
    ASSERT_NEAR(form->Task()->GetHst(), 22.5, 1e-9);
    const double hw = form->Task()->GetHw();
    form->Zadanie()->TakeAsUnchanged();
    for (const char* close : {"close button", "Esc"}) {
        SCOPED_TRACE(close);
        TModalAnswers answers({[close](QWidget* w) {
            if (QString::fromLatin1(close) == QLatin1String("Esc"))
                QTest::keyClick(w, Qt::Key_Escape);
            w->close();
        }});
        QTest::mouseClick(form->HstBtn, Qt::LeftButton);
        EXPECT_TRUE(answers.AllGiven());
        EXPECT_NEAR(form->Task()->GetHst(), 22.5, 1e-9);
        EXPECT_DOUBLE_EQ(form->Task()->GetHw(), hw);
        EXPECT_FALSE(form->Task()->HasKopT()) << "the loss stays the typed one, its edit open";
        EXPECT_FALSE(form->Modified());
    }
}

namespace {

// The leaves of the estimate's tree of categories.
QList<QTreeWidgetItem*> Categories(QTreeWidget* tree)
{
    QList<QTreeWidgetItem*> leaves;
    QList<QTreeWidgetItem*> open;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        open << tree->topLevelItem(i);
    while (!open.isEmpty()) {
        QTreeWidgetItem* item = open.takeFirst();
        if (item->childCount() == 0)
            leaves << item;
        for (int i = 0; i < item->childCount(); ++i)
            open << item->child(i);
    }
    return leaves;
}

// The row's details dialog answered by its OK, after typing demand there
// unless it is empty; a category of a coded inflow curve is refused.
std::function<int(QDialog&)> DetailsOk(const QString& demand)
{
    return [demand](QDialog& details) {
        auto* n = qobject_cast<TNaplywSciekow*>(&details);
        EXPECT_TRUE(n);
        if (n->CurveIndex() > 0)
            return int(QDialog::Rejected);
        if (!demand.isEmpty())
            n->Zapotrzebowanie->setText(demand);
        n->OK->click();
        return details.result();
    };
}

// The first category worked out from a demand added with demand typed.
void AddDemandRow(TFormNaplywSciekow* d, const QString& demand)
{
    d->RunDetails = DetailsOk(demand);
    for (QTreeWidgetItem* leaf : Categories(d->TreeView1)) {
        d->TreeView1->setCurrentItem(leaf);
        d->DodajClick();
        if (d->StringGrid1->rowCount() > 1)
            return;
    }
    ADD_FAILURE() << "no category by demand";
}

} // namespace

// Guards the mend: a row of the inflow estimate opened again and confirmed
// unchanged was read back from its six-digit text (25,1234567 became
// 25,1235, its Q and Qs moved), and DORVENT took the total's rounded text
// for Qs where HALVORN took the whole sum.
TEST_F(ChangesAskedAbout, InflowEstimateKeepsTheRowsLookedAtAndGivesTheWholeSum)
{
    TUserScreenSize screen(window);
    TWindowManagerStandIn windowManager(window);
    for (const char* caption : {"Przepompownia DORVENT", "Przepompownia HALVORN"}) {
        SCOPED_TRACE(caption);
        auto* form = qobject_cast<TZadForm*>(OpenTaskWindow(window, QString::fromUtf8(caption)));
        ASSERT_TRUE(form && form->Zadanie());
        if (auto* kinds = form->findChild<QWidget*>(QStringLiteral("LabMontSciekowa")))
            QTest::mouseClick(kinds, Qt::LeftButton);
        auto* task = qobject_cast<TPPS_TwinZad*>(form->Zadanie());
        ASSERT_TRUE(task);
        TTablicaRecList* rows = &task->Przeplyw();
        const auto qs = [task] { return task->Qs; };
        const double qsBefore = qs();
        {
            TModalAnswers add({[](QWidget* w) {
                auto* d = qobject_cast<TFormNaplywSciekow*>(w);
                ASSERT_TRUE(d);
                AddDemandRow(d, QStringLiteral("25,1234567"));
                d->OK->click();
            }});
            Click(form, "BQs");
            EXPECT_TRUE(add.AllGiven());
        }
        ASSERT_EQ(rows->size(), 1u);
        const TTablicaRec row = *rows->front();
        EXPECT_DOUBLE_EQ(row.Zapotrzebowanie, 25.1234567);
        EXPECT_DOUBLE_EQ(qs(), qsBefore + row.Q) << "the whole sum";
        const double qsAdded = qs();

        form->Zadanie()->TakeAsUnchanged();
        TModalAnswers look({[](QWidget* w) {
            auto* d = qobject_cast<TFormNaplywSciekow*>(w);
            ASSERT_TRUE(d);
            d->RunDetails = DetailsOk({});
            Q_EMIT d->StringGrid1->cellDoubleClicked(0, 1);
            d->OK->click();
        }});
        Click(form, "BQs");
        EXPECT_TRUE(look.AllGiven());
        EXPECT_DOUBLE_EQ(rows->front()->Zapotrzebowanie, 25.1234567);
        EXPECT_DOUBLE_EQ(rows->front()->Q, row.Q);
        EXPECT_DOUBLE_EQ(qs(), qsAdded);
        EXPECT_FALSE(form->Modified());
        form->Zadanie()->SetModified(false);
        CloseTaskWindows(window);
    }
}
