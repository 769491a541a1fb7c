/*
 * Exercises a grid bound to an in-memory data set through a data source. The fixture fills three
 * records, goes back to the first and shows the grid; the tests then push from either side. Clicks
 * on the viewport must move the data set's current record, while moves, edits, posts and closing
 * on the data set must show in the grid's model and current index. The handlers only count or
 * record, so a test can tell how often the grid called them and with what.
 */
#include "DbgEx.h"

#include "MemDataSetU.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>

namespace {

class DbgEx : public ::testing::Test {
protected:
    void SetUp() override
    {
        table.FieldDefs().Add("NAZWA", ftString, 20);
        table.FieldDefs().Add("QN", ftFloat);
        table.FieldDefs().Add("CENA", ftFloat);
        table.Open();
        // Only the first element names its type; the later braces convert to the same pair.
        for (const auto& [name, qn] : {std::pair{"Alfa", 3.25}, {"Beta", 7.0}, {"Gamma", 12.5}}) {
            table.Append();
            table.FieldByName("NAZWA")->SetValue(name);
            table.FieldByName("QN")->SetValue(qn);
            table.FieldByName("CENA")->SetValue(100.0);
            table.Post();
        }
        // A posted append leaves the new record current, so without this step the tests would
        // start on Gamma instead of Alfa.
        table.First();
        source.SetDataSet(&table);
        grid.resize(400, 300);
        // The last value of a column is its visibility: CENA is false, so it stays in the model as
        // column 2 but is hidden in the view.
        grid.SetColumns({{"NAZWA", "Nazwa", 120, true}, {"QN", "Qn [m3/h]", 80, true}, {"CENA", "Cena", 60, false}});
        grid.SetDataSource(&source);
        grid.show();
    }

    QString Cell(int row, int column) const { return grid.model()->index(row, column).data().toString(); }
    // The result is in viewport coordinates, which is what the simulated clicks expect; the grid's
    // own coordinates need mapTo.
    QPoint RowCentre(int row) const { return grid.visualRect(grid.model()->index(row, 0)).center(); }

    TMemDataSet table;
    TDataSource source;
    TDBGridEx grid;
};

TEST_F(DbgEx, ShowsTheRecordsUnderTheColumnTitles)
{
    ASSERT_EQ(grid.model()->rowCount(), 3);
    EXPECT_EQ(Cell(0, 0), "Alfa");
    EXPECT_EQ(Cell(2, 0), "Gamma");
    EXPECT_EQ(Cell(1, 1), "7");
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), "Qn [m3/h]");
    EXPECT_TRUE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(0), 120);
}

TEST_F(DbgEx, ClickingARowMakesItsRecordCurrentAndReportsTheGridPoint)
{
    QPoint seen(-1, -1);
    grid.OnMouseDown = [&](QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
        EXPECT_EQ(sender, &grid);
        EXPECT_EQ(button, Qt::LeftButton);
        seen = QPoint(x, y);
    };
    const QPoint inViewport = RowCentre(2);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, inViewport);
    EXPECT_EQ(table.FieldByName("NAZWA")->AsString(), "Gamma");
    // The click is given in the viewport, but the handler reports the point in the whole grid,
    // title row included, so the point is mapped before comparing.
    const QPoint inGrid = grid.viewport()->mapTo(&grid, inViewport);
    EXPECT_EQ(seen, inGrid);
    // Grid rows count the title as 0, so model row 2 is grid row 3.
    EXPECT_EQ(grid.MouseCoord(inGrid.x(), inGrid.y()).Y, 3);
    EXPECT_EQ(grid.MouseCoord(inGrid.x(), inGrid.y()).X, 0);
}

TEST_F(DbgEx, MouseDownOnTheTitleRowDoesNotReachTheHandler)
{
    int calls = 0;
    grid.OnMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) { ++calls; };
    QHeaderView* header = grid.horizontalHeader();
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(10, header->height() / 2));
    EXPECT_EQ(calls, 0);
    const QPoint title = header->viewport()->mapTo(&grid, QPoint(10, header->height() / 2));
    EXPECT_EQ(grid.MouseCoord(title.x(), title.y()).Y, 0);
    // Three records do not fill a grid 300 high, so a point just above the bottom edge lies below
    // the last one and gives -1.
    const QPoint below = grid.viewport()->mapTo(&grid, QPoint(10, grid.viewport()->height() - 2));
    EXPECT_EQ(grid.MouseCoord(below.x(), below.y()).Y, -1);
}

TEST_F(DbgEx, SelectedRowFollowsTheDataSetAndEditedValuesAreShown)
{
    table.Next();
    EXPECT_EQ(grid.currentIndex().row(), 1);
    table.Edit();
    table.FieldByName("NAZWA")->SetValue("Beta 2");
    EXPECT_EQ(grid.model()->rowCount(), 3); // the rows stay while the record is edited
    // The edit is still pending, so the grid keeps the stored value until Post.
    EXPECT_EQ(Cell(1, 0), "Beta");
    table.Post();
    EXPECT_EQ(Cell(1, 0), "Beta 2");
    table.Append();
    table.FieldByName("NAZWA")->SetValue("Delta");
    table.Post();
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(Cell(grid.currentIndex().row(), 0), "Delta");
    table.Close();
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(DbgEx, WalkingTheRecordsDoesNotFireAfterScroll)
{
    int scrolls = 0;
    // Set after the fixture's own moves, so only scrolls from here on are counted. Reload has to
    // visit the records and come back to Alfa silently; the click is the one real move.
    table.AfterScroll = [&](TDataSet*) { ++scrolls; };
    grid.GridModel()->Reload();
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(table.FieldByName("NAZWA")->AsString(), "Alfa");
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, RowCentre(1));
    EXPECT_EQ(scrolls, 1);
}

TEST_F(DbgEx, DoubleClickAndKeysReachTheirHandlers)
{
    int doubleClicks = 0;
    QString keys;
    grid.OnDblClick = [&](QObject*) { ++doubleClicks; };
    grid.OnKeyPress = [&](QObject*, QChar& key) {
        // The key is recorded before Return is cleared, so the text holds both. Key_A without
        // Shift arrives as a small letter.
        keys += key;
        if (key == '\r')
            key = QChar();
    };
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, RowCentre(1));
    EXPECT_EQ(doubleClicks, 1);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Return);
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_EQ(keys, "\ra");
}

} // namespace
