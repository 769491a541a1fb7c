// The results table of the Sedv-family windows, rebuilt on every fill, and
// the numbers it shows.
#include "StationFormParts.h"
#include "StationResults.h"
#include "SavedGlobal.h"
#include "SysUtils.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMap>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// How many widgets lie in each cell of the grid, the given one left out.
QMap<QPair<int, int>, int> WidgetsPerCell(QGridLayout* grid, const QWidget* except)
{
    QMap<QPair<int, int>, int> count;
    for (int i = 0; i < grid->count(); ++i) {
        int r = 0, c = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &r, &c, &rows, &columns);
        if (grid->itemAt(i)->widget() != except)
            ++count[{r, c}];
    }
    return count;
}

} // namespace

// Guards the mend: the panel spanning the duty rows hid their old labels
// from the refill, and two values were painted over each other.
TEST(StationResults, RefillUnderASpanningPanelLeavesOneLabelPerCell)
{
    QWidget page;
    auto* grid = new QGridLayout(&page);
    auto* outside = new QLabel(QStringLiteral("1 pompa\nPoza\nparametrami\npracy"));
    grid->addWidget(outside, 10, 1, 6, 1);
    TDutyRecord duty;
    duty.Q = 10;
    duty.H = 5;
    for (int fill = 0; fill < 3; ++fill) {
        TStationResults table(grid, 4, {outside});
        table.DutyRows(10, {&duty, &duty}, {0.5, 0.25});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const auto cells = WidgetsPerCell(grid, outside);
    EXPECT_EQ(cells.value({10, 1}), 1);
    EXPECT_EQ(cells.value({15, 2}), 1);
    for (auto it = cells.begin(); it != cells.end(); ++it)
        EXPECT_EQ(it.value(), 1) << "row " << it.key().first << " column " << it.key().second;
    EXPECT_GE(grid->indexOf(outside), 0); // the kept panel stays
}

TEST(StationResults, NumbersCarryNoThousandsSeparator)
{
    const TSavedGlobal<TFormatSettings> keep(FormatSettings());
    // English, Polish and German settings: the user's decimal separator, no group.
    const TFormatSettings settings[] = {{u'.', u','}, {u',', QChar(0xa0)}, {u',', u'.'}};
    for (const TFormatSettings& fs : settings) {
        FormatSettings() = fs;
        const QString decimal(fs.DecimalSeparator);
        EXPECT_EQ(StationForm::Fixed(1450, 0, ""), QStringLiteral("1450")) << decimal.toStdString();
        EXPECT_EQ(StationForm::Fixed(12345.678, 2, ""), QStringLiteral("12345") + decimal + QStringLiteral("68"))
            << decimal.toStdString();
    }
}
