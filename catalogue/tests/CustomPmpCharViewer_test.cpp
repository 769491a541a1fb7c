// The curve viewers: zooming one diagram and back, the printed page's
// rectangle in portrait and landscape, and the multi-pump viewer's counts.
#include "CustomPmpCharViewer.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "ModalAnswers.h"
#include "NumberEdit.h"
#include "pump/WieloPompa.h"
#include "WPmpCharViewer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QPageLayout>
#include <QPrinter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

// Drives the curve viewers through their own members and checks geometry, cell counts, accepted
// numbers and message texts. The first two tests use the viewer of four diagrams, for zooming and
// for the print rectangle. The last two use the multi-pump viewer, where the pump counts bound the
// curve families that may be shown. A test builds its own viewer, so no state passes from one to
// the next. Whatever answers a message, pop-up menu or file dialog is set up before the step that
// opens it.
TEST(CustomPmpCharViewer, ZoomDoublesTheCellsAndUnzoomRestoresTheQuarters)
{
    TCustomPmpCharViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    // The layout is run by hand, so the rectangle taken next does not wait for a resize event. It
    // has to be taken before Zoom, because the unzoomed diagram is compared with it.
    viewer.MainPanResize();
    const QRect quarter = viewer.PDiag->geometry();
    viewer.Zoom(viewer.PDiag);
    EXPECT_EQ(viewer.PDiag->GetXCells(), 10);
    EXPECT_EQ(viewer.PDiag->GetYCells(), 10);
    EXPECT_FALSE(viewer.HDiag->isVisible());
    EXPECT_EQ(viewer.PDiag->geometry(), viewer.MainPan->rect());
    // A null diagram ends the zoom: the cells go from 10 back to 5, the hidden diagrams show again
    // and the geometry is the quarter from before.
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
    // The printable area is a copy in pixels at the printer's own resolution, so it is read again
    // after the orientation changes.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QRect r = viewer.GetPrintRect(printer, false);
    EXPECT_EQ(r.width(), page.width());
    EXPECT_EQ(r.height(), page.width());
    EXPECT_EQ(r.left(), 0);
    // The square is centred vertically: a printable area of 4000 by 6000 would give a side of 4000
    // and a top of 1000. The tolerance of 1 allows for halving an odd difference.
    EXPECT_NEAR(r.top(), (page.height() - page.width()) / 2, 1);

    printer.setPageOrientation(QPageLayout::Landscape);
    const QRect wide = printer.pageLayout().paintRectPixels(printer.resolution());
    r = viewer.GetPrintRect(printer, false);
    // On A4, 1.3 times the height stays below the width: centred at that width.
    EXPECT_EQ(r.width(), qRound(1.3 * wide.height()));
    EXPECT_NEAR(r.left(), (wide.width() - r.width()) / 2, 1);
    // The top margin is 0.7 cm turned into pixels through 2.54 cm to the inch; at 600 dpi that is
    // about 165.
    EXPECT_NEAR(r.top(), 0.7 / 2.54 * printer.logicalDpiY(), 1);
}

TEST(WPmpCharViewer, CountsAboveZeroAndFamiliesWithinTheCounts)
{
    TWPmpCharViewer viewer;
    EXPECT_FALSE(viewer.RownEditAccept(0));
    EXPECT_TRUE(viewer.RownEditAccept(3));
    EXPECT_EQ(viewer.WieloPompa()->ParallelCount(), 3);
    // The bound is inclusive: with three pumps in parallel, family 3 is accepted and 4 is refused.
    EXPECT_TRUE(viewer.WyswHREditAccept(3));
    EXPECT_FALSE(viewer.WyswHREditAccept(4));
    EXPECT_FALSE(viewer.SzerEditAccept(-1));
    EXPECT_FALSE(viewer.WyswHSEditAccept(2));   // one in series
    // Raising the series count to 2 is what lets the next line accept family 2, which was refused
    // for H while the count was one.
    EXPECT_TRUE(viewer.SzerEditAccept(2));
    EXPECT_TRUE(viewer.WyswPSEditAccept(2));
    const QString message = QStringLiteral("Wartość pola „Równolegle” musi być liczbą całkowitą od 1 do 100.");
    {
        TModalAnswers refusals({});
        viewer.RownEdit->selectAll();
        viewer.RownEdit->insert(QStringLiteral("0")); // as typed
        // Inserting text from code does not emit editingFinished, so the signal is sent by hand to
        // start the check.
        Q_EMIT viewer.RownEdit->editingFinished();
        EXPECT_EQ(viewer.RownEdit->text(), QStringLiteral("1"));   // refused: the edit goes back
        EXPECT_EQ(refusals.Messages, QStringList{message});
    }
    // A fraction typed with either separator key is refused whole. Guards the
    // mend: the edit dropped the key, and "2,5" became 25 pumps.
    for (const char* fraction : {"2,5", "2.5"}) {
        SCOPED_TRACE(fraction);
        TModalAnswers answers({});
        viewer.RownEdit->setFocus();
        // Selecting the old text makes the typed keys replace it; otherwise they would be added to
        // the "1".
        viewer.RownEdit->selectAll();
        QTest::keyClicks(viewer.RownEdit, QString::fromLatin1(fraction));
        EXPECT_EQ(viewer.RownEdit->text(), QString::fromLatin1(fraction));
        QTest::keyClick(viewer.RownEdit, Qt::Key_Return);
        EXPECT_EQ(answers.Messages, QStringList{message});
        EXPECT_EQ(viewer.RownEdit->text(), QStringLiteral("1"));
        // The count is still the 3 given by the direct call to RownEditAccept. That call left the
        // edit's text at "1", which is why a refusal goes back to "1" and not to "3".
        EXPECT_EQ(viewer.WieloPompa()->ParallelCount(), 3);
    }
}

// The multi-pump viewer's own rows: the counts, then "Wyświetlaj od" with
// one row per curve, "Równ:" for each and "Szer:" for H and P; its four
// diagrams hold one curve each, and a diagram is saved as an SVG picture.
TEST(WPmpCharViewer, ShowsItsCountsTheFirstFamiliesByCurveAndSavesSvg)
{
    TWPmpCharViewer viewer;
    viewer.resize(900, 600);
    viewer.show();
    // Gives an empty string for a cell that holds nothing or holds something other than a label,
    // so an expected gap can be compared like any text.
    const auto labelAt = [](QGridLayout* grid, int row, int col) {
        QLayoutItem* item = grid->itemAtPosition(row, col);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        return label ? label->text() : QString();
    };
    auto* from = viewer.WyswHREdit->parentWidget();
    ASSERT_NE(qobject_cast<QGroupBox*>(from), nullptr);
    EXPECT_EQ(static_cast<QGroupBox*>(from)->title(), QStringLiteral("Wyświetlaj od"));
    auto* grid = qobject_cast<QGridLayout*>(from->layout());
    ASSERT_NE(grid, nullptr);
    const struct {
        const char* curve;
        QLineEdit* parallel;
        QLineEdit* series;
    } rows[] = {{"H", viewer.WyswHREdit, viewer.WyswHSEdit},
                {"P", viewer.WyswPREdit, viewer.WyswPSEdit},
                {"NPSH", viewer.WyswNPSHREdit, nullptr},
                {"ETA", viewer.WyswETAREdit, nullptr}};
    // The rows top down from the first, each curve's edits beside its name.
    for (int r = 0; r < int(std::size(rows)); ++r) {
        SCOPED_TRACE(rows[r].curve);
        EXPECT_EQ(labelAt(grid, r, 0), QString::fromLatin1(rows[r].curve));
        EXPECT_EQ(labelAt(grid, r, 1), QStringLiteral("Równ:"));
        EXPECT_EQ(grid->itemAtPosition(r, 2)->widget(), rows[r].parallel);
        EXPECT_EQ(rows[r].parallel->text(), QStringLiteral("1"));
        EXPECT_EQ(labelAt(grid, r, 3), rows[r].series ? QStringLiteral("Szer:") : QString());
        // An empty cell counts as a null widget and so matches the null series edit of NPSH and
        // ETA.
        EXPECT_EQ(grid->itemAtPosition(r, 4) ? grid->itemAtPosition(r, 4)->widget() : nullptr,
                  static_cast<QWidget*>(rows[r].series));
    }
    EXPECT_EQ(grid->rowCount(), int(std::size(rows)));
    for (QLineEdit* count : {viewer.RownEdit, viewer.SzerEdit})
        EXPECT_EQ(count->text(), QStringLiteral("1"));

    for (TDiagram* diagram : {viewer.HDiag, viewer.PDiag, viewer.NPSHDiag, viewer.EtaDiag}) {
        int curves = 0;
        // Only curve items are counted; a failed cast adds 0, so other items in the diagram do not
        // matter.
        for (int i = 0; i < diagram->ItemCount(); ++i)
            curves += qobject_cast<TDiagFunction*>(diagram->GetItem(i)) != nullptr;
        EXPECT_EQ(curves, 1) << diagram->objectName().toStdString();
    }

    // "Zapisz jako..." from a diagram's pop-up offers SVG pictures.
    QStringList filters;
    // The callback notes the filters and rejects the dialog, so no file is written.
    TModalAnswers answers({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        dialog->reject();
    }});
    // Looks for the open menu every 5 ms. It is started before the event is sent, so the menu is
    // found even if sendEvent does not return while it is open.
    QTimer menuPicker;
    QObject::connect(&menuPicker, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        menuPicker.stop();
        // The action is triggered from the event loop, after this handler has closed the menu. If
        // the entry is missing, nothing is triggered and the wait below fails after 3 seconds.
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("Zapisz jako..."))
                QTimer::singleShot(0, a, &QAction::trigger);
        menu->close();
    });
    menuPicker.start(5);
    QContextMenuEvent press(QContextMenuEvent::Mouse, viewer.HDiag->rect().center(),
                            viewer.HDiag->mapToGlobal(viewer.HDiag->rect().center()));
    QApplication::sendEvent(viewer.HDiag, &press);
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.AllGiven(); }, 3000));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Pliki svg (*.svg)")});
}
