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
#include "PompPrzeglForm.h"
#include "SpecDrawData.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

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
    DiagramObsz->setMouseTracking(true);
    DiagramObsz->installEventFilter(this);
    auto* popup = new QMenu(this);
    mnuDiagTylkoObwodki = popup->addAction(QStringLiteral("Tylko obwódki"));
    mnuDiagTylkoObwodki->setCheckable(true);
    mnuDiagPokazCharak = popup->addAction(QStringLiteral("Pokaż charakterystyki"));
    mnuDiagPokazCharak->setCheckable(true);
    connect(mnuDiagTylkoObwodki, &QAction::triggered, this, [this] {
        photosShown_ = false;
        ShowPhotos();
    });
    connect(mnuDiagPokazCharak, &QAction::triggered, this, [this] {
        photosShown_ = false;
        ShowPhotos();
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

void TStructForm::DiagramObszMouseMove(QPoint pos)
{
    TRealPointRec p{};
    if (!WorldAt(pos, p))
        return;
    labQVal->setText(QString::number(M3hToFlowUnit(p.X), 'f', 2));
    labHVal->setText(QString::number(p.Y, 'f', 2));
    const int area = areas_->AreaAt(p.X, p.Y);
    DiagramObsz->setToolTip(area >= 0 ? areas_->Areas()[size_t(area)]->Descr : QString());
    DiagramObsz->setCursor(area >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The flow axis in the user's flow unit.
void TStructForm::CharViewResize()
{
    DiagramObsz->SetXJednostki(1 / FlowUnitToM3h(1));
    FlowUnitDescr->SetText(GetFlowUnitLabel());
}

void TStructForm::DiagramObszMouseDown(QPoint pos)
{
    TRealPointRec p{};
    if (!WorldAt(pos, p))
        return;
    const int area = areas_->AreaAt(p.X, p.Y);
    if (area >= 0)
        SelectByArea(area);
}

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

void TStructForm::SelectByArea(int area)
{
    TDataSet* a = browser_ ? browser_->TableA() : nullptr;
    if (!a || area < 0 || area >= int(areas_->Areas().size()) || areas_->Field().isEmpty())
        return;
    QStringList values;
    QString keyFields;
    a->DisableControls();
    const TBookmark saved = a->GetBookmark();
    const bool found = a->Locate(areas_->Field(), {areas_->Areas()[size_t(area)]->Key});
    if (found)
        for (int i = 1; i <= 8; ++i)
            if (TField* id = a->FindField(QStringLiteral("ID%1").arg(i))) {
                values << a->GetFieldString(*id).trimmed();
                keyFields += (keyFields.isEmpty() ? QString() : QStringLiteral(";")) + id->FieldName();
            }
    a->GotoBookmark(saved);
    a->EnableControls();
    if (!found)
        return;
    SelectNode(StructNodeByValues(outline_, SelectedNode(), values));
    if (TDataSet* filtered = browser_ ? browser_->TableA() : nullptr) {
        QVariantList keys;
        for (const QString& v : values)
            keys << v;
        filtered->Locate(keyFields, keys);
    }
}
