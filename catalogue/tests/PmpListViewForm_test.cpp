// The pump-list window: the items it shows, the popup, deleting, the cards
// it opens and the save-to-user dialog.
#include "buffer/PmpListViewForm.h"
#include "buffer/PumpListWidget.h"
#include "buffer/SavePmpAsToUserFrm.h"
#include "curvekinds/PompCharData.h"
#include "pump/PumpList.h"
#include "pump/WieloPompa.h"
#include "ModalAnswers.h"
#include "PumpFormRegistry.h"

#include <QAction>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Makes the class that the counting card is registered for; a pump of another class would leave
// cardsOpened alone. The list receives a bare pointer, and the tests do not delete the pump.
TPompa* NewPump(const QString& name)
{
    auto* pump = new TWieloPompa;
    pump->SetNazwa(name);
    return pump;
}

// Shared by the whole file and never reset, so a test compares it with the value it read
// beforehand.
int cardsOpened = 0;

// The card of the multi-pump class only counts how often it opens.
class TCountingCard : public QWidget {
public:
    TCountingCard(QObject*, int, TPompa*) { ++cardsOpened; }
};

// Registers the card from its constructor while the static objects are set up, before the tests
// run.
const TPumpFormRegistration<TWieloPompa, TCountingCard> registerCountingCard;

} // namespace

TEST(PmpListViewFormTest, PopupDeleteAndCardFollowTheSelection)
{
    TPumpList list;
    list.Add(NewPump(QStringLiteral("A")));
    list.Add(NewPump(QStringLiteral("B")));
    TPmpListViewForm form;
    form.SetBufor(&list);
    ASSERT_EQ(form.ListView->topLevelItemCount(), 2);
    EXPECT_EQ(form.ListView->topLevelItem(1)->text(0), QStringLiteral("B"));

    // Nothing selected: no card, "Usuń" and "Wyświetl" disabled.
    form.ListView->clearSelection();
    // In Qt the current item and the selection are separate, and clearSelection leaves the current
    // item in place, so both are cleared.
    form.ListView->setCurrentItem(nullptr);
    const int before = cardsOpened;
    form.ShowSelectedPompa();
    EXPECT_EQ(cardsOpened, before);
    // Emits the signal a right click would cause. The state of the actions is read only after
    // this, because it is brought up to date for the popup.
    form.ListView->customContextMenuRequested(QPoint(1, 1));
    form.ListViewPopup->close();
    EXPECT_FALSE(form.DeleteAction->isEnabled());
    EXPECT_FALSE(form.DisplayAction->isEnabled());

    // Enter on a selected pump opens its card; Delete removes it.
    form.ListView->setCurrentItem(form.ListView->topLevelItem(0));
    QTest::keyClick(form.ListView, Qt::Key_Return);
    EXPECT_EQ(cardsOpened, before + 1);
    QTest::keyClick(form.ListView, Qt::Key_Delete);
    EXPECT_EQ(list.Count(), 1);
    // Pump A is gone, so item 0 is now B. It is made current and selected, the reverse of the
    // clearing above.
    form.ListView->setCurrentItem(form.ListView->topLevelItem(0));
    form.ListView->topLevelItem(0)->setSelected(true);
    form.ListView->customContextMenuRequested(QPoint(1, 1));
    form.ListViewPopup->close();
    // Triggering a disabled action does nothing, so a failure here would also make the checks
    // below pointless.
    ASSERT_TRUE(form.DeleteAction->isEnabled());
    form.DeleteAction->trigger();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(form.ListView->topLevelItemCount(), 0);
    form.ListView->customContextMenuRequested(QPoint(1, 1));
    form.ListViewPopup->close();
    EXPECT_FALSE(form.DeleteAction->isEnabled());
}

TEST(PmpListViewFormTest, CancelledNameDialogLeavesTheNameAlone)
{
    TSavePmpAsToUserFrm dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zapisz pompe pod nazwą"));
    dialog.SetName(QStringLiteral("Pompa 1"));
    // Execute blocks until the dialog closes, so the answer is queued first and runs once the
    // dialog's own event loop is going.
    QTimer::singleShot(0, &dialog, &QDialog::reject);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.GetName(), QStringLiteral("Pompa 1"));
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.PompNameEdit->setText(QStringLiteral("Pompa 1 przeliczona"));
        dialog.accept();
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.GetName(), QStringLiteral("Pompa 1 przeliczona"));
}

namespace {

// A pump of the base class, which every list file can hold.
TPompa* NamedPump(const QString& name)
{
    auto* pump = new TPompa;
    pump->SetName(name);
    return pump;
}

} // namespace

// Guards the mend: "Otwórz" replaced a changed list without a question.
TEST(PmpListViewFormTest, OpeningAFileOverAChangedListAsksFirst)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("lista.lpm"));
    {
        // The inner block ends the saved list's life before the window opens the file, so pump Z
        // can reach the other list only through the file.
        TPumpList saved;
        saved.Add(NamedPump(QStringLiteral("Z")));
        saved.SaveToFile(file);
    }
    TPumpList list;
    list.Add(NamedPump(QStringLiteral("A")));
    TPmpListViewForm form;
    form.SetBufor(&list);
    QStringList asked;
    // Errors go into the same list as questions, so an unexpected error also breaks the
    // comparisons of asked.
    form.OnError = [&asked](const QString& text) { asked << text; };
    // The callback captures this by reference, so changing it later changes the reply to the next
    // question.
    int answer = QMessageBox::Cancel;
    form.AskYesNoCancel = [&](const QString& text, const QString&) {
        asked << text;
        return answer;
    };
    const auto openThroughTheMenu = [&] {
        // Waits for one modal window, which must be the file dialog; AllGiven then confirms that
        // it really appeared.
        TModalAnswers answers({[&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(file);
            // accept is protected in QFileDialog, so it is called by name through the meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        }});
        form.OpenAction->trigger();
        EXPECT_TRUE(answers.AllGiven());
    };

    form.OpenAction->trigger(); // cancelled: no file dialog, the list kept
    EXPECT_EQ(asked, QStringList{QStringLiteral("Zachować zmiany?")});
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetPompa(0)->Name(), QStringLiteral("A"));

    // No gives up the unsaved pump A: the file is read and its single pump Z replaces the list.
    answer = QMessageBox::No;
    openThroughTheMenu();
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetPompa(0)->Name(), QStringLiteral("Z"));

    // Emptied so that only questions from the next opening count; the list now matches its file
    // and must be replaced without one.
    asked.clear(); // as read from its file: nothing to ask
    openThroughTheMenu();
    EXPECT_TRUE(asked.isEmpty());
}
