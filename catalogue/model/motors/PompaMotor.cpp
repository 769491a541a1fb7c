#include "motors/PompaMotor.h"

#include "makers/MotBaseInfo.h"
#include "motors/MotorElektr.h"
#include "pump/Pompa.h"
#include "makers/Producenci.h"
#include "Query.h"
#include "curvekinds/SZCharDataCopy.h"
#include "ZxMath.h"

#include <algorithm>
#include <cmath>

namespace {

// Flow tolerance when the curve is cut to the motor's load range [m3/h].
constexpr double kFlowEps = 0.001;
// Load tolerance of a moved point [kW].
constexpr double kLoadEps = 1e-7;

QString FieldText(TDataSet* dataSet, const QString& name)
{
    const TField* field = dataSet->FindField(name);
    return field ? field->AsString().trimmed() : QString();
}

double PowerAt(void* obj, double q) { return static_cast<const TFuncCharData*>(obj)->GetP(q); }

// Load over speed cubed of the motor at load p: constant along an affinity parabola.
double LoadPerSpeedCubed(void* obj, double p)
{
    return CheckedDivide(p, std::pow(static_cast<const TMotorElektr*>(obj)->GetN(p), 3));
}

// The flow in [qMin, qMax] at which the pump needs power p. The answer is
// only within kFlowEps; it is moved by that much towards the side where
// the power lies inside the motor's range (inward = +1 for the lower cut,
// -1 for the upper), so that the cut point's load can still be found.
double FlowAtPower(TFuncCharData* charData, double p, int inward, const char* failure)
{
    double q = 0;
    if (!SolveBisection(PowerAt, charData, q, charData->GetQMin(), charData->GetQMax(), p, kFlowEps))
        throw Exception(QString::fromUtf8(failure));
    if (inward * (charData->GetP(q) - p) < 0)
        q = std::clamp(q + inward * kFlowEps, charData->GetQMin(), charData->GetQMax());
    return q;
}

} // namespace

TMotorElektr* GetPompaMotor(TPompa* pompa)
{
    TDBPompy* db = pompa ? pompa->GetDB() : nullptr;
    return db ? FindMotorOfMRecord(db->GetM()) : nullptr;
}

TMotorElektr* FindMotorOfMRecord(TDataSet* dataSet)
{
    if (!dataSet || !dataSet->FindField(QStringLiteral("PROD")))
        return nullptr;
    TProducent* producent = ProducenciList().FindProducent(FieldText(dataSet, QStringLiteral("PROD")));
    if (!producent)
        return nullptr;
    const auto* base = dynamic_cast<const TMotBaseInfo*>(producent->GetBaseInfo(QStringLiteral("MOTORS")));
    const QString name = FieldText(dataSet, QStringLiteral("ID_NAZWA"));
    if (!base || name.isEmpty())
        return nullptr;
    QString sql;
    base->BuildSQL(QStringLiteral("A.NAZWA = :NAZWA"), QStringLiteral("*"), sql);
    TQuery query;
    query.SetDatabaseName(base->GetBaseDir());
    query.SetSQL(sql);
    query.ParamByName(QStringLiteral("NAZWA"))->SetAsString(name);
    query.Open();
    if (query.IsEmpty() || query.FieldByName(QStringLiteral("NAZWA"))->AsString().trimmed() != name)
        return nullptr;
    return CreateMotor(&query, producent);
}

void ScaleCharToMotorSpeed(TSZCharDataCopy* copy, TFuncCharData* charData, const TMotorElektr* motor)
{
    const TRealFunctObject* funN = motor->FunN();
    if (!funN)
        throw Exception(QStringLiteral("Silnik %1 nie ma charakterystyki obrotów").arg(motor->GetNazwa()));
    const double pMin = funN->XMin, pMax = funN->XMax;
    const double qMin = charData->GetQMin(), qMax = charData->GetQMax();
    if (charData->GetP(qMin) >= pMin && charData->GetPMax() <= pMax) {
        copy->Assign(charData);
    } else {
        const double q1 = charData->GetP(qMin) >= pMin ? qMin : FlowAtPower(charData, pMin, +1, "Błąd: nie można obliczyć Qmin");
        const double q2 = charData->GetP(qMax) <= pMax ? qMax : FlowAtPower(charData, pMax, -1, "Błąd: nie można obliczyć Qmax");
        copy->AssignRange(charData, q1, q2);
    }
    const double np = charData->GetN();
    TLpktFiz* points = copy->Points();
    const int n = points ? points->GetCount() : 0;
    for (int i = 1; i <= n; ++i) {
        double x = 0;
        const double target = CheckedDivide(points->GetP(i), std::pow(np, 3));
        if (!SolveBisection(LoadPerSpeedCubed, const_cast<TMotorElektr*>(motor), x, pMin, pMax, target, kLoadEps))
            throw Exception(QStringLiteral("Błąd: nie można obliczyć P"));
        const double k = CheckedDivide(motor->GetN(x), np);
        points->SetQ(i, k * points->GetQ(i));
        points->SetH(i, k * k * points->GetH(i));
        points->SetP(i, x);
        if (i == n)
            copy->SetWorkQMax(points->GetQ(i));
        else if (i == 1)
            copy->SetWorkQMin(points->GetQ(i));
    }
    copy->CalcSplines();
}
