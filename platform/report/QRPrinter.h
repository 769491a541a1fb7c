#pragma once
// The pages of a generated report, each recorded as a picture at RecordDpi,
// and what can be done with them: paint them on a preview, print them on
// the printer of the set-up, write them as PDF.
#include "Exception.h"
#include "QRPdfOutput.h"
#include "QuickRep.h"

#include <QObject>
#include <optional>
#include <QPicture>
#include <QPointer>
#include <QSizeF>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPrinter;
class QWidget;

class TQRPrinter : public QObject {
    Q_OBJECT
public:
    static constexpr double RecordDpi = 600;

    explicit TQRPrinter(QObject* parent = nullptr);
    ~TQRPrinter() override;

    TQuickRep* Master() const { return master_; }
    void SetMaster(TQuickRep* report) { master_ = report; }
    QString Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    // True while the pages are being generated.
    bool Generating() const { return generating_; }

    // Paper of the pages in tenths of a millimetre.
    QSizeF PaperSize() const { return paper_; }
    int PageCount() const { return int(pages_.size()); }
    // pageNumber is 1-based; the page is scaled into target.
    void PaintPage(QPainter& painter, int pageNumber, const QRectF& target) const;

    // Used by the generation.
    void BeginDocument(const QSizeF& paperMm10);
    void AddPage(const QPicture& page);
    void EndDocument();

    // The program's printer (QRProgramPrinter).
    QPrinter& Printer();
    // The program's printer set-up, accepted with "Wydrukuj"; true when
    // accepted.
    bool PrinterSetup(QWidget* parent = nullptr);
    void Print();
    // EInOutError when the file cannot be written.
    void ExportToPdf(const QString& fileName) const;

    // Shown instead of the registered preview window.
    std::function<void(TQRPrinter*)> OnPreview;
    void Preview();
    void PreviewModal();
    // Previews showing these pages let go of them.
    void ClosePreview();

Q_SIGNALS:
    void PageAvailable(int pageNumber);
    void PreviewClosed();

private:
    void PaintAll(QPainter& painter, QPaintDevice& device, const std::function<void()>& newPage) const;

    QPointer<TQuickRep> master_;
    QString title_;
    bool generating_ = false;
    QSizeF paper_{2100, 2970};
    std::vector<QPicture> pages_;
};

// The program's printer, as the printer set-up chose it (at first the
// default printer or, without a system printer, a PDF file asked for at
// the first print): every report prints on it.
QPrinter& QRProgramPrinter();
// The program's printer set-up for the program's printer, accepted with
// "Wydrukuj": a print that asks first; true when accepted.
bool QRPrinterSetup(QWidget* parent);
// Why the printer cannot print, empty when it can: a printer the system
// knows, or a PDF file.
QString QRPrinterProblem(const QPrinter& printer);

// The program's printer set-up window, registered by the windows' layer:
// shows it for printer with acceptText on its accept button; true when
// accepted.
using TQRPrinterSetupWindow = std::function<bool(QPrinter& printer, QWidget* parent, const QString& acceptText)>;
void RegisterQRPrinterSetup(TQRPrinterSetupWindow window);

// Told where each print went ("Wydruk zapisano w pliku ..."), registered by
// the program's main window for its status line; gives back the hook before.
using TQRPrintedHook = std::function<void(const QString& where)>;
TQRPrintedHook RegisterQRPrinted(TQRPrintedHook hook);
// While it lives, where a print went is told to tell too, and to the hook
// registered before it (a window over the status line says it itself).
class TQRPrintedAlso {
public:
    explicit TQRPrintedAlso(TQRPrintedHook tell);
    ~TQRPrintedAlso();
    TQRPrintedAlso(const TQRPrintedAlso&) = delete;
    TQRPrintedAlso& operator=(const TQRPrintedAlso&) = delete;

private:
    TQRPrintedHook before_;
};

// One print on the program's printer, through a printer of its own set as
// the set-up chose: what the print changes on it stays with it. Exception
// with QRPrinterProblem's text when the printer cannot print. A print to PDF
// goes to the file chosen last, asked for when there is none; a file that
// is there already is replaced only when the user says so, or another is
// asked for; EPrintCancelled when the user gives none. The file chosen stays
// the printer's. A print to a PDF file replaces the file when the job ends,
// EInOutError when the file was not written whole (the job raises then,
// unless a print error is already on its way); the registered hook hears
// where the print went.
// The user gave no file to print to: nothing printed, nothing to tell.
TARSIL_EXCEPTION(EPrintCancelled, Exception);

class TQRPrintJob {
public:
    explicit TQRPrintJob(const QString& docName);
    ~TQRPrintJob() noexcept(false);
    TQRPrintJob(const TQRPrintJob&) = delete;
    TQRPrintJob& operator=(const TQRPrintJob&) = delete;

    QPrinter& Printer() const { return *printer_; }
    // Begins painting on the printer; EInOutError when it cannot.
    void Begin(QPainter& painter) const;

private:
    std::unique_ptr<QPrinter> printer_;
    std::optional<TQRPdfOutput> pdf_;
    int uncaught_;
};
