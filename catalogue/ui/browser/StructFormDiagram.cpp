// The working-area diagram of the structure window: its set-up, the
// pointer read-out and a click on an area.
#include "browser/StructForm.h"

#include "browser/StructAreas.h"
#include "browser/StructFilter.h"
#include "DataSet.h"
#include "DiagDescr.h"
#include "Diagram.h"
#include "DiagFunction.h"
#include "Field.h"
#include "FlowUnits.h"
#include "MessageEvent.h"
#include "PompPrzeglForm.h"
#include "SpecDrawData.h"
#include "SysUtils.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolTip>
#include <functional>

// Builds the diagram, its menu, its labels and the function DF1, then hands the diagram and DF1 to
// areas_. The menu lambdas are connected before areas_ exists, which works because they read it
// through this only when the user picks an item.
void TStructForm::CreateDiagram()
{
    DiagramObsz = new TDiagram(this);
    DiagramObsz->setObjectName(QStringLiteral("DiagramObsz"));
    DiagramObsz->SetGridLeft(15);
    DiagramObsz->SetGridRight(95);
    DiagramObsz->SetGridBottom(12);
    DiagramObsz->SetGridTop(95);
    DiagramObsz->SetDrawGridBk(true);
    DiagramObsz->SetGridBkColor(ColorFromNumber(16777181));
    DiagramObsz->SetBackColor(Qt::white);
    DiagramObsz->SetGridColor(Qt::black);
    DiagramObsz->SetGridType(dgtDotGrSolidFr);
    DiagramObsz->SetDoubleBuffered(true);
    // Without tracking, Qt sends move events only while a button is held, and the pointer read-out
    // would stand still.
    DiagramObsz->setMouseTracking(true);
    DiagramObsz->installEventFilter(this);
    // The actions are the window's own: the saver finds their check states by name.
    auto* popup = new QMenu(this);
    const auto check = [this, popup](const char* name, const QString& caption) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        popup->addAction(action);
        return action;
    };
    mnuDiagTylkoObwodki = check("mnuDiagTylkoObwodki", QStringLiteral("Tylko obwódki"));
    mnuDiagPokazCharak = check("mnuDiagPokazCharak", QStringLiteral("Pokaż charakterystyki"));
    // The triggered signal comes when the user picks the item, not when code calls setChecked, so
    // a check state set from code does not run these lambdas.
    connect(mnuDiagTylkoObwodki, &QAction::triggered, this, [this](bool on) {
        areas_->SetOutlineOnly(on);
        DiagramObsz->Repaint();
    });
    connect(mnuDiagPokazCharak, &QAction::triggered, this, [this](bool on) {
        areas_->ShowAreaCurves(on);
        DiagramObsz->Repaint();
    });
    DiagramObsz->SetPopupMenu(popup);
    const auto label = [this](const QString& text, double x, double y, double direction = 0) {
        auto* d = new TDiagDescr(components_.get());
        d->SetDiagram(DiagramObsz);
        d->SetText(text);
        d->SetX(x);
        d->SetY(y);
        d->SetDirection(direction);
        return d;
    };
    label(QStringLiteral("[m]"), 8.5, 96);
    label(QStringLiteral("Wysokość podnoszenia - H"), 3, 33, 90);
    label(QStringLiteral("Przepływ - Q"), 40, 7);
    // The unit label is the one kept in a member, because CharViewResize replaces this starting
    // text with the user's flow unit.
    FlowUnitDescr = label(QStringLiteral("[m3/h]"), 91, 12);
    DF1 = new TDiagFunction(components_.get());
    DF1->SetDiagram(DiagramObsz);
    DF1->SetColor(Qt::darkGreen);
    DF1->SetYScaleCol(12);
    DF1->SetDecYScale(1);
    DF1->SetFirstDescr(true);
    DF1->SetLastDescr(false);
    areas_ = std::make_unique<TStructAreas>(DiagramObsz, DF1);
}

// The handlers run before the diagram sees the event, and the answer is left to the base class, so
// handling a move or click here does not by itself consume it. Only the left button selects.
bool TStructForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == DiagramObsz && e->type() == QEvent::Resize)
        CharViewResize();
    if (watched == DiagramObsz && e->type() == QEvent::MouseMove)
        DiagramObszMouseMove(static_cast<QMouseEvent*>(e)->position().toPoint());
    if (watched == DiagramObsz && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        DiagramObszMouseDown(static_cast<QMouseEvent*>(e)->position().toPoint());
    return TVuxForm::eventFilter(watched, e);
}

bool TStructForm::event(QEvent* e)
{
    if (e->type() == TMessageEvent::TypeOf(WM_UNITSCHANGED)) {
        // CharViewResize changes the scale and the label but does not repaint, so the repaint has
        // to follow it.
        CharViewResize();
        DiagramObsz->Repaint();
        return true;
    }
    return TVuxForm::event(e);
}

void TStructForm::DiagramObszMouseMove(QPoint pos)
{
    // When pos or its surroundings cannot be converted, the method leaves at once and the
    // read-outs keep their last values.
    TRealPointRec p{};
    TRealRect near{};
    if (!WorldAt(pos, p) || !WorldNear(pos, near))
        return;
    labQVal->setText(FlowResultText(p.X));
    labHVal->setText(FixedFloat(p.Y, 2));
    TWCharInfo* curve = areas_->CurveAt(near, AreaCurvesShown());
    // A curve under the pointer wins over the area behind it: -1 then stands for no area.
    const int area = curve ? -1 : areas_->AreaAt(near, p.X, p.Y);
    // Both hover calls are made before their answers are tested. Joined directly with ||, a change
    // of curve would skip HoverArea and leave the old area marked.
    const bool curveChanged = areas_->HoverCurve(curve);
    const bool areaChanged = areas_->HoverArea(area, mnuDiagTylkoObwodki->isChecked());
    if (!curveChanged && !areaChanged)
        return;
    // Reached only when the hovered thing changed, so moving about inside one area causes no
    // repaint. The old tip is taken down before the new text is set.
    QToolTip::hideText();
    const TStructAreas::TArea* hovered = areas_->AreaOrField(area);
    DiagramObsz->setToolTip(curve ? curve->PumpName() : hovered ? hovered->Descr : QString());
    DiagramObsz->setCursor(hovered ? Qt::PointingHandCursor : Qt::ArrowCursor);
    DiagramObsz->Repaint();
}

// The flow axis in the user's flow unit.
void TStructForm::CharViewResize()
{
    // The factor is the reciprocal of one user unit in m3/h: if FlowUnitToM3h(1) gives 3.6, it is
    // 1 / 3.6, about 0.278.
    DiagramObsz->SetXJednostki(1 / FlowUnitToM3h(1));
    FlowUnitDescr->SetText(GetFlowUnitLabel());
}

// Uses the same hit test and the same precedence as the mouse move, so a click selects what the
// pointer was showing: a curve first, then a field by its bookmark, then an area by its key.
void TStructForm::DiagramObszMouseDown(QPoint pos)
{
    TRealPointRec p{};
    TRealRect near{};
    if (!WorldAt(pos, p) || !WorldNear(pos, near))
        return;
    TWaitCursor wait;
    if (TWCharInfo* curve = areas_->CurveAt(near, AreaCurvesShown())) {
        SelectByBookmark(curve->Bookmark());
        return;
    }
    const int area = areas_->AreaAt(near, p.X, p.Y);
    if (areas_->IsField(area))
        SelectByBookmark(areas_->AreaOrField(area)->Bookmark);
    else
        SelectByArea(area);
}

bool TStructForm::AreaCurvesShown() const
{
    // The item can stay checked while it is disabled, so both states are needed before curves take
    // part in the hit test.
    return mnuDiagPokazCharak->isChecked() && mnuDiagPokazCharak->isEnabled();
}

// Answers false when DF1 has no draw data or when the conversion throws a std::exception. The
// caller must not use p then.
bool TStructForm::WorldAt(QPoint pos, TRealPointRec& p) const
{
    TSpecDrawData* draw = DF1->GetDrawData();
    if (!draw)
        return false;
    try {
        draw->DevToWorld(pos, p);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// The world square of two pixels either side of pos.
bool TStructForm::WorldNear(QPoint pos, TRealRect& r) const
{
    constexpr int kReach = 2;
    TRealPointRec a{}, b{};
    if (!WorldAt(pos - QPoint(kReach, kReach), a) || !WorldAt(pos + QPoint(kReach, kReach), b))
        return false;
    // Pixel rows grow downwards and world Y usually upwards, so the corners are sorted: left, top,
    // right, bottom, with the larger Y as top. For pos (100, 50) the pixels are (98, 48) and (102,
    // 52); if they convert to (10, 42) and (11, 40), r is {10, 42, 11, 40}.
    r = TRealRect{std::min(a.X, b.X), std::max(a.Y, b.Y), std::max(a.X, b.X), std::min(a.Y, b.Y)};
    return true;
}

void TStructForm::SelectByArea(int area)
{
    // An index past the list gives nullptr. With 5 areas, 5 is turned away here, while 4 and also
    // -1 go on to AreaOrField, and a null answer ends the method.
    const TStructAreas::TArea* found = area < int(areas_->Areas().size()) ? areas_->AreaOrField(area) : nullptr;
    if (!found || areas_->Field().isEmpty())
        return;
    // Capturing by reference is sound because SelectPumpRow calls the lambda before it returns.
    SelectPumpRow([&](TDataSet& a) { return a.Locate(areas_->Field(), {found->Key}); });
}

void TStructForm::SelectByBookmark(const TBookmark& bookmark)
{
    SelectPumpRow([&](TDataSet& a) {
        // A bookmark that is no longer valid counts as not found, so the selection stays as it is.
        if (!a.BookmarkValid(bookmark))
            return false;
        a.GotoBookmark(bookmark);
        return true;
    });
}

// The row find moves the browser's table to gives its keys ID1...ID8; the
// table goes back, the tree node of those keys is selected (which filters
// the table to it) and the table moves to the row of those keys.
void TStructForm::SelectPumpRow(const std::function<bool(TDataSet&)>& find)
{
    TDataSet* a = browser_ ? browser_->TableA() : nullptr;
    if (!a)
        return;
    QStringList values;
    QString keyFields;
    // Controls stay disabled until the table is back on its saved row, so they do not follow the
    // detour.
    a->DisableControls();
    const TBookmark saved = a->GetBookmark();
    const bool found = find(*a);
    // The keys must be read before the table goes back. A missing ID field is left out of both
    // lists, which keeps them in step: with only ID1 and ID3 present, keyFields is "ID1;ID3" and
    // values holds two entries.
    if (found)
        for (int i = 1; i <= 8; ++i)
            if (TField* id = a->FindField(QStringLiteral("ID%1").arg(i))) {
                values << a->GetFieldString(*id).trimmed();
                keyFields += (keyFields.isEmpty() ? QString() : QStringLiteral(";")) + id->FieldName();
            }
    if (a->BookmarkValid(saved))
        a->GotoBookmark(saved);
    a->EnableControls();
    if (!found)
        return;
    SelectNode(StructNodeByValues(outline_, SelectedNode(), values));
    // The table is asked for again, since selecting the node may have changed it; the earlier
    // pointer is not used past this point.
    if (TDataSet* filtered = browser_ ? browser_->TableA() : nullptr) {
        QVariantList keys;
        for (const QString& v : values)
            keys << v;
        filtered->Locate(keyFields, keys);
    }
}
