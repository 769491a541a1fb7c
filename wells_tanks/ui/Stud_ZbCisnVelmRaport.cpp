/*
 * Builds the report's data section from the well and pressure-tank rows.
 */
#include "Stud_ZbCisnVelmRaport.h"

TStud_ZbCisnVelmRaport::TStud_ZbCisnVelmRaport(QObject* owner) : TVelmRaport(owner, QStringLiteral("Zadanie: STUDNIA głębinowa -> ZBIORNIK ciśnieniowy"))
{
    BuildDane(WellRows(), PressureTankRows());
}
