/*
 * Turns commas into points and parses with the invariant settings, so "1,5" and "1.5" both give
 * 1.5.
 */
#include "TypedNumber.h"

#include "SysUtils.h"

bool TryStrToFloatTyped(const QString& text, double& value)
{
    return TryStrToFloat(QString(text).replace(u',', u'.'), value, InvariantFormatSettings());
}

double StrToFloatTyped(const QString& text)
{
    double value = 0;
    if (!TryStrToFloatTyped(text, value))
        throw EConvertError(QStringLiteral("'%1' nie jest poprawną liczbą zmiennoprzecinkową").arg(text));
    return value;
}
