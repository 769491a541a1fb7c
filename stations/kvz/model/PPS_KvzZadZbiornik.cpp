// The Kvz task's tank: the stack of bottom, stretched riser ring and cover
// of the tank type, and the inlet, discharge and plan fittings beside it.
#include "PPS_KvzZad.h"

#include "KvzTables.h"
#include "PPS_KvzZbiornik.h"
#include "PropertySnapshot.h"
#include "SysUtils.h"

#include <memory>

namespace {

QString MissingElement(const QString& nazwa)
{
    return Format("W bazie brakuje elementu \"%s\"", nazwa);
}

} // namespace

// Never returns null: a missing tank and a name its element table can't create both end in the
// exception. The caller owns the element until it is put into the stack.
TElemPompowni* TPPS_KvzZad::ElementByName(const QString& nazwa)
{
    TElemPompowni* e = tank_ ? tank_->ElementTable()->CreateElement(nazwa) : nullptr;
    if (!e)
        throw Exception(MissingElement(nazwa));
    return e;
}

void TPPS_KvzZad::Redesign()
{
    if (AutomatycznyDoborZbiornika) {
        ClearResults();
        AutoDesign();
    } else {
        CalcLevels();
        AssembleTank();
    }
}

void TPPS_KvzZad::ChooseZbiornik(const QString& typ, int pumps, bool teren)
{
    try {
        // Stands inside the try so that unwinding destroys it before the handler runs; that is why
        // the Redesign there already works on the former values.
        TPropertySnapshot guard(this);
        TypZbStr = typ;
        Li_Pomp = pumps;
        CzyTeren = teren;
        Redesign();
    } catch (const Exception&) {
        Redesign(); // of the values put back
        throw;
    }
}

void TPPS_KvzZad::AssembleTank()
{
    if (tank_) {
        if (KvzTables::IsSteel(TypZbStr))
            AssembleSteelTank();
        else
            AssemblePolymerTank();
    }
    // Runs with or without a tank, after the stacking and before PlaceFittings asks for the inflow
    // and discharge heights.
    CalcLevels();
    if (!tank_)
        return;
    if (tank_->Dno)
        PlaceFittings();
    if (RysujZbiornik)
        tank_->Rebuild();
    else
        tank_->CalcSums();
}

void TPPS_KvzZad::AssembleSteelTank()
{
    StackTank(TypZbStr, false);
}

void TPPS_KvzZad::AssemblePolymerTank()
{
    StackTank(TypZbStr, true);
}

void TPPS_KvzZad::StackTank(const QString& typ, bool polymer)
{
    const double gr = GetGr_dna();
    tank_->Clear();
    tank_->SetTyp(typ);
    // The stack is already cleared here, so a type outside the table, or one whose material
    // contradicts the flag, leaves the tank empty without an exception.
    if (KvzTables::TankIndex(typ) < 0 || KvzTables::IsSteel(typ) == polymer)
        return;
    // Fetched first because its height enters the ring's, though it is stacked last; until then
    // the unique_ptr frees it if the bottom or ring is missing.
    std::unique_ptr<TElemPompowni> cover(ElementByName(KvzTables::CoverName(typ)));
    TElemPompowni* bottom = tank_->PushElementByName(KvzTables::BottomName(typ));
    if (!bottom)
        throw Exception(MissingElement(KvzTables::BottomName(typ)));
    // Must precede the ring's sum, which reads the bottom's height. Levels are in metres, elements
    // in millimetres.
    if (polymer)
        bottom->StretchToH(gr * 1000);
    // With Hzb 3, gr 0.1, a cover of 100 mm and a bottom with H 500 and G 100, the ring gets 3 -
    // 0.5 - 0.1 = 2.4 m, and the three pieces add up to 3000 mm.
    const double ringH = Hzb - (cover->H() + bottom->H() - bottom->G()) / 1000 - gr;
    TElemPompowni* ring = ElementByName(KvzTables::RingName(typ));
    ring->StretchToH(ringH * 1000);
    tank_->InsertStacked(ring, tank_->StackedCount());
    tank_->InsertStacked(cover.release(), tank_->StackedCount());
}

void TPPS_KvzZad::PlaceFittings()
{
    const double d = tank_->Dno ? tank_->Dno->D_Wew() : 0;
    std::vector<TZbiorElement*>& extras = tank_->Extras;
    // Drops the fittings of the previous call, which would otherwise pile up with each assembly.
    tank_->RemoveElements(extras);
    tank_->AddElementToList(extras, KvzTables::InletName(TypDrd), -d / 2, 1000 * InflowHeight1());
    tank_->AddElementToList(extras, KvzTables::DischargeFittingName(TypPio), d / 2, 1000 * DischargeHeight());
    const struct {
        bool on;
        qint32 code;
        double angle, pipeD;
    } stubs[] = {{true, TypDrd, KatNapl_1, GetInflowD1()},
                 {CzyDopl2, TypDrd2, KatNapl_2, GetInflowD2()},
                 {CzyDopl3, TypDrd3, KatNapl_3, GetInflowD3()}};
    for (const auto& s : stubs) {
        if (!s.on)
            continue;
        TElemPompowni* stub = tank_->AddElementToList(extras, KvzTables::PlanStubName(s.code, s.angle), 1.5 * d, 0);
        if (!stub)
            continue;
        const int index = tank_->IndexOfElement(stub);
        // Centres the pipe on the plan's axis: for d = 1200 and a 0.2 m pipe, (1200 - 200) / 2 =
        // 500, so it spans 500 to 700 around 600, before the stub's own G is added.
        tank_->SetElemY(index, (d - 1000 * s.pipeD) / 2 + stub->G());
        // The stub is placed at the left edge of the plan circle centred at (2d, d/2), so an angle
        // of 180 makes a full turn and leaves it there.
        tank_->RotateElement(index, -s.angle - 180, 2 * d, d / 2);
    }
    tank_->AddElementToList(extras, KvzTables::DischargeFittingName(TypPio), 2.5 * d, d / 2);
    tank_->CalcSums();
}

void TPPS_KvzZad::BuildTankDrawing()
{
    if (tank_)
        tank_->BuildDrawing();
}
