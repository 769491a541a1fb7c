// The pump-list window: the items it shows, the popup, deleting, the cards
// it opens and the save-to-user dialog.
#include "buffer/PmpListViewForm.h"
#include "buffer/PumpListWidget.h"
#include "buffer/SavePmpAsToUserFrm.h"
#include "curvekinds/PompCharData.h"
#include "pump/PumpList.h"
#include "pump/WieloPompa.h"
#include "PumpFormRegistry.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

TPompa* NewPump(const QString& name)
{
    auto* pump = new TWieloPompa;
    pump->SetNazwa(name);
    return pump;
}

int cardsOpened = 0;

// The card of the multi-pump class only counts how often it opens.
class TCountingCard : public QWidget {
public:
    TCountingCard(QObject*, int, TPompa*) { ++cardsOpened; }
};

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
    form.ListView->setCurrentItem(nullptr);
    const int before = cardsOpened;
    form.ShowSelectedPompa();
    EXPECT_EQ(cardsOpened, before);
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
    form.ListView->setCurrentItem(form.ListView->topLevelItem(0));
    form.ListView->topLevelItem(0)->setSelected(true);
    form.ListView->customContextMenuRequested(QPoint(1, 1));
    form.ListViewPopup->close();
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
