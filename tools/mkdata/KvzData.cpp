#include "KvzData.h"

#include "KvzSchematics.h"
#include "Pictures.h"
#include "StationData.h"
#include "StationMetafiles.h"
#include "StationPictures.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

using StationData::ElementRow;

const char* const kSteel[] = {"Stal600",  "Stal700",  "Stal800",  "Stal1000", "Stal1200", "Stal1400", "Stal1500",
                              "Stal1600", "Stal1800", "Stal2000", "Stal2200", "Stal2400", "Stal2500", "Stal2800"};
const char* const kPolymer[] = {"Pol1000", "Pol1200", "Pol1400", "Pol1500", "Pol1600",
                                "Pol1800", "Pol2000", "Pol2500", "Pol3000"};
const int kInflowMm[] = {110, 160, 200, 250, 315, 400, 500, 630};
const int kRiserMm[] = {32, 40, 50, 65, 80, 100, 150, 200};
// A motor row without electric data.
const char* const kNoData = "BRAK-4.00";
// Its drawing is named outside the maker's folder: it has none.
const char* const kOutside = "FF_200";

class TElementRows {
public:
    void Add(const QString& nazwa, const char* typ, double h, double d, double g, double masa)
    {
        names_.push_back(nazwa.toUtf8());
        rows_.push_back({names_.back().constData(), typ, h, d, g, 0, masa, ""});
    }
    const std::vector<ElementRow>& Rows() const { return rows_; }

private:
    std::deque<QByteArray> names_;
    std::vector<ElementRow> rows_;
};

int Diameter(const char* typ)
{
    return QString::fromLatin1(typ).remove(QStringLiteral("Stal")).remove(QStringLiteral("Pol")).toInt();
}

TElementRows KvzElements()
{
    TElementRows e;
    for (const char* typ : kSteel) {
        const int d = Diameter(typ);
        // Steel 8 mm thick: about 0.2 kg per mm of height and metre of diameter.
        e.Add(QString::fromLatin1(typ) + "Dno", typ, 300, d, 100, 0.35 * d);
        e.Add(QString::fromLatin1(typ) + "Nad", typ, 1000, d, 0, 0.2 * d);
        e.Add(QString::fromLatin1(typ) + "Pok", typ, 200, d, 0, 0.1 * d);
    }
    for (const char* typ : kPolymer) {
        const int d = Diameter(typ);
        e.Add(QString::fromLatin1(typ) + "/150Dno", typ, 150, d, 150, 0.9 * d);
        e.Add(QString::fromLatin1(typ) + "/3000Krag", typ, 3000, d, 0, 1.8 * d);
        e.Add(QString::fromLatin1(typ) + "/220Pok", typ, 220, d, 0, 0.5 * d);
    }
    for (int dn : kInflowMm) {
        e.Add(QStringLiteral("WLOT_%1").arg(dn), "", dn, dn, 0, dn / 50.0);
        e.Add(QStringLiteral("%1_L").arg(dn), "", dn, dn, 20, dn / 40.0);
        e.Add(QStringLiteral("%1_L_2").arg(dn), "", dn, dn, 20, dn / 40.0);
    }
    for (int dn : kRiserMm)
        e.Add(QStringLiteral("FF_%1").arg(dn), "", 2 * dn, dn, 0, dn / 10.0);
    return e;
}

// The drawing of one element: its file on disk is in lower case, the table
// names it in upper case, as data written for a case-insensitive system does.
QString DrawingFile(const QString& nazwa)
{
    return QString(nazwa).replace(u'/', u'_').toLower() + QStringLiteral(".dxf");
}

void AddElements(MakerFiles& files)
{
    const TElementRows elements = KvzElements();
    TableData table = StationData::ElementTable(QStringLiteral("E_kestr.dbf"), {}, elements.Rows());
    for (size_t i = 0; i < elements.Rows().size(); ++i) {
        const ElementRow& row = elements.Rows()[i];
        const QString nazwa = QString::fromUtf8(row.nazwa);
        const QString file = DrawingFile(nazwa);
        table.row(int(i)).str("Plik", nazwa == QLatin1String(kOutside) ? "..\\" + file : file.toUpper());
        files.files << qMakePair(file, StationData::ElementDrawing(std::span<const ElementRow>(&row, 1)));
    }
    files.tables.push_back(table);
}

void AddTankPictures(MakerFiles& files)
{
    using StationMetafiles::TTankKind;
    const struct {
        const char* name;
        TTankKind kind;
        bool full;
    } pictures[] = {{"ZbKvzPusty.svg", TTankKind::Polyethylene, false},
                    {"ZbKvzPelny.svg", TTankKind::Polyethylene, true},
                    {"ZbKvzPolPusty.svg", TTankKind::PolymerConcrete, false},
                    {"ZbKvzPolPelny.svg", TTankKind::PolymerConcrete, true}};
    for (const auto& p : pictures)
        files.files << qMakePair(QStringLiteral("img/") + QLatin1String(p.name),
                                 StationMetafiles::TankSection(p.kind, p.full));
    // The small pictures of the thin- and thick-walled tanks in the tank choice.
    files.files << qMakePair(QStringLiteral("img/ZB_KvzStalMin.bmp"),
                             Pictures::Bmp(StationPictures::TankPicture(QColor(90, 110, 140), 0, false).scaled(48, 80)));
    files.files << qMakePair(QStringLiteral("img/ZP_KvzPoliMin.bmp"),
                             Pictures::Bmp(StationPictures::TankPicture(QColor(150, 150, 150), 0, false).scaled(48, 80)));
    // The data tab: the tank with its pumps, in the ground or under a road,
    // the outlet into a well or a collector and the discharge pipe.
    for (int pumps = 1; pumps <= 3; ++pumps)
        for (const QString road : {QString(), QStringLiteral("przejazd")}) {
            const QString n = QString::number(pumps) + road + ".bmp";
            files.files << qMakePair("img/Zb_KVZ" + n,
                                     Pictures::Bmp(StationPictures::TankPicture(QColor(90, 110, 140), pumps, true)));
            files.files << qMakePair("img/ZB_KvzPoli" + n,
                                     Pictures::Bmp(StationPictures::TankPicture(QColor(150, 150, 150), pumps, true)));
        }
    files.files << qMakePair(QStringLiteral("img/studnia.bmp"), Pictures::Bmp(StationPictures::WellPicture()));
    files.files << qMakePair(QStringLiteral("img/KolT.bmp"), Pictures::Bmp(StationPictures::CollectorPicture()));
    files.files << qMakePair(QStringLiteral("img/RuraTloProsta.bmp"),
                             Pictures::Bmp(StationPictures::PipesPicture(QColor(30, 60, 160))));
    files.files << qMakePair(QStringLiteral("img/RuraTloLewar.bmp"),
                             Pictures::Bmp(StationPictures::PipesPicture(QColor(160, 60, 30))));
}

// The pumps' station fields: HX pumps carry the pump code "AB", HX-R pumps
// none; three pumps under the maker's own names; decoys without the
// coupling mark.
void SetPumpFields(TableData& a)
{
    const struct {
        const char* name;
        const char* field;
        const char* value;
    } edits[] = {{"HX 100-250/2", "ID5", ""},         {"HX 80-250/2", "ID5", "z"},
                 {"HX 65-160/2", "NAZWA", "HX7-20K"}, {"HX 65-200/2", "NAZWA", "HX7-25K"},
                 {"HX 65-250/2", "NAZWA", "HX7-29K"}, {"HX 80-250/4", "M_ID", kNoData}};
    for (int r = 0; r < a.rowCount(); ++r) {
        a.row(r).str("ID7", a.text(r, "ID1") == "HX" ? "AB" : "");
        for (const auto& e : edits)
            if (a.text(r, "NAZWA") == QLatin1String(e.name))
                a.row(r).str(QLatin1String(e.field), QString::fromUtf8(e.value));
    }
}

// Two curves of larger impellers topping just above and just below 14 m,
// where a siphon of 12 m with its 2 m margin divides the pumps. Head and
// power grow together, as with a larger impeller; the nominal head follows.
void SetCurveTops(TableData& h, TableData& a)
{
    const struct {
        const char* hId;
        double top; // m
    } tops[] = {{"HX65-200/4", 14.2}, {"HX80-200/4", 13.9}};
    for (const auto& t : tops)
        for (int r = 0; r < h.rowCount(); ++r) {
            if (h.text(r, "H_ID") != QLatin1String(t.hId))
                continue;
            const int n = int(h.number(r, "N_PT"));
            const auto pt = [](int i) { return QStringLiteral("PT%1").arg(i); };
            double highest = 0;
            for (int i = 1; i <= n; ++i)
                highest = std::max(highest, h.number(r, pt(n + i)));
            const double k = t.top / highest;
            for (int i = n + 1; i <= 3 * n; ++i)
                h.row(r).num(pt(i), h.number(r, pt(i)) * k);
            for (int p = 0; p < a.rowCount(); ++p)
                if (a.text(p, "H_ID") == QLatin1String(t.hId))
                    a.row(p).num("Hn", std::round(a.number(p, "Hn") * k * 1000) / 1000);
        }
}

// The motor of the smallest macerator pump on a single-phase 230 V supply,
// and a motor of 4 kW whose electric data the maker did not give.
void SetMotors(TableData& m)
{
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.text(r, "M_ID") == QLatin1String("3F4-0.55")) {
            const double eta = 0.7, cosFi = m.number(r, "COSF");
            m.row(r).num("NAP", 230).num("FAZY", 1).str("M_TYP", "1x230V 50Hz")
                .num("PRAD", std::round(550 / (230 * cosFi * eta) * 100) / 100);
        }
    const QString maker = m.rowCount() > 0 ? m.text(0, "PROD") : QString();
    m.append().str("M_ID", kNoData).num("M_PZN", 4).num("M_NZN", 1450).str("M_TYP", "3x400V 50Hz")
        .num("NAP", 400).num("COSF", 0.82).num("FAZY", 3).str("PROD", maker);
}

TableData* Table(MakerFiles& files, const char* name)
{
    for (TableData& t : files.tables)
        if (t.fileName() == QLatin1String(name))
            return &t;
    return nullptr;
}

void SetPumpTables(MakerFiles& files)
{
    TableData* a = Table(files, "POMPY_A.DBF");
    TableData* h = Table(files, "POMPY_H.DBF");
    TableData* m = Table(files, "POMPY_M.DBF");
    if (!a || !h || !m)
        return;
    SetPumpFields(*a);
    SetCurveTops(*h, *a);
    SetMotors(*m);
}

} // namespace

namespace KvzData {

void AddToMaker(MakerFiles& files)
{
    if (files.ident != "KESTR")
        return;
    AddElements(files);
    AddTankPictures(files);
    KvzSchematics::AddToMaker(files);
    SetPumpTables(files);
}

} // namespace KvzData
