/*
 * Writes one maker's motor database to disk: two text descriptions, then a main table, its detail
 * tables and a variants table. Rows refer to each other by key, so a key changed in a motor row
 * must also change in the detail or variant row that carries it. The main table's column list is
 * built first and serves two more tables further down.
 */
#include "MotorDatabaseFixture.h"

#include "CatalogueFixture.h"

#include <QDir>

void WriteMotorMaker(const QString& dir, const QString& ident)
{
    const QDir folder(QDir(dir).filePath(ident));
    const auto path = [&](const QString& name) { return folder.filePath(name); };
    const QString a = "A_" + ident + ".DBF", m = "M_" + ident + ".DBF";
    // Keys A and a differ in case alone. The second names inna.dbf, which gets the motors' columns
    // but no rows, so a reader that mixes them up finds no motors.
    WriteTextFile(path("silniki.ini"),
                  {"[MAIN]", "DriverId=MOTORS", "Warianty=1", "[FILES]", "A=" + a, "M=" + m, "H=siln_h.dbf",
                   "G=siln_g.dbf", "T=siln_t.dbf", "B=siln_b.dbf", "WAR=siln_war.dbf", "links=siln_l.dbf",
                   "a=inna.dbf", "[STRUCTURE]", "E3F=Trójfazowe|/T=E3F /ZDJ=F3 /CH=C3 /G=r /OB=2 /COLOR=255",
                   "^<GRUPY>.K=", "[STRUCTURE:E3F]", "2=Dwubiegunowe", "[GRUPY]", "K=Kołnierzowe|/FLDNAME=ID4",
                   "[GRUPY:K]", "B5=Kołnierz B5"});
    WriteMakerFile(path("producent.vux"), {"Ident=" + ident}, {"[BASES]", "MOTORS=silniki.ini"});

    std::vector<TFieldDef> defs;
    for (int i = 1; i <= 8; ++i)
        defs.push_back({QStringLiteral("ID%1").arg(i), ftString, 4});
    const std::vector<TFieldDef> more = {{"NAZWA", ftString, 20}, {"TYP_ID", ftString, 8}, {"G_ID", ftString, 8},
                                         {"H_ID", ftString, 8},  {"M_ID", ftString, 8},   {"OBJ_ID", ftString, 8}};
    defs.insert(defs.end(), more.begin(), more.end());
    const auto motor = [](const char* name, const char* h, const char* g, const char* mId) {
        return QVariantMap{{"ID1", "E3F"}, {"NAZWA", name}, {"TYP_ID", "E3F"}, {"G_ID", g},
                           {"H_ID", h},    {"M_ID", mId},   {"OBJ_ID", "E3F"}};
    };
    MakeTable(path(a), defs,
              std::vector<QVariantMap>{motor("S1", "H1", "G1", "M1"), motor("S2", "@7", "G2", "M2"),
                                       motor("S3", "$M", "G1", "@8"), motor("S4", "$", "@9", "M1")});
    MakeTable(path(m), {{"M_ID", ftString, 8}, {"M_PZN", ftFloat, 8, 2}, {"PRAD", ftFloat, 8, 2}},
              {{"M1", 4.0, 10.5}, {"M2", 1.5, 3.2}});
    // No motor names HA or HB directly; they are reached through the rows of siln_war.dbf.
    MakeTable(path("siln_h.dbf"), {{"H_ID", ftString, 8}, {"H_MET", ftString, 4}, {"NR", ftInteger}},
              {{"H1", "SZ", 1}, {"HA", "SZ", 2}, {"HB", "SZ", 3}});
    MakeTable(path("siln_g.dbf"), {{"G_ID", ftString, 8}, {"G_Met", ftString, 8}, {"MASA", ftFloat, 8, 1}},
              {{"G1", "SILNIK", 52.5}, {"G2", "SILNIK", 30.0}, {"G3", "SILNIK", 7.5}});
    // No motor has type E1F; its row adds a GRUPA of one part beside E3F's three.
    MakeTable(path("siln_t.dbf"), {{"TYP_ID", ftString, 8}, {"OPIS", ftString, 8}, {"GRUPA", ftString, 20}},
              {{"E3F", "O3", "X/Y/Z"}, {"E1F", "O1", "/X"}});
    MakeTable(path("siln_b.dbf"), {{"ID", ftString, 8}}, {{"F3"}});
    MakeTable(path("siln_war.dbf"),
              {{"ID", ftString, 8}, {"H_ID", ftString, 8}, {"G_ID", ftString, 8}, {"M_ID", ftString, 8},
               {"TYP_ID", ftString, 8}},
              {{"@7", "HA", "", "", ""}, {"@7", "HB", "", "", ""}, {"@8", "HB", "", "M2", ""},
               {"@9", "", "G3", "", ""}});
    // The first eight entries are ID1 to ID8 because they were pushed before the others; a field
    // placed ahead of them would shift this range.
    std::vector<TFieldDef> links(defs.begin(), defs.begin() + 8);
    links.push_back({"LINK", ftString, 40});
    MakeTable(path("siln_l.dbf"), links, std::vector<QVariantList>{});
    MakeTable(path("inna.dbf"), defs, std::vector<QVariantList>{});
}
