/*
 * Registers the blade-angle pump under REG_K and turns its stored angles into decimal degrees, the
 * unit in which the family's regulating values are read and interpolated.
 */
#include "pump/PompaRegK.h"

#include "ClassRegistry.h"
#include "DataSet.h"
#include "pump/RegTools.h"
#include "curvekinds/SZCharDataCopy.h"
#include "SysUtils.h"
#include "ZxMath.h"

#include <cmath>

namespace {

const TClassRegistration<TPompaRegK> PompaRegKRegistration;
// Initialising this constant registers the class; without it CreatePumpFromDB gives null for REG_K
// rows.
const bool PompaRegKPumpRegistered = [] {
    RegisterPumpClass<TPompaRegK>(QStringLiteral("REG_K"));
    return true;
}();

// The stored angle, degrees*100 + minutes, in decimal degrees.
double DecimalDegrees(double stored)
{
    // 1230 becomes 12.30, then 12 + 0.30 / 0.6 = 12.5 degrees.
    const double v = stored / 100;
    const double degrees = std::trunc(v);
    return degrees + (v - degrees) / 0.6;
}

} // namespace

TRegKCharData::TRegKCharData(TComponent* owner) : TRegCharData(owner) {}

double TRegKCharData::ReadRegValue(TDataSet* h) const
{
    // Stored 1230 and 1300 lie 70 apart but mean half a degree, so interpolation needs the
    // converted value.
    return DecimalDegrees(TRegCharData::ReadRegValue(h));
}

void TRegKCharData::FormatRegLabel(const QString& name, QString& s, double value) const
{
    const double degrees = std::floor(value);
    const int minutes = int(std::nearbyint((value - std::trunc(value)) * 60));
    s = QStringLiteral("%1 = %2°%3'").arg(name).arg(qint64(degrees)).arg(minutes);
}

bool TRegKCharData::CalcRegValue(double& r, double rm, double, double, double, double) const
{
    // The curve's own angle stands whatever the flows and heads, so this succeeds even when they
    // are zero.
    r = rm;
    return true;
}

TQHRegFunc* TRegKCharData::CreateRegFunc(double q, double h) { return new TRegKFunct(this, q, h); }

void TRegKCharData::SetCopyRegValues(TSZCharDataCopy* copy, const TSZCharData* a, const TSZCharData* b,
                                     double x) const
{
    // x is in decimal degrees; the members' diameter fields hold the stored form.
    const double speed = InterpolateLinear(x, DecimalDegrees(a->GetD2()), DecimalDegrees(b->GetD2()), a->GetN(), b->GetN());
    // The copy's diameter field is handed back unchanged.
    StoreCopyRegValues(copy, speed, copy->GetD2());
}

TPompaRegK::TPompaRegK(TComponent* owner) : TPompaReg(owner) {}
