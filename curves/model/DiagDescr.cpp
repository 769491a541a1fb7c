#include "DiagDescr.h"

#include "AxisLabels.h"
#include "CanvasRoutines.h"
#include "CustomDiagram.h"
#include <algorithm>
#include <cmath>

#include "DiagFun.h"
#include "SpecDrawData.h"

#include <QPainter>

TDiagDescr::TDiagDescr(TComponent* owner)
    : TDiagItem(owner), font_(QStringLiteral("Arial")),
      fontHeight_(std::make_unique<TScalableDrawUnit>())
{
    fontHeight_->SetDefaultVal(4);
    fontHeight_->SetDefUnit(duPart);
    fontHeight_->SetMin(6);
    fontHeight_->SetMinUnit(duPixel);
    fontHeight_->SetCheckMin(true);
    fontHeight_->OnChange = [this](QObject*) { InvalidateDiagram(); };
}

TDiagDescr::~TDiagDescr()
{
    SetDiagram(nullptr);
}

bool TDiagDescr::GetIsOn() const
{
    return funct_ ? funct_->GetIsOn() : true;
}

void TDiagDescr::Notification(TComponent* component, TOperation operation)
{
    TDiagItem::Notification(component, operation);
    if (operation == opRemove && component == funct_)
        funct_ = nullptr;
}

void TDiagDescr::SetX(double value) { x_ = value; InvalidateDiagram(); }
void TDiagDescr::SetY(double value) { y_ = value; InvalidateDiagram(); }
void TDiagDescr::SetText(const QString& value) { text_ = value; InvalidateDiagram(); }
void TDiagDescr::SetDirection(double value) { direction_ = value; InvalidateDiagram(); }
void TDiagDescr::SetFont(const QFont& value) { font_ = value; InvalidateDiagram(); }
void TDiagDescr::SetParentFont(bool value) { parentFont_ = value; InvalidateDiagram(); }
void TDiagDescr::SetFontColor(const QColor& value) { fontColor_ = value; InvalidateDiagram(); }

void TDiagDescr::SetFunct(TDiagFun* value)
{
    if (funct_)
        funct_->RemoveFreeNotification(this);
    funct_ = value;
    if (funct_)
        funct_->FreeNotification(this);
    InvalidateDiagram();
}

void TDiagDescr::SetFontHeight(TScalableDrawUnit* value)
{
    if (value)
        fontHeight_->Assign(value);
    InvalidateDiagram();
}

void TDiagDescr::Draw(TSpecDrawData& drawData, bool mono)
{
    if (!drawData.Canvas)
        return;
    QPainter& canvas = *drawData.Canvas;
    canvas.save();
    canvas.setBrush(Qt::NoBrush);
    QColor color = Qt::black; // the diagram's font is black
    if (!parentFont_) {
        QFont font = font_;
        if (mono)
            font.setStyleStrategy(QFont::NoAntialias);
        canvas.setFont(font);
        drawData.SetFontHeight(*fontHeight_);
        if (!mono)
            color = fontColor_;
    }
    canvas.setPen(QPen(color));
    if (direction_ == 0)
        DrawInside(drawData);
    else
        drawData.TextOut(text_, 0, x_, y_, 0, direction_);
    canvas.restore();
}

namespace {

// rect moved along its line off the captions already written that it
// meets, to half its height from the one it met: to the left where area
// leaves room, else to the right.
QRectF ClearOfCaptions(QRectF rect, const std::vector<QRectF>& written, const QRectF& area)
{
    const double gap = rect.height() / 2;
    for (size_t tries = 0; tries <= written.size(); ++tries) {
        const auto met = std::find_if(written.begin(), written.end(),
                                      [&](const QRectF& other) { return rect.intersects(other); });
        if (met == written.end())
            break;
        const double left = met->left() - gap - rect.width();
        rect.moveLeft(left >= area.left() ? left : met->right() + gap);
    }
    return rect;
}

} // namespace

// A level text is moved inside the diagram's area, as the axis labels are,
// so a unit longer than its place ("Q [m3/min]" at 85 %) is not cut, and
// off the captions written before it, so that narrower than the window (a
// printed box) two neighbours do not run into each other.
void TDiagDescr::DrawInside(TSpecDrawData& drawData) const
{
    QPainter& canvas = *drawData.Canvas;
    double x = 0, y = 0, left = 0, top = 0, right = 0, bottom = 0;
    drawData.WorldToDevF(x_, y_, x, y);
    drawData.WorldToDevF(0, 100, left, top);
    drawData.WorldToDevF(100, 0, right, bottom);
    const QRectF rect(x, y, CanvasTextWidth(canvas, text_), CanvasTextHeight(canvas, text_));
    // The area, no further than the device itself shows.
    const QRectF area = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized()
                            & QRectF(canvas.viewport()).adjusted(0, 0, -1, -1);
    QRectF placed = FitAxisLabels({{text_, rect}}, area).front().Rect;
    if (TCustomDiagram* diagram = GetDiagram()) {
        placed = ClearOfCaptions(placed, diagram->CaptionsWritten(), area);
        diagram->AddCaptionWritten(placed);
    }
    CanvasTextOut(canvas, int(std::nearbyint(placed.left())), int(std::nearbyint(placed.top())), text_, 0);
}
