/*
 * Rebuilds a tree widget from an outline by depth-first recursion and stores the line's index in
 * each item, through which items and indexes are later matched.
 */
#include "OutlineTree.h"

#include "makers/Outline.h"

namespace {

void AddChildren(const TOutline& outline, int parent, QTreeWidgetItem* parentItem, QTreeWidget* tree)
{
    for (int index : outline.Children(parent)) {
        // Lines directly under index 0 have no parent item and become top-level items.
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(tree);
        item->setText(0, outline.Items(index).Text);
        item->setData(0, kOutlineIndexRole, index);
        AddChildren(outline, index, item, tree);
    }
}

} // namespace

void FillOutlineTree(QTreeWidget* tree, const TOutline& outline)
{
    tree->clear();
    AddChildren(outline, 0, nullptr, tree);
}

int OutlineIndexOf(const QTreeWidgetItem* item)
{
    // As 0 is the root, it can stand for no item.
    return item ? item->data(0, kOutlineIndexRole).toInt() : 0;
}

QTreeWidgetItem* OutlineItem(QTreeWidget* tree, int index)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (OutlineIndexOf(*it) == index)
            return *it;
    return nullptr;
}
