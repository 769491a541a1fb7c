// The Halv tank catalogue: ring choice of the concrete tanks, PE level and
// volume tables, riser choice and the pump limits of the tank types.
#include "HalvTables.h"

#include <gtest/gtest.h>

using namespace HalvTables;

TEST(HalvTables, ConcreteRingsFollowTheBandsAndRepeat)
{
    const struct {
        const char* code;
        double a;
        // Compared as a list, so the order of the rings counts as well as their sum.
        QList<int> rings;
    } cases[] = {
        {"Bet1000", 0.75, {600, 200}},
        {"Bet1000", 2.3, {1000, 1000, 300}},
        {"Bet1000", 0.3, {300}},
        {"Bet1000", 0, {}},
        {"Bet1200", 1.6, {500, 500, 500, 250}},
        {"Bet1500", 1.2, {1000, 500}},
        {"Bet2500", 5.0, {2400, 1900, 1000}},
        {"Bet3000", 0.55, {}},
        {"Bet3000", 1.2, {550, 550}},
        {"PE400", 1.0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConcreteRings(c.code, c.a), c.rings) << c.code << " a=" << c.a;
}

TEST(HalvTables, PeTablesInterpolateAndContinueAsCylinder)
{
    // Halfway between two table levels the volume is the mean of their volumes, 0.047.
    EXPECT_NEAR(VolumeFromLevel("PE800", 0.8, 0.15), (0.028 + 0.066) / 2, 1e-12);
    EXPECT_NEAR(VolumeFromLevel("PE400", 0.4, 0.6), 0.13, 1e-12);
    // Above 0.6 the extra metre counts as a plain cylinder, 0.13 + 0.1256 = 0.2556; the tolerance
    // is too tight for a full-precision pi.
    EXPECT_NEAR(VolumeFromLevel("PE400", 0.4, 1.6), 0.13 + 0.4 * 0.4 * 3.14 * 1.0 / 4, 1e-12);
    EXPECT_NEAR(LevelFromVolume("PE1000", 1.0, 0.31), 0.5, 1e-12);
    EXPECT_NEAR(LevelFromVolume("PE1000", 1.0, VolumeFromLevel("PE1000", 1.0, 1.3)), 1.3, 1e-12);
    // Every other type is a cylinder worked with 3.14.
    EXPECT_NEAR(VolumeFromLevel("Bet1500", 1.5, 2), 1.5 * 1.5 * 3.14 * 2 / 4, 1e-12);
    EXPECT_NEAR(LevelFromVolume("Bet1500", 1.5, 1.5 * 1.5 * 3.14 / 4), 1, 1e-12);
}

TEST(HalvTables, TypesRisersAndStubs)
{
    EXPECT_DOUBLE_EQ(TankType("PB2x4").dzb, 3.0);
    // An unknown code yields a placeholder entry with its own diameter, not a failure.
    EXPECT_STREQ(TankType("XYZ").name, "Brak");
    EXPECT_DOUBLE_EQ(TankType("XYZ").dzb, 3.333);
    EXPECT_EQ(BuilderOf("PEL800"), TBuilder::PE);
    EXPECT_EQ(BuilderOf("Pol1000"), TBuilder::Concrete);
    EXPECT_DOUBLE_EQ(PionDw("Pion40"), 0.04);
    EXPECT_DOUBLE_EQ(PionDw("Pion65"), 0.065);
    EXPECT_EQ(ChooseRiser(5, 3.0, 1.2), "Pion40");  // 1.1 m/s in 40 mm
    EXPECT_EQ(ChooseRiser(30, 3.0, 1.2), "Pion80"); // 4.2 in 50, 2.5 in 65 (> 2.1), 1.66 in 80
    // About 2.26 m/s even in 250 mm, over the 2.1 that ruled out 65 mm, yet the choice ends here.
    EXPECT_EQ(ChooseRiser(400, 3.0, 1.2), "Pion250");
    EXPECT_EQ(InflowCode(3), "315_L");
    EXPECT_EQ(InflowCode(7), "");
    EXPECT_EQ(OutletCode("Pion200"), "150_P");
    EXPECT_EQ(OutletCode("Pion40"), "50_P");
    EXPECT_EQ(MaxPumps("PE1000", 1500), 1);
    EXPECT_EQ(MaxPumps("PE1000", 2000), 2);
    // The zero does not lower this type's limit, whereas PE1000 depends on the second argument.
    EXPECT_EQ(MaxPumps("Lam2200", 0), 3);
}
