// The twin tasks' tank: the stretched and concrete stacks, the inflow and
// outlet stubs, the joint collision test and the height fed back to the
// levels.
#include "PPS_TwinZad.h"

#include "ConcreteRings.h"
#include "SysUtils.h"

#include <cmath>
#include <memory>

// Never returns null: a name the element table cannot supply ends in an exception. The new element
// is in no list yet, so the caller must hold it until it is stacked.
TElemPompowni* TPPS_TwinZad::CreateTankElement(const QString& nazwa)
{
    TElemPompowni* e = TankBase() ? TankBase()->ElementTable()->CreateElement(nazwa) : nullptr;
    if (!e)
        throw Exception(Format("W bazie brakuje elementu \"%s\"", nazwa));
    return e;
}

// Returns the height in metres left for the shaft between bottom and cover. Hzb and g0 are in
// metres, the part sizes in mm: Hzb = 3, a cover of 200, a bottom with H = 150 and G = 100, and g0
// = 0.1 give 3 - 0.25 - 0.1 = 2.65.
double TPPS_TwinZad::PushBottom(const QString& bottom, double coverH, double g0)
{
    // A missing bottom would leave the stack without its base: say what is missing.
    const TElemPompowni* dno = TankBase()->PushElementByName(bottom);
    if (!dno)
        throw Exception(Format("W bazie brakuje elementu \"%s\"", bottom));
    return Hzb - (coverH + dno->H() - dno->G()) / 1000 - g0;
}

void TPPS_TwinZad::StackStretched(const QString& bottom, const QString& shaft, const QString& cover, double g0)
{
    // The cover is made first because its height is needed to size the shaft, but it is stacked
    // last. Until then the unique_ptr frees it if a later step throws.
    std::unique_ptr<TElemPompowni> top(CreateTankElement(cover));
    const double a = PushBottom(bottom, top->H(), g0);
    TElemPompowni* stretched = CreateTankElement(shaft);
    stretched->StretchToH(a * 1000);
    TPPS_Zbiornik* tank = TankBase();
    tank->InsertStacked(stretched, tank->StackedCount());
    tank->InsertStacked(top.release(), tank->StackedCount());
}

void TPPS_TwinZad::StackConcrete(double g0)
{
    const TConcreteParts parts = ConcretePartsOf(TypZbStr);
    // A type without a concrete bottom leaves the stack untouched.
    if (parts.bottom.isEmpty())
        return;
    TPPS_Zbiornik* tank = TankBase();
    std::unique_ptr<TElemPompowni> top(CreateTankElement(parts.cover));
    const double a = PushBottom(parts.bottom, top->H(), g0);
    // Each ring is pushed on top of the one before, so the order of this list is the order in the
    // tank from the bottom up.
    for (int h : ConcreteRings(TypZbStr, a)) {
        const QString name = parts.ringPrefix + QString::number(h);
        if (!tank->PushElementByName(name))
            throw Exception(Format("W bazie brakuje elementu \"%s\"", name));
    }
    tank->InsertStacked(top.release(), tank->StackedCount());
    tank->CalcSums();
}

void TPPS_TwinZad::FinishTank()
{
    RecalcLevels();
    // The stubs must be in the element list before the sums and the drawing, since the mass and
    // the inserts are taken from that list.
    PlaceInflowOutlet();
    CheckJointCollisions();
    if (RysujZbiornik)
        TankBase()->Rebuild();
    else
        TankBase()->CalcSums();
}

void TPPS_TwinZad::UpdateHzbFromTank()
{
    TPPS_Zbiornik* tank = TankBase();
    if (tank)
        tank->CalcHeight();
    const double t = tank ? tank->Wysokosc / 1000 : 0;
    // A difference of up to 1 mm counts as none: a stack of 3000.5 mm leaves Hzb = 3 and Hdop as
    // they are. Without a tank the height compared is 0.
    if (std::abs(Hzb - t) <= 0.001)
        return;
    Hzb = t;
    Hdop = Hzb - (GetGr_dna() + GetH2() + (Rz_terenu - Rz_dopl) + GetHmin() + HRet + HAlarm);
}

void TPPS_TwinZad::BuildTankDrawing()
{
    if (TankBase())
        TankBase()->BuildDrawing();
}

void TPPS_TwinZad::PlaceInflowOutlet()
{
    TPPS_Zbiornik* tank = TankBase();
    // Frees the stubs of the previous call; otherwise each recalculation would add another set to
    // the mass and the drawing.
    tank->RemoveElements(tank->Extras);
    const TElemPompowni* dno = tank->StackedCount() > 0 ? tank->GetStacked(0) : nullptr;
    const double d = dno ? dno->D_Wew() : 0;
    tank->AddElementToList(tank->Extras, GetInflowCode(Drd1Item), -d / 2, GetPoz_doplywu1() * 1000);
    if (CzyDopl2)
        tank->AddElementToList(tank->Extras, GetInflowCode(Drd2Item), -d / 2, GetPoz_doplywu2() * 1000);
    tank->AddElementToList(tank->Extras, GetOutletCode(), d / 2, GetPoz_tlocz() * 1000);
    tank->CalcSums();
}

void TPPS_TwinZad::CheckJointCollisions()
{
    KolizjaDop1 = KolizjaDop2 = KolizjaOdp = false;
    const TPPS_Zbiornik* tank = TankBase();
    // An inflow spans from its level upwards by its diameter, while the outlet is centred on its
    // level, hence half of GetPionDw() (metres * 500 = mm) on either side.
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
    // Stops one part short: the top edge of the last part is no joint.
    for (int i = 0; i + 1 < tank->StackedCount(); ++i) {
        const TElemPompowni* e = tank->GetStacked(i);
        s += e ? e->H() : 0;
        const double z = e ? e->Hzamka() : 0;
        // The zone kept free runs from 150 mm plus the lower part's Hzamka() below the joint to
        // 150 mm above it. With s = 1000 and z = 50 that is 800 to 1150, so an opening from 1100
        // to 1300 collides; one that starts at 1150 does not.
        for (const auto& o : openings)
            if (o.active && s - 150 - z < o.upper && s + 150 > o.lower)
                *o.flag = true;
    }
}
