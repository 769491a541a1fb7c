#pragma once
// The sample data the pumping stations read: the Sedv tank catalogue, the
// station fields of the Sedrin pumps, a tank element table with its DXF
// blocks, the inflow categories and the station settings of JVW.INI.
#include "IniData.h"
#include "MakerFiles.h"
#include "TableData.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <array>
#include <span>

namespace StationData {

// One row of a tank element table; the DXF block has the element's name.
struct ElementRow {
    const char* nazwa;
    const char* typ;
    double h, dWew, g, hZamka, masa;
    const char* maska;
};

// "SedvZbior.ini": bottom, cover and rings of every Sedv tank type.
IniData SedvCatalogue();
// "Przeplyw.dbf": consumer groups and categories.
TableData Przeplyw();
// An element table (NAZWA, TYP, Plik, Blok, Maska, Masa, H, D_Wew, G,
// Hzamka) whose elements draw from the blocks of dxfName.
TableData ElementTable(const QString& fileName, const QString& dxfName);
TableData ElementTable(const QString& fileName, const QString& dxfName, std::span<const ElementRow> rows);
// The DXF file with one block per element of ElementTable.
QByteArray ElementDrawing();
QByteArray ElementDrawing(std::span<const ElementRow> rows);
// The maker's TANKS table "ZB_P.DBF" rewritten as its standard
// configurations: every pump of it with each tank of tanksByCount[n - 1] for
// n pumps, and every riser [mm].
void ReplaceStdConfigs(MakerFiles& files, const std::array<std::span<const char* const>, 3>& tanksByCount,
                       std::span<const int> risers);
// A station in its tank (160 x 200) and a 32 x 32 icon in a colour.
QImage StationPicture(const QColor& color);
QImage Icon(const QColor& color);
// The ground behind a data tab's section (753 x 421): sky above the terrain
// line, the tank's trench at x 120-240.
QImage GroundPicture();
// One icon a name in the maker's "img" folder, in colours by their order;
// "PompaCzerwona..." red and "Pompa..." green.
void AddIcons(MakerFiles& files, std::span<const char* const> names);
// [Katalogi] and [Zbiornik] of JVW.INI.
void AddSettings(IniData& jvw);
// The station files of a maker's folder: the Sedrin catalogue and pump
// fields, the Halvorn element table.
void AddToMaker(MakerFiles& files);
// Files of the data folder itself.
void WriteDataFolder(const QString& dataDir);
// The pictures of the station dialogs in the program's picture folder.
void WriteProgramFolder(const QString& appDir);

} // namespace StationData
