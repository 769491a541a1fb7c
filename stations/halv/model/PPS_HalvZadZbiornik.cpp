// The Halv task's tank: assembly from the element table by the type's
// builder, the inflow and outlet stubs and the joint collision test.
#include "PPS_HalvZad.h"

#include "HalvTables.h"
#include "PPS_HalvZbiornik.h"
#include "SysUtils.h"

using HalvTables::TBuilder;

TElemPompowni* TPPS_HalvZad::CreateTankElement(const QString& nazwa)
{
    TElemPompowni* e = tank_ ? tank_->ElementTable()->CreateElement(nazwa) : nullptr;
    if (!e)
        throw Exception(Format("W bazie brakuje elementu \"%s\"", nazwa));
    return e;
}

QString TPPS_HalvZad::GetInflowCode(int index) const
{
    return HalvTables::InflowCode(index);
}

QString TPPS_HalvZad::GetOutletCode() const
{
    return HalvTables::OutletCode(TypPioStr);
}

double TPPS_HalvZad::HeightLeft(const QString& bottom, const QString& cover, double g0, TElemPompowni*& coverElem)
{
    coverElem = CreateTankElement(cover);
    const TElemPompowni* dno = tank_->PushElementByName(bottom);
    const double bottomH = dno ? dno->H() : 0, bottomG = dno ? dno->G() : 0;
    return Hzb - (coverElem->H() + bottomH - bottomG) / 1000 - g0;
}

void TPPS_HalvZad::BuildConcrete(double g0)
{
    const HalvTables::TTankParts parts = HalvTables::PartsOf(TypZbStr);
    if (parts.bottom.isEmpty())
        return;
    TElemPompowni* cover = nullptr;
    const double a = HeightLeft(parts.bottom, parts.cover, g0, cover);
    for (int h : HalvTables::ConcreteRings(TypZbStr, a))
        tank_->PushElementByName(parts.ringPrefix + QString::number(h));
    tank_->InsertStacked(cover, tank_->StackedCount());
    tank_->CalcSums();
}

void TPPS_HalvZad::BuildLaminate(double g0)
{
    const HalvTables::TTankParts parts = HalvTables::PartsOf(TypZbStr);
    TElemPompowni* cover = nullptr;
    const double a = HeightLeft(parts.bottom, parts.cover, g0, cover);
    TElemPompowni* shaft = CreateTankElement(parts.ring);
    shaft->StretchToH(a * 1000);
    tank_->InsertStacked(shaft, tank_->StackedCount());
    tank_->InsertStacked(cover, tank_->StackedCount());
}

void TPPS_HalvZad::BuildPB(double g0)
{
    const HalvTables::TTankParts parts = HalvTables::PartsOf(TypZbStr);
    if (parts.bottom.isEmpty())
        return;
    TElemPompowni* cover = nullptr;
    double a = HeightLeft(parts.bottom, parts.cover, g0, cover);
    TElemPompowni* last = nullptr;
    while (a > 0) {
        if (a > 1) {
            const TElemPompowni* ring = tank_->PushElementByName(parts.ring);
            a -= ring && ring->H() > 0 ? ring->H() / 1000 : 1;
        } else {
            last = CreateTankElement(parts.lastRing);
            last->StretchToH(a * 1000);
            break;
        }
    }
    if (last)
        tank_->InsertStacked(last, tank_->StackedCount());
    tank_->InsertStacked(cover, tank_->StackedCount());
}

void TPPS_HalvZad::BuildPE()
{
    Rz_tlocz = Rz_terenu - 1.0;
    QString element;
    if (TypZbStr == QLatin1String("PEL800")) {
        element = QStringLiteral("PE800L_DNO");
        Rz_tlocz = Rz_terenu - 0.78;
    } else if (TypZbStr == QLatin1String("PE400")) {
        element = QStringLiteral("NURV_400_2000");
    } else if (TypZbStr == QLatin1String("PE600")) {
        element = Hzb < 2.01 ? QStringLiteral("NURV_600_2000") : QStringLiteral("NURV_600_2500");
    } else if (TypZbStr == QLatin1String("PE800") || TypZbStr == QLatin1String("PE1000")) {
        const QString d = TypZbStr.mid(2);
        const QString twin = TypZbStr == QLatin1String("PE1000") && Li_Pomp != 1 ? QStringLiteral("x2") : QString();
        if (Hzb < 1.51) {
            element = QStringLiteral("NURV_%1_1500").arg(d);
            Rz_tlocz = Rz_terenu - 0.75;
        } else {
            element = QStringLiteral("NURV_%1_%2").arg(d, Hzb < 2.01 ? "2000" : "2500") + twin;
        }
    }
    if (!element.isEmpty())
        tank_->PushElementByName(element);
    tank_->CalcSums();
}

void TPPS_HalvZad::BuildTank()
{
    if (!tank_)
        return;
    const double g0 = GetGr_dna();
    tank_->Clear();
    tank_->SetTyp(TypZbStr);
    switch (HalvTables::BuilderOf(TypZbStr)) {
    case TBuilder::Laminate:
        BuildLaminate(g0);
        break;
    case TBuilder::PB:
        BuildPB(g0);
        break;
    case TBuilder::PE:
        BuildPE();
        UpdateHzbFromTank();
        break;
    default:
        BuildConcrete(g0);
        UpdateHzbFromTank();
        break;
    }
    FinishTank();
}

void TPPS_HalvZad::RebuildTank()
{
    if (!tank_)
        return;
    const TBuilder builder = HalvTables::BuilderOf(TypZbStr);
    if (builder != TBuilder::Concrete) {
        const double g0 = GetGr_dna();
        tank_->Clear();
        tank_->SetTyp(TypZbStr);
        if (builder == TBuilder::Laminate)
            BuildLaminate(g0);
        else if (builder == TBuilder::PB)
            BuildPB(g0);
        else
            BuildPE();
    }
    FinishTank();
}

void TPPS_HalvZad::FinishTank()
{
    RecalcLevels();
    PlaceInflowOutlet();
    CheckJointCollisions();
    if (RysujZbiornik)
        tank_->Rebuild();
    else
        tank_->CalcSums();
}

void TPPS_HalvZad::UpdateHzbFromTank()
{
    const double t = tank_ ? tank_->StackHeight() / 1000 : 0;
    if (std::abs(Hzb - t) <= 0.001)
        return;
    Hzb = t;
    Hdop = Hzb - (GetGr_dna() + GetH2() + (Rz_terenu - Rz_dopl) + GetHmin() + HRet + HAlarm);
}

void TPPS_HalvZad::BuildTankDrawing()
{
    if (tank_)
        tank_->BuildDrawing();
}

void TPPS_HalvZad::PlaceInflowOutlet()
{
    tank_->RemoveElements(tank_->Extras);
    const TElemPompowni* dno = tank_->StackedCount() > 0 ? tank_->GetStacked(0) : nullptr;
    const double d = dno ? dno->D_Wew() : 0;
    tank_->AddElementToList(tank_->Extras, GetInflowCode(Drd1Item), -d / 2, GetPoz_doplywu1() * 1000);
    if (CzyDopl2)
        tank_->AddElementToList(tank_->Extras, GetInflowCode(Drd2Item), -d / 2, GetPoz_doplywu2() * 1000);
    tank_->AddElementToList(tank_->Extras, GetOutletCode(), d / 2, GetPoz_tlocz() * 1000);
    tank_->CalcSums();
}

void TPPS_HalvZad::CheckJointCollisions()
{
    KolizjaDop1 = KolizjaDop2 = KolizjaOdp = false;
    const int n = tank_->StackedCount();
    if (n < 2)
        return;
    const struct {
        bool* flag;
        bool active;
        double lower, upper; // mm
    } openings[] = {
        {&KolizjaDop1, true, GetPoz_doplywu1() * 1000, (GetPoz_doplywu1() + GetDrd1()) * 1000},
        {&KolizjaDop2, CzyDopl2, GetPoz_doplywu2() * 1000, (GetPoz_doplywu2() + GetDrd2()) * 1000},
        {&KolizjaOdp, true, GetPoz_tlocz() * 1000 - GetPionDw() * 500, GetPoz_tlocz() * 1000 + GetPionDw() * 500},
    };
    double s = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const TElemPompowni* e = tank_->GetStacked(i);
        s += e ? e->H() : 0;
        const double z = e ? e->Hzamka() : 0;
        for (const auto& o : openings)
            if (o.active && s - 150 - z < o.upper && s + 150 > o.lower)
                *o.flag = true;
    }
}
