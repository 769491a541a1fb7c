/*
 * Plots a tank's water level as a flat line and, for the delivery tank, the station's curve on the
 * same scale. The constructor sets the ranges and hooks a caption into the drawing of the level
 * line; ApplyChecks allows the station curve only where it belongs and is valid. ShowTankChart
 * creates the window once and afterwards presents the one stored in the tank.
 */
#include "PPZ_HalvZbioForm.h"

#include "PPZ_HalvZad.h"

#include "curvekinds/LaczSzCharData.h"
#include "Diagram.h"
#include "DiagFunction.h"
#include "SpecDrawData.h"

#include <QCheckBox>

TPPZ_HalvZbioForm::TPPZ_HalvZbioForm(TPPZ_HalvZad& task, TZbiornik& tank) : THalvChartForm(task), tank_(&tank)
{
    TZbiornik* t = tank_;
    TPPZ_HalvZad* z = task_;
    LevelFn = Curve(Qt::blue, [t](double) { return t->RzLu; });
    LevelFn->OnDraw = [t, z](TDiagFun*, TSpecDrawData& d, bool& defaultDraw) {
        // Set before the canvas test, so the line is still drawn when there is nothing to write
        // the text on.
        defaultDraw = true;
        if (!d.Canvas)
            return;
        int x = 0, y = 0;
        // The caption is anchored at the required flow and the water level, then raised 10 device
        // units to stay off the line.
        d.WorldToDev(z->GetQw(), t->RzLu, x, y);
        d.Canvas->drawText(x, y - 10, QStringLiteral("Rz lustra"));
    };
    LevelFn->SetOwnerDraw(true); // the text, then the line
    StationFn = Curve(Qt::red, [z](double q) { return z->CharUkladu->IsSumValid() ? z->CharUkladu->GetH(q) : 0; });
    StationFn->SetFunScale(LevelFn);
    Lustro = Check(QStringLiteral("Rzędna lustra"), QStringLiteral("Rzędna lustra "));
    Uklad = Check(QStringLiteral("Charakterystyka układu"), QStringLiteral("Charakterystyka układu"));
    Diagram->AdjustMaxXR(z->Qr_pompow);
    LevelFn->AdjustMaxYR(t->RzLu);
}

void TPPZ_HalvZbioForm::ApplyChecks()
{
    LevelFn->SetIsOn(Lustro->isChecked());
    // Both conditions gate the box, the curve and its range together, so an invalid sum leaves the
    // box greyed and the range source null.
    const bool station = tank_ == task_->GetZbiornikT() && task_->CharUkladu->IsSumValid();
    Uklad->setEnabled(station);
    StationFn->SetIsOn(station && Uklad->isChecked());
    FollowRange(StationFn, station ? task_->CharUkladu : nullptr);
    Diagram->Repaint();
}

TPPZ_HalvZbioForm* ShowTankChart(TPPZ_HalvZad& task, TZbiornik& tank)
{
    auto* form = qobject_cast<TPPZ_HalvZbioForm*>(tank.ChartWindow.data());
    if (!form) {
        form = new TPPZ_HalvZbioForm(task, tank);
        form->setWindowTitle(&tank == task.GetZbiornikS() ? QStringLiteral("Zbiornik na ssaniu")
                                                          : QStringLiteral("Zbiornik na tłoczeniu"));
        tank.ChartWindow = form;
    }
    form->Present();
    return form;
}
