/*
 * Writes a maker with a small PIPES database and, on request, scans it into a list. Groups and
 * elements share table A, and elements link to curves by H_ID.
 */
#include "FittingsFixture.h"

#include "CatalogueFixture.h"

#include <QDir>

void WriteFittingsMaker(const QString& dir, const QString& ident)
{
    const QDir folder(QDir(dir).filePath(ident));
    const auto path = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    // The description uses backslashes and the tables below are written with forward slashes. Both
    // mean the same files in the arm folder.
    WriteTextFile(path("armatura.ini"), {"[MAIN]", "DriverId=PIPES", "[FILES]", "A=arm\\arm_a.dbf",
                                         "H=arm\\arm_h.dbf", "T=arm\\arm_t.dbf"});
    WriteMakerFile(path("producent.vux"), {"Ident=" + ident, "ShortName=Krótka " + ident},
                   {"[BASES]", "PIPES=armatura.ini"});
    const auto row = [](const char* at1, const char* at2, const char* element, double dn, double zeta,
                        const char* h) {
        return QVariantMap{{"AT1", at1}, {"AT2", at2},     {"ELEMENT", element}, {"SREDNICA", dn},
                           {"W_OPORU", zeta}, {"CENA", dn * 2}, {"H_ID", h},     {"TYP_ID", "ARM"}};
    };
    // AT2 holds the AT1 of the parent group, 0 at the top: Rura DN50 lies in 2, Stalowe, which
    // lies in 1, Rury. Group and element rows are mixed, so the order doesn't separate them.
    MakeTable(path("arm/arm_a.dbf"),
              {{"AT1", ftString, 6}, {"AT2", ftString, 6}, {"ELEMENT", ftString, 30}, {"SREDNICA", ftFloat, 8, 1},
               {"W_OPORU", ftFloat, 10, 4}, {"CENA", ftFloat, 10, 2}, {"H_ID", ftString, 8}, {"TYP_ID", ftString, 8}},
              std::vector<QVariantMap>{row("1", "0", "Rury", 0, 0, ""), row("2", "1", "Stalowe", 0, 0, ""),
                                       row("E", "2", "Rura DN50", 50, 0.1, "H50"),
                                       row("3", "0", "Zawory", 0, 0, ""), row("4", "2", "Cienkie", 0, 0, ""),
                                       row("E", "2", "Rura DN80", 80, 0.2, "H80"),
                                       row("X", "3", "Zasuwa DN100", 100, 0.3, "")});
    // H50 has one curve and H80 two, while Zasuwa DN100 has an empty link.
    MakeTable(path("arm/arm_h.dbf"), {{"H_ID", ftString, 8}, {"NR", ftInteger}},
              {{"H50", 1}, {"H80", 2}, {"H80", 3}});
    MakeTable(path("arm/arm_t.dbf"), {{"TYP_ID", ftString, 8}, {"NAZWA", ftString, 20}}, {{"ARM", "Armatura"}});
}

void ScanFittingsMaker(const QString& dir, TProducenci& list)
{
    WriteFittingsMaker(dir, "MK");
    // Scans the whole of dir, so makers already there are added too.
    ScanMakers(dir, list);
}
