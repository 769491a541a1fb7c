// The generated folders: same bytes for the same options, every file in the
// form the program reads, every maker the modules name.
#include "Generator.h"
#include "SampleData.h"

#include "Cp1250.h"
#include "Exception.h"
#include "IniFile.h"
#include "ProgramFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Maps each file's path, relative to the root, to its bytes. The map is sorted by path, so two
// snapshots compare alike whatever order the iterator visits the folders in.
QMap<QString, QByteArray> Snapshot(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.insert(QDir(root).relativeFilePath(path), f.readAll());
    }
    return files;
}

// Puts both folders under one root and leaves the scale fields at their defaults, which a test may
// then set.
GeneratorOptions Options(const QString& root)
{
    GeneratorOptions o;
    o.appDir = QDir(root).filePath("app");
    o.dataDir = QDir(root).filePath("data");
    return o;
}

// The trim removes the line end, so callers can compare with the bare text.
QByteArray FirstLine(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readLine().trimmed();
}

} // namespace

// Both runs get the same folder, because the folder paths are options too and must be equal for
// the promise to hold.
TEST(MkDataGenerator, SameOptionsGiveSameBytes)
{
    QTemporaryDir dir;
    Generate(Options(dir.path()));
    const auto first = Snapshot(dir.path());
    Generate(Options(dir.path()));
    const auto second = Snapshot(dir.path());
    // Guards against comparing two nearly empty folders, which would match without proving
    // anything.
    ASSERT_GT(first.size(), 100);
    EXPECT_EQ(first.keys(), second.keys());
    // Compares inside EXPECT_TRUE so that a mismatch prints the file's path and not its whole
    // content.
    for (auto it = first.begin(); it != first.end(); ++it)
        EXPECT_TRUE(second.value(it.key()) == it.value()) << qPrintable(it.key());
}

TEST(MkDataGenerator, BadOptionsAreRefused)
{
    // In order: no folders, no data folder, a scale with one number, a scale of zero makers, a
    // scale that is no number, and an unknown option.
    const QList<QStringList> cases{{"mkdata"},
                                   {"mkdata", "--app-dir", "a"},
                                   {"mkdata", "--app-dir", "a", "--data-dir", "d", "--scale", "2"},
                                   {"mkdata", "--app-dir", "a", "--data-dir", "d", "--scale", "0", "10"},
                                   {"mkdata", "--app-dir", "a", "--data-dir", "d", "--scale", "x", "10"},
                                   {"mkdata", "--app-dir", "a", "--data-dir", "d", "--extra"}};
    for (const QStringList& args : cases)
        EXPECT_THROW(ParseOptions(args), Exception) << qPrintable(args.join(' '));
    // The folders come in the other order here, so the parser must not depend on position. The
    // scale's first number is the makers, its second the pumps of each.
    const GeneratorOptions o = ParseOptions({"mkdata", "--data-dir", "d", "--app-dir", "a", "--scale", "3", "40"});
    EXPECT_EQ(o.appDir, "a");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.scaleMakers, 3);
    EXPECT_EQ(o.scalePumps, 40);
}

// A scaled run writes only the numbered makers: any other folder beside the two would break the
// exact comparison of the list.
TEST(MkDataGenerator, ScaleWritesNMakersOfMPumps)
{
    QTemporaryDir dir;
    GeneratorOptions o = Options(dir.path());
    o.scaleMakers = 2;
    o.scalePumps = 50;
    Generate(o);
    const QStringList makers = QDir(o.dataDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(makers, (QStringList{"SKALA001", "SKALA002"}));
    for (const QString& m : makers) {
        const auto a = SampleData::ReadTable(QDir(o.dataDir).filePath(m + "/POMPY_A.DBF"));
        // The row count may run over the request by up to 24, so 50 pumps may give 50 to 74 rows
        // but never fewer.
        EXPECT_GE(int(a.size()), 50);
        EXPECT_LE(int(a.size()), 50 + 24);
    }
}

TEST(MkDataGenerator, SettingsNameTheDataFolderAndTheOptionSections)
{
    const SampleData& d = SampleData::Get();
    const TIniFile ini(QDir(d.AppDir()).filePath("JVW.INI"));
    EXPECT_EQ(QDir(ini.ReadString("Producenci", "DefaultPath", "??")).absolutePath(), QDir(d.DataDir()).absolutePath());
    EXPECT_EQ(ini.ReadString("Opcje", "Język", ""), "PL");
    EXPECT_EQ(ini.ReadString("Jednostki", "T", ""), "°C");
    // The factors are those from Celsius to Fahrenheit: 20 °C times 1.8 plus 32 is 68 °F.
    EXPECT_EQ(ini.ReadString("Jednostki T", "°F", ""), "*+,1.8,32");
    for (const char* section : {"Zastosowania", "Konstrukcja", "Grupy", "Jednostki Q", "Jednostki H"})
        EXPECT_TRUE(ini.SectionExists(section)) << section;
    // The entry joins the group's caption and its picture's file name; the next check loads that
    // same picture, so the two must be changed together.
    EXPECT_EQ(ini.ReadString("Grupy", "SCIEKI", ""), "Pompy do ścieków|/ZDJ=grupa_scieki.bmp");
    EXPECT_FALSE(QImage(QDir(d.AppDir()).filePath("bmp/grupa_scieki.bmp")).isNull());
    EXPECT_FALSE(QImage(QDir(d.AppDir()).filePath("bmp/PmpDefImg.bmp")).isNull());
    EXPECT_FALSE(QImage(QDir(d.AppDir()).filePath("tlo.bmp")).isNull());
}

// Takes the numbers from ProgramFiles::LanguageTexts(), so a text added there is looked for in
// both languages without touching this test.
TEST(MkDataGenerator, LanguageFilesHoldEveryTextNumber)
{
    const SampleData& d = SampleData::Get();
    for (const char* name : {"PL.lng", "EN.lng"}) {
        const QString path = QDir(d.AppDir()).filePath(name);
        EXPECT_TRUE(FirstLine(path).startsWith("#[.lng file]["));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = Cp1250::decode(f.readAll());
        // The line break, colon and semicolon pin the whole number: a search for 22 does not stop
        // at ":221;".
        for (const ProgramFiles::LngText& t : ProgramFiles::LanguageTexts())
            EXPECT_TRUE(text.contains(QStringLiteral("\r\n:%1;").arg(t.number))) << name << " " << t.number;
    }
    QFile pl(QDir(d.AppDir()).filePath("PL.lng"));
    pl.open(QIODevice::ReadOnly);
    // The letter "ś" shows that the text survives the trip through the code page.
    EXPECT_TRUE(Cp1250::decode(pl.readAll()).contains(":221;Wyświetl\r\n"));
}

TEST(MkDataGenerator, TranslationAndLiquidTablesOpen)
{
    const SampleData& d = SampleData::Get();
    const auto translations = SampleData::ReadTable(QDir(d.AppDir()).filePath("Tlumaczenia.DBF"));
    ASSERT_FALSE(translations.empty());
    bool found = false;
    // The three fields must match in one row; matches spread over several rows do not count.
    for (const Row& r : translations)
        found |= r["UNIKALNY"].toString() == "Anuluj" && r["ANGIELSKI"].toString() == "Cancel" && r["TLUMACZYC"].toBool();
    EXPECT_TRUE(found);

    const auto liquids = SampleData::ReadTable(QDir(d.AppDir()).filePath("ciecze.dbf"));
    ASSERT_GE(liquids.size(), 2u);
    const Row& water = liquids.front();
    EXPECT_EQ(water["OBJ_ID"].toString(), "H2O");
    EXPECT_EQ(water["H_MET"].toString(), "SZ");
    // The PT fields hold blocks of n values, one block per quantity, with the temperatures first.
    // With n = 6 the second point, 20 °C, is found in PT2, PT8, PT14 and PT20.
    const int n = water["N_PT"].toInt();
    ASSERT_EQ(n, 6);
    // Temperatures 0, 20, ...: density at 20 °C and viscosity in mm2/s.
    EXPECT_DOUBLE_EQ(water["PT2"].toDouble(), 20.0);
    EXPECT_NEAR(water[QStringLiteral("PT%1").arg(n + 2)].toDouble(), 998.08, 0.2);
    EXPECT_NEAR(water[QStringLiteral("PT%1").arg(2 * n + 2)].toDouble(), 1.011, 0.01);
    EXPECT_NEAR(water[QStringLiteral("PT%1").arg(3 * n + 2)].toDouble(), 2.338, 0.01);
}

// Follows the files as they name each other: the maker's .vux lists its databases under BASES,
// each of these has a description file, and that lists the tables under FILES. A broken name at
// any step fails for that maker.
TEST(MkDataGenerator, EveryNamedMakerHasItsDescriptionAndDatabases)
{
    const SampleData& d = SampleData::Get();
    for (const QString& ident : NamedMakers()) {
        const QDir dir(d.MakerDir(ident));
        const QString vux = dir.filePath(ident.toLower() + ".vux");
        EXPECT_EQ(FirstLine(vux), ";VUXNORM FILE") << qPrintable(ident);
        const TIniFile maker(vux);
        EXPECT_EQ(maker.ReadString("MAIN", "Type", ""), "PRODUCER");
        EXPECT_EQ(maker.ReadString("Producer Data", "Ident", ""), ident);
        EXPECT_FALSE(QImage(dir.filePath(maker.ReadString("Producer Data", "ICON", ""))).isNull());
        const QStringList bases = maker.ReadSection("BASES");
        ASSERT_FALSE(bases.isEmpty()) << qPrintable(ident);
        for (const QString& kind : bases) {
            const TIniFile description(dir.filePath(maker.ReadString("BASES", kind, "")));
            // The key under BASES and the description's own DriverId must agree.
            EXPECT_EQ(description.ReadString("MAIN", "DriverId", ""), kind);
            for (const QString& key : description.ReadSection("FILES")) {
                const QString file = dir.filePath(description.ReadString("FILES", key, ""));
                // FILES may also point to another description, which is only checked for being
                // there; everything else must open as a table.
                if (file.endsWith(".ini")) {
                    EXPECT_TRUE(QFile::exists(file));
                } else {
                    EXPECT_NO_THROW(SampleData::ReadTable(file)) << qPrintable(file);
                }
            }
        }
    }
    const TIniFile sedrn(QDir(d.MakerDir("SEDRN")).filePath("sedrn.vux"));
    EXPECT_EQ(sedrn.ReadString("BASES", "MOTORS", ""), "silniki.ini");
    EXPECT_EQ(TIniFile(QDir(d.MakerDir("ELEM_KVZ")).filePath("elem_kvz.vux")).ReadString("BASES", "PIPES", ""),
              "armatura.ini");
    for (const char* ident : {"HALV", "DORVN"})
        EXPECT_EQ(TIniFile(QDir(d.MakerDir(ident)).filePath(QString(ident).toLower() + ".vux"))
                      .ReadString("BASES", "TANKS", ""), "zbiorniki.ini");
    // USER has a pump database that opens but starts without pumps.
    EXPECT_TRUE(d.MakerTable("USER", "pompy.ini", "A").empty());
}

// Gathers the kinds over all makers together, so one maker need not have them all. The sets must
// be equal, so a new curve kind or pump class has to be entered here too.
TEST(MkDataGenerator, PumpDatabasesHoldEveryCurveKindAndPumpClass)
{
    const SampleData& d = SampleData::Get();
    QSet<QString> kinds, classes;
    for (const QString& ident : NamedMakers()) {
        if (!QFile::exists(QDir(d.MakerDir(ident)).filePath("pompy.ini")))
            continue;
        for (const Row& r : d.MakerTable(ident, "pompy.ini", "H"))
            kinds.insert(r["H_MET"].toString());
        for (const Row& r : d.MakerTable(ident, "pompy.ini", "A"))
            classes.insert(r["OBJ_ID"].toString());
    }
    EXPECT_EQ(kinds, (QSet<QString>{"LZ", "SZ", "P3", "B4"}));
    EXPECT_EQ(classes, (QSet<QString>{"", "REG_D", "REG_N", "REG_K", "ZHR", "REG_X"}));
}

// Windows-1250 has no code for "漢", while the settings must name the data folder. Generate has to
// throw rather than write a path with the character replaced, which would lead the program to a
// wrong folder.
TEST(MkDataGenerator, DataFolderOutsideTheCodePageIsRefusedNotWrittenWrong)
{
    QTemporaryDir dir;
    GeneratorOptions o = Options(QDir(dir.path()).filePath(QStringLiteral("dane漢")));
    EXPECT_THROW(Generate(o), EInOutError);
}
