/*
 * Checks that an INI file can be read and edited without disturbing the bytes nobody changed. Text
 * is encoded to CP1250 and given to a TIniFile either as a file in a temporary folder or straight
 * through SetBytes. Lookups then go by section and key, while edits show at once in Bytes() and
 * reach the disk with UpdateFile. Several tests compare whole byte arrays, so line endings,
 * blanks, comments and the order of lines count as much as the values.
 */
#include "Cp1250.h"
#include "IniFile.h"

#include <memory>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// The file is closed when f goes out of scope, so the bytes are on disk before the caller opens
// the same path. A failed ASSERT leaves this helper only; the calling test runs on.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TIniFile FromText(const QString& text)
{
    // The braces matter: with QString() this line would declare a function instead of an object.
    TIniFile ini(QString{});
    ini.SetBytes(Cp1250::encode(text));
    return ini;
}

} // namespace

TEST(IniFile, PolishKeyChangedEveryOtherLineByteIdentical)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("JVW.INI");
    const QString before = QStringLiteral(
        ";VUXNORM FILE  ustawienia\r\n"
        "[Opcje]\r\n"
        "Język = PL\r\n"
        "  Wątek=ąęłóśżź   \r\n"
        "\r\n"
        "; komentarz\r\n"
        "[TarsilGlowneOkno]\r\n"
        "Zoomed=1\r\n"
        "bez znaku równości\r\n"
        "[Producenci]\r\n"
        "DefaultPath=C:\\Dane\\");
    WriteAll(path, Cp1250::encode(before));

    TIniFile ini(path);
    // Letter case is ignored for Polish letters too: JĘZYK finds Język.
    EXPECT_EQ(ini.ReadString("OPCJE", QStringLiteral("JĘZYK"), "xx"), "PL");
    EXPECT_EQ(ini.ReadString("opcje", QStringLiteral("wątek"), "xx"), QStringLiteral("ąęłóśżź"));
    ini.WriteString("Opcje", QStringLiteral("Język"), "EN");
    ini.UpdateFile();

    const QByteArray after = ReadAll(path);
    // Only the value may differ: the blanks around the equals sign, the line without one and the
    // last line without a line break all stay as they were.
    const QByteArray expected = Cp1250::encode(QString(before).replace(QStringLiteral("Język = PL"), QStringLiteral("Język = EN")));
    EXPECT_EQ(after, expected);
    // A new object reads the file again, so the value comes from the disk and not from the memory
    // of ini.
    EXPECT_EQ(TIniFile(path).ReadString("Opcje", QStringLiteral("Język"), ""), "EN");
}

TEST(IniFile, UnchangedFileWritesBackTheSameBytesWithLfEndings)
{
    const QByteArray bytes = "[a]\nx=1\n;c\n\n[b]\ny = 2";
    TIniFile ini(QString{});
    ini.SetBytes(bytes);
    EXPECT_EQ(ini.Bytes(), bytes);
    ini.WriteString("b", "z", "3");
    // The last line had no line break, so one is added before the new key; it is LF like the rest
    // of the text, not CRLF.
    EXPECT_EQ(ini.Bytes(), QByteArray("[a]\nx=1\n;c\n\n[b]\ny = 2\nz=3\n"));
}

TEST(IniFile, CaseInsensitiveFirstDuplicateWinsAndOrderKept)
{
    // One text holds a key before any section, a key repeated in another case and a section that
    // opens twice. Both parts of BASES are read as one section, under the spelling met first.
    const TIniFile ini = FromText(
        "top=ignored\n[BASES]\nPUMPS=p.ini\nmotors=m.ini\nPumps=second\n"
        "[Nadb/STAL]\nK=1\n[STRUCTURE:K\\K2]\nA=b\n[bases]\nTANKS=t.ini\n");
    EXPECT_EQ(ini.ReadString("bases", "pumps", ""), "p.ini");
    EXPECT_EQ(ini.ReadSection("Bases"), (QStringList{"PUMPS", "motors", "Pumps", "TANKS"}));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"BASES", "Nadb/STAL", "STRUCTURE:K\\K2"}));
    EXPECT_EQ(ini.ReadString("nadb/stal", "k", ""), "1");
    EXPECT_EQ(ini.ReadString("structure:k\\k2", "A", ""), "b");
    // The repeated key stays in the list but carries the value a lookup by name finds, so Pumps
    // shows p.ini and not second.
    EXPECT_EQ(ini.ReadSectionValues("BASES"),
              (QStringList{"PUMPS=p.ini", "motors=m.ini", "Pumps=p.ini", "TANKS=t.ini"}));
    EXPECT_EQ(ini.ReadString("", "top", "d"), "d");
}

TEST(IniFile, TypedReadsAndDefaults)
{
    const TIniFile ini = FromText(
        "[s]\ni=42\nh=$1F\nbad=12abc\nf=2.5\nfc=2,5\nfbad=x\nb1=1\nb0=0\nbx=tak\nempty=\n");
    EXPECT_EQ(ini.ReadInteger("s", "i", 0), 42);
    // A dollar sign marks a hexadecimal number: $1F = 1 * 16 + 15 = 31.
    EXPECT_EQ(ini.ReadInteger("s", "h", 0), 31);
    // A number followed by letters is no number at all: the default 7 comes back, not 12.
    EXPECT_EQ(ini.ReadInteger("s", "bad", 7), 7);
    EXPECT_EQ(ini.ReadInteger("s", "missing", 7), 7);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("s", "f", 0), 2.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("s", "fc", 0), 2.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("s", "fbad", -1), -1);
    EXPECT_TRUE(ini.ReadBool("s", "b1", false));
    EXPECT_FALSE(ini.ReadBool("s", "b0", true));
    EXPECT_TRUE(ini.ReadBool("s", "bx", true));
    // A key that is present with an empty value gives the empty text; the default is for missing
    // keys.
    EXPECT_EQ(ini.ReadString("s", "empty", "d"), "");
    EXPECT_TRUE(ini.ValueExists("S", "EMPTY"));
    EXPECT_FALSE(ini.ValueExists("s", "nothing"));
}

TEST(IniFile, WritesNewKeysAndSectionsAndTypedValues)
{
    TIniFile ini = FromText("[a]\r\nx=1\r\n\r\n[b]\r\n");
    ini.WriteString("A", "y", "2");
    ini.WriteInteger("b", "n", -5);
    ini.WriteFloat("c", "f", 0.1);
    ini.WriteBool("c", "b", true);
    ini.WriteString("c", "multi", "a\r\nb");
    // The new y goes after the last key of its section, before the blank line, and a new section
    // gets a blank line ahead of it. The CR and LF inside the value become two blanks, since a
    // real line break would split the entry.
    EXPECT_EQ(ini.Bytes(), QByteArray("[a]\r\nx=1\r\ny=2\r\n\r\n[b]\r\nn=-5\r\n\r\n[c]\r\nf=0.1\r\nb=1\r\nmulti=a  b\r\n"));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("c", "f", 0), 0.1);
}

TEST(IniFile, EraseSectionAndDeleteKey)
{
    TIniFile ini = FromText("[a]\nx=1\ny=2\nX=3\n[b]\nz=1\n[A]\nx=4\n");
    // Deleting takes out every match: x, its duplicate X and the x under the second heading [A].
    // Otherwise a later duplicate would surface as the value.
    ini.DeleteKey("A", "x");
    EXPECT_FALSE(ini.ValueExists("a", "x"));
    EXPECT_EQ(ini.ReadSection("a"), QStringList{"y"});
    // Both headings go with their lines, leaving only [b].
    ini.EraseSection("a");
    EXPECT_FALSE(ini.SectionExists("a"));
    EXPECT_EQ(ini.Bytes(), QByteArray("[b]\nz=1\n"));
}

TEST(IniFile, SectionWithoutKeysDoesNotExist)
{
    const TIniFile ini = FromText("[empty]\n; only a comment\n[full]\nk=v\n");
    EXPECT_FALSE(ini.SectionExists("empty"));
    EXPECT_TRUE(ini.SectionExists("FULL"));
}

TEST(IniFile, MalformedLinesAreSkipped)
{
    // A heading without its closing bracket still opens section a, and a doubled bracket still
    // gives b. Lines with no name or no equals sign yield no key.
    const TIniFile ini = FromText("[a\nk=1\n=novalue\nnoequals\n]x[\n[b]]\nj=2\n\x01\x02=3\n");
    EXPECT_EQ(ini.ReadString("a", "k", ""), "1");
    EXPECT_EQ(ini.ReadSection("a"), QStringList{"k"});
    EXPECT_EQ(ini.ReadString("b", "j", ""), "2");
}

TEST(IniFile, NamesAndValuesAreReadTrimmedWhateverTheirBlanks)
{
    // Only the first equals sign splits a line, so k==v= has the value =v=. Blanks are cut at the
    // ends and kept inside.
    const struct {
        const char* line;
        const char* key;
        const char* value;
    } cases[] = {
        {"k=v", "k", "v"},
        {"  k  =  v  w  ", "k", "v  w"},
        {"\tk\t=\tv\t", "k", "v"},
        {"k=", "k", ""},
        {"k =   ", "k", ""},
        {"k==v=", "k", "=v="},
        {"Ł ó=ż ź", "Ł ó", "ż ź"},
    };
    for (const auto& c : cases) {
        const TIniFile ini = FromText(QStringLiteral("  [ s p ]  \n") + QString::fromUtf8(c.line) + u'\n');
        EXPECT_EQ(ini.ReadSections(), QStringList{"s p"}) << c.line;
        EXPECT_EQ(ini.ReadSection("S P"), QStringList{QString::fromUtf8(c.key)}) << c.line;
        EXPECT_EQ(ini.ReadString(" s p ", QString::fromUtf8(c.key), "-"), QString::fromUtf8(c.value)) << c.line;
    }
}

TEST(IniFile, MissingFileIsEmptyAndUpdateCreatesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new.ini");
    TIniFile ini(path);
    // A missing file raises nothing here; it reads as having no sections.
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    ini.WriteString(QStringLiteral("Łódź"), "k", QStringLiteral("żółw"));
    ini.UpdateFile();
    EXPECT_EQ(ReadAll(path), Cp1250::encode(QStringLiteral("[Łódź]\r\nk=żółw\r\n")));
}

TEST(IniFile, UnwritableFolderRaises)
{
    QTemporaryDir dir;
    TIniFile ini(dir.filePath("no/such/folder/x.ini"));
    // The write succeeds because it only touches memory; the missing folder matters first in
    // UpdateFile.
    ini.WriteString("a", "b", "c");
    EXPECT_THROW(ini.UpdateFile(), EInOutError);
}

TEST(IniFile, ArbitraryBytesReadAndWriteBackUnchanged)
{
    // The fixed seed gives the same 200 texts on each run, so a failure can be repeated.
    std::mt19937 random(1250);
    // The text contains a zero byte, so its length comes from sizeof, less one for the terminator.
    // CP1250 assigns no character to 0x81, yet it too must come back unchanged.
    const char alphabet[] = "[]=;\r\n \tab\x00\xea\x81";
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes;
        const int size = static_cast<int>(random() % 200);
        for (int i = 0; i < size; ++i)
            bytes.append(alphabet[random() % (sizeof alphabet - 1)]);
        TIniFile ini(QString{});
        ini.SetBytes(bytes);
        EXPECT_EQ(ini.Bytes(), bytes);
        // No values are checked here: reading whatever names the random bytes produce just has to
        // finish.
        for (const QString& section : ini.ReadSections())
            for (const QString& key : ini.ReadSection(section))
                ini.ReadString(section, key, QString());
        ini.WriteString("a", "b", "c");
        EXPECT_EQ(ini.ReadString("A", "B", ""), "c");
    }
}

// The lines read point into the file's decoded text: a copy keeps reading
// them after its original is gone or has read another file.
TEST(IniFile, CopiesKeepTheirLinesWhenTheOriginalGoesOrReadsAgain)
{
    // Held by pointer so that the test can destroy the original while both copies live on.
    auto original = std::make_unique<TIniFile>(FromText("[Główna]\nKlucz = wartość\n[b]\nx=1\n"));
    const TIniFile copy = *original;
    TIniFile second = *original;
    original->SetBytes("[inna]\ny=2\n");
    EXPECT_EQ(original->ReadString("Główna", "Klucz", "brak"), "brak");
    original.reset();
    // A write to one copy must not show in the other, which the last two checks compare.
    second.WriteString("b", "x", "22");
    EXPECT_EQ(copy.ReadString("główna", "klucz", ""), "wartość");
    EXPECT_EQ(copy.Bytes(), Cp1250::encode("[Główna]\nKlucz = wartość\n[b]\nx=1\n"));
    EXPECT_EQ(second.Bytes(), Cp1250::encode("[Główna]\nKlucz = wartość\n[b]\nx=22\n"));
}
