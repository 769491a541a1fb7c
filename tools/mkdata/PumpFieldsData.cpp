/*
 * Gives the maker YORV a small series of pumps and writes, for each of them, rows into the pump,
 * curve and dimension tables and an entry in the description tree. The pump table is first widened
 * by three columns, since the new rows fill them by name. Each entry of kPumps then becomes one
 * pump row, whose motor is picked from those the maker already has, so the motor table must be
 * filled beforehand. The pump's name without spaces is the key that ties its pump, curve and
 * dimension rows together.
 */
#include "PumpFieldsData.h"

#include "CurveRecords.h"
#include "PumpCatalogue.h"
#include "PumpPhysics.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kSeries = QStringLiteral("YPP");
const QString kCaption = QStringLiteral("Pompy z polem pracy YPP");
constexpr int kSpeed = 2900;

// Empty strings, not null pointers, mark what a pump lacks, because the code reads the first
// character of id3, objId and poleType. The part of id2 before the dash must be a number, as it
// becomes WYLOT.
struct FieldPump {
    const char* id2;
    const char* id3;    // "R": a regulated pump
    const char* objId;  // "", "REG_D" or "REG_N"
    const char* poleType;
    double poleMin, poleMax;
    int impeller;
    double qb, hb;
    int color;          // colour of the size's tree node
};

const FieldPump kPumps[] = {
    {"40-125", "2", "", "", 0, 0, 125, 12, 20, 0x804000},
    {"50-160", "2", "", "D", 0.8, 1.0, 160, 25, 32, 0xC08000},
    {"65-160", "2", "", "N", 0.6, 1.0, 160, 45, 30, 0x008000},
    {"65-200", "R", "REG_D", "", 0, 0, 200, 55, 48, 0x800080},
    {"80-160", "R", "REG_N", "", 0, 0, 160, 80, 28, 0x008080},
};

// The pump table again with the three field columns after the others.
void AddFieldColumns(TableData& a)
{
    QList<FieldSpec> fields = a.fields();
    fields << CharField("POLE_TYP", 1) << NumField("POLE_Min", 6, 3) << NumField("POLE_Max", 6, 3);
    // The old rows are copied value by value under their field names, so they do not depend on
    // where the new fields stand; the copies get no value in the three new ones.
    TableData wider(a.fileName(), fields);
    for (int r = 0; r < a.rowCount(); ++r) {
        TableData::Row row = wider.append();
        for (int f = 0; f < a.fields().size(); ++f) {
            const QString& name = a.fields()[f].name;
            std::visit([&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, QString>)
                    row.str(name, v);
                else if constexpr (std::is_same_v<T, double>)
                    row.num(name, v);
                else if constexpr (std::is_same_v<T, bool>)
                    row.flag(name, v);
                else if constexpr (std::is_same_v<T, QByteArray>)
                    row.blob(name, v);
            }, a.rowValues(r)[size_t(f)]);
        }
    }
    // Assigned through the reference, so the maker's own table changes and later rows can set
    // POLE_TYP.
    a = wider;
}

PumpModel Model(const FieldPump& p) { return PumpModel{p.qb, p.hb, 0.66, 2.2}; }

QString Name(const FieldPump& p)
{
    return *p.id3 == 'R' ? kSeries + " " + p.id2 + "/R" : kSeries + " " + p.id2;
}

void AddCurve(MakerFiles& files, const QString& key, const PumpModel& m, double speed, double d2)
{
    TableData::Row h = FindTable(files, "POMPY_H.DBF").append();
    h.str("H_ID", key).num("H_N", speed).num("H_D2", d2).num("H_DD2", std::round(0.8 * d2)).num("ZIARNO", 0);
    CurveRecords::PutPointTable(h, "SZ", SampleCurve(m, 7, 0.0, m.CurveQMax()));
}

// A regulated pump's members: Q ~ D^2 and H ~ D^2 by diameter, Q ~ n and
// H ~ n^2 by speed.
void AddMembers(MakerFiles& files, const QString& key, const FieldPump& p, const PumpModel& m)
{
    // The four rows share one key, and ratio 1.0 is the pump's own curve, so AddPump adds no
    // other. At 0.8 the 65-200 gets Qb 55 * 0.64 = 35.2 and an impeller of 160, while the 80-160
    // gets Qb 80 * 0.8 = 64 at 2320 rpm.
    for (double r : {0.8, 0.87, 0.94, 1.0}) {
        if (QLatin1String(p.objId) == QLatin1String("REG_D"))
            AddCurve(files, key, m.Scaled(r * r, r * r), kSpeed, std::round(p.impeller * r));
        else
            AddCurve(files, key, m.AtSpeedRatio(r), std::round(kSpeed * r), p.impeller);
    }
}

// The smallest of the maker's motors that carries the pump over its whole
// curve; the largest where none does.
QString MotorFor(MakerFiles& files, double kW)
{
    // The motor table needs at least one row, as row 0 is the first candidate for the largest.
    const TableData& motors = FindTable(files, "POMPY_M.DBF");
    int best = -1, largest = 0;
    for (int r = 0; r < motors.rowCount(); ++r) {
        const double power = motors.number(r, "M_PZN");
        if (power > motors.number(largest, "M_PZN"))
            largest = r;
        if (power >= kW && (best < 0 || power < motors.number(best, "M_PZN")))
            best = r;
    }
    return motors.text(best < 0 ? largest : best, "M_ID");
}

void AddPump(MakerFiles& files, const FieldPump& p)
{
    const PumpModel m = Model(p);
    // Power in this model rises with flow, so the samples must reach the end of the curve: there,
    // at 1.5 Qb, it is 1.375 times the power at Qb.
    double top = 0;
    for (int k = 0; k <= 20; ++k)
        top = std::max(top, m.P(m.CurveQMax() * k / 20));
    const QString motor = MotorFor(files, top);
    const QString key = QString(Name(p)).remove(u' ');
    TableData::Row a = FindTable(files, "POMPY_A.DBF").append();
    a.str("NAZWA", Name(p)).str("ID1", kSeries).str("ID2", p.id2).str("ID3", p.id3).num("Qn", m.Qb)
        .num("Hn", m.H(m.Qb)).num("Pn", 1.1 * m.P(m.Qb)).num("ETAn", m.EtaMax).num("NPSHn", m.Npsh(m.Qb))
        .num("QMin", m.OperQMin()).num("QMax", m.OperQMax()).num("N", kSpeed).num("KLUCZ", 10)
        .str("OBJ_ID", p.objId).str("H_ID", key).str("G_ID", key).str("M_ID", motor).str("TYP_ID", kSeries)
        .str(PumpCatalogue::AreaField, "").str("POLE_TYP", p.poleType);
    if (*p.poleType)
        a.num("POLE_Min", p.poleMin).num("POLE_Max", p.poleMax);
    if (*p.objId)
        AddMembers(files, key, p, m);
    else
        AddCurve(files, key, m, kSpeed, p.impeller);
    FindTable(files, "POMPY_G.DBF").append().str("G_ID", key).num("MASA", std::round(0.4 * p.impeller))
        .num("WYLOT", QString(p.id2).section(u'-', 0, 0).toInt()).str("G_Met", "YRN").str("PDF", "YRN")
        .num("DIM_L", 2 * p.impeller + 150).num("DIM_B", p.impeller + 60).num("DIM_H", p.impeller + 300);
}

} // namespace

namespace PumpFieldsData {

void AddToMaker(MakerFiles& files)
{
    if (files.ident != QLatin1String("YORV"))
        return;
    AddFieldColumns(FindTable(files, "POMPY_A.DBF"));
    AddPumpType(files, {kSeries, kCaption, "/sucha/poz/w_zam/", "/WC/PR/", "/WODA/", "YRN", false, 90});
    IniData& tree = FindDescription(files, PumpCatalogue::DescriptionFile);
    for (const FieldPump& p : kPumps) {
        AddPump(files, p);
        const QString series = "STRUCTURE:" + kSeries;
        // The colour is written as a decimal number: 0x804000 becomes 8404992.
        tree.set(series, p.id2, QStringLiteral("%1 %2|/T=%1 /COLOR=%3").arg(kSeries, p.id2).arg(p.color));
        tree.set(series + "\\" + p.id2, p.id3,
                 *p.id3 == 'R' ? QStringLiteral("z regulacją") : QStringLiteral("%1 obr/min").arg(kSpeed));
    }
}

} // namespace PumpFieldsData
