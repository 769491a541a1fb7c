/*
 * Makes test pumps from a few parameters: MakeCurve samples them into points and splines, and the
 * factory, cloning and loading all end in it, so the curve itself is never copied.
 */
#include "CurvePump.h"

#include "ClassRegistry.h"
#include "curvekinds/SZCharData.h"

static const TClassRegistration<TCurvePompa> registerCurvePompa;

TCurvePompa::TCurvePompa(TComponent* owner) : TPompa(owner) {}

void TCurvePompa::MakeCurve()
{
    if (NoCurve) {
        SetCharDataOwned(nullptr);
        return;
    }
    auto* data = new TSZCharData;
    constexpr int n = 11;
    data->CreatePoints(n);
    for (int i = 1; i <= n; ++i) {
        const double q = QMax * (i - 1) / (n - 1);
        data->Points()->SetQ(i, q);
        // With H0 20 and QMax 40, point 6 has q = 40 * 5 / 10 = 20 and H = 20 * (1 - 0.25) = 15.
        data->Points()->SetH(i, H0 * (1 - (q / QMax) * (q / QMax)));
        data->Points()->SetP(i, 0.5 + 0.05 * q);
        data->Points()->SetNPSH(i, 1 + 0.05 * q);
    }
    data->SetRangeFromPoints();
    data->PrepareSplines();
    SetCharDataOwned(data);
}

TPompa* TCurvePompa::Clone() const
{
    return MakeCurvePump(nazwa_, H0, QMax, NoCurve);
}

void TCurvePompa::Loaded()
{
    // The constructor builds no curve, so a loaded pump gets its own here.
    TPompa::Loaded();
    MakeCurve();
}

TCurvePompa* MakeCurvePump(const QString& name, double h0, double qMax, bool noCurve)
{
    auto* pump = new TCurvePompa;
    pump->SetNazwaText(name);
    pump->H0 = h0;
    pump->QMax = qMax;
    pump->NoCurve = noCurve;
    pump->MakeCurve();
    return pump;
}
