/*
 * Draws a tank symbol with its label and deletes the tank's chart window together with the tank.
 */
#include "Zbiornik.h"

#include "ClassRegistry.h"
#include "SchemaLabels.h"

namespace {
const TClassRegistration<TZbiornik> registerZbiornik;
} // namespace

TZbiornik::TZbiornik(TComponent* AOwner) : TZadComponent(AOwner) {}

TZbiornik::~TZbiornik()
{
    delete ChartWindow.data();
}

void TZbiornik::Draw(QPainter& painter, TSchemaLabels& labels, int x, int y, const QString& label) const
{
    TSchemaPenScope scope(painter);
    labels.AddTank(QRect(QPoint(x - 5, y - 8), QPoint(x + 5, y + 5)), {x - 10, y - 20}, label);
    // The water starts at y - 5 while the walls start at y - 8, leaving 3 px of rim above it.
    painter.fillRect(QRect(QPoint(x - 5, y - 5), QPoint(x + 5, y + 5)), QColor(0, 255, 255));
    painter.setPen(SchemaPen(Selected));
    const QPoint outline[] = {{x - 5, y - 8}, {x - 5, y + 5}, {x + 5, y + 5}, {x + 5, y - 8}};
    painter.drawPolyline(outline, 4);
}
