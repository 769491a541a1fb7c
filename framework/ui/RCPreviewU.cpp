/*
 * Shows a report's pages in a preview window with controls for page, zoom and printing. User
 * actions go through the wrapper in ConnectControls to QRPreview, and UpdateControls then copies
 * the preview's state back into the controls; updating_ keeps that copy from counting as another
 * action. Printing goes through the printer's report when it has one, otherwise through the
 * printer itself. The pages can disappear while a set-up is open, so printing_ and
 * closeAfterPrint_ put off the closing until the print returns.
 */
#include "RCPreviewU.h"

#include "QRPreview.h"
#include "QRPrinter.h"
#include "QuickRep.h"
#include "WindowPlace.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolButton>
#include <QWheelEvent>

namespace {
// Registers the preview with the report platform while static objects are initialised, and hands
// over ownership of the interface object.
const bool RCPreviewURegistered = [] {
    RegisterQRPreviewInterface(std::make_unique<TRCPreviewInterface>());
    return true;
}();
}

TRCPreviewForm::TRCPreviewForm(QWidget* owner, TQRPrinter* printer) : QDialog(owner), printer_(printer)
{
    // The form deletes itself when closed, so a pointer to it must not be relied on afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(printer && !printer->Title().isEmpty() ? printer->Title() : QStringLiteral("Podgląd wydruku"));
    CreateControls();
    QRPreview->SetQRPrinter(printer);
    QRPreview->ZoomToWidth();
    PrintBtn->setEnabled(true);
    // Connected after the first zoom is set, so the set-up above does not run the handlers.
    ConnectControls();
    UpdateControls();
    // Pages that are gone leave nothing to show or print.
    if (printer)
        connect(printer, &QObject::destroyed, this, &TRCPreviewForm::PagesGone);
}

TRCPreviewForm::~TRCPreviewForm() = default;

void TRCPreviewForm::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ToolPanel = new QWidget(this);
    auto* tools = new QHBoxLayout(ToolPanel);
    PageLab = new QLabel(QStringLiteral("Strona"), ToolPanel);
    PageSpinEd = new QSpinBox(ToolPanel);
    PageSpinEd->setObjectName(QStringLiteral("PageSpinEd"));
    PageSpinEd->setToolTip(QStringLiteral("Numer strony"));
    PageSpinEd->setMinimum(1);
    labPageSlash = new QLabel(QStringLiteral("/"), ToolPanel);
    labPageTotal = new QLabel(ToolPanel);
    labPageTotal->setObjectName(QStringLiteral("labPageTotal"));
    ZoomLab = new QLabel(QStringLiteral("Powiększenie"), ToolPanel);
    ZoomSpinEd = new QSpinBox(ToolPanel);
    ZoomSpinEd->setObjectName(QStringLiteral("ZoomSpinEd"));
    ZoomSpinEd->setToolTip(QStringLiteral("Skala powiększenia"));
    ZoomSpinEd->setRange(10, 300);
    ZoomSpinEd->setSingleStep(10);
    ZoomSpinEd->setValue(100);
    ZoomToFitBtn = new QToolButton(ToolPanel);
    ZoomToFitBtn->setText(QStringLiteral("Cała strona"));
    ZoomToWidthBtn = new QToolButton(ToolPanel);
    ZoomToWidthBtn->setText(QStringLiteral("Dopasuj na szerokość"));
    for (QToolButton* button : {ZoomToFitBtn, ZoomToWidthBtn})
        button->setCheckable(true);
    CloseBtn = new QPushButton(QStringLiteral("&Zamknij"), ToolPanel);
    CloseBtn->setToolTip(QStringLiteral("Zamknij okno podglądu wydruku"));
    PrintBtn = new QPushButton(QStringLiteral("Drukuj"), ToolPanel);
    for (QWidget* w : std::initializer_list<QWidget*>{PageLab, PageSpinEd, labPageSlash, labPageTotal, ZoomLab,
                                                      ZoomSpinEd, ZoomToFitBtn, ZoomToWidthBtn, CloseBtn, PrintBtn})
        tools->addWidget(w);
    tools->addStretch();
    QRPreview = new TQRPreview(this);
    StatusLine = new QStatusBar(this);
    StatusLine->setObjectName(QStringLiteral("StatusLine"));
    StatusLine->setSizeGripEnabled(false);
    layout->addWidget(ToolPanel);
    layout->addWidget(QRPreview, 1);
    layout->addWidget(StatusLine);
}

void TRCPreviewForm::ConnectControls()
{
    // Wraps an action as a slot that accepts and drops whatever arguments the signal carries.
    // Refreshing afterwards also corrects the zoom buttons: a click toggles a checkable button,
    // but its mark must follow the preview's actual zoom state.
    const auto handler = [this](auto action) {
        return [this, action](auto&&...) {
            if (updating_)
                return;
            action();
            UpdateControls();
        };
    };
    connect(PageSpinEd, &QSpinBox::valueChanged, this, handler([this] { QRPreview->SetPageNumber(PageSpinEd->value()); }));
    connect(ZoomSpinEd, &QSpinBox::valueChanged, this, handler([this] { QRPreview->SetZoom(ZoomSpinEd->value()); }));
    connect(ZoomToFitBtn, &QToolButton::clicked, this, handler([this] { QRPreview->ZoomToFit(); }));
    connect(ZoomToWidthBtn, &QToolButton::clicked, this, handler([this] { QRPreview->ZoomToWidth(); }));
    // Pages can arrive while the form is open; the page total and the spin box's limit follow
    // them.
    connect(QRPreview, &TQRPreview::PageAvailable, this, [this] { UpdateControls(); });
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(PrintBtn, &QPushButton::clicked, this, &TRCPreviewForm::PrintBtnClick);
    // Wheel events reach the preview's viewport rather than the form, hence the filter.
    QRPreview->viewport()->installEventFilter(this);
}

void TRCPreviewForm::UpdateControls()
{
    // While the count is above 0 the wrapped handlers return at once. Otherwise setValue would
    // send the page and zoom back to the preview as if the user had entered them.
    ++updating_;
    // The limit goes first: with the maximum still 1, page 3 would be cut to 1. An empty preview
    // keeps a maximum of 1, to match the minimum.
    PageSpinEd->setMaximum(std::max(1, QRPreview->PageCount()));
    PageSpinEd->setValue(QRPreview->PageNumber());
    labPageTotal->setText(QString::number(QRPreview->PageCount()));
    // A zoom outside 10 to 300 is shown as the nearest limit, while the preview keeps its own
    // value.
    ZoomSpinEd->setValue(QRPreview->Zoom());
    ZoomToFitBtn->setChecked(QRPreview->ZoomState() == qrZoomToFit);
    ZoomToWidthBtn->setChecked(QRPreview->ZoomState() == qrZoomToWidth);
    --updating_;
}

void TRCPreviewForm::PagesGone()
{
    // A print's set-up is a modal child of the preview: the preview waits
    // for it.
    if (printing_)
        closeAfterPrint_ = true;
    else
        close();
}

void TRCPreviewForm::PrintBtnClick()
{
    if (!printer_)
        return;
    {
        // Put back when the block ends, also after an exception. While it is set, PagesGone notes
        // the closing instead of doing it.
        const QScopedValueRollback busy(printing_, true);
        PrintPages();
    }
    if (closeAfterPrint_)
        close();
}

void TRCPreviewForm::PrintPages()
{
    const TQRPrintedAlso told([this](const QString& where) { StatusLine->showMessage(where); });
    // The set-up is modal: the pages or their report may go meanwhile.
    if (QPointer<TQuickRep> report = printer_->Master()) {
        report->PrinterSetup(this);
        // report is a QPointer, so it is null if the report was deleted while its set-up was open.
        if (report && report->Tag() == 0)
            report->Print();
    } else if (printer_->PrinterSetup(this) && printer_) {
        // Pages joined from several reports have no report to generate them
        // again: they print as shown.
        printer_->Print();
    }
}

bool TRCPreviewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QRPreview->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Going through the spin box keeps its step of 10 and its limits, and its handler does
            // the zooming: 100 becomes 110 or 90, and 300 goes no higher.
            if (wheel->angleDelta().y() < 0)
                ZoomSpinEd->stepUp();
            else
                ZoomSpinEd->stepDown();
            // Consumed here, so the preview does not scroll as well; a wheel without Ctrl goes on
            // as usual.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TRCPreviewForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A zoom fitted to the window may have changed with its size.
    UpdateControls();
}

void TRCPreviewForm::closeEvent(QCloseEvent* event)
{
    // The printer learns of the closing first, provided it still exists.
    if (printer_)
        printer_->ClosePreview();
    QDialog::closeEvent(event);
}

QWidget* TRCPreviewInterface::Show(TQRPrinter* printer)
{
    auto* form = new TRCPreviewForm(nullptr, printer);
    // In front of the windows opened from the task window it was asked from,
    // and kept there while it is open.
    KeepOverOtherHelpers(form);
    form->showMaximized();
    form->raise();
    form->activateWindow();
    // Maximising may have changed the fitted zoom since the constructor filled the controls.
    form->UpdateControls();
    return form;
}

void TRCPreviewInterface::ShowModal(TQRPrinter* printer)
{
    QPointer<TRCPreviewForm> form = new TRCPreviewForm(nullptr, printer);
    form->setWindowState(Qt::WindowMaximized);
    form->exec();
    // exec already deletes a form that has WA_DeleteOnClose; the QPointer is then null and this
    // delete does nothing.
    delete form;
}
