// The Halv task's own rules of the data check.
#include "PPS_HalvZad.h"

#include "HalvTables.h"

bool TPPS_HalvZad::RiserDiffersFromOutlet() const
{
    // The pump's outlet is WYLOT of its dimension record.
    const double outlet = PumpDimension(QStringLiteral("WYLOT"), 0);
    return outlet > 0 && qRound(outlet) != qRound(GetPionDw() * 1000);
}

bool TPPS_HalvZad::TooSmallForTwoPumps() const
{
    return HalvTables::MaxPumps(TypZbStr, Hzb * 1000) < 2;
}

bool TPPS_HalvZad::AskCorrection(const QString& text)
{
    return !AskQuestion || AskQuestion(QStringLiteral("Uwaga"), text);
}
