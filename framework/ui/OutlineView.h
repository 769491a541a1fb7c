#pragma once
// The platform's outline control (a tree of text lines) as opposed to its
// tree view: a class of its own, so that the interface translator, which
// translates tree views node by node, leaves an outline's lines (data such
// as a maker's groups) alone. Its lines are never cut: it scrolls sideways.
#include <QTreeWidget>

class TOutlineView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TOutlineView(QWidget* parent = nullptr);
};
