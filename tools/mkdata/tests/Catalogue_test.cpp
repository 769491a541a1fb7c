// The makers' pump databases as the catalogue reads them: links between the
// tables (variants included), the catalogue tree, pictures and drawings.
#include "HalvSystemPumps.h"
#include "SampleData.h"

#include "Cp1250.h"
#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Keeps the order of NamedMakers() and drops makers whose folder has no pompy.ini, since the tests
// below open that file for each maker they get.
QStringList PumpMakers()
{
    QStringList list;
    for (const QString& ident : NamedMakers())
        if (QFile::exists(QDir(SampleData::Get().MakerDir(ident)).filePath("pompy.ini")))
            list << ident;
    return list;
}

// The distinct texts of one field, for quick membership checks; repeated values collapse into one.
QSet<QString> Values(const std::vector<Row>& rows, const QString& field)
{
    QSet<QString> set;
    for (const Row& r : rows)
        set.insert(r[field].toString());
    return set;
}

// Unlike Values, this keeps whole rows, repeats and table order, so the size of the result tells
// how many variants a group has.
std::vector<Row> RowsWith(const std::vector<Row>& rows, const QString& field, const QString& value)
{
    std::vector<Row> out;
    for (const Row& r : rows)
        if (r[field].toString() == value)
            out.push_back(r);
    return out;
}

} // namespace

// Collects the keys of each detail table first, then looks up every pump's four link fields in
// them. A failure names the maker, the field and the key that leads nowhere.
TEST(MkDataCatalogue, PlainLinkKeysNameExistingDetailRows)
{
    const SampleData& d = SampleData::Get();
    for (const QString& ident : PumpMakers()) {
        const auto a = d.MakerTable(ident, "pompy.ini", "A");
        // Each pair holds a field of table A and the set of keys its detail table offers.
        const QList<QPair<QString, QSet<QString>>> links{
            {"H_ID", Values(d.MakerTable(ident, "pompy.ini", "H"), "H_ID")},
            {"G_ID", Values(d.MakerTable(ident, "pompy.ini", "G"), "G_ID")},
            {"M_ID", Values(d.MakerTable(ident, "pompy.ini", "M"), "M_ID")},
            {"TYP_ID", Values(d.MakerTable(ident, "pompy.ini", "T"), "TYP_ID")}};
        const QSet<QString> names = Values(a, "NAZWA");
        for (const Row& pump : a) {
            // A pressure set names its base pump, a row of A, in H_ID.
            const bool set = pump["OBJ_ID"].toString() == "ZHR";
            // The set built under the name BRAK-POMPY points at a missing base on purpose, so it
            // is exempt from this check.
            if (set && !pump["NAZWA"].toString().contains("BRAK-POMPY"))
                EXPECT_TRUE(names.contains(pump["H_ID"].toString())) << qPrintable(ident + " " + pump["H_ID"].toString());
            for (const auto& link : links) {
                const QString key = pump[link.first].toString();
                // An empty motor key (one Velm pump) links no motor at all.
                if (key.isEmpty() && link.first == "M_ID")
                    continue;
                // One HALV pump names a curve on purpose that the curve table lacks.
                const bool noCurve = pump["NAZWA"].toString() == HalvSystemPumps::NoCurveName && link.first == "H_ID";
                // Keys starting with "@" or "$" lead through the variant table and are left to the
                // next test. A set's H_ID holds a pump name, checked above, so only its other
                // three links are looked up here.
                if (!key.startsWith('@') && !key.startsWith('$') && !(set && link.first == "H_ID") && !noCurve) {
                    EXPECT_TRUE(link.second.contains(key)) << qPrintable(ident + " " + link.first + " " + key);
                }
            }
        }
    }
}

// Follows variant keys through the table WAR, where all rows with the same ID form one group. A
// key starting with "@" is such an ID, while "$M" or "$G" takes the value from the row chosen in
// the motor or drawing group. The chains must end at keys that exist in H, G and M.
TEST(MkDataCatalogue, VariantGroupsLeadToDetailRows)
{
    const SampleData& d = SampleData::Get();
    const auto a = d.MakerTable("SEDRN", "pompy.ini", "A");
    const auto war = d.MakerTable("SEDRN", "pompy.ini", "WAR");
    const QSet<QString> h = Values(d.MakerTable("SEDRN", "pompy.ini", "H"), "H_ID");
    const QSet<QString> g = Values(d.MakerTable("SEDRN", "pompy.ini", "G"), "G_ID");
    const QSet<QString> m = Values(d.MakerTable("SEDRN", "pompy.ini", "M"), "M_ID");
    // The description must switch variants on as well as hold the table.
    EXPECT_EQ(TIniFile(QDir(d.MakerDir("SEDRN")).filePath("pompy.ini")).ReadString("MAIN", "Warianty", ""), "1");
    QSet<QString> styles;
    for (const Row& pump : a) {
        const QString hId = pump["H_ID"].toString(), gId = pump["G_ID"].toString(), mId = pump["M_ID"].toString();
        // Notes the prefixes met: two characters tell "$M", "@G", "$G", "@M" and "@H" apart, while
        // "@@M" needs three. The check after the loop needs all six, because the branches below
        // would pass unnoticed if no pump used them.
        styles << gId.left(2) << gId.left(3) << mId.left(2) << hId.left(2);
        if (hId.startsWith('@')) { // three impeller trims
            const auto rows = RowsWith(war, "ID", hId);
            EXPECT_EQ(rows.size(), 3u);
            for (const Row& r : rows)
                EXPECT_TRUE(h.contains(r["H_ID"].toString()));
        }
        if (mId.startsWith("@")) { // motors; G follows the motor row ("$M") or its own group ("@@M")
            const auto rows = RowsWith(war, "ID", mId);
            // An empty group would leave the loop below with nothing to check.
            ASSERT_GE(rows.size(), 1u);
            for (const Row& r : rows) {
                EXPECT_TRUE(m.contains(r["M_ID"].toString()));
                const QString next = r["G_ID"].toString();
                // With "$M" the motor row's G_ID is already a key of G. Otherwise it is the ID of
                // a further group in WAR, whose rows name the drawings.
                if (gId == "$M") {
                    EXPECT_TRUE(g.contains(next));
                } else {
                    for (const Row& drawing : RowsWith(war, "ID", next))
                        EXPECT_TRUE(g.contains(drawing["G_ID"].toString()));
                }
            }
        }
        if (gId.startsWith("@G")) { // drawings; the motor follows the drawing row ("$G")
            EXPECT_EQ(mId, "$G");
            for (const Row& r : RowsWith(war, "ID", gId)) {
                EXPECT_TRUE(g.contains(r["G_ID"].toString()));
                EXPECT_TRUE(m.contains(r["M_ID"].toString()));
            }
        }
    }
    for (const char* style : {"@@M", "$M", "@G", "$G", "@M", "@H"})
        EXPECT_TRUE(styles.contains(style)) << style;
}

// Gathers all motor rows first and compares afterwards, so a third voltage fails just as a missing
// one does.
TEST(MkDataCatalogue, MotorsHaveThreePhaseAndSinglePhaseRows)
{
    const SampleData& d = SampleData::Get();
    QSet<int> voltages;
    // A list rather than a set: the comparison below also fixes the order, makers as PumpMakers()
    // gives them and rows as in their tables, and would show a motor listed twice.
    QStringList withoutCurrent;
    for (const QString& ident : PumpMakers())
        for (const Row& r : d.MakerTable(ident, "pompy.ini", "M")) {
            voltages << r["NAP"].toInt();
            if (r["PRAD"].toDouble() <= 0)
                withoutCurrent << ident + " " + r["M_ID"].toString();
            EXPECT_EQ(r["PROD"].toString(), "SEDRN");
        }
    EXPECT_EQ(voltages, (QSet<int>{230, 400}));
    // One Sedrin and one Kestrol motor lack their nameplate current, for the
    // stations' motor efficiency.
    EXPECT_EQ(withoutCurrent, (QStringList{"SEDRN 3F4-3.00", "KESTR BRAK-4.00"}));
    // The motor rows of the pump tables name motors of the motor database.
    const QSet<QString> names = Values(d.MakerTable("SEDRN", "silniki.ini", "A"), "NAZWA");
    for (const Row& r : d.MakerTable("PELVON", "pompy.ini", "M"))
        EXPECT_TRUE(names.contains(r["ID_NAZWA"].toString())) << qPrintable(r["ID_NAZWA"].toString());
}

// Walks the tree the way a pump is found: ID1 is a key of STRUCTURE, ID2 a key of "STRUCTURE:ID1"
// and ID3 a key of "STRUCTURE:ID1\ID2". A row added to table A without its tree entries fails
// here, the pressure sets included.
TEST(MkDataCatalogue, TreeReachesEveryPump)
{
    const SampleData& d = SampleData::Get();
    for (const QString& ident : PumpMakers()) {
        const TIniFile ini(QDir(d.MakerDir(ident)).filePath("pompy.ini"));
        const QStringList series = ini.ReadSection("STRUCTURE");
        for (const Row& pump : d.MakerTable(ident, "pompy.ini", "A")) {
            const QString id1 = pump["ID1"].toString(), id2 = pump["ID2"].toString(), id3 = pump["ID3"].toString();
            EXPECT_TRUE(series.contains(id1));
            EXPECT_TRUE(ini.ValueExists("STRUCTURE:" + id1, id2)) << qPrintable(ident + " " + id2);
            EXPECT_TRUE(ini.ValueExists("STRUCTURE:" + id1 + "\\" + id2, id3)) << qPrintable(ident + " " + id3);
            EXPECT_LE(id2.size(), 8); // shown padded to eight columns
        }
        for (const QString& group : ini.ReadSection("GRUPY")) {
            // A group key with a leading backslash names its section directly, so "\X" means
            // section "X", while a plain "X" means "GRUPY:X".
            const QString section = group.startsWith('\\') ? group.mid(1) : "GRUPY:" + group;
            ASSERT_TRUE(ini.SectionExists(section)) << qPrintable(section);
            // The series is what follows the first dot, so "A.B" refers to series "B"; an entry
            // without a dot gives an empty name and fails.
            for (const QString& include : ini.ReadSection(section))
                EXPECT_TRUE(series.contains(include.section('.', 1))) << qPrintable(include);
        }
        // The description names the pump field that holds the area key. It is put in upper case
        // below, as the rows are keyed by upper-case field names.
        const QString areaField = ini.ReadString("OBSZARY", "Field", "");
        ASSERT_FALSE(areaField.isEmpty());
        // A pump without an area key is drawn on its own (a curve or its field).
        for (const Row& pump : d.MakerTable(ident, "pompy.ini", "A"))
            if (const QString area = pump[areaField.toUpper()].toString(); !area.isEmpty())
                EXPECT_TRUE(ini.ValueExists("OBSZARY", area)) << qPrintable(area);
    }
    const TIniFile sedrn(QDir(d.MakerDir("SEDRN")).filePath("pompy.ini"));
    EXPECT_EQ(sedrn.ReadString("STRUCT_ROOT", "_ROOT_", "").section('|', 1), "/FLDNAME=_ROOT_");
}

// Decodes every record of the picture table by its CLASSNAME, then checks that the pump types
// refer to records that exist. Any class other than text, RTF and .JPG is read as a BMP, so a new
// kind of record needs its own branch.
TEST(MkDataCatalogue, PictureRecordsDecode)
{
    const SampleData& d = SampleData::Get();
    for (const QString& ident : PumpMakers()) {
        const auto b = d.MakerTable(ident, "pompy.ini", "B");
        const QSet<QString> ids = Values(b, "ID");
        EXPECT_TRUE(ids.contains("LOGO") && ids.contains("ADRES")) << qPrintable(ident);
        for (const Row& r : b) {
            const QByteArray data = r["DATA"].toByteArray();
            const QString kind = r["CLASSNAME"].toString();
            if (kind == ".TXT") {
                EXPECT_FALSE(Cp1250::decode(data).trimmed().isEmpty());
            } else if (kind == ".RTF") {
                // Looks only at the two ends, the RTF header and the closing brace; trimmed()
                // allows for a line break after the brace.
                EXPECT_TRUE(data.startsWith("{\\rtf1") && data.trimmed().endsWith('}'));
            } else {
                EXPECT_FALSE(QImage::fromData(data, kind == ".JPG" ? "JPG" : "BMP").isNull())
                    << qPrintable(ident + " " + r["ID"].toString());
            }
        }
        // Of the three fields only CHAR may be empty; an empty photo or description key fails.
        for (const Row& t : d.MakerTable(ident, "pompy.ini", "T"))
            for (const char* field : {"ZDJECIE", "CHAR", "OPIS"}) // no picture: the diagram is drawn
                EXPECT_TRUE(ids.contains(t[field].toString()) || (field == QLatin1String("CHAR") && t[field].toString().isEmpty()));
    }
}

// Opens each drawing a G row names and reads it as DXF text, in which a line with a group code is
// followed by a line with its value. Code 1 carries a text, and a text "#NAME" is a placeholder
// that needs a field NAME in the same row.
TEST(MkDataCatalogue, DrawingsHoldPlaceholdersOfDimensionFields)
{
    const SampleData& d = SampleData::Get();
    for (const QString& ident : PumpMakers()) {
        const auto g = d.MakerTable(ident, "pompy.ini", "G");
        for (const Row& r : g) {
            for (const char* field : {"G_MET", "G_AGR"}) {
                const QString name = r[field].toString();
                if (name.isEmpty())
                    continue;
                // As the card looks: "name.dxf", the name as it stands, "r_IDENT.name".
                const QDir schematy(QDir(d.MakerDir(ident)).filePath("schematy"));
                // Each later name is tried only while the one before does not exist. If none does,
                // the last one stays and the failed open reports it.
                QString file = schematy.filePath(name + ".dxf");
                for (const QString& other : {name, "r_" + ident + "." + name})
                    if (!QFile::exists(file))
                        file = schematy.filePath(other);
                QFile f(file);
                ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
                const QStringList lines = Cp1250::decode(f.readAll()).split("\r\n");
                // The file ends with a line break, so split leaves an empty last piece: "0",
                // "EOF", "" has its "EOF" at size - 2.
                EXPECT_EQ(lines.value(lines.size() - 2), "EOF");
                int placeholders = 0;
                // Stops one line early because each step also looks at the next line. The code is
                // trimmed since DXF writers may pad it with blanks.
                for (int i = 0; i + 1 < lines.size(); ++i)
                    if (lines[i].trimmed() == "1" && lines[i + 1].startsWith('#')) {
                        ++placeholders;
                        EXPECT_TRUE(r.contains(lines[i + 1].mid(1).toUpper())) << qPrintable(lines[i + 1]);
                    }
                // Without a lower bound, a drawing with no placeholders at all would pass.
                EXPECT_GE(placeholders, 5);
            }
            EXPECT_TRUE(QFile::exists(QDir(d.MakerDir(ident)).filePath("pdf/" + r["PDF"].toString() + ".pdf")));
        }
    }
}

// The replacement list is a database of its own, reached through the "Zamien" entry of pompy.ini.
// PROD must be a key of its tree, and POMPY holds names split by semicolons, each of which has to
// be a NAZWA in ZORV's pump table.
TEST(MkDataCatalogue, ReplacementsNameOwnPumpsOfZorv)
{
    const SampleData& d = SampleData::Get();
    const TIniFile pumps(QDir(d.MakerDir("ZORV")).filePath("pompy.ini"));
    const QString file = pumps.ReadString("FILES", "Zamien", "");
    ASSERT_FALSE(file.isEmpty());
    const auto rows = d.MakerTable("ZORV", file, "A");
    ASSERT_FALSE(rows.empty());
    const QSet<QString> own = Values(d.MakerTable("ZORV", "pompy.ini", "A"), "NAZWA");
    const TIniFile tree(QDir(d.MakerDir("ZORV")).filePath(file));
    for (const Row& r : rows) {
        EXPECT_TRUE(tree.ValueExists("STRUCTURE:ZAM", r["PROD"].toString()));
        for (const QString& name : r["POMPY"].toString().split(';', Qt::SkipEmptyParts))
            EXPECT_TRUE(own.contains(name.trimmed())) << qPrintable(name);
    }
}
