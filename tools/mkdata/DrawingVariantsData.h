#pragma once
// Sedrin pumps of the series KSW whose dimensions come in three variants,
// each with drawings of its own: pump and unit without a description, a
// guide-rail version whose drawing file has no extension, and a base-frame
// version found only under the maker's "r_" prefix, with its unit drawing.
#include "MakerFiles.h"

namespace DrawingVariantsData {

void AddToMaker(MakerFiles& files);

} // namespace DrawingVariantsData
