// The makers' menu items and tool buttons.
#include "CatalogueFixture.h"
#include "IniFile.h"
#include "ProdMenuItem.h"
#include "ProdToolButton.h"
#include "makers/Producenci.h"
#include "Settings.h"

#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Each test starts with three makers read from description files in a temporary folder. A and C
// list PUMPS while B, between them, lists only TANKS, so a menu or tool bar filled for PUMPS has
// to pass over index 1. The tests fill a widget from list_ and compare its actions or buttons with
// the makers' names and active flags.
class ProdUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
        Add("a", {"Ident=A", "ShortName=Alfa", "FullName=Alfa Pompy"}, {"[BASES]", "PUMPS="});
        Add("b", {"Ident=B"}, {"[BASES]", "TANKS="});
        Add("c", {"Ident=C", "ICON=logo.png"}, {"[BASES]", "PUMPS="});
    }

    void Add(const QString& folder, const QStringList& data, const QStringList& other)
    {
        const QString file = dir_.filePath(folder + "/m.vux");
        WriteMakerFile(file, data, other);
        // The picture must be on disk before the maker is loaded below, so that C's empty menu
        // icon comes from the kind of picture and not from a missing file.
        if (folder == "c") {
            QImage png(16, 16, QImage::Format_RGB32);
            png.fill(Qt::red);
            png.save(dir_.filePath("c/logo.png"));
        }
        list_.AddProducent(TProducent::CreateFromIni(std::make_unique<TIniFile>(file), &list_, dir_.filePath(folder)));
    }

    // Declared before list_, so the makers are destroyed while their folder still exists.
    QTemporaryDir dir_;
    TProducenci list_;
};

TEST_F(ProdUiTest, MenuHasOneItemPerMakerOfTheKind)
{
    QMenu menu;
    TProducent* chosen = nullptr;
    FillMenu(&menu, list_, "PUMPS", [&](TProdMenuItem* item) { chosen = item->Producent(); });
    const auto actions = menu.actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "Alfa Pompy");
    EXPECT_EQ(actions[1]->text(), "C");
    EXPECT_FALSE(actions[0]->icon().isNull());   // the default icon
    EXPECT_TRUE(actions[1]->icon().isNull());    // a picture that is neither icon nor bitmap
    actions[1]->trigger();
    // The second action belongs to the third maker, because B at index 1 has no PUMPS entry.
    EXPECT_EQ(chosen, list_.GetProducent(2));
}

TEST_F(ProdUiTest, ToolButtonSwitchesItsMaker)
{
    QToolBar bar;
    bar.resize(200, 30);
    FillToolBar(&bar, list_, "PUMPS");
    const auto buttons = bar.findChildren<TProdToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    TProdToolButton* alfa = buttons[0];
    EXPECT_EQ(alfa->text(), "Alfa");
    EXPECT_EQ(alfa->toolTip(), "Alfa");
    EXPECT_EQ(alfa->statusTip(), "Alfa Pompy");
    EXPECT_TRUE(alfa->isChecked());
    alfa->click();
    EXPECT_FALSE(list_.GetProducent(0)->Active());
    alfa->click();
    EXPECT_TRUE(list_.GetProducent(0)->Active());
    // Here the maker changes without a click, and UpdateDown brings the button's checked state
    // into line with Active().
    list_.GetProducent(0)->SetActive(false);
    alfa->UpdateDown();
    EXPECT_FALSE(alfa->isChecked());
}

TEST_F(ProdUiTest, NarrowToolBarKeepsItsWidth)
{
    QToolBar bar;
    bar.resize(4, 30);
    FillToolBar(&bar, list_, "PUMPS");
    EXPECT_EQ(bar.width(), 4);
}

} // namespace
