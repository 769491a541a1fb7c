#include "ZbiorVelmOtwRap.h"

TZbiorVelmOtwRap::TZbiorVelmOtwRap(QObject* owner) : TVelmRaport(owner, QStringLiteral("Zadanie: Zbiornik otwarty -> zbiornik otwarty"))
{
    BuildDane(SuctionTankRows(), UpperTankRows());
}
