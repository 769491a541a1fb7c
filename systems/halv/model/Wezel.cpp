/*
 * Draws a schematic node and gets its energy line from the task HalvZadOf finds, so the node
 * stores no head of its own.
 */
#include "Wezel.h"

#include "ClassRegistry.h"
#include "PPZ_HalvZad.h"
#include "SchemaLabels.h"

namespace {
const TClassRegistration<TWezel> registerWezel;
} // namespace

TWezel::TWezel(TComponent* AOwner) : TZadComponent(AOwner) {}

TWezel::~TWezel()
{
    delete ChartWindow.data();
}

double TWezel::Head() const
{
    TPPZ_HalvZad* task = HalvZadOf(this);
    // Without a task the head reads 0, so Pressure() then returns minus Rz_wezla.
    return task ? task->NodeHead(this) : 0;
}

double TWezel::HeadCurveAt(double q) const
{
    TPPZ_HalvZad* task = HalvZadOf(this);
    return task ? task->NodeHeadAt(this, q) : 0;
}

void TWezel::Draw(QPainter& painter, TSchemaLabels& labels, int x, int y, const QString& label) const
{
    TSchemaPenScope scope(painter);
    labels.AddNode({x, y}, 5, {x - 10, y - 18}, label);
    painter.setPen(SchemaPen(Selected));
    painter.setBrush(Qt::red);
    painter.drawEllipse(QPoint(x, y), 5, 5);
}
