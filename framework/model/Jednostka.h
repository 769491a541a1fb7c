#pragma once
// Units of measure of flow (Q), head (H) and temperature (T): each converts
// a value from its quantity's base unit to the shown unit and back. The
// definitions live in JVW.INI, sections "Jednostki" and "Jednostki <letter>".
#include <QString>
#include <memory>

class TIniFile;

class TJednostka {
public:
    TJednostka(QString quantity, QString name) : Quantity(std::move(quantity)), Name(std::move(name)) {}
    TJednostka(const TJednostka&) = delete;
    TJednostka& operator=(const TJednostka&) = delete;
    virtual ~TJednostka() = default;

    virtual long double ToUnit(long double x) const = 0;
    virtual long double FromUnit(long double x) const = 0;

    QString Quantity; // "Q", "H" or "T"
    QString Name;     // the text shown, e.g. "m"
};

// Definition "*,<factor>".
class TMnozJedn : public TJednostka {
public:
    TMnozJedn(QString quantity, QString name, long double factor)
        : TJednostka(std::move(quantity), std::move(name)), Factor(factor) {}
    long double ToUnit(long double x) const override { return x * Factor; }
    long double FromUnit(long double x) const override { return x / Factor; }

    long double Factor;
};

// Definition "*+,<factor>,<offset>".
class TMnozPlusJedn : public TMnozJedn {
public:
    TMnozPlusJedn(QString quantity, QString name, long double factor, long double offset)
        : TMnozJedn(std::move(quantity), std::move(name), factor), Offset(offset) {}
    long double ToUnit(long double x) const override { return x * Factor + Offset; }
    long double FromUnit(long double x) const override { return (x - Offset) / Factor; }

    long double Offset;
};

// The unit named unitName from the section "Jednostki <quantity>" (a missing
// key means "*,1"). An unknown kind, a number that cannot be read or a
// factor of 0 gives no unit.
std::unique_ptr<TJednostka> CreateUnit(const QString& quantity, const QString& unitName, TIniFile& ini);
// Replaces the quantity's unit and writes its name to "Jednostki", key quantity.
void SetUnit(const QString& quantity, const QString& unitName, TIniFile& ini);
// Q, H and T from section "Jednostki" (defaults "m3/h", "m", "°C"), in that order.
void LoadUnits(TIniFile& ini);
// The program-wide unit of "Q", "H" or "T"; nullptr when not loaded or for
// any other letter.
TJednostka* GetJednostka(const QString& quantity);
