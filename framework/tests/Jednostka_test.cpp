/*
 * Checks the units in which quantities are shown, as read from an ini file. The section Jednostki
 * names the unit of each quantity, and a section such as "Jednostki H" defines it. LoadUnits
 * builds the units, GetJednostka hands them out by quantity, and SetUnit replaces one and writes
 * the choice back. The units stay between calls, so each test loads or sets its own first.
 */
#include "Jednostka.h"

#include "IniFile.h"
#include "SavedGlobal.h"
#include "SysUtils.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class JednostkaTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    TIniFile Ini(const QByteArray& text)
    {
        TIniFile ini(dir.filePath("JVW.INI"));
        ini.SetBytes(text);
        return ini;
    }

    QTemporaryDir dir;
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
        // The fallback "-" would come back if LoadUnits had not written the key.
        EXPECT_EQ(ini.ReadString("Jednostki", c.q, "-"), c.name);
    }
}

TEST_F(JednostkaTest, FactorAndOffsetConvertBothWays)
{
    // A definition is an operator and its numbers: * has a factor, *+ a factor and an offset. For
    // T, 20 * 1.8 + 32 = 68, and back (68 - 32) / 1.8 = 20. Blanks around the parts are ignored.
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

// The shipped JVW.INI writes its factors with a point; a user's comma
// (decimal separator or not) must not lose the unit chosen.
TEST_F(JednostkaTest, FactorsReadTheSameUnderEitherDecimalSeparatorMended)
{
    // Puts the global format settings back when the test ends, also when an ASSERT leaves it
    // early.
    const TSavedGlobal<TFormatSettings> saved(FormatSettings());
    for (const QChar separator : {u'.', u','}) {
        FormatSettings().DecimalSeparator = separator;
        // The factor for l/s has a decimal comma, the same character that separates the parts. It
        // must still be read as 0.2777..., giving 36 * 0.2777... = 10, while the comma in the line
        // for T separates factor and offset.
        TIniFile ini = Ini("[Jednostki]\nH=kPa\nQ=l/s\nT=F\n"
                           "[Jednostki H]\nkPa=*,9.80665\n"
                           "[Jednostki Q]\nl/s=*,0,277777777777778\n"
                           "[Jednostki T]\nF=*+,1.8,32\n");
        LoadUnits(ini);
        const struct {
            const char* quantity;
            const char* name;
            double base, shown;
        } cases[] = {{"H", "kPa", 10, 98.0665}, {"Q", "l/s", 36, 10}, {"T", "F", 20, 68}};
        for (const auto& c : cases) {
            TJednostka* unit = GetJednostka(c.quantity);
            ASSERT_NE(unit, nullptr) << c.quantity << " with " << QString(separator).toStdString();
            EXPECT_EQ(unit->Name, QString::fromUtf8(c.name));
            EXPECT_NEAR(double(unit->ToUnit(c.base)), c.shown, 1e-9);
        }
    }
}

TEST_F(JednostkaTest, UnusableDefinitionsLeaveTheQuantityWithoutUnit)
{
    // An unknown operator, text in place of a number, a factor of 0, which could not be undone by
    // FromUnit, and a missing or unreadable offset.
    const char* defs[] = {"/,2", "*,abc", "*,0", "*+,1.8", "*+,x,32", "*+,1.8,y", ""};
    for (const char* def : defs) {
        TIniFile ini = Ini(QByteArray("[Jednostki]\nQ=l/s\n[Jednostki Q]\nl/s=") + def + "\n");
        EXPECT_NO_THROW(LoadUnits(ini)) << def;
        // There is no fallback to the base unit, so callers must be ready for null.
        EXPECT_EQ(GetJednostka("Q"), nullptr) << def;
        EXPECT_NE(GetJednostka("H"), nullptr) << def; // the others still load
    }
}

TEST_F(JednostkaTest, SetUnitReplacesTheUnitAndWritesItsName)
{
    TIniFile ini = Ini("[Jednostki Q]\nl/s=*,0.277777777777778\n");
    // The ini has no Jednostki section yet; SetUnit finds the definition and adds the chosen name
    // itself.
    SetUnit("Q", "l/s", ini);
    EXPECT_NEAR(double(GetJednostka("Q")->ToUnit(36)), 10, 1e-9);
    EXPECT_EQ(ini.ReadString("Jednostki", "Q", ""), "l/s");
    EXPECT_EQ(GetJednostka("X"), nullptr);
}
