#pragma once
// A child window's menus shown in its frame window's menu bar while the
// child is active. Menus are ordered by their group index: a lent menu goes
// after every menu of the bar whose group index is not greater than its own
// (menus without one count as 0).
class QAction;
class QMenu;
class QMenuBar;

void SetMenuGroupIndex(QMenu* menu, int groupIndex);
int MenuGroupIndex(const QAction* menuAction);

void MergeMenu(QMenuBar* bar, QMenu* menu);
void UnmergeMenu(QMenuBar* bar, QMenu* menu);
