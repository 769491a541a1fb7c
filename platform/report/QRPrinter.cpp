#include "QRPrinter.h"

#include "Exception.h"
#include "PrintSystem.h"
#include "QRPreviewInterface.h"
#include "QRPrintable.h"
#include "QuickRep.h"
#include "SaveFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace {

TQRPrinterSetupWindow& SetupWindow()
{
    static TQRPrinterSetupWindow window;
    return window;
}

TQRPrintedHook& PrintedHook()
{
    static TQRPrintedHook hook;
    return hook;
}

// Keys typed while a print makes its file dialog ready go to the dialog,
// not to the window the print started from (a report preview's zoom box):
// from before the dialog shows, the input waiting taken in too, they are
// held, and typed into the dialog once it is up; clicks meanwhile are
// dropped, so that none starts the print again.
class TKeysForDialog : public QObject {
public:
    TKeysForDialog()
    {
        qApp->installEventFilter(this);
        QCoreApplication::processEvents();
    }
    ~TKeysForDialog() override { qApp->removeEventFilter(this); }
    TKeysForDialog(const TKeysForDialog&) = delete;
    TKeysForDialog& operator=(const TKeysForDialog&) = delete;

    // The held keys go to dialog as soon as it runs, later ones at once.
    void GiveTo(QDialog& dialog)
    {
        dialog_ = &dialog;
        QTimer::singleShot(0, &dialog, [this] {
            for (const std::unique_ptr<QEvent>& key : held_)
                Type(key.get());
            held_.clear();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        const QEvent::Type type = e->type();
        const bool key = type == QEvent::KeyPress || type == QEvent::KeyRelease;
        const bool click = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease
                           || type == QEvent::MouseButtonDblClick;
        if (!watched->isWidgetType() || !(key || (click && !dialog_)))
            return false;
        if (dialog_ && static_cast<QWidget*>(watched)->window() == dialog_)
            return false;
        if (key && dialog_ && dialog_->isVisible() && held_.empty())
            Type(e);
        else if (key)
            held_.emplace_back(e->clone());
        return true;
    }

private:
    void Type(QEvent* key) const
    {
        QWidget* target = dialog_->focusWidget() ? dialog_->focusWidget() : dialog_.data();
        QCoreApplication::sendEvent(target, key);
    }

    QPointer<QDialog> dialog_;
    std::vector<std::unique_ptr<QEvent>> held_;
};

// The PDF file of one print, proposal first; empty when the user cancelled.
// Replacing a file is asked by the print itself, once.
QString AskPdfFileName(const QString& proposal)
{
    TKeysForDialog keys;
    QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Drukuj do pliku (PDF)"),
                       proposal.isEmpty() ? QDir::home().filePath(QStringLiteral("Tarsil.pdf")) : proposal,
                       QStringLiteral("Pliki PDF (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    keys.GiveTo(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// A printer of the job's own, set as the set-up chose: a print engine
// whose write failed once (a full disk) writes nothing ever after, so the
// program's printer never prints itself.
std::unique_ptr<QPrinter> JobPrinter(const QPrinter& chosen)
{
    auto printer = chosen.outputFormat() == QPrinter::NativeFormat
                       ? std::make_unique<QPrinter>(QPrinterInfo::printerInfo(chosen.printerName()),
                                                    QPrinter::HighResolution)
                       : std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (chosen.outputFormat() == QPrinter::PdfFormat) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(chosen.outputFileName());
    }
    printer->setPageLayout(chosen.pageLayout());
    printer->setFullPage(chosen.fullPage());
    printer->setColorMode(chosen.colorMode());
    return printer;
}

// Yes: replace the file; No (the default, so that Enter loses nothing):
// choose another; Cancel: no print.
QMessageBox::StandardButton AskReplace(const QString& fileName)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Drukuj do pliku (PDF)"),
                    QStringLiteral("Plik %1 już istnieje.\nZastąpić go?").arg(QDir::toNativeSeparators(fileName)),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QApplication::activeWindow());
    box.button(QMessageBox::Yes)->setText(QStringLiteral("Zastąp"));
    box.button(QMessageBox::No)->setText(QStringLiteral("Inny plik..."));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    box.setDefaultButton(QMessageBox::No);
    return QMessageBox::StandardButton(box.exec());
}

// The file a print to PDF writes: the last one chosen, asked for when there
// is none or when the user would rather not replace it. EPrintCancelled
// when the user gives none.
QString ChoosePdfFile(const QString& last)
{
    QString file = last, proposal = last;
    for (;;) {
        if (file.isEmpty())
            file = AskPdfFileName(proposal);
        if (file.isEmpty())
            throw EPrintCancelled(QString());
        if (!QFileInfo::exists(file))
            return file;
        switch (AskReplace(file)) {
        case QMessageBox::Yes: return file;
        case QMessageBox::No: proposal = std::exchange(file, QString()); break;
        default: throw EPrintCancelled(QString());
        }
    }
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
    return QRPrinterSetup(parent);
}

bool QRPrinterSetup(QWidget* parent)
{
    return SetupWindow() && SetupWindow()(QRProgramPrinter(), parent, QStringLiteral("Wydrukuj"));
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
        const bool none = SystemPrinters().names.isEmpty(); // asked before Qt asks for its default
        auto* made = new QPrinter(QPrinter::HighResolution);
        if (none)
            made->setOutputFormat(QPrinter::PdfFormat);
        return made;
    }();
    return *printer;
}

QString QRPrinterProblem(const QPrinter& printer)
{
    const bool usable = printer.outputFormat() == QPrinter::PdfFormat ||
        (!printer.printerName().isEmpty() && SystemPrinters().names.contains(printer.printerName()));
    return usable ? QString() : QStringLiteral("Brak drukarki domyślnej");
}

void RegisterQRPrinterSetup(TQRPrinterSetupWindow window)
{
    SetupWindow() = std::move(window);
}

TQRPrintedHook RegisterQRPrinted(TQRPrintedHook hook)
{
    return std::exchange(PrintedHook(), std::move(hook));
}

TQRPrintedAlso::TQRPrintedAlso(TQRPrintedHook tell)
{
    before_ = RegisterQRPrinted([this, tell = std::move(tell)](const QString& where) {
        tell(where);
        if (before_)
            before_(where);
    });
}

TQRPrintedAlso::~TQRPrintedAlso()
{
    RegisterQRPrinted(std::move(before_));
}

TQRPrintJob::TQRPrintJob(const QString& docName) : uncaught_(std::uncaught_exceptions())
{
    QPrinter& chosen = QRProgramPrinter();
    if (const QString problem = QRPrinterProblem(chosen); !problem.isEmpty())
        throw Exception(problem);
    // The choice stays on the program's printer: the next print goes there
    // and the set-up shows it.
    if (chosen.outputFormat() == QPrinter::PdfFormat)
        chosen.setOutputFileName(ChoosePdfFile(chosen.outputFileName()));
    printer_ = JobPrinter(chosen);
    printer_->setDocName(docName);
    // After the file is known, so that an asked-for file is written whole too.
    pdf_.emplace(*printer_);
}

void TQRPrintJob::Begin(QPainter& painter) const
{
    if (!painter.begin(printer_.get()))
        throw EInOutError(QStringLiteral("Nie można rozpocząć wydruku"));
}

TQRPrintJob::~TQRPrintJob() noexcept(false)
{
    if (std::uncaught_exceptions() != uncaught_)
        return;
    QString where;
    if (pdf_->Commit())
        where = QStringLiteral("Wydruk zapisano w pliku %1").arg(QDir::toNativeSeparators(pdf_->FileName()));
    else if (printer_->outputFormat() == QPrinter::NativeFormat)
        where = QStringLiteral("Wydruk wysłano do drukarki %1").arg(printer_->printerName());
    if (!where.isEmpty() && PrintedHook())
        PrintedHook()(where);
}
