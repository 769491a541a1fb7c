// Variant groups: a link key of a pump that begins with "@" names the rows
// of table WAR whose ID equals it; each row gives the detail key of one
// variant. A key "$X" is no group: it takes the detail key from the current
// row of table X's variant group.
#include "DBPompy.h"

namespace {

const char* const kLinkFields[] = {"H_ID", "G_ID", "M_ID", "TYP_ID"};

} // namespace

TDataSet* TDBPompy::Detail(TLink link) const
{
    switch (link) {
    case lkH: return h_;
    case lkG: return g_;
    case lkM: return m_;
    case lkT: return t_;
    default: return nullptr;
    }
}

TDataSource* TDBPompy::VariantSource(QChar letter) const
{
    switch (letter.unicode()) {
    case 'G': return warSource_[lkG];
    case 'M': return warSource_[lkM];
    case 'T': return warSource_[lkT];
    default: return nullptr;
    }
}

void TDBPompy::LinkVariants()
{
    if (!variants_ || !a_ || !a_->Active())
        return;
    for (int link = lkH; link < lkCount; ++link)
        LinkVariant(TLink(link));
}

void TDBPompy::LinkVariant(TLink link)
{
    const QString field = QLatin1String(kLinkFields[link]);
    const TField* key = a_->FindField(field);
    const QString v = key && !a_->IsEmpty() ? key->AsString() : QString();
    const bool group = v.startsWith(u'@');
    linked_[link] = group;
    auto* detail = qobject_cast<TTable*>(Detail(link));
    TTable* war = war_[link];
    if (!detail || !war)
        return;
    TDataSource* master = aSource_;
    if (group) {
        if (v.size() > 2 && v.at(1) == u'@')
            if (TDataSource* other = VariantSource(v.at(2)))
                master = other;
        detail->SetMasterSource(warSource_[link]);
        detail->SetMasterFields(field);
        war->SetMasterSource(master);
        war->SetMasterFields(field);
    } else {
        if (v.size() > 1 && v.startsWith(u'$'))
            if (TDataSource* other = VariantSource(v.at(1)))
                master = other;
        war->SetMasterSource(nullptr);
        detail->SetMasterSource(master);
        detail->SetMasterFields(field);
    }
}

bool TDBPompy::EofH()
{
    if (linked_[lkH] && war_[lkH])
        return war_[lkH]->Eof();
    TDataSet* h = GetH();
    return !h || h->Eof();
}

void TDBPompy::FirstH()
{
    if (linked_[lkH] && war_[lkH])
        war_[lkH]->First();
    else if (TDataSet* h = GetH())
        h->First();
}

void TDBPompy::NextH()
{
    if (linked_[lkH] && war_[lkH])
        war_[lkH]->Next();
    else if (TDataSet* h = GetH())
        h->Next();
}

bool TDBPompy::VariantsEof() const
{
    for (TLink link : {lkM, lkT, lkG})
        if (linked_[link] && war_[link] && !war_[link]->Eof())
            return false;
    return true;
}

void TDBPompy::NextVariant()
{
    for (TLink link : {lkM, lkT, lkG}) {
        if (linked_[link] && war_[link] && !war_[link]->Eof()) {
            war_[link]->Next();
            return;
        }
    }
}
