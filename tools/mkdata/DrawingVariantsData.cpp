/*
 * Adds the pump series KSW to the maker SEDRN and leaves all other makers as they are. Each size
 * gets one record in POMPY_A and POMPY_H, and one per variant in POMPY_W and POMPY_G, tied
 * together by keys that AddPump derives from series and size. The drawings depend on the variant
 * alone, so AddDrawings runs once after the sizes. AddToMaker works on tables and a description
 * that must already be in the MakerFiles.
 */
#include "DrawingVariantsData.h"

#include "CurveRecords.h"
#include "Documents.h"
#include "PumpCatalogue.h"
#include "PumpPhysics.h"

#include <cmath>

namespace {

const QString kSeries = QStringLiteral("KSW");
const QString kCaption = QStringLiteral("Pompy zatapialne KSW w trzech wykonaniach");
constexpr int kSpeed = 2900;

struct Variant {
    const char* suffix;
    const char* opis;
    const char* drawing; // G_Met
    const char* unit;    // G_AGR
    const char* file;    // the pump drawing's file in "schematy"
    // Added to MASA and DIM_H of the plain pump, which is why the first variant has zeros.
    double extraMass, extraHeight;
};

const Variant kVariants[] = {
    {"P", "", "KSW_P", "KSW_PA", "KSW_P.dxf", 0, 0},
    {"S", "Stopa sprzęgająca", "KSW_S", "", "KSW_S", 6, 40},
    {"R", "Na ramie", "KSW_R", "KSW_RA", "r_SEDRN.KSW_R", 28, 80},
};

struct Size {
    int outlet, impeller;
    double qb, hb;
};

const Size kSizes[] = {{65, 160, 40, 18}, {80, 200, 70, 26}};

QString Id2(const Size& s) { return QStringLiteral("%1-%2").arg(s.outlet).arg(s.impeller); }

void AddPump(MakerFiles& files, const Size& s, const QString& motor)
{
    const PumpModel m{s.qb, s.hb, 0.62, 2.5};
    const QString key = kSeries + Id2(s);
    const QString group = "@G" + key;
    // For size 65-160 the key is "KSW65-160" and the group "@GKSW65-160". The pump record points
    // to its hydraulics by key and to its variants by group; the "ID" of the POMPY_W rows below
    // must equal this group.
    FindTable(files, "POMPY_A.DBF").append().str("NAZWA", kSeries + " " + Id2(s)).str("ID1", kSeries)
        .str("ID2", Id2(s)).str("ID3", "2").num("Qn", m.Qb).num("Hn", m.H(m.Qb)).num("Pn", 1.1 * m.P(m.Qb))
        .num("ETAn", m.EtaMax).num("NPSHn", m.Npsh(m.Qb)).num("QMin", m.OperQMin()).num("QMax", m.OperQMax())
        .num("N", kSpeed).num("KLUCZ", 5).str("OBJ_ID", "").str("H_ID", key).str("G_ID", group).str("M_ID", "$G")
        .str("TYP_ID", kSeries).str(PumpCatalogue::AreaField, "SCIEKI");
    TableData::Row h = FindTable(files, "POMPY_H.DBF").append();
    h.str("H_ID", key).num("H_N", kSpeed).num("H_D2", s.impeller).num("H_DD2", std::round(0.8 * s.impeller))
        .num("ZIARNO", 50);
    CurveRecords::PutPointTable(h, "SZ", SampleCurve(m, 7, 0.0, m.CurveQMax()));
    for (const Variant& v : kVariants) {
        // The suffix makes the variant's key unique, as in "KSW65-160-S". POMPY_W and POMPY_G must
        // carry the same value, since it joins the two rows.
        const QString gId = key + "-" + v.suffix;
        FindTable(files, "POMPY_W.DBF").append().str("ID", group).str("G_ID", gId).str("M_ID", motor);
        // For 65-160 variant S, MASA is 20 + 26 + 6 = 52, DIM_L 352 + 65 + 100 = 517, DIM_B 256
        // and DIM_H 420 + 160 + 40 = 620.
        FindTable(files, "POMPY_G.DBF").append().str("G_ID", gId)
            .num("MASA", std::round(20 + 0.4 * s.outlet + v.extraMass)).num("WYLOT", s.outlet)
            .str("G_Met", v.drawing).str("G_AGR", v.unit).str("PDF", kSeries).str("OPIS", v.opis)
            .num("DIM_L", std::round(2.2 * s.impeller + s.outlet + 100)).num("DIM_B", std::round(1.6 * s.impeller))
            .num("DIM_H", std::round(420 + s.impeller + v.extraHeight)).num("WLOT", s.outlet + 15);
    }
}

void AddDrawings(MakerFiles& files)
{
    for (const Variant& v : kVariants) {
        // A variant without opis takes the series name as its title. The text is UTF-8 with Polish
        // letters, so fromLatin1 would garble it, while the file names are plain ASCII.
        const QString title = QString::fromUtf8(*v.opis ? v.opis : "KSW");
        files.files << qMakePair("schematy/" + QString::fromLatin1(v.file), Documents::DimensionDrawing(title, false));
        if (*v.unit)
            files.files << qMakePair("schematy/" + QString::fromLatin1(v.unit) + ".dxf",
                                     Documents::DimensionDrawing(title, true));
    }
    files.files << qMakePair("pdf/" + kSeries + ".pdf", Documents::SeriesPdf(kSeries, kCaption));
}

} // namespace

namespace DrawingVariantsData {

void AddToMaker(MakerFiles& files)
{
    if (files.ident != QLatin1String("SEDRN"))
        return;
    AddPumpType(files, {kSeries, kCaption, "/zatap/w_kan/", "/SC/DR/", "/SCIEKI/", "KSA"});
    // Row 0 supplies the motor for every size and variant, so POMPY_M.DBF has to be filled before
    // this runs.
    const QString motor = FindTable(files, "POMPY_M.DBF").text(0, "M_ID");
    IniData& tree = FindDescription(files, PumpCatalogue::DescriptionFile);
    for (const Size& s : kSizes) {
        AddPump(files, s, motor);
        const QString series = "STRUCTURE:" + kSeries;
        // Section, entry and the "2" below repeat ID1, ID2 and ID3 of the pump record. For 65-160
        // the entry reads "KSW 65-160|/T=KSW", and its child section is "STRUCTURE:KSW\65-160".
        tree.set(series, Id2(s), QStringLiteral("%1 %2|/T=%1").arg(kSeries, Id2(s)));
        tree.set(series + "\\" + Id2(s), "2", QStringLiteral("%1 obr/min").arg(kSpeed));
    }
    AddDrawings(files);
}

} // namespace DrawingVariantsData
