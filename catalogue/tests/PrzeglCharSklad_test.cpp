// The overlay's four diagrams with sample pumps laid over one another, as
// a reader sees them: titles, scales clear of the frame, curve numbers
// inside it.
#include "ChartCheck.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "overlay/PrzeglCharSkladU.h"
#include "SampleCardFixture.h"

#include <QPainter>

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
