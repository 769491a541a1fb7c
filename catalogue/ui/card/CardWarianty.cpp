/*
 * Lists the motor variants in a grid and makes the clicked one current. Fill walks the variants
 * table once, in the constructor, and stores a bookmark for each grid row, so grid row r belongs
 * to bookmarks_[r]. A click goes back through that bookmark to the table and then has the card
 * refresh its motor data. The bookmarks also tell whether there are variants at all.
 */
#include "card/CardWarianty.h"

#include "card/CardData.h"
#include "card/CardSilnik.h"
#include "card/FormPompy.h"
#include "databases/DBPompy.h"
#include "motors/MotorPhase.h"
#include "SysUtils.h"
#include "Table.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// One width per grid column; the constructor and FitColumns index this array by column, so it must
// grow with the column count.
constexpr int kColumnWidths[] = {15, 130, 85, 69, 53, 47, 42, 59, 45, 47};
constexpr int kRowHeight = 17;

} // namespace

TCardWarianty::TCardWarianty(TFormPompy& card, QWidget* panel) : QObject(panel), card_(card)
{
    WarMGrid = new QTableWidget(panel);
    WarMGrid->setObjectName(QStringLiteral("WarMGrid"));
    WarMGrid->setColumnCount(10);
    WarMGrid->setHorizontalHeaderLabels({QString(), QStringLiteral("Silnik"), QStringLiteral("Napięcie zn"),
                                         QStringLiteral("Moc zn"), QStringLiteral("Obroty"), QStringLiteral("Prąd"),
                                         QStringLiteral("Cos(fi)"), QStringLiteral("Sprawnosc"),
                                         QStringLiteral("Stopień ochrony"), QStringLiteral("Klasa izolacji")});
    for (int c = 0; c < 10; ++c)
        WarMGrid->setColumnWidth(c, kColumnWidths[c]);
    WarMGrid->verticalHeader()->hide();
    WarMGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    WarMGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    WarMGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    WarMGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    (new QVBoxLayout(panel))->addWidget(WarMGrid);
    TDBPompy* db = card.DB();
    if (TTable* variants = db ? db->MotorVariants() : nullptr)
        Fill(variants);
    FitColumns();
    // Qt counts rows from 0, whereas WarMGridSelectCell counts motors from 1.
    connect(WarMGrid, &QTableWidget::cellClicked, this, [this](int row) { WarMGridSelectCell(row + 1); });
    connect(WarMGrid, &QTableWidget::cellDoubleClicked, this, [this] { WarMGridDblClick(); });
}

void TCardWarianty::Fill(TTable* variants)
{
    TDBPompy* db = card_.DB();
    // The walk moves the table that supplies the pump's motor, so its position is restored after
    // the loop.
    const TBookmark current = variants->GetBookmark();
    QList<QStringList> rows;
    for (variants->First(); !variants->Eof(); variants->Next()) {
        // Only appended, never cleared: a second Fill would break the match between bookmarks and
        // grid rows.
        bookmarks_ << variants->GetBookmark();
        // One blank cell, six fields and the three values below make up the ten columns, in the
        // order of the header labels.
        QStringList cells{QString()};
        for (const char* field : {"M.M_ID", "M.M_TYP", "M.M_PZN", "M.M_NZN", "M.PRAD", "M.COSF"})
            cells << CardFieldText(db, QLatin1String(field));
        cells << FormatFloat(QStringLiteral("0.000"), db->GetM() ? RatedEfficiencyOfRow(db->GetM()) : 0)
              << CardFieldText(db, QStringLiteral("M.IP")) << CardFieldText(db, QStringLiteral("M.KLASA"));
        rows << cells;
    }
    if (!current.isEmpty())
        variants->GotoBookmark(current);
    WarMGrid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            WarMGrid->setItem(r, c, new QTableWidgetItem(rows[r][c]));
}

// Each column at its designed width, wider where its caption or a value
// would be cut in the font in use.
void TCardWarianty::FitColumns()
{
    for (int c = 0; c < WarMGrid->columnCount(); ++c) {
        WarMGrid->resizeColumnToContents(c);
        // resizeColumnToContents has just set the width the text needs, so a column designed for
        // 42 whose contents need 55 ends at 55.
        WarMGrid->setColumnWidth(c, std::max(kColumnWidths[c], WarMGrid->columnWidth(c)));
    }
}

void TCardWarianty::WarMGridSelectCell(int row)
{
    TDBPompy* db = card_.DB();
    TTable* variants = db ? db->MotorVariants() : nullptr;
    // Row 0 and rows past the last motor are ignored, which keeps the index below within
    // bookmarks_.
    if (!variants || row < 1 || row > bookmarks_.size())
        return;
    // The table moves first, so that MotorRefresh finds the picked motor current.
    variants->GotoBookmark(bookmarks_[row - 1]);
    WarMGrid->selectRow(row - 1);
    card_.MotorRefresh();
}

// The first click of a double click has already selected the row, so the pump's motor is the one
// under the pointer.
QWidget* TCardWarianty::WarMGridDblClick() { return card_.Silnik->OpenMotorCard(); }
