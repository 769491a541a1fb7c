/*
 * Writes the folders of two kinds of motor maker. The full one has a description, a maker file and
 * four tables, where each motor row in table A points by H_ID, G_ID and M_ID to its curves,
 * drawing and data. The motors differ from SE3 in few fields, so a test can tie a result to one
 * cause. The other maker has only the two text files.
 */
#include "ElectricMotorFixture.h"

#include "CatalogueFixture.h"

#include <QDir>

namespace {

std::vector<TFieldDef> MotorDefs()
{
    std::vector<TFieldDef> defs;
    for (int i = 1; i <= 8; ++i)
        defs.push_back({QStringLiteral("ID%1").arg(i), ftString, 4});
    for (const char* name : {"NAZWA", "TYP_ID", "G_ID", "H_ID", "M_ID", "OBJ_ID"})
        defs.push_back({name, ftString, 12});
    return defs;
}

std::vector<TFieldDef> CurveDefs()
{
    std::vector<TFieldDef> defs{{"H_ID", ftString, 8}, {"H_MET", ftString, 4}, {"N_PT", ftFloat, 4, 0}};
    for (int i = 1; i <= 12; ++i)
        defs.push_back({QStringLiteral("PT%1").arg(i), ftFloat, 12, 4});
    return defs;
}

QVariantMap Curve(const char* id, const char* method)
{
    // Four groups of three values, one value per load point: load, current, cos phi, speed. N_PT
    // must agree with the group size. The speed at the third point, 2900, is pt[11] and goes to
    // PT12.
    const QList<double> pt{0, 4, 8, 5, 10, 15, 0.5, 0.8, 0.85, 2990, 2950, 2900};
    QVariantMap row{{"H_ID", id}, {"H_MET", method}, {"N_PT", 3.0}};
    for (int i = 0; i < pt.size(); ++i)
        row.insert(QStringLiteral("PT%1").arg(i + 1), pt[i]);
    return row;
}

} // namespace

void WriteElectricMotorMaker(const QString& dir, const QString& ident)
{
    const QDir folder(QDir(dir).filePath(ident));
    const auto path = [&](const QString& name) { return folder.filePath(name); };
    const QString a = "A_" + ident + ".DBF", m = "M_" + ident + ".DBF";
    WriteTextFile(path("silniki.ini"), {"[MAIN]", "DriverId=MOTORS", "[FILES]", "A=" + a, "M=" + m,
                                        "H=siln_h.dbf", "G=siln_g.dbf"});
    WriteMakerFile(path("producent.vux"), {"Ident=" + ident, "ShortName=" + ident}, {"[BASES]", "MOTORS=silniki.ini"});
    // Type, drawing and ID1 are the same for all motors. Only name, kind, curve link and data link
    // vary.
    const auto motor = [](const char* name, const char* kind, const char* h, const char* mId) {
        return QVariantMap{{"ID1", "E"}, {"NAZWA", name}, {"TYP_ID", "T1"}, {"G_ID", "G1"},
                           {"H_ID", h},  {"M_ID", mId},   {"OBJ_ID", kind}};
    };
    // SX differs from SE3 only in its kind and SLZ only in its curves. H9 of SNO is deliberately
    // absent from siln_h.dbf.
    MakeTable(path(a), MotorDefs(),
              std::vector<QVariantMap>{motor("SE3", "E3F", "H1", "M1"), motor("SE0", "", "H1", "M2"),
                                       motor("SE1", "", "H1", "M3"), motor("SX", "E2F", "H1", "M1"),
                                       motor("SLZ", "E3F", "H2", "M1"), motor("SNO", "E3F", "H9", "M1"),
                                       motor("SBL", "E3F", "H1", "M4")});
    const std::vector<TFieldDef> mDefs{{"M_ID", ftString, 8}, {"M_PZN", ftFloat, 8, 2}, {"M_NZN", ftFloat, 8, 0},
                                       {"MASA", ftFloat, 8, 1},  {"PRAD", ftFloat, 8, 2},  {"COSF", ftFloat, 8, 3},
                                       {"NAP", ftFloat, 8, 1},   {"IP", ftString, 4},      {"Klasa", ftString, 2},
                                       {"J", ftFloat, 10, 6},    {"FREK", ftFloat, 6, 1}};
    // M1, M2 and M3 differ in voltage alone. NAP has one decimal, enough to keep 280 and 279.9
    // apart.
    const auto data = [](const char* id, double volts) {
        return QVariantMap{{"M_ID", id}, {"M_PZN", 7.5}, {"M_NZN", 2900.0}, {"MASA", 60.0}, {"PRAD", 14.2},
                           {"COSF", 0.84}, {"NAP", volts}, {"IP", "55"}, {"Klasa", "F"}, {"J", 0.012}, {"FREK", 50.0}};
    };
    // A row whose current, cos phi, speed, mass, J and frequency are left empty.
    const QVariantMap blanks{{"M_ID", "M4"}, {"M_PZN", 7.5}, {"NAP", 400.0}, {"IP", "55"}, {"Klasa", "F"}};
    MakeTable(path(m), mDefs,
              std::vector<QVariantMap>{data("M1", 400), data("M2", 280), data("M3", 279.9), blanks});
    // Both records hold the same points, so only the method tells H1 from H2.
    MakeTable(path("siln_h.dbf"), CurveDefs(), std::vector<QVariantMap>{Curve("H1", "SZ"), Curve("H2", "LZ")});
    // The drawing's mass is 61 where the data rows M1 to M3 have 60, so a test can see which table
    // a mass came from.
    MakeTable(path("siln_g.dbf"), {{"G_ID", ftString, 8}, {"G_Met", ftString, 12}, {"MASA", ftFloat, 8, 1}},
              {{"G1", "M100", 61.0}});
}

// The maker lists the base under MOTORS while its description names the PUMPS driver. [FILES] is
// empty and no table is written.
void WriteOtherMotorsMaker(const QString& dir, const QString& ident)
{
    const QDir folder(QDir(dir).filePath(ident));
    WriteTextFile(folder.filePath("pompy.ini"), {"[MAIN]", "DriverId=PUMPS", "[FILES]"});
    WriteMakerFile(folder.filePath("producent.vux"), {"Ident=" + ident}, {"[BASES]", "MOTORS=pompy.ini"});
}
