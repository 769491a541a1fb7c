// The report table: rows that grow with their longest cell, every cell of
// a row at the row's top, cells that take the room their row leaves empty,
// and the height that a band grows by; checked on pages rendered at 96 dpi.
#include "QRBand.h"
#include "QRPrinter.h"
#include "QRTable.h"
#include "QuickRep.h"
#include "ReportPages.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

constexpr int Edge = 48; // the default 12.7 mm margins at 96 dpi

const QString LongName = QStringLiteral("Rura tłoczna PE odcinek numer 01 bardzo długa nazwa elementu");

struct Table {
    TQuickRep report;
    TQRBand* band = new TQRBand(&report, rbTitle, 300);
    TQRTable* table = new TQRTable(band);

    Table()
    {
        table->SetBounds(0, 10, 400, 0);
        table->SetColumns({{0, 30, Qt::AlignRight}, {40, 150, Qt::AlignLeft}, {200, 60, Qt::AlignRight},
                           {270, 60, Qt::AlignRight}});
    }
};

} // namespace

TEST(QRTable, LongCellWrapsAndItsRowGrowsAsAWholeRowCellsShareTheirTop)
{
    Table t;
    t.table->SetRows({{"1", "Kolano", "2", "0,45"}, {"2", LongName, "1", "1,20"}, {"3", "Zawór", "1", "0,10"}});
    const QList<double> tops = t.table->RowTops();
    ASSERT_EQ(tops.size(), 3);
    const double one = tops[1] - tops[0];
    EXPECT_GT(one, 8);
    EXPECT_GE(t.table->CellLines(1, 1).size(), 3) << "the name wraps at its column";
    EXPECT_EQ(t.table->CellLines(1, 2), QStringList{"1"});
    const double line = one - 2; // a row's lines between a pixel above and below
    const auto lines = double(t.table->CellLines(1, 1).size());
    EXPECT_NEAR(tops[2] - tops[1], lines * line + 2, 1e-6) << "the row grows by its lines";
    EXPECT_EQ(t.table->Height(), t.table->RowsHeight());
    EXPECT_GE(t.table->RowsHeight(), int((lines + 2) * line));
    EXPECT_EQ(t.table->CellLines(1, 1).join(u' '), LongName) << "no word is lost";

    t.report.Generate();
    const QImage page = RenderPage(*t.report.QRPrinter(), 1);
    // Row 2's number, name and values stand at its top; row 3 under the
    // name's last line.
    const int top2 = Edge + 10 + int(tops[1]);
    const int top3 = Edge + 10 + int(tops[2]);
    for (const QRect& cell : {QRect(Edge, top2, 30, top3 - top2), QRect(Edge + 40, top2, 150, top3 - top2),
                              QRect(Edge + 200, top2, 60, top3 - top2), QRect(Edge + 270, top2, 60, top3 - top2)}) {
        const QRect ink = InkBox(page, cell);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_NEAR(ink.top(), top2 + 3, 3) << cell.x();
    }
    const QRect name = InkBox(page, QRect(Edge + 40, top2, 160, top3 - top2));
    EXPECT_LE(name.right(), Edge + 40 + 150) << "the name stays in its column";
    EXPECT_GT(name.height(), 2 * one);
    const QRect third = InkBox(page, QRect(Edge, top3, 400, 20));
    EXPECT_NEAR(third.top(), top3 + 3, 3);
}

TEST(QRTable, EdgesEmptyTableMinimumHeightWordLongerThanItsColumn)
{
    Table t;
    EXPECT_EQ(t.table->Height(), 0);
    t.table->SetMinHeight(50);
    EXPECT_EQ(t.table->Height(), 50);
    t.table->SetRows({{"1", QStringLiteral("Bardzodługiesłowobezżadnejspacjinaprzełamanie").repeated(2)}});
    const QStringList lines = t.table->CellLines(0, 1);
    EXPECT_GE(lines.size(), 2);
    EXPECT_EQ(lines.join(QString()), QStringLiteral("Bardzodługiesłowobezżadnejspacjinaprzełamanie").repeated(2));
    t.table->SetRows({{"1"}, {}}); // short rows take the first columns
    EXPECT_EQ(t.table->CellLines(0, 0), QStringList{"1"});
    EXPECT_TRUE(t.table->CellLines(0, 1).isEmpty());
    EXPECT_EQ(t.table->Height(), 50);
}

// Guards the mend: a pipeline's loss at a very large flow ("4766857887,92"
// in a 60-px column) was broken over two lines and read as two numbers. A
// number too wide for its column takes the room left empty before it and
// prints smaller on one line where it needs more, clear of the number
// before it; one far too wide still breaks, and words still wrap.
TEST(QRTable, ANumberTooWideForItsColumnPrintsSmallerOnOneLine)
{
    Table t;
    const QString loss = QStringLiteral("4766857887,92");
    t.table->SetRows({{"1", "Rura", "1000,0", loss}, {"2", "Kolano", "1", QStringLiteral("1").repeated(40)}});
    EXPECT_EQ(t.table->CellLines(0, 3), QStringList{loss});
    EXPECT_GE(t.table->CellLines(1, 3).size(), 2) << "far too wide for its column";
    const QList<double> tops = t.table->RowTops();
    t.report.Generate();
    const QImage page = RenderPage(*t.report.QRPrinter(), 1);
    const int top = Edge + 10 + int(tops[0]), bottom = Edge + 10 + int(tops[1]);
    const QRect ink = InkBox(page, QRect(Edge + 261, top, 80, bottom - top));
    ASSERT_FALSE(ink.isEmpty());
    const QRect before = InkBox(page, QRect(Edge + 200, top, 60, bottom - top));
    ASSERT_FALSE(before.isEmpty());
    EXPECT_GT(ink.left(), before.right() + 1) << "clear of the number before it";
    EXPECT_LE(ink.right(), Edge + 270 + 60 + 1) << "to its column's right edge";
    const QRect name = InkBox(page, QRect(Edge + 40, top, 150, bottom - top));
    EXPECT_LE(ink.height(), name.height() + 1) << "one line, no taller than the row's name";
}

TEST(QRTable, SpreadCellTakesTheRoomItsRowLeavesEmpty)
{
    Table t;
    t.table->SetColumns({{0, 30}, {40, 150}, {200, 60, Qt::AlignRight}});
    const QString heading = QStringLiteral("Pompownia P1 przy ulicy Długiej");
    t.table->SetRows({{heading}, {"Rzędna cieczy [m]", "", "101,25"}, {"", LongName, "1"}});
    EXPECT_GE(t.table->CellLines(0, 0).size(), 2) << "a plain table wraps in the column";
    t.table->SetSpread(true);
    t.table->SetRows({{heading}, {"Rzędna cieczy [m]", "", "101,25"}, {"", LongName, "1"}});
    EXPECT_EQ(t.table->CellLines(0, 0), QStringList{heading});
    EXPECT_EQ(t.table->CellLines(1, 0), QStringList{"Rzędna cieczy [m]"});
    EXPECT_GE(t.table->CellLines(2, 1).size(), 2) << "a filled neighbour keeps its room";
}

TEST(QRTable, BandGrowsWithItsTableOntoTheNextPage)
{
    TQuickRep report;
    auto* first = new TQRBand(&report, rbDetail, 900);
    auto* band = new TQRBand(&report, rbChild, 40);
    band->SetParentBand(first);
    auto* table = new TQRTable(band);
    table->SetBounds(0, 0, 300, 40);
    table->SetColumns({{0, 300}});
    band->BeforePrint = [band, table](bool&) {
        QList<QStringList> rows;
        for (int i = 1; i <= 12; ++i)
            rows << QStringList{QStringLiteral("Element %1").arg(i)};
        table->SetRows(rows);
        band->SetHeight(table->Height());
    };
    report.Generate();
    ASSERT_EQ(report.QRPrinter()->PageCount(), 2) << "the grown band does not fit under the first";
    const QRect ink = InkBox(RenderPage(*report.QRPrinter(), 2), QRect(0, 0, 794, 1123));
    EXPECT_NEAR(ink.top(), Edge + 3, 3);
    EXPECT_NEAR(ink.height(), table->Height() - 4, 6);
}
