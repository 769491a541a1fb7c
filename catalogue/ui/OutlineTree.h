#pragma once
// Shows an outline in a tree widget: one item per line, each holding the
// line's index; the tree follows the outline's parent links, whatever the
// order in which the lines were added.
#include <QTreeWidget>

class TOutline;

constexpr int kOutlineIndexRole = Qt::UserRole;

// Replaces the tree's items by the outline's lines.
void FillOutlineTree(QTreeWidget* tree, const TOutline& outline);
// The outline index of item, 0 for none.
int OutlineIndexOf(const QTreeWidgetItem* item);
// The item of an outline index, or nullptr.
QTreeWidgetItem* OutlineItem(QTreeWidget* tree, int index);
