#pragma once
// What the program keeps for the next search (the images of closed tables,
// the parsed curve records) counts against one shared budget besides each
// keeper's own: each keeper reports what it holds and keeps more only while
// the keepers together stay within the shared budget. Safe on any thread.
#include <QtGlobal>

namespace KeptMemory {

enum TKeeper { kTableImages, kCurveRecords, kKeeperCount };

// 0 lets nothing be kept.
void SetSharedBudget(qint64 bytes);
qint64 SharedBudget();
// What keeper holds now.
void Report(TKeeper keeper, qint64 bytes);
void Add(TKeeper keeper, qint64 bytes);
// The shared budget less what the other keepers hold.
qint64 RoomFor(TKeeper keeper);

} // namespace KeptMemory
