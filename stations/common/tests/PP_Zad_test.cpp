// The station task base: discharge loss, motor efficiency, the chosen pump
// and the task file with and without its discharge pipeline.
#include "PP_ZadU.h"

#include "ComponentStream.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "support/ElementOfLoss.h"

#include <QBuffer>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QByteArray StreamOf(TComponent* c)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    WriteComponent(b, c);
    return b.data();
}

std::unique_ptr<TPP_Zad> ReadBack(TPP_Zad& task)
{
    // QBuffer works on this array through a pointer, so the array has to outlive it.
    QByteArray bytes = StreamOf(&task);
    QBuffer b(&bytes);
    b.open(QIODevice::ReadOnly);
    std::unique_ptr<TComponent> read(ReadComponent(b));
    auto* back = qobject_cast<TPP_Zad*>(read.get());
    // Ownership moves to the result only when the component read is a TPP_Zad. Otherwise read
    // deletes it and the caller gets an empty pointer.
    if (back)
        read.release();
    return std::unique_ptr<TPP_Zad>(back);
}

} // namespace

TEST(PP_Zad, NewTaskHasNoChoiceAndNoLoss)
{
    TPP_Zad task;
    EXPECT_EQ(task.GetNumerWybranejPompy(), -1);
    EXPECT_EQ(task.GetSelectedPompa(), nullptr);
    EXPECT_EQ(task.GetQw(), 0);
    EXPECT_EQ(task.GetHst(), 0);
    EXPECT_EQ(task.GetMotorEta(), 0);
}

TEST(PP_Zad, DischargeLossFromTheCoefficientOrThePipeline)
{
    TPP_Zad task;
    task.SetQw(5);
    task.Qwp = 10;
    task.WspHst = 0.02;
    // 0.02 x 10² = 2.0: the coefficient is multiplied by the square of Qwp, not of the 5 set as
    // Qw.
    EXPECT_NEAR(task.GetHst(), 2.0, 1e-12);
    EXPECT_FALSE(task.IsKopTloczStored());
    // Once the pipeline has an element, its loss replaces the one from the coefficient.
    task.GetKopTlocz()->ElList()->Add(ElementOfLoss(3.0, 10));
    EXPECT_NEAR(task.GetHst(), 3.0, 1e-9);
    // GetHst has also renewed the coefficient from the pipeline: 3.0 / 10² = 0.03.
    EXPECT_NEAR(task.WspHst, 0.03, 1e-11);
    // Without inflow there is no loss, although Qwp is still 10.
    task.SetQw(0);
    EXPECT_EQ(task.GetHst(), 0);
}

TEST(PP_Zad, MotorEfficiencyBySupply)
{
    struct Case {
        double u, i, cosFi, p, eta;
    };
    // 230 V counts as single phase: 1500 / (230 x 10 x 0.9) = 0.725. At 250 V the root of three
    // already applies. Zero current gives 0 instead of a division by zero.
    const Case cases[] = {
        {230, 10, 0.9, 1.5, 1500.0 / 2070},
        {400, 10, 0.9, 1.5, 1500 / (std::sqrt(3.0) * 400 * 9)},
        {250, 10, 0.9, 1.5, 1500 / (std::sqrt(3.0) * 250 * 9)},
        {230, 0, 0.9, 1.5, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MotorNameplateEta(c.u, c.i, c.cosFi, c.p), c.eta, 1e-12) << c.u << " " << c.i;
    EXPECT_NEAR(MotorNameplateEta(230, 10, 0.9, 1.5), 0.725, 1e-3);
}

TEST(PP_Zad, NewSearchDropsTheChoiceAndMarksTheTask)
{
    TPP_Zad task;
    task.SetModified(false);
    task.SetNumerWybranejPompy(3);
    EXPECT_TRUE(task.Modified());
    // The mark left by the setter is cleared so that the next check sees only what ClearResults
    // does.
    task.SetModified(false);
    task.ClearResults();
    EXPECT_EQ(task.GetNumerWybranejPompy(), -1);
    EXPECT_TRUE(task.Modified());
}

TEST(PP_Zad, TaskFileWithoutPipelineHasNone)
{
    TPP_Zad task;
    task.Qs = 12.5;
    task.TypZbStr = QStringLiteral("Bet1000");
    task.AutomatycznyDoborZbiornika = true;
    // Property names stand as plain bytes in the stream, so a search shows whether a property was
    // written.
    EXPECT_FALSE(StreamOf(&task).contains("KopTlocz"));
    EXPECT_FALSE(StreamOf(&task).contains("WspHst"));
    auto back = ReadBack(task);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->IsKopTloczStored());
    EXPECT_EQ(back->Qs, 12.5);
    EXPECT_EQ(back->TypZbStr, "Bet1000");
    EXPECT_TRUE(back->AutomatycznyDoborZbiornika);
    EXPECT_EQ(back->WspHst, 0);
}

TEST(PP_Zad, TaskFileCarriesThePipelineOnTheTasksLiquid)
{
    TPP_Zad task;
    task.GetKopTlocz()->ElList()->Add(ElementOfLoss(3.0, 10));
    task.SetQw(5);
    task.Qwp = 10;
    auto back = ReadBack(task);
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->IsKopTloczStored());
    TKopZad* kop = back->GetKopTlocz();
    EXPECT_EQ(kop->Name(), "KopTlocz");
    EXPECT_EQ(kop->ElList()->GetCount(), 1);
    // The pipeline read back must point to the new task's own liquid object, not to a copy.
    EXPECT_EQ(kop->Ciecz(), back->GetCieczPlyw());
    EXPECT_FALSE(kop->EdycjaCieczy());
    EXPECT_FALSE(kop->FreeWithForm());
    // A loss of 3.0 needs the element and both flows back from the file: with Qw at 0 it would be
    // 0.
    EXPECT_NEAR(back->GetHst(), 3.0, 1e-9);
}
