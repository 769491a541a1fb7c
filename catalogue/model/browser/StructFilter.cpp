/*
 * Decides which pump rows belong to a node of the outline, what colour such a pump gets, and which
 * node a list of key values leads to. The row tests climb from a node through its parents,
 * comparing each node's field and value with what TStructRow returns; the stop and colour searches
 * descend through children by repeating that test. TStructDBRow answers from the current row of
 * the pump table and may move the type table's cursor, so the caller must place the pump table on
 * the wanted row first.
 */
#include "browser/StructFilter.h"

#include "DataSet.h"
#include "Field.h"
#include "makers/PumpOLInfo.h"
#include "Table.h"
#include "zx_sys.h"

#include <QStringList>
#include <algorithm>

namespace {

const QString kRoot = QStringLiteral("_ROOT_");

bool IsNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Variant comparison: numerically when either side is a number, else as text.
bool VariantsEqual(const QVariant& a, const QVariant& b)
{
    // Text that does not parse as a number never equals one, so an empty field does not match 0,
    // while the text "1.50" matches the number 1.5. The comparison is exact, without tolerance.
    if (IsNumber(a) || IsNumber(b)) {
        bool okA = false, okB = false;
        const double x = a.toDouble(&okA), y = b.toDouble(&okB);
        return okA && okB && x == y;
    }
    return a.toString().trimmed() == b.toString().trimmed();
}

bool NodeFieldAccepts(const TPumpOLInfo& info, const TStructRow& row)
{
    // A dotted name is looked up in the pump's type, any other in the pump table. A dotted name
    // that TypeFilterField does not know filters nothing and lets the row pass.
    if (info.FldName.contains(u'.')) {
        const QString field = TypeFilterField(info.FldName);
        return field.isEmpty() || StrInDelimList(info.Value.toString(), row.TypeField(field), QStringLiteral("/"));
    }
    if (info.FldName == kRoot)
        return true;
    // An invalid value means the table lacks the field, which rejects the row even when the node's
    // value is empty.
    const QVariant value = row.AField(info.FldName);
    return value.isValid() && VariantsEqual(value, info.Value);
}

} // namespace

QVariant TStructDBRow::AField(const QString& name) const
{
    TField* field = a_ ? a_->FindField(name) : nullptr;
    if (!field)
        return {};
    // Null becomes a valid empty text, so that callers can tell an empty field from a missing one.
    const QVariant value = a_->GetFieldValue(*field);
    return value.isNull() ? QVariant(QString()) : value;
}

QString TStructDBRow::TypeField(const QString& name) const
{
    if (!types_ || !types_->Active())
        return {};
    const QString typ = AField(QStringLiteral("TYP_ID")).toString().trimmed();
    TField* key = types_->FindField(QStringLiteral("TYP_ID"));
    if (!key)
        return {};
    // The cursor stays on the type it found, so consecutive pumps of one type need no new Locate.
    // Both sides are trimmed, because stored keys may be padded.
    if (types_->GetFieldString(*key).trimmed() != typ
        && !types_->Locate(QStringLiteral("TYP_ID"), {typ}))
        return {};
    TField* field = types_->FindField(name);
    return field ? types_->GetFieldString(*field) : QString();
}

const TPumpOLInfo* StructNodeInfo(const TOutline& tree, int node)
{
    // Valid indexes run from 1 to ItemCount inclusive; 0 stands above the top nodes and has no
    // data.
    if (node < 1 || node > tree.ItemCount())
        return nullptr;
    return dynamic_cast<const TPumpOLInfo*>(tree.Items(node).Data.get());
}

QString TypeFilterField(const QString& fldName)
{
    if (fldName == QLatin1String("T.GRUPA"))
        return QStringLiteral("GRUPA");
    if (fldName == QLatin1String("T.KL_ZAST"))
        return QStringLiteral("KL_ZAST");
    // The catalogue descriptions spell the construction filter "T.KOSTR";
    // the type table's field is KONSTR.
    if (fldName == QLatin1String("T.KOSTR"))
        return QStringLiteral("KONSTR");
    return {};
}

bool StructNodeAccepts(const TOutline& tree, int node, const TStructRow& row)
{
    const TPumpOLInfo* first = StructNodeInfo(tree, node);
    // The starting node must itself filter, and a row with a missing or blank ID1 belongs nowhere.
    if (!first || !first->HasField || row.AField(QStringLiteral("ID1")).toString().trimmed().isEmpty())
        return false;
    // A line without pump data on the way up rejects the row, whereas a node without a field ends
    // the climb with success: filters above it are not applied.
    for (int at = node; at != 0; at = tree.Items(at).Parent) {
        const TPumpOLInfo* info = StructNodeInfo(tree, at);
        if (!info)
            return false;
        if (!info->HasField)
            return true;
        if (!NodeFieldAccepts(*info, row))
            return false;
    }
    return true;
}

bool StructRowStopped(const TOutline& tree, int node, const TStructRow& row)
{
    // Only descendants are examined; a stop mark on node itself has no effect here. Branches that
    // reject the row are skipped whole.
    for (int child : tree.Children(node)) {
        if (!StructNodeAccepts(tree, child, row))
            continue;
        const TPumpOLInfo* info = StructNodeInfo(tree, child);
        if ((info && info->Stop) || StructRowStopped(tree, child, row))
            return true;
    }
    return false;
}

bool StructNodeShowsRow(const TOutline& tree, int node, const TStructRow& row)
{
    return StructNodeAccepts(tree, node, row) && !StructRowStopped(tree, node, row);
}

int StructPumpColor(const TOutline& tree, int node, const TStructRow& row)
{
    int deepest = node;
    // Each round takes the first accepting child and never backtracks, so with two matching
    // siblings the earlier one decides. The break is needed because deepest has changed and its
    // own children must be read next.
    for (bool descended = true; descended;) {
        descended = false;
        for (int child : tree.Children(deepest))
            if (StructNodeAccepts(tree, child, row)) {
                deepest = child;
                descended = true;
                break;
            }
    }
    // The climb may pass above node up to the top. A negative colour means none is set, while 0
    // counts as a colour.
    for (int at = deepest; at != 0; at = tree.Items(at).Parent)
        if (const TPumpOLInfo* info = StructNodeInfo(tree, at); info && info->Color >= 0)
            return info->Color;
    return 0;
}

namespace {

int FirstChild(const TOutline& tree, int node)
{
    const std::vector<int>& children = tree.Children(node);
    return children.empty() ? 0 : children.front();
}

// Returns 0 when there is nowhere to start: a root without children, or no ID1 node on the path
// from selected, which itself counts.
int StartOfValueWalk(const TOutline& tree, int selected)
{
    const TPumpOLInfo* first = StructNodeInfo(tree, FirstChild(tree, 0));
    if (first && first->FldName == kRoot)
        return FirstChild(tree, FirstChild(tree, 0));
    if (first && first->FldName != QLatin1String("ID1")) {
        for (int at = selected; at != 0; at = tree.Items(at).Parent)
            if (const TPumpOLInfo* info = StructNodeInfo(tree, at); info && info->FldName == QLatin1String("ID1"))
                return at;
        return 0;
    }
    return FirstChild(tree, 0);
}

} // namespace

int StructNodeByValues(const TOutline& tree, int selected, const QStringList& values)
{
    int current = StartOfValueWalk(tree, selected);
    int found = 0;
    for (const QString& value : values) {
        if (current == 0)
            break;
        const std::vector<int>& siblings = tree.Children(tree.Items(current).Parent);
        auto at = std::find(siblings.begin(), siblings.end(), current);
        // The search begins at current, not at the first sibling, and compares trimmed text only,
        // so "1.0" does not match "1" here.
        const auto match = std::find_if(at, siblings.end(), [&](int node) {
            const TPumpOLInfo* info = StructNodeInfo(tree, node);
            return info && info->Value.toString().trimmed() == value.trimmed();
        });
        if (match == siblings.end())
            break;
        // A later key that fails leaves the deepest match so far: if the first key matches and the
        // second does not, the first key's node is returned.
        found = *match;
        current = FirstChild(tree, found);
    }
    return found;
}
