/*
 * Fills one maker's files with pump station data: an element table, the drawing belonging to it,
 * the standard configurations and the pictures. DorvElements expands the two constant tables of
 * tank types into rows for bottoms, rings and covers and then adds rows for the dn sizes.
 * AddToMaker hands the same rows to the table and to the drawing, so both work from the same names
 * and sizes. Rows hold plain char pointers, so a name made at run time must go through Keep, while
 * literals from the constant tables can be used directly.
 */
#include "DorvData.h"

#include "JpegImage.h"
#include "Pictures.h"
#include "StationMetafiles.h"
#include "StationData.h"
#include "StationPictures.h"

#include <QString>
#include <cmath>
#include <deque>
#include <vector>

namespace {

using StationData::ElementRow;

// Text storage for the generated element names: the rows keep char pointers.
const char* Keep(const QString& s)
{
    // The store is static and a deque never moves its elements on push_back, so a returned pointer
    // stays valid until the program ends. Equal texts are not merged; each call adds an entry.
    static std::deque<QByteArray> store;
    store.push_back(s.toUtf8());
    return store.back().constData();
}

// Concrete weighs about 2.4 t/m3; a wall of 120 mm.
double RingMass(int d, double h)
{
    // Circumference at the middle of the wall times thickness times height gives mm3, and 2.4 /
    // 1e6 turns that into kg. With d = 1000 and h = 200 it is 202.67, rounded to 203.
    return std::round(2.4 * 3.1416 * (d + 120) * 120 * h / 1e6);
}

struct ConcreteType {
    const char* typ;
    int d;
    const char* dno;
    int dnoH;
    // The numbers behind this list live as long as the table entry that was brace-initialised with
    // them. A copy of the struct shares them, so it must not outlive the original.
    std::initializer_list<int> rings;
    const char* pokrywa;
    int pokH;
};
const ConcreteType kConcrete[] = {
    {"Bet1000", 1000, "Dno 1000/1128", 1128, {200, 300, 600, 1000}, "Pok 1000/130", 130},
    {"Bet1200", 1200, "Dno 1200/2133", 2133, {250, 500, 2000}, "Pok 1200/130", 130},
    {"Bet1500", 1500, "Dno 1500/1130", 1130, {500, 1000}, "Pok 1500/150", 150},
    {"Bet1600", 1600, "Dno 1600/1662", 1662, {250, 500, 1500}, "Pok 1600/150", 150},
    {"Bet1800", 1800, "Dno 1800/1417", 1417, {1250}, "Pok 1800/160", 160},
    {"Bet2000", 2000, "Dno 2000/1417", 1417, {250, 500, 1250}, "Pok 2000/160", 160},
    {"Bet2500", 2500, "Dno 2500/2150", 2150, {1000, 1900, 2400}, "Pok 2500/200-800", 200},
};

// Laminate and polymer-concrete tanks: bottom height, names by the type.
struct ShellType {
    const char* typ;
    int d;
    const char *dno, *nad, *pok;
    int dnoH, pokH;
};
const ShellType kShells[] = {
    {"Lam800", 800, "Lam800Dno", "Lam800Nad", "Lam800Pok", 400, 100},
    {"Lam1200", 1200, "Lam1200Dno", "Lam1200Nad", "Lam1200Pok", 500, 120},
    {"Lam1500", 1500, "Lam1500Dno", "Lam1500Nad", "Lam1500Pok", 500, 150},
    {"Lam1800", 1800, "Lam1800Dno", "Lam1800Nad", "Lam1800Pok", 600, 150},
    {"Pol800", 800, "Pol800/1550Dno", "Pol800/3000Krag", "Pol800/220Pok", 1550, 220},
    {"Pol1000", 1000, "Pol1000/1550Dno", "Pol1000/3000Krag", "Pol1000/220Pok", 1550, 220},
    {"Pol1200", 1200, "Pol1200/840Dno", "Pol1200/3000Krag", "Pol1200/220Pok", 840, 220},
    {"Pol1500", 1500, "Pol1500/1550Dno", "Pol1500/3000Krag", "Pol1500/220Pok", 1550, 220},
    {"Pol2000", 2000, "Pol2000/3000Dno", "Pol2000/3000Krag", "Pol2000/220Pok", 3000, 220},
};

std::vector<ElementRow> DorvElements()
{
    std::vector<ElementRow> rows;
    for (const ConcreteType& c : kConcrete) {
        // A bottom counts as a ring of its own height plus a flat 400: "Dno 1000/1128" gives 1143
        // + 400 = 1543. Covers below work the same way with 200 added, while the rings between
        // them get the bare ring mass.
        rows.push_back({c.dno, c.typ, double(c.dnoH), double(c.d), 150, 60, RingMass(c.d, c.dnoH) + 400, ""});
        for (int h : c.rings)
            rows.push_back({Keep(QStringLiteral("Krag %1/%2").arg(c.d).arg(h)), c.typ, double(h), double(c.d), 0, 60,
                            RingMass(c.d, h), ""});
        rows.push_back({c.pokrywa, c.typ, double(c.pokH), double(c.d), 0, 0, RingMass(c.d, c.pokH) + 200, ""});
    }
    for (const ShellType& s : kShells) {
        const bool lam = QByteArray(s.typ).startsWith("Lam");
        const double wall = lam ? 0.05 : 0.6; // kg per mm of height and m of diameter
        // The wall factor counts per metre of diameter, hence the division by 1000: Lam800Dno
        // weighs 800 * 0.05 * 400 / 1000 = 16 kg, Pol800/1550Dno 800 * 0.6 * 1550 / 1000 = 744 kg.
        rows.push_back({s.dno, s.typ, double(s.dnoH), double(s.d), lam ? 80.0 : 150.0, 0, s.d * wall * s.dnoH / 1000, ""});
        // The middle part is 3000 mm high for every shell type, so the factor 3 is 3000 / 1000
        // already worked out. A change of the height must change both numbers.
        rows.push_back({s.nad, s.typ, 3000, double(s.d), 0, lam ? 0.0 : 50.0, s.d * wall * 3, ""});
        rows.push_back({s.pok, s.typ, double(s.pokH), double(s.d), 0, 0, s.d * wall * s.pokH / 1000, ""});
    }
    // These rows belong to no tank, so their type stays empty, and dn serves as both height and
    // diameter. Size 110 becomes "110_L" with a mass of 110 / 40.0 = 2.75; the double divisor
    // keeps the fraction.
    for (int dn : {110, 160, 200, 250, 315, 400, 500, 630})
        rows.push_back({Keep(QStringLiteral("%1_L").arg(dn)), "", double(dn), double(dn), 0, 0, dn / 40.0, ""});
    for (int dn : {150, 100, 80, 65, 50})
        rows.push_back({Keep(QStringLiteral("%1_P").arg(dn)), "", double(dn), double(dn), 0, 0, dn / 40.0, ""});
    return rows;
}

// Standard configurations: the tanks of each pump count, with every riser.
const char* const kOnePump[] = {"Lam800", "Lam1200", "Pol800", "Pol1000", "Pol1200", "Bet1000", "Bet1200"};
// Each name in the three lists is a typ of kConcrete or kShells and has to be spelled the same
// way. A tank may stand in more than one list, as Bet1200 does for one and two pumps.
const char* const kTwoPumps[] = {"Lam1200", "Lam1500", "Lam1800", "Pol1200", "Pol1500", "Pol2000",
                                 "Bet1200", "Bet1500", "Bet1600", "Bet1800", "Bet2000", "Bet2500"};
const char* const kThreePumps[] = {"Pol2000", "Bet2000", "Bet2500"};
const int kRisers[] = {50, 65, 80, 100, 150};

// The pictures the station window and its reports name.
void AddPictures(MakerFiles& files)
{
    // Slots of names without a text are null, and the loop below skips them, so the three entries
    // give five pictures.
    const struct {
        const char* names[3];
        QColor color;
    } tanks[] = {{{"P_nieprzejazdowa.bmp"}, QColor(0, 160, 80)},
                 {{"B_nieprzejazdowa.bmp", "B_przejazdowa.bmp"}, QColor(150, 150, 150)},
                 {{"BZ_nieprzejazdowa.bmp", "BZ_przejazdowa.bmp"}, QColor(200, 190, 160)}};
    for (const auto& t : tanks)
        for (const char* name : t.names)
            if (name)
                files.files << qMakePair(QStringLiteral("img/") + name,
                                         Pictures::Bmp(StationData::StationPicture(t.color)));
    // The data tab's tank with one to three pumps, on the ground.
    const struct {
        const char* stem;
        QColor shell;
    } sections[] = {{"lam", QColor(0, 160, 80)}, {"Pol", QColor(150, 150, 150)}, {"Bet", QColor(200, 190, 160)}};
    // Gives nine pictures, from img/lam1.bmp to img/Bet3.bmp; the number in the name is the pump
    // count passed to TankPicture.
    for (const auto& s : sections)
        for (int n = 1; n <= 3; ++n)
            files.files << qMakePair(QStringLiteral("img/%1%2.bmp").arg(QLatin1String(s.stem)).arg(n),
                                     Pictures::Bmp(StationPictures::TankPicture(s.shell, n, false)));
    files.files << qMakePair(QStringLiteral("img/Grunt.bmp"), Pictures::Bmp(StationData::GroundPicture()));
    static const char* const kIcons[] = {
        "PompaZielona.bmp", "PompaCzerwona.bmp", "Studnia.bmp",     "KolT.bmp",
        "Lewar.bmp",        "Prost.bmp",         "DoplywPodKatem.bmp", "klapa_pol.bmp",  "klapa_bet.bmp",
        "ico_otwarty.bmp",  "ico_przejazd.bmp",  "ico_prosty.bmp",    "ico_lewar.bmp",   "ico_studzienka.bmp",
        "ico_kolektor.bmp", "kanal.bmp",         "rozdrab.bmp",       "swobodny.bmp"};
    StationData::AddIcons(files, kIcons);
    files.files << qMakePair(QStringLiteral("img/Nie_wybrano_pompy.jpg"),
                             EncodeJpeg(StationData::StationPicture(QColor(230, 230, 230)), 85));
}

} // namespace

namespace DorvData {

void AddToMaker(MakerFiles& files)
{
    // Built on the first call and reused afterwards, so later calls do not add the same names to
    // Keep's store again.
    static const std::vector<ElementRow> rows = DorvElements();
    files.tables.push_back(StationData::ElementTable("E_dorvn.dbf", "elementy.dxf", rows));
    // The drawing is stored under the very name given to ElementTable above; rename both together.
    files.files << qMakePair(QStringLiteral("elementy.dxf"), StationData::ElementDrawing(rows));
    StationData::ReplaceStdConfigs(files, {kOnePump, kTwoPumps, kThreePumps}, kRisers);
    AddPictures(files);
    StationMetafiles::AddDorvTankPictures(files);
}

} // namespace DorvData
