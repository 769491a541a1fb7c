// A pump's walk through its variant groups (the linking itself is shared
// with the other databases of a maker).
#include "databases/DBPompy.h"

int TDBPompy::GroupMasterLink(const QString& key) const
{
    // "@@G" gives the link of letter G. The length is tested first because at(2) needs a third
    // character; other keys go to the base class.
    return key.size() > 2 && key.at(1) == u'@' ? VariantLink(key.at(2)) : TDBTables::GroupMasterLink(key);
}

bool TDBPompy::EofH()
{
    // Under a variant group it is the group's cursor that steps, and H follows it.
    if (TTable* group = LinkedThroughGroup(lkH) ? VariantTable(lkH) : nullptr)
        return group->Eof();
    TDataSet* h = GetH();
    return !h || h->Eof();
}

void TDBPompy::FirstH()
{
    if (TTable* group = LinkedThroughGroup(lkH) ? VariantTable(lkH) : nullptr)
        group->First();
    else if (TDataSet* h = GetH())
        h->First();
}

void TDBPompy::NextH()
{
    if (TTable* group = LinkedThroughGroup(lkH) ? VariantTable(lkH) : nullptr)
        group->Next();
    else if (TDataSet* h = GetH())
        h->Next();
}

bool TDBPompy::VariantsEof() const
{
    for (TLink link : {lkM, lkT, lkG})
        if (LinkedThroughGroup(link) && VariantTable(link) && !VariantTable(link)->Eof())
            return false;
    return true;
}

void TDBPompy::NextVariant()
{
    // Groups are walked one after another, not in combination: with 2 motor rows and 3 type rows
    // in independent groups, two calls finish M and three more finish T.
    for (TLink link : {lkM, lkT, lkG}) {
        if (LinkedThroughGroup(link) && VariantTable(link) && !VariantTable(link)->Eof()) {
            VariantTable(link)->Next();
            return;
        }
    }
}
