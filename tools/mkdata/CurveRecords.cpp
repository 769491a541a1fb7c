/*
 * Lays curves out in the numbered PT fields of a table row, with H_MET naming the kind and N_PT
 * the count a reader needs to find each block. The variable-length kinds pass through CheckFits
 * before they write anything, so an oversized curve throws and leaves the row untouched.
 */
#include "CurveRecords.h"

#include "Exception.h"
#include "Schemas.h"

namespace {

QString Pt(int i) { return QStringLiteral("PT%1").arg(i); }

void CheckFits(int fields)
{
    if (fields > Schemas::CurvePtFields)
        throw Exception(QStringLiteral("Za dużo punktów krzywej: %1").arg(fields));
}

} // namespace

namespace CurveRecords {

void PutPointTable(TableData::Row& row, const QString& kind, const CurvePoints& c)
{
    const int n = c.size();
    CheckFits(4 * n);
    // Needs at least one point and rising flows, since the first and last Q become the range. With
    // n = 5, Q fills PT1-5, H PT6-10, P PT11-15 and NPSH PT16-20.
    row.str("H_MET", kind).num("N_PT", n).num("H_QMin", c.Q.front()).num("H_QMax", c.Q.back());
    for (int i = 0; i < n; ++i) {
        row.num(Pt(1 + i), c.Q[size_t(i)]);
        row.num(Pt(1 + n + i), c.H[size_t(i)]);
        row.num(Pt(1 + 2 * n + i), c.P[size_t(i)]);
        row.num(Pt(1 + 3 * n + i), c.Npsh[size_t(i)]);
    }
}

void PutParabolas(TableData::Row& row, const PumpModel& m, double q0, double qMid, double q1)
{
    const double qs[3] = {q0, qMid, q1};
    // Only the middle flow needs a PT field, as the outer two are the range itself. Heads follow
    // in PT2-4, powers in PT5-7, NPSH in PT8-10.
    row.str("H_MET", "P3").num("N_PT", 3).num("H_QMin", q0).num("H_QMax", q1).num(Pt(1), qs[1]);
    for (int i = 0; i < 3; ++i) {
        row.num(Pt(2 + i), m.H(qs[i]));
        row.num(Pt(5 + i), m.P(qs[i]));
        row.num(Pt(8 + i), m.Npsh(qs[i]));
    }
}

void PutOutline(TableData::Row& row, const std::vector<BezierSegment>& segments)
{
    const int n = int(segments.size());
    CheckFits(8 * n);
    row.str("H_MET", "B4").num("N_PT", n);
    double qMin = 1e300, qMax = 0;
    for (int k = 1; k <= n; ++k) {
        const BezierSegment& s = segments[size_t(k - 1)];
        // End points come first, then control points. For n = 2: x0/x3 in PT1-4, y0/y3 in PT5-8,
        // x1/x2 in PT9-12, y1/y2 in PT13-16.
        row.num(Pt(2 * k - 1), s.x0).num(Pt(2 * k), s.x3);
        row.num(Pt(2 * n + 2 * k - 1), s.y0).num(Pt(2 * n + 2 * k), s.y3);
        row.num(Pt(4 * n + 2 * k - 1), s.x1).num(Pt(4 * n + 2 * k), s.x2);
        row.num(Pt(6 * n + 2 * k - 1), s.y1).num(Pt(6 * n + 2 * k), s.y2);
        qMin = std::min({qMin, s.x0, s.x3});
        qMax = std::max({qMax, s.x0, s.x3});
    }
    row.num("H_QMin", qMin).num("H_QMax", qMax);
}

void PutFunctionTable(TableData::Row& row, const std::vector<double>& x,
                      const std::vector<std::vector<double>>& functions)
{
    const int n = int(x.size());
    CheckFits(int(functions.size() + 1) * n);
    row.str("H_MET", "SZ").num("N_PT", n);
    for (int i = 0; i < n; ++i)
        row.num(Pt(1 + i), x[size_t(i)]);
    // Each function needs n values. With n = 3, x takes PT1-3, the first function PT4-6, the
    // second PT7-9.
    for (size_t k = 0; k < functions.size(); ++k)
        for (int i = 0; i < n; ++i)
            row.num(Pt(1 + int(k + 1) * n + i), functions[k][size_t(i)]);
}

} // namespace CurveRecords
