/*
 * Makes the data for pumping stations: a catalogue of tank parts, a table of water demand, element
 * tables with a matching drawing, the list of standard stations, and small pictures. AddToMaker
 * changes one maker's files in memory, chosen by its ident, and needs that maker's tables filled
 * before it is called. ReplaceStdConfigs also works in memory, while WriteDataFolder and
 * WriteProgramFolder write straight to disk. ElementTable and ElementDrawing must be given the
 * same rows, because the table refers to the drawing's blocks by name.
 */
#include "StationData.h"

#include "dxf/DXFDraws.h"
#include "DorvData.h"
#include "HalvData.h"
#include "OutputFiles.h"
#include "Pictures.h"
#include "Schemas.h"
#include "SedvTables.h"

#include <QDir>
#include <QPainter>
#include <QSet>

namespace {

QString Str(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Wall thickness of a Sedv tank [mm] by its kind and diameter.
int SedvWall(const QString& code, int d)
{
    // The prefixes are tried first; a code with neither counts as concrete, where a diameter of
    // 1200 still gives 100, 1600 gives 120 and 1601 gives 150.
    if (code.startsWith("Stal"))
        return 8;
    if (code.startsWith("Pol"))
        return 60;
    return d <= 1200 ? 100 : d <= 1600 ? 120 : 150;
}

// massPerMm is the mass for one millimetre of height, and MASA is stored as a whole number. G is
// left out of the section when g is 0.
void SetPart(IniData& ini, const QString& section, const QString& objId, int d, int h, int s, int zamka, int g,
             double massPerMm)
{
    ini.set(section, "ObjId", objId);
    ini.set(section, "MASA", QString::number(qRound(massPerMm * h)));
    ini.set(section, "D", QString::number(d));
    ini.set(section, "H", QString::number(h));
    ini.set(section, "s", QString::number(s));
    ini.set(section, "HZamka", QString::number(zamka));
    if (g > 0)
        ini.set(section, "G", QString::number(g));
}

void AddSedvType(IniData& ini, const SedvTables::TTankType& type)
{
    const QString code = Str(type.code);
    // The diameter comes in metres; rounding keeps a product such as 1199.9999 from being cut to
    // 1199.
    const int d = qRound(type.d * 1000);
    const int s = SedvWall(code, d);
    const bool rings = code.startsWith("ZelB");
    // Such a code also starts with ZelB, so rings is true as well and the ring parts are written,
    // only with other object ids.
    const bool innerDown = code.startsWith("ZelBB");
    // Concrete: about 2.4 t/m3 of wall; shells are much lighter.
    const double massPerMm = (rings ? 2.4 : 0.4) * 3.1416 * (d + s) * s / 1e6;
    if (rings) {
        const QString nadb = "Nadb/" + code;
        ini.section(nadb);
        for (const auto& set : SedvTables::kRingSets)
            if (Str(set.code) == code)
                for (int h : set.heights)
                    if (h > 0) {
                        // Heights of 0 or less are skipped. The ring's key in the Nadb list is
                        // also the name of its own section, so both must use the same string.
                        const QString ring = QStringLiteral("%1/NAD%2").arg(code).arg(h);
                        ini.set(nadb, ring, "1");
                        SetPart(ini, ring, innerDown ? "NAD_ZWD" : "NAD_ZDG", d, h, s, 50, 0, massPerMm);
                    }
        // For d = 1200 and s = 100 the wall weighs 2.4 * 3.1416 * 1300 * 100 / 1e6 = 0.9802 kg per
        // mm, so this base of 800 mm gets 0.9802 * 1.6 * 800, about 1255 kg. The cover below is 2
        // * s wider than d, to reach the outer face of the wall.
        SetPart(ini, code + "/DNO", innerDown ? "DNO_ZWD" : "DNO_ZDG", d, 800, s, 50, 200, massPerMm * 1.6);
        SetPart(ini, code + "/POK", "POKR", d + 2 * s, 200, s, 0, 200, massPerMm * 2.0);
    } else {
        SetPart(ini, code + "/DNO", "DNO", d, 2000, s, 0, 150, massPerMm);
        SetPart(ini, code + "/POK", "POKR", d + 2 * s, 400, s, 0, 100, massPerMm);
    }
}

// A small picture of a tank kind: a shaft with its cover, in the kind's colour.
QImage TankPicture(const QColor& color, bool rings)
{
    QImage img(48, 64, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(color);
    p.drawRect(10, 12, 28, 46);
    p.drawRect(6, 6, 36, 6);
    if (rings)
        for (int y = 24; y < 58; y += 12)
            p.drawLine(10, y, 38, y);
    return img;
}

using StationData::ElementRow;

// Element rows of the sample tank types: name, type, block height [mm].
const ElementRow kElements[] = {
    {"BET1000_DNO", "Bet1000", 700, 1000, 200, 50, 1100, ""},
    {"BET1000_KR250", "Bet1000", 250, 1000, 0, 50, 280, ""},
    {"BET1000_KR500", "Bet1000", 500, 1000, 0, 50, 540, ""},
    {"BET1000_KR1000", "Bet1000", 1000, 1000, 0, 50, 1060, ""},
    {"BET1000_POKR", "Bet1000", 200, 1000, 50, 0, 420, "BET1000_POKR_MASKA"},
    {"BET1200_DNO", "Bet1200", 750, 1200, 200, 50, 1450, ""},
    {"BET1200_KR500", "Bet1200", 500, 1200, 0, 50, 700, ""},
    {"BET1200_POKR", "Bet1200", 200, 1200, 50, 0, 560, ""},
    {"PE800_ZB", "PE800", 2000, 800, 0, 0, 120, ""},
    {"KROCIEC160", "", 160, 160, 0, 0, 4, ""},
};

// The rectangle is centred on x = 0 and stands on y = 0, so blocks inserted at the same x line up
// on their axis.
void AddRect(TDXFBlock& block, double w, double h)
{
    const double pts[4][2] = {{-w / 2, 0}, {w / 2, 0}, {w / 2, h}, {-w / 2, h}};
    for (int i = 0; i < 4; ++i) {
        auto line = std::make_unique<TDXFLine>(&block);
        line->LayerName = "0";
        line->SetX(1, pts[i][0]);
        line->SetY(1, pts[i][1]);
        line->SetX(2, pts[(i + 1) % 4][0]);
        line->SetY(2, pts[(i + 1) % 4][1]);
        block.AddItem(std::move(line));
    }
}

void AddLabel(TDXFBlock& block, const QString& text, double h)
{
    auto label = std::make_unique<TDXFText>(&block);
    label->LayerName = "0";
    label->Text = text;
    label->Height = 40;
    label->SetY(1, h / 2);
    block.AddItem(std::move(label));
}

// The reference stays valid when more blocks are added, since the vector holds pointers and only
// these move when it grows.
TDXFBlock& AddBlock(TDXFDrawing& d, const QString& name)
{
    d.Blocks.push_back(std::make_unique<TDXFBlock>(&d));
    TDXFBlock& block = *d.Blocks.back();
    block.Name = name;
    return block;
}

void MakeSedrinStationFields(MakerFiles& files)
{
    for (TableData& t : files.tables) {
        if (t.fileName() == "POMPY_A.DBF") {
            // Decoys: pumps without the guide-rail coupling the station needs.
            int decoys = 0;
            // Only odd rows with ID1 KSB are changed, so KSB pumps on even rows keep their ID6.
            // The first hit gets Stopa, the second Zaczep2, and the loop then ends.
            for (int r = 0; r < t.rowCount() && decoys < 2; ++r)
                if (t.text(r, "ID1") == "KSB" && r % 2 == 1) {
                    t.row(r).str("ID6", decoys == 0 ? "Stopa" : "Zaczep2");
                    ++decoys;
                }
        } else if (t.fileName() == "POMPY_M.DBF") {
            // A motor whose nameplate current is missing (it drives KSB 80-200/4).
            for (int r = 0; r < t.rowCount(); ++r)
                if (t.text(r, "M_ID") == "3F4-3.00")
                    t.row(r).num("PRAD", 0);
        }
    }
}

} // namespace

namespace StationData {

IniData SedvCatalogue()
{
    IniData ini;
    for (const auto& type : SedvTables::kTankTypes)
        AddSedvType(ini, type);
    return ini;
}

TableData Przeplyw()
{
    // DBF field names hold at most ten characters, which Zapotrzebo and NGodzinowe fill exactly.
    // AT2 holds the At1 of the parent row, and 0 marks the top level: H1 lies under 21, which lies
    // under 2.
    TableData t("Przeplyw.dbf", {CharField("At1", 10), CharField("AT2", 10), CharField("Nazwa", 60),
                                 CharField("Form_id", 12), CharField("Jednostka", 30), NumField("Zapotrzebo", 10, 2),
                                 NumField("NDobowe", 6, 2), NumField("NGodzinowe", 6, 2)});
    const auto group = [&t](const char* at1, const char* at2, const char* nazwa) {
        t.append().str("At1", at1).str("AT2", at2).str("Nazwa", QString::fromUtf8(nazwa));
    };
    // A leaf here either names a form in Form_id and has zeros for its three numbers, or has an
    // empty Form_id and brings its own numbers.
    const auto leaf = [&t](const char* at1, const char* at2, const char* nazwa, const char* formId,
                           const char* jednostka, double q, double nd, double nh) {
        t.append().str("At1", at1).str("AT2", at2).str("Nazwa", QString::fromUtf8(nazwa)).str("Form_id", formId)
            .str("Jednostka", QString::fromUtf8(jednostka)).num("Zapotrzebo", q).num("NDobowe", nd).num("NGodzinowe", nh);
    };
    group("1", "0", "Budownictwo mieszkaniowe");
    group("2", "0", "Usługi");
    group("21", "2", "Hotele i szpitale");
    leaf("M1", "1", "Mieszkanie z łazienką", "", "mieszkańców", 150, 1.3, 2.5);
    leaf("M2", "1", "Mieszkanie bez łazienki", "", "mieszkańców", 80, 1.4, 3.0);
    leaf("M3", "1", "Domy jednorodzinne", "HALVR_DOM", "domów", 0, 0, 0);
    leaf("U1", "2", "Budynki biurowe", "HALVR_BUDB", "pracowników", 0, 0, 0);
    leaf("U2", "2", "Budynki handlowe", "HALVR_BUDH", "pracowników", 0, 0, 0);
    leaf("U3", "2", "Szkoła", "", "uczniów", 25, 1.2, 2.0);
    leaf("H1", "21", "Hotel", "HALVR_HOT", "łóżek", 0, 0, 0);
    leaf("H2", "21", "Szpital", "HALVR_SZP", "łóżek", 0, 0, 0);
    return t;
}

TableData ElementTable(const QString& fileName, const QString& dxfName)
{
    return ElementTable(fileName, dxfName, kElements);
}

TableData ElementTable(const QString& fileName, const QString& dxfName, std::span<const ElementRow> rows)
{
    TableData t(fileName, {CharField("NAZWA", 30), CharField("TYP", 12), CharField("Plik", 40), CharField("Blok", 30),
                           CharField("Maska", 30), NumField("Masa", 9, 1), NumField("H", 8, 1),
                           NumField("D_Wew", 8, 1), NumField("G", 8, 1), NumField("Hzamka", 8, 1)});
    // Blok repeats the element's name, because ElementDrawing names the block after it too.
    for (const ElementRow& e : rows)
        t.append().str("NAZWA", e.nazwa).str("TYP", e.typ).str("Plik", dxfName).str("Blok", e.nazwa)
            .str("Maska", e.maska).num("Masa", e.masa).num("H", e.h).num("D_Wew", e.dWew).num("G", e.g)
            .num("Hzamka", e.hZamka);
    return t;
}

QByteArray ElementDrawing()
{
    return ElementDrawing(kElements);
}

QByteArray ElementDrawing(std::span<const ElementRow> rows)
{
    TDXFDrawing d;
    for (const ElementRow& e : rows) {
        TDXFBlock& block = AddBlock(d, e.nazwa);
        AddRect(block, e.dWew + 200, e.h);
        AddLabel(block, e.nazwa, e.h);
        // BET1000_POKR gives a block 1000 + 200 = 1200 wide and 200 high, and a mask block 1000
        // wide of the same height. An element without a mask needs an empty string here, not a
        // null pointer.
        if (*e.maska)
            AddRect(AddBlock(d, e.maska), e.dWew, e.h);
    }
    TDXFTextOut text;
    d.WriteTo(text);
    return text.Data();
}

// tanksByCount[0] lists the tanks for one pump, [1] for two and [2] for three. With 2 pumps, lists
// of 1, 2 and 1 tanks, and 2 risers, the new table gets 2 * 4 * 2 = 16 rows. Without a table
// ZB_P.DBF nothing changes.
void ReplaceStdConfigs(MakerFiles& files, const std::array<std::span<const char* const>, 3>& tanksByCount,
                       std::span<const int> risers)
{
    for (TableData& t : files.tables) {
        if (t.fileName() != "ZB_P.DBF")
            continue;
        QList<QPair<QString, QString>> pumps; // id1, name
        QSet<QString> seen;
        // A pump may fill many rows, so each name is taken once, in order of first appearance,
        // with the ID1 of that row.
        for (int r = 0; r < t.rowCount(); ++r)
            if (!seen.contains(t.text(r, "TYP_POMPY"))) {
                seen.insert(t.text(r, "TYP_POMPY"));
                pumps << qMakePair(t.text(r, "ID1"), t.text(r, "TYP_POMPY"));
            }
        TableData p = Schemas::TanksP(t.fileName());
        IniData d;
        d.set("MAIN", "DriverId", "TANKS");
        d.set("MAIN", "Type", "TANKS");
        d.set("FILES", "P", p.fileName());
        // Adds one row per riser. The tree entries depend only on the pump's ID1 and the tank, so
        // repeated calls write the same values again.
        const auto add = [&](const QPair<QString, QString>& pump, int count, const char* tank) {
            for (int riser : risers)
                p.append().str("ID1", pump.first).str("ID2", tank).str("TYP_POMPY", pump.second)
                    .num("LICZ_POMP", count).str("TYP_ZB", tank).num("PRZYLACZE", riser);
            d.set("STRUCTURE", pump.first, QStringLiteral("Przepompownie z pompami %1").arg(pump.first));
            d.set("STRUCTURE:" + pump.first, tank, QStringLiteral("Zbiornik %1").arg(tank));
        };
        for (const auto& pump : pumps)
            for (int count = 1; count <= 3; ++count)
                for (const char* tank : tanksByCount[size_t(count - 1)])
                    add(pump, count, tank);
        // The old rows supplied the pump list, so the table is replaced only now. The description
        // changes with it, to keep the tree in step with the rows.
        t = p;
        for (auto& desc : files.descriptions)
            if (desc.first == "zbiorniki.ini")
                desc.second = d;
        return;
    }
}

QImage StationPicture(const QColor& color)
{
    QImage img(160, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(color);
    p.drawRect(40, 30, 80, 150);
    p.drawRect(30, 20, 100, 10);
    p.setBrush(Qt::darkGray);
    p.drawRect(55, 150, 20, 25);
    p.drawRect(85, 150, 20, 25);
    return img;
}

QImage Icon(const QColor& color)
{
    QImage img(32, 32, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(Qt::black);
    p.setBrush(color);
    p.drawRect(6, 4, 20, 24);
    return img;
}

// The ground behind the data tab's section: sky above the terrain line.
QImage GroundPicture()
{
    QImage img(753, 421, QImage::Format_RGB32);
    img.fill(QColor(235, 245, 255));
    QPainter p(&img);
    // The terrain line lies at y = 160, and 160 + 261 = 421 fills the picture to its lower edge.
    // The darker strip covers x from 120 to 239.
    p.fillRect(0, 160, 753, 261, QColor(214, 196, 160));
    p.fillRect(120, 160, 120, 261, QColor(190, 170, 130));
    return img;
}

void AddIcons(MakerFiles& files, std::span<const char* const> names)
{
    int i = 0;
    for (const char* name : names) {
        // Hues advance by 37 degrees and wrap at 360, so the eleventh name gets 370 - 360 = 10.
        // The counter moves for pump names too, though their icons are red or green.
        const QColor c = QColor::fromHsv((i++ * 37) % 360, 120, 200);
        const bool pump = QByteArray(name).startsWith("Pompa");
        files.files << qMakePair(QStringLiteral("img/") + name,
                                 Pictures::Bmp(pump ? Icon(QByteArray(name).contains("Czerw") ? Qt::red : Qt::green)
                                                    : Icon(c)));
    }
}

void AddSettings(IniData& jvw)
{
    jvw.set("Katalogi", "ZapiszHalv", "");
    jvw.set("Katalogi", "ZapiszDorvent", "");
    jvw.set("Zbiornik", "Sprawdzanie danych", "1");
}

void AddToMaker(MakerFiles& files)
{
    // At most one branch runs; a maker with another ident keeps its files as they are.
    if (files.ident == "SEDRN") {
        MakeSedrinStationFields(files);
        files.descriptions << qMakePair(QStringLiteral("SedvZbior.ini"), SedvCatalogue());
    } else if (files.ident == "HALV") {
        HalvData::AddToMaker(files);
    } else if (files.ident == "DORVN") {
        DorvData::AddToMaker(files);
    }
}

void WriteDataFolder(const QString& dataDir)
{
    OutputFiles::WriteTable(Przeplyw(), dataDir);
}

void WriteProgramFolder(const QString& appDir)
{
    const QDir app(appDir);
    OutputFiles::WriteFile(app.filePath("bmp/ZbLamMini.bmp"), Pictures::Bmp(TankPicture(QColor(0, 160, 80), false)));
    OutputFiles::WriteFile(app.filePath("bmp/ZbPolMini.bmp"), Pictures::Bmp(TankPicture(QColor(150, 150, 150), false)));
    OutputFiles::WriteFile(app.filePath("bmp/ZbBetMini.bmp"), Pictures::Bmp(TankPicture(QColor(200, 190, 160), true)));
}

} // namespace StationData
