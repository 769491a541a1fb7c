/*
 * Builds the maker specifications for the sample data and for benchmarks. Maker fills in names,
 * seed and address; the functions for single makers then switch on databases and take series from
 * the Sewage and CleanWater presets, overriding single fields, while Regulated turns a preset into
 * a regulated class. Specs are handled by value, so a series must be finished before it is copied
 * into m.series, and an override must follow the call that sets the same field.
 */
#include "MakerSpec.h"

#include "HalvSystemPumps.h"
#include "HeatingData.h"

#include <algorithm>

namespace {

// The impeller is passed as a bare key: "w_kan" becomes "/zatap/w_kan/". speeds stays at the
// SeriesSpec default of two, so an unchanged preset spans 4 outlets x 3 impellers x 2 speeds.
SeriesSpec Sewage(const QString& key, const QString& caption, const QString& kind, const QString& impeller)
{
    SeriesSpec s;
    s.key = key;
    s.caption = caption;
    s.curveKind = kind;
    s.outlets = {50, 65, 80, 100};
    s.impellers = {160, 200, 250};
    s.headCoefficient = 0.85;
    s.etaLow = 0.45;
    s.etaHigh = 0.72;
    s.konstr = QStringLiteral("/zatap/%1/").arg(impeller);
    s.zastosowania = QStringLiteral("/SC/DR/");
    s.grupa = QStringLiteral("/SCIEKI/");
    s.solids = 50;
    s.area = QStringLiteral("SCIEKI");
    s.keyBits = {"1", "3"};
    return s;
}

SeriesSpec CleanWater(const QString& key, const QString& caption, const QString& kind)
{
    SeriesSpec s;
    s.key = key;
    s.caption = caption;
    s.curveKind = kind;
    s.outlets = {32, 40, 50, 65, 80};
    s.impellers = {125, 160, 200};
    s.etaLow = 0.5;
    s.etaHigh = 0.8;
    s.konstr = QStringLiteral("/sucha/poz/w_zam/");
    s.zastosowania = QStringLiteral("/WC/NAW/PR/");
    s.grupa = QStringLiteral("/WODA/");
    s.tMax = 90;
    s.area = QStringLiteral("WODA");
    s.keyBits = {"2", "4"};
    return s;
}

// Works on its own copy of the preset. curveKind and speeds are overwritten whatever it held,
// while "6" is appended to keyBits, so a Sewage series ends up with 1, 3 and 6. Another speed has
// to be set on the result, as for DRK.
SeriesSpec Regulated(SeriesSpec s, PumpClass c, bool envelope)
{
    s.pumpClass = c;
    s.envelope = envelope;
    s.curveKind = QStringLiteral("SZ");
    s.speeds = {2900};
    s.keyBits << QStringLiteral("6");
    return s;
}

MakerSpec Maker(const QString& ident, const QString& shortName, const QString& fullName, quint64 seed)
{
    MakerSpec m;
    m.ident = ident;
    m.shortName = shortName;
    m.fullName = fullName;
    m.seed = seed;
    // The remainders keep the made-up numbers in range for any seed: street number 3 to 92, postal
    // parts 10 to 89 and 100 to 999, so none needs zero padding. Seed 11 gives street number 77 %
    // 90 + 3 = 80.
    m.address = {fullName, QStringLiteral("ul. Przemysłowa %1").arg(seed * 7 % 90 + 3),
                 QStringLiteral("%1-%2 Pompowo").arg(10 + seed * 13 % 80).arg(100 + seed * 37 % 900),
                 QStringLiteral("tel. 0-22 %1 %2 %3").arg(600 + seed).arg(10 + seed).arg(20 + seed)};
    return m;
}

MakerSpec Sedrin()
{
    MakerSpec m = Maker("SEDRN", "Sedrin", "SEDRIN Pompy Sp. z o.o.", 11);
    m.variants = true;
    m.motors = true;
    m.rootNode = true;
    SeriesSpec sdk = Sewage("KSA", "Pompy zatapialne z wirnikiem kanałowym KSA", "SZ", "w_kan");
    sdk.variants = VariantStyle::DrawingGroup;
    sdk.trimGroup = true;
    SeriesSpec sdv = Sewage("KSB", "Pompy zatapialne z wirnikiem wolnowirowym KSB", "LZ", "w_vort");
    sdv.variants = VariantStyle::MotorThenDrawing;
    sdv.outlets = {65, 80, 100};
    SeriesSpec sdm = Sewage("KSC", "Małe pompy zatapialne KSC", "P3", "w_otw");
    sdm.variants = VariantStyle::MotorGroup;
    sdm.outlets = {32, 40, 50};
    sdm.impellers = {110, 125, 140};
    sdm.speeds = {2900};
    sdm.solids = 10;
    sdm.zastosowania = QStringLiteral("/DR/SC/");
    // Goes through pointers to change the three specs themselves, and has to run before the next
    // statement copies them into m.series.
    for (SeriesSpec* s : {&sdk, &sdv, &sdm})
        s->extraIds = {{"ID6", "Zaczep"}};
    m.series = {sdk, sdv, sdm};
    return m;
}

MakerSpec Pelvon()
{
    MakerSpec m = Maker("PELVON", "Pelvon", "PELVON Technika Pompowa", 23);
    SeriesSpec pvs = Sewage("PVS", "Pompy ściekowe PVS", "SZ", "w_kan");
    pvs.outlets = {50, 65, 80, 100, 125};
    SeriesSpec pvr = Regulated(Sewage("PVR", "Pompy ściekowe z przemiennikiem PVR", "SZ", "w_kan"),
                               PumpClass::RegN, true);
    pvs.extraIds = pvr.extraIds = {{"ID7", "Zaczep"}};
    m.series = {pvs, pvr};
    return m;
}

MakerSpec Halvorn()
{
    MakerSpec m = Maker("HALV", "Halvorn", "HALVORN Pompy i Przepompownie", 31);
    m.tanks = true;
    SeriesSpec hls = Sewage("HLS", "Pompy zatapialne HLS", "LZ", "w_vort");
    SeriesSpec hld = Regulated(Sewage("HLD", "Pompy z regulacją średnicy wirnika HLD", "SZ", "w_kan"),
                               PumpClass::RegD, false);
    hld.konstr = QStringLiteral("/sucha/pion/w_kan/");
    hls.extraIds = hld.extraIds = {{"ID5", "Z"}};
    m.series = {hls, hld};
    m.series << HalvSystemPumps::Series();
    return m;
}

MakerSpec Dorvent()
{
    MakerSpec m = Maker("DORVN", "Dorvent", "DORVENT Sp. j.", 41);
    m.tanks = true;
    SeriesSpec drs = Sewage("PZM-K", "Pompy zatapialne z wirnikiem kanałowym PZM-K", "SZ", "w_kan");
    SeriesSpec drk = Regulated(Sewage("DRK", "Pompy śmigłowe z nastawą łopatek DRK", "SZ", "w_smig"),
                               PumpClass::RegK, true);
    drk.outlets = {200, 250, 300};
    drk.impellers = {300, 350};
    // By H = psi u^2 / 2g, 300 mm at 1450 rpm has u of about 22.8 m/s, so 0.25 gives about 6.6 m
    // where the 0.85 of Sewage would give about 22.5 m.
    drk.headCoefficient = 0.25;
    drk.etaLow = 0.7;
    drk.etaHigh = 0.84;
    drk.solids = 80;
    drk.zastosowania = QStringLiteral("/SC/NAW/");
    drk.keyBits << QStringLiteral("12");
    drk.speeds = {1450}; // axial pumps run slowly
    // The station's hydraulics show in the names: "/K" channel (up to 150 mm
    // outlets), "/R" cutter; the "D" series keeps it in ID2 ("DK").
    SeriesSpec drp = Sewage("PZM", "Pompy zatapialne kanałowe PZM", "SZ", "w_kan");
    drp.nameTag = QStringLiteral("/K");
    drp.outlets = {65, 150};
    drp.impellers = {200, 250};
    drp.speeds = {1450};
    SeriesSpec drr = Sewage("PZM-R", "Pompy zatapialne z rozdrabniaczem PZM-R", "SZ", "w_rozdr");
    drr.nameTag = QStringLiteral("/R");
    drr.outlets = {50, 65};
    drr.impellers = {160, 200};
    drr.speeds = {2900};
    drr.solids = 10;
    SeriesSpec drd = Sewage("D", "Pompy zatapialne z wirnikiem kanałowym D", "SZ", "w_kan");
    drd.id2Prefix = QStringLiteral("DK");
    drd.outlets = {80}; // ID2 is shown in eight columns
    drd.impellers = {200, 250};
    drd.speeds = {1450};
    drs.extraIds = drk.extraIds = drp.extraIds = drr.extraIds = drd.extraIds = {{"ID5", "Z"}};
    m.series = {drs, drk, drp, drr, drd};
    return m;
}

MakerSpec Zorv()
{
    MakerSpec m = Maker("ZORV", "Zorv", "ZORV Systemy Grzewcze", 53);
    m.replacements = true;
    m.rootNode = true;
    SeriesSpec zcp = CleanWater("ZCP", "Pompy obiegowe c.o. ZCP", "P3");
    zcp.outlets = {25, 32, 40};
    zcp.impellers = {80, 100, 125};
    zcp.speeds = {2900, 1450};
    zcp.etaLow = 0.45;
    zcp.etaHigh = 0.62;
    zcp.konstr = QStringLiteral("/inline/w_zam/");
    zcp.zastosowania = QStringLiteral("/CO/");
    zcp.grupa = QStringLiteral("/GRZEW/");
    zcp.tMin = -10;
    zcp.tMax = 110;
    zcp.area = QStringLiteral("GRZEW");
    // Assigned, not appended as for DRK, so the "4" of CleanWater is dropped and the series
    // carries 2 and 10.
    zcp.keyBits = {"2", "10"};
    SeriesSpec zwp = CleanWater("ZWP", "Pompy in-line ZWP", "SZ");
    zwp.konstr = QStringLiteral("/inline/pion/w_zam/");
    m.series = {zcp, zwp};
    m.series << HeatingData::ZorvSeries();
    return m;
}

MakerSpec Ovr()
{
    MakerSpec m = Maker("OVR", "Ovr", "OVR Pompy Blokowe", 61);
    m.series = {CleanWater("OVB", "Pompy blokowe OVB", "SZ")};
    m.series << HeatingData::OvrDecoySeries();
    return m;
}

MakerSpec Yorv()
{
    MakerSpec m = Maker("YORV", "Yorv", "YORV Automatyka Pompowa", 67);
    // Small trimmed-impeller pumps: the fitted selection's first duty point
    // (10 m3/h, 10 m) lies in their fields.
    SeriesSpec yrd = Regulated(CleanWater("YRD", "Pompy z regulacją średnicy wirnika YRD", "SZ"), PumpClass::RegD, false);
    yrd.outlets = {40, 50};
    // By H = psi u^2 / 2g with psi 1 at 2900 rpm, 100 mm gives about 11.8 m and 125 mm about 18.4
    // m; the preset's 200 mm would give about 47 m.
    yrd.impellers = {100, 125};
    m.series = {Regulated(CleanWater("YRN", "Pompy z regulacją obrotów YRN", "SZ"), PumpClass::RegN, false), yrd};
    return m;
}

MakerSpec Kestrol()
{
    MakerSpec m = Maker("KESTR", "Kestrol", "KESTROL Przepompownie", 71);
    SeriesSpec qzk = Sewage("HX", "Pompy do przepompowni ścieków HX", "SZ", "w_kan");
    SeriesSpec qzj = Sewage("HX-R", "Pompy z rozdrabniaczem HX-R", "LZ", "w_otw");
    qzj.keyBits << QStringLiteral("8");
    // One list can serve every outlet of both series because "{DN}" is stored here as a
    // placeholder, not as a number.
    qzk.extraIds = qzj.extraIds = {{"ID5", "Z"}, {"ID7", "{DN}"}};
    m.series = {qzk, qzj};
    return m;
}

MakerSpec Velm()
{
    MakerSpec m = Maker("VELMR", "Velm", "VELM Pompy Głębinowe", 79);
    m.variants = true; // a well pump with two motors (VelmData)
    SeriesSpec vgs = CleanWater("VGS", "Pompy głębinowe wielostopniowe VGS", "SZ");
    vgs.outlets = {32, 40, 50, 65};
    vgs.impellers = {90, 100};
    vgs.speeds = {2900};
    // Stages multiply the head: 100 mm at 2900 rpm gives about 11.8 m x 0.9 x 6, some 63 m. VGD
    // with 140 mm and 12 stages comes to about 249 m.
    vgs.stages = 6;
    vgs.headCoefficient = 0.9;
    vgs.konstr = QStringLiteral("/zatap/pion/wiel/w_zam/");
    vgs.zastosowania = QStringLiteral("/ST/WC/NAW/");
    vgs.grupa = QStringLiteral("/STUDNIE/");
    vgs.area = QStringLiteral("STUDNIE");
    vgs.tMax = 35;
    vgs.keyBits = {"2", "3", "9", "11"};
    vgs.unitLength = true;
    // Copied only after VGS is complete, so a change above to speeds, keyBits, temperatures or
    // unitLength affects both series; the fields set below are VGD's own.
    SeriesSpec vgd = vgs;
    vgd.key = QStringLiteral("VGD");
    vgd.caption = QStringLiteral("Pompy głębinowe wysokociśnieniowe VGD");
    vgd.outlets = {50, 65, 80, 100};
    vgd.impellers = {100, 120, 140};
    vgd.stages = 12;
    vgd.curveKind = QStringLiteral("LZ");
    m.series = {vgs, vgd};
    return m;
}

MakerSpec FittingsOnly()
{
    MakerSpec m = Maker("ARMAT", "Armatura", "Armatura i Kształtki", 83);
    m.pumps = false;
    m.fittings = true;
    return m;
}

// The Kestrol station's own risers and pipes (KvzFittings).
MakerSpec KvzElements()
{
    // KvzFittings::AddToMaker compares the ident with "ELEM_KVZ" and returns at once for any
    // other, so the two strings must change together. The fittings flag stays off because that
    // function puts together the fittings tables itself.
    MakerSpec m = Maker("ELEM_KVZ", "Elementy Kvz", "KESTROL Armatura i Elementy", 97);
    m.pumps = false;
    return m;
}

MakerSpec UserBase()
{
    MakerSpec m = Maker("USER", "Użytkownik", "Baza użytkownika", 89);
    // Drops the address that Maker made from the seed. pumps stays on although no series is set.
    m.address = {};
    return m;
}

} // namespace

QList<MakerSpec> DefaultMakers()
{
    return {Sedrin(), Pelvon(), Halvorn(), Dorvent(), Zorv(), Ovr(), Yorv(), Kestrol(), Velm(),
            FittingsOnly(), KvzElements(), UserBase()};
}

// The pump count is rounded up to whole series: 100 pumps give (100 + 23) / 24 = 5 series, thus
// 120 pumps, and zero still gives one series. With makers at zero the list is empty.
QList<MakerSpec> ScaledMakers(int makers, int pumpsPerMaker)
{
    // One series is 6 outlets x 2 impellers x 2 speeds = 24 pumps.
    const int seriesCount = std::max(1, (pumpsPerMaker + 23) / 24);
    QList<MakerSpec> list;
    for (int i = 1; i <= makers; ++i) {
        // Padded to three digits, as in SKALA001; from 1000 on the number just gets longer.
        const QString ident = QStringLiteral("SKALA%1").arg(i, 3, 10, QLatin1Char('0'));
        MakerSpec m = Maker(ident, ident, QStringLiteral("Producent testowy %1").arg(i), quint64(1000 + i));
        for (int j = 1; j <= seriesCount; ++j) {
            SeriesSpec s = CleanWater(QStringLiteral("T%1").arg(j, 4, 10, QLatin1Char('0')),
                                      QStringLiteral("Seria testowa %1").arg(j), j % 2 ? "SZ" : "LZ");
            // Six outlets and two impellers with the two default speeds make the 24 pumps used in
            // the rounding above, so these lists and the 23 and 24 there must change together.
            s.outlets = {32, 40, 50, 65, 80, 100};
            s.impellers = {125, 160};
            m.series << s;
        }
        list << m;
    }
    return list;
}
