#include "OutlineView.h"

TOutlineView::TOutlineView(QWidget* parent) : QTreeWidget(parent) {}
