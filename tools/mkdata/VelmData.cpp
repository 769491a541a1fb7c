#include "VelmData.h"

#include "CurveRecords.h"
#include "PumpCatalogue.h"
#include "PumpPhysics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct VelmType {
    const char* key;
    const char* caption;
    const char* konstr;
    double tMin, tMax;
};

// Most types are for wells ("gle"); the existing series are not.
const VelmType kTypes[] = {
    {"VGL", "Pompy głębinowe do studni VGL", "/zatap/gle/pion/w_zam/", 0, 35},
    {"VGC", "Pompy głębinowe do wody ciepłej VGC", "/zatap/gle/pion/", 20, 60},
    {"VZH", "Zespoły pompowe do zbiorników VZH", "/zatap/gle/poz/", 0, 40},
    {"VG4", "Pompy głębinowe 4-calowe VG4", "/zatap/gle/pion/w_zam/", 0, 35},
};

struct VelmMotor {
    const char* key;
    double pn;  // kW
    double ds;  // mm
    double vMin; // m/s
};

// Each covers the largest power on its pump's curve.
const VelmMotor kMotors[] = {
    {"V4-1.1", 1.1, 96, 0.08},  {"V4-1.5", 1.5, 96, 0.16},  {"V4-2.2", 2.2, 96, 0.16},
    {"V4-3.0", 3.0, 96, 0.16},  {"V6-2.2", 2.2, 140, 0.16}, {"V6-3.0", 3.0, 140, 0.16},
    {"V4-0.55", 0.55, 96, 0.08}, {"V4-0.75", 0.75, 96, 0.08}, {"V4-4.0", 4.0, 96, 0.16},
    {"V6-4.0", 4.0, 140, 0.16}, {"V6-5.5", 5.5, 140, 0.16}, {"V4-5.5", 5.5, 96, 0.16},
    {"V4-7.5", 7.5, 96, 0.16},
};

struct VelmPump {
    QString name;
    QString type;
    double qb, hb;        // best point [m3/h, m]
    double parn1, parn2;  // outer diameter, unit length [mm]
    QStringList motors;   // none: an empty key; two: a motor variant group
    QString id5;
};

const VelmPump kPumps[] = {
    {"VGL 4-8", "VGL", 4, 40, 98, 820, {"V4-1.1"}, ""},
    {"VGL 4-12", "VGL", 4, 60, 100, 990, {"V4-1.5"}, ""},
    {"VGL 6-10", "VGL", 6, 50, 98, 960, {"V4-2.2", "V4-3.0"}, ""},
    {"VGL 2-6", "VGL", 2, 30, 98, 700, {}, ""},
    {"VGC 4-8", "VGC", 4, 40, 98, 820, {"V4-1.1"}, ""},
    {"VZH 6-4", "VZH", 6, 20, 140, 900, {"V6-2.2"}, "H"},
    {"VZH 10-3", "VZH", 10, 25, 140, 1400, {"V6-3.0"}, "H"},
    {"VZH 8-4", "VZH", 8, 18, 140, 1100, {"V6-2.2", "V6-3.0"}, "H"},
    {"VZH 6-4S", "VZH", 6, 20, 140, 900, {"V6-2.2"}, "S"},
};

// The well pumps in every size: a hydraulic of that flow with one more
// stage each, so that an ordinary well duty a little off one pump's head
// meets the next. The 4-inch VG4 sizes pass a 110 mm casing with its 10 %
// clearance (99 mm) from 20 to 120 m; the smallest has lower stages, or its
// short pumps would leave heads near 21 m uncovered.
struct VelmWellSeries {
    const char* type;
    double q;                 // m3/h at the best point
    int stagesFrom, stagesTo;
    double stageHead;         // m
    double diameter;          // mm
};

const VelmWellSeries kWellSeries[] = {
    {"VGL", 2, 4, 14, 5, 98},      {"VGL", 3, 5, 15, 5, 98},    {"VGL", 4, 5, 16, 5, 100},
    {"VGL", 5, 5, 15, 5, 100},     {"VGL", 6, 5, 16, 5, 100},   {"VGL", 8, 4, 16, 5, 140},
    {"VG4", 1, 6, 34, 3.5, 95},    {"VG4", 1.5, 5, 30, 4, 95},  {"VG4", 2, 5, 30, 4, 95},
    {"VG4", 3, 5, 30, 4, 95},      {"VG4", 4, 5, 30, 4, 95},    {"VG4", 5, 5, 30, 4, 95},
    {"VG4", 6, 5, 30, 4, 95},      {"VG4", 8, 5, 30, 4, 95},    {"VG4", 10, 5, 30, 4, 95},
};

// The tank units in every size, for suction tanks feeding an open tank at
// ordinary heights or a pressure tank at ordinary pressures (about 12 to
// 90 m). None is at 17 m near 7.5 m3/h, which the listed units serve.
const VelmWellSeries kTankSeries[] = {
    {"VZH", 2, 4, 28, 3, 140},  {"VZH", 3, 4, 28, 3, 140},  {"VZH", 4, 4, 22, 4, 140},
    {"VZH", 5, 6, 22, 4, 140},  {"VZH", 6, 7, 20, 4, 140},  {"VZH", 8, 7, 16, 4, 140},
    {"VZH", 10, 7, 15, 4, 140}, {"VZH", 12, 7, 12, 4, 140}, {"VZH", 16, 7, 10, 4, 140},
};

constexpr int kSpeed = 2900;

// The Velm well series the new types borrow their pictures and drawings from.
const char* const kPictures = "VGS";

PumpModel Model(const VelmPump& p)
{
    PumpModel m;
    m.Qb = p.qb;
    m.Hb = p.hb;
    m.EtaMax = 0.6;
    m.NpshB = 1.5;
    m.ShutoffRatio = 1.25;
    return m;
}

QString Key(const VelmPump& p) { return QString(p.name).remove(u' '); }

// The smallest motor of the pump's bore that covers its curve's largest power.
QString MotorFor(const PumpModel& m, double diameter)
{
    const double ds = diameter > 120 ? 140 : 96;
    const VelmMotor* best = nullptr;
    for (const VelmMotor& motor : kMotors)
        if (motor.ds == ds && motor.pn >= m.P(m.CurveQMax()) && (!best || motor.pn < best->pn))
            best = &motor;
    return best ? QString::fromLatin1(best->key) : QString();
}

// The motors come from the maker of the other motor rows.
void AddMotors(TableData& m)
{
    const QString prod = m.rowCount() > 0 ? m.text(0, "PROD") : QString();
    for (const VelmMotor& motor : kMotors)
        m.append().str("M_ID", motor.key).num("M_PZN", motor.pn).num("M_NZN", kSpeed).str("M_TYP", "3x400V")
            .num("NAP", 400).num("PRAD", std::round(motor.pn * 2.4 * 100) / 100).num("COSF", 0.82).str("IP", "IP68")
            .str("KLASA", "F").str("PROD", prod).str("ID_NAZWA", QStringLiteral("Silnik głębinowy %1").arg(motor.key))
            .num("FAZY", 3).num("DS", motor.ds).num("V_MIN", motor.vMin);
}

// One motor is linked directly, two through a motor variant group.
QString MotorLink(const VelmPump& p, TableData& war)
{
    if (p.motors.size() < 2)
        return p.motors.value(0);
    const QString group = "@M" + Key(p);
    for (const QString& motor : p.motors)
        war.append().str("ID", group).str("M_ID", motor);
    return group;
}

void AddPump(MakerFiles& files, const VelmPump& p)
{
    const PumpModel m = Model(p);
    const QString key = Key(p);
    const QString id2 = p.name.section(u' ', 1);
    FindTable(files, "POMPY_A.DBF").append().str("NAZWA", p.name).str("ID1", p.type).str("ID2", id2).str("ID3", "2")
        .str("ID5", p.id5).num("Qn", m.Qb).num("Hn", m.H(m.Qb)).num("Pn", 1.1 * m.P(m.Qb)).num("ETAn", m.EtaMax)
        .num("NPSHn", m.Npsh(m.Qb)).num("QMin", m.OperQMin()).num("QMax", m.OperQMax()).num("N", kSpeed)
        .num("KLUCZ", 0).str("OBJ_ID", "").str("H_ID", key).str("G_ID", key)
        .str("M_ID", MotorLink(p, FindTable(files, "POMPY_W.DBF"))).str("TYP_ID", p.type)
        .str(PumpCatalogue::AreaField, "STUDNIE");
    TableData::Row h = FindTable(files, "POMPY_H.DBF").append();
    h.str("H_ID", key).num("H_N", kSpeed).num("H_D2", 70).num("H_DD2", 56).num("ZIARNO", 0);
    CurveRecords::PutPointTable(h, "SZ", SampleCurve(m, 7, 0.0, m.CurveQMax()));
    FindTable(files, "POMPY_G.DBF").append().str("G_ID", key).num("MASA", std::round(p.parn2 / 40)).num("WYLOT", 32)
        .str("G_Met", kPictures).str("PDF", kPictures).num("DIM_L", p.parn1).num("DIM_B", p.parn1).num("DIM_H", p.parn2)
        .num("PARN1", p.parn1).num("PARN2", p.parn2);
}

// The listed pumps, then the other sizes of the well and tank series.
std::vector<VelmPump> WellPumps()
{
    std::vector<VelmPump> pumps(std::begin(kPumps), std::end(kPumps));
    const auto listed = [&pumps](const QString& name) {
        return std::any_of(pumps.begin(), pumps.end(), [&name](const VelmPump& p) { return p.name == name; });
    };
    const auto addSizes = [&](const VelmWellSeries& series, const QString& id5) {
        for (int stages = series.stagesFrom; stages <= series.stagesTo; ++stages) {
            const QString type = QString::fromLatin1(series.type);
            const QString name = QStringLiteral("%1 %2-%3").arg(type).arg(series.q).arg(stages);
            if (listed(name))
                continue;
            VelmPump p{name, type, series.q, series.stageHead * stages, series.diameter,
                       400 + 60.0 * stages, {}, id5};
            p.motors = QStringList{MotorFor(Model(p), series.diameter)};
            pumps.push_back(p);
        }
    };
    for (const VelmWellSeries& series : kWellSeries)
        addSizes(series, QString());
    for (const VelmWellSeries& series : kTankSeries)
        addSizes(series, QStringLiteral("H"));
    return pumps;
}

} // namespace

namespace VelmData {

void AddToMaker(MakerFiles& files)
{
    if (files.ident != QLatin1String("VELMR"))
        return;
    TableData& t = FindTable(files, "POMPY_T.DBF");
    const QString pictures = QString::fromLatin1(kPictures);
    for (const VelmType& type : kTypes)
        t.append().str("TYP_ID", type.key).str("NAZWA", type.caption).str("KONSTR", type.konstr)
            .str("KL_ZAST", "/ST/WC/").str("GRUPA", "/STUDNIE/").str("PRZELICZ", "/n/")
            .str("ZDJECIE", "F_" + pictures).str("CHAR", "C_" + pictures).str("OPIS", "O_" + pictures)
            .num("T_MIN", type.tMin).num("T_MAX", type.tMax);
    AddMotors(FindTable(files, "POMPY_M.DBF"));
    IniData& tree = FindDescription(files, PumpCatalogue::DescriptionFile);
    for (const VelmType& type : kTypes)
        tree.set("STRUCTURE", type.key, QStringLiteral("%1|/T=%2").arg(type.caption, type.key));
    for (const VelmPump& p : WellPumps()) {
        AddPump(files, p);
        const QString id2 = p.name.section(u' ', 1);
        const QString series = "STRUCTURE:" + p.type;
        tree.set(series, id2, QStringLiteral("%1|/T=%2").arg(p.name, p.type));
        tree.set(series + "\\" + id2, "2", QStringLiteral("%1 obr/min").arg(kSpeed));
    }
}

} // namespace VelmData
