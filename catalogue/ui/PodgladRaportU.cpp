/*
 * Puts a report's pages in a panel with controls for zoom, paging and printing. EmbedRaportPreview
 * links report and preview, has the report prepare and show its pages, and DropEmbeddedRaport
 * takes both down. The buttons act on the preview control, and UpdatePageInfo then reads page and
 * zoom back from it, so the control holds the true state and the edits mirror it. Report and
 * printer are held by weak pointers, since either may be destroyed first.
 */
#include "PodgladRaportU.h"

#include "FlowLayout.h"
#include "ProgramIcons.h"
#include "QRPreview.h"
#include "QRPrinter.h"
#include "RaportPustyU.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QVBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QWheelEvent>

namespace {
// Shared by the up-down's range and the check of typed zooms, so both ways of entry obey the same
// limits.
constexpr int MinZoom = 10, MaxZoom = 300;
}

TPodgladRaport::TPodgladRaport(QWidget* owner) : QWidget(owner)
{
    setWindowTitle(QStringLiteral("Podglad raportu"));
    // Closing the widget also deletes it, so a raw pointer kept elsewhere is stale after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    PrinterProblem = [] { return QRPrinterProblem(QRProgramPrinter()); };
    ShowError = [this](const QString& text, const QString& caption) { QMessageBox::critical(this, caption, text); };
    CreateControls();
    ConnectControls();
}

TPodgladRaport::~TPodgladRaport() = default;

QToolButton* TPodgladRaport::AddButton(const QString& name, const QString& caption)
{
    auto* button = new QToolButton(Panel1);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Needs Panel1's layout to exist already; the order of the calls is the order of the buttons
    // in the row.
    Panel1->layout()->addWidget(button);
    return button;
}

void TPodgladRaport::CreateControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // A panel too narrow for the row goes on in a second row.
    auto* top = new TFlowLayout(Panel1);
    top->setContentsMargins(2, 2, 2, 2);
    LZoom = new QLabel(QStringLiteral("&Zoom"), Panel1);
    ZoomEd = new QLineEdit(Panel1);
    ZoomEd->setObjectName(QStringLiteral("ZoomEd"));
    ZoomEd->setToolTip(QStringLiteral("Powiększenie"));
    ZoomEd->setMaximumWidth(40);
    LZoom->setBuddy(ZoomEd);
    UpDownZoom = new QSpinBox(Panel1);
    UpDownZoom->setObjectName(QStringLiteral("UpDownZoom"));
    UpDownZoom->setRange(MinZoom, MaxZoom);
    UpDownZoom->setValue(100);
    UpDownZoom->setFixedWidth(18);   // its arrows only: ZoomEd shows the number
    top->addWidget(LZoom);
    top->addWidget(ZoomEd);
    top->addWidget(UpDownZoom);
    SBZoomToFit = AddButton(QStringLiteral("SBZoomToFit"), QStringLiteral("Widok całej strony"));
    SBZoom100 = AddButton(QStringLiteral("SBZoom100"), QStringLiteral("Powiększenie 100%"));
    SBZoomSzerokosc = AddButton(QStringLiteral("SBZoomSzerokosc"), QStringLiteral("Powiększenie szerokość strony"));
    RaportPStrona = AddButton(QStringLiteral("RaportPStrona"), QStringLiteral("Poprzednia strona"));
    RaportNStrona = AddButton(QStringLiteral("RaportNStrona"), QStringLiteral("Następna Strona"));
    SBDrukuj = AddButton(QStringLiteral("SBDrukuj"), QStringLiteral("Drukuj"));
    SBDrukuj->setIcon(PrinterIcon());
    SBDrukuj->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SBPrintSetup = AddButton(QStringLiteral("SBPrintSetup"), QStringLiteral("Ustawienia drukarki"));
    LStrona = new QLabel(Panel1);
    LStrona->setObjectName(QStringLiteral("LStrona"));
    top->addWidget(LStrona);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* bottom = new QVBoxLayout(Panel2);
    bottom->setContentsMargins(0, 0, 0, 0);
    QRPreview1 = new TQRPreview(Panel2);
    QRPreview1->setObjectName(QStringLiteral("QRPreview1"));
    bottom->addWidget(QRPreview1);
    layout->addWidget(Panel1);
    layout->addWidget(Panel2, 1);
}

void TPodgladRaport::ConnectControls()
{
    // Wraps a zoom action so that the page label and both zoom controls are refreshed after it.
    const auto then = [this](auto action) {
        return [this, action] {
            action();
            UpdatePageInfo();
        };
    };
    connect(SBZoomToFit, &QToolButton::clicked, this, then([this] { QRPreview1->ZoomToFit(); }));
    connect(SBZoom100, &QToolButton::clicked, this, then([this] { QRPreview1->SetZoom(100); }));
    connect(SBZoomSzerokosc, &QToolButton::clicked, this, then([this] { QRPreview1->ZoomToWidth(); }));
    connect(RaportPStrona, &QToolButton::clicked, this, [this] { StepPage(-1); });
    connect(RaportNStrona, &QToolButton::clicked, this, [this] { StepPage(1); });
    connect(SBDrukuj, &QToolButton::clicked, this, &TPodgladRaport::SBDrukujClick);
    connect(SBPrintSetup, &QToolButton::clicked, this, &TPodgladRaport::SBPrintSetupClick);
    connect(ZoomEd, &QLineEdit::editingFinished, this, &TPodgladRaport::ZoomEdExit);
    connect(UpDownZoom, &QSpinBox::valueChanged, this, &TPodgladRaport::UpDownZoomClick);
    connect(QRPreview1, &TQRPreview::PageAvailable, this, &TPodgladRaport::UpdatePageInfo);
    // Wheel events of a scroll area arrive at its viewport, so the filter is set there and not on
    // the preview itself.
    QRPreview1->viewport()->installEventFilter(this);
}

void TPodgladRaport::AttachPrinter(TQRPrinter* printer)
{
    QRPreview1->SetQRPrinter(printer);
    printer_ = printer;
}

void TPodgladRaport::UpdatePageInfo()
{
    // Resize and activation can call this before a printer is attached or after the preview is
    // closed.
    if (!printer_)
        return;
    LStrona->setText(QStringLiteral("Strona: %1 z %2").arg(QRPreview1->PageNumber()).arg(QRPreview1->PageCount()));
    ZoomEd->setText(QString::number(QRPreview1->Zoom()));
    // Without the block, setValue would fire UpDownZoomClick and zoom again. A page fitted at 7%,
    // for instance, would be forced to 10, the least the up-down can hold.
    const QSignalBlocker block(UpDownZoom);
    UpDownZoom->setValue(QRPreview1->Zoom());
}

void TPodgladRaport::ClosePreview()
{
    // Falls back on the printer known to the preview control when ours is unset or already
    // destroyed.
    TQRPrinter* printer = printer_ ? printer_.data() : QRPreview1->QRPrinter();
    if (printer)
        printer->ClosePreview();
    // From here on UpdatePageInfo does nothing.
    printer_ = nullptr;
}

void TPodgladRaport::GoToFirstPage() { QRPreview1->SetPageNumber(1); }

void TPodgladRaport::StepPage(int delta)
{
    QRPreview1->SetPageNumber(QRPreview1->PageNumber() + delta);
    UpdatePageInfo();
}

void TPodgladRaport::ZoomEdExit()
{
    bool ok = false;
    // Text that is no whole number, such as "abc" or "75%", counts as 100; "5" becomes 10 and
    // "450" becomes 300.
    int zoom = ZoomEd->text().trimmed().toInt(&ok);
    if (!ok)
        zoom = 100;
    // Below the up-down's least zoom the page would vanish.
    zoom = std::clamp(zoom, MinZoom, MaxZoom);
    {
        // Blocked so that the zoom is applied once, below, and not also through UpDownZoomClick.
        const QSignalBlocker block(UpDownZoom);
        UpDownZoom->setValue(zoom);
    }
    QRPreview1->SetZoom(zoom);
    UpdatePageInfo();
}

void TPodgladRaport::UpDownZoomClick(int position)
{
    QScrollBar* h = QRPreview1->horizontalScrollBar();
    QScrollBar* v = QRPreview1->verticalScrollBar();
    // The scroll position is put back after zooming from the origin. The bars cut it to their new
    // range: a position of 400 becomes 250 if the smaller page scrolls no further.
    const int x = h->value(), y = v->value();
    h->setValue(0);
    v->setValue(0);
    QRPreview1->SetZoom(position);
    h->setValue(x);
    v->setValue(y);
    UpdatePageInfo();
}

void TPodgladRaport::SBDrukujClick()
{
    // The printer of the set-up, a PDF file included.
    if (const QString problem = PrinterProblem(); !problem.isEmpty()) {
        // The problem is shown before the report is asked to print, and printing is then not
        // tried.
        ShowError(problem, QStringLiteral("Błąd"));
        return;
    }
    if (raport_)
        raport_->Print();
}

void TPodgladRaport::SBPrintSetupClick()
{
    // The set-up's "Wydrukuj" prints on what it chose.
    if (raport_ && raport_->PrinterSetup(this))
        raport_->Print();
}

bool TPodgladRaport::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QRPreview1->viewport() && event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        // One wheel event moves one single step, however large its angle; turning towards the user
        // gives a negative angle and scrolls down. Returning true keeps the preview from scrolling
        // a second time.
        QRPreview1->verticalScrollBar()->triggerAction(wheel->angleDelta().y() < 0 ? QAbstractSlider::SliderSingleStepAdd
                                                                                   : QAbstractSlider::SliderSingleStepSub);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TPodgladRaport::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The event comes on losing activation as well, hence the test for the active window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdatePageInfo();
}

void TPodgladRaport::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdatePageInfo();
}

void TPodgladRaport::closeEvent(QCloseEvent* event)
{
    // The printer's preview is ended while this widget still exists; the deletion that follows an
    // accepted close is deferred by Qt.
    ClosePreview();
    QCoreApplication::processEvents();
    event->accept();
}

void EmbedRaportPreview(QWidget* form, TRaportPusty* raport, QWidget* panel, TPodgladRaport*& podglad)
{
    podglad = new TPodgladRaport(form);
    // Both links are made before Prepare, so the report already knows its preview and the preview
    // its report when preparation starts.
    raport->SetPodglad(podglad);
    podglad->SetRaport(raport);
    raport->Prepare();
    // A panel that already has a layout keeps it, so a second report can go into the same panel.
    if (!panel->layout()) {
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // Adding to the layout makes panel the parent, so the preview is destroyed with panel at the
    // latest.
    panel->layout()->addWidget(podglad);
    podglad->setVisible(true);
    raport->ShowPreview();
    // Zooming comes after the preview is laid out and shown, as the result depends on its width.
    // Called directly, it does not refresh the labels, so UpdatePageInfo follows.
    podglad->QRPreview1->ZoomToWidth();
    podglad->UpdatePageInfo();
}

void DropEmbeddedRaport(TRaportPusty* raport, TPodgladRaport* podglad)
{
    if (podglad) {
        // The preview is closed while the report still exists, and the report goes last. Both
        // pointers are passed by value, so the caller has to clear its own copies.
        podglad->ClosePreview();
        delete podglad;
    }
    delete raport;
}
