/*
 * Fills one maker's files with station data: tank elements as a table and a drawing, a table of
 * controllers, standard configurations, start limits and pictures. HalvElements turns constant
 * tables and a few number lists into rows, and AddToMaker passes the same rows to the table and
 * the drawing. Unlike the rest, SetStartLimits changes records that are already there, so the pump
 * dimension table must be in place before AddToMaker is called. Names made at run time are kept
 * alive by Keep, since the rows hold only pointers.
 */
#include "HalvData.h"

#include "JpegImage.h"
#include "Pictures.h"
#include "Schemas.h"
#include "StationData.h"
#include "HalvStationPicture.h"
#include "HalvSystemPictures.h"
#include "StationMetafiles.h"
#include "StationPictures.h"

#include <QPainter>
#include <deque>

namespace {

using StationData::ElementRow;

// Text storage for the generated element names: the rows keep char pointers.
const char* Keep(const QString& s)
{
    // Nothing is ever removed, and push_back on a deque leaves existing elements where they are,
    // so the pointers in earlier rows stay good while later names are added. A local QByteArray
    // instead would leave them dangling.
    static std::deque<QByteArray> store;
    store.push_back(s.toUtf8());
    return store.back().constData();
}

// Concrete tanks: bottom, its rings, cover [mm].
struct ConcreteType {
    const char* typ;
    int d;
    const char* dno;
    int dnoH;
    const char* ringPrefix;
    // The height is appended to ringPrefix to form the element name: "Krag 1000/" and 200 give
    // "Krag 1000/200". The prefix therefore has to end with its slash.
    std::initializer_list<int> rings;
    const char* pokrywa;
    int pokH;
};
const ConcreteType kConcrete[] = {
    {"Bet1000", 1000, "Dno 1000/1128", 1128, "Krag 1000/", {200, 300, 600, 1000}, "Pok 1000/130", 130},
    {"Bet1200", 1200, "Dno 1200/2133", 2133, "Krag 1200/", {250, 500, 2000}, "Pok 1200/130", 130},
    {"Bet1500", 1500, "Dno 1500/1130", 1130, "Krag 1500/", {500, 1000}, "Pok 1500/150", 150},
    {"Bet2000", 2000, "Dno 2000/1417", 1417, "Krag 2000/", {250, 500, 1250}, "Pok 2000/160", 160},
    {"Bet2500", 2500, "Dno 2500/2150", 2150, "Krag 2500/", {1000, 1900, 2400}, "Pok 2500/200-800", 200},
    {"Bet3000", 3000, "Studnia 3000", 1500, "Krag 3000/", {550}, "Pokrywa 3000/250", 250},
};

// Polymer-concrete tanks: bottom, full ring, last ring, cover.
struct PbType {
    const char* typ;
    int d;
    // Unlike the concrete types, these carry no heights; HalvElements uses 600 for the bottom,
    // 1000 for both rings and 150 for the cover of every type.
    const char *dno, *ring, *last, *pokrywa;
};
const PbType kPb[] = {
    {"PB1000", 1000, "DC_1000_100", "KS_1000_1000", "KN_1000_", "PL_1000_600_100_A"},
    {"PB1200", 1200, "DC_1200_120", "KS1200", "KN1200", "PL1200_600_A"},
    {"PB1500", 1500, "DC1500_120", "KS1500_1000", "KN1500", "PL1500_600_A"},
    {"PB2000", 2000, "DC2000", "KS2000", "KN2000", "P2000_600_A"},
    {"PB2x4", 2000, "D2000x4000", "SE2000x4000_1000", "SEN2000x4000_1000", "P2000x4000_600_A"},
};

// Concrete weighs about 2.4 t/m3; a wall of 120 mm.
double RingMass(int d, double h)
{
    // Takes d as the inner diameter, so d + 120 is the diameter at the middle of the wall. The
    // volume in mm3 times 2.4 / 1e6 is the mass in kg: d = 3000 and h = 550 give 1552.6, rounded
    // to 1553.
    return std::round(2.4 * 3.1416 * (d + 120) * 120 * h / 1e6);
}

std::vector<ElementRow> HalvElements()
{
    std::vector<ElementRow> rows;
    for (const ConcreteType& c : kConcrete) {
        // The flat 400 comes on top of a ring of the bottom's height, and the cover gets 200 in
        // the same way. For "Pok 1000/130" that makes 132 + 200 = 332.
        rows.push_back({c.dno, c.typ, double(c.dnoH), double(c.d), 150, 60, RingMass(c.d, c.dnoH) + 400, ""});
        for (int h : c.rings)
            rows.push_back({Keep(QString::fromLatin1(c.ringPrefix) + QString::number(h)), c.typ, double(h),
                            double(c.d), 0, 60, RingMass(c.d, h), ""});
        rows.push_back({c.pokrywa, c.typ, double(c.pokH), double(c.d), 0, 0, RingMass(c.d, c.pokH) + 200, ""});
    }
    for (const PbType& p : kPb) {
        // No flat addition here, so a bottom weighs as much as a plain ring 600 mm high, for d =
        // 1000 that is 608. The height stands twice in each of these rows, as a column and in
        // RingMass, and both must change together.
        rows.push_back({p.dno, p.typ, 600, double(p.d), 120, 50, RingMass(p.d, 600), ""});
        rows.push_back({p.ring, p.typ, 1000, double(p.d), 0, 50, RingMass(p.d, 1000), ""});
        rows.push_back({p.last, p.typ, 1000, double(p.d), 0, 50, RingMass(p.d, 1000), ""});
        rows.push_back({p.pokrywa, p.typ, 150, double(p.d), 0, 0, RingMass(p.d, 150), ""});
    }
    for (int n : {1000, 1200, 1400, 1800, 2200, 3000}) {
        const QString typ = QStringLiteral("Lam%1").arg(n);
        // One stored copy of the type name serves all three rows of the tank.
        const char* t = Keep(typ);
        // Masses grow with the diameter alone because the heights are fixed: Lam1000 gets 120 for
        // the bottom, 100 for the ring and 30 for the cover.
        rows.push_back({Keep(QStringLiteral("Dno_lam_%1").arg(n)), t, 300, double(n), 80, 0, n * 0.12, ""});
        rows.push_back({Keep(QStringLiteral("Krag_lam_%1").arg(n)), t, 1000, double(n), 0, 0, n * 0.1, ""});
        rows.push_back({Keep(QStringLiteral("Pok_lam_%1").arg(n)), t, 150, double(n), 0, 0, n * 0.03, ""});
    }
    const struct {
        const char *nazwa, *typ;
        // Height comes before diameter here, the reverse of the order in the names: NURV_800_1500
        // has h = 1500 and d = 800.
        int h, d;
    } pe[] = {{"PE800L_DNO", "PEL800", 2000, 800},          {"NURV_400_2000", "PE400", 2000, 400},
              {"NURV_600_2000", "PE600", 2000, 600},        {"NURV_600_2500", "PE600", 2500, 600},
              {"NURV_800_1500", "PE800", 1500, 800},        {"NURV_800_2000", "PE800", 2000, 800},
              {"NURV_800_2500", "PE800", 2500, 800},        {"NURV_1000_1500", "PE1000", 1500, 1000},
              {"NURV_1000_2000", "PE1000", 2000, 1000},     {"NURV_1000_2000x2", "PE1000", 2000, 1000},
              {"NURV_1000_2500", "PE1000", 2500, 1000},     {"NURV_1000_2500x2", "PE1000", 2500, 1000}};
    // The mass follows height times diameter, so NURV_400_2000 gets 2000 * 400 / 20000 = 40. The
    // divisor is a double, otherwise the fraction would be cut off.
    for (const auto& e : pe)
        rows.push_back({e.nazwa, e.typ, double(e.h), double(e.d), 20, 0, e.h * e.d / 20000.0, ""});
    for (int dn : {160, 200, 250, 315, 400, 500, 630})
        rows.push_back({Keep(QStringLiteral("%1_L").arg(dn)), "", double(dn), double(dn), 0, 0, dn / 40.0, ""});
    // The same size may occur with both endings, as 160 does not but 150 could; the ending keeps
    // "_P" names apart from the "_L" names above. Type is empty because these rows belong to no
    // tank.
    for (int dn : {150, 100, 80, 65, 50})
        rows.push_back({Keep(QStringLiteral("%1_P").arg(dn)), "", double(dn), double(dn), 0, 0, dn / 40.0, ""});
    return rows;
}

// Standard configurations: the tanks of each pump count, with every riser.
const char* const kOnePump[] = {"PE400", "PE600", "PE800", "PE1000", "PEL800", "Bet1000", "Bet1200", "Bet1500"};
// Each name must match a type used in HalvElements. Types may appear under several pump counts, as
// Bet2000 does for two and three; PB2x4 has elements but stands in none of the lists.
const char* const kTwoPumps[] = {"PE1000",  "PEL800",  "Bet1000", "Bet1200", "Bet1500", "Bet2000",
                                 "Bet2500", "Bet3000", "PB1000",  "PB1200",  "PB1500",  "PB2000",
                                 "Lam1000", "Lam1200", "Lam1400", "Lam1800", "Lam2200", "Lam3000"};
const char* const kThreePumps[] = {"Bet2000", "Bet2500", "Bet3000", "PB2000", "Lam2200", "Lam3000"};
const int kRisers[] = {40, 50, 65, 80, 100, 150};

TableData Sterowniki()
{
    TableData t("S_halv.dbf", {CharField("NAZWA", 30), CharField("L_POMP", 1), CharField("FAZY", 1),
                               CharField("PLYWAK", 20), CharField("ZASILANIE", 20), CharField("ROZRUCH", 20),
                               NumField("I_MIN", 6, 1), NumField("I_MAX", 6, 1), CharField("INDEX", 12),
                               CharField("MONTAZ", 20)});
    // Neighbouring ranges overlap, so a current of 3.5 fits both the first and the second. The
    // upper limit also ends up in the controller's name.
    const struct {
        double iMin, iMax;
        const char* rozruch;
    } ranges[] = {{0.5, 4, "bezpośredni"}, {3, 10, "bezpośredni"}, {8, 25, "gwiazda-trójkąt"},
                  {20, 60, "softstart"}};
    // Runs on through all pump counts and phases, so INDEX is unique in the table. Skipped
    // combinations use no number.
    int index = 1;
    for (int pumps = 1; pumps <= 3; ++pumps)
        for (int phases : {1, 3})
            for (const auto& r : ranges) {
                // Of the four ranges only the one starting at 20 is dropped for a single phase; 8
                // to 25 stays. That leaves 3 + 4 rows per pump count, 21 in all, numbered HS00001
                // to HS00021.
                if (phases == 1 && r.iMin > 10)
                    continue;
                // MONTAZ reads index after INDEX has raised it; since C++17 chained calls are
                // evaluated in that order. The first row, HS00001, thus sees 2 and gets "na
                // słupku", the next one "w szafce". Moving the calls around would swap the values.
                // The name of the first row is "HS-1J-4".
                t.append().str("NAZWA", QStringLiteral("HS-%1%2-%3").arg(pumps).arg(phases == 1 ? "J" : "T")
                                            .arg(r.iMax))
                    .str("L_POMP", QString::number(pumps)).str("FAZY", QString::number(phases))
                    .str("PLYWAK", pumps == 1 ? QStringLiteral("pływakowy") : QStringLiteral("hydrostatyczny"))
                    .str("ZASILANIE", phases == 1 ? "230 V" : "400 V").str("ROZRUCH", QString::fromUtf8(r.rozruch))
                    .num("I_MIN", r.iMin).num("I_MAX", r.iMax)
                    .str("INDEX", QStringLiteral("HS%1").arg(index++, 5, 10, QLatin1Char('0')))
                    .str("MONTAZ", index % 2 ? QStringLiteral("w szafce") : QStringLiteral("na słupku"));
            }
    return t;
}

// Vortex pumps leave the allowed starts to their motor; channel pumps carry
// the maker's limit in PARN2 of their dimension record.
void SetStartLimits(MakerFiles& files)
{
    // Every row is set, not just the matching ones: G_Met "HLD" gives 20, anything else 0,
    // whatever PARN2 held before. Rows appended after this call are not covered.
    for (TableData& t : files.tables)
        if (t.fileName() == "POMPY_G.DBF")
            for (int r = 0; r < t.rowCount(); ++r)
                t.row(r).num("PARN2", t.text(r, "G_Met") == "HLD" ? 20 : 0);
}

// The top of a tank: a cover in the open or under a road.
QImage TankTopPicture(const QColor& wall, bool road)
{
    QImage img(120, 70, QImage::Format_RGB32);
    img.fill(QColor(235, 245, 255));
    QPainter p(&img);
    // The ground fills the image exactly from 55 to its lower edge at 70. The road starts at 62,
    // so only 8 of its 15 pixel rows are visible and the rest is clipped.
    p.fillRect(0, road ? 62 : 55, 120, 15, road ? QColor(90, 90, 90) : QColor(214, 196, 160));
    p.setPen(QPen(wall, 6));
    p.drawLine(13, 50, 13, 70);
    p.drawLine(107, 50, 107, 70);
    p.setPen(Qt::black);
    p.setBrush(QColor(120, 120, 120));
    // Drawn last so that it lies over the walls and the surface. In the open the cover sits at 46,
    // above the ground at 55; under a road it starts at 58 and reaches into the road surface at
    // 62.
    p.drawRect(35, road ? 58 : 46, 50, 6);
    return img;
}

void AddSectionPictures(MakerFiles& files)
{
    const auto add = [&files](const QString& name, const QImage& img) {
        files.files << qMakePair(QStringLiteral("img/") + name, Pictures::Bmp(img));
    };
    add(QStringLiteral("GruntHalv3.bmp"), StationData::GroundPicture());
    add(QStringLiteral("lam1.bmp"), StationPictures::TankPicture(QColor(0, 160, 80), 1, false));
    add(QStringLiteral("Mala.studzienkaHalv.bmp"), StationData::Icon(QColor(160, 160, 160)));
    const struct {
        const char* code;
        QColor wall;
        // The names cannot be built from the number: LAM has "2.pompa" where the others have
        // "2.pompy". A null entry means that the kind has no such picture, as with three pumps for
        // PE and NURV.
        const char* pumps[3]; // names of the 1-, 2- and 3-pump bottoms
    } kinds[] = {{"PE", QColor(60, 140, 220), {"1.pompa", "2.pompy", nullptr}},
                 {"NURV", QColor(40, 90, 200), {"1.pompa", "2.pompy", nullptr}},
                 {"BET", QColor(150, 150, 150), {"1.pompa", "2.pompy", "3.pompy"}},
                 {"POLI", QColor(110, 110, 110), {"1.pompa", "2.pompy", "3.pompy"}},
                 {"LAM", QColor(0, 160, 80), {"1.pompa", "2.pompa", "3.pompy"}}};
    for (const auto& k : kinds) {
        const QString stem = QStringLiteral("ZbHalv") + QLatin1String(k.code);
        add(stem + QStringLiteral(".Gora.Otwarta.bmp"), TankTopPicture(k.wall, false));
        add(stem + QStringLiteral(".Gora.Ciag.bmp"), TankTopPicture(k.wall, true));
        // n counts from 0 while TankPicture takes the number of pumps, hence n + 1. The first PE
        // picture becomes img/ZbHalvPE.Dol.1.pompa.bmp.
        for (int n = 0; n < 3; ++n)
            if (k.pumps[n])
                add(stem + QStringLiteral(".Dol.") + QLatin1String(k.pumps[n]) + QStringLiteral(".bmp"),
                    StationPictures::TankPicture(k.wall, n + 1, false));
    }
}

void AddPictures(MakerFiles& files)
{
    AddSectionPictures(files);
    const struct {
        const char* name;
        QColor color;
    } jpgs[] = {{"PompowniaBet.jpg", QColor(200, 190, 160)}, {"PompowniaLam.jpg", QColor(0, 160, 80)},
                {"PompowniaNURV.jpg", QColor(40, 90, 200)},  {"PompowniaPEL.jpg", QColor(60, 140, 220)},
                {"PompowniaPol.jpg", QColor(150, 150, 150)}};
    // The name is the only link between a picture and its tank kind; the drawing differs just by
    // the colour passed to Section.
    for (const auto& j : jpgs)
        files.files << qMakePair(QStringLiteral("img/") + j.name, EncodeJpeg(HalvStationPicture::Section(j.color), 85));
    files.files << qMakePair(QStringLiteral("img/Nie_wybrano_pompy.jpg"),
                             EncodeJpeg(StationData::StationPicture(QColor(230, 230, 230)), 85));
    const char* const bmps[] = {"DomekHalv.bmp",     "DoplywPodKatem.bmp", "Grunt.bmp",          "KolT.bmp",
                                "KolTHalv.bmp",      "Lewar.bmp",          "LewarHalv.bmp",      "PompaCzerwona.bmp",
                                "PompaZielona.bmp",  "Prost.bmp",          "ProstHalv.bmp",      "Studnia.bmp",
                                "StudniaHalv.bmp",   "ico_kolektor.bmp",   "ico_lewar.bmp",      "ico_otwarty.bmp",
                                "ico_prosty.bmp",    "ico_przejazd.bmp",   "ico_studzienka.bmp", "klapa_bet.bmp",
                                "klapa_pol.bmp"};
    StationData::AddIcons(files, bmps);
}

} // namespace

namespace HalvData {

void AddToMaker(MakerFiles& files)
{
    // Built anew on each call, which also adds the generated names to Keep's store again. The
    // table and the drawing below must get this same vector, or their elements would no longer
    // correspond.
    const std::vector<ElementRow> elements = HalvElements();
    files.tables.push_back(StationData::ElementTable("E_Halv.dbf", "elementy.dxf", elements));
    files.files << qMakePair(QStringLiteral("elementy.dxf"), StationData::ElementDrawing(elements));
    files.tables.push_back(Sterowniki());
    StationData::ReplaceStdConfigs(files, {kOnePump, kTwoPumps, kThreePumps}, kRisers);
    // Works through the tables present in files at this point and does nothing if POMPY_G.DBF is
    // not among them.
    SetStartLimits(files);
    AddPictures(files);
    StationMetafiles::AddHalvTankPictures(files);
    HalvSystemPictures::AddToMaker(files);
}

} // namespace HalvData
