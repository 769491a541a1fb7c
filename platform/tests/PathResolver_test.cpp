/*
 * Checks how a name found in data becomes a path on disk. Each test gets a fresh temporary folder
 * with a small data tree, and ResolvePath matches the parts of a name to what exists there, in any
 * letter case and with either slash. A name leading out of the root raises EInOutError unless the
 * caller passes AllowOutside.
 */
#include "PathResolver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PathResolverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The root lies one level down, so that outside.txt can sit beside it and still be removed
        // with the temporary folder.
        root_ = QDir(tmp_.path()).filePath("data");
        ASSERT_TRUE(QDir().mkpath(root_ + "/dane"));
        ASSERT_TRUE(QDir().mkpath(root_ + "/Schematy"));
        Touch(root_ + "/dane/a_sedv.dbf");
        Touch(root_ + "/Schematy/X.dxf");
        Touch(tmp_.path() + "/outside.txt");
    }

    static void Touch(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    QTemporaryDir tmp_;
    QString root_;
};

} // namespace

TEST_F(PathResolverTest, FindsTheFileInAnyLetterCase)
{
    EXPECT_EQ(ResolvePath(root_, "Dane\\A_SEDV.DBF"), root_ + "/dane/a_sedv.dbf");
    EXPECT_EQ(ResolvePath(root_, "\\schematy\\x.dxf"), root_ + "/Schematy/X.dxf");
    EXPECT_EQ(ResolvePath(root_, "DANE/./A_sedv.dbf"), root_ + "/dane/a_sedv.dbf");
    // A step up is accepted while the path stays inside the root.
    EXPECT_EQ(ResolvePath(root_, "schematy\\..\\dane\\A_SEDV.dbf"), root_ + "/dane/a_sedv.dbf");
    EXPECT_EQ(ResolvePath(root_ + "/", "dane"), root_ + "/dane");
    EXPECT_EQ(ResolvePath(root_, ""), root_);
}

TEST_F(PathResolverTest, MissingPartsAreJoinedAsWritten)
{
    // DANE takes the spelling on disk; from the first missing part on, the name's own spelling
    // stays.
    EXPECT_EQ(ResolvePath(root_, "DANE\\Nowy\\Plik.txt"), root_ + "/dane/Nowy/Plik.txt");
    EXPECT_EQ(ResolvePath(root_, "brak.dbf"), root_ + "/brak.dbf");
}

TEST_F(PathResolverTest, NamesFromDataCannotLeaveTheFolder)
{
    // The second name goes one level down and two up, ending above the root.
    for (const char* name : {"..\\outside.txt", "dane\\..\\..\\outside.txt", "C:\\x.dbf", "c:x", "\\\\server\\x", "//server/x"})
        EXPECT_THROW(ResolvePath(root_, name), EInOutError) << name;
}

TEST_F(PathResolverTest, CallerMayAllowLeavingTheFolder)
{
    EXPECT_EQ(ResolvePath(root_, "..\\OUTSIDE.TXT", TPathScope::AllowOutside), tmp_.path() + "/outside.txt");
    // With an empty root the drive prefix is dropped and the rest is taken as an absolute path.
    const QString fromRoot = ResolvePath(QString(), "C:" + root_ + "/DANE", TPathScope::AllowOutside);
    EXPECT_EQ(fromRoot, root_ + "/dane");
}
