/*
 * Turns the text definitions of the ini file into converter objects and holds one for each of the
 * three quantities. LoadUnits reads the chosen names and passes them to SetUnit, which builds the
 * unit through CreateUnit and writes the name back. GetJednostka then lends out the pointer, which
 * is valid only until the next SetUnit for that quantity.
 */
#include "Jednostka.h"

#include "IniFile.h"
#include "TypedNumber.h"

#include <array>

namespace {

const QString UnitsSection = QStringLiteral("Jednostki");

std::array<std::unique_ptr<TJednostka>, 3>& Units()
{
    static std::array<std::unique_ptr<TJednostka>, 3> units;
    return units;
}

int QuantityIndex(const QString& quantity)
{
    if (quantity == u"Q") return 0;
    if (quantity == u"H") return 1;
    if (quantity == u"T") return 2;
    return -1;
}

bool ReadNumber(const QString& text, long double& value)
{
    double v = 0;
    if (!TryStrToFloatTyped(text, v))
        return false;
    value = v;
    return true;
}

} // namespace

// "*+,2,32" gives factor 2 and offset 32, so 20 is shown as 72 and 72 goes back to 20. A factor of
// 0 is refused because FromUnit divides by it.
std::unique_ptr<TJednostka> CreateUnit(const QString& quantity, const QString& unitName, TIniFile& ini)
{
    const QString def = ini.ReadString(UnitsSection + u' ' + quantity, unitName, QStringLiteral("*,1"));
    const qsizetype comma = def.indexOf(u',');
    const QString kind = (comma < 0 ? def : def.left(comma)).trimmed();
    const QString rest = comma < 0 ? QString() : def.mid(comma + 1);
    long double factor = 0;
    if (kind == u"*") {
        if (!ReadNumber(rest, factor) || factor == 0)
            return nullptr;
        return std::make_unique<TMnozJedn>(quantity, unitName, factor);
    }
    if (kind == u"*+") {
        long double offset = 0;
        const qsizetype sep = rest.indexOf(u',');
        if (sep < 0 || !ReadNumber(rest.left(sep), factor) || factor == 0 || !ReadNumber(rest.mid(sep + 1), offset))
            return nullptr;
        return std::make_unique<TMnozPlusJedn>(quantity, unitName, factor, offset);
    }
    return nullptr;
}

void SetUnit(const QString& quantity, const QString& unitName, TIniFile& ini)
{
    // An unknown quantity has no slot, yet its name is still written below. A definition that
    // gives no unit leaves the slot empty.
    const int i = QuantityIndex(quantity);
    if (i >= 0) {
        Units()[i].reset();
        Units()[i] = CreateUnit(quantity, unitName, ini);
    }
    ini.WriteString(UnitsSection, quantity, unitName);
}

// Since SetUnit writes each name, the defaults end up in the file after the first load.
void LoadUnits(TIniFile& ini)
{
    const QString q = ini.ReadString(UnitsSection, QStringLiteral("Q"), QStringLiteral("m3/h"));
    const QString h = ini.ReadString(UnitsSection, QStringLiteral("H"), QStringLiteral("m"));
    const QString t = ini.ReadString(UnitsSection, QStringLiteral("T"), QStringLiteral("°C"));
    SetUnit(QStringLiteral("Q"), q, ini);
    SetUnit(QStringLiteral("H"), h, ini);
    SetUnit(QStringLiteral("T"), t, ini);
}

TJednostka* GetJednostka(const QString& quantity)
{
    const int i = QuantityIndex(quantity);
    return i < 0 ? nullptr : Units()[i].get();
}
