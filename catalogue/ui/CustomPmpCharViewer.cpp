/*
 * Draws one pump's curves in four diagrams, lets a single diagram fill the panel, and prints or
 * exports them. SetPompa is the usual way in: it drops the old pump, takes a reference to the new
 * one, lets its curve data attach to the four curve objects, then sets the scales and repaints.
 * The diagrams live as long as the window, so a change of pump swaps curves and not widgets.
 * zoomed_ steers layout, menu and printing alike, while popupDiagram_ carries the right-clicked
 * diagram from the event filter to the menu actions.
 */
#include "CustomPmpCharViewer.h"

#include "QRPrintable.h"
#include "QRPrinter.h"
#include "ChartExport.h"
#include "curvekinds/PompCharData.h"
#include "Diagram.h"
#include "DiagDescr.h"
#include "DiagFunction.h"
#include "pump/Pompa.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCells = 5;
constexpr int kXCellsFit = 6;
constexpr int kPictureSize = 500;
constexpr double kLandscapeRatio = 1.3;
constexpr double kTopMarginCm = 0.7;
constexpr double kGapMm = 0.5;

} // namespace

// The order counts: AddDiagram needs MainPan as parent and items_ as owner of the labels, and
// AddFunction needs the finished diagram. Widgets are freed through their Qt parents, while labels
// and curves are handed to items_.
TCustomPmpCharViewer::TCustomPmpCharViewer(QWidget* parent)
    : TVuxForm(parent), items_(std::make_unique<TComponent>())
{
    setWindowTitle(QStringLiteral("Podgląd charakterystyk"));
    MainPan = new QWidget(this);
    MainPan->installEventFilter(this);
    HDiag = AddDiagram("HDiag", "H [m]");
    PDiag = AddDiagram("PDiag", "P [kW]");
    NPSHDiag = AddDiagram("NPSHDiag", "NPSH [m]");
    EtaDiag = AddDiagram("EtaDiag", "Eta [-]");
    HDiagFun = AddFunction(HDiag, Qt::darkGreen);
    PDiagFun = AddFunction(PDiag, Qt::red);
    NPSHDiagFun = AddFunction(NPSHDiag, QColor(0x80, 0x80, 0x00));
    EtaDiagFun = AddFunction(EtaDiag, QColor(0x80, 0x00, 0x80));
    CloseZoomBtn = new QToolButton(MainPan);
    CloseZoomBtn->setText(QStringLiteral("X"));
    CloseZoomBtn->hide();
    connect(CloseZoomBtn, &QToolButton::clicked, this, [this] { Zoom(nullptr); });
    PrintBtn = new QPushButton(QStringLiteral("Drukuj"), this);
    connect(PrintBtn, &QPushButton::clicked, this, &TCustomPmpCharViewer::PrintView);
    auto* right = new QVBoxLayout;
    right->addWidget(PrintBtn);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MainPan, 1);
    layout->addLayout(right);
    CreatePopupMenu();
    resize(700, 500);
}

QSize TCustomPmpCharViewer::sizeHint() const { return TVuxForm::sizeHint().expandedTo(QSize(700, 500)); }

TCustomPmpCharViewer::~TCustomPmpCharViewer()
{
    // Resetting items_ first leaves it null, which tells ReleasePompa not to touch the curve
    // objects it owned. Called from a destructor, ReleasePompa runs as this class defines it; an
    // override in a derived class is not reached.
    items_.reset();
    ReleasePompa();
}

TDiagram* TCustomPmpCharViewer::AddDiagram(const char* name, const char* yLabel)
{
    auto* diag = new TDiagram(MainPan);
    diag->setObjectName(QLatin1String(name));
    diag->SetGridLeft(10);
    diag->SetGridRight(97);
    diag->SetGridBottom(8);
    diag->SetGridTop(90);
    diag->SetXCells(kCells);
    diag->SetYCells(kCells);
    diag->SetBackColor(Qt::white);
    diag->SetGridType(dgtDotGrSolidFr);
    diag->installEventFilter(this);
    connect(diag, &TDiagram::OnDblClick, this, [this, diag] { Zoom(diag); });
    const auto label = [&](const char* text, double x, double y) {
        auto* d = new TDiagDescr(items_.get());
        d->SetDiagram(diag);
        d->SetText(QString::fromUtf8(text));
        d->SetX(x);
        d->SetY(y);
    };
    // The grid spans 10 to 97 across and 8 to 90 upwards, so y = 4 puts the flow label below it
    // and y = 95 puts the label of the vertical axis above it.
    label("Q [m3/h]", 85, 4);
    label(yLabel, 10, 95);
    return diag;
}

TDiagFunction* TCustomPmpCharViewer::AddFunction(TDiagram* diag, const QColor& color)
{
    auto* fn = new TDiagFunction(items_.get());
    fn->SetDiagram(diag);
    fn->SetColor(color);
    fn->SetYScaleCol(8);
    fn->SetDecYScale(1);
    return fn;
}

void TCustomPmpCharViewer::CreatePopupMenu()
{
    PopupMenu = new QMenu(this);
    QAction* copy = PopupMenu->addAction(QStringLiteral("Kopiuj"));
    QAction* saveAs = PopupMenu->addAction(QStringLiteral("Zapisz jako..."));
    QAction* zoomIn = PopupMenu->addAction(QStringLiteral("Powiększ"));
    QAction* zoomOut = PopupMenu->addAction(QStringLiteral("Pomniejsz"));
    // The entries are set at each opening, since the zoom and the clicked diagram change in
    // between. Exactly one of the two zoom entries is visible.
    connect(PopupMenu, &QMenu::aboutToShow, this, [=, this] {
        copy->setEnabled(popupDiagram_ != nullptr);
        saveAs->setEnabled(copy->isEnabled());
        zoomIn->setVisible(!zoomed_);
        zoomIn->setEnabled(popupDiagram_ != nullptr);
        zoomOut->setVisible(zoomed_ != nullptr);
    });
    connect(copy, &QAction::triggered, this, [this] {
        if (popupDiagram_)
            popupDiagram_->CopyToClipboard();
    });
    connect(saveAs, &QAction::triggered, this, [this] {
        if (!popupDiagram_)
            return;
        const QString file = QFileDialog::getSaveFileName(this, QStringLiteral("Zapisz jako..."), QString(),
                                                          QStringLiteral("Pliki svg (*.svg)"));
        if (!file.isEmpty())
            SaveDiagram(popupDiagram_, file);
    });
    connect(zoomIn, &QAction::triggered, this, [this] { Zoom(popupDiagram_); });
    connect(zoomOut, &QAction::triggered, this, [this] { Zoom(nullptr); });
}

// ---- pump ----

void TCustomPmpCharViewer::ReleasePompa()
{
    // The curves are detached before the pump is released, because what draws them comes from the
    // pump's data. In the destructor items_ is already null and the loop does nothing.
    for (TDiagFunction* fn : {HDiagFun, PDiagFun, NPSHDiagFun, EtaDiagFun})
        if (items_ && fn)
            fn->SetDrawer(nullptr);
    charData_ = nullptr;
    if (pump_)
        pump_->Release();
    pump_ = nullptr;
}

void TCustomPmpCharViewer::SetPompa(TPompa* pump)
{
    // The old pump goes first, as ReleasePompa clears pump_ and the curves that LoadCurves then
    // fills anew. The reference is taken inside LoadCurves, so an override must call TakePompa to
    // keep the later Release balanced. A null pump is allowed and leaves the diagrams without
    // curves and the title without a name.
    ReleasePompa();
    pump_ = pump;
    LoadCurves();
    RefreshView();
}

bool TCustomPmpCharViewer::TakePompa()
{
    if (!pump_) {
        setWindowTitle(QStringLiteral("Podgląd charakterystyk"));
        return false;
    }
    // This pairs with the one Release in ReleasePompa, so it must run once for a pump stored in
    // pump_.
    pump_->AddRef();
    setWindowTitle(QStringLiteral("Podgląd charakterystyk [%1]").arg(pump_->GetNazwa()));
    return true;
}

void TCustomPmpCharViewer::BindCurves(TPompCharData* data)
{
    // Held in a QPointer, this reads as null once the data object is destroyed, and UpdateRanges
    // then leaves the scales alone.
    charData_ = data;
    if (!data)
        return;
    data->CreateDiagFun(QStringLiteral("H"), HDiagFun);
    data->CreateDiagFun(QStringLiteral("P"), PDiagFun);
    data->CreateDiagFun(QStringLiteral("NPSH"), NPSHDiagFun);
    data->CreateDiagFun(QStringLiteral("ETA"), EtaDiagFun);
}

void TCustomPmpCharViewer::LoadCurves()
{
    if (!TakePompa())
        return;
    BindCurves(pump_->GetCharData());
}

void TCustomPmpCharViewer::RefreshView()
{
    TVuxForm::RefreshView();
    UpdateRanges();
    for (TDiagram* d : {HDiag, PDiag, NPSHDiag, EtaDiag})
        d->Repaint();
}

void TCustomPmpCharViewer::UpdateRanges()
{
    if (!charData_)
        return;
    // The four diagrams get the same flow range, so a flow lies at the same place in each. The
    // cell count is read back afterwards because Zoom doubles it and later restores it.
    for (TDiagram* d : {HDiag, PDiag, NPSHDiag, EtaDiag})
        d->AdjustXScale(kXCellsFit, charData_->GetQMax());
    baseXCells_ = HDiag->GetXCells();
    // The vertical scales of H, P and NPSH follow the pump's maxima; that of Eta is not adjusted
    // here.
    HDiagFun->AdjustMaxYR(charData_->GetHMax());
    PDiagFun->AdjustMaxYR(charData_->GetPMax());
    NPSHDiagFun->AdjustMaxYR(charData_->GetNPSHMax());
}

// ---- layout and zoom ----

void TCustomPmpCharViewer::MainPanResize()
{
    CloseZoomBtn->setGeometry(MainPan->width() - 23, 1, 22, 22);
    if (zoomed_) {
        zoomed_->setGeometry(MainPan->rect());
        return;
    }
    // In a panel of 600 by 400, w is 300 and h is 200: HDiag covers x 2 to 298 and NPSHDiag starts
    // at 301, which leaves a two-pixel gap between the columns.
    const int w = MainPan->width() / 2, h = MainPan->height() / 2;
    HDiag->setGeometry(2, 2, w - 3, h - 3);
    PDiag->setGeometry(2, h + 1, w - 3, h - 3);
    NPSHDiag->setGeometry(w + 1, 2, w - 3, h - 3);
    EtaDiag->setGeometry(w + 1, h + 1, w - 3, h - 3);
}

void TCustomPmpCharViewer::Zoom(TDiagram* diag)
{
    // The diagram zoomed until now gets its normal cells back before zoomed_ changes, so going
    // straight from one diagram to another, or zooming the same one twice, never doubles a count
    // twice. With 5 cells the zoomed diagram has 10, and 5 again afterwards.
    if (zoomed_) {
        zoomed_->SetXCells(baseXCells_);
        zoomed_->SetYCells(kCells);
    }
    zoomed_ = diag;
    for (TDiagram* d : {HDiag, PDiag, NPSHDiag, EtaDiag})
        d->setVisible(!diag || d == diag);
    if (diag) {
        diag->SetXCells(2 * baseXCells_);
        diag->SetYCells(2 * kCells);
    }
    CloseZoomBtn->setVisible(diag != nullptr);
    CloseZoomBtn->raise();
    // Must come after zoomed_ is set, since the layout chooses between full panel and quarters by
    // it.
    MainPanResize();
}

void TCustomPmpCharViewer::SaveDiagram(TDiagram* diag, const QString& fileName)
{
    const QRect rect(0, 0, kPictureSize, kPictureSize);
    SaveChartToFile(fileName, rect.size(), [&](QPainter& painter) { diag->PaintTo(painter, rect, false); });
}

bool TCustomPmpCharViewer::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == MainPan && e->type() == QEvent::Resize)
        MainPanResize();
    if (e->type() == QEvent::ContextMenu) {
        // Noted before exec, because the menu reads it while exec is still running. A right click
        // on MainPan itself gives null and goes on to the base class.
        popupDiagram_ = qobject_cast<TDiagram*>(watched);
        if (popupDiagram_) {
            PopupMenu->exec(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
    }
    return TVuxForm::eventFilter(watched, e);
}

// ---- printing ----

void TCustomPmpCharViewer::PrintView()
{
    BeforePrint();
    const TQRPrintJob job(windowTitle());
    // The printer is set up before PrintDiagrams opens a painter on it, as page settings cannot
    // change during painting. That painter is local to PrintDiagrams and so ends before job is
    // destroyed.
    SetupPrinter(job.Printer());
    PrintDiagrams(job.Printer());
}

QRect TCustomPmpCharViewer::GetPrintRect(QPrinter& printer, bool)
{
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const int pw = page.width(), ph = page.height();
    // Landscape: a page of 3000 by 2000 pixels at 300 dpi gives width 2600, left 200 and top 83,
    // so the rectangle runs from (200, 83) to (2799, 1997). The corners are inclusive, hence the
    // -1.
    if (pw > ph) {
        const int width = qMin(pw, qRound(kLandscapeRatio * ph));
        const int top = qRound(kTopMarginCm / 2.54 * printer.logicalDpiY());
        const int left = (pw - width) / 2;
        return QRect(QPoint(left, top), QPoint(left + width - 1, top + ph - top - 2 - 1));
    }
    // Portrait or square: a square as wide as the page, centred in height. A page of 2000 by 3000
    // gives (0, 500) to (1999, 2499).
    const int top = (ph - pw) / 2;
    return QRect(QPoint(0, top), QPoint(pw - 1, top + pw - 1));
}

void TCustomPmpCharViewer::Print(QPainter& painter, QPrinter& printer, bool full)
{
    QFont font(QStringLiteral("Arial"), 14);
    painter.setFont(font);
    const QRect r = GetPrintRect(printer, full);
    // drawText takes the baseline, so the ascent as y puts the top of the name at the top edge of
    // the page.
    painter.drawText(QPoint(r.left(), painter.fontMetrics().ascent()), pump_ ? pump_->GetNazwa() : QString());
}

void TCustomPmpCharViewer::PaintQuarter(QPainter& painter, TDiagram* diag, const QRect& rect)
{
    // Each diagram's lines as wide as a screen pixel on the page, whatever
    // the diagrams painted before it left the page's own pen at.
    painter.save();
    painter.setPen(QPen(Qt::black, painter.device()->logicalDpiX() / QRScreenDpi));
    diag->PaintTo(painter, rect, false);
    painter.restore();
}

void TCustomPmpCharViewer::PrintDiagrams(QPrinter& printer)
{
    QPainter painter(&printer);
    Print(painter, printer, zoomed_ != nullptr);
    const QRect r = GetPrintRect(printer, zoomed_ != nullptr);
    if (zoomed_) {
        PaintQuarter(painter, zoomed_, r);
        return;
    }
    // The gap is kept on both sides of the centre: at 300 dpi 0.5 mm is 6 pixels, so with the
    // centre at x = 1499 the left column ends at 1493 and the right one starts at 1505.
    const int gx = qRound(kGapMm / 25.4 * printer.logicalDpiX());
    const int gy = qRound(kGapMm / 25.4 * printer.logicalDpiY());
    const QPoint mid = r.center();
    PaintQuarter(painter, HDiag, QRect(r.topLeft(), QPoint(mid.x() - gx, mid.y() - gy)));
    PaintQuarter(painter, PDiag, QRect(QPoint(r.left(), mid.y() + gy), QPoint(mid.x() - gx, r.bottom())));
    PaintQuarter(painter, NPSHDiag, QRect(QPoint(mid.x() + gx, r.top()), QPoint(r.right(), mid.y() - gy)));
    PaintQuarter(painter, EtaDiag, QRect(QPoint(mid.x() + gx, mid.y() + gy), r.bottomRight()));
}
