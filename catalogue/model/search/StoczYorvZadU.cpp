/*
 * Searches for regulated pumps at a duty point and, for the pump chosen from the results, offers a
 * filtered list of drive motors. The inherited search finds and scores the pumps; choosing one
 * first settles the power factors and then opens that pump's motor table, whose filter asks
 * AcceptMotor about a record. A motor passes on its rated power, which must lie between the
 * reference power times the two factors, and on its speed. The open list sees changed factors only
 * once ReopenMotors has closed and opened it.
 */
#include "search/StoczYorvZadU.h"

#include "ClassRegistry.h"
#include "curvekinds/SplineFunctObj.h"
#include "databases/DBPompy.h"
#include "DataSet.h"
#include "motors/MotorCurveSet.h"
#include "pump/Pompa.h"
#include "pump/PompaRegD.h"
#include "pump/PompaRegN.h"
#include "pump/RegCharData.h"
#include "ZxMath.h"
#include <algorithm>

namespace {

const TClassRegistration<TStoczYorvZad> StoczYorvZadRegistration;

struct TTablePoints {
    std::vector<double> x, y;
};

// Motor power reserve by reference power [kW].
const TTablePoints kPowerReserve{{1, 2, 3, 4, 5, 7, 10, 20, 30, 40, 50, 70, 100},
                                 {1.37, 1.312, 1.28, 1.26, 1.245, 1.223, 1.2, 1.162, 1.135, 1.125, 1.115, 1.105, 1.1}};
// Motor power available by ambient temperature [°C].
const TTablePoints kTempDerating{{30, 35, 40, 45, 50, 55, 60}, {1.07, 1.04, 1.0, 0.96, 0.92, 0.87, 0.82}};
// Motor power available by altitude [m above sea level].
const TTablePoints kAltitudeDerating{{1000, 1500, 2000, 2500, 3000, 3500, 4000},
                                     {1.0, 0.97, 0.94, 0.9, 0.86, 0.82, 0.77}};

// The owner frees the spline along with itself, so the plain pointers the task keeps need no
// delete.
TSplineFunctObj* MakeSpline(TComponent* owner, const TTablePoints& table)
{
    auto* spline = new TSplineFunctObj(owner);
    spline->SetPoints(table.x, table.y, int(table.x.size()));
    return spline;
}

// The spline inside the table (inclusive), the given edge values outside.
double TableValue(const TSplineFunctObj& spline, const TTablePoints& table, double x, double below, double above)
{
    // Both ends of the table still belong to the spline: in kPowerReserve 1 is read from it, while
    // 0.5 gives below and 150 gives above.
    if (x < table.x.front())
        return below;
    if (x > table.x.back())
        return above;
    return spline.Value(x);
}

constexpr double kSpeedTolerance = 0.1;  // ±10 % of the pump's speed
constexpr int kMainsFrequency = 50;

} // namespace

TStoczYorvZad::TStoczYorvZad(TComponent* AOwner) : TStdZadSzukPomp(AOwner)
{
    // The score is the efficiency at the duty point.
    WeightDelta = 0;
    WeightEta = 1;
    WeightNPSH = 0;
    powerSpline_ = MakeSpline(this, kPowerReserve);
    tempSpline_ = MakeSpline(this, kTempDerating);
    altitudeSpline_ = MakeSpline(this, kAltitudeDerating);
}

// Defined here because the header only forward-declares TDataSet, and the unique_ptr holding the
// motor table needs the complete type to delete it.
TStoczYorvZad::~TStoczYorvZad() = default;

// ---- search ----

bool TStoczYorvZad::AcceptProducent(TProducent*) { return true; }

bool TStoczYorvZad::TestPumpKind(TDBPompy* db)
{
    const QString kind = db->GetA()->FieldByName(QStringLiteral("OBJ_ID"))->AsString();
    return kind == QLatin1String("REG_D") || kind == QLatin1String("REG_N") || kind == QLatin1String("REG_K");
}

void TStoczYorvZad::SetNumerWybranejPompy(qint32 value)
{
    TStdZadSzukPomp::SetNumerWybranejPompy(value);
    TPompa* pompa = GetSelectedPompa();
    TDBPompy* db = pompa ? pompa->GetDB() : nullptr;
    UpdateNormFactors(); // the motors are filtered by the new pump's factors
    SetMotorDataSet(db ? db->OpenDetachedTable(QStringLiteral("M")) : nullptr);
}

void TStoczYorvZad::Loaded()
{
    TStdZadSzukPomp::Loaded();
    if (PumpList.Count() == 0)
        return;
    // RecalcWorkPoints does nothing while csLoading is set, so it has to follow the inherited
    // Loaded. Choosing the stored number again then opens the motor table with factors taken from
    // the fresh power.
    RecalcWorkPoints();
    SetNumerWybranejPompy(GetNumerWybranejPompy());
}

void TStoczYorvZad::RecalcWorkPoints()
{
    TStdZadSzukPomp::RecalcWorkPoints();
    // The chosen pump's motors suit its power at the present point.
    UpdateNormFactors();
    ReopenMotors();
}

void TStoczYorvZad::ClearResults()
{
    TStdZadSzukPomp::ClearResults();
    // The inherited call has already reset the number; going through the setter as well drops the
    // motor table of the pump that is gone.
    SetNumerWybranejPompy(-1);
}

// ---- factors ----

QString TStoczYorvZad::GetRegKind(TPompa* pompa)
{
    if (qobject_cast<TPompaRegD*>(pompa))
        return QStringLiteral("D");
    if (qobject_cast<TPompaRegN*>(pompa))
        return QStringLiteral("N");
    return {};
}

double TStoczYorvZad::GetRefPower() const
{
    TPompa* pompa = GetSelectedPompa();
    if (!pompa)
        return 0;
    // Either the power at the working point or the greatest power of the adjusted curve; the
    // latter is 0 for curve data that is not TRegCharData, which makes both motor limits 0.
    if (motKtoraMoc_ == szkpPwr)
        return pompa->Pr;
    auto* reg = qobject_cast<TRegCharData*>(pompa->GetCharData());
    return reg ? reg->GetAdjustedPMax() : 0;
}

double TStoczYorvZad::PowerFactor(double p) const { return TableValue(*powerSpline_, kPowerReserve, p, 1.37, 1.1); }

double TStoczYorvZad::TempFactor(double t) const { return TableValue(*tempSpline_, kTempDerating, t, 1.0, 0.82); }

double TStoczYorvZad::AltitudeFactor(double h) const
{
    return TableValue(*altitudeSpline_, kAltitudeDerating, h, 1.0, 0.77);
}

double TStoczYorvZad::GetNormMinFactor() const
{
    // The reserve is raised by each derating: 150 kW at 70 °C and 5000 m gives 1.1 / 0.82 / 0.77,
    // about 1.74.
    return CheckedDivide(CheckedDivide(PowerFactor(GetRefPower()), TempFactor(tempOtocz_)), AltitudeFactor(hMnpm_));
}

void TStoczYorvZad::UpdateNormFactors()
{
    // While a task file is read the stored factors are what counts; the
    // mode arrives after them.
    if (motRodzajZakr_ != szrzNorma || ComponentState().testFlag(csLoading))
        return;
    minMPnFak_ = GetNormMinFactor();
    // Without a chosen pump, at 20 °C and sea level, the minimum is 1.37 / 1 / 1, and a
    // normaMaxFak_ of 2 puts the maximum at 2.74.
    maxMPnFak_ = minMPnFak_ * normaMaxFak_;
}

void TStoczYorvZad::UpdateNormaMaxFak()
{
    if (motRodzajZakr_ == szrzNorma && !ComponentState().testFlag(csLoading))
        normaMaxFak_ = CheckedDivide(maxMPnFak_, minMPnFak_);
}

void TStoczYorvZad::SetMaxMPnFak(double value)
{
    maxMPnFak_ = value;
    UpdateNormaMaxFak();
}

void TStoczYorvZad::SetMotKtoraMoc(TStoczZadMotKtoraMoc value)
{
    motKtoraMoc_ = value;
    UpdateNormFactors();
}

void TStoczYorvZad::SetMotRodzajZakr(TStoczZadMotRodzZakr value)
{
    motRodzajZakr_ = value;
    // The switch itself leaves both factors alone; their present ratio is what the next
    // UpdateNormFactors applies.
    if (value == szrzNorma)
        UpdateNormaMaxFak();
}

void TStoczYorvZad::SetTempOtocz(qint32 value)
{
    tempOtocz_ = value;
    UpdateNormFactors();
}

void TStoczYorvZad::SetH_mnpm(qint32 value)
{
    hMnpm_ = value;
    UpdateNormFactors();
}

// ---- motors ----

bool TStoczYorvZad::MotorSpeedFits(const QString& kind, double np, double nM)
{
    if (kind == QLatin1String("D"))
        return (1 - kSpeedTolerance) * np <= nM && nM <= (1 + kSpeedTolerance) * np;
    if (kind == QLatin1String("N")) {
        const int sM = GetSyncSpeed(kMainsFrequency, nM);
        const int sp = GetSyncSpeed(kMainsFrequency, np);
        if (sp == sM)
            return true;
        // A motor of a higher synchronous speed would drive the pump too fast.
        if (sp < sM)
            return false;
        // A slower motor may fall short by the tolerance only: one of 960 rev/min passes for pump
        // speeds below 1.1 × 960 = 1056.
        return (1 + kSpeedTolerance) * nM > np;
    }
    return true;
}

bool TStoczYorvZad::MotorSpeedRange(const QString& kind, double np, double& lo, double& hi)
{
    if (kind == QLatin1String("D")) {
        lo = (1 - kSpeedTolerance) * np;
        hi = (1 + kSpeedTolerance) * np;
        return true;
    }
    if (kind == QLatin1String("N")) {
        const int sp = GetSyncSpeed(kMainsFrequency, np);
        if (sp == 0)
            return false;
        // The motors of the pump's synchronous speed, and slower ones within the tolerance.
        lo = std::min(SyncSpeedFloor(kMainsFrequency, sp), np / (1 + kSpeedTolerance));
        // For np 1450 the slower motors reach down to 1450 / 1.1, about 1318, unless the floor of
        // the pump's own synchronous speed lies lower still.
        hi = sp;
        return true;
    }
    return false;
}

bool TStoczYorvZad::GetMotorSpeedRange(double& lo, double& hi) const
{
    TPompa* pompa = GetSelectedPompa();
    TPompCharData* data = pompa ? pompa->GetCharData() : nullptr;
    const double np = data ? data->GetN() : 0;
    return !IsNearZero(np) && MotorSpeedRange(GetRegKind(pompa), np, lo, hi);
}

bool TStoczYorvZad::AcceptMotor(double pzn, double nM) const
{
    // Both limits are inclusive: 10 kW with factors 1.1 and 2.0 takes motors from 11 to 20 kW.
    if (pzn < GetMinMPn() || pzn > GetMaxMPn())
        return false;
    TPompa* pompa = GetSelectedPompa();
    TPompCharData* data = pompa ? pompa->GetCharData() : nullptr;
    const double np = data ? data->GetN() : 0;
    if (IsNearZero(nM) || IsNearZero(np))
        return false;
    return MotorSpeedFits(GetRegKind(pompa), np, nM);
}

void TStoczYorvZad::FilterMotorRecord(TDataSet* dataSet, bool& accept) const
{
    try {
        accept = AcceptMotor(dataSet->FieldByName(QStringLiteral("M_PZN"))->AsFloat(),
                             dataSet->FieldByName(QStringLiteral("M_NZN"))->AsFloat());
    } catch (const std::exception&) {
        // A record whose fields cannot be read is left out, so one bad row does not stop the list
        // from opening.
        accept = false;
    }
}

void TStoczYorvZad::SetMotorDataSet(TDataSet* table)
{
    // Frees the table held before; the filter below captures this, which holds because the task
    // owns the table.
    motors_.reset(table);
    if (!table)
        return;
    table->SetFiltered(true);
    table->OnFilterRecord = [this](TDataSet* dataSet, bool& accept) { FilterMotorRecord(dataSet, accept); };
    table->Close();
    table->Open();
}

void TStoczYorvZad::ReopenMotors()
{
    if (!motors_)
        return;
    motors_->Close();
    motors_->Open();
}
