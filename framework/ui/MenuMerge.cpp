/*
 * Puts a menu's action into a menu bar at the place given by its group index, a property of the
 * action, and takes it out again.
 */
#include "MenuMerge.h"

#include <QMenu>
#include <QMenuBar>

namespace {
const char* const kGroupIndex = "GroupIndex";
}

void SetMenuGroupIndex(QMenu* menu, int groupIndex)
{
    menu->menuAction()->setProperty(kGroupIndex, groupIndex);
}

int MenuGroupIndex(const QAction* menuAction)
{
    return menuAction->property(kGroupIndex).toInt();
}

void MergeMenu(QMenuBar* bar, QMenu* menu)
{
    QAction* merged = menu->menuAction();
    if (bar->actions().contains(merged))
        return;
    const int group = MenuGroupIndex(merged);
    // Among groups 0, 2 and 5 a menu of group 2 goes before 5; null appends.
    QAction* before = nullptr;
    for (QAction* a : bar->actions())
        if (MenuGroupIndex(a) > group) {
            before = a;
            break;
        }
    bar->insertAction(before, merged);
}

void UnmergeMenu(QMenuBar* bar, QMenu* menu)
{
    bar->removeAction(menu->menuAction());
}
