/*
 * Builds empty tables, each with a fixed list of typed fields, for the pump, motor, fittings,
 * tank, replacement and program data. Callers pass the file name, then append rows and set values
 * by field name. Rows in different tables refer to one another through shared key fields such as
 * H_ID, G_ID, M_ID and TYP_ID, so a key must fit the field in both tables. Two helpers build the
 * runs of numbered fields, the catalogue keys and the curve values.
 */
#include "Schemas.h"

namespace {

// ID1 to ID8 give a row's path through the catalogue tree: the YPP pumps use ID1 for the series,
// ID2 for the size and ID3 for the last level. The pump, motor and link tables share this list, so
// they name places in the tree by the same keys.
QList<FieldSpec> CatalogueKeys()
{
    QList<FieldSpec> f;
    for (int i = 1; i <= 8; ++i)
        f << CharField(QStringLiteral("ID%1").arg(i), 10);
    return f;
}

QList<FieldSpec> PtFields(int count)
{
    // Callers append this run after their other fields, so a change of count shifts none of those.
    QList<FieldSpec> f;
    for (int i = 1; i <= count; ++i)
        f << NumField(QStringLiteral("PT%1").arg(i), 14, 5);
    return f;
}

} // namespace

namespace Schemas {

// The area column's name comes from the caller, and code that fills rows must use the same one;
// the YPP pumps write it through PumpCatalogue::AreaField. For YORV three more columns are
// appended behind this last field.
TableData PumpsA(const QString& file, const QString& areaField)
{
    QList<FieldSpec> f{CharField("NAZWA", 30)};
    f << CatalogueKeys();
    f << NumField("Qn", 10, 3) << NumField("Hn", 10, 3) << NumField("Pn", 10, 3)
      << NumField("ETAn", 6, 3) << NumField("NPSHn", 8, 3)
      << NumField("QMin", 10, 3) << NumField("QMax", 10, 3) << NumField("N", 6, 0)
      << NumField("KLUCZ", 20, 0) << CharField("OBJ_ID", 10)
      << CharField("H_ID", 30) << CharField("G_ID", 20) << CharField("M_ID", 20)
      << CharField("TYP_ID", 20) << CharField(areaField, 10);
    return TableData(file, f);
}

// One H_ID may stand in several rows: a regulated YPP pump has four, one for each diameter or
// speed.
TableData Curves(const QString& file)
{
    QList<FieldSpec> f{CharField("H_ID", 30), CharField("H_MET", 2), NumField("H_QMin", 12, 4),
                       NumField("H_QMax", 12, 4), NumField("H_N", 8, 1), NumField("H_D2", 8, 1),
                       NumField("H_DD2", 8, 1), NumField("ZIARNO", 6, 0), NumField("N_PT", 4, 0)};
    f << PtFields(CurvePtFields);
    return TableData(file, f);
}

TableData PumpsG(const QString& file)
{
    return TableData(file, {CharField("G_ID", 20), NumField("MASA", 8, 1), NumField("WYLOT", 6, 0),
                            CharField("G_Met", 20), CharField("G_AGR", 20), CharField("PDF", 20),
                            CharField("OPIS", 30), NumField("DIM_L", 6, 0), NumField("DIM_B", 6, 0),
                            NumField("DIM_H", 6, 0), NumField("WLOT", 6, 0), NumField("PARN1", 6, 0),
                            NumField("PARN2", 6, 0), NumField("PARN3", 6, 0), NumField("D102", 6, 0),
                            NumField("D103", 6, 0), NumField("D104", 6, 0)});
}

TableData PumpsM(const QString& file)
{
    return TableData(file, {CharField("M_ID", 20), NumField("M_PZN", 8, 2), NumField("M_NZN", 6, 0),
                            CharField("M_TYP", 20), NumField("NAP", 5, 0), NumField("PRAD", 8, 2),
                            NumField("COSF", 5, 2), CharField("IP", 4), CharField("KLASA", 2),
                            CharField("PROD", 10), CharField("ID_NAZWA", 30),
                            NumField("FAZY", 1, 0), NumField("DS", 6, 0), NumField("V_MIN", 5, 2)});
}

TableData PumpsT(const QString& file)
{
    return TableData(file, {CharField("TYP_ID", 20), CharField("NAZWA", 40), CharField("KONSTR", 60),
                            CharField("KL_ZAST", 60), CharField("GRUPA", 40), CharField("PRZELICZ", 20),
                            CharField("ZDJECIE", 20), CharField("CHAR", 20), CharField("OPIS", 20),
                            NumField("T_MIN", 6, 1), NumField("T_MAX", 6, 1)});
}

TableData Pictures(const QString& file)
{
    return TableData(file, {CharField("ID", 20), CharField("CLASSNAME", 5), CharField("PARAM", 40),
                            BlobField("DATA")});
}

// Repeats the H_ID, G_ID, M_ID and TYP_ID of the pump table with the same widths, so a key that
// fits there fits here as well.
TableData Variants(const QString& file)
{
    return TableData(file, {CharField("ID", 20), CharField("H_ID", 30), CharField("G_ID", 20),
                            CharField("M_ID", 20), CharField("TYP_ID", 20)});
}

TableData Links(const QString& file)
{
    QList<FieldSpec> f = CatalogueKeys();
    f << CharField("LINK", 120);
    return TableData(file, f);
}

TableData MotorsA(const QString& file)
{
    QList<FieldSpec> f{CharField("NAZWA", 30)};
    f << CatalogueKeys();
    f << CharField("TYP_ID", 20) << CharField("G_ID", 20) << CharField("H_ID", 30)
      << CharField("M_ID", 20) << CharField("OBJ_ID", 10);
    return TableData(file, f);
}

// The fields this table shares with PumpsM have the same widths and decimals there, so a motor's
// values can be carried over without loss; a change here needs the same change there.
TableData MotorsM(const QString& file)
{
    return TableData(file, {CharField("M_ID", 20), NumField("M_PZN", 8, 2), NumField("M_NZN", 6, 0),
                            NumField("MASA", 8, 1), NumField("PRAD", 8, 2), NumField("COSF", 5, 2),
                            NumField("NAP", 5, 0), CharField("IP", 4), CharField("KLASA", 2),
                            NumField("J", 10, 5), NumField("FREK", 4, 0), CharField("M_TYP", 20)});
}

TableData MotorsG(const QString& file)
{
    return TableData(file, {CharField("G_ID", 20), CharField("G_Met", 20), NumField("MASA", 8, 1),
                            NumField("DIM_L", 6, 0), NumField("DIM_H", 6, 0)});
}

TableData MotorsT(const QString& file)
{
    return TableData(file, {CharField("TYP_ID", 20), CharField("NAZWA", 40), CharField("OPIS", 20),
                            CharField("ZDJECIE", 20), CharField("CHAR", 20), CharField("GRUPA", 40)});
}

TableData FittingsA(const QString& file)
{
    return TableData(file, {CharField("AT1", 6), CharField("AT2", 6), CharField("ELEMENT", 50),
                            CharField("OBJ_ID", 10), NumField("SREDNICA", 8, 1), NumField("W_OPORU", 10, 4),
                            NumField("CENA", 10, 2), NumField("MASA", 8, 2), CharField("H_ID", 20),
                            CharField("G_ID", 20), CharField("TYP_ID", 20)});
}

TableData FittingsT(const QString& file)
{
    return TableData(file, {CharField("TYP_ID", 20), CharField("NAZWA", 40), NumField("K", 8, 3)});
}

// TYP_POMPY is as wide as NAZWA in the pump table, so a full pump name fits. ReplaceStdConfigs
// reads the names back from this field when it rebuilds the table.
TableData TanksP(const QString& file)
{
    return TableData(file, {CharField("ID1", 10), CharField("ID2", 10), CharField("TYP_POMPY", 30),
                            NumField("LICZ_POMP", 2, 0), CharField("TYP_ZB", 10), NumField("PRZYLACZE", 6, 0)});
}

TableData ReplacementsA(const QString& file)
{
    QList<FieldSpec> f{CharField("PROD", 10)};
    for (int i = 1; i <= 4; ++i)
        f << CharField(QStringLiteral("ID%1").arg(i), 10);
    f << CharField("NAZWA", 40) << CharField("POMPY", 120);
    return TableData(file, f);
}

// Holds 32 curve values, not the 40 of CurvePtFields, so a full row of Curves would not fit.
TableData Liquids(const QString& file)
{
    QList<FieldSpec> f{CharField("NAZWA", 40), CharField("Symbol", 10), CharField("OBJ_ID", 10),
                       CharField("H_MET", 2), NumField("N_PT", 4, 0)};
    f << PtFields(32);
    return TableData(file, f);
}

TableData Translations(const QString& file)
{
    return TableData(file, {BoolField("TLUMACZYC"), CharField("UNIKALNY", 80), CharField("GRUPA", 20),
                            CharField("OBJ_NAZWA", 40), CharField("OBJ_CLASS", 40), CharField("ANGIELSKI", 80)});
}

} // namespace Schemas
