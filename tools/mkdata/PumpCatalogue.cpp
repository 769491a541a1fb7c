/*
 * Turns a maker's specification into pump tables, pictures, documents and a description file, all
 * held in members until AddTo copies them out. Build runs through the series: each size gets a
 * hydraulic model from BaseModel, which becomes either one pump per speed or one regulated family,
 * with rows for curves, motors and dimensions linked by text keys. Documents and tree entries
 * follow per series, and BuildDescription closes the work by putting the tree into the final
 * description. Build is meant to run once and before AddTo. Random draws and row counts feed the
 * results, so the order of series and sizes matters.
 */
#include "PumpCatalogue.h"

#include "CurveRecords.h"
#include "Cp1250.h"
#include "Documents.h"
#include "JpegImage.h"
#include "Pictures.h"
#include "Schemas.h"

#include <QDir>
#include <cmath>

namespace {

// Halves go away from zero: 12.3456 with 3 decimals becomes 12.346.
double Round(double v, int decimals)
{
    const double f = std::pow(10.0, decimals);
    return std::round(v * f) / f;
}

// Bit numbers count from 1, so "1" and "5" give 1 + 16 = 17. The values are added, not combined as
// bits, so a number may occur only once: "5" twice would give 32, which is bit 6.
double KeyBits(const QStringList& bits)
{
    double k = 0;
    for (const QString& b : bits)
        k += std::ldexp(1.0, b.toInt() - 1);
    return k;
}

// Links a pump to its curves and dimensions. Series "AB" with "50-200" and "4" gives "AB50-200/4";
// the regulated "R" has no suffix, as a family is a single pump.
QString PumpKey(const QString& series, const QString& id2, const QString& id3)
{
    return id3 == u'R' ? series + id2 : QStringLiteral("%1%2/%3").arg(series, id2, id3);
}

// AddPumpRow cuts this name apart again at the first space and the slash, so the series key must
// not contain a space.
QString PumpName(const QString& series, const QString& id2, const QString& id3)
{
    return id3 == u'R' ? QStringLiteral("%1 %2").arg(series, id2) : QStringLiteral("%1 %2/%3").arg(series, id2, id3);
}

// 2900 gives 2 and 1450 gives 4. The result is part of the pump's key, so a plain series can have
// only one speed on either side of 2000 without two pumps sharing a key.
int Poles(int speed) { return speed >= 2000 ? 2 : 4; }

// Family members: regulation value and the member's curves.
std::vector<std::pair<double, PumpModel>> Members(const SeriesSpec& s, const PumpModel& base, int impeller)
{
    // Filled from the lowest member to the highest, because AddFamily takes the ends of the list
    // as the limits of the family.
    std::vector<std::pair<double, PumpModel>> list;
    switch (s.pumpClass) {
    case PumpClass::RegN: // Q ~ n, H ~ n^2
        // The last member has ratio 1 and is the base itself; 1450 has ratio 0.5, so half the flow
        // and a quarter of the head.
        for (int n : {1450, 1900, 2350, 2900})
            list.push_back({double(n), base.AtSpeedRatio(n / 2900.0)});
        break;
    case PumpClass::RegD: // as the regulation curve H = c Q assumes: Q ~ D^2, H ~ D^2
        // An impeller of 200 at 0.8 becomes 160 with flow and head both times 0.64. Their ratio
        // stays the same, so matching points lie on a line through the origin.
        for (double r : {0.8, 0.86, 0.93, 1.0})
            list.push_back({std::round(impeller * r), base.Scaled(r * r, r * r)});
        break;
    case PumpClass::RegK: // blade angle in degrees*100 + minutes
        for (int code : {1000, 1230, 1500, 1730, 2000}) {
            // Whole-number division splits the code: 1230 is 12 degrees and 30 minutes, so 12.5.
            const double deg = code / 100 + (code % 100) / 60.0;
            // Runs from 0.7 at 10 degrees to 1 at 20 degrees, the base. At 12.5 degrees the flow
            // factor is 0.775 and the head factor 0.85 + 0.15 * 0.775 = 0.966.
            const double f = 0.7 + 0.03 * (deg - 10.0);
            list.push_back({double(code), base.Scaled(f, 0.85 + 0.15 * f)});
        }
        break;
    // Leaves the list empty. AddFamily reads its first and last entry and so must not be called
    // for this class.
    case PumpClass::Plain:
        break;
    }
    return list;
}

// The working field of a family: lowest member, its right edge along the
// regulation curve, highest member backwards, left edge back down.
std::vector<BezierSegment> Envelope(PumpClass c, const PumpModel& low, const PumpModel& high)
{
    // Joins two points of the outline. The parabola gets its factor from the first point alone and
    // meets the second because flow grows with the speed and head with its square; x0 must not be
    // 0.
    auto edge = [c](double x0, double y0, double x3, double y3) {
        if (c == PumpClass::RegN)
            return ParabolaArc(0, 0, y0 / (x0 * x0), x0, x3); // H = c Q^2 through both ends
        return LineSegment(x0, y0, x3, y3);
    };
    // Working range limits: la and lz are left and right on the lowest member, ha and hz on the
    // highest.
    const double la = low.OperQMin(), lz = low.OperQMax(), ha = high.OperQMin(), hz = high.OperQMax();
    // The four segments join end to end. The third runs from right to left, so that the last can
    // return to the starting point and close the outline.
    return {ParabolaArc(low.H0(), 0, -low.K(), la, lz), edge(lz, low.H(lz), hz, high.H(hz)),
            ParabolaArc(high.H0(), 0, -high.K(), hz, ha), edge(ha, high.H(ha), la, low.H(la))};
}

// A series' description below its title.
QString SeriesDescription(const SeriesSpec& s, const QString& maker)
{
    // The arg calls fill %1 to %8 in this order. front and back are given as smallest and largest,
    // so the size lists must be ascending and not empty.
    return QStringLiteral("Producent: %1\r\n"
                          "Temperatura cieczy: od %2 do %3 °C.\r\n"
                          "Wielkości: DN %4 do DN %5, wirniki %6 do %7 mm.\r\n"
                          "Pompy serii %8 przeznaczone są do pracy ciągłej. "
                          "Dane katalogowe dotyczą wody o temperaturze 20 °C.\r\n")
        .arg(maker)
        .arg(s.tMin).arg(s.tMax)
        .arg(s.outlets.front()).arg(s.outlets.back())
        .arg(s.impellers.front()).arg(s.impellers.back())
        .arg(s.key);
}

} // namespace

// The tables start empty. Their names matter later: the letter after "POMPY_" becomes the table's
// key in [FILES]. Seeding the generator from the maker makes the same specification give the same
// pumps again.
PumpCatalogue::PumpCatalogue(const MakerSpec& maker, const std::vector<MotorSpec>& motors,
                             const QString& motorMaker, const QString& makerDir)
    : maker_(maker), motors_(motors), motorMaker_(motorMaker), makerDir_(makerDir), rng_(maker.seed),
      a_(Schemas::PumpsA("POMPY_A.DBF", AreaField)), h_(Schemas::Curves("POMPY_H.DBF")),
      g_(Schemas::PumpsG("POMPY_G.DBF")), m_(Schemas::PumpsM("POMPY_M.DBF")), t_(Schemas::PumpsT("POMPY_T.DBF")),
      b_(Schemas::Pictures("POMPY_B.DBF")), war_(Schemas::Variants("POMPY_W.DBF")),
      links_(Schemas::Links("POMPY_L.DBF"))
{
}

void PumpCatalogue::Build()
{
    const QColor color = Pictures::MakerColor(maker_.seed);
    b_.append().str("ID", "LOGO").str("CLASSNAME", ".BMP").str("PARAM", "/STRETCH /PROPOR")
        .blob("DATA", Pictures::Bmp(Pictures::Logo(maker_.fullName, color)));
    b_.append().str("ID", "ADRES").str("CLASSNAME", ".BMP").str("PARAM", "/STRETCH /PROPOR")
        .blob("DATA", Pictures::Bmp(Pictures::AddressBlock(maker_.address)));
    // The order of the series decides their random draws, colours and text format, so inserting
    // one changes those after it.
    for (const SeriesSpec& s : maker_.series)
        AddSeries(s);
    BuildDescription();
}

// Draws from the shared generator in a fixed order: head, efficiency, then shut-off ratio except
// for RegK. Moving, adding or skipping a draw changes every size that follows for this maker.
PumpModel PumpCatalogue::BaseModel(const SeriesSpec& s, const Size& size)
{
    // Plain pumps are modelled at 2900 whatever their speeds, since AddSeries scales them from
    // there. Regulated ones use 2900 or, below 2000, their own first speed.
    const int speed = s.speeds.front() >= 2000 || s.pumpClass == PumpClass::Plain ? 2900 : s.speeds.front();
    const double u = M_PI * size.impeller / 1000.0 * speed / 60.0; // impeller tip speed [m/s]
    PumpModel m;
    // Grows with the outlet's area: outlet 50 and impeller 200 at 2900 give 0.011 * 2500 = 27.5.
    m.Qb = 0.011 * size.outlet * size.outlet * std::sqrt(size.impeller / 200.0) * speed / 2900.0;
    // An impeller of 200 at 2900 has a tip speed of 30.4 m/s, so u * u / 2g is about 47 m; the
    // coefficient, the stages and up to 5 % of scatter either way are applied to that.
    m.Hb = s.headCoefficient * u * u / (2.0 * Physics::G) * s.stages * rng_.uniform(0.95, 1.05);
    // Place of the flow between 2 and 500 on a logarithmic scale, 0 to 1. A flow of 31.6 lies in
    // the middle at 0.5; flows outside stay at the ends.
    const double t = std::clamp((std::log(m.Qb) - std::log(2.0)) / (std::log(500.0) - std::log(2.0)), 0.0, 1.0);
    m.EtaMax = std::clamp(s.etaLow + (s.etaHigh - s.etaLow) * t + rng_.uniform(-0.02, 0.02), 0.45, 0.85);
    // Falls with the square of the speed, to a quarter at 1450.
    m.NpshB = (1.2 + 0.25 * std::pow(m.Qb, 0.45)) * std::pow(speed / 2900.0, 2);
    m.ShutoffRatio = s.pumpClass == PumpClass::RegK ? 1.6 : rng_.uniform(1.15, 1.3);
    return m;
}

void PumpCatalogue::AddSeries(const SeriesSpec& s)
{
    // The row comes first because its count serves as the series' number, from 1, in the steps
    // below. The F_, C_ and O_ names point to the photo, characteristic and description that
    // AddSeriesDocuments stores.
    t_.append().str("TYP_ID", s.key).str("NAZWA", s.caption).str("KONSTR", s.konstr)
        .str("KL_ZAST", s.zastosowania).str("GRUPA", s.grupa).str("PRZELICZ", s.przelicz)
        .str("ZDJECIE", "F_" + s.key).str("CHAR", "C_" + s.key).str("OPIS", "O_" + s.key)
        .num("T_MIN", s.tMin).num("T_MAX", s.tMax);
    QList<Size> sizes;
    std::vector<PumpModel> shown;
    for (int outlet : s.outlets) {
        for (int impeller : s.impellers) {
            const Size size{outlet, impeller, s.id2Prefix};
            sizes << size;
            const PumpModel base = BaseModel(s, size);
            shown.push_back(base);
            // A regulated size becomes one pump with several curves; a plain one becomes a
            // separate pump for each speed.
            if (s.pumpClass != PumpClass::Plain) {
                AddFamily(s, size, base);
                continue;
            }
            for (int speed : s.speeds)
                AddPlainPump(s, size, speed, base.AtSpeedRatio(speed / 2900.0));
        }
    }
    // Needs the models of the whole series, so it follows the loops.
    AddSeriesDocuments(s, shown);
    AddSeriesTree(s, sizes);
}

void PumpCatalogue::AddSeriesDocuments(const SeriesSpec& s, const std::vector<PumpModel>& models)
{
    // AddSeriesTree works out the same seed, so photo and tree entry share a colour. No type row
    // may be added between the two calls.
    const QColor color = Pictures::MakerColor(maker_.seed + quint64(t_.rowCount()));
    b_.append().str("ID", "F_" + s.key).str("CLASSNAME", ".JPG").str("PARAM", "/STRETCH /PROPOR /CENTER")
        .blob("DATA", EncodeJpeg(Pictures::PumpPhoto(s.key, color, t_.rowCount()), 85));
    b_.append().str("ID", "C_" + s.key).str("CLASSNAME", ".BMP").str("PARAM", "/STRETCH /PROPOR")
        .blob("DATA", Pictures::Bmp(Pictures::Characteristic(models)));
    // Descriptions as plain text, every second series as rich text; the
    // title stands once, as the rich text's heading or the text's first line.
    const QString text = SeriesDescription(s, maker_.fullName);
    // The row count starts at 1 for the first series, so that one gets plain text and the second
    // rich text.
    const bool rich = t_.rowCount() % 2 == 0;
    b_.append().str("ID", "O_" + s.key).str("CLASSNAME", rich ? ".RTF" : ".TXT").str("PARAM", "")
        .blob("DATA", rich ? Documents::RichText(s.caption, text)
                           : Cp1250::encode(s.caption + QStringLiteral("\r\n\r\n") + text));
    // The file names without folder and extension are what AddDimensions writes to G_Met, G_AGR
    // and PDF.
    files_ << qMakePair("schematy/" + s.key + ".dxf", Documents::DimensionDrawing(s.key, false));
    files_ << qMakePair("schematy/" + s.key + "_AGR.dxf", Documents::DimensionDrawing(s.key, true));
    files_ << qMakePair("pdf/" + s.key + ".pdf", Documents::SeriesPdf(s.key, s.caption));
    files_ << qMakePair("html/" + s.key + ".html", Documents::SeriesHtml(maker_.fullName, s.key, s.caption));
    // %HtmlPumps% stands for the path that BuildDescription enters under that name in [PATHS].
    links_.append().str("ID1", s.key).str("LINK", "%HtmlPumps%/" + s.key + ".html");
}

// Builds three levels: series, size, then speed. For series "AB", section "STRUCTURE:AB\50-200"
// holds key "4" with "1450 obr/min". The keys on the way down equal ID1, ID2 and ID3 of the pump's
// row.
void PumpCatalogue::AddSeriesTree(const SeriesSpec& s, const QList<Size>& sizes)
{
    const int color = Pictures::ColorRef(Pictures::MakerColor(maker_.seed + quint64(t_.rowCount())));
    description_.set("STRUCTURE", s.key,
                     QStringLiteral("%1|/T=%2 /ZDJ=F_%2 /CH=C_%2 /COLOR=%3").arg(s.caption, s.key).arg(color));
    const QString sizeSection = "STRUCTURE:" + s.key;
    for (const Size& size : sizes) {
        description_.set(sizeSection, size.Id2(), QStringLiteral("%1 %2|/T=%1").arg(s.key, size.Id2()));
        const QString speedSection = sizeSection + "\\" + size.Id2();
        if (s.pumpClass != PumpClass::Plain) {
            description_.set(speedSection, "R", "z regulacją");
            continue;
        }
        for (int speed : s.speeds)
            description_.set(speedSection, QString::number(Poles(speed)), QStringLiteral("%1 obr/min").arg(speed));
    }
}

// Fills what plain pumps and families have in common and returns the row, so the caller can add
// the links to curves, motor and dimensions.
TableData::Row PumpCatalogue::AddPumpRow(const SeriesSpec& s, const QString& name, const QString& id3,
                                         const PumpModel& m, int speed, const MotorSpec& motor)
{
    QStringList bits = s.keyBits;
    // Bit 5 is the selection key for a single-phase motor. It is added here, so a series' own bits
    // must not hold it as well.
    if (motor.phases == 1)
        bits << "5";
    TableData::Row a = a_.append();
    a.str("NAZWA", name).str("ID1", s.key).str("ID2", name.section(u' ', 1).section(u'/', 0, 0)).str("ID3", id3)
        .num("Qn", Round(m.Qb, 3)).num("Hn", Round(m.H(m.Qb), 3)).num("Pn", motor.pn)
        .num("ETAn", Round(m.EtaMax, 3)).num("NPSHn", Round(m.Npsh(m.Qb), 3))
        .num("QMin", Round(m.OperQMin(), 3)).num("QMax", Round(m.OperQMax(), 3)).num("N", speed)
        .num("KLUCZ", KeyBits(bits)).str("OBJ_ID", "").str("TYP_ID", s.key).str(AreaField, s.area);
    // Takes the part before the dash and pads it to three digits, "AB 50-200/4" giving "050", for
    // the {DN} mark in the extra ids.
    const QString outlet = name.section(u' ', 1).section(u'-', 0, 0).rightJustified(3, u'0');
    for (const auto& id : s.extraIds)
        a.str(id.first, QString(id.second).replace("{DN}", outlet));
    // ID2 is read back from the row, so the pump list and the table hold the same text.
    pumps_ << PumpInfo{name, s.key, a_.text(a.index(), "ID2"), id3};
    return a;
}

void PumpCatalogue::AddPlainPump(const SeriesSpec& s, const Size& size, int speed, const PumpModel& m)
{
    const QString id3 = QString::number(Poles(speed));
    const QString key = PumpKey(s.key, size.Id2(), id3);
    // Power at the far end of the curve plus 5 % reserve.
    const double need = 1.05 * m.P(m.CurveQMax());
    // Single-phase motors are asked for only for small fast pumps without variants; a MotorGroup
    // pump gets its single-phase choice in LinkPlainDetails.
    const bool singlePhase = s.variants == VariantStyle::None && need <= 1.1 && speed >= 2000;
    const MotorSpec& motor = ChooseMotor(motors_, need, Poles(speed), singlePhase ? 1 : 3);
    TableData::Row a = AddPumpRow(s, PumpName(s.key, size.Id2(), id3) + s.nameTag, id3, m, speed, motor);
    // "@H" plus the key names a group of variant rows, each pointing to a curve of its own;
    // without trims H_ID names the curve directly.
    if (s.trimGroup) {
        a.str("H_ID", "@H" + key);
        const double trims[] = {1.0, 0.95, 0.9};
        for (int i = 0; i < 3; ++i) {
            const QString hId = QStringLiteral("%1-D%2").arg(key).arg(i + 1);
            AddVariantRow("@H" + key, hId, "", "");
            // A trim of 0.9 keeps 90 % of the flow and 81 % of the head, and turns an impeller of
            // 200 into 180. This is a different law from the RegD families, where both change with
            // the square.
            AddCurve(hId, s.curveKind, m.Scaled(trims[i], trims[i] * trims[i]), speed, size.impeller * trims[i], s.solids);
        }
    } else {
        a.str("H_ID", key);
        AddCurve(key, s.curveKind, m, speed, size.impeller, s.solids);
    }
    LinkPlainDetails(a, s, size, key, motor, need, Poles(speed));
}

// Links motor and dimensions by the series' variant style. A plain id names a row, "@" a group of
// variant rows. "$M" and "$G" leave the id to the chosen motor's or drawing's row, and "@@M" to a
// further group named in the motor's row.
void PumpCatalogue::LinkPlainDetails(TableData::Row& a, const SeriesSpec& s, const Size& size, const QString& key,
                                     const MotorSpec& motor, double powerNeed, int poles)
{
    AddMotor(motor);
    switch (s.variants) {
    case VariantStyle::None:
        a.str("M_ID", motor.key).str("G_ID", key);
        AddDimensions(key, s, size, motor, "", false);
        break;
    case VariantStyle::MotorGroup: { // three- or single-phase motor, each with its own dimensions
        a.str("M_ID", "@M" + key).str("G_ID", "$M");
        AddVariantRow("@M" + key, "", key + "-3F", motor.key);
        AddDimensions(key + "-3F", s, size, motor, "Silnik trójfazowy", false);
        // ChooseMotor may return a motor that does not fit, so phases and power are checked; if
        // either fails, only the three-phase choice remains.
        const MotorSpec& single = ChooseMotor(motors_, powerNeed, poles, 1);
        if (single.phases == 1 && single.pn >= powerNeed) {
            AddMotor(single);
            AddVariantRow("@M" + key, "", key + "-1F", single.key);
            AddDimensions(key + "-1F", s, size, single, "Silnik jednofazowy", false);
        }
        break;
    }
    case VariantStyle::DrawingGroup: // the pump alone or on a base frame
        a.str("G_ID", "@G" + key).str("M_ID", "$G");
        // Both rows name the same motor, because M_ID is "$G" and the motor has to come from the
        // chosen drawing.
        AddVariantRow("@G" + key, "", key + "-P", motor.key);
        AddVariantRow("@G" + key, "", key + "-Z", motor.key);
        AddDimensions(key + "-P", s, size, motor, "", false);
        AddDimensions(key + "-Z", s, size, motor, "Na ramie", true);
        break;
    case VariantStyle::MotorThenDrawing: { // each motor has its own pair of drawings
        a.str("M_ID", "@M" + key).str("G_ID", "@@M");
        // Asks for at least 1.2 times the first motor's power. Should the same motor come back,
        // AddMotor adds no second row.
        const MotorSpec& bigger = ChooseMotor(motors_, motor.pn * 1.2, poles, 3);
        AddMotor(bigger);
        const QList<QPair<QString, const MotorSpec*>> choices{{"A", &motor}, {"B", &bigger}};
        for (const auto& c : choices) {
            // The group's name goes into the G_ID column of the motor's row and is the ID of the
            // two rows below it. For motor A the path is "@M" + key, "@GA" + key, then key-A or
            // key-AZ.
            const QString group = "@G" + c.first + key;
            AddVariantRow("@M" + key, "", group, c.second->key);
            AddVariantRow(group, "", key + "-" + c.first, "");
            AddVariantRow(group, "", key + "-" + c.first + "Z", "");
            AddDimensions(key + "-" + c.first, s, size, *c.second, "Silnik " + c.second->key, false);
            AddDimensions(key + "-" + c.first + "Z", s, size, *c.second, "Silnik " + c.second->key, true);
        }
        break;
    }
    }
}

// Stores the family as one pump row; the outline and the members' curves all carry its key as
// H_ID.
void PumpCatalogue::AddFamily(const SeriesSpec& s, const Size& size, const PumpModel& base)
{
    const auto members = Members(s, base, size.impeller);
    const PumpModel& low = members.front().second;
    const PumpModel& high = members.back().second;
    const int speed = s.speeds.front();
    const QString key = PumpKey(s.key, size.Id2(), "R");
    // Chosen for the highest member, as the motor has to cover the whole family.
    const MotorSpec& motor = ChooseMotor(motors_, 1.05 * high.P(high.CurveQMax()), Poles(speed), 3);
    TableData::Row a = AddPumpRow(s, PumpName(s.key, size.Id2(), "R") + s.nameTag, "R", high, speed, motor);
    // AddPumpRow entered the highest member's range. Replacing QMin with the lowest member's makes
    // the range span the family, while QMax stays.
    a.num("QMin", Round(low.OperQMin(), 3))
        .str("OBJ_ID", s.pumpClass == PumpClass::RegN ? "REG_N" : s.pumpClass == PumpClass::RegD ? "REG_D" : "REG_K")
        .str("H_ID", key).str("M_ID", motor.key).str("G_ID", key);
    if (s.envelope) {
        TableData::Row h = h_.append();
        // The outline goes in ahead of the member curves under the same H_ID.
        h.str("H_ID", key).num("H_N", speed).num("H_D2", size.impeller).num("ZIARNO", s.solids);
        CurveRecords::PutOutline(h, Envelope(s.pumpClass, low, high));
    }
    // For RegN the regulation value is the speed and the impeller stays fixed. Otherwise the speed
    // is fixed and H_D2 takes the value, which for RegK is the angle code, such as 1230.
    for (const auto& [value, model] : members) {
        const bool bySpeed = s.pumpClass == PumpClass::RegN;
        const double d2 = bySpeed ? size.impeller : value;
        AddCurve(key, "SZ", model, bySpeed ? int(value) : speed, d2, s.solids);
    }
    AddMotor(motor);
    AddDimensions(key, s, size, motor, "", false);
}

void PumpCatalogue::AddCurve(const QString& hId, const QString& kind, const PumpModel& m, int speed, double d2,
                             int solids)
{
    TableData::Row h = h_.append();
    h.str("H_ID", hId).num("H_N", speed).num("H_D2", Round(d2, 1)).num("H_DD2", std::round(0.8 * d2))
        .num("ZIARNO", solids);
    // P3 is stored as parabolas split at the best point, other kinds as sampled points from zero
    // flow to the curve's end, 9 for LZ and 7 otherwise.
    if (kind == "P3")
        CurveRecords::PutParabolas(h, m, 0.0, m.Qb, m.CurveQMax()); // exact at the best point
    else
        CurveRecords::PutPointTable(h, kind, SampleCurve(m, kind == "LZ" ? 9 : 7, 0.0, m.CurveQMax()));
}

// Adds one row per drawing, with sizes derived from outlet, impeller and motor.
void PumpCatalogue::AddDimensions(const QString& gId, const SeriesSpec& s, const Size& size, const MotorSpec& motor,
                                  const QString& opis, bool aggregate)
{
    // An impeller of 200 makes the frame 45 heavy; without a frame nothing is added.
    const double frame = aggregate ? 25.0 + 0.1 * size.impeller : 0.0;
    const double mass = 8.0 + 0.3 * size.outlet + 0.05 * size.impeller + motor.mass + frame;
    // The inlet is wider than the outlet: 32 gives 40, 50 gives 65 and 100 gives 125.
    const int inlet = size.outlet <= 32 ? 40 : size.outlet + (size.outlet >= 100 ? 25 : 15);
    g_.append().str("G_ID", gId).num("MASA", Round(mass, 1)).num("WYLOT", size.outlet)
        .str("G_Met", s.key).str("G_AGR", aggregate ? s.key + "_AGR" : QString()).str("PDF", s.key)
        .str("OPIS", opis).num("DIM_L", std::round(2.2 * size.impeller + size.outlet + 100))
        .num("DIM_B", std::round(1.6 * size.impeller + (aggregate ? 120 : 0)))
        .num("DIM_H", std::round(300 + 80 * std::pow(motor.pn, 0.4) + size.impeller + (aggregate ? 60 : 0)))
        .num("WLOT", inlet).num("PARN1", std::round(1.3 * size.impeller + 20))
        .num("PARN2", s.unitLength ? std::round(400 + 60 * s.stages + 80 * std::pow(motor.pn, 0.5)) : size.outlet)
        .num("PARN3", std::round(150 + size.impeller / 2.0))
        .num("D102", std::round(1.4 * size.impeller)).num("D103", std::round(300 + size.impeller))
        .num("D104", std::round(0.8 * size.impeller));
}

// Pumps share motors, so a motor gets its row at first use and later calls with the same key do
// nothing.
void PumpCatalogue::AddMotor(const MotorSpec& motor)
{
    if (motorKeys_.contains(motor.key))
        return;
    motorKeys_.insert(motor.key);
    m_.append().str("M_ID", motor.key).num("M_PZN", motor.pn).num("M_NZN", motor.speed).str("M_TYP", motor.Supply())
        .num("NAP", motor.voltage).num("PRAD", motor.current).num("COSF", motor.cosFi).str("IP", "IP68")
        .str("KLASA", "F").str("PROD", motorMaker_).str("ID_NAZWA", motor.name).num("FAZY", motor.phases)
        .num("DS", std::round(90 + 25 * std::pow(motor.pn, 0.4))).num("V_MIN", 0.2);
}

// Rows with the same ID form one group, each row being a choice. An empty column means that the
// choice does not decide that link.
void PumpCatalogue::AddVariantRow(const QString& id, const QString& hId, const QString& gId, const QString& mId)
{
    war_.append().str("ID", id).str("H_ID", hId).str("G_ID", gId).str("M_ID", mId);
}

void PumpCatalogue::BuildDescription()
{
    IniData& d = description_;
    // Collects the final order apart from description_, which is still being read for the tree
    // sections and is replaced only at the end.
    IniData head;
    head.set("MAIN", "DriverId", "PUMPS");
    head.set("MAIN", "Type", "PUMPS");
    head.set("MAIN", "Warianty", maker_.variants ? "1" : "0");
    // Character 6 is the table's letter, "A" in "POMPY_A.DBF". Variants and links have longer keys
    // and are entered separately.
    for (const TableData* t : {&a_, &h_, &g_, &m_, &t_, &b_})
        head.set("FILES", t->fileName().mid(6, 1), t->fileName());
    if (maker_.variants)
        head.set("FILES", "WAR", war_.fileName());
    head.set("FILES", "LINKS", links_.fileName());
    if (maker_.replacements)
        head.set("FILES", "Zamien", "zamien.ini");
    const QString html = QDir(makerDir_).filePath("html");
    head.set("PATHS", "HtmlPath", html);
    head.set("PATHS", "HtmlPumps", html);
    if (maker_.rootNode)
        head.set("STRUCT_ROOT", "_ROOT_", maker_.fullName + "|/FLDNAME=_ROOT_");
    // The tree sections built while the series were added come after these.
    for (const IniData::Section& s : d.sections())
        for (const auto& kv : s.keys)
            head.set(s.name, kv.first, kv.second);
    // Groups: each includes the series of the catalogue tree that belong to it.
    QStringList areas;
    // The group is the second part of grupa between slashes, so "/X/" gives "X". Areas are
    // collected once each, in order of first use.
    for (const SeriesSpec& s : maker_.series) {
        const QString group = s.grupa.section(u'/', 1, 1);
        head.set("GRUPY", group, CatalogueKeys::GroupCaption(group));
        if (!areas.contains(s.area))
            areas << s.area;
    }
    if (!maker_.series.isEmpty())
        head.set("GRUPY", "\\NOWOSCI", "Nowości w ofercie");
    for (const SeriesSpec& s : maker_.series)
        head.set("GRUPY:" + s.grupa.section(u'/', 1, 1), "^<STRUCTURE>." + s.key, "");
    // The first series stands as the novelty. The check is needed because front must not be called
    // on an empty list.
    if (!maker_.series.isEmpty())
        head.set("NOWOSCI", "^<STRUCTURE>." + maker_.series.front().key, "");
    // The same constant names the column in POMPY_A and the one AddPumpRow fills, so the three
    // stay together.
    head.set("OBSZARY", "Field", AreaField);
    // Colours follow from an area's place in the list, starting at seed 3.
    for (int i = 0; i < areas.size(); ++i)
        head.set("OBSZARY", areas[i], QStringLiteral("%1|/COLOR=%2")
                                          .arg(CatalogueKeys::GroupCaption(areas[i]))
                                          .arg(Pictures::ColorRef(Pictures::MakerColor(quint64(i + 3)))));
    description_ = head;
}

// Appends copies and leaves this object unchanged; before Build has run the tables would be empty.
void PumpCatalogue::AddTo(MakerFiles& out) const
{
    out.descriptions << qMakePair(QString(DescriptionFile), description_);
    for (const TableData* t : {&a_, &h_, &g_, &m_, &t_, &b_, &links_})
        out.tables.push_back(*t);
    // Follows the same switch as the WAR entry in the description, so the table is delivered only
    // when it is listed. A maker whose series use trims or variants needs the switch on, as its
    // pump rows point to these groups.
    if (maker_.variants)
        out.tables.push_back(war_);
    out.files << files_;
}
