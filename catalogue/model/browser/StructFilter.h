#pragma once
// Which pumps belong to a node of a maker's catalogue tree: a row passes a
// node when every filtering node from it up to the first one that does not
// filter accepts the row (a pump-table field equal to the node's value, or
// the node's value listed between "/" in a text field of the pump's type).
#include "makers/Outline.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class TDataSet;
class TPumpOLInfo;
class TTable;

// What the node test reads of one pump row.
class TStructRow {
public:
    virtual ~TStructRow() = default;
    // A field of the pump table; invalid when the table has no such field.
    virtual QVariant AField(const QString& name) const = 0;
    // A text field of the pump's type row (table T); empty without one.
    virtual QString TypeField(const QString& name) const = 0;
};

// The current row of a pump table and, for its TYP_ID, the type table
// (which the test moves to that type when it is not there); types may be
// nullptr.
class TStructDBRow : public TStructRow {
public:
    TStructDBRow(TDataSet* a, TTable* types) : a_(a), types_(types) {}
    QVariant AField(const QString& name) const override;
    QString TypeField(const QString& name) const override;

private:
    TDataSet* a_;
    TTable* types_;
};

// The node's data, or nullptr (index 0 and lines without pump data).
const TPumpOLInfo* StructNodeInfo(const TOutline& tree, int node);

// The field of the type table a dotted filter field tests ("T.KOSTR" is the
// construction field KONSTR); empty for a dotted field that is not tested.
QString TypeFilterField(const QString& fldName);

// Whether row belongs to node (the node test).
bool StructNodeAccepts(const TOutline& tree, int node, const TStructRow& row);

// Whether a chain of children of node that accept row reaches a node
// marked "STOP": such a pump is not drawn under node.
bool StructRowStopped(const TOutline& tree, int node, const TStructRow& row);

// Whether row is one of the pumps node shows in its working-area diagram.
bool StructNodeShowsRow(const TOutline& tree, int node, const TStructRow& row);

// The colour of row's pump under node: the colour of the deepest node
// reached by descending into the first child that accepts the row, or of
// its nearest ancestor with a colour; 0 when none has one.
int StructPumpColor(const TOutline& tree, int node, const TStructRow& row);

// The node a pump row's keys (ID1, ID2, ... in order) lead to: from the
// first child of a "_ROOT_" top node, else from the nearest "ID1" node above
// selected (or the top), each key chooses among a node and its following
// siblings the one with that value and the walk goes on with its first
// child; 0 when the first key matches nothing.
int StructNodeByValues(const TOutline& tree, int selected, const QStringList& values);
