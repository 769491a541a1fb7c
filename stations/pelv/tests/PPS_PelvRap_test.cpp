// The Pelv station report on the generated sample data, rendered to PDF and
// read back with pdftotext: data and inflows on page 1, the results of one
// to three pumps with the element table (on page 1 for three pumps, else
// page 2) and the tank page last; the task is left as it was. Skipped
// without the sample data or pdftotext.
#include "PPS_PelvRapU.h"

#include "hydraulics/ElemUnit.h"
#include "LongElements.h"
#include "PdfText.h"
#include "QRPaintBox.h"
#include "ReportPages.h"
#include "pump/Pompa.h"
#include "PelvSampleStation.h"
#include "SampleMakers.h"
#include "SysUtils.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PelvRapTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { haveData_ = LoadSampleMakers(); } // before the task reads its catalogue

    void SetUp() override
    {
        if (!haveData_)
            GTEST_SKIP() << "no sample data folder";
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext missing";
        DesignSampleStation(task_);
        for (int i = 0; i < task_.GetPompaCount() && !task_.GetSelectedPompa(); ++i)
            if (!PelvRules::FindZbiornikForPump(task_.GetPompa(i)->GetNazwa(), 2).isEmpty())
                task_.SetNumerWybranejPompy(i);
        ASSERT_NE(task_.GetSelectedPompa(), nullptr);
        task_.AutomatycznyDoborZbiornika = false;
        auto* elem = new TStdElem;
        elem->SetNazwa(QStringLiteral("Kolano"));
        elem->SetLambdaVal(0.5);
        elem->Setl(2);
        elem->Setd(0.08);
        task_.GetKopTlocz()->ElList()->Add(elem);
        rap_.SetZadanie(&task_);
    }

    void SetPumps(int n)
    {
        task_.Li_Pomp = n;
        task_.CalcLevels();
        ASSERT_TRUE(task_.Wyniki().duty[size_t(n - 1)].found());
    }

    QStringList Pages()
    {
        const QString pdf = dir_.filePath(QStringLiteral("pelv.pdf"));
        rap_.ExportToPdf(pdf);
        return PdfPages(pdf);
    }

    // The value after caption in the left column (the right column's text
    // may follow on the line).
    static QString LeftValue(const QString& page, const QString& caption)
    {
        return PdfTextAfter(page, caption).section(u' ', 0, 0);
    }

    static QString F(double v, const char* mask = "0.00") { return FormatFloat(QString::fromLatin1(mask), v); }

    static inline bool haveData_ = false;
    QTemporaryDir dir_;
    TPPS_PelvZad task_;
    TPPS_PelvRap rap_;
};

} // namespace

TEST_F(PelvRapTest, ThreePumpsKeepTheResultsOnPageOneAndTheTankOnPageTwo)
{
    SetPumps(3);
    const QStringList pages = Pages();
    ASSERT_EQ(pages.size(), 2);
    const QString& first = pages[0];
    EXPECT_TRUE(first.contains(QStringLiteral("ZADANIE: Przepompownia ścieków typ PELVON")));
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("PROJEKT:")), QStringLiteral("Bez nazwy"));
    EXPECT_EQ(LeftValue(first, QStringLiteral("Qs [ m3/h ]")), F(15));
    EXPECT_EQ(LeftValue(first, QStringLiteral("Liczba pomp")), QStringLiteral("3"));
    EXPECT_EQ(LeftValue(first, QStringLiteral("Kąt_1  [ ° ]")), F(task_.KatNapl_1, "0"));
    EXPECT_EQ(LeftValue(first, QStringLiteral("Rz_dop_2 [ m ]")), QStringLiteral("brak"));
    EXPECT_EQ(LeftValue(first, QStringLiteral("Kąt_3  [ ° ]")), QStringLiteral("brak"));
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Max. liczba włączeń pompy w pompowni [ 1/h ]")),
              F(task_.GetLwPompowni()));
    const TPelvWyniki& w = task_.Wyniki();
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("1 pompa")), QStringLiteral("2 pompy 3 pompy"));
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Wydajność pompy")),
              F(w.Qr(1)) + ' ' + F(w.Qr(2)) + ' ' + F(w.Qr(3)) + " [m3/h]");
    // The element table is at one pump's flow whatever the pump count.
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Wydajność obliczeniowa Q=")), F(w.Qr(1)) + " [ m3/h ]");
    EXPECT_TRUE(first.contains(QStringLiteral("Kolano")));
    EXPECT_FALSE(first.contains(QStringLiteral("H zbior")));

    const QString& tank = pages[1];
    EXPECT_EQ(PdfTextAfter(tank, QStringLiteral("H zbior [ m ]")), F(task_.Hzb));
    EXPECT_EQ(PdfTextAfter(tank, QStringLiteral("Rz dna [ m ]")), F(task_.Rz_dna));
    EXPECT_EQ(PdfTextAfter(tank, QStringLiteral("T nap [ min ]")), F(task_.GetCzasNapelniania() * 60));
}

TEST_F(PelvRapTest, OneOrTwoPumpsStartTheResultsOnPageTwo)
{
    const struct {
        int pumps;
        const char* columns;
    } cases[] = {{1, ""}, {2, "2 pompy"}};
    for (const auto& c : cases) {
        SetPumps(c.pumps);
        const QStringList pages = Pages();
        ASSERT_EQ(pages.size(), 3) << c.pumps;
        EXPECT_FALSE(pages[0].contains(QStringLiteral("Obliczeniowe parametry pracy")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Obliczeniowe parametry pracy")));
        EXPECT_EQ(PdfTextAfter(pages[1], QStringLiteral("1 pompa")), QString::fromLatin1(c.columns)) << c.pumps;
        EXPECT_FALSE(pages[1].contains(QStringLiteral("3 pompy")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Kolano")));
        EXPECT_TRUE(pages[2].contains(QStringLiteral("H zbior")));
    }
}

TEST_F(PelvRapTest, SecondAndThirdInflowsPrintWithOneDecimal)
{
    task_.CzyDopl2 = task_.CzyDopl3 = true;
    task_.Rz_dopl2 = 97.25;
    task_.TypDrd2 = 1; // 0.16 m
    task_.KatNapl_2 = 45;
    task_.TypDrd3 = 2; // 0.2 m
    task_.KatNapl_3 = 300;
    const QString first = Pages().value(0);
    EXPECT_EQ(LeftValue(first, QStringLiteral("Rz_dop_2 [ m ]")), F(97.25));
    EXPECT_EQ(LeftValue(first, QStringLiteral("Drd_2 [ mm ]")), F(160, "0.0"));
    EXPECT_EQ(LeftValue(first, QStringLiteral("Kąt_2  [ ° ]")), F(45, "0.0"));
    EXPECT_EQ(LeftValue(first, QStringLiteral("Drd_3 [ mm ]")), F(200, "0.0"));
    EXPECT_EQ(LeftValue(first, QStringLiteral("Kąt_3  [ ° ]")), F(300, "0.0"));
}

// The pipeline was left at the one-pump flow and a tank without a drawing
// was rebuilt with new levels and results.
TEST_F(PelvRapTest, RenderingLeavesTheTaskUnchanged)
{
    SetPumps(2);
    TKopZad* kop = task_.GetKopTlocz();
    kop->SetQm3h(7.5);
    task_.SetModified(false);
    const double hzb = task_.Hzb, rzDna = task_.Rz_dna, qr1 = task_.Wyniki().Qr(1);
    Pages();
    Pages();
    EXPECT_NEAR(kop->GetQm3h(), 7.5, 1e-12);
    EXPECT_FALSE(task_.Modified());
    EXPECT_EQ(task_.Hzb, hzb);
    EXPECT_EQ(task_.Rz_dna, rzDna);
    EXPECT_EQ(task_.Wyniki().Qr(1), qr1);
}

// The element table was six text boxes of a fixed height: elements past it
// were cut, and a long name wrapping in its box put every later name beside
// another element's values.
TEST_F(PelvRapTest, TwelveLongNamedElementsPrintEachRowWhole)
{
    for (int pumps : {1, 3}) {
        SCOPED_TRACE(pumps);
        SetPumps(pumps);
        task_.GetKopTlocz()->ElList()->Clear();
        AddLongElements(*task_.GetKopTlocz(), 12);
        const QString text = Pages().join(u'\n');
        for (int i = 1; i <= 12; ++i)
            EXPECT_TRUE(HasElementRow(text, i, QString::number(i), QString::number(10 + i), F(100 + i, "0.0"))) << i;
    }
}

// The footer gave an address and telephone of its own under a header whose
// address picture gives the maker's: both now say the same.
TEST_F(PelvRapTest, EveryPageFooterGivesTheMakersAddressAndTelephone)
{
    SetPumps(2);
    const QStringList address = rap_.MakerAddress();
    ASSERT_GE(address.size(), 4) << "the sample maker's address lines";
    const QStringList pages = Pages();
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& page : pages) {
        for (const QString& line : address)
            EXPECT_TRUE(page.contains(line)) << line.toStdString() << "\n" << page.toStdString();
        EXPECT_TRUE(page.contains(QStringLiteral("www.pelvon.example.pl")));
    }
}

// A shallow tank's drawing is wider than tall: shrunk to the box's width it
// put its plan view and the plan's angle over the tank data at the box's
// upper right.
TEST_F(PelvRapTest, AShallowTanksDrawingStaysOffTheTankData)
{
    task_.Rz_dopl = 99.4;
    task_.Rz_tlocz = 99.5;
    task_.Rz_kolt = 101;
    task_.AutoDesign(true);
    ASSERT_LT(task_.Hzb, 2.5) << "a shallow tank";
    const TQRPaintBox& box = *rap_.ZbiornikPaintBox;
    QImage image(box.Width(), box.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    box.OnPrint(image.rect(), painter, 96);
    painter.end();
    // The data: captions from x 404 of the band, ten rows under the heading
    // from y 8, in the box 4 pixels from the band's corner.
    const QRect data = QRect(QPoint(404, 8), QPoint(688, 8 + 24 + 10 * 17)).translated(-4, -4);
    EXPECT_EQ(InkBox(image, data), QRect());
    const QRect drawing = InkBox(image, image.rect());
    EXPECT_GT(drawing.width(), box.Width() / 3) << "the drawing is not shrunk away";
}
