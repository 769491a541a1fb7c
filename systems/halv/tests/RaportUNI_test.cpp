// The printed report of the Halv universal system written as PDF and read
// back as text: the station's data, one column per unit and the second band
// only from the sixth unit on.
#include "HalvUniSample.h"
#include "PPZ_HalvZad.h"
#include "RaportUNI.h"

#include "PdfText.h"
#include "pump/Pompa.h"
#include "QRBand.h"
#include "QRPrinter.h"
#include "ReportPages.h"
#include "SysUtils.h"

#include <QTemporaryDir>

namespace {

class RaportUNITest : public HalvUniSampleTest {
protected:
    // The report of task as pdftotext reads it.
    QString ReportText(TPPZ_HalvZad& task)
    {
        TRaportUNI report(&task, nullptr);
        const QString pdf = dir_.filePath(QStringLiteral("raport.pdf"));
        report.ExportToPdf(pdf);
        secondBand_ = report.PompyBand2->Enabled();
        firstPage_ = RenderPage(*report.QRPrinter(), 1);
        return PdfText(pdf);
    }

    QTemporaryDir dir_;
    bool secondBand_ = false;
    QImage firstPage_;
};

} // namespace

TEST_F(RaportUNITest, ThreeUnitsPrintThreeMemosAndTheirValues)
{
    TPPZ_HalvZad task;
    task.AddUnit();
    task.AddUnit();
    TPompa* pump = SampleHalvPump(0);
    if (!pump)
        GTEST_SKIP() << "no HALV pump in the sample data";
    task.Unit(0)->GetPompU()->SetPompa(pump);
    task.Unit(1)->GetPompU()->SetPompa(pump->Clone());
    task.Unit(1)->GetPompU()->Open = false;
    task.Unit(2)->GetPompU()->Open = false;  // and has no pump
    task.GetZbiornikT()->RzLu = 1 + pump->GetH(pump->GetQn());
    ASSERT_TRUE(task.Calculate()) << task.CalcErrors.join(u'\n').toStdString();
    const QString text = ReportText(task);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext";
    EXPECT_TRUE(text.contains(QStringLiteral("ZADANIE: Uniwersalny Układ Pomp Zatapialnych")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wymagane parametry pompowni")));
    EXPECT_TRUE(text.contains(QStringLiteral("Rzeczywiste parametry pracy pompwni")));
    EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Liczba pomp w pompowni")), FormatFloat("0.00", 3));
    EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Liczba włączonych pomp")), FormatFloat("0.00", 1));
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(text.contains(QStringLiteral("Pompa %1").arg(k))) << k;
    EXPECT_FALSE(text.contains(QStringLiteral("Pompa 4")));
    EXPECT_FALSE(secondBand_);
    EXPECT_EQ(text.count(QStringLiteral("Otwarta")), 1);
    EXPECT_EQ(text.count(QStringLiteral("Zamknięta")), 1);
    EXPECT_EQ(text.count(pump->GetNazwa()), 2) << "unit 3 prints its headings only";
}

// A switched-off unit carries no flow; its pump's own values at no flow
// are none (they printed as 0 and an efficiency of 1).
TEST_F(RaportUNITest, SwitchedOffUnitPrintsNoFlowAndNoValuesOfItsPump)
{
    TPPZ_HalvZad task;
    task.AddUnit();
    TPompa* pump = SampleHalvPump(0);
    if (!pump)
        GTEST_SKIP() << "no HALV pump in the sample data";
    task.Unit(0)->GetPompU()->SetPompa(pump->Clone());
    task.Unit(1)->GetPompU()->SetPompa(pump);
    task.Unit(1)->GetPompU()->Open = false;
    task.GetZbiornikT()->RzLu = 1 + pump->GetH(pump->GetQn());
    ASSERT_TRUE(task.Calculate());
    TRaportUNI report(&task, nullptr);
    bool more = false;
    report.OnNeedData(more);
    ASSERT_TRUE(more);
    const QStringList lines = report.PumpLines[1];
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], "    Pompa 2");
    EXPECT_EQ(lines[3], "Zamknięta");
    const QString zero = FormatFloat("0.00", 0);
    EXPECT_EQ(lines[4], zero);  // flow
    EXPECT_EQ(lines[5], "brak");  // head
    EXPECT_EQ(lines[6], "brak");  // power
    EXPECT_EQ(lines[7], "brak");  // NPSHr
    EXPECT_EQ(lines[9], "brak");  // efficiency
    EXPECT_EQ(lines[10], zero);   // suction losses
    report.OnNeedData(more);
    EXPECT_FALSE(more) << "one record per generation";
}

TEST_F(RaportUNITest, SixUnitsPrintTheSecondBandWithOneMemo)
{
    TPPZ_HalvZad task;
    for (int i = 1; i < 6; ++i)
        task.AddUnit();
    const QString text = ReportText(task);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext";
    EXPECT_TRUE(secondBand_);
    EXPECT_TRUE(text.contains(QStringLiteral("Pompa 6")));
    EXPECT_FALSE(text.contains(QStringLiteral("Pompa 7")));
    EXPECT_EQ(text.count(QStringLiteral("Typ pompy")), 2) << "a legend in each band";
}

// Each unit was a text box of its own beside the legend: a long pump name
// wrapped in its box and moved that unit's values down against the
// legend's captions.
TEST_F(RaportUNITest, TenUnitsWithLongPumpNamesKeepEachValueBesideItsCaption)
{
    TPPZ_HalvZad task;
    for (int i = 1; i < 10; ++i)
        task.AddUnit();
    TPompa* pump = SampleHalvPump(0);
    if (!pump)
        GTEST_SKIP() << "no HALV pump in the sample data";
    for (int k = 0; k < 10; ++k) {
        TPompa* own = k == 0 ? pump : pump->Clone();
        own->SetNazwa(QStringLiteral("POMPA ZATAPIALNA Z WIRNIKIEM JEDNOKANAŁOWYM NR %1").arg(k + 1));
        task.Unit(k)->GetPompU()->SetPompa(own);
        task.Unit(k)->GetPompU()->Open = k % 2 == 0;
    }
    const QString text = ReportText(task);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext";
    EXPECT_TRUE(secondBand_);
    // Each band's line of states holds its five units' states, alternately
    // open and closed.
    for (const char* states : {"Otwarta +Zamknięta +Otwarta +Zamknięta +Otwarta",
                               "Zamknięta +Otwarta +Zamknięta +Otwarta +Zamknięta"})
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Stan pracy pompy +%1\\n").arg(QString::fromUtf8(states)))))
            << states << "\n" << text.toStdString();
    // Never calculated, every flow reads "brak".
    const QRegularExpression flows(QStringLiteral("Wydajność \\[m3/h\\]( +(-?\\d+[.,]\\d\\d|brak)){5}\\n"));
    EXPECT_EQ(text.count(flows), 2);
}

// The task line and "PROJEKT:" stood on the left line of a framed header.
TEST_F(RaportUNITest, TitleLinesStandClearOfTheFrame)
{
    TPPZ_HalvZad task;
    const QString text = ReportText(task);
    EXPECT_TRUE(text.contains(QStringLiteral("ZADANIE: Uniwersalny Układ Pomp Zatapialnych")));
    // The title band under the base's 55-pixel header, in the 12.7 mm margin.
    constexpr int Margin = 48, Title = 48 + 55;
    const QRect ink = InkBox(firstPage_, QRect(0, Title, 794, 40));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), Margin + 6) << "no line on the left of the title";
}
