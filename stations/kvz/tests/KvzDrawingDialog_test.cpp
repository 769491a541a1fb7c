// The tank drawing properties dialog on a tank of the sample data: the
// automatic sizes shown, a given size written at once and drawn, the same
// value again drawing nothing anew, the drawing switches.
#include "KvzSample.h"

#include "dxf/DXFDraws.h"
#include "EditN.h"
#include "PPS_KvzWlascRysZbForm.h"
#include "PPS_KvzZbiornik.h"
#include "SysUtils.h"

#include <QCheckBox>

namespace {

class KvzDrawingDialog : public KvzSampleTest {
protected:
    void SetUp() override
    {
        KvzSampleTest::SetUp();
        if (IsSkipped())
            return;
        task_->RysujZbiornik = true;
        task_->AssembleTank();
        dialog_.SetTask(task_.get());
        dialog_.SetPaintBox(&paintBox_);
        dialog_.LoadFromTask();
    }

    // A line the drawing did not make: gone once the drawing is rebuilt.
    void MarkDrawing() { task_->Zbiornik()->Drawing()->AddLine(-1e6, -1e6, -1e6, -1e6)->Handle = "KVZTEST"; }
    bool StillMarked() const
    {
        const TDXFDrawing* d = task_->Zbiornik()->Drawing();
        for (auto* node = d->Items.First(); node; node = d->Items.Next(node))
            if (node->Item->Handle == QLatin1String("KVZTEST"))
                return true;
        return false;
    }

    TPPS_KvzWlascRysZbForm dialog_;
    QWidget paintBox_;
};

} // namespace

TEST_F(KvzDrawingDialog, AutomaticSizesShowWhatTheDrawingUsed)
{
    EXPECT_EQ(dialog_.windowTitle(), "Właściwości rysunku zbiornika");
    EXPECT_TRUE(dialog_.chkDefHTxt->isChecked());
    EXPECT_FALSE(dialog_.edHTxt->isEnabled());
    // Shown rounded, held whole.
    EXPECT_EQ(dialog_.edHTxt->text(), FormatFloat("0.00", 14.29));
    EXPECT_NEAR(dialog_.edHTxt->AsFloat(), 100.0 / 7, 1e-9);
    EXPECT_NEAR(dialog_.edHGrot->AsFloat(), 42, 1e-9);
    EXPECT_NEAR(dialog_.edOdlWym->AsFloat(), 200.0 / 7, 1e-9);
}

TEST_F(KvzDrawingDialog, UntickingTheTextHeightFixesTheShownValue)
{
    MarkDrawing();
    dialog_.chkDefHTxt->click();
    EXPECT_TRUE(dialog_.edHTxt->isEnabled());
    // The height the drawing used, whole, not the edit's rounded text.
    EXPECT_NEAR(task_->RysZ_HTxt, 100.0 / 7, 1e-9);
    EXPECT_FALSE(StillMarked()) << "the drawing was rebuilt";
    EXPECT_NEAR(task_->Zbiornik()->TextHeight, 100.0 / 7, 1e-9);
    EXPECT_NEAR(dialog_.edOdlWym->AsFloat(), 200.0 / 7, 1e-9) << "the distance follows the text height";
}

TEST_F(KvzDrawingDialog, AcceptedValueRebuildsOnlyWhenItChanged)
{
    dialog_.chkDefHGrot->click();
    dialog_.edHGrot->setText(QStringLiteral("30")); // typed
    ASSERT_TRUE(dialog_.edHGrot->DoAccept());
    EXPECT_DOUBLE_EQ(task_->RysZ_HGrot, 30);
    EXPECT_DOUBLE_EQ(task_->Zbiornik()->ArrowL, 30);
    MarkDrawing();
    ASSERT_TRUE(dialog_.edHGrot->DoAccept());
    EXPECT_TRUE(StillMarked()) << "the same value again draws nothing anew";
    dialog_.chkDefHGrot->click();
    EXPECT_DOUBLE_EQ(task_->RysZ_HGrot, 0);
    EXPECT_NEAR(dialog_.edHGrot->AsFloat(), 42, 1e-9);
}

TEST_F(KvzDrawingDialog, SwitchesWriteTheirMarks)
{
    const auto boxes = dialog_.findChildren<QCheckBox*>();
    QCheckBox* minimum = nullptr;
    for (QCheckBox* b : boxes)
        if (b->text() == QStringLiteral("Rysuj poziom minimalny"))
            minimum = b;
    ASSERT_NE(minimum, nullptr);
    EXPECT_TRUE(minimum->isChecked());
    MarkDrawing();
    minimum->click();
    EXPECT_FALSE(task_->RysZ_CzyRysPozMin);
    EXPECT_FALSE(StillMarked());
}
