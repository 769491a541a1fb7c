// The Halv report rendered to PDF and read back as text: the inflow in the
// user's flow unit, the retention rows and result columns of one to three
// pumps, the cabinet, the element tables from page 2 with the riser first,
// the diagram page with the motor, and the station picture chosen by the
// tank type with its elevations.
#include "HalvSample.h"
#include "HalvTables.h"
#include "PPS_HalvRapU.h"
#include "PPS_HalvZad.h"

#include "FlowUnits.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "LongElements.h"
#include "PdfText.h"
#include "pump/Pompa.h"
#include "QRImage.h"
#include "QRPrinter.h"
#include "SysUtils.h"
#include "UserNumber.h"

#include <QDir>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

class HalvRaport : public HalvSampleTest {
protected:
    void SetUp() override
    {
        HalvSampleTest::SetUp();
        if (IsSkipped())
            return;
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext missing";
        keptUnit_ = FlowUnit;
    }
    void TearDown() override { FlowUnit = keptUnit_; }

    // A sewage station of the sample data with its first found pump
    // chosen for n pumps and one elbow on the discharge pipeline.
    void ChoosePump(int n)
    {
        SetSewageStation(task_);
        task_.Update();
        task_.Search();
        ASSERT_GT(task_.GetPompaCount(), 0);
        task_.SetNumerWybranejPompy(0);
        task_.Li_Pomp = n;
        task_.CalcResults();
        for (int k = 1; k <= n; ++k)
            ASSERT_GT(task_.Wyniki().Qp(k), 0) << k;
        AddElements(1);
    }

    void AddElements(int count)
    {
        for (int i = 1; i <= count; ++i) {
            auto* elem = new TStdElem;
            elem->SetNazwa(QStringLiteral("Kolano %1").arg(i));
            elem->SetLambdaVal(0.5);
            elem->Setl(2);
            elem->Setd(0.08);
            task_.GetKopTlocz()->ElList()->Add(elem);
        }
    }

    QStringList Pages(TPPS_HalvRap& report)
    {
        const QString pdf = QDir(dir_.path()).filePath(QStringLiteral("halv.pdf"));
        report.ExportToPdf(pdf);
        return PdfPages(pdf);
    }

    static QString F(double v, const char* mask = "0.00") { return FormatFloat(QString::fromLatin1(mask), v); }
    static QString Collapsed(QString text)
    {
        return text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }

    quint8 keptUnit_ = 0;
    QTemporaryDir dir_;
    TPPS_HalvZad task_;
};

} // namespace

TEST(HalvRaportPicture, StationPictureByTankType)
{
    const struct {
        const char* typ;
        const char* picture;
    } cases[] = {{"PEL800", "PompowniaPEL.jpg"}, {"PE1000", "PompowniaNURV.jpg"}, {"Lam1200", "PompowniaLam.jpg"},
                 {"Bet1500", "PompowniaBet.jpg"}, {"PB1000", ""}, {"XYZ", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(HalvTables::StationPicture(c.typ), c.picture) << c.typ;
}

TEST_F(HalvRaport, RendersToPdfWithTheInflowInTheUsersUnit)
{
    FlowUnit = 0; // l/s
    TPPS_HalvZad task;
    task.Rz_terenu = 100;
    task.Rz_dopl = 98.5;
    task.Rz_tlocz = 99;
    task.Rz_kolt = 106;
    task.Montaz = TPPS_HalvZad::mPrzydom;
    task.Qs = 36;
    task.Update();
    ASSERT_EQ(task.Li_Pomp, 1);
    TPPS_HalvRap report(task, nullptr);
    FlowUnit = 1; // a later change of the unit leaves the report in the unit it was built in
    const QStringList pages = Pages(report);
    ASSERT_FALSE(pages.isEmpty());
    const QString all = pages.join(u'\n');
    EXPECT_TRUE(all.contains(QRegularExpression("Maksymalny dopływ ścieków\\s+" + UserNumber("10.00") + "\\s+\\[l/s\\]")))
        << qPrintable(all.left(2000));
    EXPECT_TRUE(all.contains(QRegularExpression("Objętość retencyjna 2\\s+Brak")));
    EXPECT_TRUE(all.contains(QRegularExpression("Typ\\s+brak")));
    EXPECT_TRUE(all.contains("ZADANIE: Przepompownia ścieków Typ HALVORN'"));
    EXPECT_TRUE(all.contains("SZAFA STERUJĄCO-ZASILAJĄCA"));
}

TEST_F(HalvRaport, ThreePumpsPrintFourPagesWithTheirColumnsTablesDiagramsAndPicture)
{
    FlowUnit = 0; // l/s
    ChoosePump(3);
    task_.TypZbStr = QStringLiteral("PEL800");
    task_.Sterownik = QStringLiteral("SH-3");
    task_.Sterownik_Imax = QStringLiteral("16");
    const double keptFlow = task_.GetKopTlocz()->GetQ();
    int refreshed = 0;
    TPPS_HalvRap report(task_, nullptr, nullptr,
                        {.refresh = [&refreshed] { ++refreshed; }, .fillingTime = [] { return QStringLiteral("7,25 "); }});
    const QStringList pages = Pages(report);
    EXPECT_GT(refreshed, 0) << "the window's tabs are brought up to date first";
    EXPECT_EQ(task_.GetKopTlocz()->GetQ(), keptFlow) << "the pipeline's flow is put back";
    ASSERT_EQ(pages.size(), 4);
    const THalvWyniki& w = task_.Wyniki();

    const QString& first = pages[0];
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("PROJEKT:")), QStringLiteral("Bez nazwy"));
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Typ pompy:")).section(u' ', 0, 0),
              task_.GetSelectedPompa()->GetNazwa().section(u' ', 0, 0));
    EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("Czas napełniania 1\\s+7,25\\s+\\[ min \\]"))));
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Wysokość retencyjna 3")), F(task_.HMax3 - task_.HMax2) + " [ m ]");
    EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("Typ\\s+SH-3"))));
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Prąd maksymalny")), QStringLiteral("16 [ A ]"));
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("1 pompa")), QStringLiteral("2 pompy 3 pompy"));
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Wydajność pompowni")),
              F(M3hToFlowUnit(w.Qc(1))) + ' ' + F(M3hToFlowUnit(w.Qc(2))) + ' ' + F(M3hToFlowUnit(w.Qc(3))) +
                  " [l/s]");
    const auto minutes = [](double hours) { return hours > 0 ? F(hours * 60, "0.00") : QStringLiteral("-"); };
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Czas pompowania")),
              minutes(w.TOpr1) + ' ' + minutes(w.TOpr2) + ' ' + minutes(w.TOpr3) + " [min]");
    EXPECT_TRUE(first.contains(QStringLiteral("Zużycie jed. energii")));

    // The element tables, each at its station flow in m3/h, riser first.
    const QString elements = Collapsed(pages[1]);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(elements.contains(QStringLiteral("WYDAJNOŚĆ OBLICZENIOWA Q = %1 [ m3/h ]").arg(F(w.Qc(n)))))
            << n;
        EXPECT_TRUE(elements.contains(QStringLiteral("1 %1 %2 ").arg(task_.TypPioStr).arg(n))) << n;
    }
    EXPECT_TRUE(elements.contains(QStringLiteral("ELEMENTY UKŁADU TŁOCZNEGO")));
    EXPECT_TRUE(elements.contains(QStringLiteral("Pracują 3 pompy")));
    EXPECT_EQ(elements.count(QStringLiteral("2 Kolano 1 2 %1 ").arg(F(80, "0.0"))), 3);

    const QString& diagrams = pages[2];
    EXPECT_TRUE(diagrams.contains(QStringLiteral("Parametry silnika")));
    EXPECT_EQ(PdfTextAfter(diagrams, QStringLiteral("Wydajność pompy")), F(M3hToFlowUnit(w.Qp(1))) + " [l/s]");
    EXPECT_TRUE(PdfTextAfter(diagrams, QStringLiteral("Sprawność silnika")).startsWith(F(task_.GetMotorEta())));

    const QString picture = Collapsed(pages[3]);
    for (double v : {task_.Rz_terenu + task_.GetH2(), task_.Rz_tlocz - task_.Rz_dna, task_.GetHmin()})
        EXPECT_TRUE(picture.contains(F(v))) << v;
    const QColor pel = report.Pompownia->Picture().pixelColor(167, 200); // in the sample picture's tank wall
    EXPECT_NEAR(pel.blue(), 220, 12) << "PEL800 shows PompowniaPEL.jpg";
    EXPECT_NEAR(pel.red(), 60, 12);
}

TEST_F(HalvRaport, PumpCountDecidesColumnsRetentionRowsAndTables)
{
    const struct {
        int pumps;
        const char* columns; // after "1 pompa"
        bool brak2, brak3;
        int tables;
    } cases[] = {{1, "", true, true, 1}, {2, "2 pompy", false, true, 2}, {3, "2 pompy 3 pompy", false, false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pumps);
        task_.GetKopTlocz()->ElList()->Clear();
        ChoosePump(c.pumps);
        TPPS_HalvRap report(task_, nullptr);
        const QStringList pages = Pages(report);
        ASSERT_EQ(pages.size(), 4) << "the elements start page 2 in every case";
        EXPECT_EQ(PdfTextAfter(pages[0], QStringLiteral("1 pompa")), QString::fromLatin1(c.columns));
        EXPECT_EQ(PdfTextAfter(pages[0], QStringLiteral("Objętość retencyjna 2")) == QStringLiteral("Brak [ m3 ]"),
                  c.brak2);
        EXPECT_EQ(PdfTextAfter(pages[0], QStringLiteral("Wysokość retencyjna 3")) == QStringLiteral("Brak [ m ]"),
                  c.brak3);
        EXPECT_EQ(pages[1].count(QStringLiteral("WYDAJNOŚĆ OBLICZENIOWA")), c.tables);
        EXPECT_FALSE(pages[0].contains(QStringLiteral("WYDAJNOŚĆ OBLICZENIOWA")));
    }
}

TEST_F(HalvRaport, DiagramPageShowsTheWindowsDiagramsInTheirSquares)
{
    ChoosePump(1);
    const auto fill = [](QColor color) {
        return [color](const QRect& area, QPainter& canvas) { canvas.fillRect(area, color); };
    };
    TPPS_HalvRap report(task_, nullptr, nullptr, {.paintHead = fill(Qt::red), .paintPower = fill(Qt::blue)});
    ASSERT_EQ(Pages(report).size(), 4);
    // Page 3 at 96 dpi: the band starts under the 12.7 mm margin and the header.
    QImage page(794, 1123, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    report.QRPrinter()->PaintPage(painter, 3, QRectF(page.rect()));
    painter.end();
    const int left = 48, top = 48 + 121;
    EXPECT_EQ(page.pixelColor(left + 8 + 210, top + 8 + 210), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(left + 8 + 210, top + 455 + 210), QColor(Qt::blue));
    EXPECT_NE(page.pixelColor(left + 8 + 210, top + 440), QColor(Qt::red)) << "the squares are apart";
    EXPECT_NE(page.pixelColor(left + 8 + 440, top + 8 + 210), QColor(Qt::red)) << "420 pixels wide";
}

TEST_F(HalvRaport, RegeneratedReportKeepsEveryPage)
{
    ChoosePump(1);
    TPPS_HalvRap report(task_, nullptr);
    EXPECT_EQ(Pages(report).size(), 4);
    EXPECT_EQ(Pages(report).size(), 4) << "printing from the preview generates the pages again";
}

TEST_F(HalvRaport, LongElementListGrowsItsTableAndPushesTheNextOne)
{
    ChoosePump(2);
    AddElements(29); // 30 elements after the riser
    TPPS_HalvRap report(task_, nullptr);
    const QStringList pages = Pages(report);
    ASSERT_GE(pages.size(), 4);
    const QString all = Collapsed(pages.join(u'\n'));
    const int last = all.indexOf(QStringLiteral("31 Kolano 29 "));
    ASSERT_GE(last, 0) << "no element is cut off";
    const int second = all.indexOf(QStringLiteral("Pracują 2 pompy"));
    EXPECT_GT(second, last) << "the second table follows the whole first one";
    EXPECT_EQ(all.count(QStringLiteral("31 Kolano 29 ")), 2);
}

// A long name wrapped to a second line in its column while the other
// columns stayed one line, so every later name stood beside another
// element's values.
TEST_F(HalvRaport, TwelveLongNamedElementsKeepEachRowWholeInEveryTable)
{
    ChoosePump(3);
    AddLongElements(*task_.GetKopTlocz(), 12);
    TPPS_HalvRap report(task_, nullptr);
    const QString text = Pages(report).join(u'\n');
    for (int i = 1; i <= 12; ++i) {
        // The riser is row 1, the fixture's elbow row 2.
        EXPECT_TRUE(HasElementRow(text, i, QString::number(i + 2), QString::number(10 + i), F(100 + i, "0.0"))) << i;
        EXPECT_EQ(text.count(LongElementName(i).section(u' ', 0, 5)), 3) << i;
    }
}

// A pumping time that is not above 0 (the inflow above every station flow)
// printed "brak" where the results tab shows " - ".
TEST_F(HalvRaport, PumpingTimeNotAboveZeroPrintsADash)
{
    ChoosePump(3);
    task_.Qs = task_.Wyniki().Qc(3) + 10;
    task_.CalcResults();
    const THalvWyniki& w = task_.Wyniki();
    ASSERT_LE(w.TOpr1, 0);
    ASSERT_LE(w.TOpr3V2, 0);
    TPPS_HalvRap report(task_, nullptr);
    EXPECT_EQ(PdfTextAfter(Pages(report).value(0), QStringLiteral("Czas pompowania")), QStringLiteral("- - - [min]"));
}

// The required parameters printed the geometric head's caption and unit
// with no value; it is the task's Hg, the value the data tab shows as
// "Geometryczna wysokość podnoszenia".
TEST_F(HalvRaport, RequiredParametersPrintTheGeometricHead)
{
    ChoosePump(1);
    ASSERT_GT(task_.GetHg(), 0);
    TPPS_HalvRap report(task_, nullptr);
    const QString page = Collapsed(Pages(report).value(0));
    const QString row = "Geom\\. wys\\. podn\\. " + QRegularExpression::escape(F(task_.GetHg())) + " \\[m\\]";
    EXPECT_TRUE(page.contains(QRegularExpression(row))) << qPrintable(page.left(3000));
}

// The address picture stood inside the logo's box and printed over it.
TEST_F(HalvRaport, AddressPictureStandsBesideTheLogoNotOverIt)
{
    ChoosePump(1);
    TPPS_HalvRap report(task_, nullptr, nullptr, {});
    const QRect logo = report.QRLogoFirmyTr->BoundsRect(), address = report.QRAdresFirmy->BoundsRect();
    EXPECT_FALSE(logo.intersects(address));
    EXPECT_LE(address.bottom(), 68) << "above the header's line";
    EXPECT_LE(logo.right(), 698);
}

// Guards the mend: the maker's address was squeezed into 48 x 21 points
// between the firm's name and the logo, too small to read; it prints at no
// less than half its own size either way, beside the logo, over neither the
// logo nor the firm's name.
TEST_F(HalvRaport, MakersAddressPrintsLargeEnoughToRead)
{
    ChoosePump(1);
    TPPS_HalvRap report(task_, nullptr, nullptr, {});
    report.Prepare();
    const QSize picture = report.QRAdresFirmy->Picture().size();
    ASSERT_FALSE(picture.isEmpty());
    const QRect address = report.QRAdresFirmy->BoundsRect();
    EXPECT_GE(address.width() * 2, picture.width());
    EXPECT_GE(address.height() * 2, picture.height());
    EXPECT_LE(address.bottom(), 68) << "above the header's line";
    EXPECT_FALSE(address.intersects(report.QRLogoFirmyTr->BoundsRect()));
}
