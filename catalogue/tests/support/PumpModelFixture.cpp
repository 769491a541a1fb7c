/*
 * Builds curve data for pump tests in two ways: a single record in a memory table, and a complete
 * maker on disk. In both, the values sit in numbered PT fields and N_PT is set separately, so a
 * record can claim more points than it holds. The two ways have separate column lists, so a column
 * needed in both must be added twice.
 */
#include "PumpModelFixture.h"

#include "CatalogueFixture.h"

#include <QDir>

// Returns an open table with one posted record, owned by the caller. nPt is stored as given and
// never compared with points or ptFields.
std::unique_ptr<TMemDataSet> MakeCurveRecord(const QString& method, double nPt, double qMin, double qMax,
                                             const QList<double>& points, int ptFields, double d2, double n)
{
    auto table = std::make_unique<TMemDataSet>();
    TFieldDefs& defs = table->FieldDefs();
    defs.Add("H_ID", ftString, 8);
    defs.Add("H_MET", ftString, 4);
    defs.Add("N_PT", ftFloat);
    for (const char* name : {"H_QMin", "H_QMax", "H_D2", "H_N"})
        defs.Add(name, ftFloat);
    // A negative ptFields makes one field per value, so 12 values give PT1 to PT12. With ptFields
    // 8 the last four of them are dropped; with 14 the fields PT13 and PT14 exist but are not set.
    const int count = ptFields < 0 ? int(points.size()) : ptFields;
    for (int i = 1; i <= count; ++i)
        defs.Add(QStringLiteral("PT%1").arg(i), ftFloat);
    table->Open();
    table->Append();
    table->FieldByName("H_ID")->SetAsString("H1");
    table->FieldByName("H_MET")->SetAsString(method);
    table->FieldByName("N_PT")->SetAsFloat(nPt);
    table->FieldByName("H_QMin")->SetAsFloat(qMin);
    table->FieldByName("H_QMax")->SetAsFloat(qMax);
    table->FieldByName("H_D2")->SetAsFloat(d2);
    table->FieldByName("H_N")->SetAsFloat(n);
    for (int i = 0; i < count && i < points.size(); ++i)
        table->FieldByName(QStringLiteral("PT%1").arg(i + 1))->SetAsFloat(points[i]);
    table->Post();
    return table;
}

namespace {

std::vector<TFieldDef> PumpDefs()
{
    return {{"ID1", ftString, 4},     {"NAZWA", ftString, 20},  {"Qn", ftFloat, 10, 3},   {"Hn", ftFloat, 10, 3},
            {"Pn", ftFloat, 10, 3},   {"ETAn", ftFloat, 10, 3}, {"NPSHn", ftFloat, 10, 3}, {"QMin", ftFloat, 10, 3},
            {"QMax", ftFloat, 10, 3}, {"N", ftFloat, 6, 0},     {"KLUCZ", ftFloat, 20, 0}, {"OBJ_ID", ftString, 8},
            {"H_ID", ftString, 8},    {"G_ID", ftString, 8},    {"M_ID", ftString, 8},     {"TYP_ID", ftString, 8}};
}

std::vector<TFieldDef> CurveDefs()
{
    std::vector<TFieldDef> defs = {{"H_ID", ftString, 8},      {"H_MET", ftString, 4},     {"N_PT", ftFloat, 4, 0},
                                   {"H_QMin", ftFloat, 10, 3}, {"H_QMax", ftFloat, 10, 3}, {"H_D2", ftFloat, 8, 1},
                                   {"H_N", ftFloat, 8, 0},     {"ZIARNO", ftFloat, 8, 1}};
    // Twelve fields hold four curves of three points each.
    for (int i = 1; i <= 12; ++i)
        defs.push_back({QStringLiteral("PT%1").arg(i), ftFloat, 12, 4});
    return defs;
}

// N_PT does not follow from points: HX also says 3 though it is given none. The 5 of HD would take
// 4 * 5 = 20 fields where the table has 12. Wrapping id in QByteArray makes == compare the text
// and not the pointers.
QVariantMap Curve(const char* id, const char* method, const QList<double>& points)
{
    // "HD" claims more points than its record has fields for.
    const double count = QByteArray(id) == "HD" ? 5.0 : 3.0;
    QVariantMap row{{"H_ID", id}, {"H_MET", method}, {"N_PT", count}, {"H_QMin", 0.0}, {"H_QMax", 20.0},
                    {"H_D2", 200.0}, {"H_N", 2900.0}, {"ZIARNO", 10.0}};
    for (int i = 0; i < points.size(); ++i)
        row.insert(QStringLiteral("PT%1").arg(i + 1), points[i]);
    return row;
}

} // namespace

void WritePumpModelMaker(const QString& dir, const QString& ident)
{
    const QDir folder(QDir(dir).filePath(ident));
    const auto path = [&](const char* name) { return folder.filePath(QLatin1String(name)); };
    WriteTextFile(path("pompy.ini"),
                  {"[MAIN]", "DriverId=PUMPS", "Type=PUMPS", "Warianty=1", "[FILES]", "A=pompy\\a.dbf",
                   "H=pompy\\h.dbf", "G=pompy\\g.dbf", "M=pompy\\m.dbf", "T=pompy\\t.dbf", "WAR=pompy\\war.dbf",
                   "[STRUCTURE]", "S1=Seria"});
    WriteMakerFile(path("producent.vux"), {"Ident=" + ident, "ShortName=" + ident, "FullName=" + ident},
                   {"[BASES]", "PUMPS=pompy.ini"});
    // The pumps share their rated values, dimension G1 and type T1, and differ in name, class,
    // curve, motor and keys. The default of 5 is 1 + 4, which sets bits 1 and 3 counted from 1.
    const auto pump = [&](const char* name, const char* obj, const char* h, const char* m, double keys = 5) {
        return QVariantMap{{"ID1", "S1"},  {"NAZWA", name}, {"Qn", 10.0},   {"Hn", 28.0},   {"Pn", 3.0},
                           {"ETAn", 0.6},  {"NPSHn", 2.0},  {"QMin", 4.0},  {"QMax", 18.0}, {"N", 2900.0},
                           {"KLUCZ", keys}, {"OBJ_ID", obj}, {"H_ID", h},    {"G_ID", "G1"}, {"M_ID", m},
                           {"TYP_ID", "T1"}};
    };
    // PG's key is 2 to the power 55, bit 56 counted from 1. A double holds it exactly, and its 17
    // digits fit the KLUCZ column of width 20.
    MakeTable(path("pompy/a.dbf"), PumpDefs(),
              std::vector<QVariantMap>{pump("PA", "", "HA", "M400"), pump("PB", "REG_D", "HA", "M400"),
                                       pump("PC", "ZHR", "HA", "M400"), pump("PD", "", "HX", "M400"),
                                       pump("PE", "", "HA", "@V2"), pump("PF", "", "HQ", "M400"),
                                       pump("PG", "tst", "HA", "M400", 36028797018963968.0),
                                       pump("PH", "", "HD", "M400")});
    // Four groups of three: Q 0, 10, 20, then H 30, 28, 20, then P 2, 3, 4, then NPSH 1, 2, 3. The
    // middle point, Q 10 with H 28, P 3 and NPSH 2, equals the rated values in the pump rows, so a
    // change here should be matched there.
    const QList<double> la = {0, 10, 20, 30, 28, 20, 2, 3, 4, 1, 2, 3};
    MakeTable(path("pompy/h.dbf"), CurveDefs(),
              std::vector<QVariantMap>{Curve("HA", "LZ", la), Curve("HX", "LR", {}), Curve("HQ", "QQ", la), Curve("HD", "LZ", la)});
    MakeTable(path("pompy/g.dbf"), {{"G_ID", ftString, 8}, {"MASA", ftFloat, 8, 2}}, {{"G1", 52.5}});
    MakeTable(path("pompy/m.dbf"),
              {{"M_ID", ftString, 8}, {"M_PZN", ftFloat, 8, 2}, {"NAP", ftFloat, 8, 1}, {"PRAD", ftFloat, 8, 2},
               {"COSF", ftFloat, 8, 3}},
              {{"M400", 5.5, 400.0, 10.0, 0.85}, {"MA", 1.1, 400.0, 2.0, 0.8}, {"MB", 2.2, 400.0, 4.0, 0.8}});
    MakeTable(path("pompy/t.dbf"),
              {{"TYP_ID", ftString, 8}, {"KONSTR", ftString, 40}, {"Kl_ZAST", ftString, 40}, {"PRZELICZ", ftString, 20}},
              {{"T1", "/a/w_1/", "/z1/z2/", "/n/d2/NY/"}});
    MakeTable(path("pompy/war.dbf"),
              {{"ID", ftString, 8}, {"H_ID", ftString, 8}, {"G_ID", ftString, 8}, {"M_ID", ftString, 8},
               {"TYP_ID", ftString, 8}},
              {{"@V2", "", "", "MA", ""}, {"@V2", "", "", "MB", ""}});
}
