// The found pumps of the Velm sets: the chosen pump's label and bold row,
// rows over the well's permitted flow in red (never for a tank), and the
// header double click that sorts, flips the red arrow and keeps the chosen
// pump chosen.
#include "StudVelmPompyZnalezForm.h"
#include "Stud_ZbOtwVelmZad.h"
#include "VelmSample.h"
#include "ZbiorVelmOtwZad.h"

#include "pump/Pompa.h"

#include <QHeaderView>
#include <algorithm>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

namespace {

constexpr int kProdCol = 1;
constexpr int kMassCol = 7;

// Holds one well task and one tank task that the form shows in turn. The tasks are declared before
// panel_, so they are destroyed after it.
class VelmFoundPumpsTest : public VelmSampleTest {
protected:
    void SetUp() override
    {
        VelmSampleTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked again
        // here before the tasks are filled.
        if (IsSkipped())
            return;
        SetWell(well_);
        well_.SetQ_wod_praw(5);
        well_.SetS_wod_praw(2);
        SetTank(tank_);
    }
    void TearDown() override
    {
        // form_ is null when a test never reached Show or has already deleted its form. Otherwise
        // the form lets go of its task before well_ and tank_ are destroyed.
        if (form_)
            form_->SetZadanie(nullptr);
    }

    // Searches the task, with a tolerance wide enough for several pumps,
    // and shows its list in a panel.
    TStudVelmPompyZnalezForm& Show(TStudZbiorVelmAbstrZad& task)
    {
        task.SetQTolMin(0.2);
        task.SetQTolMax(5);
        task.SetHTolMin(0.2);
        task.SetHTolMax(5);
        task.Search();
        // The tests index pumps 0 and 1. This is an EXPECT because a fatal ASSERT cannot be used
        // in a function that returns a value.
        EXPECT_GE(task.GetPompaCount(), 2);
        panel_.resize(900, 500);
        // Overwrites form_ without deleting the old form, so a test that calls Show in a loop must
        // detach, delete and null it first.
        form_ = TStudVelmPompyZnalezForm::CreateInPanel(&panel_);
        form_->SetZadanie(&task);
        form_->RefreshView();
        panel_.show();
        return *form_;
    }
    void DoubleClickHeader(int col)
    {
        QHeaderView* header = form_->Grid->horizontalHeader();
        // Aims at the middle of the section in viewport coordinates: a section at x 300, 80 wide,
        // is clicked at x 340.
        const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2, header->height() / 2);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    QStringList Names() const
    {
        QStringList names;
        for (int i = 0; i < form_->GetVelmZad()->GetPompaCount(); ++i)
            names << form_->GetVelmZad()->GetPompa(i)->GetNazwa();
        return names;
    }
    // The arrow drawn in a header cell: +1 down, -1 up, 0 none.
    int ArrowAt(int col)
    {
        QHeaderView* header = form_->Grid->horizontalHeader();
        const QImage image = header->grab().toImage();
        const int right = header->sectionViewportPosition(col) + header->sectionSize(col) - 1;
        // Samples one column left of the section's last pixel, at y 4 for the down arrow and y 12
        // for the up arrow. The colour must equal pure red exactly; a blended shade reads as no
        // arrow.
        const auto red = [&](int dy) { return image.pixelColor(right - 1, 3 + dy) == QColor(Qt::red); };
        return red(1) ? 1 : red(9) ? -1 : 0;
    }

    TStud_ZbOtwVelmZad well_;
    TZbiorVelmOtwZad tank_;
    QWidget panel_;
    TStudVelmPompyZnalezForm* form_ = nullptr;
};

TEST_F(VelmFoundPumpsTest, WithoutAChosenPumpTheLabelIsEmptyAndNoRowBold)
{
    TStudVelmPompyZnalezForm& form = Show(well_);
    // The number is set on the task, not through the form, so the form is refreshed before its
    // label is read.
    well_.SetNumerWybranejPompy(-1);
    form.RefreshView();
    EXPECT_TRUE(form.LWybranaPompa->text().isEmpty());
    for (int i = 0; i < well_.GetPompaCount(); ++i)
        EXPECT_FALSE(form.IsRowBold(i)) << i;
}

TEST_F(VelmFoundPumpsTest, ChoosingARowNamesThePumpBoldsItAndWarnsOfTheShroud)
{
    struct TCase {
        TStudZbiorVelmAbstrZad* task;
        bool alwaysWarns;  // a tank's motor always needs the shroud
    };
    for (const TCase& c : {TCase{&well_, false}, TCase{&tank_, true}}) {
        TStudVelmPompyZnalezForm& form = Show(*c.task);
        int warnings = 0;
        form.OnShowWarnings = [&] { ++warnings; };
        // Row 1 is picked rather than row 0, so a choice that fell back to the first row would
        // fail.
        form.Grid->setCurrentIndex(form.Grid->model()->index(1, 2));
        QTest::mouseClick(form.WybierzBtn, Qt::LeftButton);
        ASSERT_EQ(c.task->GetNumerWybranejPompy(), 1);
        EXPECT_EQ(form.LWybranaPompa->text(), "Wybrana pompa: " + c.task->GetPompa(1)->GetNazwa());
        EXPECT_TRUE(form.IsRowBold(1));
        EXPECT_FALSE(form.IsRowBold(0));
        // The condition groups as (alwaysWarns || NeedsPlaszcz()) ? 1 : 0, so a needed warning
        // must come exactly once.
        EXPECT_EQ(warnings, c.alwaysWarns || c.task->NeedsPlaszcz() ? 1 : 0);
        // Detach, delete and null, in this order: the next pass creates a new form and TearDown
        // must not touch the deleted one.
        form_->SetZadanie(nullptr);
        delete form_;
        form_ = nullptr;
    }
}

TEST_F(VelmFoundPumpsTest, RowsAboveTheWellsPermittedFlowAreRedNeverForATank)
{
    struct TCase {
        TStudZbiorVelmAbstrZad* task;
        bool limited;
    };
    for (const TCase& c : {TCase{&well_, true}, TCase{&tank_, false}}) {
        TStudVelmPompyZnalezForm& form = Show(*c.task);
        // Duty points at and above the permitted 5 m3/h.
        const double flows[] = {5.0, 5.1};
        for (int i = 0; i < 2; ++i)
            c.task->GetPompa(i)->Qr = flows[i];
        for (int i = 0; i < 2; ++i) {
            // The limit itself is still permitted: for the well 5.0 stays normal and 5.1 turns
            // red.
            const bool red = c.limited && flows[i] > 5;
            EXPECT_EQ(form.RowTextColor(i, false), red ? form.OverLimitColor : form.NormalColor) << i;
            // On a selected row the over-limit colour wins over the selection colour.
            EXPECT_EQ(form.RowTextColor(i, true), red ? form.OverLimitColor : form.SelectedColor) << i;
        }
        form_->SetZadanie(nullptr);
        delete form_;
        form_ = nullptr;
    }
}

TEST_F(VelmFoundPumpsTest, MassHeaderTwiceSortsUpThenDownAndKeepsTheChosenPump)
{
    TStudVelmPompyZnalezForm& form = Show(well_);
    well_.SetNumerWybranejPompy(1);
    // The pump is remembered by pointer because sorting may change its number in the list.
    TPompa* chosen = well_.GetWybranaPompa();
    const auto masses = [&] {
        QList<double> m;
        for (int i = 0; i < well_.GetPompaCount(); ++i)
            m << well_.GetPompa(i)->GetMasa();
        return m;
    };
    struct TCase {
        int dir;
    };
    QList<QStringList> orders;
    for (const TCase& c : {TCase{1}, TCase{-1}}) {
        DoubleClickHeader(kMassCol);
        EXPECT_EQ(form.SortCol, kMassCol);
        EXPECT_EQ(TStudVelmPompyZnalezForm::SortDir, c.dir);
        const QList<double> m = masses();
        for (int i = 1; i < m.size(); ++i) {
            // Multiplying by the direction lets one comparison serve both orders: descending 12, 9
            // becomes -12 <= -9.
            EXPECT_LE(c.dir * m[i - 1], c.dir * m[i]) << i;
            // Equal masses go by name in the same direction.
            if (m[i - 1] == m[i])
                EXPECT_LE(c.dir * QString::compare(well_.GetPompa(i - 1)->GetNazwa(), well_.GetPompa(i)->GetNazwa()), 0);
        }
        EXPECT_EQ(ArrowAt(kMassCol), c.dir);
        EXPECT_EQ(well_.GetWybranaPompa(), chosen);
        EXPECT_TRUE(form.IsRowBold(well_.GetNumerWybranejPompy()));
        EXPECT_EQ(form.LWybranaPompa->text(), "Wybrana pompa: " + chosen->GetNazwa());
        orders << Names();
    }
    // If all masses were equal, the order checks above would say nothing about sorting by mass.
    EXPECT_NE(masses().first(), masses().last());
    // Ties also follow the direction, so the descending list must be the ascending one exactly
    // reversed.
    std::reverse(orders[1].begin(), orders[1].end());
    EXPECT_EQ(orders[0], orders[1]);
}

TEST_F(VelmFoundPumpsTest, ProducerHeaderMovesTheArrowWithoutReordering)
{
    TStudVelmPompyZnalezForm& form = Show(well_);
    // Sorting by mass first gives the arrow a column to leave and the list an order to keep.
    DoubleClickHeader(kMassCol);
    const QStringList before = Names();
    DoubleClickHeader(kProdCol);
    EXPECT_EQ(form.SortCol, kProdCol);
    EXPECT_EQ(Names(), before);
    // The arrow starts at +1 on the new column; only a repeated double click on the same column
    // flips it.
    EXPECT_EQ(ArrowAt(kProdCol), 1);
    EXPECT_EQ(ArrowAt(kMassCol), 0);
}

TEST_F(VelmFoundPumpsTest, ANewWindowSortsAscending)
{
    // SortDir is static and outlives a form, so it is set to descending here to show that opening
    // a form resets it.
    TStudVelmPompyZnalezForm::SortDir = -1;
    Show(well_);
    EXPECT_EQ(TStudVelmPompyZnalezForm::SortDir, 1);
}

} // namespace
