/*
 * Holds a unit's chosen pump and works out its values at a given flow. CalcDutyValues also notes
 * the pump and switch position it used, so DutyCurrent can tell when either has changed since.
 */
#include "PPZPompa.h"

#include "ClassRegistry.h"
#include "curvekinds/FuncCharData.h"
#include "SchemaLabels.h"

#include <QImage>

namespace {
const TClassRegistration<TPPZPompa> registerPPZPompa;
constexpr double kG = 9.81;
} // namespace

// At 20 m and an efficiency of 0.6 the energy is 327000 J/m3, which comes to 90.8 Wh/m3.
double SpecificEnergy(double hr, double etaAgr)
{
    if (etaAgr <= 0)
        return 0;
    // rho g H / eta in J/m3, as Wh/m3: / 3600; the program shows it x 1000.
    return hr * 1000 * kG / etaAgr / 1000 / 3600 * 1000;
}

TPPZPompa::TPPZPompa(TComponent* AOwner) : TZadComponent(AOwner) {}

TPPZPompa::~TPPZPompa()
{
    // The QPointer reads null if the window has already gone, and deleting null does nothing.
    delete ChartWindow.data();
}

void TPPZPompa::SetPompa(TPompa* value)
{
    if (value == pompa_)
        return;
    // The new pump is stored after this delete, because the removal notice sets pompa_ to null.
    delete pompa_;  // the unit owns it; its removal clears pompa_
    pompa_ = value;
    if (!value)
        return;
    if (Owner() && value->Owner() != Owner())
        Owner()->InsertComponent(value);
    value->SetName(QStringLiteral("Pompa"));
}

TFuncCharData* TPPZPompa::FuncData() const
{
    return pompa_ ? qobject_cast<TFuncCharData*>(pompa_->GetCharData()) : nullptr;
}

void TPPZPompa::CalcDutyValues(double qr)
{
    dutyDone_ = true;
    dutyPump_ = pompa_;
    dutyOpen_ = Open;
    if (!Open) {
        Hr = Pr = Ejed = NPSHr = 0;
        ETAr = 1;
        return;
    }
    const TFuncCharData* data = FuncData();
    // Without curves the values become 0, and the zero efficiency then makes Ejed 0 as well.
    Hr = data ? data->GetH(qr) : 0;
    Pr = data ? data->GetP(qr) : 0;
    NPSHr = data ? data->GetNPSH(qr) : 0;
    ETAr = data ? data->GetETA(qr) : 0;
    ETAagr = pompa_ ? pompa_->GetETAAgr(qr) : 0;
    Ejed = SpecificEnergy(Hr, ETAagr);
}

void TPPZPompa::Notification(TComponent* component, TOperation operation)
{
    TZadComponent::Notification(component, operation);
    if (operation == opRemove && component == pompa_)
        pompa_ = nullptr;
}

void TPPZPompa::Draw(QPainter& painter, TSchemaLabels& labels, int x, int y, const QImage& picture,
                     int centreHeight) const
{
    TSchemaPenScope scope(painter);
    const QPoint place(x + 5, y - centreHeight / 2);
    painter.drawImage(place, picture);
    const QRect cross(QPoint(x + 18, y - 12), QPoint(x + 42, y + 12));
    const QRect pump = SchemaInkBox(picture).translated(place);
    // The cross reaches beyond the picture, so the space reserved for a switched-off pump covers
    // both.
    labels.AddSymbol(Open ? pump : pump | cross);
    if (Open)
        return;
    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(x + 18, y - 12, x + 42, y + 12);
    painter.drawLine(x + 18, y + 12, x + 42, y - 12);
}
