#include "TypedNumber.h"

#include "SysUtils.h"

bool TryStrToFloatTyped(const QString& text, double& value)
{
    const QChar sep = FormatSettings().DecimalSeparator;
    return TryStrToFloat(QString(text).replace(u'.', sep).replace(u',', sep), value);
}
