#include "QRPrinter.h"

#include "Exception.h"
#include "QRPreviewInterface.h"
#include "QRPrintable.h"
#include "QuickRep.h"
#include "SaveFile.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <exception>

namespace {

TQRPrinterSetupWindow& SetupWindow()
{
    static TQRPrinterSetupWindow window;
    return window;
}

// The PDF file of one print; empty when the user cancelled.
QString AskPdfFileName()
{
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Drukuj do pliku (PDF)"),
                       QDir::home().filePath(QStringLiteral("Tarsil.pdf")), QStringLiteral("Pliki PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool PdfWithoutFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
}

} // namespace

TQRPrinter::TQRPrinter(QObject* parent) : QObject(parent) {}

TQRPrinter::~TQRPrinter() = default;

void TQRPrinter::PaintPage(QPainter& painter, int pageNumber, const QRectF& target) const
{
    if (pageNumber < 1 || pageNumber > PageCount())
        return;
    const double recorded = paper_.width() * RecordDpi / 254.0;
    const QPicture& page = pages_[size_t(pageNumber - 1)];
    double scale = target.width() / recorded;
    // drawPicture scales by the device's resolution over the picture's on
    // its own (a PDF or printer at 600 dpi against a 96-dpi picture); the
    // scale above already maps the page, so that factor is taken back.
    if (const QPaintDevice* device = painter.device(); device && device->logicalDpiX() > 0)
        scale *= double(page.logicalDpiX()) / device->logicalDpiX();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, page);
    painter.restore();
}

void TQRPrinter::BeginDocument(const QSizeF& paperMm10)
{
    generating_ = true;
    paper_ = paperMm10;
    pages_.clear();
}

void TQRPrinter::AddPage(const QPicture& page)
{
    pages_.push_back(page);
    Q_EMIT PageAvailable(PageCount());
}

void TQRPrinter::EndDocument() { generating_ = false; }

QPrinter& TQRPrinter::Printer() { return QRProgramPrinter(); }

bool TQRPrinter::PrinterSetup(QWidget* parent)
{
    return SetupWindow() && SetupWindow()(Printer(), parent, QStringLiteral("Wydrukuj"));
}

void TQRPrinter::PaintAll(QPainter& painter, QPaintDevice& device, const std::function<void()>& newPage) const
{
    const QRectF target(0, 0, paper_.width() * device.logicalDpiX() / 254.0,
                        paper_.height() * device.logicalDpiY() / 254.0);
    for (int page = 1; page <= PageCount(); ++page) {
        if (page > 1)
            newPage();
        PaintPage(painter, page, target);
    }
}

void TQRPrinter::Print()
{
    // The report's paper for this print only; the set-up stays as chosen.
    TQRPrintJob job(title_);
    QPrinter& printer = job.Printer();
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(paper_ / 10.0, QPageSize::Millimeter));
    QPainter painter;
    job.Begin(painter);
    PaintAll(painter, printer, [&] { printer.newPage(); });
}

void TQRPrinter::ExportToPdf(const QString& fileName) const
{
    SaveFileWith(fileName, [&](QIODevice& stream) {
        QPdfWriter writer(&stream);
        writer.setTitle(title_);
        writer.setResolution(int(QRScreenDpi));
        writer.setPageSize(QPageSize(paper_ / 10.0, QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF());
        QPainter painter;
        if (!painter.begin(&writer))
            throw EInOutError(QStringLiteral("Nie można zapisać pliku %1").arg(fileName));
        PaintAll(painter, writer, [&] { writer.newPage(); });
    });
}

void TQRPrinter::Preview()
{
    if (OnPreview)
        OnPreview(this);
    else if (TQRPreviewInterface* preview = QRPreviewInterface())
        preview->Show(this);
}

void TQRPrinter::PreviewModal()
{
    if (OnPreview)
        OnPreview(this);
    else if (TQRPreviewInterface* preview = QRPreviewInterface())
        preview->ShowModal(this);
}

void TQRPrinter::ClosePreview() { Q_EMIT PreviewClosed(); }

QPrinter& QRProgramPrinter()
{
    // Lives for the whole run: freeing a printer after the application
    // object is gone is not safe.
    static QPrinter* printer = [] {
        auto* made = new QPrinter(QPrinter::HighResolution);
        if (QPrinterInfo::availablePrinterNames().isEmpty())
            made->setOutputFormat(QPrinter::PdfFormat);
        return made;
    }();
    return *printer;
}

QString QRPrinterProblem(const QPrinter& printer)
{
    const bool usable = printer.outputFormat() == QPrinter::PdfFormat ||
        (!printer.printerName().isEmpty() && !QPrinterInfo::printerInfo(printer.printerName()).isNull());
    return usable ? QString() : QStringLiteral("Brak drukarki domyślnej");
}

void RegisterQRPrinterSetup(TQRPrinterSetupWindow window)
{
    SetupWindow() = std::move(window);
}

TQRPrintJob::TQRPrintJob(const QString& docName)
    : printer_(QRProgramPrinter()), layout_(printer_.pageLayout()), fullPage_(printer_.fullPage()),
      docName_(printer_.docName()), uncaught_(std::uncaught_exceptions())
{
    if (const QString problem = QRPrinterProblem(printer_); !problem.isEmpty())
        throw Exception(problem);
    if (PdfWithoutFile(printer_)) {
        askedFile_ = AskPdfFileName();
        if (askedFile_.isEmpty())
            throw EPrintCancelled(QString());
        printer_.setOutputFileName(askedFile_);
    }
    // After the file is known, so that an asked-for file is written whole too.
    pdf_.emplace(printer_);
    printer_.setDocName(docName);
}

void TQRPrintJob::Begin(QPainter& painter) const
{
    if (!painter.begin(&printer_))
        throw EInOutError(QStringLiteral("Nie można rozpocząć wydruku"));
}

TQRPrintJob::~TQRPrintJob() noexcept(false)
{
    const auto restore = qScopeGuard([this] {
        pdf_.reset();
        // The next print asks again rather than writing over this file.
        if (!askedFile_.isEmpty()) {
            printer_.setOutputFileName(QString());
            printer_.setOutputFormat(QPrinter::PdfFormat);
        }
        printer_.setFullPage(fullPage_);
        printer_.setPageLayout(layout_);
        printer_.setDocName(docName_);
    });
    if (std::uncaught_exceptions() == uncaught_)
        pdf_->Commit();
}
