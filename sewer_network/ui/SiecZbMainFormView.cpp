// The editor's drawing area: the view rectangle, scroll bars, painting,
// the mouse tools, printing and the image export.
#include "SiecZbMainForm.h"

#include "SiecZbPages.h"
#include "SiecZbPlanView.h"
#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"

#include "PlaneGeometry.h"
#include "SaveFile.h"
#include "SpecDrawData.h"
#include "SysUtils.h"
#include "dxf/DXFDraws.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QSvgGenerator>
#include <cmath>

namespace {
constexpr int HitPixels = 3;   // the mouse hits within 3 pixels
constexpr int DragPixels = 4;  // a drag starts beyond 4 pixels
constexpr int BandPixels = 5;  // a smaller rubber band is dropped
} // namespace

// ---- view ----

void TSiecZbMainForm::SetView(TRealRect r)
{
    // The rectangle is only ever enlarged, with the left and top edges fixed. An 800 x 400 area
    // has the ratio 0.5: a request 100 wide and 100 high becomes 200 x 100, one 100 wide and 10
    // high becomes 100 x 50. The 1 x 1 minimum prevents a division by zero, and an empty or
    // inverted rectangle leaves the view unchanged.
    const QSize area = Plan->size().expandedTo({1, 1});
    const double ratio = double(area.height()) / area.width();
    const double w = r.Right - r.Left, h = r.Top - r.Bottom;
    if (w <= 0 || h <= 0)
        return;
    if (h / w > ratio)
        r.Right = r.Left + h / ratio;
    else
        r.Bottom = r.Top - w * ratio;
    // The view and the area size it was made for are stored together, because AreaResized()
    // derives the scale from the pair.
    view_ = r;
    areaSize_ = area;
    UpdateScrollBars();
    RepaintPlan();
}

void TSiecZbMainForm::FitPlan()
{
    if (task_)
        SetView(task_->PlanWorldRect());
}

void TSiecZbMainForm::AreaResized()
{
    // The scale stays once the plan is on screen: the view grows with the
    // area. Before that the area has no size of its own, so the plan fits it.
    const QSize now = Plan->size().expandedTo({1, 1});
    if (Plan->isVisible() && areaSize_.isValid() && !areaSize_.isEmpty()) {
        // Metres per pixel are kept: 100 m shown in 500 pixels become 120 m in 600 pixels, with
        // the upper left corner in place.
        TRealRect r = view_;
        r.Right = r.Left + (view_.Right - view_.Left) * now.width() / areaSize_.width();
        r.Bottom = r.Top - (view_.Top - view_.Bottom) * now.height() / areaSize_.height();
        SetView(r);
    } else {
        FitPlan();
    }
}

void TSiecZbMainForm::MapContext(TSpecDrawData& dd, const QRect& device) const
{
    dd.SetMapping(view_, device);
}

QPoint TSiecZbMainForm::WorldToDevice(double x, double y) const
{
    // The mapping is built afresh from view_ and the area on each call, so no stored
    // transformation can go stale when either changes. DeviceToWorld() does the same in the other
    // direction.
    TSpecDrawData dd;
    MapContext(dd, Plan->rect());
    int px = 0, py = 0;
    dd.WorldToDev(x, y, px, py);
    return {px, py};
}

TRealPointRec TSiecZbMainForm::DeviceToWorld(QPoint p) const
{
    TSpecDrawData dd;
    MapContext(dd, Plan->rect());
    TRealPointRec w;
    dd.DevToWorld(p, w);
    return w;
}

// World Y grows upwards and device y downwards, so the corners are sorted into left, top, right,
// bottom. As the margin is given in pixels, the hit tolerance looks the same at every zoom.
TRealRect TSiecZbMainForm::MouseRect(QPoint p, int pixels) const
{
    const TRealPointRec a = DeviceToWorld(p - QPoint(pixels, pixels));
    const TRealPointRec b = DeviceToWorld(p + QPoint(pixels, pixels));
    return {std::min(a.X, b.X), std::max(a.Y, b.Y), std::max(a.X, b.X), std::min(a.Y, b.Y)};
}

void TSiecZbMainForm::ZoomAbout(TRealPointRec c, double factor)
{
    SetView({c.X + factor * (view_.Left - c.X), c.Y + factor * (view_.Top - c.Y), c.X + factor * (view_.Right - c.X),
             c.Y + factor * (view_.Bottom - c.Y)});
}

// Setting a bar's range or value can make it report a scroll. scrolling_ makes Scrolled() ignore
// such reports, and it also stops this method while Scrolled() itself is changing the view.
void TSiecZbMainForm::UpdateScrollBars()
{
    if (!task_ || scrolling_)
        return;
    scrolling_ = true;
    const TRealPointRec topLeft = task_->WorldToPlan(view_.Left, view_.Top);
    const double viewW = view_.Right - view_.Left, viewH = view_.Top - view_.Bottom;
    const int thumb = style()->pixelMetric(QStyle::PM_ScrollBarSliderMin);
    // Bars count in whole plan units from the plan's left or top edge. A plan of 1000 with a view
    // of 200 gives the range 0 to 800 and a single step of 10. When the view covers the plan the
    // bar is disabled with the range 0 to 0. The range must precede the value, since the bar
    // clamps its value to the range in force.
    const auto setup = [&](QScrollBar* bar, double plan, double view, double position, int length) {
        bar->setEnabled(plan > view);
        bar->setRange(0, std::max(0, int(std::lround(plan - view))));
        bar->setPageStep(std::max(1, int(std::lround((length - 2 * thumb) * view / std::max(plan, 1e-9)))));
        bar->setSingleStep(std::max(1, int(std::ceil(view / 20))));
        bar->setValue(int(std::lround(position)));
    };
    setup(HScroll, task_->PlanSzer(), viewW, topLeft.X - task_->PlanLewa(), HScroll->width());
    // Plan Y grows upwards while the bar grows downwards, so the position is the distance below
    // the plan's top.
    setup(VScroll, task_->PlanWys(), viewH, task_->PlanGora() - topLeft.Y, VScroll->height());
    scrolling_ = false;
}

void TSiecZbMainForm::Scrolled()
{
    if (scrolling_ || !task_)
        return;
    // The size of the view is kept and only its corner is recomputed from the bars, the reverse of
    // the positions set in UpdateScrollBars().
    const double w = view_.Right - view_.Left, h = view_.Top - view_.Bottom;
    const TRealPointRec corner = task_->PlanToWorld(task_->PlanLewa() + HScroll->value(),
                                                    task_->PlanGora() - VScroll->value());
    // With the flag raised, SetView() does not write rounded positions back into the bars the user
    // is moving. A disabled bar stands at 0, which would pull the view to the plan's edge, so that
    // axis keeps its present position.
    scrolling_ = true;
    SetView({HScroll->isEnabled() ? corner.X : view_.Left, VScroll->isEnabled() ? corner.Y : view_.Top,
             (HScroll->isEnabled() ? corner.X : view_.Left) + w, (VScroll->isEnabled() ? corner.Y : view_.Top) - h});
    scrolling_ = false;
}

// ---- painting ----

void TSiecZbMainForm::RepaintPlan()
{
    Plan->InvalidatePlan();
}

void TSiecZbMainForm::PaintPlan(QPainter& painter)
{
    // The size comes from the painter's device and not from the widget, so the same code fills the
    // screen, a bitmap or an SVG drawing. The background is painted even without a task.
    const QRect device(0, 0, painter.device()->width(), painter.device()->height());
    painter.fillRect(device, SiecZbColours()[cl_szeTlo]);
    if (!task_)
        return;
    TSpecDrawData dd;
    dd.Canvas = &painter;
    MapContext(dd, device);
    task_->Paint(dd);
}

void TSiecZbMainForm::PaintOverlay(QPainter& painter)
{
    // A dragged station is shown through its outlet node, the same one that MouseMove() moves;
    // without an outlet nothing is drawn.
    if (gesture_ == TGesture::Drag && selected_) {
        TSpecDrawData dd;
        dd.Canvas = &painter;
        MapContext(dd, Plan->rect());
        TSiecZbElemAbstr* moved = selected_;
        if (auto* station = qobject_cast<TSiecZbPompow*>(moved))
            moved = station->Outlet();
        if (moved)
            moved->DrawGhost(dd);
    } else if (gesture_ == TGesture::Band) {
        painter.setPen(QPen(SiecZbColours()[cl_szeNieObliczone], 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(pressPoint_, bandEnd_).normalized());
    }
}

// ---- mouse ----

void TSiecZbMainForm::UpdateCursor()
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (tool_ == ToolMove)
        shape = Qt::OpenHandCursor;
    else if (tool_ == ToolZoomIn || tool_ == ToolZoomOut)
        shape = Qt::CrossCursor;
    else if (ActWezel->isChecked())
        shape = Qt::PointingHandCursor;
    Plan->setCursor(shape);
}

void TSiecZbMainForm::SetTool(TTool tool)
{
    tool_ = tool;
    // The list must follow the order of TTool, because the tool's value is used as the index.
    const QList<QAction*> buttons{ActZaznacz, ActPowieksz, ActPrzesun, ActPomniejsz};
    buttons.at(tool)->setChecked(true);
    UpdateCursor();
}

void TSiecZbMainForm::MousePress(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !task_)
        return;
    pressPoint_ = bandEnd_ = e->position().toPoint();
    const TRealPointRec world = DeviceToWorld(pressPoint_);
    switch (tool_) {
    case ToolSelect: {
        auto* node = qobject_cast<TSiecZbWezel*>(selected_.data());
        // Adding a branch needs a selected node to start from. The action works for one click: it
        // is switched off again, the new pipe's inlet is selected, and the early return keeps this
        // press from starting a drag.
        if (ActWezel->isChecked() && node) {
            TSiecZbRura* pipe = task_->AddBranch(node, world.X, world.Y);
            ActWezel->setChecked(false);
            UpdateCursor();
            SelectElement(pipe->Inlet());
            return;
        }
        if (task_->ResultMode() != 0)
            return; // the results show the selection they were opened on
        TSiecZbElemAbstr* hit = task_->FindElementAt(MouseRect(pressPoint_, HitPixels));
        SelectElement(hit);
        // Nodes and stations can be dragged, pipes and locked elements cannot. Press is only a
        // candidate for a drag, so a plain click selects without moving anything.
        const bool movable = qobject_cast<TSiecZbWezel*>(hit) || qobject_cast<TSiecZbPompow*>(hit);
        if (hit && movable && !hit->GetBlokPrzesun())
            gesture_ = TGesture::Press;
        break;
    }
    case ToolZoomIn:
        gesture_ = TGesture::Band;
        break;
    case ToolZoomOut:
        ZoomAbout(world, 1.1);
        break;
    case ToolMove:
        gesture_ = TGesture::Pan;
        // The world point under the cursor is held for the whole pan. The map and the grid are
        // switched off meanwhile, and the grid's setting is kept in panGrid_ so that
        // MouseRelease() or CancelMouse() can bring it back.
        panAnchor_ = world;
        panGrid_ = task_->RysSiat();
        task_->BeginUpdate();
        task_->SetRysMape(false);
        task_->SetRysSiat(false);
        task_->EndUpdate();
        break;
    }
}

void TSiecZbMainForm::MouseMove(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    // The position is kept even when no gesture is under way, because Wheel() zooms about it.
    mouseWorld_ = DeviceToWorld(p);
    if (task_) {
        const TRealPointRec plan = task_->WorldToPlan(mouseWorld_.X, mouseWorld_.Y);
        StatusX->setText(QStringLiteral("X = ") + FormatFloat(QStringLiteral("0.0"), plan.X));
        StatusY->setText(QStringLiteral("Y =") + FormatFloat(QStringLiteral("0.0"), plan.Y));
    }
    switch (gesture_) {
    case TGesture::Press:
        // Movement of up to 4 pixels on both axes still counts as a click; the fifth pixel on
        // either axis turns it into a drag, which is handled at once by falling through.
        if (std::abs(p.x() - pressPoint_.x()) <= DragPixels && std::abs(p.y() - pressPoint_.y()) <= DragPixels)
            return;
        gesture_ = TGesture::Drag;
        [[fallthrough]];
    case TGesture::Drag: {
        TSiecZbElemAbstr* sel = selected_;
        auto* node = qobject_cast<TSiecZbWezel*>(sel);
        if (auto* station = qobject_cast<TSiecZbPompow*>(sel))
            node = station->Outlet();
        // The node's coordinates change during the drag itself, but the task is told of it through
        // MarkChanged() only when the button is released.
        if (node) {
            node->X = mouseWorld_.X;
            node->Y = mouseWorld_.Y;
        }
        Plan->update();
        break;
    }
    case TGesture::Band:
        bandEnd_ = p;
        Plan->update();
        break;
    case TGesture::Pan: {
        // The view shifts by the distance between the anchor and the cursor, which brings the
        // anchor back under the cursor. With the anchor at 50 and the cursor at 60 the view moves
        // by -10, so the pixel that showed 60 shows 50.
        const double dx = panAnchor_.X - mouseWorld_.X, dy = panAnchor_.Y - mouseWorld_.Y;
        SetView({view_.Left + dx, view_.Top + dy, view_.Right + dx, view_.Bottom + dy});
        break;
    }
    case TGesture::None:
        break;
    }
}

void TSiecZbMainForm::MouseRelease(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const TGesture gesture = std::exchange(gesture_, TGesture::None);
    switch (gesture) {
    case TGesture::Drag:
        MouseMove(e);
        task_->MarkChanged();
        RefreshView();
        break;
    case TGesture::Band: {
        const QRect band = QRect(pressPoint_, e->position().toPoint()).normalized();
        Plan->update();
        // QRect counts both end pixels, so a band from x = 10 to x = 15 is 6 wide and passes. Both
        // sides must pass, hence a plain click with the zoom tool changes nothing. SetView() then
        // enlarges the band to the area's aspect, so all that was framed stays visible.
        if (band.width() > BandPixels && band.height() > BandPixels) {
            const TRealPointRec a = DeviceToWorld(band.topLeft()), b = DeviceToWorld(band.bottomRight());
            SetView({a.X, a.Y, b.X, b.Y});
        }
        break;
    }
    case TGesture::Pan:
        MouseMove(e);
        task_->SetRysMape(PlanPage->RysujMape->isChecked());
        task_->SetRysSiat(panGrid_);
        RepaintPlan();
        break;
    default:
        break;
    }
}

void TSiecZbMainForm::CancelMouse()
{
    // An interrupted pan must restore the map and the grid here, as its release will not do it
    // once the gesture is cleared. The view stays where the pan had brought it. Press and Drag are
    // left as they are.
    if (gesture_ == TGesture::Pan) {
        task_->SetRysMape(PlanPage->RysujMape->isChecked());
        task_->SetRysSiat(panGrid_);
        RepaintPlan();
    }
    if (gesture_ == TGesture::Band || gesture_ == TGesture::Pan)
        gesture_ = TGesture::None;
    Plan->update();
}

void TSiecZbMainForm::MouseDoubleClick(QMouseEvent* e)
{
    // No hit test is needed: the first press of the double click has already selected the pipe.
    if (e->button() == Qt::LeftButton && task_->ResultMode() == 0 && tool_ == ToolSelect
        && qobject_cast<TSiecZbRura*>(selected_.data()))
        OpenOpory();
}

void TSiecZbMainForm::Wheel(QWheelEvent* e)
{
    // Without Ctrl the event is left unhandled. The two factors are not exact inverses: a step in
    // and a step out give 0.9 * 1.1 = 0.99 of the former width.
    if (!(e->modifiers() & Qt::ControlModifier))
        return;
    ZoomAbout(mouseWorld_, e->angleDelta().y() > 0 ? 0.9 : 1.1);
    e->accept();
}

// ---- output ----

void TSiecZbMainForm::PrintPlan(QPrinter& printer, TSiecZbMapObszar area)
{
    QPainter painter(&printer);
    PrintPlanOn(painter, area);
}

void TSiecZbMainForm::PrintPlanOn(QPainter& painter, TSiecZbMapObszar area)
{
    // The selection is not printed; the task stays still meanwhile.
    TSiecZbElemAbstr* sel = selected_;
    // Only the element's own flag is cleared; selected_ stays. The guard sets the flag again and
    // ends the update even when painting throws.
    if (sel)
        sel->Selected = false;
    task_->BeginUpdate();
    const auto restore = qScopeGuard([&] {
        if (sel)
            sel->Selected = true;
        task_->EndUpdate();
    });
    const TRealRect world = area == szmoCale ? task_->PlanWorldRect() : view_;
    QRect page = painter.viewport();
    // The page rectangle is cut down to the aspect of the world rectangle before the mapping is
    // set, so both axes get the same scale.
    FitRectToAspect(page, world, true, true);
    painter.save();
    painter.setClipRect(page); // what lies outside the area stays off the page
    TSpecDrawData dd;
    dd.Canvas = &painter;
    dd.Printing = true;
    dd.SetMapping(world, page);
    task_->Paint(dd);
    painter.restore();
}

void TSiecZbMainForm::SaveImage(const QString& fileName)
{
    // The kind is chosen by the extension, whatever its case. The DXF is built from the task,
    // while SVG and BMP show the current view as on screen, the selection included.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("dxf")) {
        task_->BuildDxf()->SaveToFile(fileName);
    } else if (ext == QLatin1String("svg")) {
        SaveFileWith(fileName, [this](QIODevice& out) {
            QSvgGenerator svg;
            svg.setOutputDevice(&out);
            svg.setSize(Plan->size());
            svg.setViewBox(Plan->rect());
            // The painter is declared after the generator and so destroyed before it, which
            // finishes the drawing while the output device is still open.
            QPainter painter(&svg);
            PaintPlan(painter);
        });
    } else if (ext == QLatin1String("bmp")) {
        QImage image(Plan->size().expandedTo({1, 1}), QImage::Format_RGB32);
        {
            // The inner block ends the painter before the image is saved.
            QPainter painter(&image);
            PaintPlan(painter);
        }
        SaveFileWith(fileName, [&image](QIODevice& out) {
            if (!image.save(&out, "BMP"))
                throw EInOutError(QStringLiteral("Nie można zapisać obrazu"));
        });
    } else {
        throw EInOutError(QStringLiteral("Nieznany rodzaj obrazu „%1”: wybierz .dxf, .svg lub .bmp").arg(fileName));
    }
}

void TSiecZbMainForm::SaveImageAs()
{
    const QString name = AskSaveFileName(
        QString(), QStringLiteral("Plik AutoCAD DXF (*.dxf);;Rysunek SVG (*.svg);;Bitmapa (*.bmp)"));
    if (name.isEmpty())
        return;
    // An empty name means the question was cancelled. SaveImage() reports failures by exceptions,
    // which become messages here.
    try {
        SaveImage(name);
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
}
