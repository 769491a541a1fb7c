#pragma once
// Registry of the database description classes by driver id.
#include "makers/IBaseInfo.h"

#include <QString>
#include <memory>
#include <vector>

using TBInfoCreatorFn = std::unique_ptr<IBaseInfo> (*)();

struct TBInfoCreator {
    QString DriverId;
    TBInfoCreatorFn Creator = nullptr;
};

class TBICreatorList {
public:
    // The first registration of a driver id wins.
    void AddCreator(const QString& driverId, TBInfoCreatorFn creator);
    bool Member(const QString& driverId) const { return Find(driverId) != nullptr; }
    // A new description of that driver id; nullptr for an unregistered one.
    std::unique_ptr<IBaseInfo> CreateBInfo(const QString& driverId) const;

private:
    const TBInfoCreator* Find(const QString& driverId) const;

    std::vector<TBInfoCreator> creators_;
};
