/*
 * Reads tank parts from catalogue sections and makes them through factories keyed by ObjId. A
 * part's Section has to be set before LoadFromIni, as every value is looked up under it.
 */
#include "PPS_SedvFamilyEl.h"

#include "IniFile.h"

double ReadPartMm(const TIniFile& ini, const QString& section, const char* key)
{
    return ini.ReadInteger(section, QLatin1String(key), 0);
}

void TPPS_SedvFamilyEl::LoadFromIni(const TIniFile& ini)
{
    Masa = ReadPartMm(ini, Section, "MASA");
}

void TPPS_SedvFamilyEl::Draw(TDXFDrawing&, double, double) const {}

void TPPS_SedvFamilyElPompow::LoadFromIni(const TIniFile& ini)
{
    // The base reads the mass; without this call Masa would keep its old value.
    TPPS_SedvFamilyEl::LoadFromIni(ini);
    D = ReadPartMm(ini, Section, "D");
    Hh = ReadPartMm(ini, Section, "H");
    s = ReadPartMm(ini, Section, "s");
    HZamka = ReadPartMm(ini, Section, "HZamka");
}

TSedvFamilyElRegistry::TSedvFamilyElRegistry(TSedvFamilyElFactory dno, TSedvFamilyElFactory nadb,
                                             TSedvFamilyElFactory pokr)
{
    factories_.insert(QStringLiteral("DNO"), std::move(dno));
    factories_.insert(QStringLiteral("NADB"), std::move(nadb));
    factories_.insert(QStringLiteral("POKR"), std::move(pokr));
}

void TSedvFamilyElRegistry::Register(const QString& objId, TSedvFamilyElFactory factory)
{
    // Inserting under a key already present replaces its factory, which is how a station's own
    // class takes over from a plain DNO, NADB or POKR.
    factories_.insert(objId, std::move(factory));
}

std::unique_ptr<TPPS_SedvFamilyEl> TSedvFamilyElRegistry::Create(const QString& objId) const
{
    const auto it = factories_.constFind(objId);
    return it == factories_.constEnd() ? nullptr : (*it)();
}
