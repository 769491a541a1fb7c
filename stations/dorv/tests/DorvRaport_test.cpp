// The two Dorv station reports on the generated sample data, rendered to
// PDF and read back with pdftotext: station and tank data, the results and
// discharge elements of one to three pumps, the diagram and drawing pages
// of the full report; the task is left as it was. Skipped without the
// sample data or pdftotext.
#include "PPS_DorvRap2U.h"
#include "RaportDorventU.h"

#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "LongElements.h"
#include "PdfText.h"
#include "ReportPages.h"
#include "QRLabel.h"
#include "pump/Pompa.h"
#include "SampleMakers.h"
#include "SysUtils.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test a freshly designed station with a chosen pump, one added pipeline element and
// both reports bound to the same task. A test changes the task, calls SetPumps for the pump count
// it wants, and reads the rendered pages back as text.
class DorvRaportTest : public ::testing::Test {
protected:
    // Runs once for the suite; each SetUp then looks at haveData_, so missing data skips the tests
    // instead of failing them.
    static void SetUpTestSuite()
    {
        haveData_ = LoadSampleMakers();
        BaseDir = SampleDataFolder(); // the tank element table
    }

    void SetUp() override
    {
        // The skip leaves SetUp at once and the test body does not run, so no test touches a task
        // without pumps.
        if (!haveData_)
            GTEST_SKIP() << "no sample data folder";
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext missing";
        task_.Rz_terenu = 100;
        task_.Rz_dopl = 97.5;
        task_.Rz_tlocz = 98;
        task_.Rz_kolt = 104;
        task_.WspHst = 0.02;
        task_.Qs = 10;
        // The order matters: the design works from the levels and the inflow set above, and the
        // search looks for pumps for the designed station.
        task_.AutoDesign();
        task_.Search();
        ASSERT_GT(task_.GetPompaCount(), 0);
        task_.RecalcLevels();
        // A pump with a duty point for one to three pumps running.
        for (int i = 0; i < task_.GetPompaCount(); ++i) {
            // Choosing a pump can change the riser, so the levels are recalculated before the
            // results. If no pump has all three duty points, the last one stays chosen and the
            // assertion in SetPumps tells of it.
            task_.SetNumerWybranejPompy(i);
            task_.RecalcLevels();
            task_.CalcResults();
            if (task_.Wyniki().Qp(1) > 0 && task_.Wyniki().Qp(2) > 0 && task_.Wyniki().Qp(3) > 0)
                break;
        }
        task_.Kat1 = 90; // the angle only prints
        // This elbow becomes row 1 of each element table, after the riser in row 0. It joins the
        // pipeline after the pump was chosen, and SetPumps calculates the results again.
        auto* elem = new TStdElem;
        elem->SetNazwa(QStringLiteral("Kolano"));
        elem->SetLambdaVal(0.5);
        elem->Setl(2);
        elem->Setd(0.08);
        task_.GetKopTlocz()->ElList()->Add(elem);
        full_.SetZadanie(&task_);
        short_.SetZadanie(&task_);
    }

    // Has to follow changes to the pipeline, as it brings the results up to date. The assertion
    // keeps a test from comparing the columns of a pump count that has no duty point.
    void SetPumps(int n)
    {
        task_.Li_Pomp = n;
        task_.CalcResults();
        ASSERT_GT(task_.Wyniki().Qp(n), 0);
    }

    // Each call renders anew into the same file, so changes to the task show up and the pages of
    // an earlier call live on only in the list it returned.
    QStringList Pages(TRaportPusty& report)
    {
        const QString pdf = dir_.filePath(QStringLiteral("dorv.pdf"));
        report.ExportToPdf(pdf);
        return PdfPages(pdf);
    }

    // Expected numbers are formatted from the value instead of being typed in, with two decimals
    // unless a mask is given.
    static QString F(double v, const char* mask = "0.00") { return FormatFloat(QString::fromLatin1(mask), v); }
    // The first value after caption on its line.
    static QString First(const QString& page, const QString& caption)
    {
        // Cuts at the first space, so the unit or the other columns after the value do not matter.
        return PdfTextAfter(page, caption).section(u' ', 0, 0);
    }

    static inline bool haveData_ = false;
    QTemporaryDir dir_;
    TPPS_DorvZad task_;
    int refreshed_ = 0;
    // The callbacks stand in for the window: one counts its calls, the other returns a fixed text
    // that can be recognised on the page. The reports are declared after the task and so are
    // destroyed before it.
    TRaportDorvent full_{nullptr, {.refresh = [this] { ++refreshed_; }, .fillingTime = [] { return QStringLiteral("12,34"); }}};
    TPPS_DorvRap2 short_;
};

TEST_F(DorvRaportTest, FullReportOfThreePumpsPrintsThreeTablesAndItsDiagramAndDrawingPages)
{
    SetPumps(3);
    const QStringList pages = Pages(full_);
    EXPECT_GT(refreshed_, 0) << "the window's tabs are brought up to date first";
    ASSERT_GE(pages.size(), 3);
    const QString& first = pages[0];
    EXPECT_TRUE(first.contains(QStringLiteral("ZADANIE: Przepompownia ścieków Typ Dorvent'")));
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("PROJEKT:")), QStringLiteral("Bez nazwy"));
    EXPECT_EQ(First(first, QStringLiteral("Maksymalny dopływ ścieków")), F(10));
    // The 90 set in SetUp prints as 360 - 90 = 270.
    EXPECT_EQ(First(first, QStringLiteral("Kąt rurociągu dopływowego 1")), QStringLiteral("270")); // as shown
    // The full report keeps the rows of an absent inflow and prints "Brak"; the short one leaves
    // them out.
    EXPECT_EQ(First(first, QStringLiteral("Średnica rurociągu dopływowego 2")), QStringLiteral("Brak"));
    EXPECT_EQ(First(first, QStringLiteral("Konstrukcja")), QStringLiteral("Nieprzejazdowa"));
    EXPECT_EQ(First(first, QStringLiteral("Czas napełniania")), QStringLiteral("12,34"));
    EXPECT_EQ(First(first, QStringLiteral("Rzędna dna zbiornika")), F(task_.Rz_dna));
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Typ pompy:")), task_.GetSelectedPompa()->GetNazwa());
    // What follows the first column's heading on its line are the headings of the other columns,
    // which shows that there are three.
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("1 pompa")), QStringLiteral("2 pompy 3 pompy"));
    const TDorvWyniki& w = task_.Wyniki();
    // One value for each pump count, then the unit at the end of the row.
    EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Wydajność pompowni")),
              F(w.Qc(1)) + ' ' + F(w.Qc(2)) + ' ' + F(w.Qc(3)) + " [m3/h]");
    EXPECT_NEAR(w.Qc(3), 3 * w.Qp(3), 1e-9);
    // The text of a PDF pads its columns with runs of spaces; squeezed to one, a phrase can be
    // found whatever the column widths are.
    const QString all = pages.join(u'\n').replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    // Each table at its station flow, the riser first.
    const QString flows[] = {F(w.Qc(1)), F(w.Qc(2)), F(w.Qc(3))};
    for (const char* title : {"Pracuje 1 pompa", "Pracują 2 pompy", "Pracują 3 pompy"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(title))) << title;
    for (const QString& flow : flows)
        EXPECT_TRUE(all.contains(QStringLiteral("Wydajność obliczeniowa Q= ") + flow)) << flow.toStdString();
    // The riser and the elbow appear once in each of the three tables, so a count of 3 shows that
    // no table lost a row or printed it twice.
    EXPECT_EQ(all.count(task_.TypPioStr), 3);
    EXPECT_EQ(all.count(QStringLiteral("Kolano")), 3);

    // Counted from the end, because the tables before the diagram and drawing pages may take more
    // than one page.
    const QString& diagrams = pages[pages.size() - 2];
    EXPECT_TRUE(diagrams.contains(QStringLiteral("Parametry silnika")));
    EXPECT_TRUE(diagrams.contains(TRaportDorvent::HydraulicsOf(task_.GetSelectedPompa()->GetNazwa()).second));
    EXPECT_EQ(First(diagrams, QStringLiteral("Wydajność pompy")), F(w.Qp(1)));
    const QString& drawing = pages.last();
    EXPECT_TRUE(drawing.contains(QStringLiteral("(Nieprzejazdowa)")));
    // Inflow 1 at 90° is measured the other way round in the table.
    EXPECT_EQ(PdfTextAfter(drawing, QStringLiteral("Dopływ 1")).section(u' ', 0, 0), QStringLiteral("270"));
    // The drawing's table marks an absent inflow with dashes where the first page has "Brak".
    EXPECT_EQ(PdfTextAfter(drawing, QStringLiteral("Dopływ 2")), QStringLiteral("- - -"));
    EXPECT_TRUE(drawing.contains(QStringLiteral("Rzędna króćca \"Dopływ 1\" stanowi daną")));
}

TEST_F(DorvRaportTest, OnePumpPrintsOneColumnAndOneTable)
{
    SetPumps(1);
    for (TRaportPusty* report : {static_cast<TRaportPusty*>(&full_), static_cast<TRaportPusty*>(&short_)}) {
        const QStringList pages = Pages(*report);
        const QString all = pages.join(u'\n');
        // With one pump nothing follows the first heading, so the text after it is empty.
        EXPECT_EQ(PdfTextAfter(all, QStringLiteral("1 pompa")), QString());
        EXPECT_FALSE(all.contains(QStringLiteral("2 pompy")));
        EXPECT_TRUE(all.contains(QStringLiteral("Pracuje 1 pompa")));
        // The titles for two and three pumps begin with the plural "Pracują", so this rules both
        // tables out.
        EXPECT_FALSE(all.contains(QStringLiteral("Pracują")));
        if (report == &short_) {
            EXPECT_EQ(pages.size(), 1);
            EXPECT_FALSE(all.contains(QStringLiteral("Parametry silnika")));
        }
    }
}

TEST_F(DorvRaportTest, ShortReportLeavesAbsentInflowsOutAndPrintsPresentOnes)
{
    SetPumps(2);
    task_.CzyDopl3 = true;
    task_.Rz_dopl3 = 97.25;
    task_.Kat3 = 45;
    // Turns the default "Nieprzejazdowa" of the other tests into "Przejazdowa".
    task_.CzyTeren = false;
    // Without a page, value(0) gives an empty string and the expectations fail instead of reading
    // past the list.
    const QString page = Pages(short_).value(0);
    EXPECT_TRUE(page.contains(QStringLiteral("   ZADANIE: Przepompownia ścieków Typ Dorvent'").trimmed()));
    EXPECT_FALSE(page.contains(QStringLiteral("dopływowego 2")));
    EXPECT_FALSE(page.contains(QStringLiteral("Brak")));
    EXPECT_EQ(First(page, QStringLiteral("Rzędna dna rurociągu dopływowego 3")), F(97.25));
    // 360 - 45 = 315, by the same rule as inflow 1 in the full report.
    EXPECT_EQ(First(page, QStringLiteral("Kąt rurociągu dopływowego 3")), QStringLiteral("315")); // as shown
    EXPECT_EQ(First(page, QStringLiteral("Konstrukcja")), QStringLiteral("Przejazdowa"));
    EXPECT_EQ(PdfTextAfter(page, QStringLiteral("1 pompa")), QStringLiteral("2 pompy"));
}

TEST_F(DorvRaportTest, ProjectNameIsTheFileNameWithoutFolder)
{
    SetPumps(1);
    // Saving gives the task its name; an unsaved one prints "Bez nazwy". The folder of the path
    // must not appear.
    task_.SaveToFile(dir_.filePath(QStringLiteral("Osiedle.pps")));
    EXPECT_EQ(PdfTextAfter(Pages(short_).value(0), QStringLiteral("PROJEKT:")), QStringLiteral("Osiedle.pps"));
}

TEST_F(DorvRaportTest, RenderingLeavesThePipelineFlowAndResultsAsTheyWere)
{
    SetPumps(3);
    TKopZad* kop = task_.GetKopTlocz();
    // Set after the results were calculated. The reports print each table at its own station flow,
    // so this odd value shows whether the pipeline gets its former flow back.
    kop->SetQm3h(7.5);
    const double qp1 = task_.Wyniki().Qp(1), qw = task_.GetQw(), hw = task_.GetHw();
    // Rendered for their effect on the task; the pages themselves are not looked at.
    Pages(full_);
    Pages(short_);
    EXPECT_NEAR(kop->GetQm3h(), 7.5, 1e-9);
    EXPECT_NEAR(task_.Wyniki().Qp(1), qp1, 1e-12);
    EXPECT_NEAR(task_.GetQw(), qw, 1e-12);
    EXPECT_NEAR(task_.GetHw(), hw, 1e-12);
}

// A pump count without a duty point kept the station flow and powers of
// the pump chosen before; its column printed them beside "brak".
TEST_F(DorvRaportTest, ColumnWithoutDutyPointPrintsBrakOrADashInEveryRow)
{
    // Two pumps with a valid duty point come first, so that there are earlier results which could
    // be left behind in the columns.
    SetPumps(2);
    task_.Rz_kolt = 400; // out of every pump's reach
    task_.RecalcLevels();
    task_.CalcResults();
    ASSERT_FALSE(task_.Wyniki().pump[0].found());
    const QString all = Pages(full_).join(u'\n');
    // The first two words after a row's caption are the columns of one and two pumps.
    for (const char* row : {"Wydajność pompowni", "Wysokość podnoszenia", "Moc pobierana z sieci", "Koszt jednostkowy"})
        EXPECT_EQ(PdfTextAfter(all, QString::fromUtf8(row)).section(u' ', 0, 1), QStringLiteral("brak brak")) << row;
    // A time or a count prints " - ", as the results tab shows it.
    for (const char* row : {"Czas pompowania", "Liczba włączeń"})
        EXPECT_EQ(PdfTextAfter(all, QString::fromUtf8(row)).section(u' ', 0, 1), QStringLiteral("- -")) << row;
    EXPECT_EQ(PdfTextAfter(all, QStringLiteral("Wydajność obliczeniowa Q=")), QStringLiteral("brak [ m3/h ] Pracuje 1 pompa"));
}

// The element tables did not grow: a fifth element was cut from every
// table, and the results stood in bands of their own, so the full report
// ran four pages and a two-pump short report two.
TEST_F(DorvRaportTest, FiveElementsPrintInEveryTableAndTheReportsKeepTheirPages)
{
    const struct {
        const char* name;
        double l, d;
    } more[] = {{"Zasuwa", 1, 0.08}, {"Zawór zwrotny", 1, 0.08}, {"Rura PE", 25, 0.09}, {"Polska Norma", 10, 0.1}};
    // With the elbow from SetUp these make five elements. They are added before SetPumps so that
    // the results take the longer pipeline into account.
    for (const auto& m : more) {
        auto* e = new TStdElem;
        e->SetNazwa(QString::fromUtf8(m.name));
        e->SetLambdaVal(0.3);
        e->Setl(m.l);
        e->Setd(m.d);
        task_.GetKopTlocz()->ElList()->Add(e);
    }
    SetPumps(3);
    const QStringList full = Pages(full_);
    // One page with the data and all tables, then the diagram page and the drawing page.
    EXPECT_EQ(full.size(), 3);
    const QString all = full.join(u'\n').replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    // The length prints in metres and the diameter in millimetres: 10 and 0.1 give "10 100.0".
    EXPECT_EQ(all.count(QStringLiteral("Polska Norma 10 ") + F(100, "0.0")), 3) << "in each of the three tables";
    EXPECT_EQ(all.count(QStringLiteral("Elementy układu tłocznego")), 1) << "the heading heads the first table only";
    for (const char* title : {"Rzeczywiste parametry pracy", "Pracuje 1 pompa", "Pracują 3 pompy", "Polska Norma"})
        EXPECT_TRUE(full[0].contains(QString::fromUtf8(title))) << title;
    EXPECT_TRUE(full[1].contains(QStringLiteral("Parametry silnika")));

    SetPumps(2);
    const QStringList shortPages = Pages(short_);
    EXPECT_EQ(shortPages.size(), 1);
    // Two pumps give two tables, hence two rows, still on the single page.
    EXPECT_EQ(shortPages.value(0).count(QStringLiteral("Polska Norma")), 2);
}

TEST_F(DorvRaportTest, TwelveLongNamedElementsKeepEachRowWholeInBothReports)
{
    AddLongElements(*task_.GetKopTlocz(), 12);
    SetPumps(3);
    for (TRaportPusty* report : {static_cast<TRaportPusty*>(&full_), static_cast<TRaportPusty*>(&short_)}) {
        const QString text = Pages(*report).join(u'\n');
        // The numbers differ from element to element, so cells of neighbouring rows cannot be
        // mistaken for each other: element 1 is looked for with 2, 11 and 101.0, element 12 with
        // 13, 22 and 112.0.
        for (int i = 1; i <= 12; ++i) {
            // The riser is row 0, the fixture's elbow 1; one row in each table.
            EXPECT_TRUE(HasElementRow(text, i, QString::number(i + 1), QString::number(10 + i), F(100 + i, "0.0")))
                << report->metaObject()->className() << " element " << i;
            // The first six words identify a name, and three of them mean one row for each of the
            // three tables.
            EXPECT_EQ(text.count(LongElementName(i).section(u' ', 0, 5)), 3) << i;
        }
    }
}

TEST_F(DorvRaportTest, SectionHeadingsAreTenPointBoldBlue)
{
    for (const char* heading : {"Dane przepompowni", "Zbiornik", "Nominalne parametry pompy",
                                "Rzeczywiste parametry pracy", "Elementy układu tłocznego"}) {
        // The labels are searched in the report object, without rendering. The count makes a
        // heading that was renamed or removed fail, as the loop alone would pass without a match.
        int found = 0;
        for (TQRLabel* label : full_.findChildren<TQRLabel*>())
            if (label->Caption() == QString::fromUtf8(heading)) {
                ++found;
                EXPECT_EQ(label->Font().pointSize(), 10) << heading;
                EXPECT_TRUE(label->Font().bold()) << heading;
                EXPECT_EQ(label->TextColor(), QColor(Qt::blue)) << heading;
            }
        EXPECT_GE(found, 1) << heading;
    }
}

// The diagram page's values stood where its longest caption ends:
// "Wysokość podnoszenia10.11".
TEST_F(DorvRaportTest, DiagramPageCaptionsStandClearOfTheirValues)
{
    SetPumps(1);
    const QStringList pages = Pages(full_);
    // The diagram page is taken by its index, so the page count has to be certain first.
    ASSERT_EQ(pages.size(), 3);
    const QString& diagrams = pages[1];
    for (const char* caption : {"Wysokość podnoszenia", "Moc pobierana z sieci", "Sprawność agregatu",
                                "Obroty znamionowe", "Współczynnik mocy", "Sprawność silnika"}) {
        const QString c = QString::fromUtf8(caption);
        // The caption must be there at all, since the check below would also pass for a missing
        // one. That check looks for a character other than white space directly after the caption.
        EXPECT_TRUE(diagrams.contains(c)) << caption;
        EXPECT_FALSE(diagrams.contains(QRegularExpression(QRegularExpression::escape(c) + QStringLiteral("\\S"))))
            << caption;
    }
}

TEST(DorvRaportPictures, HydraulicsPictureFollowsThePumpName)
{
    // The K mark wins over R, as "DV 50/K/R" shows, and it also counts without a slash, as in "DK
    // 80". A name with neither mark gets the free flow picture.
    const struct {
        const char* name;
        const char* file;
        const char* caption;
    } pumps[] = {{"DV 50/K/R", "kanal.bmp", "K - kanałowa"},
                 {"DK 80", "kanal.bmp", "K - kanałowa"},
                 {"DV 65/R", "rozdrab.bmp", "R - z rozdrabniaczem"},
                 {"DV 80", "swobodny.bmp", "S - o swobodnym przepływie"}};
    for (const auto& c : pumps) {
        const auto [file, caption] = TRaportDorvent::HydraulicsOf(QString::fromLatin1(c.name));
        EXPECT_EQ(file, c.file) << c.name;
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << c.name;
    }
}

// A table that begins a page stood on the header's bottom line: "Wydajność
// obliczeniowa Q=" of the second and third tables touched it.
TEST_F(DorvRaportTest, ATableThatBeginsAPageStandsClearOfTheHeader)
{
    // Long rows push the later tables onto pages of their own, which is the case to be measured
    // here.
    AddLongElements(*task_.GetKopTlocz(), 5);
    SetPumps(3);
    // Generated without a PDF, because the gap is measured in pixels on the page images.
    full_.Generate();
    const TQRPrinter& printer = *full_.QRPrinter();
    // The page's top margin 12,7 mm at 96 dpi, the header 121 pixels high.
    constexpr int HeaderBottom = 48 + 121 - 1, Left = 50, Width = 690;
    // HeaderBottom comes to 168, the last pixel row of the header. The counter shows in the end
    // that at least one page was really measured.
    int tablesOnTop = 0;
    for (int page = 2; page <= printer.PageCount(); ++page) {
        const QImage image = RenderPage(printer, page);
        // Looks at the 30 pixel rows right under the header, from row 169 on. A page whose content
        // begins lower has no ink there and is passed over.
        const QRect ink = InkBox(image, QRect(Left, HeaderBottom + 1, Width, 30));
        if (ink.isEmpty())
            continue;
        ++tablesOnTop;
        // The first ink may stand at row 172 at the earliest, which leaves three blank rows under
        // the header.
        EXPECT_GE(ink.top() - HeaderBottom, 4) << "page " << page << " ink " << ink.x() << "," << ink.y();
    }
    EXPECT_GE(tablesOnTop, 1);
}

} // namespace
