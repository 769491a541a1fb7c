/*
 * Looks up the tables and description files of a built maker by exact file name, throwing
 * std::runtime_error with that name when there is none, and adds a pump type to both.
 */
#include "MakerFiles.h"

#include "PumpCatalogue.h"

#include <stdexcept>

TableData& FindTable(MakerFiles& files, const char* name)
{
    for (TableData& t : files.tables)
        if (t.fileName() == QLatin1String(name))
            return t;
    throw std::runtime_error(name);
}

IniData& FindDescription(MakerFiles& files, const char* name)
{
    for (auto& d : files.descriptions)
        if (d.first == QLatin1String(name))
            return d.second;
    throw std::runtime_error(name);
}

void AddPumpType(MakerFiles& files, const AddedType& type)
{
    FindTable(files, "POMPY_T.DBF").append().str("TYP_ID", type.key).str("NAZWA", type.caption)
        .str("KONSTR", type.konstr).str("KL_ZAST", type.applications).str("GRUPA", type.group)
        .str("PRZELICZ", "/n/d2/").str("ZDJECIE", "F_" + type.picturesOf)
        .str("CHAR", type.chart ? "C_" + type.picturesOf : QString()).str("OPIS", "O_" + type.picturesOf)
        .num("T_MIN", 0).num("T_MAX", type.tMax);
    // The multi-argument arg fills its places in one pass, so a percent sign in the caption is not
    // taken for a place. Node and table row share type.key.
    FindDescription(files, PumpCatalogue::DescriptionFile)
        .set("STRUCTURE", type.key, QStringLiteral("%1|/T=%2 /ZDJ=F_%3").arg(type.caption, type.key, type.picturesOf));
}
