// Variant groups: a link key that begins with "@" names the rows of table
// WAR whose ID equals it; each row gives the detail key of one variant. A
// key "$X" is no group: it takes the detail key from the current row of
// table X's variant group.
#include "databases/DBTables.h"

#include "databases/TableFile.h"

// Hands out the pointers as they stand, without opening a pending table. H need not be a TTable,
// hence the cast in LinkVariant.
TDataSet* TDBTables::Detail(TLink link) const
{
    switch (link) {
    case lkH: return h_;
    case lkG: return g_;
    case lkM: return m_;
    case lkT: return t_;
    default: return nullptr;
    }
}

int TDBTables::VariantLink(QChar letter)
{
    switch (letter.unicode()) {
    case 'G': return lkG;
    case 'M': return lkM;
    case 'T': return lkT;
    default: return -1;
    }
}

int TDBTables::GroupMasterLink(const QString&) const { return -1; }

int TDBTables::DollarLink(const QString& key)
{
    return key.size() > 1 && key.startsWith(u'$') ? VariantLink(key.at(1)) : -1;
}

// Falls back to A's source when no master group is named or that group has no source.
TDataSource* TDBTables::GroupMaster(const QString& key) const
{
    const int link = GroupMasterLink(key);
    TDataSource* group = link >= 0 ? warSource_[link] : nullptr;
    return group ? group : ASource();
}

void TDBTables::LinkVariants()
{
    EnsureRows();
    if (!variants_ || !a_ || !a_->Active())
        return;
    for (int link = lkH; link < lkCount; ++link)
        LinkVariant(TLink(link));
}

void TDBTables::LinkVariant(TLink link)
{
    // An empty A or a missing field gives an empty key, which is linked directly to A.
    const QString field = LinkField(link);
    const TField* key = a_->FindField(field);
    const QString v = key && !a_->IsEmpty() ? key->AsString() : QString();
    const bool group = v.startsWith(u'@');
    // Set before the early return, so LinkedThroughGroup reflects the key even when a table is
    // absent.
    linked_[link] = group;
    auto* detail = qobject_cast<TTable*>(Detail(link));
    TTable* war = war_[link];
    if (!detail || !war)
        return;
    if (group) {
        // Builds a chain: with "@7" in A, the variants table shows the rows with ID "@7", and the
        // detail follows whichever of them is current.
        detail->SetMasterSource(warSource_[link]);
        detail->SetMasterFields(field);
        war->SetMasterSource(GroupMaster(v));
        war->SetMasterFields(field);
        return;
    }
    TDataSource* master = ASource();
    if (const int other = DollarLink(v); other >= 0 && warSource_[other])
        master = warSource_[other];
    // Detached, since a key that is no group must not select variants.
    war->SetMasterSource(nullptr);
    detail->SetMasterSource(master);
    detail->SetMasterFields(field);
}

QString TDBTables::RowKey(TLink link) const
{
    const TField* key = a_ ? a_->FindField(LinkField(link)) : nullptr;
    return key ? key->AsString() : QString();
}

TTable* TDBTables::RowDetail(TLink link)
{
    EnsureRows();
    TTable* own = LookupTable(link);
    // The result is a shared table placed on the record; another call for the same link moves it,
    // so read the fields first.
    return own && own->FindKey({RowDetailKey(link)}) ? own : nullptr;
}

QVariant TDBTables::RowDetailKey(TLink link)
{
    if (!variants_) {
        const TField* key = a_->FindField(LinkField(link));
        return key ? key->Value() : QVariant();
    }
    const QString v = RowKey(link);
    if (v.startsWith(u'@'))
        return FirstVariantKey(link, link, 0);
    // For link M with "$G", and "@7" in G's field, this reads M's field in the first row with ID
    // "@7".
    if (const int group = DollarLink(v); group >= 0)
        return FirstVariantKey(TLink(group), link, 0);
    return v;
}

QString TDBTables::FirstVariantKey(TLink group, TLink field, int depth)
{
    const QString v = RowKey(group);
    // lkCount is 4, so groups that name each other end at the fifth nested call.
    if (!v.startsWith(u'@') || depth >= lkCount)
        return {};
    const int master = GroupMasterLink(v);
    // A group under a master takes its ID from the master's first row, not from its own key.
    const QString id = master >= 0 ? FirstVariantKey(TLink(master), group, depth + 1) : v;
    if (!lookupWar_)
        lookupWar_ = OpenTableOrNull(this, QString(), warPath_, QStringLiteral("ID"));
    if (!lookupWar_ || !lookupWar_->FindKey({id}))
        return {};
    const TField* key = lookupWar_->FindField(LinkField(field));
    return key ? key->AsString() : QString();
}
