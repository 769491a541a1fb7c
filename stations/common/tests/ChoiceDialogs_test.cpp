// The station choice dialogs: the tank and pump-count choice, the pump
// hydraulics and the grinder choice.
#include "WQ_FTCiecz.h"
#include "WQ_WZbiornik.h"
#include "ps_TypPompy.h"

#include <QRadioButton>
#include <QTimer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Collects every checked code, not just the first, so a second tank left checked shows up in the
// comparison.
QStringList CheckedTanks(const TTFZbiornik& d, const QStringList& codes)
{
    QStringList checked;
    for (const QString& code : codes)
        if (d.Radio(code)->isChecked())
            checked << code;
    return checked;
}

const QStringList kCodes{"Lam800", "Lam1200", "Lam1500", "Lam1800", "Pol800", "Pol1000", "Pol1200", "Pol1500",
                         "Pol2000", "Bet1000", "Bet1200", "Bet1500", "Bet1600", "Bet1800", "Bet2000", "Bet2500"};

} // namespace

TEST(TTFZbiornik, ShowingSelectsExactlyTheTankOfTheCode)
{
    TTFZbiornik d;
    struct Case {
        const char* code;
        QStringList checked;
    };
    // One dialog serves all cases in turn: after Pol800 the wrong case and the unknown code must
    // also clear the earlier choice.
    const Case cases[] = {{"Pol800", {"Pol800"}}, {"pol800", {}}, {"Bet3000", {}}, {"Bet2500", {"Bet2500"}}};
    for (const Case& c : cases) {
        // The code is set before show(), which selects the tank; hide() below lets the next case
        // show the dialog afresh.
        d.TypZbStr = c.code;
        d.show();
        EXPECT_EQ(CheckedTanks(d, kCodes), c.checked) << c.code;
        d.hide();
    }
    EXPECT_EQ(d.Radio("Pol800")->objectName(), "B800");
}

TEST(TTFZbiornik, ClickingATankSetsTheCodeAndOkReturnsIt)
{
    TTFZbiornik d;
    d.TypZbStr = "Lam800";
    d.SetLiczbaPompIndex(1);
    // exec() blocks, so the clicks are queued beforehand and run inside its event loop.
    QTimer::singleShot(0, &d, [&d] {
        d.Radio("Bet1600")->click();
        d.OK->click();
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_EQ(d.TypZbStr, "Bet1600");
    EXPECT_EQ(d.LiczbaPompIndex(), 1);
    // The same dialog runs again, now left by Cancel: the result tells the caller, while the
    // clicked code stays.
    QTimer::singleShot(0, &d, [&d] {
        d.Radio("Pol1000")->click();
        d.Anuluj->click();
    });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_EQ(d.TypZbStr, "Pol1000"); // the caller ignores it on Cancel
}

// Position 0 is the choice of any hydraulics, and position 2 must check RadioButton5.
TEST(TCieczDialog, FreshDialogOffersAnyHydraulicsAndKeepsThePosition)
{
    WQ_FTCiecz::TCiecz d;
    EXPECT_EQ(d.Position(), 0);
    EXPECT_TRUE(d.CieczDowolna->isChecked());
    d.SetPosition(2);
    EXPECT_TRUE(d.RadioButton5->isChecked());
    EXPECT_EQ(d.Position(), 2);
    EXPECT_EQ(d.windowTitle(), "Typ hydrauliki pompy");
}

TEST(TPsTypPompy, StartsWithoutGrinder)
{
    TPsTypPompy d;
    EXPECT_TRUE(d.BezRozdrabniacza->isChecked());
    // Queued before exec() for the same reason as above; the choice must outlast the closing of
    // the dialog.
    QTimer::singleShot(0, &d, [&d] {
        d.ZRozdrabniaczem->click();
        d.OKBtn->click();
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(d.ZRozdrabniaczem->isChecked());
}
