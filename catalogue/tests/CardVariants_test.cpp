// The pump card of a pump whose motor comes from a variant group: the grid
// below the pages lists the group's motors in place of the page "Silnik",
// and picking one makes it the motor the card shows.
#include "PumpModelFixture.h"
#include "card/CardParametry.h"
#include "card/CardSilnik.h"
#include "card/CardWarianty.h"
#include "card/FormPompy.h"
#include "Component.h"
#include "PumpFormRegistry.h"
#include "SysUtils.h"
#include "UserNumber.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <cmath>
#include <memory>

namespace {

class CardVariantsTest : public TMakerPumpsTest {
protected:
    CardVariantsTest() : TMakerPumpsTest(QStringLiteral("CV"), WritePumpModelMaker) {}

    TFormPompy* Card(const QString& name)
    {
        GoTo(name);
        TPompa* pump = CreatePumpFromDB(&pumps_, db_.get());
        pump->AttachDBCopy(db_.get());
        card_.reset(qobject_cast<TFormPompy*>(CreatePumpForm(pump, nullptr, 0)));
        return card_.get();
    }

    TComponent pumps_;
    std::unique_ptr<TFormPompy> card_;
};

TEST_F(CardVariantsTest, GridOfTheGroupsMotorsStandsForTheMotorPage)
{
    TFormPompy* card = Card(QStringLiteral("PE"));
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->PanelWariantow->isHidden());
    EXPECT_FALSE(card->PageVisible(card->TabSilnik));
    const QTableWidget* grid = card->Warianty->WarMGrid;
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Silnik"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("MA"));
    EXPECT_EQ(grid->item(1, 1)->text(), QStringLiteral("MB"));
    // 400 V without a phase field: three-phase; 1.1 kW / (sqrt 3 x 400 V x 2 A x 0.8)
    EXPECT_EQ(grid->item(0, 7)->text(), FormatFloat(QStringLiteral("0.000"), 1100 / (std::sqrt(3.0) * 400 * 2 * 0.8)));

    card->Warianty->WarMGridSelectCell(2);
    EXPECT_EQ(card->Silnik->LabPzn->text(), UserNumber("2.2"));
    card->Warianty->WarMGridSelectCell(1);
    EXPECT_EQ(card->Silnik->LabPzn->text(), UserNumber("1.1"));
}

// Guards the mend: the columns kept their designed widths whatever the font,
// so "Sprawnosc", "Stopień ochrony" and "Klasa izolacji" were cut.
TEST_F(CardVariantsTest, GridShowsEveryCaptionAndValueWholeAndNoColumnNarrowerThanDesigned)
{
    TFormPompy* card = Card(QStringLiteral("PE"));
    ASSERT_NE(card, nullptr);
    const QTableWidget* grid = card->Warianty->WarMGrid;
    const int designed[] = {15, 130, 85, 69, 53, 47, 42, 59, 45, 47};
    const QFontMetrics header(grid->horizontalHeader()->font()), cells(grid->font());
    for (int c = 0; c < grid->columnCount(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_GE(grid->columnWidth(c), designed[c]);
        if (const QTableWidgetItem* h = grid->horizontalHeaderItem(c))
            EXPECT_GT(grid->columnWidth(c), header.horizontalAdvance(h->text())) << h->text().toStdString();
        for (int r = 0; r < grid->rowCount(); ++r)
            if (const QTableWidgetItem* item = grid->item(r, c))
                EXPECT_GT(grid->columnWidth(c), cells.horizontalAdvance(item->text())) << item->text().toStdString();
    }
}

// Guards the mend: picking another motor left the page "Parametry" on the
// first one's power. It shows the picked motor's, as "Silnik" does.
TEST_F(CardVariantsTest, ParametryShowsTheMotorPickedInTheGrid)
{
    TFormPompy* card = Card(QStringLiteral("PE"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Parametry->LabMPzn->text(), card->Silnik->LabPzn->text());
    card->Warianty->WarMGridSelectCell(2);
    EXPECT_EQ(card->Parametry->LabMPzn->text(), FloatToStr(2.2));
    card->Warianty->WarMGridSelectCell(1);
    EXPECT_EQ(card->Parametry->LabMPzn->text(), FloatToStr(1.1));
}

TEST_F(CardVariantsTest, PumpWithItsOwnMotorRecordHasNoGrid)
{
    TFormPompy* card = Card(QStringLiteral("PA"));
    EXPECT_TRUE(card->PanelWariantow->isHidden());
    EXPECT_TRUE(card->PageVisible(card->TabSilnik));
    EXPECT_EQ(card->Silnik->LabPzn->text(), UserNumber("5.5"));
}

} // namespace
