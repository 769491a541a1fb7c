#pragma once
// Small helpers the pressure-set windows share.
#include "SysUtils.h"

#include <QString>

// A typed number with a point or a comma; false for anything else.
inline bool ParseZHRNumber(const QString& text, double& value)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (ok)
        value = v;
    return ok;
}

inline QString ZHRText(const char* mask, double x) { return FormatFloat(QString::fromLatin1(mask), x); }
