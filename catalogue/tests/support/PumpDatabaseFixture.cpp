/*
 * Writes a pump maker to disk, with options that decide which tables exist. Each option acts
 * twice, on the file list of the description and on the creation of the tables, and the two places
 * must agree or the description names a file that is not there. The pump rows stay the same under
 * all options, so with details or variants off some of their keys lead to no table.
 */
#include "PumpDatabaseFixture.h"

#include "CatalogueFixture.h"

#include <QDir>

void WritePumpMaker(const QString& dir, const QString& ident, const TPumpMakerOptions& options)
{
    const QDir folder(QDir(dir).filePath(ident));
    const auto path = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    // The description says Pompy\A.DBF while the table is made as pompy/A.DBF. On a case-sensitive
    // file system it is found by a lookup that ignores case and takes the backslash as a
    // separator.
    QStringList files = {"[FILES]", "A=Pompy\\A.DBF", "H=pompy\\h.dbf"};
    if (options.details)
        files << "G=pompy\\g.dbf" << "M=pompy\\m.dbf" << "T=pompy\\t.dbf" << "B=pompy\\b.dbf";
    if (options.variants)
        files << "WAR=pompy\\war.dbf";
    WriteTextFile(path("pompy.ini"), QStringList{"[MAIN]", "DriverId=PUMPS", "Type=PUMPS",
                                                 options.variants ? "Warianty=1" : "Warianty=0"}
                                         + files + QStringList{"[STRUCTURE]", "S1=Seria"});
    WriteMakerFile(path("producent.vux"), {"Ident=" + ident, "ShortName=" + ident, "FullName=" + ident + " Pompy"},
                   {"[BASES]", "PUMPS=pompy.ini", "[Address]", "1=ul. Wodna 1"});

    const auto pump = [](const char* name, const char* obj, const char* h, const char* g, const char* m,
                         const char* t, double qn) {
        return QVariantMap{{"ID1", "S1"}, {"NAZWA", name}, {"Qn", qn}, {"Hn", 20.0}, {"OBJ_ID", obj},
                           {"H_ID", h},  {"G_ID", g},     {"M_ID", m}, {"TYP_ID", t}};
    };
    MakeTable(path("pompy/A.DBF"), PumpTableDefs(),
              std::vector<QVariantMap>{pump("P1", "", "H1", "G1", "M400", "T1", 36),
                                       pump("P2", "ZHR", "H2", "G1", "M220", "T2", 18),
                                       pump("P3", "", "@V1", "@V1", "$G", "T1", 10),
                                       pump("P4", "", "H1", "G1", "@V2", "T1", 12)});
    // NR runs from 1 to 6 across the keys, so it identifies a single record even where H_ID
    // repeats, as H1 does.
    MakeTable(path("pompy/h.dbf"), {{"H_ID", ftString, 8}, {"H_MET", ftString, 4}, {"ZIARNO", ftFloat, 8, 1},
                                    {"NR", ftInteger}},
              {{"H1", "LZ", 25.0, 1}, {"H1", "LZ", 25.0, 2}, {"H2", "SZ", 40.0, 3},
               {"HA", "LZ", 10.0, 4}, {"HB", "LZ", 11.0, 5}, {"HC", "LZ", 12.0, 6}});
    if (options.details) {
        MakeTable(path("pompy/g.dbf"), {{"G_ID", ftString, 8}, {"MASA", ftFloat, 8, 2}},
                  {{"G1", 52.5}, {"GA", 10.0}, {"GB", 11.0}});
        // M400 and M220 have the same current and COSF; voltage and M_PZN tell them apart.
        MakeTable(path("pompy/m.dbf"), {{"M_ID", ftString, 8}, {"M_PZN", ftFloat, 8, 2}, {"NAP", ftFloat, 8, 1},
                                        {"PRAD", ftFloat, 8, 2}, {"COSF", ftFloat, 8, 3}},
                  {{"M400", 5.5, 400.0, 10.0, 0.85}, {"M220", 1.5, 220.0, 10.0, 0.85},
                   {"MA", 1.1, 400.0, 2.0, 0.8}, {"MB", 2.2, 400.0, 4.0, 0.8}});
        MakeTable(path("pompy/t.dbf"), {{"TYP_ID", ftString, 8}, {"KONSTR", ftString, 40}, {"GRUPA", ftString, 20}},
                  {{"T1", "/a/w_1/w_2/", "/G1/"}, {"T2", "/x/", ""}});
        MakeTable(path("pompy/b.dbf"), {{"ID", ftString, 8}, {"CLASSNAME", ftString, 8}}, {{"LOGO", ".BMP"}});
    }
    // The rows of a group keep their order: the second row of @V1 pairs curve HB with dimension GB
    // and motor MB. The third has a new curve but repeats GA and MA, and @V2 fills in the motor
    // key alone.
    if (options.variants)
        MakeTable(path("pompy/war.dbf"), {{"ID", ftString, 8}, {"H_ID", ftString, 8}, {"G_ID", ftString, 8},
                                          {"M_ID", ftString, 8}, {"TYP_ID", ftString, 8}},
                  {{"@V1", "HA", "GA", "MA", ""}, {"@V1", "HB", "GB", "MB", ""}, {"@V1", "HC", "GA", "MA", ""},
                   {"@V2", "", "", "MA", ""}, {"@V2", "", "", "MB", ""}});
}
