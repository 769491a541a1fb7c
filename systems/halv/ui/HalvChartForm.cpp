/*
 * Builds the common part of a chart window: a stretching diagram on the left and a coloured panel
 * for check boxes and buttons on the right. Derived windows add curves, flow markers and boxes
 * through the protected helpers. The curves hold functions instead of stored points. Present and a
 * click on a box both end in ApplyChecks, which the derived window supplies, so it cannot be
 * called from this constructor.
 */
#include "HalvChartForm.h"

#include "PPZ_HalvZad.h"

#include "ChartExport.h"
#include "curvekinds/FuncCharData.h"
#include "Diagram.h"
#include "DiagFunction.h"
#include "pipeline/PipelineUi.h"
#include "SpecDrawData.h"
#include "WindowPlace.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

THalvChartForm::THalvChartForm(TPPZ_HalvZad& task) : task_(&task), items_(std::make_unique<TComponent>())
{
    // Closing the window also deletes it, so a plain pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* row = new QHBoxLayout(this);
    Diagram = MakeDiagram(this, QStringLiteral("Diagram"), 10, 10);
    Diagram->setMinimumSize(250, 250);
    row->addWidget(Diagram, 1);
    ChecksPanel = new QWidget(this);
    ChecksPanel->setAutoFillBackground(true);
    QPalette p = ChecksPanel->palette();
    p.setColor(QPalette::Window, QColor(0x24, 0x99, 0xB4));
    ChecksPanel->setPalette(p);
    checks_ = new QVBoxLayout(ChecksPanel);
    checks_->setAlignment(Qt::AlignTop);
    row->addWidget(ChecksPanel);
    AddLabel(items_.get(), Diagram, QStringLiteral("H [m]"), 2, 96);
    AddLabel(items_.get(), Diagram, QStringLiteral("Q [m3/h]"), 72, 4);
    resize(560, 360);
}

// Defined here because the header only forward-declares TComponent, and unique_ptr needs the full
// type to delete items_.
THalvChartForm::~THalvChartForm() = default;

TDiagFunction* THalvChartForm::Curve(const QColor& color, std::function<double(double q)> value)
{
    TDiagFunction* curve = AddCurve(items_.get(), Diagram, color);
    curve->OnValue = [value = std::move(value)](double q, double& y) { y = value(q); };
    return curve;
}

QCheckBox* THalvChartForm::Check(const QString& text, const QString& hint)
{
    auto* box = new QCheckBox(text, ChecksPanel);
    box->setToolTip(hint);
    box->setChecked(true);
    checks_->addWidget(box);
    // clicked comes from the user's clicks and not from setChecked, so a derived window can create
    // or preset its boxes without ApplyChecks running too early.
    connect(box, &QCheckBox::clicked, this, [this] { ApplyChecks(); });
    return box;
}

TDiagFunction* THalvChartForm::FlowMarker(TDiagFunction* scale, std::function<double()> flow, bool circle,
                                          std::function<double()> head)
{
    TDiagFunction* marker = AddCurve(items_.get(), Diagram, Qt::red);
    marker->SetFunScale(scale);
    // The function keeps the pointer scale, so that curve must live as long as the marker. Flow
    // and head are asked for at every drawing, which keeps the marker in step with the model.
    marker->OnDraw = [scale, flow = std::move(flow), circle, head = std::move(head)](TDiagFun*, TSpecDrawData& d,
                                                                                      bool& defaultDraw) {
        defaultDraw = false;
        const double q = flow();
        d.Line(q, 0, q, scale->GetMaxYR());
        // head is called only when a circle is wanted, so it may stay empty otherwise; calling an
        // empty std::function would throw. Without a canvas the circle is left out.
        if (circle && d.Canvas) {
            int x = 0, y = 0;
            d.WorldToDev(q, head(), x, y);
            d.Canvas->drawEllipse(QPoint(x, y), 4, 4);
        }
    };
    marker->SetOwnerDraw(true);
    return marker;
}

void THalvChartForm::AddCopyButton()
{
    auto* copy = new QPushButton(QStringLiteral("Kopiowanie wykresu do schowka"), ChecksPanel);
    checks_->addWidget(copy);
    // The size is read at the click, so the diagram is copied at the size of the whole window,
    // panel width included.
    connect(copy, &QPushButton::clicked, this,
            [this] { CopyChartToClipboard(size(), [this](QPainter& p) { PaintTo(p, size()); }); });
}

void THalvChartForm::PaintTo(QPainter& painter, const QSize& size) const
{
    Diagram->PaintTo(painter, QRect(QPoint(0, 0), size), false);
}

void THalvChartForm::Present()
{
    ShowInFront(this);
    ApplyChecks();
}

void THalvChartForm::FollowRange(TDiagFunction* curve, const TFuncCharData* data)
{
    // Without data the whole range is switched on and the old limits stay set but unused; with
    // data it is switched off first and both limits are renewed.
    curve->SetWholeRng(!data);
    if (!data)
        return;
    curve->SetMinXRDraw(data->GetQMin());
    curve->SetMaxXRDraw(data->GetQMax());
}
