// A value the window computed is shown whole: a read-only or disabled edit
// placed on a drawing grows away from its label while its text needs the
// room, one a layout sizes gets the room from its layout, and a panel the
// window places itself grows to hold what its layout holds; a typed text
// edit keeps its place, and a panel the window made narrower than its
// contents stays so.
#include "NumberEdit.h"
#include "UserNumber.h"
#include "WholeText.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Layouts ask again one level up per pass of the event loop.
void SettleWholeText()
{
    for (int i = 0; i < 12; ++i)
        QCoreApplication::processEvents();
}

} // namespace

// Guards the mend: Halv's Hw showed "082,57" for 846082,57 and "Rz
// posadowienia" "696,65" for -696,65: computed values in edits too narrow
// for them, shown by their tail.
TEST(WholeText, AReadOnlyOrDisabledPlacedEditGrowsAwayFromItsLabelToShowItsWholeValue)
{
    const struct {
        const char* name;
        bool readOnly, enabled;
        bool grows;
    } cases[] = {{"read-only", true, true, true}, {"disabled", false, false, true}, {"typed text", false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget drawing;
        drawing.resize(400, 100);
        auto* edit = new QLineEdit(&drawing);
        const QRect own(150, 40, 48, 20);
        edit->setGeometry(own);
        edit->setReadOnly(c.readOnly);
        edit->setEnabled(c.enabled);
        auto* label = new QLabel(QStringLiteral("Hw [m]"), &drawing);
        label->setBuddy(edit);
        label->move(own.right() + 4, own.top());
        drawing.show();
        edit->setText(UserNumber("1.52"));
        EXPECT_EQ(edit->geometry(), own);
        edit->setText(UserNumber("-846082.57"));
        const QRect grown = edit->geometry();
        if (!c.grows) {
            EXPECT_EQ(grown, own);
            continue;
        }
        EXPECT_GE(grown.width(), EditWidthFor(edit, edit->text()));
        EXPECT_EQ(grown.right(), own.right()); // away from its label on the right
        EXPECT_EQ(grown.top(), own.top());
        edit->setText(UserNumber("0.47"));
        EXPECT_EQ(edit->geometry(), own);
    }
}

// Guards the mend: Dorv's riser table showed "0013,43" in "Opory", and
// Halv's cut its note "min = 1,2 [m/s]", in panels too narrow for them.
TEST(WholeText, AReadOnlyEditOrALabelOfAPlacedPanelGetsTheRoomForItsWholeValue)
{
    for (const bool edits : {true, false}) {
        SCOPED_TRACE(edits ? "edits" : "labels");
        QWidget tab;
        tab.resize(600, 300);
        auto* panel = new QWidget(&tab);
        panel->move(10, 10);
        auto* grid = new QGridLayout(panel);
        auto* note = new QLabel(QStringLiteral("min = 1,2 [m/s]"), panel);
        grid->addWidget(note, 0, 2);
        QWidget* values[2];
        for (int row = 0; row < 2; ++row) {
            if (edits) {
                auto* edit = new QLineEdit(panel);
                edit->setReadOnly(true);
                edit->setFixedSize(56, 16);
                values[row] = edit;
            } else {
                values[row] = new QLabel(panel);
            }
            grid->addWidget(values[row], row, 1);
        }
        panel->adjustSize();
        tab.show();
        SettleWholeText();
        const QSize before = panel->size();
        const QString wide = UserNumber("10364712.97");
        for (QWidget* v : values) {
            if (auto* edit = qobject_cast<QLineEdit*>(v))
                edit->setText(wide);
            else
                static_cast<QLabel*>(v)->setText(wide);
        }
        SettleWholeText();
        EXPECT_GT(panel->width(), before.width());
        for (QWidget* v : values)
            if (auto* edit = qobject_cast<QLineEdit*>(v))
                EXPECT_GE(edit->width(), EditWidthFor(edit, wide));
            else
                EXPECT_GE(v->width(), v->sizeHint().width());
        EXPECT_GE(note->width(), note->sizeHint().width());
    }
}

TEST(WholeText, APanelTheWindowMadeNarrowerThanItsListStaysSoAsItsValuesGrow)
{
    QWidget tab;
    tab.resize(600, 300);
    auto* panel = new QWidget(&tab);
    panel->move(10, 10);
    auto* layout = new QVBoxLayout(panel);
    auto* list = new QListWidget(panel);
    list->setMinimumWidth(200);
    layout->addWidget(list);
    auto* value = new QLabel(QStringLiteral("1,2"), panel);
    layout->addWidget(value);
    panel->resize(150, 120); // the list scrolls
    tab.show();
    SettleWholeText();
    value->setText(UserNumber("846082.10"));
    SettleWholeText();
    EXPECT_EQ(panel->size(), QSize(150, 120));
}
