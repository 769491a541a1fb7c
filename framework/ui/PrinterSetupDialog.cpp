/*
 * Lets the user choose a printer or a PDF file, the paper and the orientation for a QPrinter that
 * belongs to the caller. The constructor fills the controls from that printer, and a change of
 * printer then fills the paper list again and switches the PDF file row on or off. Nothing is
 * written back until accept, so Cancel leaves the printer as it was. The PDF entry must stay last
 * in the printer list, because PdfChosen knows it by its position.
 */
#include "PrinterSetupDialog.h"

#include "DialogBorder.h"
#include "PrintSystem.h"
#include "QRPrinter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Offered when the printer names none (a PDF file, no printer installed, or
// a driver that does not tell).
QList<QPageSize> CommonPapers()
{
    QList<QPageSize> papers;
    for (QPageSize::PageSizeId id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5, QPageSize::Letter,
                                     QPageSize::Legal})
        papers << QPageSize(id);
    return papers;
}

const QString PdfEntry = QStringLiteral("Drukuj do pliku (PDF)");

// The initialiser runs with the program's static objects and hands the report platform a function
// that shows this dialog; the bool merely gives it a place to run. The function returns true for
// OK and false for Cancel.
const bool PrinterSetupDialogRegistered = [] {
    RegisterQRPrinterSetup([](QPrinter& printer, QWidget* parent, const QString& acceptText) {
        TPrinterSetupDialog dialog(&printer, parent, acceptText);
        return dialog.exec() == QDialog::Accepted;
    });
    return true;
}();

// Wide enough for an ordinary path: the one shown, from 40 to 80 characters.
void FitPathEdit(QLineEdit* edit)
{
    // With an average character 7 pixels wide the text gets 280 to 560 pixels. A path of 350
    // pixels, a frame of 2 and no text margins give 350 + 4 + 8 = 362. This is a minimum, so the
    // layout may still make the field wider.
    const QFontMetrics metrics = edit->fontMetrics();
    const int shortest = 40 * metrics.averageCharWidth(), longest = 80 * metrics.averageCharWidth();
    const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    const int text = std::clamp(metrics.horizontalAdvance(edit->text()), shortest, longest);
    edit->setMinimumWidth(text + 2 * frame + edit->textMargins().left() + edit->textMargins().right() + 8);
}

// The box takes over the layout and its widgets, but has no parent itself until the caller adds it
// to a layout.
QGroupBox* Group(const QString& title, QLayout* content)
{
    auto* box = new QGroupBox(title);
    box->setLayout(content);
    return box;
}

} // namespace

TPrinterSetupDialog::TPrinterSetupDialog(QPrinter* printer, QWidget* parent, const QString& acceptText)
    : QDialog(parent), printer_(printer)
{
    SetDialogBorder(this);
    setWindowTitle(QStringLiteral("Ustawienia wydruku"));
    PrinterCombo = new QComboBox;
    PrinterCombo->setObjectName(QStringLiteral("PrinterCombo"));
    const TSystemPrinters printers = SystemPrinters();
    PrinterCombo->addItems(printers.names);
    PrinterCombo->addItem(PdfEntry);
    const bool pdf = printer_->outputFormat() == QPrinter::PdfFormat;
    // A printer object without a name stands for the system's default printer here.
    const QString current = printer_->printerName().isEmpty() ? printers.defaultName : printer_->printerName();
    // With three printers the indexes are 0 to 2 and the PDF entry is 3. An unknown name gives -1
    // from findText, raised to 0: the first printer, or the PDF entry when the system has no
    // printers.
    PrinterCombo->setCurrentIndex(pdf ? PrinterCombo->count() - 1 : std::max(0, PrinterCombo->findText(current)));
    PdfFileEdit = new QLineEdit(printer_->outputFileName().isEmpty()
                                    ? QDir::home().filePath(QStringLiteral("Tarsil.pdf"))
                                    : printer_->outputFileName());
    PdfFileEdit->setObjectName(QStringLiteral("PdfFileEdit"));
    FitPathEdit(PdfFileEdit);
    auto* browse = new QPushButton(QStringLiteral("..."));
    browse->setMaximumWidth(32);
    connect(browse, &QPushButton::clicked, this, &TPrinterSetupDialog::ChoosePdfFile);
    const auto enablePdf = [this, browse] {
        PdfFileEdit->setEnabled(PdfChosen());
        browse->setEnabled(PdfChosen());
    };
    // The first call is made by hand, because the index was set before the signal is connected.
    enablePdf();
    connect(PrinterCombo, &QComboBox::currentIndexChanged, this, enablePdf);
    PaperCombo = new QComboBox;
    PaperCombo->setObjectName(QStringLiteral("PaperCombo"));
    PortraitRadio = new QRadioButton(QStringLiteral("&Pionowa"));
    LandscapeRadio = new QRadioButton(QStringLiteral("Po&zioma"));
    (printer_->pageLayout().orientation() == QPageLayout::Landscape ? LandscapeRadio : PortraitRadio)->setChecked(true);
    // The radio buttons and the printer's index are already set; PaperCombo is still empty, which
    // tells FillPapers to start from the printer's own paper.
    FillPapers();
    connect(PrinterCombo, &QComboBox::currentIndexChanged, this, &TPrinterSetupDialog::FillPapers);

    auto* printerRow = new QFormLayout;
    printerRow->addRow(QStringLiteral("&Nazwa:"), PrinterCombo);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(PdfFileEdit);
    fileRow->addWidget(browse);
    printerRow->addRow(QStringLiteral("Plik:"), fileRow);
    auto* paperRow = new QFormLayout;
    paperRow->addRow(QStringLiteral("&Rozmiar:"), PaperCombo);
    auto* orientation = new QVBoxLayout;
    orientation->addWidget(PortraitRadio);
    orientation->addWidget(LandscapeRadio);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(acceptText);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Anuluj"));
    // accept is virtual, so OK runs the override below and its check of the file name.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The controls were created without a parent; they come to belong to the dialog when their
    // groups are added to this layout.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Group(QStringLiteral("Drukarka"), printerRow));
    layout->addWidget(Group(QStringLiteral("Papier"), paperRow));
    layout->addWidget(Group(QStringLiteral("Orientacja"), orientation));
    layout->addWidget(buttons);
}

void TPrinterSetupDialog::FillPapers()
{
    // Read before the list is cleared. On the first call there is no choice yet and the printer's
    // page size counts; later calls carry the user's paper over to the newly chosen printer.
    const QPageSize chosen = PaperCombo->count() > 0 ? PaperCombo->currentData().value<QPageSize>()
                                                     : printer_->pageLayout().pageSize();
    QList<QPageSize> papers;
    if (!PdfChosen())
        papers = QPrinterInfo::printerInfo(PrinterCombo->currentText()).supportedPageSizes();
    if (papers.isEmpty())
        papers = CommonPapers();
    PaperCombo->clear();
    for (const QPageSize& paper : papers)
        PaperCombo->addItem(paper.name(), QVariant::fromValue(paper));
    // Papers are compared by size, not by name. With the common papers and A4 chosen the index is
    // 1; a paper the printer lacks falls back to index 0, and that one is then carried over at the
    // next change of printer.
    int index = 0;
    for (int i = 0; i < papers.size(); ++i)
        if (papers[i].isEquivalentTo(chosen))
            index = i;
    PaperCombo->setCurrentIndex(index);
}

bool TPrinterSetupDialog::PdfChosen() const
{
    return PrinterCombo->currentIndex() == PrinterCombo->count() - 1;
}

void TPrinterSetupDialog::ChoosePdfFile()
{
    // The print asks before it replaces a file.
    const QString file = QFileDialog::getSaveFileName(this, PdfEntry, PdfFileEdit->text(),
                                                      QStringLiteral("Pliki PDF (*.pdf)"), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (!file.isEmpty())
        PdfFileEdit->setText(file);
}

void TPrinterSetupDialog::accept()
{
    if (PdfChosen()) {
        // Returning without QDialog::accept keeps the dialog open, and the printer has not been
        // touched yet.
        if (PdfFileEdit->text().trimmed().isEmpty()) {
            QMessageBox::warning(this, windowTitle(), QStringLiteral("Podaj nazwę pliku PDF"));
            return;
        }
        // The format is set explicitly, as a file name without the .pdf ending would not select
        // PDF by itself.
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(PdfFileEdit->text().trimmed());
    } else {
        // An empty file name ends printing to a file, so that a PDF name from an earlier choice
        // does not linger.
        printer_->setOutputFileName(QString());
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setPrinterName(PrinterCombo->currentText());
    }
    // Paper and orientation follow the choice of output, since QPrinter applies them to the
    // printer or format that is current. currentData holds a page size because FillPapers never
    // leaves the list empty.
    printer_->setPageSize(PaperCombo->currentData().value<QPageSize>());
    printer_->setPageOrientation(LandscapeRadio->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    QDialog::accept();
}
