// The overlay's four diagrams with sample pumps laid over one another, as
// a reader sees them: titles, scales clear of the frame, curve numbers
// inside it.
#include "ChartCheck.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "buffer/PumpListWidget.h"
#include "overlay/PrzeglCharSkladU.h"
#include "SampleCardFixture.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPainter>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

class PrzeglCharSkladTest : public SampleCardTest {
protected:
    // Three sample pumps of one maker dropped on the overlay at its default size.
    void LayThreePumps(TPrzeglCharSklad& overlay)
    {
        overlay.resize(700, 500);
        overlay.show();
        for (const char* name : {"HX 50-160/2", "HX 80-250/2", "HX 100-250/2"})
            overlay.Pumps().AddCopy(PumpOfRow(QStringLiteral("KESTR"), QString::fromLatin1(name)));
        overlay.MainPanResize();
    }
};

} // namespace

TEST_F(PrzeglCharSkladTest, EveryDiagramShowsItsTitlesAndReadableScales)
{
    TPrzeglCharSklad overlay;
    LayThreePumps(overlay);
    ASSERT_EQ(overlay.Pumps().Count(), 3);
    const struct {
        TDiagram* diagram;
        const char* title;
    } diagrams[] = {{overlay.HDiag, "H [m]"}, {overlay.PDiag, "P [kW]"}, {overlay.NPSHDiag, "NPSH [m]"},
                    {overlay.EtaDiag, "Eta [-]"}};
    for (const auto& d : diagrams) {
        SCOPED_TRACE(d.title);
        const QSize size = d.diagram->size();
        const auto texts =
            PaintedTexts(size, [&](QPainter& p) { d.diagram->PaintTo(p, QRect(QPoint(0, 0), size), false); });
        ExpectReadableChart(texts, d.diagram->GridClientRect(size),
                            {QStringLiteral("Q [m3/h]"), QString::fromUtf8(d.title)});
    }
}

// Beside a pump a hundred times stronger, a small pump's power curve runs
// along the bottom of the frame: its number stays inside.
TEST_F(PrzeglCharSkladTest, CurveNumbersOnTheFrameLineMoveInside)
{
    TPrzeglCharSklad overlay;
    LayThreePumps(overlay);
    overlay.PDiagFun->SetMaxYR(100 * overlay.PDiagFun->GetMaxYR());
    const QSize size = overlay.PDiag->size();
    const auto texts =
        PaintedTexts(size, [&](QPainter& p) { overlay.PDiag->PaintTo(p, QRect(QPoint(0, 0), size), false); });
    const QRectF frame = overlay.PDiag->GridClientRect(size);
    int numbers = 0;
    for (const TPaintedText& t : texts)
        if (t.Text == QStringLiteral("1") || t.Text == QStringLiteral("2") || t.Text == QStringLiteral("3")) {
            ++numbers;
            EXPECT_TRUE(frame.adjusted(-1, -1, 1, 1).contains(t.Rect)) << t.Text.toStdString() << " across the frame";
        }
    EXPECT_EQ(numbers, 3);
}

// Guards the mend: "H", "P", "NPSH" and "Eta" stood 100 px wide each, so
// on the pump panel "P" was cut and "NPSH" and "Eta" lay past a scroll bar.
// The overlay's lists as built: the pump list's name and its four mark
// columns at their titles' width, all in view; the pipelines' name and Hg.
TEST_F(PrzeglCharSkladTest, PumpListShowsItsNameAndEveryCurvesMarkInView)
{
    TPrzeglCharSklad overlay;
    LayThreePumps(overlay);
    EXPECT_EQ(overlay.windowTitle(), QStringLiteral("Nakładanie charakterystyk"));
    ASSERT_EQ(overlay.Zakladki->count(), 2);
    EXPECT_EQ(overlay.Zakladki->tabText(0), QStringLiteral("Pompy"));
    EXPECT_EQ(overlay.Zakladki->tabText(1), QStringLiteral("Opory"));
    EXPECT_EQ(overlay.NumCharCheck->text(), QStringLiteral("Numeracja charakterystyk"));
    EXPECT_TRUE(overlay.NumCharCheck->isChecked());
    QTreeWidget* list = overlay.ListView;
    const QStringList titles{"Nazwa", "H", "P", "NPSH", "Eta"};
    ASSERT_EQ(list->columnCount(), titles.size());
    QHeaderView* header = list->header();
    for (int c = 0; c < titles.size(); ++c) {
        SCOPED_TRACE(titles[c].toStdString());
        EXPECT_EQ(list->headerItem()->text(c), titles[c]);
        EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(titles[c]));
        EXPECT_LE(header->sectionViewportPosition(c) + header->sectionSize(c), list->viewport()->width())
            << "out of view";
        if (c > 0) {
            EXPECT_LT(header->sectionSize(c), 60) << "as wide as its title and mark";
            EXPECT_EQ(list->headerItem()->textAlignment(c) & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            EXPECT_EQ(list->topLevelItem(0)->text(c), QStringLiteral("X"));
        }
    }
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("HX 50-160/2"));
    ASSERT_EQ(overlay.lstvOpory->columnCount(), 2);
    EXPECT_EQ(overlay.lstvOpory->headerItem()->text(0), QStringLiteral("Nazwa"));
    EXPECT_EQ(overlay.lstvOpory->headerItem()->text(1), QStringLiteral("Hg"));
}
