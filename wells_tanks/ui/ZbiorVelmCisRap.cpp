/*
 * Fills the shared report with suction tank and pressure tank rows.
 */
#include "ZbiorVelmCisRap.h"

TZbiorVelmCisRap::TZbiorVelmCisRap(QObject* owner) : TVelmRaport(owner, QStringLiteral("Zadanie: Zbiornik otwarty -> zbiornik ciśnieniowy"))
{
    BuildDane(SuctionTankRows(), PressureTankRows());
}
