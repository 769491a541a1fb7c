/*
 * Describes six pump series that differ only in key, caption and construction path, and adds two
 * altered copies of an HL1K pump to the HALV pump table. The copies need an existing HL1K row, so
 * the table must be filled from the series before AddToMaker runs.
 */
#include "HalvSystemPumps.h"

namespace HalvSystemPumps {

QList<SeriesSpec> Series()
{
    const struct {
        const char *key, *caption, *konstr;
    } kinds[] = {
        {"HL1K", "Pompy z wirnikiem jednokanałowym HL1K", "/zatap/1kan/R/"},
        {"HL2K", "Pompy z wirnikiem dwukanałowym HL2K", "/zatap/2kan/S/"},
        {"HL3K", "Pompy z wirnikiem trójkanałowym HL3K", "/sucha/poz/3kan/Q/"},
        {"HLV", "Pompy z wirnikiem VORTEX HLV", "/zatap/vor/R/"},
        {"HLN", "Pompy z wirnikiem NOVASWIRL HLN", "/zatap/vorS/S/"},
        {"HLR", "Pompy z rozdrabniaczem HLR", "/zatap/roz/Q/"},
    };
    QList<SeriesSpec> list;
    for (const auto& k : kinds) {
        SeriesSpec s;
        s.key = QString::fromLatin1(k.key);
        s.caption = QString::fromUtf8(k.caption);
        s.konstr = QString::fromLatin1(k.konstr);
        s.outlets = {40, 50};
        s.impellers = {200};
        s.speeds = {1450}; // about 9-14 m3/h at 10 m
        s.headCoefficient = 0.85;
        s.etaLow = 0.45;
        s.etaHigh = 0.72;
        s.zastosowania = QStringLiteral("/SC/DR/WC/");
        s.grupa = QStringLiteral("/SCIEKI/");
        s.solids = 40;
        s.area = QStringLiteral("SCIEKI");
        s.keyBits = {"1", "3"};
        s.extraIds = {{"ID5", "Z"}};
        list << s;
    }
    return list;
}

namespace {

// Appends a row and fills it field by field, choosing the setter by the type the value holds. A
// value of none of these four types is not copied.
void CopyRow(TableData& t, int from)
{
    TableData::Row to = t.append();
    for (const FieldSpec& f : t.fields()) {
        const FieldValue v = t.value(from, f.name);
        if (const auto* s = std::get_if<QString>(&v))
            to.str(f.name, *s);
        else if (const auto* d = std::get_if<double>(&v))
            to.num(f.name, *d);
        else if (const auto* b = std::get_if<bool>(&v))
            to.flag(f.name, *b);
        else if (const auto* bytes = std::get_if<QByteArray>(&v))
            to.blob(f.name, *bytes);
    }
}

} // namespace

void AddToMaker(MakerFiles& files)
{
    if (files.ident != QLatin1String("HALV"))
        return;
    for (TableData& a : files.tables) {
        if (a.fileName() != QLatin1String("POMPY_A.DBF"))
            continue;
        // Ends at the first HL1K row. Copies are appended behind it, so this index stays right for
        // both.
        int base = -1;
        for (int r = 0; r < a.rowCount() && base < 0; ++r)
            if (a.text(r, "ID1") == QLatin1String("HL1K"))
                base = r;
        if (base < 0)
            return;
        CopyRow(a, base);
        // The copy is now the last row. Its H_ID is replaced, while the other pump keeps the one
        // of the base row.
        a.row(a.rowCount() - 1).str("NAZWA", NoCurveName).str("H_ID", QStringLiteral("HL1K-BRAK"));
        // Copied from the base row again, not from the first copy, so the changed H_ID is not
        // carried over.
        CopyRow(a, base);
        a.row(a.rowCount() - 1).str("NAZWA", UnknownKindName).str("OBJ_ID", UnknownKind);
    }
}

} // namespace HalvSystemPumps
