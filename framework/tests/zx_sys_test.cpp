/*
 * Pins down the edge cases of the string, switch, percent-variable and file-name helpers, mostly
 * as literal inputs with their expected results. The string tests need no set-up and do not depend
 * on each other. The file tests work in a temporary folder, and the renaming steps there form a
 * chain in which each uses the file left by the one before.
 */
#include "zx_sys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(zx_sys, TrimPadRepeat)
{
    // Only spaces are trimmed. A tab stops the trimming, so the tab at the end stays while the
    // space after it goes.
    EXPECT_EQ(StrTrimSpaces("  a b \t "), "a b \t");
    EXPECT_EQ(StrTrimSpaces("\t a "), "\t a");
    EXPECT_EQ(StrPadLeft("7", 3, u'0'), "007");
    // Padding also cuts: text longer than the width keeps its first characters, even when padding
    // on the left.
    EXPECT_EQ(StrPadLeft("12345", 3, u'0'), "123");
    EXPECT_EQ(StrPadRight("AB", 4, u'.'), "AB..");
    EXPECT_EQ(StrPadRight("ABCDE", 2, u'.'), "AB");
    EXPECT_EQ(StrRepeat("ab", 3), "ababab");
    EXPECT_EQ(StrRepeat("ab", -1), "");
    // Only the letters a to z are raised; ą stays as it is.
    EXPECT_EQ(StrUpCase(QStringLiteral("ąbc-xyz")), QStringLiteral("ąBC-XYZ"));
}

TEST(zx_sys, LeftRightCut)
{
    EXPECT_EQ(StrLeft("abcdef", 2), "ab");
    // A negative count is a position from the end: -1 keeps all six characters, and -2 keeps 6 - 2
    // + 1 = 5. StrRight mirrors this, so -3 starts at the fourth character and gives cdef.
    EXPECT_EQ(StrLeft("abcdef", -1), "abcdef");
    EXPECT_EQ(StrLeft("abcdef", -2), "abcde");
    EXPECT_EQ(StrLeft("abc", -10), "");
    EXPECT_EQ(StrRight("abcdef", 2), "ef");
    EXPECT_EQ(StrRight("abcdef", -3), "cdef");
    EXPECT_EQ(StrRight("ab", 5), "ab");
    EXPECT_EQ(StrRight("ab", -5), "");
    EXPECT_EQ(StrCutRight("abcdef", 2), "abcd");
    EXPECT_EQ(StrCutRight("ab", 5), "");
    EXPECT_EQ(StrCutLeft("abcdef", 2), "cdef");
    EXPECT_EQ(StrCutLeft("ab", 5), "");
}

TEST(zx_sys, SearchAndTests)
{
    EXPECT_EQ(StrBefore(";", "A;B;C"), "A");
    EXPECT_EQ(StrAfter(";", "A;B;C"), "B;C");
    // Without the separator the two differ: StrAfter gives an empty string, StrBefore the whole
    // text.
    EXPECT_EQ(StrAfter(";", "ABC"), "");
    EXPECT_EQ(StrBefore(";", "ABC"), "ABC");
    EXPECT_TRUE(StrStartsWith("", "abc"));
    EXPECT_TRUE(StrStartsWith("ab", "abc"));
    EXPECT_FALSE(StrStartsWith("AB", "abc"));
    EXPECT_TRUE(StrIsDigits("  42 "));
    EXPECT_FALSE(StrIsDigits(""));
    EXPECT_FALSE(StrIsDigits(" - 1"));
    EXPECT_FALSE(StrIsDigits("\t42"));
    EXPECT_TRUE(IsBlankChar(u'\t'));
    EXPECT_FALSE(IsDigitChar(u'a'));
    EXPECT_TRUE(StrInDelimList("PIPES", "/PUMPS/PIPES/MOTORS/TANKS/", "/"));
    EXPECT_FALSE(StrInDelimList("PUMP", "/PUMPS/PIPES/MOTORS/TANKS/", "/"));
    // An entry needs the delimiter on both sides, and the first A has none before it.
    EXPECT_FALSE(StrInDelimList("A", "A/B/", "/"));
}

TEST(zx_sys, Switches)
{
    EXPECT_EQ(GetSwitchStr("X /T=abc def", "T", "z"), "abc");
    EXPECT_EQ(GetSwitchStr("/T=\"a b\" /C=1", "T", "z"), "a b");
    // A quoted value that is never closed runs to the end of the text.
    EXPECT_EQ(GetSwitchStr("/T=\"a b", "T", "z"), "a b");
    EXPECT_EQ(GetSwitchStr("/C=1", "T", "z"), "z");
    EXPECT_EQ(GetSwitchStr("/t=1", "T", "z"), "z");
    // A switch that is present but empty gives an empty string, not the default. GetSwitchInt does
    // fall back to the default, since an empty value is no number.
    EXPECT_EQ(GetSwitchStr("/T=", "T", "z"), "");
    EXPECT_EQ(GetSwitchStr("/T=   ", "T", "z"), "");
    EXPECT_EQ(GetSwitchInt("/N=12 /M=x", "N", 0), 12);
    EXPECT_EQ(GetSwitchInt("/N=12 /M=x", "M", 5), 5);
    EXPECT_EQ(GetSwitchInt("Caption|/T=A /COLOR=$FF", "COLOR", -1), 255);
    EXPECT_EQ(GetSwitchInt("/COLOR=", "COLOR", -1), -1);
}

TEST(zx_sys, PercentVars)
{
    EXPECT_EQ(ExpandPercentVars("%A%\\x", {"A"}, {"C:"}), "C:\\x");
    // An unknown name loses its percent signs and stays as plain text.
    EXPECT_EQ(ExpandPercentVars("%B%", {"A"}, {"C:"}), "B");
    EXPECT_EQ(ExpandPercentVars("%%x", {"A"}, {"C:"}), "x");
    // Values are expanded in turn: B becomes %A%\sub, and A inside it becomes D:. The second B
    // expands again, because the first expansion has already finished.
    EXPECT_EQ(ExpandPercentVars("%B%|%B%", {"A", "B"}, {"D:", "%A%\\sub"}), "D:\\sub|D:\\sub");
    EXPECT_EQ(ExpandPercentVars("a%A", {"A"}, {"1"}), "a1");
}

// A gives %B%, B gives %A%, and there A is met inside its own expansion, so its value %B% is put
// in unexpanded.
TEST(zx_sys, PercentVarsCycleEnds)
{
    // A value met again inside its own expansion is taken as written.
    EXPECT_EQ(ExpandPercentVars("%A%", {"A", "B"}, {"%B%", "%A%"}), QStringLiteral("%B%"));
}

TEST(zx_sys, SafeFileNameReplacesWhatFileNamesCannotHold)
{
    EXPECT_EQ(SafeFileName(QStringLiteral("HX 50-160/2 \"a\" 'b' *,.<>?\\ ł")),
              QStringLiteral("HX 50-160_2 _a_ _b_ _______ ł"));
}

TEST(zx_sys, RenameFileExt)
{
    QTemporaryDir dir;
    // The dot in the folder name would mislead a search for the extension that looked at the whole
    // path.
    const QString folder = dir.filePath("a.b");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString file = folder + "/file";
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_EQ(RenameFileExt(file, "txt"), folder + "/file.txt");
    EXPECT_TRUE(QFileInfo::exists(folder + "/file.txt"));
    // The new extension may come with or without its dot.
    EXPECT_EQ(RenameFileExt(folder + "/file.txt", ".old"), folder + "/file.old");
    EXPECT_TRUE(QFileInfo::exists(folder + "/file.old"));
    EXPECT_EQ(RenameFileExt("c:\\a.b\\file", "txt"), "c:\\a.b\\file.txt");
    EXPECT_EQ(RenameFileExt("c:\\data.dbf", ".old"), "c:\\data.old");
    // A name that is nothing but an extension has no base to keep, so the result is empty.
    EXPECT_EQ(RenameFileExt(".dbf", "old"), "");
}

TEST(zx_sys, TempFilesAndVersion)
{
    QTemporaryDir dir;
    const QString name = CreateTempFileName("vx", dir.path());
    EXPECT_TRUE(QFileInfo(name).fileName().startsWith("vx"));
    EXPECT_TRUE(QFileInfo::exists(name));
    // The first call has already created its file, so a second call must find another name.
    EXPECT_NE(CreateTempFileName("vx", dir.path()), name);
    EXPECT_TRUE(GetTempDir().endsWith(u'/'));
    // Starting from -1 shows that the call really sets the numbers, as 0 is a valid result.
    int major = -1, minor = -1, release = -1, build = -1;
    GetExeVersion(major, minor, release, build);
    EXPECT_EQ(QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(release), QStringLiteral(TARSIL_VERSION));
    EXPECT_EQ(build, 0);
}
