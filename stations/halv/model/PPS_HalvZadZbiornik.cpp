// The Halv task's tank: assembly from the element table by the type's
// builder.
#include "PPS_HalvZad.h"

#include "HalvTables.h"
#include "PPS_HalvZbiornik.h"

using HalvTables::TBuilder;

QString TPPS_HalvZad::GetInflowCode(int index) const
{
    return HalvTables::InflowCode(index);
}

QString TPPS_HalvZad::GetOutletCode() const
{
    return HalvTables::OutletCode(TypPioStr);
}

void TPPS_HalvZad::BuildPB(double g0)
{
    const HalvTables::TTankParts parts = HalvTables::PartsOf(TypZbStr);
    if (parts.bottom.isEmpty())
        return;
    std::unique_ptr<TElemPompowni> cover(CreateTankElement(parts.cover));
    double a = PushBottom(parts.bottom, cover->H(), g0);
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
    tank_->InsertStacked(cover.release(), tank_->StackedCount());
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

void TPPS_HalvZad::StackByType(bool concreteToo)
{
    const TBuilder builder = HalvTables::BuilderOf(TypZbStr);
    if (builder == TBuilder::Concrete && !concreteToo)
        return;
    const double g0 = GetGr_dna();
    tank_->Clear();
    tank_->SetTyp(TypZbStr);
    switch (builder) {
    case TBuilder::Laminate: {
        const HalvTables::TTankParts parts = HalvTables::PartsOf(TypZbStr);
        StackStretched(parts.bottom, parts.ring, parts.cover, g0);
        break;
    }
    case TBuilder::PB:
        BuildPB(g0);
        break;
    case TBuilder::PE:
        BuildPE();
        break;
    default:
        StackConcrete(g0);
        break;
    }
}

void TPPS_HalvZad::BuildTank()
{
    if (!tank_)
        return;
    const TBuilder builder = HalvTables::BuilderOf(TypZbStr);
    const bool adoptsStack = builder == TBuilder::PE || builder == TBuilder::Concrete;
    // A laminate or PB shell is cut to the levels: to the height they give
    // for its own type, not to the height of the tank chosen before.
    if (!adoptsStack)
        RecalcLevels();
    StackByType(true);
    // A PE or concrete tank keeps the height it was built to: the levels,
    // taken anew over its own bottom, are moved into it.
    if (adoptsStack) {
        RecalcLevels();
        UpdateHzbFromTank();
    }
    FinishTank();
}

void TPPS_HalvZad::RebuildTank()
{
    if (!tank_)
        return;
    StackByType(false);
    FinishTank();
}
