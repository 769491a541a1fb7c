// The Kvz station report on the generated sample data, printed through the
// program's printer to a PDF file and read back with pdftotext (pdftohtml
// for the bold values): the bands of one to three pumps, the element bands
// at the flow of one discharge pipe, the siphon band, the schematic of each
// variant with its labels, the project name on the three title lines, and
// a task left as it was. Skipped without the sample data or the readers.
#include "KvzSample.h"
#include "PPS_KvzRap.h"

#include "FlowUnits.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "LongElements.h"
#include "PdfText.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "QRPrinter.h"
#include "ReportPages.h"
#include "SysUtils.h"
#include "UserNumber.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using S = KvzSchematic::TMark;

// A riser of a fixed loss factor, as the maker's risers.
TStdElem* Riser()
{
    auto* e = new TStdElem;
    e->SetNazwa(QStringLiteral("Pion DN65"));
    e->Setd(0.0689);
    e->Setl(1);
    e->SetLambdaVal(4);
    return e;
}

QString F(double v, const char* mask = "0.00") { return FormatFloat(QString::fromLatin1(mask), v); }

class KvzRap : public KvzSampleTest {
protected:
    void SetUp() override
    {
        KvzSampleTest::SetUp();
        if (IsSkipped())
            return;
        for (const char* tool : {"pdftotext", "pdftohtml"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                GTEST_SKIP() << tool << " missing";
        task_->GetKopTlocz()->ElList()->Add(Pipe(QStringLiteral("Rura PE 110"), 120, 0.0968));
        task_->SetPionElem(Riser());
        ASSERT_TRUE(ChoosePump());
        FlowUnit = 1; // m3/h, before the report is built
        rap_ = std::make_unique<TPPS_KvzRap>();
        rap_->SetZadanie(task_.get());
    }

    void TearDown() override { FlowUnit = keptUnit_; }

    void Station(TPPS_KvzZad::TPPSRodzaj kind, int pumps, bool outside, bool siphon)
    {
        task_->RodzajPPS = kind;
        task_->Li_Pomp = pumps;
        task_->CzyTeren = outside;
        task_->CzyLewar = siphon;
        task_->Rz_TloMax = task_->Rz_kolt + (siphon ? 1 : 0);
        task_->DoLewara = 40;
        task_->UpdateQw();
        task_->CalcLevels();
        for (int n = 1; n <= pumps; ++n)
            ASSERT_TRUE(Duty(n).Pump.found()) << n;
    }

    const TKvzDuty& Duty(int n) const { return n == 1 ? task_->Duty1 : n == 2 ? task_->Duty2 : task_->Duty3; }

    // Prints on the program's printer, set up to write pdf_.
    QStringList Pages()
    {
        QPrinter& printer = QRProgramPrinter();
        const QString kept = printer.outputFileName();
        const auto restore = qScopeGuard([&] { printer.setOutputFileName(kept); });
        printer.setOutputFileName(pdf_);
        QFile::remove(pdf_);   // a new print, not one that replaces the last
        rap_->Print();
        return PdfPages(pdf_);
    }

    // The texts of page (from 0) printed bold.
    QStringList BoldTexts(int page) const
    {
        QProcess p;
        const QString number = QString::number(page + 1);
        p.start(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"),
                                              QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf_});
        p.waitForFinished(30000);
        QStringList bold;
        static const QRegularExpression tag(QStringLiteral("<b>([^<]*)</b>"));
        for (auto it = tag.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();)
            bold << it.next().captured(1).trimmed();
        return bold;
    }

    static int PageWith(const QStringList& pages, const QString& text)
    {
        for (int i = 0; i < pages.size(); ++i)
            if (pages[i].contains(text))
                return i;
        return -1;
    }

    bool Printed(S mark) const { return rap_->SchematicLabel(mark)->Enabled(); }

    // The schematic picture as it prints, stretched over its frame from
    // twice its size, on a white ground.
    QImage SchematicPicture() const
    {
        const QImage& drawn = rap_->RysunekZbiornika->Picture();
        QImage picture(drawn.size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter(&picture).drawImage(0, 0, drawn);
        return picture;
    }

    // The printed schematic values: each mark with its text's box in the
    // band, as wide as it prints.
    std::vector<std::pair<int, QRectF>> SchematicTexts() const
    {
        std::vector<std::pair<int, QRectF>> texts;
        for (int m = 0; m < KvzSchematic::MarkCount; ++m) {
            TQRLabel* label = rap_->SchematicLabel(S(m));
            if (!label->Enabled())
                continue;
            QString text;
            label->OnPrint(text);
            if (text.isEmpty())
                continue;
            QFont font = label->Font();
            font.setPixelSize(int(std::lround(font.pointSizeF() * 96 / 72)));
            const QFontMetricsF metrics(font);
            texts.emplace_back(m, QRectF(label->Left(), label->Top(), metrics.horizontalAdvance(text),
                                         metrics.ascent() + metrics.descent()));
        }
        return texts;
    }

    quint8 keptUnit_ = FlowUnit;
    QTemporaryDir dir_;
    QString pdf_ = dir_.filePath(QStringLiteral("kvz.pdf"));
    std::unique_ptr<TPPS_KvzRap> rap_;
};

} // namespace

TEST_F(KvzRap, SewageWithThreePumpsASiphonOutsideATrafficPath)
{
    ASSERT_NO_FATAL_FAILURE(Station(TPPS_KvzZad::ppsSciek, 3, true, true));
    const QStringList pages = Pages();
    EXPECT_EQ(rap_->SchematicFile(), "PW1_T_L.wmf");
    EXPECT_FALSE(rap_->RysunekZbiornika->Picture().isNull()) << "the sample data has the picture";
    ASSERT_EQ(pages.size(), 5) << "data, pumps with two element bands, the third with the siphon, schematic, chart";
    EXPECT_TRUE(pages[0].contains(QStringLiteral("ZADANIE: Przepompownia ścieków KESTROL typ QZK-3x")));
    EXPECT_EQ(PdfTextAfter(pages[0], QStringLiteral("Liczba pomp")), F(3) + " [ - ]");

    // Three columns; the second bold, one pump in reserve.
    const int results = PageWith(pages, QStringLiteral("Rzeczywiste parametry pracy"));
    ASSERT_EQ(results, 1);
    EXPECT_EQ(PdfTextAfter(pages[1], QStringLiteral("1 pompa")), QStringLiteral("2 pompy 3 pompy"));
    EXPECT_EQ(PdfTextAfter(pages[1], QStringLiteral("Podnoszenie")),
              F(Duty(1).Head()) + ' ' + F(Duty(2).Head()) + ' ' + F(Duty(3).Head()) + " [m]");
    const QStringList bold = BoldTexts(1);
    EXPECT_TRUE(bold.contains(F(Duty(2).Head()))) << bold.join(u'|').toStdString();
    EXPECT_FALSE(bold.contains(F(Duty(1).Head())));
    EXPECT_FALSE(bold.contains(F(Duty(3).Head())));
    EXPECT_TRUE(bold.contains(F(Duty(2).EnergyPerM3(), "0.0000")));

    // The element bands of one, two and three pumps working, the riser first.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Pracuje 1 pompa")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Pracują 2 pompy")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Pracują 3 pompy")));
    EXPECT_TRUE(pages[2].contains(QStringLiteral("Rura PE 110")));
    EXPECT_TRUE(PdfTextAfter(pages[2], QStringLiteral("Pion")).startsWith(task_->GetPionNazwa() + " 3 "));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("dwa rurociągi tłoczne")));

    // The siphon band of three pumps.
    ASSERT_TRUE(pages[2].contains(QStringLiteral("za lewarem")));
    EXPECT_EQ(PdfTextAfter(pages[2], QStringLiteral("Wysokość podnoszenia rzeczywista")),
              F(task_->Siphon1.Head) + ' ' + F(task_->Siphon2.Head) + ' ' + F(task_->Siphon3.Head) + " [m]");

    // The schematic: the siphon's labels, one retention band, no ventilation.
    EXPECT_TRUE(Printed(S::Hret1));
    EXPECT_FALSE(Printed(S::Hret2));
    EXPECT_FALSE(Printed(S::Hret3));
    EXPECT_TRUE(Printed(S::RzLew) && Printed(S::LLew));
    EXPECT_FALSE(Printed(S::LWentyl) || Printed(S::LRozdziel) || Printed(S::KatWentyl));
    EXPECT_TRUE(pages[3].contains(QStringLiteral("Rura PE 110/L=120")));
    EXPECT_TRUE(pages[3].contains(UserNumber("N = 3.00")));
}

TEST_F(KvzRap, RainWaterWithTwoPumpsInATrafficPathWithoutASiphon)
{
    ASSERT_NO_FATAL_FAILURE(Station(TPPS_KvzZad::ppsDeszcz, 2, false, false));
    task_->KatWentyl = 215;
    task_->LWentyl = 3.5;
    const QStringList pages = Pages();
    EXPECT_EQ(rap_->SchematicFile(), "PW2_P.wmf");
    EXPECT_FALSE(rap_->RysunekZbiornika->Picture().isNull());
    EXPECT_TRUE(pages[0].contains(QStringLiteral("ZADANIE: Przepompownia wód deszczowych KESTROL typ QZJ-2x")));
    EXPECT_EQ(PageWith(pages, QStringLiteral("za lewarem")), -1);

    // All pumps work at the design duty: the last column bold.
    EXPECT_EQ(PdfTextAfter(pages[1], QStringLiteral("1 pompa")), QStringLiteral("2 pompy"));
    const QStringList bold = BoldTexts(1);
    EXPECT_TRUE(bold.contains(F(Duty(2).Head()))) << bold.join(u'|').toStdString();
    EXPECT_FALSE(bold.contains(F(Duty(1).Head())));
    EXPECT_EQ(PageWith(pages, QStringLiteral("Pracują 3 pompy")), -1);

    // Ventilation and cabinet; a retention band per pump; no siphon.
    // A failed expectation fails the test; it never indexes past the pages.
    const int schematicPage = PageWith(pages, UserNumber("N = 2.00"));
    ASSERT_GE(schematicPage, 0);
    const QString& schematic = pages[schematicPage];
    EXPECT_TRUE(schematic.contains(QStringLiteral("215°")));
    EXPECT_TRUE(schematic.contains(F(3.5)));
    EXPECT_TRUE(Printed(S::LWentyl) && Printed(S::LRozdziel) && Printed(S::KatWentyl));
    EXPECT_TRUE(Printed(S::Hret1) && Printed(S::Hret2));
    EXPECT_FALSE(Printed(S::Hret3));
    EXPECT_FALSE(Printed(S::RzLew) || Printed(S::LLew));
    // The traffic path's picture puts the inflow's angle lower.
    EXPECT_EQ(rap_->SchematicLabel(S::KatNapl1)->Top(), 798);
}

TEST_F(KvzRap, PictureFollowsPumpsPositionAndSiphon)
{
    const struct {
        TPPS_KvzZad::TPPSRodzaj kind;
        int pumps;
        bool outside, siphon;
        const char* file;
    } cases[] = {{TPPS_KvzZad::ppsDeszcz, 3, true, false, "PW3.T.wmf"},
                 {TPPS_KvzZad::ppsDeszcz, 3, false, true, "PW3.P.L.wmf"},
                 {TPPS_KvzZad::ppsDeszcz, 1, false, true, "PW1_P_L.wmf"},
                 {TPPS_KvzZad::ppsSciek, 2, false, false, "PW1_P.wmf"},
                 {TPPS_KvzZad::ppsDeszcz, 2, true, true, "PW2_T_L.wmf"}};
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Station(c.kind, c.pumps, c.outside, c.siphon));
        ASSERT_FALSE(Pages().isEmpty());
        EXPECT_EQ(rap_->SchematicFile(), QLatin1String(c.file));
        EXPECT_FALSE(rap_->RysunekZbiornika->Picture().isNull()) << c.file;
        const KvzSchematic::TPlace place = KvzSchematic::Places(c.kind == TPPS_KvzZad::ppsDeszcz ? c.pumps : 1,
                                                                !c.outside)[S::Halarm];
        EXPECT_EQ(rap_->SchematicLabel(S::Halarm)->Top(), place.top) << c.file;
        EXPECT_EQ(Printed(S::Hret3), c.kind == TPPS_KvzZad::ppsDeszcz && c.pumps == 3) << c.file;
    }
}

TEST_F(KvzRap, TwoDischargePipesHalveTheFlowOfEachElementBand)
{
    task_->CzyJednaRu = false;
    ASSERT_NO_FATAL_FAILURE(Station(TPPS_KvzZad::ppsSciek, 2, true, false));
    const QStringList pages = Pages();
    const QString& elements = pages[1];
    EXPECT_EQ(PdfTextAfter(elements, QStringLiteral("Wydajność obliczeniowa Q=")),
              F(Duty(1).TotalFlow() / 2) + " [m3/h]");
    EXPECT_EQ(elements.count(QStringLiteral("dwa rurociągi tłoczne")), 2);
    const QString twoPumps = elements.mid(elements.indexOf(QStringLiteral("Pracują 2 pompy")));
    EXPECT_EQ(PdfTextAfter(twoPumps, QStringLiteral("Wydajność obliczeniowa Q=")),
              F(Duty(2).TotalFlow() / 2) + " [m3/h]");
}

TEST_F(KvzRap, FlowsPrintInTheUsersUnit)
{
    FlowUnit = 0; // l/s, before the report is built
    rap_ = std::make_unique<TPPS_KvzRap>();
    rap_->SetZadanie(task_.get());
    ASSERT_NO_FATAL_FAILURE(Station(TPPS_KvzZad::ppsSciek, 1, true, false));
    const QStringList pages = Pages();
    EXPECT_EQ(PdfTextAfter(pages[0], QStringLiteral("Qs")), F(10 / 3.6) + " [l/s]");
    EXPECT_EQ(PdfTextAfter(pages[1], QStringLiteral("Wydajność obliczeniowa Q=")),
              F(Duty(1).TotalFlow() / 3.6) + " [l/s]");
}

TEST_F(KvzRap, ProjectNameOnAllThreeTitles)
{
    ASSERT_NO_FATAL_FAILURE(Station(TPPS_KvzZad::ppsSciek, 2, true, false));
    const auto projects = [](const QStringList& pages) {
        QStringList names;
        for (const QString& page : pages)
            if (page.contains(QStringLiteral("PROJEKT:")))
                names << PdfTextAfter(page, QStringLiteral("PROJEKT:"));
        return names;
    };
    EXPECT_EQ(projects(Pages()), QStringList(3, QStringLiteral("Bez nazwy")));
    task_->SaveToFile(dir_.filePath(QStringLiteral("Osiedle.tbz")));
    EXPECT_EQ(projects(Pages()), QStringList(3, QStringLiteral("Osiedle.tbz")));
}

TEST_F(KvzRap, OnlyACollectorOutletPrintsItsPressure)
{
    ASSERT_NO_FATAL_FAILURE(Station(TPPS_KvzZad::ppsSciek, 1, true, false));
    for (bool well : {true, false}) {
        task_->CzyStudnia = well;
        task_->Pzt = well ? 0 : 0.15;
        const QString text = Pages().join(u'\f');
        EXPECT_EQ(Printed(S::Pkt), !well);
        EXPECT_EQ(PdfTextAfter(text, QStringLiteral("Pkt")), well ? QString() : UserNumber("0.150 MPa"));
    }
}

// The element bands left the pipeline at the last band's flow.
TEST_F(KvzRap, PrintingLeavesThePipelinesFlowAndTheModifiedMark)
{
    ASSERT_NO_FATAL_FAILURE(Station(TPPS_KvzZad::ppsSciek, 3, true, true));
    TKopZad* kop = task_->GetKopTlocz();
    kop->SetQm3h(7.5);
    task_->SetModified(false);
    Pages();
    Pages(); // a second generation, as the preview does
    EXPECT_NEAR(kop->GetQm3h(), 7.5, 1e-12);
    EXPECT_FALSE(task_->Modified());
}

TEST_F(KvzRap, WindowHostsTheReportWithTheMakersLogoAndItsChart)
{
    ASSERT_NO_FATAL_FAILURE(Station(TPPS_KvzZad::ppsSciek, 2, true, false));
    QWidget form;
    QWidget panel(&form);
    auto* rap = new TPPS_KvzRap(&form);
    rap->SetZadanie(task_.get());
    QRect chart;
    rap->SetHost({.paintHead = [&chart](const QRect& area, QPainter&) { chart = area; }});
    TPodgladRaport* podglad = nullptr;
    EmbedRaportPreview(&form, rap, &panel, podglad);
    ASSERT_NE(podglad, nullptr);
    EXPECT_EQ(rap->GetPreviewOwner(), &form);
    EXPECT_FALSE(rap->QRLogoFirmyTr->Picture().isNull()) << "the maker's logo";
    EXPECT_EQ(rap->QRPrinter()->PageCount(), 4) << "data, pumps and elements, schematic, chart";
    EXPECT_FALSE(chart.isEmpty()) << "the window's diagram on the chart page";
}

TEST_F(KvzRap, SteelTankStandsOnItsBottomWithoutAFoundationRow)
{
    ASSERT_NO_FATAL_FAILURE(Station(TPPS_KvzZad::ppsSciek, 2, true, false));
    for (const char* tank : {"Pol1500", "Stal1400"}) {
        task_->TypZbStr = QLatin1String(tank);
        const QString first = Pages().value(0);
        const bool steel = *tank == 'S';
        EXPECT_EQ(first.contains(QStringLiteral("Rzędna posadowienia")), !steel) << tank;
        if (!steel)
            EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Rp")), F(task_->FoundationLevel()) + " [ m ]") << tank;
        EXPECT_EQ(PdfTextAfter(first, QStringLiteral("Dw")), F(task_->GetDzb()) + " [ m ]") << tank;
    }
}

// A long name wrapped to a second line in its column while the other
// columns stayed one line, so every later name stood beside another
// element's values, and the last rows were cut with the table.
TEST_F(KvzRap, TwelveLongNamedElementsKeepEachRowWholeInEveryTable)
{
    AddLongElements(*task_->GetKopTlocz(), 12);
    Station(TPPS_KvzZad::ppsSciek, 3, true, false);
    const QString text = Pages().join(u'\n');
    for (int i = 1; i <= 12; ++i) {
        // The fixture's pipe is element 1.
        EXPECT_TRUE(HasElementRow(text, i, QString::number(i + 1), QString::number(10 + i), F(100 + i, "0.0"))) << i;
        EXPECT_GE(text.count(LongElementName(i).section(u' ', 0, 5)), 3) << i; // the schematic names pipes too
    }
}

namespace {

// A station variant of the schematic.
struct TVariant {
    TPPS_KvzZad::TPPSRodzaj kind;
    int pumps;
    bool outside, siphon;
};

} // namespace

// The schematic's values sit on their lines: the pump's name was written over
// the tank's wall, its count struck by a level line, and the bottom's level
// and the lowest switch-off height ran into each other. Each value's text, as
// wide as it prints, meets neither the picture nor another value.
TEST_F(KvzRap, SchematicValuesKeepClearOfThePictureAndOfEachOther)
{
    const TVariant cases[] = {{TPPS_KvzZad::ppsSciek, 2, true, false},
                 {TPPS_KvzZad::ppsSciek, 3, false, true},
                 {TPPS_KvzZad::ppsDeszcz, 2, false, false},
                 {TPPS_KvzZad::ppsDeszcz, 3, true, true},
                 {TPPS_KvzZad::ppsDeszcz, 3, false, false}};
    namespace K = KvzSchematic;
    // A pipe's description as long as its place takes.
    task_->GetKopTlocz()->ElList()->GetElem(0)->SetNazwa(QStringLiteral("Rura ciśnieniowa PE 110"));
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Station(c.kind, c.pumps, c.outside, c.siphon));
        rap_->Generate();
        const QString variant = rap_->SchematicFile();
        const QImage picture = SchematicPicture();
        ASSERT_EQ(picture.size(), QSize(2 * K::FrameWidth, 2 * K::FrameHeight)) << variant.toStdString();
        const auto texts = SchematicTexts();
        for (const auto& [m, box] : texts) {
            const QRect under = QRectF((box.left() - K::FrameLeft) * 2, (box.top() - K::FrameTop) * 2,
                                       box.width() * 2, box.height() * 2)
                                    .toAlignedRect();
            EXPECT_EQ(InkBox(picture, under, 230), QRect()) << variant.toStdString() << ": " << K::Names[size_t(m)];
            for (const auto& [other, otherBox] : texts)
                EXPECT_TRUE(other == m || !box.intersects(otherBox))
                    << variant.toStdString() << ": " << K::Names[size_t(m)] << " and " << K::Names[size_t(other)];
        }
    }
}

namespace {

// Whether the picture (at twice the band's size) has ink at the band point.
bool InkAt(const QImage& picture, double x, double y)
{
    const QPoint at(int(std::lround(2 * (x - KvzSchematic::FrameLeft))), int(std::lround(2 * (y - KvzSchematic::FrameTop))));
    return InkBox(picture, QRect(at - QPoint(1, 1), QSize(3, 3)), 230).isValid();
}

// How far a dimension line runs from a point on it (band pixels, step along
// it) before an extension line crosses it, or -1 where the line stops
// first. The extension line stands out this far on both sides.
double RunToExtensionLine(const QImage& picture, QPointF at, QPointF step)
{
    constexpr double kStandsOut = 4;
    const QPointF across(step.y() * kStandsOut, step.x() * kStandsOut);
    for (double run = 0; run < KvzSchematic::FrameHeight; run += 0.5, at += step / 2) {
        if (!InkAt(picture, at.x(), at.y()))
            return -1;
        if (InkAt(picture, at.x() + across.x(), at.y() + across.y())
            && InkAt(picture, at.x() - across.x(), at.y() - across.y()))
            return run;
    }
    return -1;
}

} // namespace

// The lengths and heights stood on short underlines of their own and did
// not say what they measured. Each sits on its dimension line: a length's
// runs under its whole text, a height's beside its whole text, and at
// both ends an extension line crosses it, from an edge of the drawing.
TEST_F(KvzRap, SchematicLengthsAndHeightsSitOnTheirDimensionLines)
{
    const TVariant cases[] = {{TPPS_KvzZad::ppsSciek, 1, true, false},
                 {TPPS_KvzZad::ppsSciek, 2, false, true},
                 {TPPS_KvzZad::ppsDeszcz, 2, true, true},
                 {TPPS_KvzZad::ppsDeszcz, 3, false, false}};
    namespace K = KvzSchematic;
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Station(c.kind, c.pumps, c.outside, c.siphon));
        rap_->Generate();
        const std::string variant = rap_->SchematicFile().toStdString();
        const QImage picture = SchematicPicture();
        int measures = 0;
        for (const auto& [m, box] : SchematicTexts()) {
            const K::TMeasure measure = K::Measure(K::TMark(m));
            if (measure == K::NoMeasure)
                continue;
            ++measures;
            SCOPED_TRACE(variant + ": " + K::Names[size_t(m)]);
            const K::TPlace place{K::TMark(m), int(box.left()), int(box.top())};
            const bool length = measure == K::Length;
            // Along the whole text, then on to an extension line each way.
            const QPointF from = length ? QPointF(box.left(), K::LengthLineY(place))
                                        : QPointF(K::HeightLineX(place), box.top());
            const QPointF to = length ? QPointF(box.right(), from.y()) : QPointF(from.x(), box.bottom());
            const QPointF step = length ? QPointF(1, 0) : QPointF(0, 1);
            EXPECT_GE(RunToExtensionLine(picture, from, -step), 0);
            EXPECT_GE(RunToExtensionLine(picture, to, step), 0);
            int gaps = 0;
            for (double run = 0; run <= (to - from).manhattanLength(); run += 0.5)
                gaps += InkAt(picture, from.x() + run * step.x(), from.y() + run * step.y()) ? 0 : 1;
            EXPECT_EQ(gaps, 0);
        }
        EXPECT_GE(measures, 8) << variant;
    }
}
