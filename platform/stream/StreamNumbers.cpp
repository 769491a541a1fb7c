/*
 * Passes finite numbers through unchanged and raises on NaN or infinity, with EReadError on
 * loading and EWriteError on saving, so callers can tell the direction.
 */
#include "StreamNumbers.h"

#include "Filer.h"

#include <QString>
#include <cmath>

namespace {
const QString kNonFinite = QStringLiteral("liczba nieskończona lub nieokreślona (NaN)");
}

double FiniteStreamValue(double value)
{
    if (!std::isfinite(value))
        throw EReadError(QStringLiteral("Błąd odczytu strumienia: ") + kNonFinite);
    return value;
}

double FiniteStreamValueToWrite(double value)
{
    if (!std::isfinite(value))
        throw EWriteError(QStringLiteral("Błąd zapisu strumienia: ") + kNonFinite);
    return value;
}
