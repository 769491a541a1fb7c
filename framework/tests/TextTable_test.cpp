/*
 * Tests the table of numbered texts and the language files that fill it. Entries have the form
 * ":number;text"; the TextTable tests feed them as strings to a local table, while the
 * LanguageFiles tests write .lng files and go through LoadLanguage and GetLngText. Those functions
 * share one global table that keeps its texts from load to load, so tests expecting an empty text
 * use numbers no other test here loads.
 */
#include "TextTable.h"

#include "Cp1250.h"
#include "Exception.h"
#include "Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class LanguageFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedDir = ProgramDir;
        // LoadLanguage looks in the global ProgramDir, which must end with a separator. TearDown
        // puts the old value back.
        ProgramDir = dir.path() + u'/';
    }
    void TearDown() override { ProgramDir = savedDir; }

    QTemporaryDir dir;
    QString savedDir;
};

} // namespace

TEST(TextTable, LaterEntryReplacesAndEmptyEntryClears)
{
    TTextTable t;
    t.LoadFromText(":15;Pompa\n:15;Pompy\n");
    EXPECT_EQ(t.Get(15), "Pompy");
    // A second load works on the same table, so an empty text removes what the first one stored.
    t.LoadFromText(":15;\n");
    EXPECT_EQ(t.Get(15), "");
}

TEST(TextTable, EntryForNumberZeroChangesNothing)
{
    TTextTable t;
    t.LoadFromText(":0;Zero\n:1;Jeden\n");
    EXPECT_EQ(t.Get(0), "");
    EXPECT_EQ(t.Get(1), "Jeden");
}

TEST(TextTable, OnlyTheFirstSemicolonAfterTheNumberIsSkipped)
{
    TTextTable t;
    t.LoadFromText(":7 ; Tekst; z średnikiem\r\n");
    // The space before the semicolon is skipped; the one after it and the later semicolon belong
    // to the text, and the CR does not.
    EXPECT_EQ(t.Get(7), " Tekst; z średnikiem");
}

TEST(TextTable, SkippingToTheSemicolonGoesOnIntoFollowingLines)
{
    TTextTable t;
    t.LoadFromText(":8 opis\nciąg dalszy; Tekst\n:9;Dziewięć");
    EXPECT_EQ(t.Get(8), " Tekst");
    EXPECT_EQ(t.Get(9), "Dziewięć");
}

TEST(TextTable, CommentsBlanksAndStrayCharactersAreSkipped)
{
    TTextTable t;
    // A # hides the rest of its line, even an entry in it; other stray characters are passed over
    // up to the next colon.
    t.LoadFromText("#[.lng file][English]\n\n   \t:10;Ten\n# :11;comment\nxx :12;Twelve\n");
    EXPECT_EQ(t.Get(10), "Ten");
    EXPECT_EQ(t.Get(11), "");
    EXPECT_EQ(t.Get(12), "Twelve");
}

TEST(TextTable, DamagedEntriesAreSkippedAndTheRestIsRead)
{
    TTextTable t;
    t.LoadFromText(":abc;zly numer\n:99999999;za duzy\n:-5;ujemny\n:13;Trzynaście\n:32767;Ostatni\n:32768;Poza\n");
    EXPECT_EQ(t.Get(13), "Trzynaście");
    EXPECT_EQ(t.Get(32767), "Ostatni");
    // The minus sign is not dropped, which would have stored the text under 5. 32767 is the
    // highest number, and Get answers with an empty text outside the range.
    EXPECT_EQ(t.Get(5), "");
    EXPECT_EQ(t.Get(32768), "");
    EXPECT_EQ(t.Get(-1), "");
}

TEST(TextTable, EntryWithoutSemicolonAtEndOfFileClearsItsNumber)
{
    TTextTable t;
    // The search for the semicolon reaches the end of the text, so the entry counts as empty and
    // replaces the earlier one.
    t.LoadFromText(":20;Dwadzieścia\n:20 bez srednika");
    EXPECT_EQ(t.Get(20), "");
}

TEST_F(LanguageFiles, LoadsNumberedTextsInCodePage1250)
{
    // The bytes are ąćę and Ś in code page 1250. The literal is split after \x8c because the
    // following c would be read as another hex digit.
    WriteFile(dir.filePath("EN.lng"),
              "#[.lng file][English]\r\n:10;Pumps \xb9\xe6\xea\r\n:220;Fittings\r\n:2500;\x8c" "cieki\r\n");
    LoadLanguage("en");
    EXPECT_EQ(GetLanguage(), "EN");
    EXPECT_EQ(GetLngText(10), "Pumps ąćę");
    EXPECT_EQ(GetLngText(220), "Fittings");
    EXPECT_EQ(GetLngText(2500), "Ścieki");
    EXPECT_EQ(GetLngText(0), "");
}

TEST_F(LanguageFiles, MissingFileLoadsNothingButKeepsTheCode)
{
    LoadLanguage("de");
    EXPECT_EQ(GetLanguage(), "DE");
    EXPECT_EQ(GetLngText(31000), "");
}

TEST_F(LanguageFiles, LoadingAddsToTextsOfEarlierLanguage)
{
    WriteFile(dir.filePath("A.lng"), ":30001;a1\n:30002;a2\n");
    WriteFile(dir.filePath("B.lng"), ":30002;b2\n");
    LoadLanguage("A");
    LoadLanguage("B");
    EXPECT_EQ(GetLngText(30001), "a1");
    EXPECT_EQ(GetLngText(30002), "b2");
}

TEST_F(LanguageFiles, ListsLanguagesWithNamesFromFirstLine)
{
    WriteFile(dir.filePath("EN.lng"), "#[.lng file][English]\n:1;x\n");
    WriteFile(dir.filePath("PL.v2.lng"), "#[.lng file] [Polski] reszta\n");
    WriteFile(dir.filePath("XX.lng"), "no marker [Name]\n");
    WriteFile(dir.filePath("notes.txt"), "#[.lng file][Not a language]\n");
    QStringList list{"stale"};
    ListLanguages(list);
    // The code ends at the first dot, text after the name is ignored, and a file without the
    // marker is listed with an empty name. The stale entry is gone.
    EXPECT_EQ(list, QStringList({"EN English", "PL Polski", "XX "}));
}

TEST_F(LanguageFiles, CodeLeadingOutOfTheFolderLoadsNothingWithoutError)
{
    WriteFile(dir.filePath("EN.lng"), ":30003;x\n");
    // EN.lng lies inside the folder, so its text would turn up if the leading "../" were simply
    // dropped.
    EXPECT_NO_THROW(LoadLanguage("../EN"));
    EXPECT_EQ(GetLngText(30003), "");
}
