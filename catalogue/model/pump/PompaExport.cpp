// One curve of a pump as an EPANET curve file.
#include "pump/Pompa.h"

#include "SysUtils.h"
#include "TextFile.h"
#include "ZxMath.h"

namespace {

// Whatever the user's locale: EPANET reads "." as decimal point.
QString Fixed3(double value) { return QString::number(value, 'f', 3); }

} // namespace

void TPompa::ExportEPANETCurve(const QString& fileName, const QString& kind, int pointCount) const
{
    const bool head = kind == QLatin1String("H");
    // Another kind has no values to write; refuse it rather than leave a
    // file EPANET cannot read.
    if (!head && kind != QLatin1String("ETA"))
        throw Exception(Format(QStringLiteral("Nieznany rodzaj krzywej: %s"), kind));
    const QString title = head ? QStringLiteral("Charakterystyka przepływu pompy")
                               : QStringLiteral("Charakterystyka sprawności pompy");
    QStringList lines = {QStringLiteral("EPANET Curve Data"), QStringLiteral("PUMP"),
                         title + QStringLiteral(" \"") + GetNazwa() + u'"'};
    const double qMin = GetH_QMin(), qMax = GetH_QMax();
    for (int i = 0; i < pointCount; ++i) {
        const double q = InterpolateLinear(i, 0, pointCount - 1, qMin, qMax);
        lines << Fixed3(q) + QStringLiteral("  ") + Fixed3(head ? GetH(q) : GetETA(q));
    }
    WriteTextLines(fileName, lines);
}
