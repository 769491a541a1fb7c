#include "pump/PumpCardRules.h"

#include "IniFile.h"
#include "Settings.h"
#include "ZxMath.h"

#include <cmath>

namespace {

// Share of the curve's speed by which the motor may differ.
constexpr double kMotorSpeedTolerance = 0.15;
// Divisions the scales may have before they are halved or doubled.
constexpr int kMaxYCells = 11, kMinYCells = 6;

// q / q1, or h / h1 when the flow ratio has no value.
double FitRatio(double q, double h, double q1, double h1)
{
    try {
        return CheckedDivide(q, q1);
    } catch (const EMathError&) {
        return CheckedDivide(h, h1);
    }
}

} // namespace

QString CutPumpName(const QString& name) { return name.left(PumpNameMaxLength); }

QStringList KeyListTexts(const QString& keys, const QString& section)
{
    QStringList texts;
    const QStringList parts = keys.split(u'/');
    // Keys sit between two separators: the first and the last part never count.
    for (int k = 1; k + 1 < parts.size(); ++k) {
        const QString text = JvwIni ? JvwIni->ReadString(section, parts[k], QStringLiteral("??"))
                                    : QStringLiteral("??");
        if (text != u"??")
            texts << text;
    }
    return texts;
}

int YCellsAfterAdding(int yCells)
{
    ++yCells;
    return yCells > kMaxYCells && yCells % 2 == 0 ? yCells / 2 : yCells;
}

int YCellsAfterRemoving(int yCells)
{
    --yCells;
    return yCells < kMinYCells ? yCells * 2 : yCells;
}

bool MotorSpeedTooFar(double motorN, double curveN)
{
    return std::fabs(motorN - curveN) > kMotorSpeedTolerance * curveN;
}

double FitSpeed(double n, double q, double h, double q1, double h1) { return n * FitRatio(q, h, q1, h1); }

double FitDiameter(double d2, double q, double h, double q1, double h1)
{
    return std::sqrt(FitRatio(q, h, q1, h1) * d2 * d2);
}
