/*
 * Builds the report's data section from well and open-tank rows.
 */
#include "Stud_ZbOtwVelmRaport.h"

TStud_ZbOtwVelmRaport::TStud_ZbOtwVelmRaport(QObject* owner) : TVelmRaport(owner, QStringLiteral("Zadanie: Studnia głębinowa -> zbiornik otwarty"))
{
    BuildDane(WellRows(), OpenTankRows());
}
