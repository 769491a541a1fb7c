// The active pump databases dialog, driven with the keyboard and the mouse.
#include "AktProdPompForm.h"
#include "CatalogueFixture.h"
#include "IniFile.h"
#include "ProdToolButton.h"
#include "Settings.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>
#include <functional>

namespace {

// The tests open a modal dialog in which makers are ticked as active or not, and compare the
// makers' flags and the tool bar's buttons afterwards. The dialog and the bar are both filled from
// the same maker list, so that list carries a change from one to the other. Each opening goes
// through one helper, which runs the user's actions while the dialog is up and hands back whether
// it was confirmed.
class AktProdPompFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        // "PUMPS" with no description file to load still gives the maker a line.
        Add("a", {"Ident=A", "ShortName=Alfa"}, {"[BASES]", "PUMPS=", "TANKS="});
        Add("b", {"Ident=B", "ShortName=Beta"}, {"[BASES]", "TANKS="});
        Add("c", {"Ident=C", "ShortName=Gamma"}, {"[BASES]", "MOTORS=", "PUMPS="});
        form_.FillProducers(list_);
        bar_.resize(300, 30);
        FillToolBar(&bar_, list_, "PUMPS");
        bar_.show();
    }

    void Add(const QString& folder, const QStringList& data, const QStringList& other)
    {
        const QString file = dir_.filePath(folder + "/m.vux");
        WriteMakerFile(file, data, other);
        list_.AddProducent(TProducent::CreateFromIni(std::make_unique<TIniFile>(file), &list_, dir_.filePath(folder)));
    }

    // Opens the dialog as the main window does; user acts while it is shown.
    bool Open(const std::function<void()>& user)
    {
        // The modal call below blocks, so the actions are queued first and run from its event
        // loop. They must close the dialog, or the call would not return.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(form_.isVisible());
            EXPECT_TRUE(form_.isModal());
            user();
        });
        return EditActiveProducers(form_, &bar_);
    }

    // Space toggles the line, so it has to be ticked beforehand. The row counts dialog lines, not
    // makers.
    void UncheckLine(int row)
    {
        form_.CheckList->setFocus();
        form_.CheckList->setCurrentRow(row);
        QTest::keyClick(form_.CheckList, Qt::Key_Space);
    }

    QStringList Lines() const
    {
        QStringList lines;
        for (int i = 0; i < form_.CheckList->count(); ++i) {
            const QListWidgetItem* item = form_.CheckList->item(i);
            lines << item->text() + (item->checkState() == Qt::Checked ? "+" : "-");
        }
        return lines;
    }

    TProdToolButton* Button(int i) { return bar_.findChildren<TProdToolButton*>().at(i); }

    // Members are destroyed in reverse order: the bar and the dialog go before the maker list, and
    // the directory goes last.
    QTemporaryDir dir_;
    TProducenci list_;
    TAktProdPompForm form_;
    QToolBar bar_;
};

TEST_F(AktProdPompFormTest, ListsTheMakersWithAPumpDatabase)
{
    EXPECT_EQ(form_.windowTitle(), "Bazy pomp aktywne podczas wyszukiwania");
    EXPECT_EQ(form_.BitBtn1->text(), "OK");
    EXPECT_EQ(form_.BitBtn2->text(), "Anuluj");
    list_.GetProducent(2)->SetActive(false);
    // The flag was changed after the dialog was filled, so the ticks are read again.
    form_.LoadChecks();
    EXPECT_EQ(Lines(), (QStringList{"Alfa+", "Gamma-"}));
}

TEST_F(AktProdPompFormTest, UncheckedAndConfirmedMakerBecomesInactiveAndItsButtonUp)
{
    QStringList shown;
    EXPECT_TRUE(Open([&] {
        shown = Lines();
        UncheckLine(0);
        QTest::mouseClick(form_.BitBtn1, Qt::LeftButton);
    }));
    EXPECT_EQ(shown, (QStringList{"Alfa+", "Gamma+"}));
    EXPECT_FALSE(form_.isVisible());
    EXPECT_FALSE(list_.GetProducent(0)->Active());
    EXPECT_TRUE(list_.GetProducent(2)->Active());
    EXPECT_FALSE(Button(0)->isChecked());
    EXPECT_TRUE(Button(1)->isChecked());
}

TEST_F(AktProdPompFormTest, CancelChangesNothingAndTheNextOpeningShowsTheMakersAgain)
{
    EXPECT_FALSE(Open([&] {
        UncheckLine(1);
        QTest::mouseClick(form_.BitBtn2, Qt::LeftButton);
    }));
    EXPECT_TRUE(list_.GetProducent(2)->Active());
    // Switched off by its tool button in between.
    Button(0)->click();
    QStringList shown;
    // Closing the window without a button counts as cancelling. Gamma is ticked again although its
    // line was cleared in the abandoned opening.
    EXPECT_FALSE(Open([&] {
        shown = Lines();
        form_.close();
    }));
    EXPECT_EQ(shown, (QStringList{"Alfa-", "Gamma+"}));
}

TEST_F(AktProdPompFormTest, EnterConfirmsAndEscapeCancels)
{
    for (const auto& [key, confirmed] : {std::pair{Qt::Key_Return, true}, std::pair{Qt::Key_Escape, false}}) {
        // The confirmed pass leaves this maker inactive; without the reset, Space would tick its
        // line in the second pass.
        list_.GetProducent(0)->SetActive(true);
        EXPECT_EQ(Open([&, key = key] {
                      UncheckLine(0);
                      QTest::keyClick(form_.CheckList, key);
                  }),
                  confirmed);
        EXPECT_EQ(list_.GetProducent(0)->Active(), !confirmed);
    }
}

TEST_F(AktProdPompFormTest, HiddenToolBarIsLeftAlone)
{
    bar_.hide();
    EXPECT_TRUE(Open([&] {
        UncheckLine(0);
        form_.BitBtn1->click();
    }));
    EXPECT_FALSE(list_.GetProducent(0)->Active());
    // The maker is switched off all the same, but its button stays down because the bar was
    // hidden.
    EXPECT_TRUE(Button(0)->isChecked());
}

} // namespace
