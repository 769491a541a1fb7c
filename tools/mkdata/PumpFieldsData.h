#pragma once
// Yorv pumps of the series YPP that belong to no working area, so that the
// structure window draws every kind of them: a plain curve, a field spanning
// the impeller diameter (POLE_TYP "D") and one spanning the speed ("N")
// between POLE_Min and POLE_Max times the pump's own, and the fields of two
// regulated pumps (by diameter and by speed). The maker's pump table gets
// the fields POLE_TYP, POLE_Min and POLE_Max.
#include "MakerFiles.h"

namespace PumpFieldsData {

void AddToMaker(MakerFiles& files);

} // namespace PumpFieldsData
