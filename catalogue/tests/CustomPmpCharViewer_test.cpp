// The curve viewers: zooming one diagram and back, the printed page's
// rectangle in portrait and landscape, and the multi-pump viewer's counts.
#include "CustomPmpCharViewer.h"
#include "ModalAnswers.h"
#include "NumberEdit.h"
#include "pump/WieloPompa.h"
#include "WPmpCharViewer.h"

#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <gtest/gtest.h>

TEST(CustomPmpCharViewer, ZoomDoublesTheCellsAndUnzoomRestoresTheQuarters)
{
    TCustomPmpCharViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    viewer.MainPanResize();
    const QRect quarter = viewer.PDiag->geometry();
    viewer.Zoom(viewer.PDiag);
    EXPECT_EQ(viewer.PDiag->GetXCells(), 10);
    EXPECT_EQ(viewer.PDiag->GetYCells(), 10);
    EXPECT_FALSE(viewer.HDiag->isVisible());
    EXPECT_EQ(viewer.PDiag->geometry(), viewer.MainPan->rect());
    viewer.Zoom(nullptr);
    EXPECT_EQ(viewer.PDiag->GetXCells(), 5);
    EXPECT_EQ(viewer.PDiag->GetYCells(), 5);
    EXPECT_EQ(viewer.PDiag->geometry(), quarter);
    EXPECT_TRUE(viewer.EtaDiag->isVisible());
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Podgląd charakterystyk"));
}

TEST(CustomPmpCharViewer, PrintedPageIsASquareInPortraitAndWideInLandscape)
{
    TCustomPmpCharViewer viewer;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QRect r = viewer.GetPrintRect(printer, false);
    EXPECT_EQ(r.width(), page.width());
    EXPECT_EQ(r.height(), page.width());
    EXPECT_EQ(r.left(), 0);
    EXPECT_NEAR(r.top(), (page.height() - page.width()) / 2, 1);

    printer.setPageOrientation(QPageLayout::Landscape);
    const QRect wide = printer.pageLayout().paintRectPixels(printer.resolution());
    r = viewer.GetPrintRect(printer, false);
    // On A4, 1.3 times the height stays below the width: centred at that width.
    EXPECT_EQ(r.width(), qRound(1.3 * wide.height()));
    EXPECT_NEAR(r.left(), (wide.width() - r.width()) / 2, 1);
    EXPECT_NEAR(r.top(), 0.7 / 2.54 * printer.logicalDpiY(), 1);
}

TEST(WPmpCharViewer, CountsAboveZeroAndFamiliesWithinTheCounts)
{
    TWPmpCharViewer viewer;
    EXPECT_FALSE(viewer.RownEditAccept(0));
    EXPECT_TRUE(viewer.RownEditAccept(3));
    EXPECT_EQ(viewer.WieloPompa()->ParallelCount(), 3);
    EXPECT_TRUE(viewer.WyswHREditAccept(3));
    EXPECT_FALSE(viewer.WyswHREditAccept(4));
    EXPECT_FALSE(viewer.SzerEditAccept(-1));
    EXPECT_FALSE(viewer.WyswHSEditAccept(2));   // one in series
    EXPECT_TRUE(viewer.SzerEditAccept(2));
    EXPECT_TRUE(viewer.WyswPSEditAccept(2));
    TModalAnswers refusals({});
    viewer.RownEdit->selectAll();
    viewer.RownEdit->insert(QStringLiteral("0")); // as typed
    Q_EMIT viewer.RownEdit->editingFinished();
    EXPECT_EQ(viewer.RownEdit->text(), QStringLiteral("1"));   // refused: the edit goes back
    EXPECT_EQ(refusals.Messages,
              QStringList{QStringLiteral("Wartość pola „Równolegle” musi leżeć w przedziale od 1 do 100.")});
}
