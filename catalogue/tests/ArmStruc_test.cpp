// The fittings structure window and its element list, driven as a user would.
#include "ArmDBFrm.h"
#include "ArmStruc.h"
#include "CatalogueFixture.h"
#include "DbgEx.h"
#include "FittingsFixture.h"
#include "MessageEvent.h"
#include "makers/Producenci.h"
#include "Settings.h"
#include "Table.h"
#include "TextTable.h"
#include "UpdateTextsMsg.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The tests show a maker's fittings groups as a tree and open a second window with the elements of
// the chosen group. A maker scanned from a temporary directory supplies the data, and the captions
// come from a text table shared beyond the single test. The order matters throughout: the form
// gets its maker, then a group is made current, and only then is the list asked for. Some tests
// use the form alone, others place it in an MDI area to check how the two frames behave together.
class ArmStrucTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        ScanFittingsMaker(dir_.path(), list_);
        // The captions are in place before any form is built, since the forms are expected to show
        // them straight after construction.
        TextTable().Set(10, "Anuluj");
        TextTable().Set(220, "Struktura");
        TextTable().Set(221, "Wyświetl");
    }
    void TearDown() override
    {
        // Only the entries set above are cleared, so later tests do not inherit them.
        for (int n : {10, 220, 221})
            TextTable().Clear(n);
    }

    // Searches all levels and returns the first exact match, or null when there is none.
    static QTreeWidgetItem* Item(QTreeWidget* tree, const QString& text)
    {
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // The structure in area with the elements of "Stalowe" shown beside it.
    TArmStructForm* ShowSteelPipes(QMdiArea& area)
    {
        area.resize(900, 700);
        area.show();
        auto* form = new TArmStructForm;
        // The area wraps the form in a subwindow that owns it, so the returned pointer is good
        // only until that window is deleted.
        area.addSubWindow(form);
        form->show();
        form->SetProducent(list_.GetProducent(0));
        form->Outline1->setCurrentItem(Item(form->Outline1, "Stalowe"));
        QTest::mouseClick(form->WyswButton, Qt::LeftButton);
        return form;
    }

    // Walks the table the list itself uses, so its cursor is left at the end afterwards.
    static QStringList Elements(TArmDBForm* list)
    {
        QStringList names;
        TTable* a = list->TableA();
        for (a->First(); !a->Eof(); a->Next())
            names << a->FieldByName("ELEMENT")->AsString();
        return names;
    }

    QTemporaryDir dir_;
    TProducenci list_;
};

TEST_F(ArmStrucTest, ShowsTheGroupTreeOfTheMaker)
{
    TArmStructForm form;
    EXPECT_EQ(form.windowTitle(), "Struktura");
    EXPECT_EQ(form.CancelButton->text(), "Anuluj");
    EXPECT_EQ(form.WyswButton->text(), "Wyświetl");
    form.SetProducent(list_.GetProducent(0));
    EXPECT_EQ(form.ProducentLab->text(), "Krótka MK");
    EXPECT_EQ(form.Ident(), "MK");
    EXPECT_EQ(form.PipesDir(), dir_.filePath("MK"));
    ASSERT_EQ(form.Outline1->topLevelItemCount(), 1);
    QTreeWidgetItem* root = form.Outline1->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Krótka MK");
    EXPECT_TRUE(root->isExpanded());
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), "Rury");
    EXPECT_EQ(root->child(1)->text(0), "Zawory");
    EXPECT_EQ(root->child(0)->child(0)->child(0)->text(0), "Cienkie");
}

TEST_F(ArmStrucTest, ShowButtonListsTheElementsOfTheSelectedGroup)
{
    TArmStructForm form;
    form.resize(500, 400);
    form.show();
    form.SetProducent(list_.GetProducent(0));
    form.Outline1->setCurrentItem(Item(form.Outline1, "Stalowe"));
    QTest::mouseClick(form.WyswButton, Qt::LeftButton);
    // The group is identified by its key as text, not by its caption or its position in the tree.
    EXPECT_EQ(form.SelectedGroup(), "2");
    TArmDBForm* list = form.ListForm();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->windowTitle(), "Armatura");
    EXPECT_EQ(Elements(list), QStringList({"Rura DN50", "Rura DN80"}));
    EXPECT_EQ(list->Grid->GridModel()->rowCount(), 2);
    QStringList shown;
    // Hidden fields remain in the table but get no grid column, so the four visible names must
    // agree with the column count checked below.
    for (int i = 0; i < list->TableA()->FieldCount(); ++i)
        if (list->TableA()->Fields(i)->Visible())
            shown << list->TableA()->Fields(i)->FieldName();
    EXPECT_EQ(shown, QStringList({"ELEMENT", "SREDNICA", "W_OPORU", "CENA"}));
    EXPECT_EQ(list->Grid->GridModel()->columnCount(), 4);

    // a double click on a group without subgroups shows its elements in the same list
    QTreeWidgetItem* zawory = Item(form.Outline1, "Zawory");
    form.Outline1->setCurrentItem(zawory);
    // Emitting the signal does not move the selection as a real double click would, hence the
    // explicit current item above.
    Q_EMIT form.Outline1->itemDoubleClicked(zawory, 0);
    // The same window is refilled rather than replaced, so the pointer taken earlier still holds.
    EXPECT_EQ(form.ListForm(), list);
    EXPECT_EQ(form.SelectedGroup(), "3");
    EXPECT_EQ(Elements(list), QStringList({"Zasuwa DN100"}));
}

// Guards the mend: closing "Struktura" used to leave an empty "Armatura" frame.
TEST_F(ArmStrucTest, ClosingTheStructureRemovesBothFrames)
{
    QMdiArea area;
    TArmStructForm* form = ShowSteelPipes(area);
    ASSERT_EQ(area.subWindowList().size(), 2);
    QTest::mouseClick(form->CancelButton, Qt::LeftButton);
    // No event loop is running here to carry out deferred deletions, so they are delivered by
    // hand; the second call takes up any still queued after the first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// Guards the mend: titles and names used to be clipped beside an empty window.
TEST_F(ArmStrucTest, ElementListFitsItsColumnsToTitlesNamesAndWindow)
{
    QMdiArea area;
    TArmStructForm* form = ShowSteelPipes(area);
    TArmDBForm* list = form->ListForm();
    ASSERT_NE(list, nullptr);
    // The first pass checks the window as opened, the second after widening it by 300, when the
    // columns have to share out the new space.
    for (const int width : {0, 300}) {
        if (width > 0)
            list->MdiSubWindow()->resize(list->MdiSubWindow()->width() + width, list->MdiSubWindow()->height());
        TDBGridEx* grid = list->Grid;
        int total = 0;
        for (int c = 0; c < grid->GridModel()->columnCount(); ++c) {
            EXPECT_GE(grid->columnWidth(c), grid->horizontalHeader()->sectionSizeHint(c)) << c;
            total += grid->columnWidth(c);
        }
        EXPECT_GE(grid->columnWidth(0), grid->fontMetrics().horizontalAdvance(QStringLiteral("Rura DN80")));
        // An exact match means neither an empty strip beside the last column nor columns running
        // out of view.
        EXPECT_EQ(total, grid->viewport()->width()) << "added " << width;
    }
}

TEST_F(ArmStrucTest, LayoutFollowsTheWindowSize)
{
    TArmStructForm form;
    form.show();
    form.resize(600, 450);
    const int w = form.WyswButton->width();
    // With a button width of 100, the tree is 428 wide and the buttons start at 476, ending 24
    // short of the right edge. The remaining 48 are the left margin and the gap together.
    EXPECT_EQ(form.Outline1->width(), 600 - w - 72);
    EXPECT_EQ(form.Outline1->height(), 450 - form.Outline1->y() - 24);
    EXPECT_EQ(form.WyswButton->x(), 600 - w - 24);
    EXPECT_EQ(form.CancelButton->x(), 600 - w - 24);
}

TEST_F(ArmStrucTest, AnswersTheUpdateTextsMessage)
{
    TArmStructForm form;
    // The form already exists, so the new text can reach the button only through the message.
    TextTable().Set(221, "Show");
    EXPECT_EQ(SendMessage(&form, WM_UPDATETEXTS), 1);
    EXPECT_EQ(form.WyswButton->text(), "Show");
}

TEST_F(ArmStrucTest, MakerWithoutFittingsGivesAnEmptyTreeAndAClearError)
{
    TProducent bare("X", dir_.path());
    TArmStructForm form;
    form.SetProducent(&bare);
    EXPECT_EQ(form.Outline1->topLevelItemCount(), 0);
    // The failed request must not leave a list window behind, which the null check after it
    // confirms.
    EXPECT_THROW(form.ShowElements(), EDatabaseError);
    EXPECT_EQ(form.ListForm(), nullptr);
}

} // namespace
