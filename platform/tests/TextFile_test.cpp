/*
 * Checks that text files go through Cp1250 in both directions, and how line ends, empty files and
 * unusable paths are handled.
 */
#include "Cp1250.h"
#include "TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TextFile, ReadsCrLfAndLfAndWritesCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Mixes both line ends, includes an empty line and leaves the last line unterminated.
        f.write(Cp1250::encode(QStringLiteral("Zażółć\r\ngęślą\n\r\njaźń")));
    }
    const QStringList lines = ReadTextLines(path);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Zażółć"), QStringLiteral("gęślą"), QString(), QStringLiteral("jaźń")}));

    WriteTextLines(path, lines);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Writing ends the last line too, and reading back must not turn that final CR LF into an
    // extra empty line.
    EXPECT_EQ(f.readAll(), Cp1250::encode(QStringLiteral("Zażółć\r\ngęślą\r\n\r\njaźń\r\n")));
    EXPECT_EQ(ReadTextLines(path), lines);
}

TEST(TextFile, EmptyFileHasNoLines)
{
    QTemporaryDir dir;
    WriteTextLines(dir.filePath("e.txt"), {});
    EXPECT_TRUE(ReadTextLines(dir.filePath("e.txt")).isEmpty());
}

TEST(TextFile, MissingFileRaises)
{
    QTemporaryDir dir;
    EXPECT_THROW(ReadTextLines(dir.filePath("none.txt")), EInOutError);
    // The parent directories do not exist, so the file cannot be created.
    EXPECT_THROW(WriteTextLines(dir.filePath("no/dir/x.txt"), {"a"}), EInOutError);
}
