// The report base and its embedded preview: header pictures from a maker's
// picture table, page generation and the preview's controls.
#include "SavedMakers.h"
#include "CatalogueFixture.h"
#include "Exception.h"
#include "ModalAnswers.h"
#include "PodgladRaportU.h"
#include "PrinterSetupDialog.h"
#include "PrintSystem.h"
#include "ProgramIcons.h"
#include "makers/Producenci.h"
#include "PumpDatabaseFixture.h"
#include "QRBand.h"
#include "QRImage.h"
#include "QRPreview.h"
#include "QRPrinter.h"
#include "RaportPustyU.h"
#include "SavedPrinter.h"
#include "Settings.h"
#include "Table.h"

#include <QBuffer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QPrinterInfo>
#include <QFile>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QPrinter>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Encodes a plain single-colour picture in memory as BMP bytes, the form the DATA blob of a
// picture table takes. The default 20 x 10 differs from the 30 x 10 used for addresses, so the
// tests can tell the two pictures apart by size.
QByteArray Bmp(const QColor& color, int width = 20, int height = 10)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A pump maker whose picture table holds the given rows (ID, ClassName, Data).
void WriteMakerWithPictures(const QString& dir, const QString& ident, const std::vector<QVariantList>& rows)
{
    WritePumpMaker(dir, ident);
    // ID and CLASSNAME are eight characters wide, so keys such as "LOGO" and class names such as
    // ".BMP" in rows have to fit in that.
    MakeTable(QDir(dir).filePath(ident + "/pompy/b.dbf"),
              {{"ID", ftString, 8}, {"CLASSNAME", ftString, 8}, {"DATA", ftBlob}}, rows);
    // The scan comes last, so the maker's directory and its picture table are complete on disk
    // before Producenci is brought up to date.
    ScanMakers(dir, Producenci);
}

// A report tied to one maker: the only thing it changes is the identifier that the base asks for
// when it looks up the header pictures.
class TMakerReport : public TRaportPusty {
public:
    TMakerReport(const QString& ident, QObject* owner = nullptr) : TRaportPusty(owner), ident_(ident) {}
    QString GetProducentIdent() const override { return ident_; }

private:
    QString ident_;
};

// Rows detail bands of 400 px: three pages for five rows.
class TLongReport : public TRaportPusty {
public:
    explicit TLongReport(int rows) : rows_(rows)
    {
        // The page is 2970 - 2 * 127 = 2716 tenths of a mm high between its margins, about 1026
        // px. With the 55 px header taken off, two bands of 400 px fit and a third does not, so
        // five rows fall as 2 + 2 + 1.
        new TQRBand(this, rbDetail, 400);
        // The counter is compared before it is raised: with rows_ = 5 the calls see 0 to 4 and ask
        // for a band, and the sixth sees 5 and ends the report.
        OnNeedData = [this](bool& more) { more = printed_++ < rows_; };
    }
    void Prepare() override
    {
        // A finished run leaves the counter above rows_, so without this reset a second run would
        // print no detail bands at all.
        printed_ = 0;
        TRaportPusty::Prepare();
    }

private:
    int rows_, printed_ = 0;
};

// Draws page 1 at 96 dots per inch. 2100 tenths of a mm make 793.7 px and 2970 make 1122.5 px,
// hence the 794 x 1123 image; pixel positions in the tests are therefore the report's own pixels
// plus the margin.
QImage RenderFirstPage(const TQRPrinter& printer)
{
    QImage image(794, 1123, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the blank areas that AllWhite looks for exist only
    // because of this fill.
    image.fill(Qt::white);
    QPainter p(&image);
    printer.PaintPage(p, 1, QRectF(0, 0, 2100 * 96 / 254.0, 2970 * 96 / 254.0));
    return image;
}

// Tells whether each pixel of area is pure white. QRect's bottom() and right() are the last row
// and column inside the rectangle, so both loops include them. An empty area counts as white.
bool AllWhite(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

class RaportPustyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes the test body be skipped, so no test writes makers into a
        // directory that does not exist.
        ASSERT_TRUE(dir_.isValid());
        // Sets the global list of kinds for each test. PUMPS is the kind a plain report returns,
        // and MOTORS is the one the unknown-kind test switches to.
        BaseKindList = QStringLiteral("/PUMPS/PIPES/MOTORS/TANKS/");
    }
    TSavedMakers saved_;
    QTemporaryDir dir_;
};

TEST_F(RaportPustyTest, PageIsA4WithTheHeaderAndTitleBands)
{
    TRaportPusty report;
    // Sizes of the page are in tenths of a millimetre: 210 x 297 mm.
    EXPECT_EQ(report.Page().PaperSize(), QSizeF(2100, 2970));
    // 127 tenths of a mm are 12.7 mm, which is 48 px at 96 dots per inch. The tests that look at
    // rendered pixels add this 48 to positions inside the bands.
    EXPECT_EQ(report.Page().LeftMargin, 127);
    EXPECT_EQ(report.Page().BottomMargin, 127);
    EXPECT_EQ(report.Font().family(), "Arial");
    EXPECT_EQ(report.Font().pixelSize(), 13);
    EXPECT_EQ(report.Naglowek->BandType(), rbPageHeader);
    EXPECT_EQ(report.Naglowek->Height(), 55);
    EXPECT_EQ(report.TytulNaPustym->BandType(), rbTitle);
    EXPECT_EQ(report.TytulNaPustym->Height(), 34);
    EXPECT_EQ(report.QRLogoFirmyTr->BoundsRect(), QRect(0, 0, 200, 55));
    EXPECT_TRUE(report.QRLogoFirmyTr->Stretch());
    // The address block ends at the right margin: 2100 - 2 * 127 tenths of a mm = 697 px.
    EXPECT_EQ(report.QRAdresFirmy->BoundsRect(), QRect(497, 0, 200, 55));
    EXPECT_EQ(report.GetBaseType(), "PUMPS");
    // A report has no preview owner until it is embedded in a window.
    EXPECT_EQ(report.GetPreviewOwner(), nullptr);
}

TEST_F(RaportPustyTest, WithoutAMakerTheHeaderBandIsBlank)
{
    TRaportPusty report;
    report.Prepare();
    EXPECT_TRUE(report.QRLogoFirmyTr->Picture().isNull());
    EXPECT_TRUE(report.QRAdresFirmy->Picture().isNull());
    report.Generate();
    // The rectangle is the whole header band: it starts at the 48 px margins, is 697 px wide and
    // 55 px high. The title band below it is not looked at.
    EXPECT_TRUE(AllWhite(RenderFirstPage(*report.QRPrinter()), QRect(48, 48, 697, 55)));
}

TEST_F(RaportPustyTest, HeaderShowsTheMakersLogoAndAddress)
{
    WriteMakerWithPictures(dir_.path(), "RAPLOGO",
                           {{"LOGO", ".BMP", Bmp(Qt::red)}, {"ADRES", ".BMP", Bmp(Qt::blue, 30, 10)}});
    TMakerReport report("RAPLOGO");
    report.Prepare();
    // The pictures keep the size they were stored with; stretching to the 200 x 55 frame happens
    // only when the page is drawn.
    EXPECT_EQ(report.QRLogoFirmyTr->Picture().size(), QSize(20, 10));
    EXPECT_EQ(report.QRAdresFirmy->Picture().size(), QSize(30, 10));
    report.Generate();
    const QImage page = RenderFirstPage(*report.QRPrinter());
    // The point is the middle of the logo's frame. A 20 x 10 picture drawn unstretched from the
    // frame's corner would not reach x = 100, so red here shows that it was stretched.
    EXPECT_EQ(page.pixel(48 + 100, 48 + 27), qRgb(255, 0, 0));          // logo stretched over 200 x 55
    EXPECT_EQ(page.pixel(48 + 497 + 100, 48 + 27), qRgb(0, 0, 255));    // address at the right edge
}

TEST_F(RaportPustyTest, RowsThatAreMissingOrNoBitmapsLeaveTheImagesEmpty)
{
    struct Case {
        const char* ident;
        std::vector<QVariantList> rows;
        // Whether a picture is expected in the logo and in the address image.
        bool logo, adres;
    };
    // The second case has no ADRES row. In the third the logo's bytes are a good BMP under the
    // class name ".GIF", so the class name alone rules it out, while the address has the right
    // class name but bytes that cannot be decoded. One bad or absent row must not keep the other
    // picture from loading, as the first two cases show.
    const std::vector<Case> cases = {
        {"RAPWMF", {{"LOGO", ".WMF", QByteArray("not a bitmap")}, {"ADRES", ".BMP", Bmp(Qt::blue)}}, false, true},
        {"RAPNOAD", {{"LOGO", ".BMP", Bmp(Qt::red)}}, true, false},
        {"RAPGIF", {{"LOGO", ".GIF", Bmp(Qt::red)}, {"ADRES", ".BMP", QByteArray("BMdamaged")}}, false, false},
    };
    for (const Case& c : cases) {
        // Each case scans a directory of its own, so the maker of an earlier case is not found
        // there again.
        WriteMakerWithPictures(dir_.filePath(c.ident), c.ident, c.rows);
        TMakerReport report(c.ident);
        report.Prepare();
        EXPECT_EQ(!report.QRLogoFirmyTr->Picture().isNull(), c.logo) << c.ident;
        EXPECT_EQ(!report.QRAdresFirmy->Picture().isNull(), c.adres) << c.ident;
    }
}

TEST_F(RaportPustyTest, UnknownMakerOrKindGivesNoTable)
{
    WriteMakerWithPictures(dir_.path(), "RAPKIND", {{"LOGO", ".BMP", Bmp(Qt::red)}});
    // The maker exists but only its pump table was written, so asking for MOTORS must find
    // nothing.
    struct TMotorReport : TMakerReport {
        using TMakerReport::TMakerReport;
        QString GetBaseType() const override { return QStringLiteral("MOTORS"); }
    };
    // The two reports cover the two ways to miss: an identifier that no maker has, and a known
    // maker without that kind. The casts give both list elements one type, which the braced list
    // needs.
    for (TRaportPusty* report : {static_cast<TRaportPusty*>(new TMakerReport("NIEMA")),
                                 static_cast<TRaportPusty*>(new TMotorReport("RAPKIND"))}) {
        // Both results start with the opposite of what is expected, a non-null table and owns set.
        // The checks below thus prove that OpenPicturesTable clears them and does not merely leave
        // them alone.
        TTable stale;
        TTable* table = &stale;
        bool owns = true;
        report->OpenPicturesTable(table, owns);
        EXPECT_EQ(table, nullptr);
        EXPECT_FALSE(owns);
        // Prepare has to cope with having no table and leave the logo empty.
        report->Prepare();
        EXPECT_TRUE(report->QRLogoFirmyTr->Picture().isNull());
        // These reports were made without an owner, so the loop has to free them itself.
        delete report;
    }
}

TEST_F(RaportPustyTest, ExportedPdfHasEveryPage)
{
    TLongReport report(5);
    report.Prepare();
    const QString path = dir_.filePath(QStringLiteral("raport.pdf"));
    report.ExportToPdf(path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Counts the page objects in the raw file. The [^s] leaves out "/Type /Pages", the node that
    // groups them. Latin-1 turns each byte into one character, so the binary parts of the file do
    // no harm to the search.
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 3);
}

// A task window with a panel that receives the preview.
struct EmbeddedPreview {
    // Declared first, so it exists when panel is created with it as parent, and it is the last
    // member destroyed. Its destructor frees whatever children are still there.
    QWidget form;
    QWidget* panel = new QWidget(&form);
    TRaportPusty* report;
    // Filled in by EmbedRaportPreview, which takes it by reference. It is a plain pointer and does
    // not turn null when a test deletes the preview.
    TPodgladRaport* podglad = nullptr;

    explicit EmbeddedPreview(TRaportPusty* r) : report(r)
    {
        // The form takes the report over, which is why the tests can pass a bare new and never
        // delete it.
        report->setParent(&form);
        (new QVBoxLayout(&form))->addWidget(panel);
        form.resize(600, 500);
        form.show();
        // The form is sized and shown before this call because the preview opens at page width, a
        // zoom that depends on the room it has.
        EmbedRaportPreview(&form, report, panel, podglad);
    }
};

TEST(PodgladRaport, EmbeddingShowsTheReportAtPageWidth)
{
    EmbeddedPreview e(new TRaportPusty);
    // Fatal, since the checks below go through this pointer.
    ASSERT_NE(e.podglad, nullptr);
    EXPECT_EQ(e.podglad->windowTitle(), "Podglad raportu");
    EXPECT_EQ(e.podglad->parentWidget(), e.panel);
    EXPECT_TRUE(e.podglad->isVisible());
    EXPECT_EQ(e.report->Podglad(), e.podglad);
    EXPECT_EQ(e.podglad->Raport(), e.report);
    EXPECT_EQ(e.podglad->Printer(), e.report->QRPrinter());
    // The report, the preview form and the preview control all have to work on one and the same
    // printer object.
    EXPECT_EQ(e.podglad->QRPreview1->QRPrinter(), e.report->QRPrinter());
    EXPECT_EQ(e.podglad->QRPreview1->ZoomState(), qrZoomToWidth);
    EXPECT_EQ(e.podglad->LStrona->text(), "Strona: 1 z 1");
    // The width-fitting zoom is worked out from the window, so the box is compared with the
    // control and not with a fixed number.
    EXPECT_EQ(e.podglad->ZoomEd->text(), QString::number(e.podglad->QRPreview1->Zoom()));
}

TEST(PodgladRaport, NextPageStaysOnTheOnlyPage)
{
    EmbeddedPreview e(new TRaportPusty);
    QTest::mouseClick(e.podglad->RaportNStrona, Qt::LeftButton);
    EXPECT_EQ(e.podglad->QRPreview1->PageNumber(), 1);
    EXPECT_EQ(e.podglad->LStrona->text(), "Strona: 1 z 1");
}

TEST(PodgladRaport, PageButtonsWalkThePages)
{
    EmbeddedPreview e(new TLongReport(5));
    EXPECT_EQ(e.podglad->LStrona->text(), "Strona: 1 z 3");
    // Three clicks from page 1 go to 2, to 3, and then stay at 3, so the last click tests the
    // upper end.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(e.podglad->RaportNStrona, Qt::LeftButton);
    EXPECT_EQ(e.podglad->LStrona->text(), "Strona: 3 z 3");
    QTest::mouseClick(e.podglad->RaportPStrona, Qt::LeftButton);
    EXPECT_EQ(e.podglad->LStrona->text(), "Strona: 2 z 3");
    e.podglad->GoToFirstPage();
    EXPECT_EQ(e.podglad->QRPreview1->PageNumber(), 1);
}

TEST(PodgladRaport, ZoomEditTakesANumberUpTo300)
{
    EmbeddedPreview e(new TRaportPusty);
    // 450 is cut to the upper limit of 300 and -5 is raised to the lower limit of 10. Text that is
    // no number gives 100; as "abc" follows a zoom of 300, this also shows that the old zoom is
    // not kept.
    const struct {
        const char* text;
        int zoom;
    } cases[] = {{"450", 300}, {"abc", 100}, {"", 100}, {"150", 150}, {"-5", 10}};
    for (const auto& c : cases) {
        e.podglad->ZoomEd->setText(QString::fromLatin1(c.text));
        // Setting the text alone is not enough in this test: Return is what makes the preview take
        // it. Afterwards the control, the up-down box and the rewritten text must all agree.
        QTest::keyClick(e.podglad->ZoomEd, Qt::Key_Return);
        EXPECT_EQ(e.podglad->QRPreview1->Zoom(), c.zoom) << c.text;
        EXPECT_EQ(e.podglad->UpDownZoom->value(), c.zoom) << c.text;
        EXPECT_EQ(e.podglad->ZoomEd->text(), QString::number(c.zoom)) << c.text;
    }
}

TEST(PodgladRaport, ZoomButtonsAndUpDown)
{
    EmbeddedPreview e(new TRaportPusty);
    QTest::mouseClick(e.podglad->SBZoom100, Qt::LeftButton);
    EXPECT_EQ(e.podglad->QRPreview1->Zoom(), 100);
    EXPECT_EQ(e.podglad->ZoomEd->text(), "100");
    QTest::mouseClick(e.podglad->SBZoomToFit, Qt::LeftButton);
    EXPECT_EQ(e.podglad->QRPreview1->ZoomState(), qrZoomToFit);
    QTest::mouseClick(e.podglad->SBZoomSzerokosc, Qt::LeftButton);
    EXPECT_EQ(e.podglad->QRPreview1->ZoomState(), qrZoomToWidth);
    // Changing the value from code must reach the preview and the edit box straight away, with no
    // Return key.
    e.podglad->UpDownZoom->setValue(120);
    EXPECT_EQ(e.podglad->QRPreview1->Zoom(), 120);
    EXPECT_EQ(e.podglad->ZoomEd->text(), "120");
}

TEST(PodgladRaport, WheelScrollsOneLine)
{
    EmbeddedPreview e(new TRaportPusty);
    // At 300% the page is higher than the window, which gives the scroll bar a range to move in;
    // the assertion below makes sure of it.
    e.podglad->QRPreview1->SetZoom(300);
    QScrollBar* bar = e.podglad->QRPreview1->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    QWidget* viewport = e.podglad->QRPreview1->viewport();
    const QPointF at(10, 10);
    // An angle of 120 is one notch of an ordinary wheel, and a negative one turns it towards the
    // user. One notch must move the bar by exactly one single step.
    QWheelEvent down(at, viewport->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    // The event is sent and not posted, so it has been handled by the time the bar is read.
    QCoreApplication::sendEvent(viewport, &down);
    EXPECT_EQ(bar->value(), bar->singleStep());
    QWheelEvent up(at, viewport->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &up);
    EXPECT_EQ(bar->value(), 0);
}

TEST(PodgladRaport, PrintingWithoutADefaultPrinterSaysSo)
{
    EmbeddedPreview e(new TRaportPusty);
    QString text, caption;
    // Stands in for the check of the printer. A text that is not empty means printing is
    // impossible, and Drukuj must pass that text on to ShowError.
    e.podglad->PrinterProblem = [] { return QStringLiteral("Brak drukarki domyślnej"); };
    // Replaces the message box, which would otherwise wait for a user, and keeps what it would
    // have said.
    e.podglad->ShowError = [&](const QString& t, const QString& c) {
        text = t;
        caption = c;
    };
    QTest::mouseClick(e.podglad->SBDrukuj, Qt::LeftButton);
    EXPECT_EQ(text, "Brak drukarki domyślnej");
    EXPECT_EQ(caption, "Błąd");
}

// Guards the mend: "Drukuj" used to ask for a system default printer even
// when the set-up had chosen printing to a PDF file.
TEST(PodgladRaport, DrukujPrintsToThePdfFileTheSetUpChose)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("raport.pdf"));
    // This printer is shared by the whole program, so its format and file name are kept here and
    // put back after the click.
    QPrinter& printer = QRProgramPrinter();
    const QPrinter::OutputFormat format = printer.outputFormat();
    const QString file = printer.outputFileName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    EmbeddedPreview e(new TRaportPusty);
    QStringList errors;
    e.podglad->ShowError = [&](const QString& t, const QString&) { errors << t; };
    QTest::mouseClick(e.podglad->SBDrukuj, Qt::LeftButton);
    // Put back before the first check, so a failing assertion cannot leave the shared printer
    // changed. The format follows the file name because QPrinter::setOutputFileName can itself
    // change the format.
    printer.setOutputFileName(file);
    printer.setOutputFormat(format);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
}

// Answers the file dialog that comes up with name typed in.
TModalAnswers::TAnswer SaveAs(const QString& name)
{
    // The name is captured by value, as the answer runs long after SaveAs has returned.
    return [name](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        // "fileNameEdit" is the object name of the edit box in Qt's own file dialog; a native
        // system dialog would have no such child.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
        // QFileDialog::accept is protected, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// Guards the mend: without a system printer the first "Drukuj" said "Brak
// drukarki domyślnej" until the user had opened the printer set-up.
TEST(PodgladRaport, FirstDrukujWithoutASystemPrinterAsksForThePdfFileMended)
{
    // The test is about a machine with no printer; where one is installed the printer would not
    // start out on PDF output.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a system printer is installed";
    const TSavedPrinter saved;
    QPrinter& printer = QRProgramPrinter();
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    printer.setOutputFileName(QString()); // as at the start: no file chosen yet
    // Set again after the name, because emptying the file name can change the output format.
    printer.setOutputFormat(QPrinter::PdfFormat);
    EmbeddedPreview e(new TRaportPusty);
    QStringList errors;
    e.podglad->ShowError = [&](const QString& t, const QString&) { errors << t; };
    QTemporaryDir dir;
    {
        // The block ends the life of these answers before the next set, cancel, is put in place.
        TModalAnswers answers({SaveAs(dir.filePath(QStringLiteral("pierwszy")))}); // typed without ".pdf"
        QTest::mouseClick(e.podglad->SBDrukuj, Qt::LeftButton);
        EXPECT_TRUE(answers.AllGiven());
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    QFile printed(dir.filePath(QStringLiteral("pierwszy.pdf")));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    // The next print goes to that file (the set-up shows it) and asks before
    // it writes over it.
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), dir.filePath(QStringLiteral("pierwszy.pdf")));
    // Declined, it prints nothing and says nothing.
    TModalAnswers cancel({[](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); }});
    // Print is called directly and not through the button, so the exception that reports the
    // refusal reaches the test.
    EXPECT_THROW(e.report->Print(), EPrintCancelled);
    EXPECT_TRUE(cancel.AllGiven());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// The print service as a test gives it: counts its askings, and answers
// only when let (a CUPS client waiting for a server that is not there).
struct TTestPrintService {
    // Atomic, because the query runs on another thread while the test reads the counters.
    std::atomic<int> asked = 0, answered = 0;
    std::atomic<bool> answering = true;
    TTestPrintService()
    {
        // The query holds a pointer to this object, so the object must outlive each run of it; the
        // destructor sees to that.
        SetPrintServiceQuery([this]() -> TSystemPrinters {
            ++asked;
            while (!answering)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Counted after the wait and after the last use of answering. From here on the query
            // touches no member, so the destructor may go on.
            ++answered;
            return {{QStringLiteral("Drukarka A"), QStringLiteral("Drukarka B")}, QStringLiteral("Drukarka B")};
        });
    }
    ~TTestPrintService()
    {
        // Opened first: a query still held back would never finish, and the wait below would never
        // end.
        answering = true;
        while (answered < asked)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Takes away the query that points to this object before the object is gone.
        SetPrintServiceQuery({});
    }
};

// The printers "Ustawienia drukarki" of the preview offers.
QStringList PrintersOffered(TPodgladRaport* podglad)
{
    QStringList offered;
    // Capturing by reference is fine here, because the dialog is modal and the answer runs inside
    // the click below.
    TModalAnswers answers({[&](QWidget* w) {
        auto* dialog = qobject_cast<TPrinterSetupDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < dialog->PrinterCombo->count(); ++i)
            offered << dialog->PrinterCombo->itemText(i);
        // The chosen printer is added as a last, marked entry, so one list comparison checks both
        // what is offered and what is selected.
        offered << QStringLiteral("wybrana: ") + dialog->PrinterCombo->currentText();
        // Closes the set-up without accepting it, so looking at the list prints nothing.
        dialog->reject();
    }});
    QTest::mouseClick(podglad->SBPrintSetup, Qt::LeftButton);
    EXPECT_TRUE(answers.AllGiven());
    return offered;
}

// Guards the mend: every opening of the printer set-up and every print
// asked the print service for its printers and its default again, and a
// service that did not answer (a CUPS client pointed at a server that is
// not there) held the program for seconds each time. The service is asked
// once a run, off the window's thread; one that does not answer leaves
// printing to a PDF file at once, and its late answer is taken when it comes.
TEST(PodgladRaport, PrinterSetUpAsksThePrintServiceOnceAndNeverWaitsForIt)
{
    const TSavedPrinter saved;
    EmbeddedPreview e(new TRaportPusty);
    const QString pdf = QStringLiteral("Drukuj do pliku (PDF)");
    {
        TTestPrintService service;
        QRProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
        const QStringList offered{QStringLiteral("Drukarka A"), QStringLiteral("Drukarka B"), pdf,
                                  QStringLiteral("wybrana: ") + pdf};
        EXPECT_EQ(PrintersOffered(e.podglad), offered);
        // The second opening must show the same list from the answer already held, which the count
        // of 1 below confirms.
        EXPECT_EQ(PrintersOffered(e.podglad), offered);
        EXPECT_EQ(service.asked, 1);
    }
    {
        TTestPrintService silent;
        silent.answering = false;
        // Without an answer the set-up opens at once, with the PDF file only.
        EXPECT_EQ(PrintersOffered(e.podglad), QStringList({pdf, QStringLiteral("wybrana: ") + pdf}));
        // An empty text means no problem: printing to a PDF file has to stay possible while the
        // service is silent.
        EXPECT_EQ(QRPrinterProblem(QRProgramPrinter()), QString());
        silent.answering = true;
        // Waits for the print system to have the answer. The service's own answered counter would
        // be too early, as it goes up before the result is returned.
        while (!PrintServiceAnswered())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        EXPECT_EQ(PrintersOffered(e.podglad).first(), QStringLiteral("Drukarka A"));
        EXPECT_EQ(silent.asked, 1);
    }
}

// Guards the mend: keys typed while "Drukuj" got the PDF file dialog ready
// went to the preview's zoom box. They go to the dialog's file name.
TEST(PodgladRaport, KeysTypedWhileThePdfFileDialogOpensGoToIt)
{
    const TSavedPrinter saved;
    QRProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    QRProgramPrinter().setOutputFileName(QString());
    EmbeddedPreview e(new TRaportPusty);
    // The zoom box has the focus and the keys are posted to it, not sent, so they wait in the
    // queue until the click below runs an event loop. Sent directly, they would change the zoom
    // before the dialog existed.
    e.podglad->ZoomEd->setFocus();
    const QString zoom = e.podglad->ZoomEd->text();
    // Typed after the click, waiting until the program takes them.
    for (const char key : {'1', '2'})
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(e.podglad->ZoomEd,
                                        new QKeyEvent(type, Qt::Key_0 + (key - '0'), Qt::NoModifier, QString(QChar(key))));
    QString typed;
    QTemporaryDir dir;
    {
        TModalAnswers answers({[&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr);
            QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // Read before the name is replaced: this is what the waiting keys left in the dialog.
            typed = name->text();
            // The full path keeps the file inside the temporary directory; with "12" alone it
            // would go wherever the dialog stands.
            name->setText(dir.filePath(typed));
            QMetaObject::invokeMethod(dialog, "accept");
        }});
        QTest::mouseClick(e.podglad->SBDrukuj, Qt::LeftButton);
        EXPECT_TRUE(answers.AllGiven());
    }
    EXPECT_EQ(typed, QStringLiteral("12"));
    EXPECT_EQ(e.podglad->ZoomEd->text(), zoom);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("12.pdf"))));
}

// Guards the mend: the set-up button opened the system's print dialog,
// whose "Wydrukuj" wrote nothing.
TEST(PodgladRaport, PrinterSetUpsWydrukujPrintsWhereItChose)
{
    const TSavedPrinter saved;
    EmbeddedPreview e(new TRaportPusty);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ustawienia.pdf"));
    QString accept;
    TModalAnswers answers({[&](QWidget* w) {
        auto* setup = qobject_cast<TPrinterSetupDialog*>(w);
        ASSERT_NE(setup, nullptr);
        // Read while the dialog is open, since the test has no hold on it afterwards.
        accept = setup->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
        // The PDF file is the last entry of the list, after whatever printers the system has.
        setup->PrinterCombo->setCurrentIndex(setup->PrinterCombo->count() - 1);
        setup->PdfFileEdit->setText(pdf);
        setup->accept();
    }});
    QTest::mouseClick(e.podglad->SBPrintSetup, Qt::LeftButton);
    EXPECT_TRUE(answers.AllGiven());
    EXPECT_EQ(accept, QStringLiteral("Wydrukuj"));
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
}

// Guards the mend: the seven buttons showed glyphs, their captions only as
// hints. Each shows its caption whole; a panel too narrow for one row puts
// the rest in a second row, every caption still whole and inside the panel.
TEST(PodgladRaport, ButtonsShowTheirCaptionsWholeAndANarrowPanelWrapsThem)
{
    EmbeddedPreview e(new TRaportPusty);
    TPodgladRaport& p = *e.podglad;
    const struct {
        QToolButton* button;
        const char* caption;
    } rows[] = {{p.SBZoomToFit, "Widok całej strony"},   {p.SBZoom100, "Powiększenie 100%"},
                {p.SBZoomSzerokosc, "Powiększenie szerokość strony"}, {p.RaportPStrona, "Poprzednia strona"},
                {p.RaportNStrona, "Następna Strona"},      {p.SBDrukuj, "Drukuj"},
                {p.SBPrintSetup, "Ustawienia drukarki"}};
    // 1400 is wide enough for one row, while 600 and 300 force the buttons to wrap.
    for (const int width : {1400, 600, 300}) {
        e.form.resize(width, 500);
        // The new layout is worked out when the resize events are handled, so the geometry is
        // stale until then.
        QCoreApplication::processEvents();
        int bottom = 0;
        for (const auto& r : rows) {
            SCOPED_TRACE(std::to_string(width) + " " + r.caption);
            EXPECT_EQ(r.button->text(), QString::fromUtf8(r.caption));
            EXPECT_NE(r.button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            EXPECT_TRUE(r.button->isVisible());
            const int textWidth = r.button->fontMetrics().horizontalAdvance(r.button->text());
            EXPECT_GE(r.button->width(), textWidth);
            // A button's geometry is given in its parent's coordinates, so it can be compared with
            // the panel's own rectangle.
            EXPECT_TRUE(p.Panel1->rect().contains(r.button->geometry()));
            bottom = std::max(bottom, r.button->geometry().bottom());
        }
        EXPECT_TRUE(p.Panel1->rect().contains(p.ZoomEd->geometry()));
        EXPECT_LE(bottom, p.Panel2->geometry().top()); // the page stays below the buttons
        if (width == 1400)
            EXPECT_EQ(p.SBZoomToFit->y(), p.SBPrintSetup->y()); // one row
        else
            EXPECT_LT(p.SBZoomToFit->y(), p.SBPrintSetup->y()); // the row goes on below
    }
}

TEST(PodgladRaport, TheDrukujButtonShowsAPrinterAndLooksEnabled)
{
    EmbeddedPreview e(new TRaportPusty);
    EXPECT_TRUE(e.podglad->SBDrukuj->isEnabled());
    // Copies of one QIcon share a cache key, so equal keys mean the button carries this very icon
    // and not just a similar one.
    EXPECT_EQ(e.podglad->SBDrukuj->icon().cacheKey(), PrinterIcon().cacheKey());
}

TEST(PodgladRaport, ReportAndPreviewForgetEachOtherWhenFreed)
{
    EmbeddedPreview e(new TRaportPusty);
    // The form is still alive, and the report leaves its list of children when deleted, so it is
    // not freed twice.
    delete e.report;
    EXPECT_EQ(e.podglad->Raport(), nullptr);
    EXPECT_EQ(e.podglad->Printer(), nullptr);

    EmbeddedPreview f(new TRaportPusty);
    delete f.podglad;
    EXPECT_EQ(f.report->Podglad(), nullptr);
    // There is nothing to compare here; the call only has to return without touching the freed
    // preview.
    f.report->ShowPreview();   // no preview to show it in any more
}

TEST(PodgladRaport, ClosingClosesThePlatformPreview)
{
    EmbeddedPreview e(new TRaportPusty);
    // A QPointer turns null when its object is destroyed, which the plain pointer in e does not,
    // so the deletion can be checked below.
    QPointer<TPodgladRaport> podglad = e.podglad;
    podglad->close();
    // Closing detaches the printer at once, while the form itself still exists; its deletion comes
    // later.
    EXPECT_EQ(podglad->QRPreview1->QRPrinter(), nullptr);
    // No event loop runs in the test, so the deferred deletion has to be carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(podglad.isNull());
    EXPECT_EQ(e.report->Podglad(), nullptr);
}

}   // namespace
