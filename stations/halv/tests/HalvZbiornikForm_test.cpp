// The Halv tank and pump-count dialog: which buttons it selects, how tank
// clicks limit the count and which counts it lets the user choose.
#include "PPS_HalvWZbiornik.h"

#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

struct Dialog {
    // The fields are written first because SyncRadios selects the buttons from them, with no click
    // involved.
    Dialog(const QString& typ, int hzb, int pumps)
    {
        form.TypZbStr = typ;
        form.Hzb = hzb;
        form.LiczbaPomp = pumps;
        form.SyncRadios();
    }
    QStringList Checked() const
    {
        QStringList names;
        // Names starting with "RadioBut" also start with "Radio", so the second prefix check keeps
        // them out of the tank list.
        for (QRadioButton* r : form.findChildren<QRadioButton*>())
            if (r->isChecked() && r->objectName().startsWith("Radio") && !r->objectName().startsWith("RadioBut"))
                names << r->objectName();
        return names;
    }
    THalvZbiornikForm form;
};

} // namespace

TEST(HalvZbiornikForm, PeTanksMatchTheirHeight)
{
    EXPECT_EQ(Dialog("PE800", 2000, 1).Checked(), QStringList{"RadioPE800_20"});
    // A height without its own button leaves every tank button unchecked; 1800 does not fall to
    // the 2000 one.
    EXPECT_TRUE(Dialog("PE800", 1800, 1).Checked().isEmpty());
    EXPECT_EQ(Dialog("PB2x4", 0, 1).Checked(), QStringList{"RadioPB2000x3000"});
    EXPECT_FALSE(Dialog("PB2x4", 0, 1).form.RadioBut3pompy->isEnabled());
}

TEST(HalvZbiornikForm, TankClicksLimitThePumpCount)
{
    Dialog d("Bet2000", 0, 3);
    d.form.TankRadio("RadioBet2000")->click();
    EXPECT_EQ(d.form.LiczbaPomp, 3);
    d.form.TankRadio("RadioBet1000")->click();
    EXPECT_EQ(d.form.LiczbaPomp, 2);
    EXPECT_TRUE(d.form.RadioBut2pompy->isChecked());
    EXPECT_EQ(d.form.TypZbStr, "Bet1000");
    d.form.TankRadio("RadioPE800_15")->click();
    EXPECT_EQ(d.form.LiczbaPomp, 1);
    EXPECT_EQ(d.form.Hzb, 1500);
    // The PE800 click left the count at 1, which would hide a limit of 2. Only the field is
    // raised, so ending at 2 shows that the click limits LiczbaPomp itself, not the checked
    // button.
    d.form.LiczbaPomp = 3;
    d.form.TankRadio("RadioLam1800")->click();
    EXPECT_EQ(d.form.LiczbaPomp, 2);
    EXPECT_FALSE(d.form.RadioBut3pompy->isEnabled());
    d.form.TankRadio("RadioLam2200")->click();
    EXPECT_TRUE(d.form.RadioBut3pompy->isEnabled());
}

TEST(HalvZbiornikForm, DisabledCountKeepsItsSelection)
{
    // Syncing keeps a stored count of 2 checked although its button is disabled, whereas a tank
    // click lowers the count.
    Dialog d("PE400", 2000, 2);
    EXPECT_TRUE(d.form.RadioBut2pompy->isChecked());
    EXPECT_FALSE(d.form.RadioBut2pompy->isEnabled());
    Dialog big("PE1000", 2500, 2);
    EXPECT_TRUE(big.form.RadioBut2pompy->isEnabled());
    big.form.RadioBut1pompa->click();
    EXPECT_EQ(big.form.LiczbaPomp, 1);
}
