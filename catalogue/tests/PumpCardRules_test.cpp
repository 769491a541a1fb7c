// The pump card's rules without a window: short names, key lists, safe file
// names, grid divisions, the motor-speed check and the fit ratios; and the
// one routine that decides a motor's supply and rated efficiency.
#include "SavedMakers.h"
#include "IniFile.h"
#include "motors/MotorPhase.h"
#include "pump/PumpCardRules.h"
#include "Settings.h"
#include "ZxMath.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(PumpCardRules, NameIsCutTo30Characters)
{
    // One character over the limit loses just that character, and a name of 11 characters comes
    // back unchanged.
    EXPECT_EQ(CutPumpName(QString(31, u'x')), QString(30, u'x'));
    EXPECT_EQ(CutPumpName(QStringLiteral("HX 50-160/2")), QStringLiteral("HX 50-160/2"));
}

TEST(PumpCardRules, KeyListsTakeTheTextsOfKnownKeysOnly)
{
    // JvwIni is pointed at a local object below, and the global must not keep that address once
    // the test ends. The guard is therefore built while the former value is still in place.
    const TSavedGlobal<TIniFile*> savedSettings(JvwIni);
    TIniFile ini{QString()};
    ini.WriteString(QStringLiteral("Zastosowania"), QStringLiteral("z1"), QStringLiteral("Woda czysta"));
    ini.WriteString(QStringLiteral("Zastosowania"), QStringLiteral("z2"), QStringLiteral("Ścieki"));
    JvwIni = &ini;
    const QString section = QStringLiteral("Zastosowania");
    EXPECT_EQ(KeyListTexts(QStringLiteral("/z1/z2/"), section), (QStringList{"Woda czysta", "Ścieki"}));
    EXPECT_EQ(KeyListTexts(QStringLiteral("z1/z2/"), section), QStringList{"Ścieki"});   // no leading "/"
    EXPECT_EQ(KeyListTexts(QStringLiteral("/z9/z2/"), section), QStringList{"Ścieki"});  // unknown key
    EXPECT_TRUE(KeyListTexts(QString(), section).isEmpty());
}

TEST(PumpCardRules, GridDivisionsHalveAbove11AndDoubleBelow6)
{
    struct {
        int cells, added, removed;
    } const cases[] = {{11, 6, 10}, {6, 7, 10}, {10, 11, 9}, {12, 13, 11}, {13, 7, 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(YCellsAfterAdding(c.cells), c.added) << c.cells;
        EXPECT_EQ(YCellsAfterRemoving(c.cells), c.removed) << c.cells;
    }
}

TEST(PumpCardRules, MotorMoreThan15PercentFromTheCurveSpeedIsTooFar)
{
    // The speeds are 300 apart, which is 17 percent of 1750 and 21 percent of 1450, so the limit
    // is passed whichever is the base.
    EXPECT_TRUE(MotorSpeedTooFar(1450, 1750));
    EXPECT_FALSE(MotorSpeedTooFar(1412, 1450));
    // 1750 * 0.85 + 10 is 1497.5, only 2.5 away from 1500.
    EXPECT_FALSE(MotorSpeedTooFar(1500, 1750 * 0.85 + 10));
    EXPECT_TRUE(MotorSpeedTooFar(2900, 1450));
}

TEST(PumpCardRules, FitUsesTheFlowRatioElseTheHeadRatio)
{
    // The flow ratio 10 / 12.5 is 0.8 and gives 2320. The heads 20 and 30 would give another
    // speed, so the result shows that flow comes first.
    EXPECT_DOUBLE_EQ(FitSpeed(2900, 10, 20, 12.5, 30), 2900 * 10 / 12.5);
    EXPECT_DOUBLE_EQ(FitSpeed(2900, 10, 20, 0, 25), 2900 * 20 / 25.0);   // no flow ratio
    // The diameter follows the root of the ratio: 0.9 * 40000 is 36000, whose root is about 189.7.
    EXPECT_DOUBLE_EQ(FitDiameter(200, 9, 20, 10, 30), std::sqrt(0.9 * 200 * 200));
    // With flow and head both zero there is no ratio to divide by, so the caller must be ready for
    // an exception.
    EXPECT_THROW(FitSpeed(2900, 10, 20, 0, 0), EMathError);
}

TEST(MotorPhase, ThePhaseFieldDecidesElseFrom280Volts)
{
    // The limit itself counts as three-phase: 279.9 V does not, 280 V does. A phase count or a
    // kind such as E3F overrides the voltage in both directions, as 230 V with three phases and
    // 400 V with one show.
    struct {
        const char* kind;
        int phases;
        double volts;
        bool three;
    } const cases[] = {{"", 0, 230, false}, {"", 0, 279.9, false}, {"", 0, 280, true}, {"", 0, 400, true},
                       {"", 3, 230, true},  {"", 1, 400, false},   {"E3F", 0, 230, true}, {"E1F", 0, 400, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsThreePhaseMotor(QLatin1String(c.kind), c.phases, c.volts), c.three)
            << c.kind << " " << c.phases << " " << c.volts;
}

TEST(MotorPhase, RatedEfficiencyOfTheNameplate)
{
    // 250 W / (230 V x 2 A x 0.8) = 0.679
    EXPECT_NEAR(RatedEfficiency(0.25, 230, 2, 0.8, false), 0.679, 0.0005);
    // Rated power goes in as kW, so 5.5 stands for 5500 W. A three-phase motor draws root 3 times
    // the product, about 5889 W, which gives an efficiency near 0.934.
    EXPECT_NEAR(RatedEfficiency(5.5, 400, 10, 0.85, true), 5500 / (std::sqrt(3.0) * 400 * 10 * 0.85), 1e-12);
    EXPECT_EQ(RatedEfficiency(0.25, 230, 0, 0.8, false), 0);   // no current: no efficiency
    // 230 * 2 * 0.8 is 368 W, and the result is in kW.
    EXPECT_NEAR(InputPower(230, 2, 0.8, false), 0.368, 1e-12);
    EXPECT_NEAR(InputPower(400, 10, 0.85, true), std::sqrt(3.0) * 3.4, 1e-12);
}

} // namespace
