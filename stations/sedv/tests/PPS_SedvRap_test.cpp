// The Sedv station report on the generated sample data, rendered to PDF and
// read back with pdftotext: the project name, the data, levels and pump
// rows, the results of one or two pumps on page 2 with the element table,
// and a task left as it was. Skipped without the sample data or pdftotext.
#include "PPS_SedvRapU.h"
#include "PPS_SedvZad.h"

#include "../../pelv/tests/support/SampleMakers.h"
#include "hydraulics/ElemUnit.h"
#include "LongElements.h"
#include "PdfText.h"
#include "QRPrinter.h"
#include "ReportPages.h"
#include "SedvSampleStation.h"
#include "StreamedCopy.h"
#include "SysUtils.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TStdElem* Element(const QString& name, double d)
{
    auto* elem = new TStdElem;
    elem->SetNazwa(name);
    elem->SetLambdaVal(0.5);
    elem->Setl(2);
    elem->Setd(d);
    return elem;
}

class SedvRapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { haveData_ = LoadSampleMakers(); } // before the task reads its catalogue

    void SetUp() override
    {
        if (!haveData_)
            GTEST_SKIP() << "no sample data folder";
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext missing";
        DesignSampleStation(task_);
        ASSERT_NE(task_.GetSelectedPompa(), nullptr);
        ASSERT_TRUE(task_.Wyniki().one.found());
        rap_.SetZadanie(&task_);
    }

    // The pages of the report as text.
    QStringList Pages()
    {
        const QString pdf = dir_.filePath(QStringLiteral("sedv.pdf"));
        rap_.ExportToPdf(pdf);
        return PdfPages(pdf);
    }


    static QString F(double v, const char* mask = "0.00") { return FormatFloat(QString::fromLatin1(mask), v); }

    static inline bool haveData_ = false;
    QTemporaryDir dir_;
    TPPS_SedvZad task_;
    TPPS_SedvRap rap_;
};

} // namespace

TEST_F(SedvRapTest, TwoPumpsPrintDataOnPageOneAndBothColumnsOnPageTwo)
{
    task_.Li_Pomp = 2;
    task_.GetKopTlocz()->ElList()->Add(Element(QStringLiteral("Kolano"), 0.1));
    const QStringList pages = Pages();
    ASSERT_EQ(pages.size(), 2);
    const QString& first = pages[0];
    EXPECT_TRUE(first.contains(QStringLiteral("ZADANIE: Przepompownia ścieków typ SEDRIN")));
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("PROJEKT:")), QStringLiteral("Bez nazwy"));
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Maksymalny dopływ ścieków")), F(12) + " [ m3/h ]");
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Rt")), F(100) + " [ m ]");
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Rd")), F(task_.Rz_dna) + " [ m ]");
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Rmin")), F(task_.Rz_min) + " [ m ]");
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Liczba pomp")), F(2) + " [ - ]");
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Typ pompy:")), task_.GetSelectedPompa()->GetNazwa());
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Max. liczba włączeń pompy w przepompowni")),
              F(task_.GetLwPompowni()) + " [ 1/h ]");
    EXPECT_FALSE(first.contains(QStringLiteral("Rzeczywiste parametry pracy")));

    const QString& second = pages[1];
    EXPECT_TRUE(second.trimmed().startsWith(QStringLiteral("Rzeczywiste parametry pracy"))) << second.toStdString();
    EXPECT_EQ(PdfTextAfter(second, QStringLiteral("1 pompa")), QStringLiteral("2 pompy"));
    const TSedvWyniki& w = task_.Wyniki();
    EXPECT_EQ(PdfTextAfter(second, QStringLiteral("Wydajność pompy")), F(w.one.Q) + ' ' + F(w.two.Q) + " [m3/h]");
    EXPECT_EQ(PdfTextAfter(second, QStringLiteral("Zużycie jednostkowe energii")),
              F(w.one.Ejed, "0.0000") + ' ' + F(w.two.Ejed, "0.0000") + " [kWh/m3]");
    EXPECT_EQ(PdfTextAfter(second, QStringLiteral("Wydajność obliczeniowa Q=")), F(w.one.Q) + " [ m3/h ]");
    EXPECT_TRUE(second.contains(QStringLiteral("Kolano")));
}

TEST_F(SedvRapTest, OnePumpPrintsOneColumn)
{
    task_.Li_Pomp = 1;
    const QStringList pages = Pages();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(PdfTextAfter(pages[0], QStringLiteral("Liczba pomp")), F(1) + " [ - ]");
    EXPECT_TRUE(pages[1].trimmed().startsWith(QStringLiteral("Rzeczywiste parametry pracy")));
    EXPECT_EQ(PdfTextAfter(pages[1], QStringLiteral("1 pompa")), QString());
    EXPECT_FALSE(pages[1].contains(QStringLiteral("2 pompy")));
    EXPECT_EQ(PdfTextAfter(pages[1], QStringLiteral("Wydajność pompy")), F(task_.Wyniki().one.Q) + " [m3/h]");
}

TEST_F(SedvRapTest, AllowedStartsFollowTheMotorPower)
{
    const struct {
        double pn, starts;
    } cases[] = {{5, 15}, {10, 10}, {10.5, 8}};
    for (const auto& c : cases) {
        task_.GetSelectedPompa()->SetPn(c.pn);
        const QStringList pages = Pages();
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_EQ(PdfTextAfter(pages[0], QStringLiteral("Dopuszczalna liczba włączeń pompy")), F(c.starts) + " [ 1/h ]")
            << c.pn;
    }
}

TEST_F(SedvRapTest, SavedTaskPrintsItsFileName)
{
    const QString file = dir_.filePath(QStringLiteral("Osiedle.tbz"));
    task_.SaveToFile(file);
    EXPECT_EQ(PdfTextAfter(Pages().value(0), QStringLiteral("PROJEKT:")), QStringLiteral("Osiedle.tbz"));
}

// The pipeline was left at the one-pump flow, which skewed the next
// calculation of the discharge losses.
TEST_F(SedvRapTest, RenderingLeavesTheTaskUnchanged)
{
    // Guards the mend: a task without a discharge pipeline was given an
    // empty one, which the task then saved and took its loss from.
    ASSERT_FALSE(task_.IsKopTloczStored());
    const QByteArray bytes = StreamedBytes(&task_);
    const double head = task_.GetHw();
    Pages();
    EXPECT_FALSE(task_.IsKopTloczStored());
    EXPECT_TRUE(StreamedBytes(&task_) == bytes);
    EXPECT_EQ(task_.GetHw(), head);

    TKopZad* kop = task_.GetKopTlocz();
    kop->ElList()->Add(Element(QStringLiteral("Zasuwa"), 0.08));
    kop->SetQm3h(7.5);
    task_.SetModified(false);
    const double hzb = task_.Hzb, rzDna = task_.Rz_dna;
    const TDXFDrawing* drawing = task_.Zbiornik()->Drawing();
    Pages();
    Pages(); // a second generation, as the preview does
    EXPECT_NEAR(kop->GetQm3h(), 7.5, 1e-12);
    EXPECT_FALSE(task_.Modified());
    EXPECT_EQ(task_.Hzb, hzb);
    EXPECT_EQ(task_.Rz_dna, rzDna);
    EXPECT_EQ(task_.Zbiornik()->Drawing(), drawing);
}

TEST_F(SedvRapTest, WindowHostsTheReportInItsPreview)
{
    task_.Li_Pomp = 2;
    QWidget form;
    QWidget panel(&form);
    auto* rap = new TPPS_SedvRap(&form);
    rap->SetZadanie(&task_);
    TPodgladRaport* podglad = nullptr;
    EmbedRaportPreview(&form, rap, &panel, podglad);
    ASSERT_NE(podglad, nullptr);
    EXPECT_EQ(rap->GetPreviewOwner(), &form);
    EXPECT_EQ(rap->QRPrinter()->PageCount(), 2);
    EXPECT_TRUE(podglad->isVisibleTo(&form));
}

// The element table was six text boxes of a fixed height: elements past its
// height were cut, and a long name wrapping in its box put every later name
// beside another element's values.
TEST_F(SedvRapTest, TwelveLongNamedElementsPrintEachRowWhole)
{
    task_.Li_Pomp = 2;
    AddLongElements(*task_.GetKopTlocz(), 12);
    const QString text = Pages().join(u'\n');
    for (int i = 1; i <= 12; ++i)
        EXPECT_TRUE(HasElementRow(text, i, QString::number(i), QString::number(10 + i), F(100 + i, "0.0"))) << i;
}

// The footer gave telephone numbers of its own under a header whose address
// picture gives the maker's: both now say the same.
TEST_F(SedvRapTest, EveryPageFooterGivesTheMakersAddressAndTelephone)
{
    const QStringList address = rap_.MakerAddress();
    ASSERT_GE(address.size(), 4) << "the sample maker's address lines";
    const QStringList pages = Pages();
    ASSERT_EQ(pages.size(), 2);
    for (const QString& page : pages) {
        for (const QString& line : address)
            EXPECT_TRUE(page.contains(line)) << line.toStdString() << "\n" << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("Sekretariat:")));
    }
}

// The header's box was closed at its bottom only by the title's line on page
// 1: page 2 began with an open box under the maker's pictures.
TEST_F(SedvRapTest, TheHeaderBoxIsClosedAtItsBottomOnEveryPage)
{
    task_.Li_Pomp = 2;
    rap_.Prepare();
    rap_.Generate();
    const TQRPrinter& printer = *rap_.QRPrinter();
    ASSERT_EQ(printer.PageCount(), 2);
    // Page 12.7 mm from the top and 10 mm from the left at 96 dpi; the
    // header 70 pixels high, 708 wide. Under the address lines only the
    // box's bottom line may be seen, across the whole box.
    constexpr int Top = 48, Left = 38, HeaderHeight = 70, Width = 708;
    for (int page = 1; page <= 2; ++page) {
        const QImage image = RenderPage(printer, page);
        const QRect ink = InkBox(image, QRect(Left + 240, Top + HeaderHeight - 8, Width - 250, 14));
        EXPECT_GE(ink.width(), Width - 252) << "page " << page;
        EXPECT_LE(ink.height(), 2) << "page " << page << ": one line, not two side by side";
    }
}
