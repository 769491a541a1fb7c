#pragma once
// A maker with a small fittings database: groups and elements in table A,
// types in T, curves in H; no G and no B.
//   groups (At1, At2): (1, 0) Rury, (2, 1) Stalowe, (3, 0) Zawory, (4, 2) Cienkie
//   elements: "E" Rura DN50 in 2, "E" Rura DN80 in 2, "X" Zasuwa DN100 in 3
#include <QString>

class TProducenci;

// Writes the maker "<ident>" into folder dir/<ident>.
void WriteFittingsMaker(const QString& dir, const QString& ident);
// The maker "MK" written into dir and scanned into list.
void ScanFittingsMaker(const QString& dir, TProducenci& list);
