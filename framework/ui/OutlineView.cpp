#include "OutlineView.h"

#include <QHeaderView>

TOutlineView::TOutlineView(QWidget* parent) : QTreeWidget(parent)
{
    // An outline shows its lines whole and scrolls sideways when they are wider.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}
