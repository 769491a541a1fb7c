#pragma once
// The makers' list: makers in the order they were added, found by Ident in
// any letter case, with one icon per maker in a 16x16 and a 32x32 image
// list (same index in both), and the registry of database descriptions.
#include "makers/BICreatorList.h"
#include "makers/Producent.h"

#include <QList>

class TProducenci {
public:
    TProducenci() = default;
    TProducenci(const TProducenci&) = delete;
    TProducenci& operator=(const TProducenci&) = delete;

    // Takes the maker, adds its icon to the image lists and becomes its list.
    TProducent* AddProducent(std::unique_ptr<TProducent> producent);
    // Takes the makers after the first count out of the list, icons too.
    std::vector<std::unique_ptr<TProducent>> TakeFrom(int count);
    int Count() const { return int(makers_.size()); }
    TProducent* GetProducent(int index) const { return makers_.at(size_t(index)).get(); }
    TProducent* FindProducent(const QString& ident) const;

    const QList<QImage>& SmallImages() const { return small_; }
    const QList<QImage>& LargeImages() const { return large_; }

    // The one registry of description classes, shared by every list.
    static void AddCreator(const QString& driverId, TBInfoCreatorFn creator);
    static bool HasCreator(const QString& driverId);
    static std::unique_ptr<IBaseInfo> CreateBInfo(const QString& driverId);

private:
    void AddIcon(TProducent& producent);

    std::vector<std::unique_ptr<TProducent>> makers_;
    QList<QImage> small_, large_;
};

// The program's makers' list, filled once at start-up.
TProducenci& ProducenciList();
extern TProducenci& Producenci;

// Called by the static initialisation of each description unit.
void RegisterBInfoCreator(const QString& driverId, TBInfoCreatorFn creator);
