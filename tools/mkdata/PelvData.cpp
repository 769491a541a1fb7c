/*
 * Produces the tank catalogue, adjusts a few pump rows of one maker and draws the tank pictures.
 * The catalogue is computed from the tank type table, giving two INI sections per type, and is
 * attached to the maker's descriptions. The pump changes edit tables already held in MakerFiles,
 * so those must be filled first. The pictures go straight to disk and do not depend on the other
 * steps.
 */
#include "PelvData.h"

#include "OutputFiles.h"
#include "PelvTables.h"
#include "Pictures.h"
#include "StationPictures.h"
#include "TableData.h"

#include <QDir>

namespace {

QString Str(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Writes one part as an INI section. Mass is rounded to a whole number, while dMasa keeps three
// decimals because it is small. The four int arguments are easily swapped: diameter, height, wall,
// then G.
void SetPart(IniData& ini, const QString& section, const QString& objId, int d, int h, int s, int g, double masa,
             double dMasa)
{
    ini.set(section, "ObjId", objId);
    ini.set(section, "MASA", QString::number(qRound(masa)));
    ini.set(section, "D", QString::number(d));
    ini.set(section, "H", QString::number(h));
    ini.set(section, "s", QString::number(s));
    ini.set(section, "HZamka", "40");
    ini.set(section, "dMasa", QString::number(dMasa, 'f', 3));
    ini.set(section, "G", QString::number(g));
}

void AddType(IniData& ini, const PelvTables::TTankType& type)
{
    const QString code = Str(type.code);
    // The table value is multiplied by 1000, and all sizes below are in millimetres. The material
    // is told only by the code's prefix "Stal".
    const int d = qRound(type.d * 1000);
    const bool steel = code.startsWith("Stal");
    const int s = steel ? 8 : 60;
    // Mass per millimetre of shell: steel 7.85 t/m3, polymer concrete 2.3 t/m3.
    const double dMasa = (steel ? 7.85 : 2.3) * 3.1416 * (d + s) * s / 1e6;
    const QString dno = code + "/DNO", pok = code + "/POK";
    SetPart(ini, dno, steel ? "DNO_STAL" : "DNO_POL", d, 2000, s, steel ? 150 : 200, 2000 * dMasa + 0.4 * d,
            dMasa);
    if (steel)
        ini.set(dno, "FiPodst", QString::number(d + 2 * s + 200));
    if (steel) {
        // The cover takes the outer diameter, d + 2 * s, which is 1216 in the steel case above.
        // Its dMasa is 0, so only the bottom part carries a mass per millimetre.
        SetPart(ini, pok, "POKR", d + 2 * s, 100, s, 100, 0.3 * d, 0);
    } else {
        SetPart(ini, pok, "POKR_POL", d + 2 * s, 300, s, 300, 0.6 * d, 0);
        ini.set(pok, "DZb", QString::number(d >= 1500 ? 800 : 600));
    }
}

void MakePelvonStationFields(MakerFiles& files)
{
    // Iterates by reference to change the tables in place. Tables and rows are found by exact
    // text, so renaming a file or one of these pumps elsewhere makes the change silently drop out.
    for (TableData& t : files.tables) {
        if (t.fileName() == "POMPY_A.DBF") {
            // Decoys: pumps without the guide-rail coupling the station needs.
            for (int r = 0; r < t.rowCount(); ++r) {
                if (t.text(r, "NAZWA") == "PVS 65-200/4")
                    t.row(r).str("ID7", "Stopa");
                else if (t.text(r, "NAZWA") == "PVS 80-160/4")
                    t.row(r).str("ID7", "Zaczep2");
            }
        } else if (t.fileName() == "POMPY_G.DBF") {
            // A pump whose outlet size is not given: it gets no riser.
            for (int r = 0; r < t.rowCount(); ++r)
                if (t.text(r, "G_ID") == "PVS50-250/4")
                    t.row(r).num("PARN2", 0);
        }
    }
}

} // namespace

namespace PelvData {

IniData Catalogue()
{
    IniData ini;
    for (const auto& type : PelvTables::kTankTypes)
        AddType(ini, type);
    return ini;
}

void AddToMaker(MakerFiles& files)
{
    // For other makers the call does nothing, so it can be made for each of them.
    if (files.ident != "PELVON")
        return;
    MakePelvonStationFields(files);
    files.descriptions << qMakePair(QStringLiteral("PelvZbior.ini"), Catalogue());
}

void WriteProgramFolder(const QString& appDir)
{
    const QDir app(appDir);
    const QColor pol(150, 150, 150), stal(90, 110, 140);
    const auto write = [&](const QString& name, const QImage& img) {
        OutputFiles::WriteFile(app.filePath("bmp/" + name), Pictures::Bmp(img));
    };
    // The small pictures are forced to exactly 48 by 80 pixels, whatever the proportions of the
    // full drawing.
    write("ZPelvPolmin.bmp", StationPictures::TankPicture(pol, 0, false).scaled(48, 80));
    write("ZSedvStmin.bmp", StationPictures::TankPicture(stal, 0, false).scaled(48, 80));
    for (int n = 1; n <= 3; ++n) {
        write(QStringLiteral("ZPelvPol%1.bmp").arg(n), StationPictures::TankPicture(pol, n, false));
        write(QStringLiteral("ZPelvSt%1.bmp").arg(n), StationPictures::TankPicture(stal, n, false));
    }
    for (const auto& [prefix, color] : {qMakePair(QStringLiteral("ZPelvPol"), pol), qMakePair(QStringLiteral("ZPelvSt"), stal)}) {
        write(prefix + "pel.bmp", StationPictures::TankPicture(color, 0, true));
        write(prefix + "pus.bmp", StationPictures::TankPicture(color, 0, false));
    }
}

} // namespace PelvData
