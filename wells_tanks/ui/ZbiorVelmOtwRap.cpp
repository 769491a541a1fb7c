#include "ZbiorVelmOtwRap.h"

#include "QRBand.h"

TZbiorVelmOtwRap::TZbiorVelmOtwRap(QObject* owner) : TVelmRaport(owner, QStringLiteral("Zadanie: Zbiornik otwarty -> zbiornik otwarty"))
{
    // This set's report leaves the motor out, its jacket included.
    BandSilnik->SetEnabled(false);
    BuildDane(SuctionTankRows(), UpperTankRows());
}
