/*
 * Writes a maker whose pumps each refer to a family of curve records sharing one H_ID. The records
 * are computed from formulas: one helper samples H, P and NPSH over a flow range, another draws a
 * closed outline, and both pass their numbers to a common row builder. The order in which the rows
 * are pushed is the order in the table, and the families rely on it, for example with the outline
 * ahead of its members.
 */
#include "RegPumpFixture.h"

#include "CatalogueFixture.h"

#include <QDir>
#include <functional>

namespace {

// The outline needs all of them: four segments with two end points and two inner points, x and y
// each, make 32 numbers. A sampled curve takes four per point, so it can have at most 8 points.
constexpr int kPtFields = 32;

std::vector<TFieldDef> PumpDefs()
{
    return {{"ID1", ftString, 4},      {"NAZWA", ftString, 20},   {"Qn", ftFloat, 10, 3},   {"Hn", ftFloat, 10, 3},
            {"Pn", ftFloat, 10, 3},    {"QMin", ftFloat, 10, 3},  {"QMax", ftFloat, 10, 3}, {"N", ftFloat, 6, 0},
            {"OBJ_ID", ftString, 8},   {"H_ID", ftString, 8}};
}

std::vector<TFieldDef> CurveDefs()
{
    std::vector<TFieldDef> defs = {{"H_ID", ftString, 8},      {"H_MET", ftString, 4},     {"N_PT", ftFloat, 4, 0},
                                   {"H_QMin", ftFloat, 12, 4}, {"H_QMax", ftFloat, 12, 4}, {"H_D2", ftFloat, 8, 1},
                                   {"H_N", ftFloat, 8, 0}};
    for (int i = 1; i <= kPtFields; ++i)
        defs.push_back({QStringLiteral("PT%1").arg(i), ftFloat, 16, 8});
    return defs;
}

// nPt is passed in and not derived from pt, because its meaning varies: points for a sampled
// curve, segments for the outline. The row gets no H_QMin or H_QMax here.
QVariantMap Record(const char* id, const char* method, const QList<double>& pt, double d2, double n, double nPt)
{
    QVariantMap row{{"H_ID", id}, {"H_MET", method}, {"N_PT", nPt}, {"H_D2", d2}, {"H_N", n}};
    for (int i = 0; i < pt.size(); ++i)
        row.insert(QStringLiteral("PT%1").arg(i + 1), pt[i]);
    return row;
}

// An "SZ" record of n points from qFrom to qTo.
using TCurve = std::function<double(double)>;
// Needs n of at least 2, since the step divides by n - 1.
QVariantMap Spline(const char* id, double qFrom, double qTo, int n, const TCurve& h, const TCurve& p,
                   const TCurve& npsh, double d2, double speed)
{
    QList<double> q, hs, ps, ns;
    for (int i = 0; i < n; ++i) {
        // For Q 0 to 24 with 7 points the step is 4, giving 0, 4, 8 and so on up to 24.
        const double x = qFrom + (qTo - qFrom) * i / (n - 1);
        q << x;
        hs << h(x);
        ps << p(x);
        ns << npsh(x);
    }
    // The values are stored curve by curve, all flows first, and not point by point.
    QVariantMap row = Record(id, "SZ", q + hs + ps + ns, d2, speed, n);
    row.insert("H_QMin", qFrom);
    row.insert("H_QMax", qTo);
    return row;
}

// Rectangle as four straight Bezier segments (inner points on the sides).
QVariantMap Rectangle(const char* id, double q0, double q1, double h0, double h1)
{
    // The fifth corner repeats the first, so the fourth segment closes the outline.
    const double corners[5][2] = {{q0, h0}, {q1, h0}, {q1, h1}, {q0, h1}, {q0, h0}};
    QList<double> x0x3, y0y3, x1x2, y1y2;
    for (int k = 0; k < 4; ++k) {
        const double* a = corners[k];
        const double* b = corners[k + 1];
        x0x3 << a[0] << b[0];
        y0y3 << a[1] << b[1];
        // Inner points at one and two thirds of a side keep the segment straight and evenly
        // spaced. The side from Q 2 to 16 gets 6.67 and 11.33.
        x1x2 << a[0] + (b[0] - a[0]) / 3 << a[0] + 2 * (b[0] - a[0]) / 3;
        y1y2 << a[1] + (b[1] - a[1]) / 3 << a[1] + 2 * (b[1] - a[1]) / 3;
    }
    return Record(id, "B4", x0x3 + y0y3 + x1x2 + y1y2, 0, 0, 4);
}

std::vector<QVariantMap> Curves()
{
    std::vector<QVariantMap> rows;
    // Speed family: 2900 rpm and the same pump at half speed.
    rows.push_back(Spline("HN", 0, 24, 7, [](double q) { return 60 - 0.1 * q * q; },
                          [](double q) { return 5 + 0.2 * q; }, [](double q) { return 1 + 0.01 * q * q; }, 200, 2900));
    // At half speed Q halves, H and NPSH fall to a quarter and P to an eighth. So 60 becomes 15
    // while the factor of Q squared stays 0.1, and P(Q) is (5 + 0.2 * 2Q) / 8.
    rows.push_back(Spline("HN", 0, 12, 7, [](double q) { return 15 - 0.1 * q * q; },
                          [](double q) { return (5 + 0.4 * q) / 8; }, [](double q) { return 0.25 + 0.01 * q * q; },
                          200, 1450));
    // Speed family whose slow member is no affinity image of the fast one.
    rows.push_back(Spline("HM", 0, 24, 7, [](double q) { return 60 - 0.1 * q * q; },
                          [](double q) { return 5 + 0.2 * q; }, [](double q) { return 1 + 0.01 * q * q; }, 200, 2900));
    // The affinity image would start at H 15 and end at Q 12; this curve starts at 18 and ends at
    // 13.
    rows.push_back(Spline("HM", 0, 13, 7, [](double q) { return 18 - 0.1 * q * q; },
                          [](double q) { return 1 + 0.1 * q; }, [](double) { return 0.5; }, 200, 1450));
    // Blade-angle family inside its outline.
    rows.push_back(Rectangle("HK", 2, 16, 5, 38));
    const TCurve power = [](double q) { return 2 + 0.1 * q; };
    const TCurve npsh = [](double) { return 2.0; };
    rows.push_back(Spline("HK", 0, 18, 7, [](double q) { return 40 - 0.1 * q * q; }, power, npsh, 1230, 1450));
    rows.push_back(Spline("HK", 0, 15, 7, [](double q) { return 30 - 0.1 * q * q; }, power, npsh, 1000, 1450));
    // Twelve diameters, stored largest first.
    for (int d = 210; d >= 100; d -= 10) {
        // The divisor is 200.0 because d is an int and 200 would cut the ratio to 0 or 1.
        const double k = d / 200.0;
        // Both Q and H scale with the square of the diameter ratio: d 100 gives k 0.5, a range up
        // to Q 5 and H 12.5 at zero flow. Three points take 12 of the fields.
        rows.push_back(Spline("HD", 0, 20 * k * k, 3, [k](double q) { return 50 * k * k - 0.05 * q * q; }, power,
                              npsh, d, 2900));
    }
    // Damaged: eight points promised, thirty-two fields for the four curves.
    rows.push_back(Record("HX", "SZ", {0, 10, 20, 30, 28, 20, 2, 3, 4, 1, 2, 3}, 200, 2900, 9));
    return rows;
}

} // namespace

void WriteRegPumpMaker(const QString& dir, const QString& ident)
{
    const QDir folder(QDir(dir).filePath(ident));
    const auto path = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    WriteTextFile(path("pompy.ini"), {"[MAIN]", "DriverId=PUMPS", "Type=PUMPS", "[FILES]", "A=pompy\\a.dbf",
                                      "H=pompy\\h.dbf", "[STRUCTURE]", "S1=Seria"});
    WriteMakerFile(path("producent.vux"), {"Ident=" + ident, "ShortName=" + ident, "FullName=" + ident},
                   {"[BASES]", "PUMPS=pompy.ini"});
    // qMax is given by hand for each pump and has to be kept in step with the curves: 24 for RN is
    // the end of its fast member, 20 for RD the end of its 200 diameter.
    const auto pump = [](const char* name, const char* obj, const char* h, double qMax) {
        return QVariantMap{{"ID1", "S1"},   {"NAZWA", name}, {"Qn", 10.0},   {"Hn", 20.0},  {"Pn", 3.0},
                           {"QMin", 0.0},  {"QMax", qMax},  {"N", 2900.0}, {"OBJ_ID", obj}, {"H_ID", h}};
    };
    MakeTable(path("pompy/a.dbf"), PumpDefs(),
              {pump("RN", "REG_N", "HN", 24), pump("RK", "REG_K", "HK", 18), pump("RD", "REG_D", "HD", 20),
               pump("RX", "REG_N", "HX", 20), pump("RM", "REG_N", "HM", 24)});
    MakeTable(path("pompy/h.dbf"), CurveDefs(), Curves());
}
