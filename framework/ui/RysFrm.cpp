/*
 * Shows one DXF drawing in a white panel inside a scroll area, where the width of the panel is the
 * zoom level. The buttons and the zoom rectangle end in SetPanelWidth, which resizes the panel;
 * painting then maps the drawing to whatever size the box has, so no scale factor is stored. The
 * two mouse modes share the box's three handler slots: a checked tool button sets the press
 * handler, and a press attaches the move and release handlers for that drag. The drawing pointer
 * is borrowed and may be null, in which case the box paints no drawing and saving does nothing.
 */
#include "RysFrm.h"

#include "CursorsData.h"
#include "FileDialogCompleter.h"
#include "PaintBox.h"
#include "SpecDrawData.h"
#include "SysUtils.h"
#include "dxf/DXFDraws.h"
#include "zx_sys.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Zoom in doubles, so 16255 is the widest panel that can still grow (to 32510); 16256 would give
// 32512 and is refused.
constexpr int kMaxZoomInWidth = 32511;   // the widest panel zoom in gives
constexpr int kMaxZoomWinWidth = 32512;  // the widest panel zoom window gives

// The parent must already have its layout, because the button is added through parent->layout().
// CreateToolBar therefore makes the column first.
QToolButton* SpeedButton(QWidget* parent, const QString& glyph, bool checkable)
{
    auto* button = new QToolButton(parent);
    button->setFixedSize(25, 25);
    button->setText(glyph);
    button->setCheckable(checkable);
    button->setAutoRaise(true);
    parent->layout()->addWidget(button);
    return button;
}

// Falls back to the Qt shape when the cursor table is not there, its entry is null or the entry's
// index is 0.
QCursor ProgramCursor(TCursorObj* TCursorsData::*member, Qt::CursorShape fallback)
{
    const TCursorObj* cursor = CursorsData ? CursorsData->*member : nullptr;
    return cursor && cursor->CursorIndex ? ScreenCursor(cursor->CursorIndex) : QCursor(fallback);
}

// Keeps a zoomed panel at 4:3, rounded to the nearest pixel: 561 wide gives 420.75, so 421 high.
int PanelHeight(int width)
{
    return int(std::lround(0.75 * width));
}

} // namespace

TRysForm::TRysForm(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(QStringLiteral("Rysunek"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Both calls must come before the layout lines and the context menu below, which use the
    // widgets they create.
    CreateToolBar();
    CreateDrawingArea();
    layout->addWidget(ToolBar);
    layout->addWidget(ScrollBox, 1);

    SaveDialog = new QFileDialog(this);
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);
    CloseCompleterWithDialog(SaveDialog);
    SaveDialog->setDefaultSuffix(QStringLiteral("dxf"));
    SaveDialog->setNameFilter(QStringLiteral("Pliki *.dxf (*.dxf)"));
    SaveAsAct = new QAction(QStringLiteral("Zapisz jako..."), this);
    connect(SaveAsAct, &QAction::triggered, this, &TRysForm::SaveAsActExecute);
    Popup = new QMenu(this);
    Popup->addAction(SaveAsAct);
    RysBox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RysBox, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Popup->popup(RysBox->mapToGlobal(p)); });
    resize(600, 420);
}

void TRysForm::CreateToolBar()
{
    ToolBar = new QWidget(this);
    ToolBar->setFixedWidth(36);
    auto* column = new QVBoxLayout(ToolBar);
    column->setContentsMargins(5, 5, 5, 5);
    column->setSpacing(2);
    ZoomInBtn = SpeedButton(ToolBar, QStringLiteral("+"), false);
    ZoomOutBtn = SpeedButton(ToolBar, QStringLiteral("-"), false);
    ZoomWinBtn = SpeedButton(ToolBar, QStringLiteral("[ ]"), true);
    MoveWinBtn = SpeedButton(ToolBar, QStringLiteral("<>"), true);
    column->addStretch();
    connect(ZoomInBtn, &QToolButton::clicked, this, &TRysForm::ZoomInBtnClick);
    connect(ZoomOutBtn, &QToolButton::clicked, this, &TRysForm::ZoomOutBtnClick);
    connect(ZoomWinBtn, &QToolButton::clicked, this, &TRysForm::ZoomWinBtnClick);
    connect(MoveWinBtn, &QToolButton::clicked, this, &TRysForm::MoveWinBtnClick);
}

void TRysForm::CreateDrawingArea()
{
    ScrollBox = new QScrollArea(this);
    RysPanel = new QFrame;
    RysPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    RysPanel->setAutoFillBackground(true);
    QPalette palette = RysPanel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    RysPanel->setPalette(palette);
    RysPanel->resize(561, 385);
    auto* inside = new QVBoxLayout(RysPanel);
    inside->setContentsMargins(0, 0, 0, 0);
    RysBox = new TPaintBox(RysPanel);
    RysBox->OnPaint = [this](QPainter& canvas) { RysBoxPaint(canvas); };
    inside->addWidget(RysBox);
    // The scroll area takes ownership of the panel. Its widgetResizable property stays off, so the
    // panel keeps the size given by zooming or fitting and the scroll bars cover the rest.
    ScrollBox->setWidget(RysPanel);
}

void TRysForm::SetDrawingName(const QString& name)
{
    drawingName_ = name;
    setWindowTitle(Format(QStringLiteral("Rysunek: %s"), name));
}

void TRysForm::FitToWindow()
{
    // Set before maximising, so that a resize event arriving during the call or later from the
    // window manager fits the panel again.
    fitting_ = true;
    showMaximized();
    FitPanel();
}

void TRysForm::FitPanel()
{
    RysPanel->resize(width() - ToolBar->width(), height());
}

void TRysForm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (fitting_)
        FitPanel();
}

// --- painting -------------------------------------------------------------------

void TRysForm::RysBoxPaint(QPainter& canvas)
{
    // Blocks a nested paint of the box. Panning also reads this flag and ignores moves while a
    // paint runs.
    if (painting_)
        return;
    const QScopedValueRollback<bool> painting(painting_, true);
    if (Drawing)
        PaintDrawing(canvas);
    // Drawn after the drawing so that the dotted frame lies on top of it.
    if (zoomDrawn_) {
        canvas.setPen(QPen(Qt::black, 1, Qt::DotLine));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(ZoomRect().normalized());
    }
}

// The drawing keeps its proportions and sits at the top left of the area.
void TRysForm::PaintDrawing(QPainter& canvas)
{
    const int w = RysBox->width(), h = RysBox->height();
    const double dx = Drawing->ExtMaxX - Drawing->ExtMinX;
    // Negative for normal extents, as world Y grows upwards; hence the fabs in the comparison
    // below. A zero extent either way is turned away because it would leave no ratio to work with.
    const double dy = Drawing->ExtMinY - Drawing->ExtMaxY;
    if (w <= 0 || h <= 0 || dx == 0 || dy == 0)
        return;
    // Leaves a 3% margin on each side: a box 400 wide draws from 12 to 388.
    const QRect device(QPoint(int(std::lround(0.03 * w)), int(std::lround(0.03 * h))),
                       QPoint(int(std::lround(0.97 * w)), int(std::lround(0.97 * h))));
    TRealRect world{Drawing->ExtMinX, Drawing->ExtMaxY, Drawing->ExtMaxX, Drawing->ExtMinY};
    const double a = double(w) / h;
    // The world rectangle is widened to the box's proportions, so both axes get one scale. For a
    // 400 x 200 box (a = 2), a 200 x 50 drawing has ratio 4 and its world becomes 200 x 100, with
    // the spare part below; a 50 x 100 drawing has ratio 0.5 and becomes 200 x 100, with the spare
    // part on the right.
    if (std::fabs(dx / dy) > a)
        world.Bottom = Drawing->ExtMaxY - dx / a;
    else
        world.Right = Drawing->ExtMinX + a * (Drawing->ExtMaxY - Drawing->ExtMinY);
    try {
        TSpecDrawData context;
        context.Canvas = &canvas;
        context.SetMapping(world, device);
        Drawing->Draw(context);
    } catch (const std::exception&) {
        // A drawing that cannot be mapped shows nothing; painting goes on.
    }
}

// --- zoom -----------------------------------------------------------------------

void TRysForm::SetPanelWidth(int width)
{
    // Without this the next resize of the window would undo the zoom. The height comes from the
    // width alone, so a fitted panel of 1000 x 900 doubled in width becomes 2000 x 1500.
    fitting_ = false;
    RysPanel->resize(width, PanelHeight(width));
}

void TRysForm::ZoomInBtnClick()
{
    // Doubling a width of 0 would stay at 0, so an empty panel restarts at 4.
    const int width = RysPanel->width() == 0 ? 4 : 2 * RysPanel->width();
    if (width > kMaxZoomInWidth) {
        ZoomInBtn->setEnabled(false);
        return;
    }
    QScrollBar* hbar = ScrollBox->horizontalScrollBar();
    QScrollBar* vbar = ScrollBox->verticalScrollBar();
    // Read before the resize, which changes the bars' ranges. The new values are set after it,
    // since a scroll bar cuts a value to its current range; doubling them keeps the same spot at
    // the top left.
    const int x = hbar->value(), y = vbar->value();
    SetPanelWidth(width);
    hbar->setValue(2 * x);
    vbar->setValue(2 * y);
    ZoomOutBtn->setEnabled(true);
}

void TRysForm::ZoomOutBtnClick()
{
    // Halving drops the odd pixel: 561 goes to 280, and zooming in again gives 560. A panel of 5
    // would become 2 and is refused.
    const int width = RysPanel->width() / 2;
    if (width < 3) {
        ZoomOutBtn->setEnabled(false);
        return;
    }
    QScrollBar* hbar = ScrollBox->horizontalScrollBar();
    QScrollBar* vbar = ScrollBox->verticalScrollBar();
    const int x = hbar->value(), y = vbar->value();
    SetPanelWidth(width);
    hbar->setValue(x / 2);
    vbar->setValue(y / 2);
    ZoomInBtn->setEnabled(true);
}

void TRysForm::ZoomWinBtnClick()
{
    if (ZoomWinBtn->isChecked()) {
        // setChecked emits no clicked signal, so the other mode's handler does not run. Its cursor
        // and press handler are simply overwritten below.
        MoveWinBtn->setChecked(false);
        RysBox->setCursor(ProgramCursor(&TCursorsData::ZoomCur, Qt::CrossCursor));
        RysBox->OnMouseDown = [this](auto b, auto bs, int x, int y) { RysBoxZoomMouseDown(b, bs, x, y); };
    } else {
        EndMouseMode();
    }
}

void TRysForm::MoveWinBtnClick()
{
    if (MoveWinBtn->isChecked()) {
        ZoomWinBtn->setChecked(false);
        RysBox->setCursor(ProgramCursor(&TCursorsData::HandCur, Qt::OpenHandCursor));
        RysBox->OnMouseDown = [this](auto b, auto bs, int x, int y) { RysBoxMoveMouseDown(b, bs, x, y); };
    } else {
        EndMouseMode();
    }
}

void TRysForm::EndMouseMode()
{
    RysBox->unsetCursor();
    RysBox->OnMouseDown = nullptr;
    RysBox->OnMouseMove = nullptr;
    RysBox->OnMouseUp = nullptr;
}

void TRysForm::RysBoxZoomMouseDown(Qt::MouseButton button, Qt::MouseButtons, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    // Both corners start at the press, and nothing is shown until the first move.
    zoomX1_ = zoomX2_ = x;
    zoomY1_ = zoomY2_ = y;
    zoomDrawn_ = false;
    RysBox->OnMouseMove = [this](auto b, auto bs, int mx, int my) { RysBoxZoomMouseMove(b, bs, mx, my); };
    RysBox->OnMouseUp = [this](auto b, auto bs, int mx, int my) { RysBoxZoomMouseUp(b, bs, mx, my); };
}

void TRysForm::RysBoxZoomMouseMove(Qt::MouseButton, Qt::MouseButtons buttons, int x, int y)
{
    // A move without the left button means the release never reached the box, so the drag is
    // dropped without zooming.
    if (!(buttons & Qt::LeftButton)) {
        zoomDrawn_ = false;
        EndMouseMode();
        RysBox->update();
        return;
    }
    zoomX2_ = x;
    zoomY2_ = y;
    zoomDrawn_ = true;
    RysBox->update();
}

void TRysForm::RysBoxZoomMouseUp(Qt::MouseButton, Qt::MouseButtons, int, int)
{
    RysBox->OnMouseMove = nullptr;
    RysBox->OnMouseUp = nullptr;
    zoomDrawn_ = false;
    // Uses the corner stored by the last move; the position of the release itself is not read.
    ZoomToRect();
    RysBox->update();
}

// The dragged rectangle fills the scroll box, within the widest panel.
void TRysForm::ZoomToRect()
{
    const QRect r = ZoomRect().normalized();
    // The smaller ratio lets the whole rectangle fit. A 200 x 100 rectangle in a 600 x 400 scroll
    // box gives min(4, 3) = 3, so a box 800 wide becomes 2400.
    double h = std::min(double(ScrollBox->height()) / (r.height()),
                        double(ScrollBox->width()) / (r.width()));
    int width = int(std::lround(RysBox->width() * h));
    if (width > kMaxZoomWinWidth) {
        // The factor must shrink along with the width, as the scroll positions below use it too. A
        // box of 8128 at factor 8 would be 65024 wide, so the factor falls to 4 and the width to
        // 32512.
        h = h * kMaxZoomWinWidth / width;
        width = int(std::lround(RysBox->width() * h));
    }
    SetPanelWidth(width);
    ScrollBox->horizontalScrollBar()->setValue(int(std::lround(r.left() * h)));
    ScrollBox->verticalScrollBar()->setValue(int(std::lround(r.top() * h)));
}

// --- panning --------------------------------------------------------------------

void TRysForm::RysBoxMoveMouseDown(Qt::MouseButton button, Qt::MouseButtons, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    // The grabbed point in box pixels; it stays fixed for the whole drag.
    moveStart_ = QPoint(x, y);
    RysBox->OnMouseMove = [this](auto b, auto bs, int mx, int my) { RysBoxMoveMouseMove(b, bs, mx, my); };
    RysBox->OnMouseUp = [this](auto b, auto bs, int mx, int my) { RysBoxMoveMouseUp(b, bs, mx, my); };
}

void TRysForm::RysBoxMoveMouseMove(Qt::MouseButton, Qt::MouseButtons, int x, int y)
{
    // Moving the bars shifts the box under the pointer, which can bring further moves or a paint;
    // moves arriving meanwhile are ignored.
    if (moving_ || painting_)
        return;
    const QScopedValueRollback<bool> moving(moving_, true);
    QScrollBar* hbar = ScrollBox->horizontalScrollBar();
    QScrollBar* vbar = ScrollBox->verticalScrollBar();
    // Brings the grabbed point back under the pointer. Grabbed at 100 with the bar at 50, a
    // pointer at 80 sets the bar to 70; the box moves 20 left, and the pointer is over 100 again.
    // That is why moveStart_ needs no update.
    hbar->setValue(std::clamp(moveStart_.x() + hbar->value() - x, 0, hbar->maximum()));
    vbar->setValue(std::clamp(moveStart_.y() + vbar->value() - y, 0, vbar->maximum()));
}

void TRysForm::RysBoxMoveMouseUp(Qt::MouseButton, Qt::MouseButtons, int, int)
{
    RysBox->OnMouseMove = nullptr;
    RysBox->OnMouseUp = nullptr;
}

// --- saving ---------------------------------------------------------------------

void TRysForm::SaveAsActExecute()
{
    // A pump's name may hold a "/", which would name a folder.
    SaveDialog->selectFile(Format(QStringLiteral("%s.dxf"), SafeFileName(drawingName_)));
    // Drawing is tested after the dialog closes, so a pointer cleared while it was open is
    // noticed.
    if (SaveDialog->exec() != QDialog::Accepted || SaveDialog->selectedFiles().isEmpty() || !Drawing)
        return;
    try {
        Drawing->SaveToFile(SaveDialog->selectedFiles().first());
    } catch (const std::exception& e) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(e.what()));
    }
}

// Drawing and name are set before the window is shown, so the first paint already has them. The
// caller must keep the drawing alive while the form can paint or save it. The form is deleted with
// its owner; with a null owner that falls to the caller.
TRysForm* ShowRysForm(QWidget* owner, TDXFDrawing* drawing, const QString& name)
{
    auto* form = new TRysForm(owner);
    form->Drawing = drawing;
    form->SetDrawingName(name);
    form->show();
    form->FitToWindow();
    return form;
}
