#pragma once
// Sample data of the central-heating module: ZORV circulation pumps with
// the application key "co" (one series for hot water only, whose range
// leaves out 20 °C, and one dense enough to meet the duties of houses and
// small buildings), a "co" series of another maker that the ZORV search
// must not offer, and the pictures of the heat-demand dialogs.
#include "MakerSpec.h"

namespace HeatingData {

// Series added after ZORV's own.
QList<SeriesSpec> ZorvSeries();
// A "co" series added after OVR's own.
SeriesSpec OvrDecoySeries();
// "bmp/dom1..3.bmp" (house types), "bmp/sciana1..4.bmp" (wall classes) and
// "bmp/strefy.bmp" (climate zones, each one flat colour) in the program folder.
void WritePictures(const QString& appDir);

} // namespace HeatingData
