// Report pages: band layout, paging, printed controls, preview control and
// PDF output, checked on pages rendered at 96 dpi.
#include "Exception.h"
#include "FullDisk.h"
#include "QRBand.h"
#include "QRImage.h"
#include "QRLabel.h"
#include "QRPreview.h"
#include "QRPrinter.h"
#include "QRShape.h"
#include "ReportPages.h"
#include "QRSysData.h"
#include "QuickRep.h"
#include "ModalAnswers.h"
#include "SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TQRShape* Block(TQRBand* band, int left, int top, int width, int height)
{
    auto* shape = new TQRShape(band, qrsRectangle);
    shape->SetBounds(left, top, width, height);
    shape->SetBrush(Qt::black);
    shape->SetPenColor(Qt::transparent);
    return shape;
}

// A4 with 12.7 mm margins: the printable area starts 48 px from the corner.
constexpr int Margin = 48;

struct ReportWithRows {
    TQuickRep report;
    TQRBand* header = new TQRBand(&report, rbPageHeader, 40);
    TQRBand* title = new TQRBand(&report, rbTitle, 30);
    TQRBand* detail = new TQRBand(&report, rbDetail, 100);
    TQRBand* footer = new TQRBand(&report, rbPageFooter, 20);
    int rows = 0, asked = 0;

    ReportWithRows()
    {
        report.OnNeedData = [this](bool& more) { more = asked++ < rows; };
        Block(title, 10, 5, 20, 10);
        Block(detail, 0, 0, 10, 10);
        Block(footer, 0, 0, 10, 10);
    }
};

TEST(QuickRep, BandsStackUnderTheTopMargin)
{
    ReportWithRows r;
    r.rows = 1;
    r.report.Generate();
    ASSERT_EQ(r.report.QRPrinter()->PageCount(), 1);
    const QImage page = RenderPage(*r.report.QRPrinter(), 1);
    EXPECT_EQ(InkBox(page, QRect(Margin, Margin + 40, 200, 30)), QRect(Margin + 10, Margin + 45, 20, 10));
    EXPECT_EQ(InkBox(page, QRect(Margin, Margin + 70, 200, 100)), QRect(Margin, Margin + 70, 10, 10));
    // The footer sits on the bottom margin: 1123 - 48 - 20.
    EXPECT_EQ(InkBox(page, QRect(Margin, 1000, 50, 100)), QRect(Margin, 1123 - Margin - 20, 10, 10));
}

TEST(QuickRep, DetailsFlowOntoNewPagesWithHeaderAndFooter)
{
    ReportWithRows r;
    // Body: 1123 - 2 * 48 - 40 (header) - 20 (footer) = 967 px; the title
    // takes 30, so 9 rows of 100 fit on page 1 and 9 on page 2.
    r.rows = 12;
    int started = 0, ended = 0;
    r.report.OnStartPage = [&] { ++started; };
    r.report.OnEndPage = [&] { ++ended; };
    r.report.Generate();
    const TQRPrinter& printer = *r.report.QRPrinter();
    ASSERT_EQ(printer.PageCount(), 2);
    EXPECT_EQ(started, 2);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(r.asked, 13);
    const QImage second = RenderPage(printer, 2);
    EXPECT_EQ(InkBox(second, QRect(Margin, Margin, 50, 40)), QRect());   // the header band itself is empty
    EXPECT_EQ(InkBox(second, QRect(Margin, Margin + 40, 50, 100)), QRect(Margin, Margin + 40, 10, 10));
    EXPECT_EQ(InkBox(second, QRect(Margin, 1000, 50, 100)), QRect(Margin, 1123 - Margin - 20, 10, 10));
}

// Guards the mend: the column titles printed above the title band, apart
// from the rows they head. The first page stacks page header, title,
// column header and rows; the next pages page header, column header, rows.
TEST(QuickRep, ColumnHeaderStandsUnderTheTitleAndOverTheRowsOnEveryPage)
{
    ReportWithRows r;
    auto* columns = new TQRBand(&r.report, rbColumnHeader, 20);
    Block(columns, 30, 5, 20, 10);
    r.rows = 12;
    r.report.Generate();
    const TQRPrinter& printer = *r.report.QRPrinter();
    ASSERT_EQ(printer.PageCount(), 2);
    const QImage first = RenderPage(printer, 1);
    const struct {
        int top, height;
        QRect ink;
    } firstPage[] = {
        {Margin + 40, 30, QRect(Margin + 10, Margin + 45, 20, 10)}, // the title under the page header
        {Margin + 70, 20, QRect(Margin + 30, Margin + 75, 20, 10)}, // the column titles under it
        {Margin + 90, 100, QRect(Margin, Margin + 90, 10, 10)},     // the first row under them
    };
    for (const auto& band : firstPage)
        EXPECT_EQ(InkBox(first, QRect(Margin, band.top, 200, band.height)), band.ink) << band.top;
    const QImage second = RenderPage(printer, 2);
    EXPECT_EQ(InkBox(second, QRect(Margin, Margin + 40, 200, 20)), QRect(Margin + 30, Margin + 45, 20, 10));
    EXPECT_EQ(InkBox(second, QRect(Margin, Margin + 60, 200, 100)), QRect(Margin, Margin + 60, 10, 10));
}

TEST(QuickRep, WithoutNeedDataTheDetailsPrintOnce)
{
    TQuickRep report;
    auto* detail = new TQRBand(&report, rbDetail, 20);
    Block(detail, 0, 0, 10, 10);
    report.Generate();
    ASSERT_EQ(report.QRPrinter()->PageCount(), 1);
    EXPECT_EQ(InkBox(RenderPage(*report.QRPrinter(), 1), QRect(0, 0, 794, 1123)), QRect(Margin, Margin, 10, 10));
}

TEST(QuickRep, ChildBandFollowsItsParentAndMayForceANewPage)
{
    TQuickRep report;
    auto* parent = new TQRBand(&report, rbDetail, 20);
    auto* child = new TQRBand(&report, rbChild, 20);
    auto* second = new TQRBand(&report, rbChild, 20);
    child->SetParentBand(parent);
    second->SetParentBand(child);
    second->SetForceNewPage(true);
    Block(child, 5, 0, 10, 10);
    Block(second, 0, 0, 10, 10);
    parent->SetEnabled(false);   // the children print all the same
    report.Generate();
    ASSERT_EQ(report.QRPrinter()->PageCount(), 2);
    EXPECT_EQ(InkBox(RenderPage(*report.QRPrinter(), 1), QRect(0, 0, 794, 1123)), QRect(Margin + 5, Margin, 10, 10));
    EXPECT_EQ(InkBox(RenderPage(*report.QRPrinter(), 2), QRect(0, 0, 794, 1123)), QRect(Margin, Margin, 10, 10));
}

TEST(QuickRep, BandTallerThanThePagePrintsOnOnePageEach)
{
    ReportWithRows r;
    r.detail->SetHeight(5000);
    r.rows = 2;
    r.report.Generate();
    // The title alone on page 1, then one page per row.
    EXPECT_EQ(r.report.QRPrinter()->PageCount(), 3);
}

TEST(QuickRep, DisabledBandsAndControlsAndBeforePrintSkip)
{
    TQuickRep report;
    auto* a = new TQRBand(&report, rbTitle, 20);
    auto* b = new TQRBand(&report, rbTitle, 20);
    auto* c = new TQRBand(&report, rbTitle, 20);
    Block(a, 0, 0, 10, 10)->SetEnabled(false);
    Block(b, 0, 0, 10, 10);
    Block(c, 0, 0, 10, 10);
    c->BeforePrint = [](bool& print) { print = false; };
    report.Generate();
    EXPECT_EQ(InkBox(RenderPage(*report.QRPrinter(), 1), QRect(0, 0, 794, 1123)), QRect(Margin, Margin + 20, 10, 10));
}

TEST(QuickRep, FirstPageHeaderAndLastPageFooterOptions)
{
    ReportWithRows r;
    Block(r.header, 300, 0, 10, 10);
    r.report.Options().FirstPageHeader = false;
    r.report.Options().LastPageFooter = false;
    r.rows = 1;
    r.report.Generate();
    const QImage page = RenderPage(*r.report.QRPrinter(), 1);
    EXPECT_EQ(InkBox(page, QRect(Margin + 200, 0, 200, 200)), QRect());
    EXPECT_EQ(InkBox(page, QRect(Margin, Margin, 50, 30)), QRect(Margin + 10, Margin + 5, 20, 10));   // title moves up
    EXPECT_EQ(InkBox(page, QRect(0, 1000, 794, 123)), QRect());
}

TEST(QuickRep, BandFrameFollowsTheHeightTheBandPrintsAt)
{
    TQuickRep report;
    auto* band = new TQRBand(&report, rbTitle, 40);
    band->Frame() = {.DrawLeft = true, .DrawTop = true, .DrawRight = true, .DrawBottom = true};
    band->SetFrameWidth(300);
    band->BeforePrint = [band](bool&) { band->SetHeight(200); }; // grown with its content
    report.Generate();
    const QImage page = RenderPage(*report.QRPrinter(), 1);
    const QRect frame = InkBox(page, QRect(0, 0, 794, 1123));
    EXPECT_NEAR(frame.left(), Margin, 1);
    EXPECT_NEAR(frame.top(), Margin, 1);
    EXPECT_NEAR(frame.width(), 300, 2);
    EXPECT_NEAR(frame.height(), 200, 2);
    EXPECT_TRUE(InkBox(page, QRect(Margin + 100, Margin + 100, 100, 50)).isEmpty()) << "lines on the edges only";
}

TEST(QuickRep, LabelsPrintTheirTextWhereTheyStand)
{
    TQuickRep report;
    auto* band = new TQRBand(&report, rbTitle, 40);
    auto* label = new TQRLabel(band, QStringLiteral("MMMM"));
    label->SetBounds(100, 10, 200, 17);
    QString seen;
    label->OnPrint = [&](QString& value) {
        seen = value;
        value = QStringLiteral("WWWWWWWW");
    };
    report.Generate();
    EXPECT_EQ(seen, "MMMM");
    const QRect ink = InkBox(RenderPage(*report.QRPrinter(), 1), QRect(0, 0, 794, 300));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.left(), Margin + 100, 3);
    EXPECT_NEAR(ink.top(), Margin + 10, 6);
    EXPECT_LE(ink.bottom(), Margin + 10 + 17);
    EXPECT_GT(ink.width(), 60);   // eight wide letters of 13 px Arial
}

TEST(QuickRep, RightAlignedLabelEndsAtItsRightEdge)
{
    TQuickRep report;
    auto* band = new TQRBand(&report, rbTitle, 40);
    auto* label = new TQRLabel(band, QStringLiteral("MMM"));
    label->SetBounds(100, 10, 200, 17);
    label->SetAlignment(Qt::AlignRight);
    report.Generate();
    const QRect ink = InkBox(RenderPage(*report.QRPrinter(), 1), QRect(0, 0, 794, 300));
    EXPECT_NEAR(ink.right(), Margin + 300, 3);
}

TEST(QuickRep, SysDataPrintsPageNumberAndTitle)
{
    TQuickRep report;
    report.SetReportTitle(QStringLiteral("Raport"));
    auto* band = new TQRBand(&report, rbPageHeader, 20);
    QString page, title;
    auto* number = new TQRSysData(band, qrsPageNumber, QStringLiteral("Strona "));
    auto* name = new TQRSysData(band, qrsReportTitle);
    number->OnPrint = [&](QString& v) { page = v; };
    name->OnPrint = [&](QString& v) { title = v; };
    report.Generate();
    EXPECT_EQ(page, "Strona 1");
    EXPECT_EQ(title, "Raport");
}

TEST(QuickRep, ImagesStretchOrKeepTheirScreenSize)
{
    TQuickRep report;
    auto* band = new TQRBand(&report, rbTitle, 200);
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::black);
    auto* stretched = new TQRImage(band);
    stretched->SetBounds(0, 0, 40, 30);
    stretched->SetStretch(true);
    stretched->SetPicture(picture);
    auto* centred = new TQRImage(band);
    centred->SetBounds(200, 0, 200, 150);
    centred->SetCenter(true);
    centred->SetPicture(picture);
    report.Generate();
    const QImage page = RenderPage(*report.QRPrinter(), 1);
    EXPECT_EQ(InkBox(page, QRect(Margin, Margin, 100, 100)), QRect(Margin, Margin, 40, 30));
    EXPECT_EQ(InkBox(page, QRect(Margin + 150, Margin, 300, 200)), QRect(Margin + 250, Margin + 50, 100, 50));
}

TEST(QuickRep, ExportToPdfWritesEveryPage)
{
    QTemporaryDir dir;
    ReportWithRows r;
    r.rows = 12;
    const QString path = dir.filePath(QStringLiteral("raport.pdf"));
    r.report.ExportToPdf(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 2);
}

// The printer set-up changes the program's printer; a report prints there
// and leaves the chosen settings as they were.
TEST(QuickRep, MendedFaultPrintGoesToTheProgramPrinterAndKeepsItsSetUp)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wydruk.pdf"));
    QPrinter& chosen = QRProgramPrinter();
    chosen.setOutputFileName(path);
    chosen.setPageOrientation(QPageLayout::Landscape);
    chosen.setFullPage(false);
    const auto reset = qScopeGuard([&] {
        chosen.setOutputFileName(QString());
        chosen.setPageOrientation(QPageLayout::Portrait);
    });

    ReportWithRows r;
    r.rows = 12;
    EXPECT_EQ(&r.report.QRPrinter()->Printer(), &chosen);
    r.report.Print();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 2);
    EXPECT_EQ(chosen.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_FALSE(chosen.fullPage());
}

// The program's printer set to print into a file of a folder of its own,
// with no file chosen again at the end.
struct TPrintsToFile {
    TPrintsToFile() { chosen.setOutputFileName(path); }
    ~TPrintsToFile() { chosen.setOutputFileName(QString()); }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wydruk.pdf"));
    QPrinter& chosen = QRProgramPrinter();
};

// Guards the mend: the printer's PDF cut short by a size limit or a full
// disk replaced the old file and the print seemed to go through.
TEST(QuickRep, PrintToAPdfFileCutShortKeepsTheOldFileAndRaises)
{
    const TPrintsToFile printer;
    const QString& path = printer.path;
    QPrinter& chosen = printer.chosen;
    ReportWithRows r;
    r.rows = 120;
    const auto print = [&] {
        r.asked = 0;
        r.report.Print();
    };
    print();
    // Each print after the first replaces the file: the user agrees.
    TModalAnswers replace(QList<TModalAnswers::TAnswer>(4, Press(QMessageBox::Yes)));
    ASSERT_GT(FileBytes(path).size(), 8192); // the limits below cut it
    for (const rlim_t limit : {rlim_t(1024), rlim_t(4096), rlim_t(16)}) {
        SCOPED_TRACE(limit);
        ExpectFullDiskKeepsOldFile(path, print, limit);
        EXPECT_EQ(chosen.outputFileName(), path);
    }
    TFileSizeLimit full(4096);
    try {
        print();
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Nie można zapisać pliku "))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("wydruk.pdf"))) << e.what();
    }
}

// Guards the mend: once a print to PDF was cut short (a full disk), the
// program's printer wrote empty files ever after.
TEST(QuickRep, PrintAfterOneCutShortIsWhole)
{
    const TPrintsToFile printer;
    const QString& path = printer.path;
    QPrinter& chosen = printer.chosen;
    ReportWithRows r;
    r.rows = 120;
    {
        TFileSizeLimit full(4096);
        EXPECT_THROW(r.report.Print(), EInOutError);
    }
    EXPECT_FALSE(QFile::exists(path));
    r.asked = 0;
    r.report.Print();
    EXPECT_EQ(QString::fromLatin1(FileBytes(path)).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 14);
}

// A print that fails while painting leaves the old file as it was, with
// the painting's own error.
TEST(QuickRep, PrintThatRaisesLeavesThePdfFileAlone)
{
    const TPrintsToFile printer;
    const QString& path = printer.path;
    QPrinter& chosen = printer.chosen;
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("STARY");
    }
    TModalAnswers replace({Press(QMessageBox::Yes)});
    try {
        const TQRPrintJob job(QStringLiteral("Próba"));
        QPainter painter;
        job.Begin(painter);
        painter.drawText(100, 100, QStringLiteral("strona"));
        throw EConvertError(QStringLiteral("przerwane"));
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("przerwane"));
    }
    EXPECT_EQ(FileBytes(path), "STARY");
    EXPECT_EQ(chosen.outputFileName(), path);
}

// The file dialog of a print to PDF: checks that it proposes proposal and
// answers file.
TModalAnswers::TAnswer GiveFile(const QString& proposal, const QString& file)
{
    return [=](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->selectedFiles().value(0), proposal);
        dialog->selectFile(file);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// Guards the mend: every print after the first went over one file without a
// word, whatever file the user had chosen, and nobody was told where a print
// went.
TEST(QuickRep, PrintToPdfGoesWhereTheUserChoseLastAndAsksBeforeReplacing)
{
    QPrinter& printer = QRProgramPrinter();
    const QPrinter::OutputFormat format = printer.outputFormat();
    const QString file0 = printer.outputFileName();
    QStringList told;
    const TQRPrintedHook before = RegisterQRPrinted([&](const QString& where) { told << where; });
    const auto reset = qScopeGuard([&] {
        RegisterQRPrinted(before);
        printer.setOutputFileName(file0);
        printer.setOutputFormat(format);
    });
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("pierwszy.pdf")), second = dir.filePath(QStringLiteral("drugi.pdf"));
    ReportWithRows r;
    r.rows = 1;
    const auto print = [&] {
        r.asked = 0;
        r.report.Print();
    };
    const auto pages = [](const QString& path) {
        return QString::fromLatin1(FileBytes(path)).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
    };
    const auto question = [&](const QString& path) {
        return QStringLiteral("Plik %1 już istnieje.\nZastąpić go?").arg(QDir::toNativeSeparators(path));
    };

    {
        // No file yet: asked for, kept for the next print.
        TModalAnswers answers({GiveFile(QDir::home().filePath(QStringLiteral("Tarsil.pdf")), first)});
        print();
        EXPECT_TRUE(answers.AllGiven());
    }
    EXPECT_EQ(pages(first), 1);
    EXPECT_EQ(printer.outputFileName(), first);
    EXPECT_EQ(told, QStringList{QStringLiteral("Wydruk zapisano w pliku %1").arg(first)});
    {
        // The same file again: replaced when the user says so.
        TModalAnswers answers({Press(QMessageBox::Yes)});
        r.rows = 12;
        print();
        EXPECT_TRUE(answers.AllGiven());
        EXPECT_EQ(answers.Messages, QStringList{question(first)});
    }
    EXPECT_EQ(pages(first), 2);
    {
        // "Inny plik...": another file, the last one proposed.
        TModalAnswers answers({Press(QMessageBox::No), GiveFile(first, second)});
        print();
        EXPECT_TRUE(answers.AllGiven());
    }
    EXPECT_EQ(pages(second), 2);
    EXPECT_EQ(printer.outputFileName(), second);
    EXPECT_EQ(told.size(), 3);
    EXPECT_EQ(told.value(2), QStringLiteral("Wydruk zapisano w pliku %1").arg(second));
    {
        // Cancelled at the question or in the file dialog: nothing written, nothing told.
        SaveFileBytes(second, "STARY");
        for (const QList<TModalAnswers::TAnswer>& refusal :
             {QList<TModalAnswers::TAnswer>{Press(QMessageBox::Cancel)},
              QList<TModalAnswers::TAnswer>{Press(QMessageBox::No), [](QWidget* modal) { modal->close(); }}}) {
            TModalAnswers answers(refusal);
            EXPECT_THROW(print(), EPrintCancelled);
            EXPECT_TRUE(answers.AllGiven());
        }
        EXPECT_EQ(FileBytes(second), "STARY");
        EXPECT_EQ(told.size(), 3);
        EXPECT_EQ(printer.outputFileName(), second);
    }
    {
        // Guards the mend: Enter on the question replaced the file; it
        // offers another file, so a key pressed in passing loses nothing.
        const QString third = dir.filePath(QStringLiteral("trzeci.pdf"));
        TModalAnswers answers({[](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Return); }, GiveFile(second, third)});
        print();
        EXPECT_TRUE(answers.AllGiven());
        EXPECT_EQ(FileBytes(second), "STARY");
        EXPECT_EQ(pages(third), 2);
    }
}

TEST(QuickRep, ExportToAnUnwritablePathRaises)
{
    TQuickRep report;
    EXPECT_THROW(report.ExportToPdf(QStringLiteral("/nonexistent-folder/x/raport.pdf")), EInOutError);
}

TEST(QRPreview, PageNumberStaysWithinThePages)
{
    ReportWithRows r;
    r.rows = 12;
    r.report.Generate();
    TQRPreview preview;
    preview.SetQRPrinter(r.report.QRPrinter());
    EXPECT_EQ(preview.PageCount(), 2);
    preview.SetPageNumber(5);
    EXPECT_EQ(preview.PageNumber(), 2);
    preview.SetPageNumber(0);
    EXPECT_EQ(preview.PageNumber(), 1);
}

TEST(QRPreview, ZoomsToWidthFitAndSetValues)
{
    ReportWithRows r;
    r.report.Generate();
    TQRPreview preview;
    preview.resize(420, 400);
    preview.SetQRPrinter(r.report.QRPrinter());
    preview.show();
    preview.ZoomToWidth();
    EXPECT_EQ(preview.ZoomState(), qrZoomToWidth);
    const int width = preview.viewport()->width() - 20;
    EXPECT_EQ(preview.Zoom(), int(width * 100.0 / 794.0));
    preview.ZoomToFit();
    EXPECT_LT(preview.Zoom(), int(width * 100.0 / 794.0));
    preview.SetZoom(0);
    EXPECT_EQ(preview.Zoom(), 1);
    EXPECT_EQ(preview.ZoomState(), qrZoomOther);
}

TEST(QRPreview, ClosingThePreviewLetsGoOfThePrinter)
{
    TQuickRep report;
    report.Generate();
    TQRPreview preview;
    preview.SetQRPrinter(report.QRPrinter());
    report.QRPrinter()->ClosePreview();
    EXPECT_EQ(preview.QRPrinter(), nullptr);
}

TEST(QuickRep, PreviewGoesToOnPreviewWithTheGeneratedPages)
{
    TQuickRep report;
    report.SetReportTitle(QStringLiteral("Tytuł"));
    TQRPrinter* shown = nullptr;
    report.OnPreview = [&](TQRPrinter* p) { shown = p; };
    report.Preview();
    ASSERT_EQ(shown, report.QRPrinter());
    EXPECT_EQ(shown->PageCount(), 1);
    EXPECT_EQ(shown->Title(), "Tytuł");
    EXPECT_EQ(shown->Master(), &report);
}

}   // namespace
