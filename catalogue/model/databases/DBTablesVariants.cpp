// Variant groups: a link key that begins with "@" names the rows of table
// WAR whose ID equals it; each row gives the detail key of one variant. A
// key "$X" is no group: it takes the detail key from the current row of
// table X's variant group.
#include "databases/DBTables.h"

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

TDataSource* TDBTables::VariantSource(QChar letter) const
{
    switch (letter.unicode()) {
    case 'G': return warSource_[lkG];
    case 'M': return warSource_[lkM];
    case 'T': return warSource_[lkT];
    default: return nullptr;
    }
}

TDataSource* TDBTables::GroupMaster(const QString&) const { return ASource(); }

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
    const QString field = LinkField(link);
    const TField* key = a_->FindField(field);
    const QString v = key && !a_->IsEmpty() ? key->AsString() : QString();
    const bool group = v.startsWith(u'@');
    linked_[link] = group;
    auto* detail = qobject_cast<TTable*>(Detail(link));
    TTable* war = war_[link];
    if (!detail || !war)
        return;
    if (group) {
        detail->SetMasterSource(warSource_[link]);
        detail->SetMasterFields(field);
        war->SetMasterSource(GroupMaster(v));
        war->SetMasterFields(field);
        return;
    }
    TDataSource* master = ASource();
    if (v.size() > 1 && v.startsWith(u'$'))
        if (TDataSource* other = VariantSource(v.at(1)))
            master = other;
    war->SetMasterSource(nullptr);
    detail->SetMasterSource(master);
    detail->SetMasterFields(field);
}
