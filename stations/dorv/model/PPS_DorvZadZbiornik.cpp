// The Dorv task's tank: the laminate and polymer-concrete shells and the
// concrete stacks of its catalogue.
#include "PPS_DorvZad.h"

#include "DorvTables.h"
#include "PPS_DorvZbiornik.h"

void TPPS_DorvZad::BuildShell()
{
    const DorvTables::TShellParts parts = DorvTables::ShellPartsOf(TypZbStr);
    const double g0 = GetGr_dna();
    tank_->Clear();
    tank_->SetTyp(TypZbStr);
    if (!parts.bottom.isEmpty())
        StackStretched(parts.bottom, parts.shaft, parts.cover, g0);
}

void TPPS_DorvZad::BuildConcrete()
{
    const double g0 = GetGr_dna();
    tank_->Clear();
    tank_->SetTyp(TypZbStr);
    // The Dorv catalogue has no Bet3000: such a type stays empty.
    if (DorvTables::TankType(TypZbStr).builder == DorvTables::TBuilder::Concrete)
        StackConcrete(g0);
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
    FinishTank();
}

void TPPS_DorvZad::RebuildTank()
{
    if (!tank_)
        return;
    if (DorvTables::BuilderOf(TypZbStr) != DorvTables::TBuilder::Concrete)
        BuildShell();
    FinishTank();
}
