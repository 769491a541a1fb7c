// The overlay's four diagrams with sample pumps laid over one another, as
// a reader sees them: titles, scales clear of the frame, curve numbers
// inside it.
#include "ChartCheck.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "EditN.h"
#include "ModalAnswers.h"
#include "SysUtils.h"
#include "buffer/PumpListWidget.h"
#include "hydraulics/KopZadU.h"
#include "overlay/ChsKopEditU.h"
#include "overlay/PrzeglCharSkladU.h"
#include "SampleCardFixture.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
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

// Guards the mend of a crash: the pipeline's window, opened by "Edycja" in
// the pipeline dialog, asked to save an untouched pipeline and, closed, took
// the pipeline with it, so the dialog's OK repainted through a freed task.
// Now the window closes without a question, the pipeline stays with the
// overlay, and its name and Hg (in the user's format) show in the list.
TEST_F(PrzeglCharSkladTest, PipelineEditedInItsWindowStaysWithTheOverlayUnasked)
{
    TPrzeglCharSklad overlay;
    LayThreePumps(overlay);
    QPointer<QWidget> kopWindow;
    // A question, were one asked, is answered "Nie"; then OK in the dialog.
    const auto backInTheDialog = [](QWidget* modal) {
        if (qobject_cast<QMessageBox*>(modal))
            Press(QMessageBox::No)(modal);
        else if (auto* dialog = qobject_cast<TPChSklKopEditForm*>(modal))
            QTimer::singleShot(0, dialog, &QDialog::accept);
        else
            modal->close();
    };
    // Each click waits for the answer before it runs: a modal loop opened
    // inside an answer would hold the answers back.
    TModalAnswers answers({
        [](QWidget* modal) {
            auto* dialog = qobject_cast<TPChSklKopEditForm*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->edNazwa->setText(QStringLiteral("R1"));
            dialog->ednHg->SetValue(2.5);
            QTimer::singleShot(0, dialog->bbtnEdycja, &QPushButton::click);
        },
        [&kopWindow](QWidget* modal) {
            kopWindow = modal;
            auto* ok = modal->findChild<QPushButton*>(QStringLiteral("OKBtn"));
            ASSERT_NE(ok, nullptr) << "the pipeline's window";
            QTimer::singleShot(0, ok, &QPushButton::click);
        },
        backInTheDialog,
        backInTheDialog,
    });
    overlay.AddPipeline();
    EXPECT_TRUE(answers.Messages.isEmpty()) << answers.Messages.join(u'|').toStdString();
    ASSERT_EQ(overlay.Pipelines().size(), 1);
    TChSKopInfo* pipeline = overlay.Pipelines().constFirst();
    EXPECT_EQ(pipeline->Nazwa, QStringLiteral("R1"));
    EXPECT_NEAR(pipeline->Hg, 2.5, 1e-9);
    EXPECT_TRUE(kopWindow) << "the window is kept for the next edit";
    EXPECT_EQ(pipeline->Kop->GetForm(), static_cast<QObject*>(kopWindow.data()));
    EXPECT_NEAR(pipeline->HeadAt(0), 2.5, 1e-9);
    QTreeWidgetItem* item = overlay.lstvOpory->topLevelItem(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(0), QStringLiteral("R1"));
    EXPECT_EQ(item->text(1), FormatFloat(QStringLiteral("0.00"), 2.5));
    const QSize size = overlay.HDiag->size();
    PaintedTexts(size, [&](QPainter& p) { overlay.HDiag->PaintTo(p, QRect(QPoint(0, 0), size), false); });
}
