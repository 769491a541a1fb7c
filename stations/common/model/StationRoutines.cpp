/*
 * Small helpers that keep no state of their own: the numeric ones work on their arguments alone,
 * while the two path lookups consult the global maker list and the file system at each call. Both
 * lookups prefer the maker's folder and fall back to a program folder, and the fallback path is
 * returned without a check that the file is there.
 */
#include "StationRoutines.h"

#include "makers/Producenci.h"
#include "PathResolver.h"
#include "Settings.h"
#include "SysUtils.h"
#include "TypedNumber.h"

#include <QFileInfo>
#include <cmath>
#include <limits>

double MaxExtended(std::initializer_list<double> values)
{
    double result = -std::numeric_limits<double>::infinity();
    // A NaN compares false here, so it is passed over.
    for (double v : values)
        if (v > result)
            result = v;
    return result;
}

double MinExtended(std::initializer_list<double> values)
{
    double result = std::numeric_limits<double>::infinity();
    for (double v : values)
        if (v < result)
            result = v;
    return result;
}

double StrToFloatZero(const QString& s)
{
    double value = 0;
    return TryStrToFloatTyped(s, value) ? value : 0.0;
}

bool CheckChanged(int digits, bool& changed, double a, double b)
{
    if (changed)
        return true;
    const double d = std::pow(10.0, std::min(digits, 12));
    // With 2 digits d is 100: 1.234 and 1.233 both round to 123 and count as equal, 1.236 gives
    // 124.
    changed = double(Round(a * d)) / d != double(Round(b * d)) / d;
    return changed;
}

bool DiffersFromHeld(double typed, double held)
{
    // The tolerance scales with the larger value, so a nonzero value differs from 0, and two zeros
    // are equal.
    return std::abs(typed - held) > 1e-12 * std::max(std::abs(typed), std::abs(held));
}

bool IsAngleWithin(double angle, double centre, double tol)
{
    // Angle 358, centre 3, tol 10: the centre becomes 363, and 353 < 358 < 373 holds.
    if (angle > 360 - tol && centre < tol)
        centre += 360;
    else if (angle < tol && centre > 360 - tol)
        centre -= 360;
    return centre - tol < angle && angle < centre + tol;
}

QString GetProducerImgPath(const QString& fileName, const QString& producerKey)
{
    QString path;
    if (!producerKey.isEmpty())
        if (const TProducent* maker = Producenci.FindProducent(producerKey))
            path = ResolvePath(maker->GetDir(), QStringLiteral("img/") + fileName);
    if (path.isEmpty() || !QFileInfo::exists(path))
        path = PicturesDir + fileName;
    return path;
}

QString GetProducerFilePath(const QString& fileName, const QString& producerKey)
{
    if (const TProducent* maker = Producenci.FindProducent(producerKey)) {
        const QString path = ResolvePath(maker->GetDir(), fileName);
        if (QFileInfo::exists(path))
            return path;
    }
    return ResolvePath(ProgramDir, fileName);
}
