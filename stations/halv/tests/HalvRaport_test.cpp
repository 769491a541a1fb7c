// The Halv report rendered to PDF and read back as text: the inflow in the
// user's flow unit, the retention rows of a one-pump station, the cabinet
// and the station picture chosen by the tank type.
#include "HalvSample.h"
#include "HalvTables.h"
#include "PPS_HalvRapU.h"
#include "PPS_HalvZad.h"

#include "FlowUnits.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class HalvRaport : public HalvSampleTest {};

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
    const quint8 kept = FlowUnit;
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
    QTemporaryDir dir;
    const QString pdf = QDir(dir.path()).filePath("halv.pdf");
    report.Prepare();
    report.ExportToPdf(pdf);
    FlowUnit = kept;
    const QString text = PdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext is not available";
    EXPECT_TRUE(text.contains(QRegularExpression("Maksymalny dopływ ścieków\\s+10\\.00\\s+\\[l/s\\]")))
        << qPrintable(text.left(2000));
    EXPECT_TRUE(text.contains(QRegularExpression("Objętość retencyjna 2\\s+Brak")));
    EXPECT_TRUE(text.contains(QRegularExpression("Typ\\s+brak")));
    EXPECT_TRUE(text.contains("ZADANIE: Przepompownia ścieków Typ HALVORN'"));
    EXPECT_TRUE(text.contains("SZAFA STERUJĄCO-ZASILAJĄCA"));
}
