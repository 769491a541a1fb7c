/*
 * Fills the database tables for motors, fittings, tanks and replacements, and builds the INI
 * description that goes with each. A function creates its tables from Schemas, appends rows,
 * mirrors the selection levels in STRUCTURE sections where the database has them, and finally adds
 * everything to MakerFiles; nothing is written to disk here. Rows refer to each other by text
 * keys, and STRUCTURE keys repeat column values, so both sides must be changed together.
 */
#include "OtherDatabases.h"

#include "CurveRecords.h"
#include "Cp1250.h"
#include "Documents.h"
#include "JpegImage.h"
#include "Pictures.h"
#include "Schemas.h"

#include <cmath>

namespace {

// Gives "E3F" or "E1F". The same text is built in the phase loop of AddMotors as TYP_ID, so the
// two formats must stay equal for motor rows to find their type.
QString MotorType(const MotorSpec& m) { return QStringLiteral("E%1F").arg(m.phases); }

// Samples the motor at the points of Loads() and stores one curve row under the motor's key. The
// three vectors must have one value per load, in the same order as the loads.
void AddMotorCurve(TableData& h, const MotorSpec& m)
{
    TableData::Row row = h.append();
    row.str("H_ID", m.key).num("H_N", m.speed);
    std::vector<double> current, cosFi, speed;
    const std::vector<double> loads = m.Loads();
    for (double p : loads) {
        current.push_back(m.CurrentAt(p));
        cosFi.push_back(m.CosFiAt(p));
        speed.push_back(m.SpeedAt(p));
    }
    // Current, cos phi and speed over the load axis, in this order.
    CurveRecords::PutFunctionTable(row, loads, {current, cosFi, speed});
    // Loads() is ascending, so its ends are the range: a 4 kW motor gets 1 to 5.2.
    row.num("H_QMin", loads.front()).num("H_QMax", loads.back());
}

} // namespace

namespace OtherDatabases {

void AddMotors(MakerFiles& out, const MakerSpec& maker, const std::vector<MotorSpec>& motors)
{
    TableData a = Schemas::MotorsA(QStringLiteral("A_%1.DBF").arg(maker.ident));
    TableData m = Schemas::MotorsM(QStringLiteral("M_%1.DBF").arg(maker.ident));
    TableData h = Schemas::Curves("SILN_H.DBF");
    TableData g = Schemas::MotorsG("SILN_G.DBF");
    TableData t = Schemas::MotorsT("SILN_T.DBF");
    TableData b = Schemas::Pictures("SILN_B.DBF");
    IniData d;
    d.set("MAIN", "DriverId", "MOTORS");
    d.set("MAIN", "Type", "MOTORS");
    d.set("MAIN", "Warianty", "0");
    // The file letter is the sixth character of the fixed names, as H in "SILN_H.DBF". The A and M
    // tables are named after the maker, with the letter in front, so they are recognised by
    // address instead.
    for (const TableData* table : {&a, &h, &g, &m, &t, &b})
        d.set("FILES", table == &a ? "A" : table == &m ? "M" : table->fileName().mid(5, 1), table->fileName());
    // Each phase count gives one type row, with its picture stored under "F_" and its text under
    // "O_" plus the type. The type row refers to those IDs, so the prefixes must match in both
    // tables.
    for (int phases : {3, 1}) {
        const QString type = QStringLiteral("E%1F").arg(phases);
        t.append().str("TYP_ID", type).str("NAZWA", phases == 3 ? "Silniki trójfazowe" : "Silniki jednofazowe")
            .str("OPIS", "O_" + type).str("ZDJECIE", "F_" + type).str("CHAR", "F_" + type).str("GRUPA", "");
        b.append().str("ID", "F_" + type).str("CLASSNAME", ".JPG").str("PARAM", "/STRETCH /PROPOR /CENTER")
            .blob("DATA", EncodeJpeg(Pictures::PumpPhoto(type, Pictures::MakerColor(maker.seed + phases), 1), 85));
        b.append().str("ID", "O_" + type).str("CLASSNAME", ".TXT").str("PARAM", "")
            .blob("DATA", Cp1250::encode(QStringLiteral("Silniki indukcyjne klatkowe %1, 50 Hz, IP55.\r\n")
                                             .arg(phases == 3 ? "trójfazowe 400 V" : "jednofazowe 230 V")));
        // Reads the caption back from the type row appended just above, so the menu and the table
        // show the same name. No other row may be added to t in between.
        d.set("STRUCTURE", type, QStringLiteral("%1|/T=%2 /ZDJ=F_%2").arg(t.text(t.rowCount() - 1, "NAZWA"), type));
        d.set("STRUCTURE:" + type, "2", "2 bieguny, 3000 obr/min");
        d.set("STRUCTURE:" + type, "4", "4 bieguny, 1500 obr/min");
    }
    b.append().str("ID", "LOGO").str("CLASSNAME", ".BMP").str("PARAM", "")
        .blob("DATA", Pictures::Bmp(Pictures::Logo(maker.fullName, Pictures::MakerColor(maker.seed))));
    b.append().str("ID", "ADRES").str("CLASSNAME", ".BMP").str("PARAM", "")
        .blob("DATA", Pictures::Bmp(Pictures::AddressBlock(maker.address)));
    for (const MotorSpec& motor : motors) {
        // ID3 has two decimals at every size, unlike motor.key: an 11 kW motor has ID3 "11.00" but
        // a key ending in "11.0". The same string serves as the STRUCTURE key below, which keeps
        // the menu and the column equal.
        const QString power = QString::number(motor.pn, 'f', 2);
        a.append().str("NAZWA", motor.name).str("ID1", MotorType(motor)).str("ID2", QString::number(motor.poles))
            .str("ID3", power).str("TYP_ID", MotorType(motor)).str("G_ID", motor.key).str("H_ID", motor.key)
            .str("M_ID", motor.key).str("OBJ_ID", MotorType(motor));
        // The nameplate row shares M_ID with the A row. Inertia is rounded to five decimals here,
        // while the spec keeps the full value.
        m.append().str("M_ID", motor.key).num("M_PZN", motor.pn).num("M_NZN", motor.speed).num("MASA", motor.mass)
            .num("PRAD", motor.current).num("COSF", motor.cosFi).num("NAP", motor.voltage).str("IP", "IP55")
            .str("KLASA", "F").num("J", std::round(motor.inertia * 1e5) / 1e5).num("FREK", 50).str("M_TYP", motor.Supply());
        g.append().str("G_ID", motor.key).str("G_Met", "SILNIK").num("MASA", motor.mass)
            .num("DIM_L", std::round(180 + 60 * std::pow(motor.pn, 0.45)))
            .num("DIM_H", std::round(120 + 40 * std::pow(motor.pn, 0.4)));
        AddMotorCurve(h, motor);
        // The section path repeats ID1 and ID2 of the A row, and the key is its ID3. A two-pole
        // three-phase 4 kW motor is entered as key "4.00" in "STRUCTURE:E3F\2".
        d.set(QStringLiteral("STRUCTURE:%1\\%2").arg(MotorType(motor)).arg(motor.poles), power,
              QStringLiteral("%1 kW").arg(power));
    }
    out.files << qMakePair(QStringLiteral("schematy/SILNIK.dxf"), Documents::MotorDrawing("SILNIK"));
    out.descriptions << qMakePair(QStringLiteral("silniki.ini"), d);
    for (TableData* table : {&a, &m, &h, &g, &t, &b})
        out.tables.push_back(*table);
}

FittingsTables NewFittings(const QString& aFile, const QString& tFile)
{
    FittingsTables f{Schemas::FittingsA(aFile), Schemas::FittingsT(tFile)};
    // Pipes have a K above zero and no loss factor in their element rows, while fittings have K 0
    // and carry their loss in W_OPORU. Each element thus takes its loss from one place.
    f.t.append().str("TYP_ID", "STAL").str("NAZWA", "Rura stalowa").num("K", 0.1);
    f.t.append().str("TYP_ID", "PE").str("NAZWA", "Rura PE").num("K", 0.01);
    f.t.append().str("TYP_ID", "ARM").str("NAZWA", "Armatura").num("K", 0);
    return f;
}

void AddFittingsDatabase(MakerFiles& out, const FittingsTables& f)
{
    IniData d;
    d.set("MAIN", "DriverId", "PIPES");
    d.set("MAIN", "Type", "PIPES");
    d.set("FILES", "A", f.a.fileName());
    d.set("FILES", "T", f.t.fileName());
    out.descriptions << qMakePair(QStringLiteral("armatura.ini"), d);
    out.tables.push_back(f.a);
    out.tables.push_back(f.t);
}

void AddFittings(MakerFiles& out)
{
    FittingsTables f = NewFittings("ARM_A.DBF", "ARM_T.DBF");
    // A reference, not a copy: the rows must end up in f, which is handed over at the end.
    TableData& a = f.a;
    struct Group { const char* at1; const char* at2; const char* caption; };
    // Group rows form a tree: at1 is the group's own number and at2 its parent, with "0" for the
    // top level. "21" (Zasuwy) therefore lies under "2" (Zawory).
    const Group groups[] = {{"1", "0", "Rury"}, {"11", "1", "Rury stalowe"}, {"12", "1", "Rury PE"},
                            {"2", "0", "Zawory"}, {"21", "2", "Zasuwy"}, {"22", "2", "Zawory zwrotne kulowe"},
                            {"3", "0", "Kształtki"}, {"31", "3", "Kolana 90°"}, {"32", "3", "Redukcje"},
                            {"33", "3", "Trójniki"}, {"4", "0", "Straty stałe"}};
    for (const Group& g : groups)
        a.append().str("AT1", g.at1).str("AT2", g.at2).str("ELEMENT", g.caption);
    struct Kind { const char* group; const char* name; const char* objId; const char* type; double zeta; double pricePerMm; };
    const Kind kinds[] = {{"11", "Rura stalowa", "R-C", "STAL", 0, 0.9},  {"12", "Rura PE", "R-C", "PE", 0, 0.5},
                          {"21", "Zasuwa klinowa", "STD", "ARM", 0.2, 6}, {"22", "Zawór zwrotny kulowy", "STD", "ARM", 1.2, 7},
                          {"31", "Kolano 90°", "K-C", "ARM", 0.5, 1.5},   {"32", "Redukcja", "RED-C", "ARM", 0.15, 1.2},
                          {"33", "Trójnik", "T-C", "ARM", 1.0, 2}};
    // Makes 63 element rows, seven kinds in nine diameters. AT1 is "E" instead of a group number,
    // and AT2 names the group that holds the element.
    for (const Kind& k : kinds)
        for (int dn : {50, 65, 80, 100, 125, 150, 200, 250, 300})
            a.append().str("AT1", "E").str("AT2", k.group).str("ELEMENT", QStringLiteral("%1 DN%2").arg(k.name).arg(dn))
                .str("OBJ_ID", k.objId).num("SREDNICA", dn).num("W_OPORU", k.zeta)
                .num("CENA", std::round(k.pricePerMm * dn * 100) / 100).num("MASA", std::round(0.02 * dn * dn) / 10)
                .str("TYP_ID", k.type);
    // Fixed losses depend on no diameter or pipe type, so those columns are not set. They hang
    // directly under group "4", which has no subgroups.
    a.append().str("AT1", "E").str("AT2", "4").str("ELEMENT", "Strata stała 0,5 m").str("OBJ_ID", "CDH").num("W_OPORU", 0.5);
    a.append().str("AT1", "E").str("AT2", "4").str("ELEMENT", "Strata stała 1 m").str("OBJ_ID", "CDH").num("W_OPORU", 1.0);
    AddFittingsDatabase(out, f);
}

void AddTanks(MakerFiles& out, const QList<PumpCatalogue::PumpInfo>& pumps)
{
    TableData p = Schemas::TanksP("ZB_P.DBF");
    IniData d;
    d.set("MAIN", "DriverId", "TANKS");
    d.set("MAIN", "Type", "TANKS");
    d.set("FILES", "P", p.fileName());
    const int tankSizes[] = {1000, 1200, 1500, 2000};
    for (int i = 0; i < pumps.size(); ++i) {
        const PumpCatalogue::PumpInfo& pump = pumps[i];
        for (int count : {1, 2}) {
            // Takes neighbouring sizes in rotation, so the one-pump and two-pump rows of a pump
            // always differ. The first pump gets 1200 and 1500; the fourth wraps round to 1000 and
            // 1200.
            const int tank = tankSizes[(i + count) % 4];
            const QString type = QStringLiteral("ZB%1").arg(tank);
            p.append().str("ID1", pump.id1).str("ID2", type).str("TYP_POMPY", pump.name).num("LICZ_POMP", count)
                .str("TYP_ZB", type).num("PRZYLACZE", count == 1 ? 80 : 100);
            // Pumps of one series repeat this entry with the same key and text.
            d.set("STRUCTURE", pump.id1, QStringLiteral("Przepompownie z pompami %1").arg(pump.id1));
            d.set("STRUCTURE:" + pump.id1, type, QStringLiteral("Zbiornik DN %1").arg(tank));
        }
    }
    out.descriptions << qMakePair(QStringLiteral("zbiorniki.ini"), d);
    out.tables.push_back(p);
}

// Lists every foreign pump with two of the maker's own as substitutes. When foreign holds any
// pump, own must not be empty, because its size is the divisor that picks the substitutes.
void AddReplacements(MakerFiles& out, const QList<QPair<QString, QList<PumpCatalogue::PumpInfo>>>& foreign,
                     const QList<PumpCatalogue::PumpInfo>& own)
{
    TableData a = Schemas::ReplacementsA("ZAMIEN_A.DBF");
    IniData d;
    d.set("FILES", "A", a.fileName());
    // The first level is not a key of the filter: makers, series and sizes
    // are the levels below it.
    d.set("STRUCTURE", "ZAM", "Zamienniki pomp innych producentów");
    int next = 0;
    for (const auto& [prod, pumps] : foreign) {
        d.set("STRUCTURE:ZAM", prod, prod);
        for (const PumpCatalogue::PumpInfo& pump : pumps) {
            d.set("STRUCTURE:ZAM\\" + prod, pump.id1, QStringLiteral("Seria %1").arg(pump.id1));
            // Sections nest by maker and series, and the key is the size, matching PROD, ID1 and
            // ID2 of the row below. ID3 is stored in the row only.
            d.set(QStringLiteral("STRUCTURE:ZAM\\%1\\%2").arg(prod, pump.id1), pump.id2, pump.id2);
            // Two of our pumps of similar size, one of them listed with blanks.
            const QString first = own.at(next++ % own.size()).name;
            // next has already moved on, so this is the neighbour of the first pump, and the
            // following foreign pump starts with it. With a single own pump both names are the
            // same.
            const QString second = own.at(next % own.size()).name;
            a.append().str("PROD", prod).str("ID1", pump.id1).str("ID2", pump.id2).str("ID3", pump.id3)
                .str("NAZWA", pump.name).str("POMPY", QStringLiteral("%1; %2 ;").arg(first, second));
        }
    }
    out.descriptions << qMakePair(QStringLiteral("zamien.ini"), d);
    out.tables.push_back(a);
}

} // namespace OtherDatabases
