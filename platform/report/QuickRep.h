#pragma once
// A report: a page of bands whose controls are printed into pages, shown in
// a preview, printed or written as PDF.
#include <QFont>
#include <QList>
#include <QObject>
#include <QSizeF>
#include <functional>

class QWidget;
class TQRBand;
class TQRPrinter;

// Paper and margins in tenths of a millimetre.
struct TQRPage {
    double PaperWidth = 2100, PaperHeight = 2970;   // A4
    bool Landscape = false;
    double LeftMargin = 127, TopMargin = 127, RightMargin = 127, BottomMargin = 127;
    // The paper as printed (width and height swapped in landscape).
    QSizeF PaperSize() const { return Landscape ? QSizeF(PaperHeight, PaperWidth) : QSizeF(PaperWidth, PaperHeight); }
};

struct TQROptions {
    bool FirstPageHeader = true;   // page header on the first page too
    bool LastPageFooter = true;    // page footer on the last page too
};

class TQuickRep : public QObject {
    Q_OBJECT
public:
    explicit TQuickRep(QObject* owner = nullptr);
    ~TQuickRep() override;

    TQRPage& Page() { return page_; }
    const TQRPage& Page() const { return page_; }
    TQROptions& Options() { return options_; }
    const TQROptions& Options() const { return options_; }
    // The controls' default font; sizes in design pixels (96 dpi).
    QFont Font() const { return font_; }
    void SetFont(const QFont& font) { font_ = font; }
    QString ReportTitle() const { return title_; }
    void SetReportTitle(const QString& title) { title_ = title; }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    // Bands in the order they were created.
    QList<TQRBand*> Bands() const;

    // Asked before each detail record; leaving moreData false ends the
    // details. Without it the detail bands print once.
    std::function<void(bool& moreData)> OnNeedData;
    std::function<void()> OnStartPage;
    std::function<void()> OnEndPage;
    // Replaces the registered preview window when the report is previewed.
    std::function<void(TQRPrinter*)> OnPreview;

    // The pages of the last generation and the printer set-up.
    TQRPrinter* QRPrinter() const { return printer_; }

    // Records the pages into QRPrinter.
    void Generate();
    // Generates, then shows the pages through OnPreview or the registered
    // preview window (modal or not).
    void Preview();
    void PreviewModal();
    // Generates and prints on the printer of the set-up.
    void Print();
    // The printer set-up dialog; a cancelled dialog sets Tag to 1, an
    // accepted one to 0 (callers print only on Tag 0).
    bool PrinterSetup(QWidget* parent = nullptr);
    // Generates and writes the pages as a PDF file.
    void ExportToPdf(const QString& fileName);

private:
    void PreparePrinter();

    TQRPage page_;
    TQROptions options_;
    QFont font_;
    QString title_;
    int tag_ = 0;
    TQRPrinter* printer_;
};
