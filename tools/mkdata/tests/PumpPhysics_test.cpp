// Pumps an engineer would believe: the model itself, and every curve record
// the generator wrote, read back from the tables.
#include "PumpPhysics.h"
#include "HalvSystemPumps.h"
#include "SampleData.h"

#include <QDir>
#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kTol = 1e-9;

// Parallel arrays: index i is the same point in q, h, p and npsh, so code that fills one must fill
// all four.
struct Curve {
    QString kind;
    std::vector<double> q, h, p, npsh;
};

// Columns count from PT1. A column the row lacks reads as 0, since a const QMap returns a default
// value.
double Pt(const Row& r, int i) { return r[QStringLiteral("PT%1").arg(i)].toDouble(); }

double Interpolate(const std::vector<double>& x, const std::vector<double>& y, double at);

// Point tables as stored; a "P3" record sampled on its parabolas.
Curve ReadCurve(const Row& r)
{
    Curve c;
    c.kind = r["H_MET"].toString();
    if (c.kind == "P3") {
        // PT1 is the middle flow. The values at the three flows follow: PT2 to PT4 the heads, PT5
        // to PT7 the powers, PT8 to PT10 the NPSH.
        const std::vector<double> q{r["H_QMIN"].toDouble(), Pt(r, 1), r["H_QMAX"].toDouble()};
        // 31 samples with both ends included; a range of 10 to 70 gives steps of 2.
        for (int i = 0; i <= 30; ++i) {
            const double at = q[0] + (q[2] - q[0]) * i / 30.0;
            c.q.push_back(at);
            c.h.push_back(Interpolate(q, {Pt(r, 2), Pt(r, 3), Pt(r, 4)}, at));
            c.p.push_back(Interpolate(q, {Pt(r, 5), Pt(r, 6), Pt(r, 7)}, at));
            c.npsh.push_back(Interpolate(q, {Pt(r, 8), Pt(r, 9), Pt(r, 10)}, at));
        }
        return c;
    }
    // The quantities lie in blocks of n columns: with N_PT = 5 the flows are PT1 to PT5, the heads
    // PT6 to PT10, the powers PT11 to PT15 and the NPSH PT16 to PT20. A B4 record passes through
    // here too, but its columns hold outline segments, so its result is not a curve.
    const int n = r["N_PT"].toInt();
    for (int i = 1; i <= n; ++i) {
        c.q.push_back(Pt(r, i));
        c.h.push_back(Pt(r, n + i));
        c.p.push_back(Pt(r, 2 * n + i));
        c.npsh.push_back(Pt(r, 3 * n + i));
    }
    return c;
}

// Needs at least two points with x rising. Exactly three points are taken as a parabola, any other
// count as straight segments.
double Interpolate(const std::vector<double>& x, const std::vector<double>& y, double at)
{
    if (x.size() == 3) { // the parabola through the three points
        double sum = 0;
        for (int i = 0; i < 3; ++i) {
            // Each term equals y[i] at its own x and 0 at the other two. For x 0, 10, 20 and y 30,
            // 28, 22, the terms at 5 are 11.25, 21 and -2.75, together 29.5.
            double l = y[size_t(i)];
            for (int j = 0; j < 3; ++j)
                if (j != i)
                    l *= (at - x[size_t(j)]) / (x[size_t(i)] - x[size_t(j)]);
            sum += l;
        }
        return sum;
    }
    // k stops at the upper end of the segment around the wanted x; outside the points the first or
    // last segment is extended.
    size_t k = 1;
    while (k + 1 < x.size() && x[k] < at)
        ++k;
    return y[k - 1] + (y[k] - y[k - 1]) * (at - x[k - 1]) / (x[k] - x[k - 1]);
}

QStringList PumpMakers()
{
    QStringList list;
    for (const QString& ident : NamedMakers())
        if (QFile::exists(QDir(SampleData::Get().MakerDir(ident)).filePath("pompy.ini")))
            list << ident;
    return list;
}

} // namespace

TEST(MkDataPumpModel, EfficiencyPeaksAtTheBestPointAndPowerFollowsFromIt)
{
    const PumpModel m{40.0, 30.0, 0.72, 2.5, 1.25};
    EXPECT_NEAR(m.Eta(40.0), 0.72, kTol);
    EXPECT_LT(m.Eta(36.0), 0.72);
    EXPECT_LT(m.Eta(44.0), 0.72);
    EXPECT_NEAR(m.H(0), 37.5, kTol);
    EXPECT_NEAR(m.H(40.0), 30.0, kTol);
    for (double q : {5.0, 20.0, 40.0, 55.0})
        EXPECT_NEAR(m.P(q), Physics::HydraulicPowerKW(q, m.H(q)) / m.Eta(q), 1e-9) << q;
    // 1000 * 9.81 * (40/3600) * 30 / 1000 / 0.72 kW at the best point.
    EXPECT_NEAR(m.P(40.0), 4.5417, 1e-4);
    // Hydraulic power is 0 without flow, so the quotient checked in the loop could not give a
    // positive value here.
    EXPECT_GT(m.P(0), 0); // the shut-off power is finite
}

TEST(MkDataPumpModel, HalvingTheSpeedFollowsTheAffinityLaws)
{
    const PumpModel m{40.0, 30.0, 0.72, 2.5, 1.25};
    const PumpModel half = m.AtSpeedRatio(0.5);
    // Flow goes with the speed, head with its square, power with its cube: the shut-off head of
    // 37.5 becomes 9.375.
    for (double q : {0.0, 10.0, 30.0, 50.0}) {
        EXPECT_NEAR(half.H(q / 2), m.H(q) / 4, 1e-9);
        EXPECT_NEAR(half.P(q / 2), m.P(q) / 8, 1e-9);
        EXPECT_NEAR(half.Eta(q / 2), m.Eta(q), 1e-12);
    }
}

TEST(MkDataPumpModel, ParabolaArcIsExact)
{
    // The head curve of the model in the tests above, 37.5 - 0.0046875 * 40 * 40 = 30 at its best
    // point, cut to flows from 14 to 52.
    const BezierSegment s = ParabolaArc(37.5, 0.0, -0.0046875, 14.0, 52.0);
    for (double t : {0.0, 0.25, 0.5, 0.8, 1.0}) {
        const double u = 1 - t;
        const double x = u * u * u * s.x0 + 3 * u * u * t * s.x1 + 3 * u * t * t * s.x2 + t * t * t * s.x3;
        const double y = u * u * u * s.y0 + 3 * u * u * t * s.y1 + 3 * u * t * t * s.y2 + t * t * t * s.y3;
        // Compared at the x the segment itself gives, so the check does not depend on how t
        // spreads along the flow axis.
        EXPECT_NEAR(y, 37.5 - 0.0046875 * x * x, 1e-9) << t;
    }
}

// Every stored point table: Q rising, H falling, NPSH rising, one efficiency
// peak between 0.45 and 0.85 that lies inside the curve.
TEST(MkDataPumps, CurvesArePhysicallyPlausible)
{
    const SampleData& d = SampleData::Get();
    int checked = 0;
    for (const QString& ident : PumpMakers()) {
        for (const Row& r : d.MakerTable(ident, "pompy.ini", "H")) {
            const Curve c = ReadCurve(r);
            // An outline of a working field, not a curve over Q; its closure is checked with the
            // families.
            if (c.kind == "B4")
                continue;
            const QString what = ident + " " + r["H_ID"].toString();
            std::vector<double> eta;
            for (size_t i = 0; i < c.q.size(); ++i) {
                if (i > 0) {
                    EXPECT_GT(c.q[i], c.q[i - 1]) << qPrintable(what);
                    EXPECT_LT(c.h[i], c.h[i - 1]) << qPrintable(what);
                    EXPECT_GT(c.npsh[i], c.npsh[i - 1]) << qPrintable(what);
                }
                EXPECT_GT(c.p[i], 0) << qPrintable(what);
                // Worked out from the stored flow, head and power, so columns that disagree with
                // each other show up as an odd efficiency.
                eta.push_back(Physics::HydraulicPowerKW(c.q[i], c.h[i]) / c.p[i]);
            }
            const size_t peak = size_t(std::max_element(eta.begin(), eta.end()) - eta.begin());
            EXPECT_GT(peak, 0u) << qPrintable(what);
            EXPECT_LT(peak, eta.size() - 1) << qPrintable(what);
            // Steps up to the peak must rise and later ones must not, which rules out a second
            // hump: 0.5, 0.6, 0.7, 0.65 has its peak at index 2 and passes.
            for (size_t i = 1; i < eta.size(); ++i)
                EXPECT_EQ(eta[i] > eta[i - 1], i <= peak) << qPrintable(what);
            EXPECT_GE(eta[peak], 0.44) << qPrintable(what);
            EXPECT_LE(eta[peak], 0.85) << qPrintable(what);
            ++checked;
        }
    }
    // Without a minimum count, empty tables would let the loops above pass with nothing checked.
    EXPECT_GT(checked, 200);
}

// The nominal point of a plain pump lies on its curve with P = rho g Q H / eta,
// inside the allowed range, and the motor covers the largest power.
TEST(MkDataPumps, NominalDataAgreesWithTheCurve)
{
    const SampleData& d = SampleData::Get();
    for (const QString& ident : PumpMakers()) {
        QMap<QString, Curve> curves;
        // Records sharing an H_ID overwrite each other and the last one stays. That does no harm
        // to regulated families, whose pumps are skipped below by their OBJ_ID.
        for (const Row& r : d.MakerTable(ident, "pompy.ini", "H"))
            curves.insert(r["H_ID"].toString(), ReadCurve(r));
        QMap<QString, double> motorPower;
        for (const Row& r : d.MakerTable(ident, "pompy.ini", "M"))
            motorPower.insert(r["M_ID"].toString(), r["M_PZN"].toDouble());
        for (const Row& a : d.MakerTable(ident, "pompy.ini", "A")) {
            const QString what = ident + " " + a["NAZWA"].toString();
            const double qn = a["QN"].toDouble(), hn = a["HN"].toDouble(), eta = a["ETAN"].toDouble();
            EXPECT_LT(a["QMIN"].toDouble(), qn) << qPrintable(what);
            EXPECT_GT(a["QMAX"].toDouble(), qn) << qPrintable(what);
            EXPECT_GE(eta, 0.45);
            EXPECT_LE(eta, 0.85);
            if (!a["OBJ_ID"].toString().isEmpty() || !curves.contains(a["H_ID"].toString()))
                continue; // families and impeller trims: checked through their records
            const Curve& c = curves[a["H_ID"].toString()];
            // The tolerance is relative: 2 % of a 30 m head allows 0.6 m.
            EXPECT_NEAR(Interpolate(c.q, c.h, qn), hn, 0.02 * hn) << qPrintable(what);
            const double p = Interpolate(c.q, c.p, qn);
            EXPECT_NEAR(p, Physics::HydraulicPowerKW(qn, hn) / eta, 0.03 * p) << qPrintable(what);
            // The motor is held against the largest power anywhere on the curve, not the power at
            // QN. A pump whose M_ID has no motor record is not checked.
            if (motorPower.contains(a["M_ID"].toString())) {
                EXPECT_GE(motorPower[a["M_ID"].toString()], *std::max_element(c.p.begin(), c.p.end()))
                    << qPrintable(what);
            }
        }
    }
}

// Families: four or more members in rising order of the regulation value,
// and a closed working-field outline where there is one.
TEST(MkDataPumps, RegulatedFamiliesHaveMembersAndClosedOutlines)
{
    const SampleData& d = SampleData::Get();
    QSet<QString> outlined;
    for (const QString& ident : PumpMakers()) {
        const auto h = d.MakerTable(ident, "pompy.ini", "H");
        for (const Row& a : d.MakerTable(ident, "pompy.ini", "A")) {
            const QString kind = a["OBJ_ID"].toString();
            if (kind.isEmpty() || kind == "ZHR") // a pressure set has its base pump's curves
                continue;
            if (kind == HalvSystemPumps::UnknownKind) // nothing builds it, so it has no family
                continue;
            // The regulation value that orders the members: H_N for REG_N, H_D2 for the other
            // kinds that get this far.
            const QString field = kind == "REG_N" ? "H_N" : "H_D2";
            std::vector<double> values;
            for (const Row& r : h) {
                // The members of a family and its outline share the pump's H_ID.
                if (r["H_ID"].toString() != a["H_ID"].toString())
                    continue;
                if (r["H_MET"].toString() == "SZ") {
                    values.push_back(r[field].toDouble());
                    continue;
                }
                ASSERT_EQ(r["H_MET"].toString(), "B4");
                const int n = r["N_PT"].toInt();
                // Segment k runs from column 2k - 1 to 2k, with the second coordinates 2n columns
                // further on. The modulo wraps the last segment to the first: with n = 4, PT8 must
                // meet PT1 and PT16 must meet PT9.
                for (int k = 1; k <= n; ++k) { // the end of each segment starts the next one
                    const int next = k % n + 1;
                    EXPECT_NEAR(Pt(r, 2 * k), Pt(r, 2 * next - 1), 1e-3);
                    EXPECT_NEAR(Pt(r, 2 * n + 2 * k), Pt(r, 2 * n + 2 * next - 1), 1e-3);
                }
                outlined << kind;
            }
            // The values are in stored order, not sorted here, so the next check tests the order
            // of the records themselves.
            ASSERT_GE(values.size(), 4u) << qPrintable(a["NAZWA"].toString());
            EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
        }
    }
    // Makes sure the closure check really ran for both kinds; a family without an outline passes
    // the loop.
    EXPECT_TRUE(outlined.contains("REG_N") && outlined.contains("REG_K"));
}

TEST(MkDataPumps, MotorCurvesSlowDownAndDrawMoreCurrentUnderLoad)
{
    const SampleData& d = SampleData::Get();
    const auto h = d.MakerTable("SEDRN", "silniki.ini", "H");
    ASSERT_FALSE(h.empty());
    for (const Row& r : h) {
        ASSERT_EQ(r["H_MET"].toString(), "SZ");
        // Blocks of n columns again: with N_PT = 5, load is PT1 to PT5, current PT6 to PT10 and
        // speed PT16 to PT20. The third block is not checked here.
        const int n = r["N_PT"].toInt();
        for (int i = 2; i <= n; ++i) {
            EXPECT_GT(Pt(r, i), Pt(r, i - 1));                 // load
            EXPECT_GT(Pt(r, n + i), Pt(r, n + i - 1));         // current
            EXPECT_LT(Pt(r, 3 * n + i), Pt(r, 3 * n + i - 1)); // speed
        }
    }
}
