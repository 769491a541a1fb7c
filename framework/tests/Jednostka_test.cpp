#include "Jednostka.h"

#include "IniFile.h"
#include "SysUtils.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class JednostkaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedSeparator = FormatSettings().DecimalSeparator;
        FormatSettings().DecimalSeparator = u'.';
    }
    void TearDown() override { FormatSettings().DecimalSeparator = savedSeparator; }

    TIniFile Ini(const QByteArray& text)
    {
        TIniFile ini(dir.filePath("JVW.INI"));
        ini.SetBytes(text);
        return ini;
    }

    QTemporaryDir dir;
    QChar savedSeparator;
};

constexpr double Tol = 1e-12;

} // namespace

TEST_F(JednostkaTest, WithoutSectionsUnitsAreBaseUnitsAndKeysAreWritten)
{
    TIniFile ini = Ini("[Opcje]\r\nJęzyk=PL\r\n");
    LoadUnits(ini);
    const struct { const char* q; QString name; } cases[] = {{"Q", "m3/h"}, {"H", "m"}, {"T", "°C"}};
    for (const auto& c : cases) {
        TJednostka* u = GetJednostka(c.q);
        ASSERT_NE(u, nullptr) << c.q;
        EXPECT_EQ(u->Quantity, c.q);
        EXPECT_EQ(u->Name, c.name);
        EXPECT_NEAR(double(u->ToUnit(12.5)), 12.5, Tol);
        EXPECT_EQ(ini.ReadString("Jednostki", c.q, "-"), c.name);
    }
}

TEST_F(JednostkaTest, FactorAndOffsetConvertBothWays)
{
    TIniFile ini = Ini("[Jednostki]\nH=kPa\nT=F\n"
                       "[Jednostki H]\nkPa = * , 9.81 \n"
                       "[Jednostki T]\nF=*+,1.8,32\n");
    LoadUnits(ini);
    TJednostka* h = GetJednostka("H");
    ASSERT_NE(dynamic_cast<TMnozJedn*>(h), nullptr);
    EXPECT_NEAR(double(h->ToUnit(10)), 98.1, 1e-9);
    EXPECT_NEAR(double(h->FromUnit(98.1)), 10, 1e-9);
    TJednostka* t = GetJednostka("T");
    ASSERT_NE(dynamic_cast<TMnozPlusJedn*>(t), nullptr);
    EXPECT_NEAR(double(t->ToUnit(20)), 68, Tol);
    EXPECT_NEAR(double(t->FromUnit(68)), 20, Tol);
    EXPECT_EQ(GetJednostka("Q")->Name, "m3/h");
}

TEST_F(JednostkaTest, UnusableDefinitionsLeaveTheQuantityWithoutUnit)
{
    const char* defs[] = {"/,2", "*,abc", "*,0", "*+,1.8", "*+,x,32", "*+,1.8,y", ""};
    for (const char* def : defs) {
        TIniFile ini = Ini(QByteArray("[Jednostki]\nQ=l/s\n[Jednostki Q]\nl/s=") + def + "\n");
        EXPECT_NO_THROW(LoadUnits(ini)) << def;
        EXPECT_EQ(GetJednostka("Q"), nullptr) << def;
        EXPECT_NE(GetJednostka("H"), nullptr) << def; // the others still load
    }
}

TEST_F(JednostkaTest, SetUnitReplacesTheUnitAndWritesItsName)
{
    TIniFile ini = Ini("[Jednostki Q]\nl/s=*,0.277777777777778\n");
    SetUnit("Q", "l/s", ini);
    EXPECT_NEAR(double(GetJednostka("Q")->ToUnit(36)), 10, 1e-9);
    EXPECT_EQ(ini.ReadString("Jednostki", "Q", ""), "l/s");
    EXPECT_EQ(GetJednostka("X"), nullptr);
}
