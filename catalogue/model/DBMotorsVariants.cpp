// The variants of a motor: a link key that begins with "@" makes the detail
// table follow the rows of table WAR with that key; a key "$G", "$M" or "$T"
// makes it follow the current variant row of G, M or T instead of the motor.
#include "DBMotors.h"

namespace {

const char* const kLinkFields[] = {"H_ID", "G_ID", "M_ID", "TYP_ID"};

} // namespace

TDataSet* TDBMotors::Detail(TLink link) const
{
    switch (link) {
    case lkH: return h_;
    case lkG: return g_;
    case lkM: return m_;
    case lkT: return t_;
    default: return nullptr;
    }
}

TDataSource* TDBMotors::VariantSource(QChar letter) const
{
    switch (letter.unicode()) {
    case 'G': return warSource_[lkG];
    case 'M': return warSource_[lkM];
    case 'T': return warSource_[lkT];
    default: return nullptr;
    }
}

bool TDBMotors::LinkedThroughVariants(const QString& linkField) const
{
    for (int link = lkH; link < lkCount; ++link)
        if (linkField.compare(QLatin1String(kLinkFields[link]), Qt::CaseInsensitive) == 0)
            return linked_[size_t(link)];
    return false;
}

void TDBMotors::LinkVariants()
{
    if (!variants_)
        return;
    variantsLinked_ = true;
    if (!a_ || !a_->Active())
        return;
    for (int link = lkH; link < lkCount; ++link)
        LinkVariant(TLink(link));
}

void TDBMotors::LinkVariant(TLink link)
{
    const QString field = QLatin1String(kLinkFields[link]);
    const TField* key = a_->FindField(field);
    const QString v = key && !a_->IsEmpty() ? key->AsString() : QString();
    linked_[size_t(link)] = v.startsWith(u'@');
    auto* detail = qobject_cast<TTable*>(Detail(link));
    TTable* war = war_[size_t(link)];
    if (!detail || !war)
        return;
    if (linked_[size_t(link)]) {
        detail->SetMasterSource(warSource_[size_t(link)]);
        detail->SetMasterFields(field);
        war->SetMasterSource(aSource_);
        war->SetMasterFields(field);
        return;
    }
    TDataSource* master = aSource_;
    if (v.size() > 1 && v.startsWith(u'$'))
        if (TDataSource* other = VariantSource(v.at(1)))
            master = other;
    war->SetMasterSource(nullptr);
    detail->SetMasterSource(master);
    detail->SetMasterFields(field);
}
