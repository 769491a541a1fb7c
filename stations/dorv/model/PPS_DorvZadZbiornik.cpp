// The Dorv task's tank: assembly of the type from the element table, the
// inflow and outlet stubs and the test of openings against the joints.
#include "PPS_DorvZad.h"

#include "ConcreteRings.h"
#include "DorvTables.h"
#include "PPS_DorvZbiornik.h"

#include <cmath>

TElemPompowni* TPPS_DorvZad::CreateTankElement(const QString& nazwa)
{
    TElemPompowni* elem = tank_ ? tank_->ElementTable()->CreateElement(nazwa) : nullptr;
    if (!elem)
        throw EDorvError(QStringLiteral("W bazie brakuje elementu \"%1\"").arg(nazwa));
    return elem;
}

void TPPS_DorvZad::BuildShell()
{
    const DorvTables::TShellParts parts = DorvTables::ShellPartsOf(TypZbStr);
    const double g0 = GetGr_dna();
    tank_->Clear();
    tank_->SetTyp(TypZbStr);
    if (parts.bottom.isEmpty())
        return;
    std::unique_ptr<TElemPompowni> cover(CreateTankElement(parts.cover));
    TElemPompowni* bottom = tank_->PushElementByName(parts.bottom);
    if (!bottom)
        throw EDorvError(QStringLiteral("W bazie brakuje elementu \"%1\"").arg(parts.bottom));
    const double a = Hzb - (cover->H() + bottom->H() - bottom->G()) / 1000 - g0;
    TElemPompowni* shaft = CreateTankElement(parts.shaft);
    shaft->StretchToH(a * 1000);
    tank_->InsertStacked(shaft, tank_->StackedCount());
    tank_->InsertStacked(cover.release(), tank_->StackedCount());
}

void TPPS_DorvZad::BuildConcrete()
{
    const TConcreteParts parts = ConcretePartsOf(TypZbStr);
    const double g0 = GetGr_dna();
    tank_->Clear();
    tank_->SetTyp(TypZbStr);
    if (parts.bottom.isEmpty() || DorvTables::TankType(TypZbStr).builder != DorvTables::TBuilder::Concrete) {
        tank_->CalcSums();
        return;
    }
    std::unique_ptr<TElemPompowni> cover(CreateTankElement(parts.cover));
    TElemPompowni* bottom = tank_->PushElementByName(parts.bottom);
    if (!bottom)
        throw EDorvError(QStringLiteral("W bazie brakuje elementu \"%1\"").arg(parts.bottom));
    const double a = Hzb - (cover->H() + bottom->H() - bottom->G()) / 1000 - g0;
    for (int h : ConcreteRings(TypZbStr, a)) {
        const QString name = parts.ringPrefix + QString::number(h);
        if (!tank_->PushElementByName(name))
            throw EDorvError(QStringLiteral("W bazie brakuje elementu \"%1\"").arg(name));
    }
    tank_->InsertStacked(cover.release(), tank_->StackedCount());
    tank_->CalcSums();
}

void TPPS_DorvZad::BuildTank()
{
    if (!tank_)
        throw EDorvError(QStringLiteral("W bazie brakuje elementu \"%1\"").arg(TypZbStr));
    if (DorvTables::BuilderOf(TypZbStr) == DorvTables::TBuilder::Concrete) {
        BuildConcrete();
        UpdateHzbFromTank();
    } else {
        BuildShell();
    }
    RecalcLevels();
    PlaceInflowOutlet();
    CheckJointCollisions();
    SumsOrDrawing();
}

void TPPS_DorvZad::RebuildTank()
{
    if (!tank_)
        return;
    if (DorvTables::BuilderOf(TypZbStr) != DorvTables::TBuilder::Concrete)
        BuildShell();
    RecalcLevels();
    PlaceInflowOutlet();
    CheckJointCollisions();
    SumsOrDrawing();
}

void TPPS_DorvZad::SumsOrDrawing()
{
    if (RysujZbiornik)
        tank_->Rebuild();
    else
        tank_->CalcSums();
}

void TPPS_DorvZad::BuildTankDrawing()
{
    if (tank_)
        tank_->BuildDrawing();
}

void TPPS_DorvZad::UpdateHzbFromTank()
{
    tank_->CalcHeight();
    const double t = tank_->Wysokosc / 1000;
    if (std::abs(Hzb - t) <= 0.001)
        return;
    Hzb = t;
    Hdop = Hzb - (GetGr_dna() + H2 + (Rz_terenu - Rz_dopl) + GetHmin() + HRet + HAlarm);
}

void TPPS_DorvZad::PlaceInflowOutlet()
{
    tank_->RemoveElements(tank_->Extras);
    const double d = tank_->Dno ? tank_->Dno->D_Wew() : 0;
    tank_->AddElementToList(tank_->Extras, GetInflowCode(Drd1Item), -d / 2, GetPoz_doplywu1() * 1000);
    if (CzyDopl2)
        tank_->AddElementToList(tank_->Extras, GetInflowCode(Drd2Item), -d / 2, GetPoz_doplywu2() * 1000);
    tank_->AddElementToList(tank_->Extras, GetOutletCode(), d / 2, GetPoz_tlocz() * 1000);
    tank_->CalcSums();
}

void TPPS_DorvZad::CheckJointCollisions()
{
    KolizjaDop1 = KolizjaDop2 = KolizjaOdp = false;
    const auto hits = [](double s, double z, double lo, double up) { return s - 150 - z < up && s + 150 > lo; };
    const double in1 = GetPoz_doplywu1() * 1000, in2 = GetPoz_doplywu2() * 1000, out = GetPoz_tlocz() * 1000;
    const double half = GetPionDw() * 500;
    double s = 0;
    for (int i = 0; i + 1 < tank_->StackedCount(); ++i) {
        s += tank_->GetStacked(i)->H();
        const double z = tank_->GetStacked(i)->Hzamka();
        KolizjaDop1 = KolizjaDop1 || hits(s, z, in1, in1 + GetDrd1() * 1000);
        KolizjaDop2 = KolizjaDop2 || (CzyDopl2 && hits(s, z, in2, in2 + GetDrd2() * 1000));
        KolizjaOdp = KolizjaOdp || hits(s, z, out - half, out + half);
    }
}
