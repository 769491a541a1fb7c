/*
 * Keeps creator functions in a vector and makes database descriptions from them by driver id.
 */
#include "makers/BICreatorList.h"

void TBICreatorList::AddCreator(const QString& driverId, TBInfoCreatorFn creator)
{
    if (!Member(driverId))
        creators_.push_back({driverId, creator});
}

std::unique_ptr<IBaseInfo> TBICreatorList::CreateBInfo(const QString& driverId) const
{
    const TBInfoCreator* entry = Find(driverId);
    return entry && entry->Creator ? entry->Creator() : nullptr;
}

const TBInfoCreator* TBICreatorList::Find(const QString& driverId) const
{
    // Letter case is ignored, so "abc" counts as a duplicate of "ABC". A later AddCreator may
    // invalidate the returned pointer.
    for (const TBInfoCreator& c : creators_)
        if (c.DriverId.compare(driverId, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}
