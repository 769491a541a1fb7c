#pragma once
// Small helpers the pressure-set windows share.
#include "SysUtils.h"
#include "ZHRPompa.h"
#include "ZxMath.h"

#include <QString>

inline QString ZHRText(const char* mask, double x) { return FormatFloat(QString::fromLatin1(mask), x); }

// A set-point head of set in MPa; empty while the set has none for the data
// as they are.
inline QString Setpoint(const TZHRPompa& set, double head)
{
    return set.HasSetpoints() ? ZHRText("0.000", HeadToMPa(head)) : QString();
}

// The top of a scale for values up to x: a little above it, so that a
// point at x and its marker stay inside the plot.
inline double ZHRScaleTop(double x) { return 1.05 * x; }
