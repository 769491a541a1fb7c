// A child window's menu lent to a menu bar goes among the bar's menus by
// group index and leaves without a trace.
#include "MenuMerge.h"

#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

QStringList Titles(const QMenuBar& bar)
{
    QStringList titles;
    for (QAction* a : bar.actions())
        titles << a->text();
    return titles;
}

} // namespace

TEST(MenuMerge, LentMenuGoesAfterMenusOfNoGreaterGroupAndLeavesAgain)
{
    struct Case {
        int group;
        QStringList expected;
    } cases[] = {
        {6, {"A", "B", "Plik", "Z"}},
        {0, {"A", "B", "Plik", "Z"}},
        {9, {"A", "B", "Z", "Plik"}},
    };
    for (const Case& c : cases) {
        QMenuBar bar;
        QMenu a(QStringLiteral("A")), b(QStringLiteral("B")), z(QStringLiteral("Z"));
        SetMenuGroupIndex(&z, 9);
        for (QMenu* m : {&a, &b, &z})
            bar.addMenu(m);
        QMenu plik(QStringLiteral("Plik"));
        SetMenuGroupIndex(&plik, c.group);
        MergeMenu(&bar, &plik);
        MergeMenu(&bar, &plik); // twice is once
        EXPECT_EQ(Titles(bar), c.expected) << c.group;
        UnmergeMenu(&bar, &plik);
        EXPECT_EQ(Titles(bar), QStringList({"A", "B", "Z"}));
    }
}

TEST(MenuMerge, MenuWithoutGroupIndexCountsAsZero)
{
    QMenu m(QStringLiteral("M"));
    EXPECT_EQ(MenuGroupIndex(m.menuAction()), 0);
    SetMenuGroupIndex(&m, 6);
    EXPECT_EQ(MenuGroupIndex(m.menuAction()), 6);
}
