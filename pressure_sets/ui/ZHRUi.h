#pragma once
// Small helpers the pressure-set windows share.
#include "SysUtils.h"

#include <QString>

inline QString ZHRText(const char* mask, double x) { return FormatFloat(QString::fromLatin1(mask), x); }
