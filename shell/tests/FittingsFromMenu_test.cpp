// "Bazy Danych" > "Arm" on the generated sample data, as a user goes:
// a maker, a group, "Wyświetl", then the tool bar's close button.
#include "ArmDBFrm.h"
#include "ArmStruc.h"
#include "DbgEx.h"
#include "Main_Xan.h"
#include "MdiClient.h"
#include "SampleMainWindow.h"

#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

QTreeWidgetItem* FirstLeafGroup(QTreeWidget* tree)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->parent() && (*it)->childCount() == 0)
            return *it;
    return nullptr;
}

} // namespace

// Guards the mend: closing "Struktura" used to leave an empty grey
// "Armatura" frame that only its own close button removed.
class FittingsFromMenu : public SampleMainWindowTest {};

TEST_F(FittingsFromMenu, ClosingTheStructureTakesTheElementListAlong)
{
    ASSERT_FALSE(window->mnuArm->actions().isEmpty());
    window->mnuArm->actions().first()->trigger();
    const auto forms = window->MdiClient->findChildren<TArmStructForm*>();
    ASSERT_EQ(forms.size(), 1);
    TArmStructForm* structure = forms.first();
    QTreeWidgetItem* group = FirstLeafGroup(structure->Outline1);
    ASSERT_NE(group, nullptr);
    structure->Outline1->setCurrentItem(group);
    QTest::mouseClick(structure->WyswButton, Qt::LeftButton);
    ASSERT_NE(structure->ListForm(), nullptr);
    EXPECT_GT(structure->ListForm()->Grid->GridModel()->rowCount(), 0);
    ASSERT_EQ(window->MdiClient->subWindowList().size(), 2);

    window->MdiClient->setActiveSubWindow(structure->MdiSubWindow());
    window->actnCloseW->trigger();
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->MdiClient->subWindowList().isEmpty());
}
