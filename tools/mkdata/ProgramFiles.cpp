/*
 * Builds the settings, language texts, tables and pictures in memory and leaves the writing to
 * Write, which hands the finished content to OutputFiles piece by piece. The parts are tied
 * together by lists shared through CatalogueKeys: the group codes name both the picture entries in
 * the settings and the bitmap files, and the selection key names become numbered texts in both
 * language files. A change to such a list or to a name pattern therefore has to reach both of its
 * users.
 */
#include "ProgramFiles.h"

#include "Cp1250.h"
#include "CurveRecords.h"
#include "IniData.h"
#include "MakerFiles.h"
#include "OutputFiles.h"
#include "Pictures.h"
#include "Schemas.h"
#include "StationData.h"

#include <QDir>
#include <algorithm>
#include <cmath>

namespace {

IniData Settings(const QString& dataDir)
{
    IniData ini;
    // A relative dataDir is resolved against the current folder here, so the stored entry no
    // longer depends on where a program is started.
    ini.set("Producenci", "DefaultPath", QDir::toNativeSeparators(QDir(dataDir).absolutePath()));
    ini.set("Opcje", "Język", "PL");
    ini.set("Jednostki", "Q", "m3/h");
    ini.set("Jednostki", "H", "m");
    ini.set("Jednostki", "T", "°C");
    // The first unit of a quantity is its base, with factor 1. "*" holds a factor from the base
    // unit, "*+" a factor and then an offset: 20 °C gives 20 * 1.8 + 32 = 68 °F, and 10 m gives
    // 98.0665 kPa.
    const QList<QPair<QString, QString>> units[] = {
        {{"m3/h", "*,1"}, {"l/s", "*,0.277777777778"}, {"l/min", "*,16.6666666667"}, {"m3/min", "*,0.0166666666667"}},
        {{"m", "*,1"}, {"kPa", "*,9.80665"}, {"bar", "*,0.0980665"}, {"ft", "*,3.2808399"}},
        {{"°C", "*,1"}, {"°F", "*+,1.8,32"}, {"K", "*+,1,273.15"}}};
    // Runs parallel to units: index 0 puts the flow units into [Jednostki Q]. A new quantity needs
    // an entry in both arrays and a higher loop bound.
    const char* quantities[] = {"Q", "H", "T"};
    for (int i = 0; i < 3; ++i)
        for (const auto& u : units[i])
            ini.set(QStringLiteral("Jednostki %1").arg(quantities[i]), u.first, u.second);
    for (const auto& a : CatalogueKeys::Applications())
        ini.set("Zastosowania", a.first, a.second);
    for (const auto& c : CatalogueKeys::Constructions())
        ini.set("Konstrukcja", c.first, c.second);
    // The code in lower case becomes part of the picture's name. Write builds the bitmap's name
    // from the same pattern, so the two must change together.
    for (const auto& g : CatalogueKeys::Groups())
        ini.set("Grupy", g.first, QStringLiteral("%1|/ZDJ=grupa_%2.bmp").arg(g.second, g.first.toLower()));
    StationData::AddSettings(ini);
    return ini;
}

// Each text becomes one line, number 10 in Polish giving ":10;Anuluj". Both languages go through
// the same list, so their files hold the same numbers in the same order.
QByteArray LanguageFile(const QString& name, bool english)
{
    QString text = QStringLiteral("#[.lng file][%1]\r\n# Teksty programu Tarsil: dwukropek, numer, średnik, tekst\r\n").arg(name);
    for (const ProgramFiles::LngText& t : ProgramFiles::LanguageTexts())
        text += QStringLiteral(":%1;%2\r\n").arg(t.number).arg(english ? t.english : t.polish);
    // Encoded once as a whole, since Polish letters take one byte in this code page, not two as in
    // UTF-8.
    return Cp1250::encode(text);
}

// Rows in the order of the table's text index, so that a text finds its own
// row before a longer one that begins with it.
TableData Translations(const QStringList& makerNames)
{
    TableData t = Schemas::Translations("Tlumaczenia.DBF");
    // May stand in any order, as the list is sorted below. The texts are keys and are stored
    // exactly as typed, including "&" and the double spaces in some task names.
    QList<QPair<QString, QString>> rows{
        {"&Bazy Danych", "&Databases"}, {"&Informacje", "&Information"}, {"&Język", "&Language"},
        {"&Opcje", "&Options"}, {"&Pomoc", "&Help"}, {"Anuluj", "Cancel"}, {"Arm", "Fittings"},
        {"Armatura", "Fittings"}, {"Blokada baz pomp", "Lock pump databases"}, {"Bufor Pomp", "Pump buffer"},
        {"Ciecze", "Liquids"}, {"Czekaj na naciśnięcie OK w oknie startowym", "Wait for OK in the start-up window"},
        {"Dobór aktywny", "Active selection"}, {"Dobór pomp", "Pump selection"},
        {"Dobór pomp z dopasowaniem", "Pump selection with fitting"}, {"Dobór przepompowni", "Pumping stations"},
        {"Dostępne bazy danych", "Available databases"}, {"Drukuj", "Print"}, {"Elementy", "Elements"},
        {"Główne", "General"},
        {"Ilość pomp w bazach:", "Pumps in the databases:"}, {"Inicjalizacja Tarsilu Pomp", "Starting Tarsil"},
        {"KOP", "KOP"}, {"Kafle", "Tile"}, {"Kaskada", "Cascade"},
        {"Nakładanie charakterystyk różnych pomp", "Overlay the curves of different pumps"},
        {"Nakładarka charakterystyk", "Curve overlay"}, {"Narzędzia", "Tools"}, {"O programie...", "About..."},
        {"OK", "OK"}, {"Okno", "Window"}, {"Opcje", "Options"}, {"Otwórz", "Open"},
        {"POkaż okno bufora pomp", "Show the pump buffer"},
        {"Pomoc", "Help"}, {"Pompy", "Pumps"}, {"Przewodnik", "Guide"}, {"Punkt pracy", "Duty point"},
        {"Sieć zbiorcza", "Collecting network"}, {"Silniki", "Motors"}, {"Struktura", "Structure"},
        {"Studnia/Zbiornik - VELM", "Well/Tank - VELM"}, {"Tarsil", "Tarsil"},
        {"Ustawienia", "Settings"}, {"Ustawienia drukarki", "Printer setup"},
        {"Ustawienia programu", "Program settings"},
        {"Wersja angielska", "English version"}, {"Wiele charakterystyk", "Several curves"},
        {"Wyjście z programu", "Leave the program"}, {"Wyświetl", "Show"}, {"ZORV", "ZORV"},
        {"Zaawansowane", "Advanced"}, {"Zadania", "Tasks"}, {"Zakończ", "Exit"},
        {"Zakończ wyszukiwanie pomp", "Stop the pump search"}, {"Zamienniki", "Replacements"},
        {"Zamknij", "Close"}, {"Zamknij bieżące okno", "Close the current window"},
        {"sprawdzanie odchylenia od Qn - OVR, YORV", "check the deviation from Qn - OVR, YORV"},
        // The task entries of "Zadania".
        {"Uniwersalny układ pompowy", "Universal pump system"},
        {"Uniwersalny układ pompowy HALVORN", "Universal pump system HALVORN"},
        {"Układ  CO - ZORV", "Heating system - ZORV"}, {"Zestaw hydroforowy - VELM", "Pressure set - VELM"},
        {"Zestaw hydroforowy  - ZORV", "Pressure set - ZORV"}, {"Studnia -> Zbiornik ciśnieniowy", "Well -> Pressure tank"},
        {"Studnia -> Zbiornik otwarty", "Well -> Open tank"}, {"Zbiornik-> Zbiornik ciśnieniowy", "Tank -> Pressure tank"},
        {"Zbiornik-> Zbiornik otwarty", "Tank -> Open tank"}, {"Przepompownia DORVENT", "Pumping station DORVENT"},
        {"Przepompownia ścieków KESTROL typ QZK", "Sewage pumping station KESTROL type QZK"},
        {"Przepompownia wód deszczowych KESTROL typ QZJ", "Storm water pumping station KESTROL type QZJ"},
        {"Przepompownia SEDRIN", "Pumping station SEDRIN"}, {"Przepompownia PELVON", "Pumping station PELVON"},
        {"Przepompownia HALVORN", "Pumping station HALVORN"}};
    // Makers' names stand as they are in every language.
    for (const QString& name : makerNames)
        if (std::none_of(rows.cbegin(), rows.cend(), [&](const auto& r) { return r.first == name; }))
            rows.append({name, name});
    // Pairs compare by the Polish text first, by character code and not by Polish alphabet: "&"
    // comes before letters, capitals before small letters, and "Arm" before "Armatura". The two
    // rows with an object name are appended after the sort and so stay at the end, the general
    // "Zakończ" ahead of the one for the button.
    std::sort(rows.begin(), rows.end());
    for (const auto& r : rows)
        t.append().flag("TLUMACZYC", true).str("UNIKALNY", r.first).str("GRUPA", "").str("ANGIELSKI", r.second);
    // The same words on the found pumps' list stop the search.
    t.append().flag("TLUMACZYC", true).str("UNIKALNY", "Zakończ").str("OBJ_NAZWA", "PrzerwijBtn").str("ANGIELSKI", "Stop");
    // The version number is never translated.
    t.append().flag("TLUMACZYC", false).str("UNIKALNY", "").str("OBJ_NAZWA", "VerNumLab").str("OBJ_CLASS", "TLabel");
    return t;
}

// Water by the program's own formulas, so that table and built-in water agree.
double WaterNi(double t) { return 1.791e-6 * std::exp(468.0 / (t + 118.6) - 3.948); }
// Density in kg/m3 for t in °C; the bracket is the volume of one kilogram in litres. At 20 °C it
// is about 1.001924, which gives 998.08.
double WaterRo(double t)
{
    return 1000.0 / (1.0033 + 4.074e-6 * (t - 1) * (t - 1) - 0.0032149298504562857 * std::cos(M_PI * (t - 4) / 104));
}
// Vapour pressure in Pa for t in °C, about 2338 at 20 °C.
double WaterPv(double t) { return 610.8 * std::exp(17.174 - 4053.06 / (t + 236) + 6e-5 * t * std::sin(3.14 * t / 100)); }

// One liquid with its values by temperature. The four vectors run parallel, so they need the same
// length: t in °C, ro in kg/m3, niMm2 in mm2/s and pvKPa in kPa.
struct LiquidRow {
    const char* name;
    const char* symbol;
    const char* objId;
    std::vector<double> t, ro, niMm2, pvKPa;
};

TableData Liquids()
{
    // Only the temperatures are given; the three empty columns are filled by the loop below.
    LiquidRow water{"Woda", "H2O", "H2O", {0, 20, 40, 60, 80, 100}, {}, {}, {}};
    for (double t : water.t) {
        // Rounded to two decimals by scaling by 100 and back.
        water.ro.push_back(std::round(WaterRo(t) * 100) / 100);
        // WaterNi gives m2/s; 1e6 turns that into mm2/s and the rest keeps four decimals, so 20 °C
        // gives 1.0115.
        water.niMm2.push_back(std::round(WaterNi(t) * 1e6 * 10000) / 10000);
        // Pa to kPa with two decimals in one step: 2338 Pa / 10 rounds to 234, and 234 / 100 is
        // 2.34 kPa.
        water.pvKPa.push_back(std::round(WaterPv(t) / 10) / 100);
    }
    // Takes a copy of water, so its columns have to be filled before this point.
    const std::vector<LiquidRow> rows{
        water,
        {"Glikol etylenowy 30%", "GE30", "", {-10, 0, 20, 40, 60, 80}, {1048, 1045, 1038, 1029, 1018, 1006},
         {7.5, 5.0, 2.4, 1.4, 0.95, 0.7}, {0.2, 0.5, 1.9, 6.0, 16.5, 39.0}},
        {"Glikol propylenowy 40%", "GP40", "", {-15, 0, 20, 40, 60, 80}, {1045, 1041, 1034, 1024, 1012, 999},
         {25, 12, 4.8, 2.5, 1.5, 1.0}, {0.1, 0.4, 1.6, 5.2, 14.5, 34}},
        {"Olej hydrauliczny HL46", "HL46", "", {0, 20, 40, 60, 80, 100}, {885, 873, 861, 849, 837, 825},
         {600, 150, 46, 20, 10.5, 6.3}, {0.0001, 0.0001, 0.0002, 0.0005, 0.001, 0.002}},
        {"Mleko", "MLEKO", "", {5, 20, 40, 60, 70, 80}, {1033, 1030, 1023, 1014, 1009, 1004},
         {2.3, 1.9, 1.1, 0.75, 0.65, 0.57}, {0.85, 2.3, 7.2, 19.5, 30.5, 46.5}},
        {"Ścieki komunalne", "SCIEKI", "", {0, 10, 20, 30, 40, 50}, {1002, 1002, 1000, 997, 994, 990},
         {1.9, 1.4, 1.1, 0.88, 0.72, 0.6}, {0.61, 1.23, 2.34, 4.24, 7.38, 12.3}}};
    TableData table = Schemas::Liquids("ciecze.dbf");
    for (const LiquidRow& r : rows) {
        TableData::Row row = table.append();
        row.str("NAZWA", r.name).str("Symbol", r.symbol).str("OBJ_ID", r.objId);
        // The columns go in by position, density, viscosity, vapour pressure, and must keep this
        // order for every liquid.
        CurveRecords::PutFunctionTable(row, r.t, {r.ro, r.niMm2, r.pvKPa});
    }
    return table;
}

} // namespace

namespace ProgramFiles {

QList<LngText> LanguageTexts()
{
    // Fixed numbers for single words; the selection keys follow from 2501 on.
    QList<LngText> list{{10, "Anuluj", "Cancel"}, {11, "Zamknij", "Close"}, {220, "Struktura", "Structure"},
                        {221, "Wyświetl", "Show"}, {316, "Pompa", "Pump"}};
    const QStringList english{"For sewage", "For clean water", "Submersible", "Dry installation",
                              "Single-phase motor", "Speed control", "Explosion-proof", "Cutter",
                              "Multistage", "For hot water", "Borehole", "Axial"};
    const QStringList polish = CatalogueKeys::SelectionKeyNames();
    // The number is 2500 plus the key's bit number counted from 1: "Single-phase motor" is fifth,
    // so it is text 2505 and bit 5 of a pump's key. A Polish name without an English partner gets
    // "Key 13" and so on, so a longer catalogue list still yields a text for each key.
    for (int i = 0; i < polish.size(); ++i)
        list << LngText{2501 + i, polish[i], i < english.size() ? english[i] : QStringLiteral("Key %1").arg(i + 1)};
    return list;
}

// filePath only joins names and creates nothing. The two tables carry their own file names and
// therefore take the folder alone.
void Write(const QString& appDir, const QString& dataDir, const QStringList& makerNames)
{
    const QDir app(appDir);
    OutputFiles::WriteIni(Settings(dataDir), app.filePath("JVW.INI"));
    OutputFiles::WriteFile(app.filePath("PL.lng"), LanguageFile("Polski", false));
    OutputFiles::WriteFile(app.filePath("EN.lng"), LanguageFile("English", true));
    OutputFiles::WriteTable(Translations(makerNames), appDir);
    OutputFiles::WriteTable(Liquids(), appDir);
    OutputFiles::WriteFile(app.filePath("tlo.bmp"), Pictures::Bmp(Pictures::Background()));
    OutputFiles::WriteFile(app.filePath("bmp/PmpDefImg.bmp"), Pictures::Bmp(Pictures::DefaultPump()));
    // Counts on from group to group, so a group's colour follows from its place in the list;
    // inserting one recolours those after it.
    quint64 seed = 5;
    for (const auto& g : CatalogueKeys::Groups())
        OutputFiles::WriteFile(app.filePath(QStringLiteral("bmp/grupa_%1.bmp").arg(g.first.toLower())),
                               Pictures::Bmp(Pictures::GroupPicture(g.second, Pictures::MakerColor(seed++))));
}

} // namespace ProgramFiles
