// The reports of the four Velm sets written as PDF and read back with
// pdftotext: the pump and motor bands only with a chosen pump (the motor
// only with its key), the soil only with the permeability from the ground,
// the motor's diameter and the switch pressures in their formats.
#include "PdfText.h"
#include "QRPaintBox.h"
#include "ReportPages.h"
#include "Stud_ZbCisnVelmRaport.h"
#include "Stud_ZbCisnVelmZad.h"
#include "Stud_ZbOtwVelmRaport.h"
#include "Stud_ZbOtwVelmZad.h"
#include "SysUtils.h"
#include "VelmSample.h"
#include "ZbiorVelmCisRap.h"
#include "ZbiorVelmCisnZad.h"
#include "ZbiorVelmOtwRap.h"
#include "ZbiorVelmOtwZad.h"
#include "UserNumber.h"

#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

struct TSet {
    const char* title;
    std::function<std::unique_ptr<TStudZbiorVelmAbstrZad>()> task;
    std::function<std::unique_ptr<TVelmRaport>()> report;
    const char* pump;
    bool motor; // the chosen pump's motor prints
};

template <class Task, class Report>
TSet Set(const char* title, const char* pump, bool motor = true)
{
    return {title,
            [] {
                auto task = std::make_unique<Task>();
                if constexpr (std::is_base_of_v<TStudVelmAbstrZad, Task>)
                    SetWell(*task);
                else
                    SetTank(*task);
                return std::unique_ptr<TStudZbiorVelmAbstrZad>(std::move(task));
            },
            [] { return std::unique_ptr<TVelmRaport>(std::make_unique<Report>()); }, pump, motor};
}

const TSet kSets[] = {
    Set<TStud_ZbCisnVelmZad, TStud_ZbCisnVelmRaport>("Zadanie: STUDNIA głębinowa -> ZBIORNIK ciśnieniowy", "VGL 4-8"),
    Set<TStud_ZbOtwVelmZad, TStud_ZbOtwVelmRaport>("Zadanie: Studnia głębinowa -> zbiornik otwarty", "VGL 4-8"),
    Set<TZbiorVelmCisnZad, TZbiorVelmCisRap>("Zadanie: Zbiornik otwarty -> zbiornik ciśnieniowy", "VZH 6-4"),
    Set<TZbiorVelmOtwZad, TZbiorVelmOtwRap>("Zadanie: Zbiornik otwarty -> zbiornik otwarty", "VZH 6-4", false),
};

class VelmRaportTest : public VelmSampleTest {
protected:
    void SetUp() override
    {
        VelmSampleTest::SetUp();
        if (IsSkipped())
            return;
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext missing";
    }

    // The report's one page as text.
    QString Text(TVelmRaport& report, TStudZbiorVelmAbstrZad& task)
    {
        report.SetZadanie(&task);
        const QString pdf = dir_.filePath(QStringLiteral("velm.pdf"));
        report.ExportToPdf(pdf);
        const QStringList pages = PdfPages(pdf);
        EXPECT_EQ(pages.size(), 1);
        return pages.value(0);
    }

    // The first word after caption on its line.
    static QString After(const QString& page, const char* caption)
    {
        return PdfTextAfter(page, QString::fromUtf8(caption)).section(u' ', 0, 0);
    }

    // The words of the report's page, as pdftotext places them.
    QList<TPdfWord> Words(TVelmRaport& report, TStudZbiorVelmAbstrZad& task)
    {
        report.SetZadanie(&task);
        const QString pdf = dir_.filePath(QStringLiteral("velm.pdf"));
        report.ExportToPdf(pdf);
        return PdfWords(pdf);
    }

    QTemporaryDir dir_;
};

} // namespace

TEST_F(VelmRaportTest, ChosenPumpPrintsPumpMotorAndTheSetsDataTheOpenTanksSetWithoutItsMotor)
{
    for (const TSet& set : kSets) {
        SCOPED_TRACE(set.title);
        auto task = set.task();
        task->SetP_WylCisn_MPa(0.4);
        task->SetP_ZalCisn_MPa(0.25);
        ASSERT_TRUE(ChoosePump(*task, QString::fromLatin1(set.pump)));
        task->DSilnika = 0.096; // the well motor; the tank units' are 140 mm
        auto report = set.report();
        report->NazwaZbiornika = [] { return QStringLiteral("ZC-100"); };
        const QString page = Text(*report, *task);

        EXPECT_TRUE(page.contains(QString::fromUtf8(set.title)));
        EXPECT_EQ(After(page, "Projekt:"), QStringLiteral("Bez"));
        EXPECT_TRUE(PdfTextAfter(page, QStringLiteral("Typ pompy")).startsWith(QString::fromLatin1(set.pump)));
        ASSERT_FALSE(task->WybranySilnik.isEmpty());
        if (set.motor) {
            EXPECT_EQ(After(page, "Typ silnika"), task->WybranySilnik);
            EXPECT_EQ(After(page, "D [mm]"), FormatFloat(QStringLiteral("0.00"), 96.0));
            EXPECT_EQ(page.contains(QStringLiteral("Wymaga płaszcza opływowego")), task->NeedsPlaszcz());
        } else {
            // The tank to open tank set prints no motor, nor its jacket.
            for (const char* absent : {"Silnik", "Typ silnika", "D [mm]", "Wymaga płaszcza opływowego"})
                EXPECT_FALSE(page.contains(QString::fromUtf8(absent))) << absent;
        }
        EXPECT_EQ(After(page, "Qr [m3/h]"), FormatFloat(QStringLiteral("0.00"), task->GetQrWybranej()));
        if (task->IsZbCisn()) {
            EXPECT_EQ(After(page, "P max [MPa]"), FormatFloat(QStringLiteral("0.000"), 0.4));
            EXPECT_EQ(After(page, "P min [MPa]"), FormatFloat(QStringLiteral("0.000"), 0.25));
            EXPECT_EQ(After(page, "Nazwa zbiornika"), QStringLiteral("ZC-100"));
        } else {
            EXPECT_FALSE(page.contains(QStringLiteral("P max")));
        }
        EXPECT_EQ(page.contains(QStringLiteral("Studnia")), task->IsStudnia());
        EXPECT_EQ(page.contains(QStringLiteral("Zbiornik dolny")), !task->IsStudnia());
    }
}

TEST_F(VelmRaportTest, WithoutPumpNeitherPumpNorMotorPrints)
{
    for (const TSet& set : kSets) {
        SCOPED_TRACE(set.title);
        auto task = set.task();
        auto report = set.report();
        const QString page = Text(*report, *task);
        EXPECT_TRUE(page.contains(QString::fromUtf8(set.title)));
        for (const char* absent : {"Pompa", "Typ pompy", "Qn", "Parametry pracy", "Silnik", "Typ silnika", "D [mm]"})
            EXPECT_FALSE(page.contains(QString::fromUtf8(absent))) << absent;
    }
}

TEST_F(VelmRaportTest, PumpWithoutMotorKeyPrintsNoMotor)
{
    TStud_ZbOtwVelmZad task;
    SetWell(task);
    task.SetQw(2);
    task.SetP_kolT_MPa(0.145);
    ASSERT_TRUE(ChoosePump(task, QStringLiteral("VGL 2-6")));
    ASSERT_TRUE(task.WybranySilnik.isEmpty());
    TStud_ZbOtwVelmRaport report;
    const QString page = Text(report, task);
    EXPECT_TRUE(PdfTextAfter(page, QStringLiteral("Typ pompy")).startsWith(QStringLiteral("VGL 2-6")));
    EXPECT_FALSE(page.contains(QStringLiteral("Silnik")));
    EXPECT_FALSE(page.contains(QStringLiteral("Typ silnika")));
}

TEST_F(VelmRaportTest, SoilPrintsOnlyWithThePermeabilityFromTheGround)
{
    for (int rodzDep : {0, 1}) {
        TStud_ZbCisnVelmZad task;
        SetWell(task);
        task.SetRodzDep(rodzDep);
        TStud_ZbCisnVelmRaport report;
        report.RodzajGruntu = [] { return QStringLiteral(" 162 - Żwir czysty"); };
        const QString page = Text(report, task);
        EXPECT_EQ(page.contains(QStringLiteral("Rodzaj gruntu")), rodzDep == 1) << rodzDep;
        EXPECT_EQ(page.contains(QStringLiteral("Żwir czysty")), rodzDep == 1) << rodzDep;
        EXPECT_TRUE(page.contains(QStringLiteral("Współ. K [m/d]")));
    }
}

// The permeability prints as the results tab shows it: the general form to
// eight significant digits, a small one not as zero.
TEST_F(VelmRaportTest, PermeabilityPrintsAtTheResultsPrecision)
{
    const struct {
        double kMd;
        const char* shown;
    } cases[] = {{0.89651446, "0.89651446"}, {162, "162"}, {0.005, "0.005"}, {17.1, "17.1"}, {0.00012, "0.00012"}};
    for (const auto& c : cases) {
        TStud_ZbCisnVelmZad task;
        SetWell(task);
        task.SetK_z_gruntu_md(c.kMd);
        TStud_ZbCisnVelmRaport report;
        EXPECT_EQ(After(Text(report, task), "Współ. K [m/d]"), UserNumber(c.shown)) << c.kMd;
    }
}

// The pressure tank's name, as long as the tank list's names run, stands
// clear of its caption: a gap between them and the whole name on the line.
TEST_F(VelmRaportTest, TheTanksNameStandsClearOfItsCaption)
{
    const QString name = QStringLiteral("QRL.4, 0.1 [m3], 0.45 [MPa]");
    for (const TSet& set : kSets) {
        auto task = set.task();
        if (!task->IsZbCisn())
            continue;
        SCOPED_TRACE(set.title);
        auto report = set.report();
        report->NazwaZbiornika = [name] { return name; };
        EXPECT_EQ(PdfTextAfter(Text(*report, *task), QStringLiteral("Nazwa zbiornika")), name);
        const QList<TPdfWord> words = Words(*report, *task);
        const auto word = [&words](const char* text) {
            return std::find_if(words.begin(), words.end(), [text](const TPdfWord& w) { return w.text == text; });
        };
        const auto caption = word("zbiornika"), value = word("QRL.4,");
        ASSERT_NE(caption, words.end());
        ASSERT_NE(value, words.end());
        EXPECT_NEAR(value->box.top(), caption->box.top(), 2.0); // on the caption's line
        EXPECT_GE(value->box.left() - caption->box.right(), 6.0) << "the name touches its caption";
    }
}

// The "Dane" picture is stretched over its box, as the window's own print
// stretches it over the page; it kept its proportions, leaving the box's
// sides or foot blank.
TEST_F(VelmRaportTest, DanePictureIsStretchedOverItsWholeBox)
{
    const TSet& set = kSets[0];
    auto task = set.task();
    auto report = set.report();
    report->ObrazDanych = [] {
        QPicture picture;
        QPainter p(&picture);
        p.fillRect(QRect(0, 0, 100, 100), Qt::black);
        return picture;
    };
    report->SetZadanie(task.get());
    report->Generate();
    const QImage page = RenderPage(*report->QRPrinter(), 1).convertToFormat(QImage::Format_RGB32);
    // The black of the square, against the box's area (the page's text and
    // lines add little).
    qsizetype black = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            black += qGray(page.pixel(x, y)) < 32;
    const QRect box = report->RysunekBox->BoundsRect();
    EXPECT_GE(double(black), 0.95 * box.width() * box.height());
}
