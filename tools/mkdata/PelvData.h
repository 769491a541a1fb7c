#pragma once
// The sample data of the Pelv station: the tank catalogue "PelvZbior.ini",
// the station fields of the Pelvon pumps (decoys without the guide-rail
// coupling, a pump without an outlet size) and the station's pictures.
#include "IniData.h"
#include "MakerFiles.h"

namespace PelvData {

// Bottom and cover of every Pelv tank type.
IniData Catalogue();
// The catalogue and the pump fields of the Pelvon folder.
void AddToMaker(MakerFiles& files);
// Tank pictures in the program's picture folder.
void WriteProgramFolder(const QString& appDir);

} // namespace PelvData
