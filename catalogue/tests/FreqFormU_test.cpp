// The speed/frequency calculator, filled as the pump card fills it and
// then typed into as a user does.
#include "FreqFormU.h"

#include "CatalogueFixture.h"
#include "EditN.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class FreqCalc : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Message boxes are closed at once; their texts and titles are kept.
        QObject::connect(&boxCloser, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages << box->text();
                titles << box->windowTitle();
                box->done(0);
            }
        });
        boxCloser.start(5);
    }

    void Show()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Types value over the edit's text and presses Enter.
    void Enter(TEditN* edit, const QString& value)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, value);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The pump card's order: nominal speed, 50 Hz, the speed entered.
    void FillAsPumpCard(double obrNom, double obrWym)
    {
        form.SetObrNom(obrNom);
        form.SetCzestNom(50);
        form.SetObrWym(obrWym);
    }

    TFreqCalcForm form;
    QTimer boxCloser;
    QStringList messages;
    QStringList titles;
};

constexpr double kTol = 1e-9;

} // namespace

TEST_F(FreqCalc, NewWindowShowsZeros)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Kalkulator obroty - częstotlowość"));
    for (double v : {form.CzestWym, form.ObrNom, form.ObrWym, form.CzestNom})
        EXPECT_EQ(v, 0);
    for (TEditN* edit : {form.CzestNomEdit, form.CzestWymEdit, form.ObrNomEdit, form.ObrWymEdit})
        EXPECT_EQ(edit->text(), QStringLiteral("0"));
    EXPECT_EQ(form.CancelBtn->text(), QStringLiteral("Anuluj"));
}

TEST_F(FreqCalc, RequiredSpeedGivesFrequencyAndFrequencyGivesSpeed)
{
    FillAsPumpCard(2900, 1450);
    EXPECT_NEAR(form.CzestWym, 25, kTol);
    EXPECT_EQ(form.CzestWymEdit->text(), QStringLiteral("25"));

    Show();
    EXPECT_EQ(QApplication::focusWidget(), form.CzestWymEdit);
    Enter(form.CzestWymEdit, "60");
    EXPECT_NEAR(form.CzestWym, 60, kTol);
    EXPECT_NEAR(form.ObrWym, 3480, kTol);
    EXPECT_EQ(form.ObrWymEdit->text(), QStringLiteral("3480"));

    // A new nominal speed recomputes the required speed from the frequency.
    Enter(form.ObrNomEdit, "1450");
    EXPECT_NEAR(form.ObrWym, 1740, kTol);
    // A new required speed recomputes the frequency.
    Enter(form.ObrWymEdit, "725");
    EXPECT_NEAR(form.CzestWym, 25, kTol);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FreqCalc, ZeroNominalSpeedGivesZeroFrequency)
{
    FillAsPumpCard(0, 1450);
    EXPECT_EQ(form.CzestWym, 0);
    EXPECT_EQ(form.CzestWymEdit->text(), QStringLiteral("0"));
}

// Guards the mend: 2000 Hz was refused as "Częstotlowość nominalna > 0".
// A value failing a field's condition is refused in the condition's words,
// one past the largest the field takes in the range's words.
TEST_F(FreqCalc, OutOfRangeEntriesAreRefusedWithTheirConditionOrTheirRange)
{
    const auto condition = [](const char* text) {
        return QStringLiteral("BŁĄD !\nNiespełniony warunek:\n") + QString::fromUtf8(text);
    };
    struct Case {
        TEditN* TFreqCalcForm::*edit;
        double TFreqCalcForm::*field;
        const char* value;
        QString message;
    };
    const Case cases[] = {
        {&TFreqCalcForm::CzestNomEdit, &TFreqCalcForm::CzestNom, "0", condition("Częstotlowość nominalna > 0")},
        {&TFreqCalcForm::ObrNomEdit, &TFreqCalcForm::ObrNom, "0", condition("Obroty nominalne > 0")},
        {&TFreqCalcForm::CzestWymEdit, &TFreqCalcForm::CzestWym, "-1", condition("Częstotlowość wymagana >= 0")},
        {&TFreqCalcForm::ObrWymEdit, &TFreqCalcForm::ObrWym, "-5", condition("Obroty wymagane >= 0")},
        {&TFreqCalcForm::CzestNomEdit, &TFreqCalcForm::CzestNom, "2000",
         QStringLiteral("Wartość pola „Częstotliwość nominalna [Hz]” musi być większa od 0 i nie większa niż 1000.")},
        {&TFreqCalcForm::ObrNomEdit, &TFreqCalcForm::ObrNom, "200000",
         QStringLiteral("Wartość pola „Obroty nominalne [obr/min]” musi być większa od 0 i nie większa niż 100000.")},
        {&TFreqCalcForm::CzestWymEdit, &TFreqCalcForm::CzestWym, "1001",
         QStringLiteral("Wartość pola „Częstotliwość wymagana [Hz]” musi leżeć w przedziale od 0 do 1000.")},
        {&TFreqCalcForm::ObrWymEdit, &TFreqCalcForm::ObrWym, "100001",
         QStringLiteral("Wartość pola „Obroty wymagane [obr/min]” musi leżeć w przedziale od 0 do 100000.")},
    };
    FillAsPumpCard(2900, 1450);
    Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        messages.clear();
        titles.clear();
        Enter(form.*c.edit, c.value);
        ASSERT_EQ(messages.size(), 1) << c.message.toStdString();
        EXPECT_EQ(messages[0], c.message);
        EXPECT_EQ(titles, QStringList{QStringLiteral("Błąd")}); // as every refused number, not the executable's name
        EXPECT_NEAR(form.CzestNom, 50, kTol);
        EXPECT_NEAR(form.ObrNom, 2900, kTol);
        EXPECT_NEAR(form.CzestWym, 25, kTol);
        EXPECT_NEAR(form.ObrWym, 1450, kTol);
        // The unchanged value back, so that leaving the edit changes nothing.
        (form.*c.edit)->SetAsFloat(form.*c.field);
    }
}

TEST_F(FreqCalc, ZeroRequiredFrequencyIsAcceptedAndGivesZeroSpeed)
{
    FillAsPumpCard(2900, 1450);
    Show();
    Enter(form.CzestWymEdit, "0");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(form.ObrWym, 0);
    EXPECT_EQ(form.ObrWymEdit->text(), QStringLiteral("0"));
}

TEST_F(FreqCalc, ExecuteAnswersWhichButtonClosedIt)
{
    FillAsPumpCard(2900, 1450);
    for (bool ok : {true, false}) {
        QTimer::singleShot(0, [this, ok] { (ok ? form.OkBtn : form.CancelBtn)->click(); });
        EXPECT_EQ(form.Execute(), ok);
    }
    EXPECT_NEAR(form.ObrWym, 1450, kTol);
}
