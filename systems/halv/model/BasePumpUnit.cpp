/*
 * Models one pump branch from the suction tank to the collection node and works out its heads,
 * losses and NPSH. The task first has BuildBranchCurve turn the pump's curve into the branch
 * curve, then calls FindUnitDutyPoint with the common node head; that sets the flow through SetQr,
 * on which Results and the losses depend. The hydraulic methods use Task() unchecked, so the unit
 * must belong to a task by then.
 */
#include "BasePumpUnit.h"

#include "ClassRegistry.h"
#include "curvekinds/LaczSzCharData.h"
#include "KeptZeros.h"
#include "PPZ_HalvZad.h"
#include "SchemaDrawing.h"

#include <algorithm>
#include <array>

namespace {
const TClassRegistration<TBasePumpUnit> registerBasePumpUnit;
constexpr double kNPSHMargin = 0.5;  // m, fixed, not the search's dNPSH
} // namespace

TBasePumpUnit::TBasePumpUnit(TComponent* AOwner) : TZadComponent(AOwner)
{
    TankSymbol = new TZbiornik(this);
    TankSymbol->Nazwa = QStringLiteral("Zs0");
    rurS_ = new TPPZRura(this);
    rurS_->SetName(QStringLiteral("RurS"));
    w1_ = new TWezel(this);
    pompU_ = new TPPZPompa(this);
    pompU_->SetName(QStringLiteral("PompU"));
    w2_ = new TWezel(this);
    rurT_ = new TPPZRura(this);
    rurT_->SetName(QStringLiteral("RurT"));
    charGalezi_ = new TLaczSzCharData(this);
}

template <class T>
void TBasePumpUnit::Replace(T*& field, T* value)
{
    if (field == value)
        return;
    // The field takes the new object before the old one is freed, so the removal notice for the
    // old one no longer matches the field and cannot clear it.
    T* old = field;
    field = value;
    delete old;
}

void TBasePumpUnit::SetW1(TWezel* value) { Replace(w1_, value); }
void TBasePumpUnit::SetW2(TWezel* value) { Replace(w2_, value); }
void TBasePumpUnit::SetPompU(TPPZPompa* value) { Replace(pompU_, value); }
void TBasePumpUnit::SetRurS(TPPZRura* value) { Replace(rurS_, value); }
void TBasePumpUnit::SetRurT(TPPZRura* value) { Replace(rurT_, value); }

void TBasePumpUnit::Notification(TComponent* component, TOperation operation)
{
    TZadComponent::Notification(component, operation);
    // A part freed from elsewhere is forgotten here, so that no pointer is left to a deleted
    // object.
    if (operation != opRemove)
        return;
    if (component == w1_)
        w1_ = nullptr;
    if (component == w2_)
        w2_ = nullptr;
    if (component == pompU_)
        pompU_ = nullptr;
    if (component == rurS_)
        rurS_ = nullptr;
    if (component == rurT_)
        rurT_ = nullptr;
}

void TBasePumpUnit::DefineProperties(TFiler* filer)
{
    TZadComponent::DefineProperties(filer);
    DefineZeroProps(filer, this, {QStringLiteral("RzPompy")});
}

void TBasePumpUnit::Number(int n)
{
    const QString num = QString::number(n);
    const QString sep = n == 1 ? QStringLiteral(" ") : QString();
    sNazwa = QStringLiteral("Ssanie") + sep + num;
    tNazwa = QStringLiteral("Tłoczenie") + sep + num;
    rurS_->SetNazwa(QStringLiteral("R1_") + num);
    rurT_->SetNazwa(QStringLiteral("R3_") + num);
    w1_->Nazwa = QStringLiteral("W1_") + num;
    w1_->SetName(w1_->Nazwa);
    w2_->Nazwa = QStringLiteral("W2_") + num;
    w2_->SetName(w2_->Nazwa);
}

TPPZ_HalvZad* TBasePumpUnit::Task() const
{
    return qobject_cast<TPPZ_HalvZad*>(Owner());
}

double TBasePumpUnit::LossesRequired()
{
    // The flow of one pump comes from RecalcRequired, which has to set it before this is called.
    const double qw = Task()->GetQw();
    return SuctionLossAt(qw) + DeliveryLossAt(qw);
}

double TBasePumpUnit::SuctionHeight() const
{
    return Task()->GetZbiornikS()->RzLu - RzPompy;
}

double TBasePumpUnit::HeightAboveBottom() const
{
    return RzPompy - Task()->Rz_odniesienia;
}

double TBasePumpUnit::NPSHavAt(double q)
{
    const TPPZ_HalvZad* task = Task();
    // With the level 2.5 m above the pump, 10.33 m of air pressure, 0.24 m of vapour pressure and
    // 0.8 m of loss this gives 11.29 m after the margin.
    return SuctionHeight() + task->BarometricHead() - task->VapourHead() - SuctionLossAt(q) - kNPSHMargin;
}

double TBasePumpUnit::NPSHScaleMax() const
{
    const TPPZ_HalvZad* task = Task();
    // The floor of 1 keeps the chart's scale positive for a pump standing very high above the tank
    // level.
    return std::max(task->GetZbiornikS()->RzLu + task->BarometricHead() - RzPompy, 1.0);
}

void TBasePumpUnit::BuildBranchCurve()
{
    TFuncCharData* data = pompU_->FuncData();
    if (!data)
        throw Exception(QStringLiteral("Pompa nie ma charakterystyki wysokości podnoszenia"));
    // Summing a single curve gives a working copy, so the shift and the losses below do not touch
    // the pump's own curve. A pump head of 20 m with the level 3 m above the datum and losses of
    // 0.5 and 1.5 m becomes 21 m.
    const std::array<TFuncCharData*, 1> curves{data};
    charGalezi_->SumParallel(curves);
    if (!charGalezi_->IsSumValid())
        throw Exception(QStringLiteral("Nie można wyznaczyć charakterystyki gałęzi"));
    const TPPZ_HalvZad* task = Task();
    charGalezi_->AddConstH(task->GetZbiornikS()->RzLu - task->Rz_odniesienia);
    charGalezi_->SubtractLossAt([this](double q) { return SuctionLossAt(q); });
    charGalezi_->SubtractLossAt([this](double q) { return DeliveryLossAt(q); });
}

void TBasePumpUnit::FindUnitDutyPoint(double hw3)
{
    // Open is tested too, because the station skips switched-off units when it rebuilds the curves
    // and an earlier branch curve may still be there.
    const bool usable = pompU_->Open && charGalezi_->IsSumValid();
    SetQr(usable ? charGalezi_->GetQAtH(hw3) : 0);
}

void TBasePumpUnit::SetQr(double q)
{
    Qr = q;
    rurS_->Qr = q;
    rurT_->Qr = q;
    pompU_->CalcDutyValues(q);
    NPSHav = NPSHavAt(q);
}

TBasePumpUnit::TResults TBasePumpUnit::Results()
{
    if (!Task()->HasCurrentResults() || !HasPompa())
        return {};
    const TPPZPompa* h = pompU_;
    // The pump's own figures are left empty when it is switched off, while flow, NPSHav and pipe
    // losses are still given.
    const auto own = [h](double v) { return h->Open ? std::optional<double>(v) : std::nullopt; };
    return {Qr, own(h->Hr), own(h->Pr), own(h->NPSHr), NPSHav, own(h->ETAr), SuctionLoss(), DeliveryLoss(),
            own(h->Ejed)};
}

void TBasePumpUnit::DrawMarker(QPainter& painter, int x, int y) const
{
    if (!Selected)
        return;
    TSchemaPenScope scope(painter);
    painter.setPen(QPen(QColor(0, 128, 0), 3));
    const QPoint triangle[] = {{x - 10, y}, {x - 17, y - 4}, {x - 17, y + 4}};
    painter.drawPolygon(triangle, 3);
}
