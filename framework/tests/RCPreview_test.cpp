// The stand-alone preview window: registration, page and zoom controls,
// Ctrl + wheel zoom and closing.
#include "ModalAnswers.h"
#include "PrintToPdf.h"
#include "PrinterSetupDialog.h"
#include "QRBand.h"
#include "QRPreview.h"
#include "QRPrinter.h"
#include "QuickRep.h"
#include "RCPreviewU.h"

#include <QComboBox>
#include <QDir>
#include <QScopeGuard>
#include <QStatusBar>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// A report of pageCount pages.
std::unique_ptr<TQuickRep> Report(int pageCount)
{
    auto report = std::make_unique<TQuickRep>();
    auto* band = new TQRBand(report.get(), rbDetail, 800);
    // Each record starts a new page, so the number of records fed below is the number of pages.
    band->SetForceNewPage(true);
    // n lives in the lambda, hence mutable. For 2 pages the calls give true, true and then false
    // at n = 2, which ends the data.
    report->OnNeedData = [n = 0, pageCount](bool& more) mutable { more = n++ < pageCount; };
    report->SetReportTitle(QStringLiteral("Wydruk próbny"));
    report->Generate();
    return report;
}

// Delivers one wheel turn directly to the widget, finished when the call returns. deltaY is Qt's
// angle delta, where 120 is one notch and a negative value turns towards the user.
void Wheel(QWidget* target, int deltaY, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(10, 10);
    QWheelEvent event(at, target->mapToGlobal(at), {}, QPoint(0, deltaY), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

TEST(RCPreview, IsTheRegisteredPreviewAndShowsThePages)
{
    auto report = Report(3);
    ASSERT_NE(dynamic_cast<TRCPreviewInterface*>(QRPreviewInterface()), nullptr);
    // A QPointer becomes null when the window is deleted, which lets the test see the deletion at
    // the end.
    QPointer<QWidget> shown = QRPreviewInterface()->Show(report->QRPrinter());
    auto* form = qobject_cast<TRCPreviewForm*>(shown.data());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), "Wydruk próbny");
    EXPECT_TRUE(form->isMaximized());
    EXPECT_EQ(form->labPageTotal->text(), "3");
    EXPECT_EQ(form->PageSpinEd->maximum(), 3);
    EXPECT_TRUE(form->ZoomToWidthBtn->isChecked());
    EXPECT_FALSE(form->ZoomToFitBtn->isChecked());
    EXPECT_TRUE(form->PrintBtn->isEnabled());
    form->PageSpinEd->setValue(2);
    EXPECT_EQ(form->QRPreview->PageNumber(), 2);
    QTest::mouseClick(form->CloseBtn, Qt::LeftButton);
    // Closing only schedules the deletion. No event loop runs in the test body, so the deferred
    // delete has to be sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

// Guards the mend: "Drukuj" opened the system's print dialog and printed
// nothing; now the program's set-up, then the print where it chose. A
// second print to that file asks before it replaces what the first wrote.
TEST(RCPreview, DrukujPrintsWhereTheSetUpChoseAndAsksBeforeReplacingIt)
{
    QPrinter& printer = QRProgramPrinter();
    // The printer comes by reference from outside the test and outlives it, so its format and file
    // name are kept here and put back after the prints.
    const QPrinter::OutputFormat format = printer.outputFormat();
    const QString file = printer.outputFileName();
    auto report = Report(1);
    TRCPreviewForm form(nullptr, report->QRPrinter());
    // The form is a local variable; deleting it on close would free memory that isn't on the heap.
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("podglad.pdf"));
    {
        TModalAnswers answers({PrintToPdf(pdf)});
        QTest::mouseClick(form.PrintBtn, Qt::LeftButton);
        EXPECT_TRUE(answers.AllGiven());
    }
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    const QByteArray bytes = printed.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The newline matters: it tells a page object from the /Type /Pages tree node, which a PDF has
    // in any case.
    EXPECT_TRUE(bytes.contains("/Type /Page\n"));

    TModalAnswers again({PrintToPdf(pdf), Press(QMessageBox::Yes)});
    QTest::mouseClick(form.PrintBtn, Qt::LeftButton);
    // The name goes first: in Qt setting a file name can change the output format, and the next
    // call then settles it.
    printer.setOutputFileName(file);
    printer.setOutputFormat(format);
    EXPECT_TRUE(again.AllGiven());
    EXPECT_EQ(again.Messages,
              QStringList{QStringLiteral("Plik %1 już istnieje.\nZastąpić go?").arg(QDir::toNativeSeparators(pdf))});
}

// Guards the mend: the preview, maximised over the main window's status
// line, did not say where its print went; it says it, and the status line
// is told as before.
TEST(RCPreview, ThePreviewSaysWhereItsPrintWent)
{
    QPrinter& printer = QRProgramPrinter();
    // The guard runs on each way out of the test and holds the settings as they were before the
    // print.
    const auto restore = qScopeGuard([&printer, format = printer.outputFormat(), file = printer.outputFileName()] {
        printer.setOutputFileName(file);
        printer.setOutputFormat(format);
    });
    QString toldBefore;
    const TQRPrintedHook before = RegisterQRPrinted([&toldBefore](const QString& where) { toldBefore = where; });
    auto report = Report(1);
    TRCPreviewForm form(nullptr, report->QRPrinter());
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("podglad.pdf"));
    TModalAnswers answers({PrintToPdf(pdf)});
    QTest::mouseClick(form.PrintBtn, Qt::LeftButton);
    // Put back before toldBefore goes out of scope, as the test's hook holds a reference to it.
    RegisterQRPrinted(before);
    EXPECT_TRUE(answers.AllGiven());
    const QString where = QStringLiteral("Wydruk zapisano w pliku %1").arg(QDir::toNativeSeparators(pdf));
    EXPECT_EQ(form.StatusLine->currentMessage(), where);
    // The hook in place before the form was made must still hear of the print, in the same words
    // as the preview's own status line.
    EXPECT_EQ(toldBefore, where);
}

// A preview left open showed pages that were gone; one whose pages went
// while its print set-up was open was deleted under that dialog.
TEST(RCPreview, PreviewOfPagesThatAreGoneClosesAfterTheSetUpItHasOpen)
{
    auto report = Report(2);
    QPointer<QWidget> shown = QRPreviewInterface()->Show(report->QRPrinter());
    ASSERT_FALSE(shown.isNull());
    // The report goes first, taking its pages with it; the preview has to close by itself.
    report.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());

    report = Report(1);
    shown = QRPreviewInterface()->Show(report->QRPrinter());
    auto* form = qobject_cast<TRCPreviewForm*>(shown.data());
    ASSERT_NE(form, nullptr);
    // Runs while the set-up dialog is open inside the click on PrintBtn: the report goes, yet the
    // form has to live on, as its click handling is still on the stack. Rejecting the dialog lets
    // that click finish.
    TModalAnswers answers({[&](QWidget* setup) {
        report.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(shown.isNull()) << "the preview waits for its set-up";
        qobject_cast<QDialog*>(setup)->reject();
    }});
    QTest::mouseClick(form->PrintBtn, Qt::LeftButton);
    EXPECT_TRUE(answers.AllGiven());
    // Only now, with the click finished, may the waiting deletion happen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

TEST(RCPreview, UntitledPrinterKeepsTheCaption)
{
    TQRPrinter printer;
    TRCPreviewForm form(nullptr, &printer);
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(form.windowTitle(), "Podgląd wydruku");
    EXPECT_EQ(form.labPageTotal->text(), "0");
}

TEST(RCPreview, CtrlWheelStepsTheZoomBetween10And300)
{
    auto report = Report(1);
    TRCPreviewForm form(nullptr, report->QRPrinter());
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.resize(800, 600);
    form.show();
    // An explicit percentage leaves the fitting modes, so both buttons come up.
    form.ZoomSpinEd->setValue(100);
    EXPECT_EQ(form.QRPreview->Zoom(), 100);
    EXPECT_FALSE(form.ZoomToWidthBtn->isChecked());
    EXPECT_FALSE(form.ZoomToFitBtn->isChecked());
    QWidget* viewport = form.QRPreview->viewport();

    // One notch is 10 percent, and turning towards the user enlarges: 100 to 110, then two notches
    // away give 90.
    Wheel(viewport, -120, Qt::ControlModifier);
    EXPECT_EQ(form.QRPreview->Zoom(), 110);
    Wheel(viewport, 120, Qt::ControlModifier);
    Wheel(viewport, 120, Qt::ControlModifier);
    EXPECT_EQ(form.QRPreview->Zoom(), 90);
    // 20 notches down from 90 would reach -110; the zoom stops at 10. The 40 up below would reach
    // 410 and stop at 300.
    for (int i = 0; i < 20; ++i)
        Wheel(viewport, 120, Qt::ControlModifier);
    EXPECT_EQ(form.ZoomSpinEd->value(), 10);
    EXPECT_EQ(form.QRPreview->Zoom(), 10);
    for (int i = 0; i < 40; ++i)
        Wheel(viewport, -120, Qt::ControlModifier);
    EXPECT_EQ(form.QRPreview->Zoom(), 300);

    Wheel(viewport, -120, Qt::NoModifier);   // scrolls, the zoom stays
    EXPECT_EQ(form.QRPreview->Zoom(), 300);
    EXPECT_GT(form.QRPreview->verticalScrollBar()->value(), 0);
}

TEST(RCPreview, ZoomButtonsFollowTheZoomState)
{
    auto report = Report(1);
    TRCPreviewForm form(nullptr, report->QRPrinter());
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    form.resize(800, 600);
    form.show();
    QTest::mouseClick(form.ZoomToFitBtn, Qt::LeftButton);
    EXPECT_EQ(form.QRPreview->ZoomState(), qrZoomToFit);
    EXPECT_TRUE(form.ZoomToFitBtn->isChecked());
    EXPECT_FALSE(form.ZoomToWidthBtn->isChecked());
    // Fitting can pick a zoom under 10, the spin box's lower limit, so the box shows the larger of
    // the two.
    EXPECT_EQ(form.ZoomSpinEd->value(), std::max(10, form.QRPreview->Zoom()));
    QTest::mouseClick(form.ZoomToWidthBtn, Qt::LeftButton);
    EXPECT_TRUE(form.ZoomToWidthBtn->isChecked());
    EXPECT_FALSE(form.ZoomToFitBtn->isChecked());
}

TEST(RCPreview, ClosingClosesThePlatformPreview)
{
    auto report = Report(1);
    // Made with new and left with its delete-on-close setting, so the form must delete itself
    // after close().
    QPointer<TRCPreviewForm> form = new TRCPreviewForm(nullptr, report->QRPrinter());
    form->show();
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
}

}   // namespace
