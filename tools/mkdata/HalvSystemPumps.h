#pragma once
// HALV pumps for the Halv universal pump system's search: one small series
// per impeller construction key ("1kan", "2kan", "3kan", "vor", "vorS",
// "roz"), each with one material key ("R", "S", "Q"), sized near the new
// task's duty point (10 m3/h, 9 m); after them a pump whose curve the
// curve table lacks and one of a pump class the program does not know.
#include "MakerFiles.h"
#include "MakerSpec.h"

namespace HalvSystemPumps {

// Series added after HALV's own.
QList<SeriesSpec> Series();
// The two odd pumps, appended to the HALV pump table.
void AddToMaker(MakerFiles& files);

inline constexpr const char* NoCurveName = "HL1K 40-200/4 BEZ CH";
inline constexpr const char* UnknownKindName = "HL1K 40-200/4 NOWA";
inline constexpr const char* UnknownKind = "REG_X";

} // namespace HalvSystemPumps
