// Makers: reading the description file, the databases by kind, the icon
// and the list of makers.
#include "CatalogueFixture.h"
#include "IniFile.h"
#include "makers/Producenci.h"
#include "makers/PumpsBaseInfo.h"
#include "Settings.h"
#include "Table.h"
#include "makers/ZbiorBaseInfo.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makers are built from small description files in a temporary folder, either one at a time
// through Load or by a scan of a whole tree. BaseKindList is set first because it names the
// database kinds the program knows: a [BASES] key outside it, such as OTHER, is kept as a key but
// gets no database object. Load hands the maker to the caller, and the maker joins list_ only when
// a test passes it to AddProducent.
class ProducentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    }

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Writes folder/maker.vux and creates a maker from it. The caller owns the result; list_ is
    // given as the maker's list but does not hold it yet. An empty filePath stands for the folder
    // itself, and a test passes its own only to try other spellings of the path.
    std::unique_ptr<TProducent> Load(const QString& folder, const QStringList& producerData,
                                     const QStringList& other = {}, const QString& filePath = {})
    {
        const QString file = Path(folder + "/maker.vux");
        WriteMakerFile(file, producerData, other);
        return TProducent::CreateFromIni(std::make_unique<TIniFile>(file), &list_,
                                         filePath.isEmpty() ? Path(folder) : filePath);
    }

    QTemporaryDir dir_;
    TProducenci list_;
};

TEST_F(ProducentTest, NamesFallBackToShortNameThenIdent)
{
    struct TCase {
        QStringList data;
        QString shortName, fullName;
    };
    // Each row leaves out one or both names. A missing full name takes the short name, and a
    // missing short name takes the ident, so the last row with the ident alone yields "AB" for
    // both. A full name never stands in for the short one, as the third row shows.
    const TCase cases[] = {
        {{"Ident=AB", "ShortName=Ab", "FullName=Ab Pompy"}, "Ab", "Ab Pompy"},
        {{"Ident=AB", "ShortName=Ab"}, "Ab", "Ab"},
        {{"Ident=AB", "FullName=Ab Pompy"}, "AB", "Ab Pompy"},
        {{"Ident=AB"}, "AB", "AB"},
    };
    for (const TCase& c : cases) {
        const auto maker = Load("m", c.data);
        EXPECT_EQ(maker->GetIdent(), "AB");
        EXPECT_EQ(maker->GetShortName(), c.shortName) << c.data.join(',').toStdString();
        EXPECT_EQ(maker->GetFullName(), c.fullName) << c.data.join(',').toStdString();
        EXPECT_TRUE(maker->Valid());
        EXPECT_TRUE(maker->Active());
    }
}

TEST_F(ProducentTest, FolderWithOrWithoutFinalSeparatorIsTheSame)
{
    const auto plain = Load("m", {"Ident=AB"}, {}, Path("m"));
    const auto slash = Load("m", {"Ident=AB"}, {}, Path("m") + "/");
    // The backslash has to be stripped on every platform, since description files write their
    // paths with it.
    const auto backslash = Load("m", {"Ident=AB"}, {}, Path("m") + "\\");
    EXPECT_EQ(plain->GetDir(), Path("m"));
    EXPECT_EQ(slash->GetDir(), Path("m"));
    EXPECT_EQ(backslash->GetDir(), Path("m"));
}

TEST_F(ProducentTest, MakerWithoutIdentIsInvalidAndNeverActive)
{
    // The icon and the TANKS entry are given on purpose: without an ident both must be ignored,
    // leaving no kinds and a null icon, while the ini file stays reachable.
    const auto maker = Load("m", {"ShortName=X", "ICON=x.ico"}, {"[BASES]", "TANKS=t.ini"});
    EXPECT_FALSE(maker->Valid());
    EXPECT_FALSE(maker->Active());
    // SetActive(true) must not get round the missing ident; Active() stays false whatever flag is
    // set.
    maker->SetActive(true);
    EXPECT_FALSE(maker->Active());
    EXPECT_TRUE(maker->BaseKinds().isEmpty());
    EXPECT_TRUE(maker->Icon().isNull());
    ASSERT_NE(maker->Ini(), nullptr);
    // The list accepts an invalid maker, but gives it no place in the image lists, hence the index
    // -1.
    list_.AddProducent(Load("m", {"ShortName=X"}));
    EXPECT_EQ(list_.GetProducent(0)->ImageIndex(), -1);
}

TEST_F(ProducentTest, SetActiveFollowsTheFlagForAValidMaker)
{
    const auto maker = Load("m", {"Ident=AB"});
    maker->SetActive(false);
    EXPECT_FALSE(maker->Active());
    maker->SetActive(true);
    EXPECT_TRUE(maker->Active());
}

TEST_F(ProducentTest, BasesKeepTheirKeysWithOrWithoutDescription)
{
    // The file is named in small letters while the [BASES] entry below says TANKS.INI, so on a
    // case-sensitive file system only a search that ignores case finds it.
    WriteTextFile(Path("m/tanks.ini"), {"[MAIN]", "DriverId=TANKS", "[FILES]", "P=zb.dbf"});
    WriteTextFile(Path("m/pipes.ini"), {"[MAIN]", "DriverId=NOBODY"});
    const auto maker = Load("m", {"Ident=AB"},
                            {"[BASES]", "PUMPS=", "OTHER=x.ini", "TANKS=TANKS.INI", "PIPES=pipes.ini"});
    // The keys come in the order of the file, with the empty value, the unknown kind and the
    // unregistered driver still among them. HasBase answers from these keys, so it can be true
    // where GetBase or GetBaseInfo gives null.
    EXPECT_EQ(maker->BaseKinds(), QStringList({"PUMPS", "OTHER", "TANKS", "PIPES"}));
    // PUMPS with an empty value: a tool button is due, but there is no description.
    EXPECT_TRUE(maker->HasBase("PUMPS"));
    EXPECT_EQ(maker->GetBaseInfo("PUMPS"), nullptr);
    EXPECT_EQ(maker->GetBaseDir("PUMPS"), QString());
    // not a database kind of the program
    EXPECT_TRUE(maker->HasBase("OTHER"));
    EXPECT_EQ(maker->GetBase("OTHER"), nullptr);
    // a driver id nobody registered
    EXPECT_TRUE(maker->HasBase("PIPES"));
    EXPECT_EQ(maker->GetBase("PIPES"), nullptr);
    // the stored name in another letter case still finds the file
    auto* tanks = dynamic_cast<TZbiorBaseInfo*>(maker->GetBaseInfo("TANKS"));
    ASSERT_NE(tanks, nullptr);
    EXPECT_EQ(tanks->Producent(), maker.get());
    EXPECT_EQ(tanks->GetKind(), "TANKS");
    EXPECT_EQ(maker->GetBaseDir("TANKS"), Path("m"));
    // File names under [FILES] are relative to the folder of the database description, which is m
    // here.
    EXPECT_EQ(tanks->GetFilePath("P"), Path("m/zb.dbf"));
    EXPECT_FALSE(maker->HasBase("MOTORS"));
}

TEST_F(ProducentTest, GetFilePathWithoutTheKeyIsTheFolderAndOpenTableNil)
{
    // P names a table that is not there. Q differs from the real sub/q.dbf in both letter case and
    // separator, so opening it proves that stored names are matched to files on disk.
    WriteTextFile(Path("m/tanks.ini"), {"[MAIN]", "DriverId=TANKS", "[FILES]", "P=zb.dbf", "Q=Sub\\Q.DBF"});
    MakeTable(Path("m/sub/q.dbf"), {{"ID", ftString, 4}}, {{"A"}});
    const auto maker = Load("m", {"Ident=AB"}, {"[BASES]", "TANKS=tanks.ini"});
    TBaseInfo* info = maker->GetBaseInfo("TANKS");
    ASSERT_NE(info, nullptr);
    // An unknown key adds an empty name to the folder and its separator. The result is a path but
    // not a table, which is why OpenTable below returns null for the same key.
    EXPECT_EQ(info->GetFilePath("X"), Path("m") + "/");
    TComponent owner;
    EXPECT_EQ(info->OpenTable("X", &owner), nullptr);
    EXPECT_EQ(info->OpenTable("P", &owner), nullptr);   // the file is missing
    TTable* q = info->OpenTable("Q", &owner);
    ASSERT_NE(q, nullptr);
    // OpenTable finds the file and creates the table but leaves it closed; the caller opens it
    // before reading records.
    EXPECT_FALSE(q->Active());
    q->Open();
    EXPECT_EQ(q->RecordCount(), 1);
}

TEST_F(ProducentTest, SecondRegistrationOfADriverIdChangesNothing)
{
    // TANKS already has a creator. Had this one replaced it, the object created below would be a
    // TPumpsBaseInfo and report PUMPS as its kind.
    RegisterBInfoCreator("TANKS", [] { return std::unique_ptr<IBaseInfo>(std::make_unique<TPumpsBaseInfo>()); });
    EXPECT_TRUE(TProducenci::HasCreator("TANKS"));
    EXPECT_EQ(TProducenci::CreateBInfo("TANKS")->GetKind(), "TANKS");
    EXPECT_EQ(TProducenci::CreateBInfo("PUMPS")->GetKind(), "PUMPS");
    EXPECT_FALSE(TProducenci::HasCreator("NOBODY"));
    EXPECT_EQ(TProducenci::CreateBInfo("NOBODY"), nullptr);
}

TEST_F(ProducentTest, FindProducentIgnoresLetterCase)
{
    list_.AddProducent(Load("a", {"Ident=Alfa"}));
    list_.AddProducent(Load("b", {"Ident=Beta"}));
    EXPECT_EQ(list_.FindProducent("BETA"), list_.GetProducent(1));
    EXPECT_EQ(list_.FindProducent("alfa"), list_.GetProducent(0));
    EXPECT_EQ(list_.FindProducent("Gamma"), nullptr);
    EXPECT_EQ(list_.GetProducent(1)->List(), &list_);
}

TEST_F(ProducentTest, IconKindsGoToTheImageLists)
{
    QImage bmp(32, 32, QImage::Format_RGB32);
    // A magenta field with a green square over pixels 8 to 23 in both directions. The corner pixel
    // (0, 0) is thus the mask colour, and (16, 16) lies inside the square and must stay opaque.
    bmp.fill(QColor(255, 0, 255));
    for (int y = 8; y < 24; ++y)
        for (int x = 8; x < 24; ++x)
            bmp.setPixel(x, y, qRgb(0, 128, 0));
    for (const char* folder : {"b", "i", "p"})
        QDir().mkpath(Path(folder));
    ASSERT_TRUE(bmp.save(Path("b/logo.bmp"), "BMP"));
    ASSERT_TRUE(bmp.save(Path("i/logo.ico"), "ICO"));
    ASSERT_TRUE(bmp.save(Path("p/logo.png"), "PNG"));

    // The PNG maker is added between the other two to show that it takes no place in the image
    // lists: the bitmap gets index 0 and the icon gets 1, not 2. An image index is therefore not
    // the maker's index. LOGO.BMP also differs in case from the saved file.
    TProducent* b = list_.AddProducent(Load("b", {"Ident=B", "ICON=LOGO.BMP"}));
    TProducent* p = list_.AddProducent(Load("p", {"Ident=P", "ICON=logo.png"}));
    TProducent* i = list_.AddProducent(Load("i", {"Ident=I", "ICON=logo.ico"}));
    EXPECT_EQ(b->IconKind(), TIconKind::Bitmap);
    EXPECT_EQ(b->ImageIndex(), 0);
    EXPECT_EQ(p->IconKind(), TIconKind::Other);
    EXPECT_EQ(p->ImageIndex(), -1);
    EXPECT_EQ(i->IconKind(), TIconKind::Icon);
    EXPECT_EQ(i->ImageIndex(), 1);
    ASSERT_EQ(list_.SmallImages().size(), 2);
    ASSERT_EQ(list_.LargeImages().size(), 2);
    EXPECT_EQ(list_.SmallImages()[0].size(), QSize(16, 16));
    EXPECT_EQ(list_.LargeImages()[0].size(), QSize(32, 32));
    // the bitmap is masked by its top-left colour; the icon keeps it
    EXPECT_EQ(qAlpha(list_.LargeImages()[0].pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(list_.LargeImages()[0].pixel(16, 16)), 255);
    EXPECT_EQ(qAlpha(list_.LargeImages()[1].pixel(0, 0)), 255);
}

TEST_F(ProducentTest, MissingOrUnreadableIconGivesDefaultIconAndScanGoesOn)
{
    // Four ways to have no usable icon: A names none, B names a file whose bytes are no picture, C
    // names a missing file, and D names an existing file that is a maker description. None may
    // stop the scan before the makers that follow.
    WriteBytes(Path("data/b/broken.ico"), "not a picture");
    WriteMakerFile(Path("data/a/a.vux"), {"Ident=A"});
    WriteMakerFile(Path("data/b/b.vux"), {"Ident=B", "ICON=broken.ico"});
    WriteMakerFile(Path("data/c/c.vux"), {"Ident=C", "ICON=missing.ico"});
    WriteMakerFile(Path("data/d/d.vux"), {"Ident=D", "ICON=..\\a\\a.vux"});
    ScanMakers(Path("data"), list_);
    ASSERT_EQ(list_.Count(), 4);
    for (int i = 0; i < list_.Count(); ++i) {
        const TProducent* maker = list_.GetProducent(i);
        // The scan adds makers in the order of their folder names, a to d, so index 0 is A and
        // index 3 is D.
        EXPECT_EQ(maker->GetIdent(), QString(QChar('A' + i)));
        EXPECT_FALSE(maker->Icon().isNull());
        // A maker with the default icon still gets an entry of its own in the image lists, so here
        // the two indexes run together.
        EXPECT_EQ(maker->ImageIndex(), i);
        EXPECT_TRUE(maker->Active());
    }
}

} // namespace
