#pragma once
// Lookups in the constant tables that the station modules and the sample
// data generator share.
#include <QString>

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace StationTables {

inline QString Str(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The row whose code is code, or nullptr.
template <class Row, std::size_t N>
const Row* FindByCode(const std::array<Row, N>& table, const QString& code)
{
    for (const Row& row : table)
        if (Str(row.code) == code)
            return &row;
    return nullptr;
}

// The inner diameter [m] (d) of a tank type; 3.333 for a code not in the
// table.
template <class Row, std::size_t N>
double TankDiameterIn(const std::array<Row, N>& table, const QString& code)
{
    const Row* row = FindByCode(table, code);
    return row ? row->d : 3.333;
}

// The name of a tank type; empty for a code not in the table.
template <class Row, std::size_t N>
QString TankNameIn(const std::array<Row, N>& table, const QString& code)
{
    const Row* row = FindByCode(table, code);
    return row ? Str(row->name) : QString();
}

// The value at index, or 0 outside the table.
// The row whose code is code, or the fallback row.
template <class Row, std::size_t N>
const Row& FindByCodeOr(const std::array<Row, N>& table, const QString& code, const Row& fallback)
{
    const Row* row = FindByCode(table, code);
    return row ? *row : fallback;
}

// The value of the first prefix the code begins with, or the fallback.
template <class Value, std::size_t N>
Value ByPrefix(const std::array<std::pair<const char*, Value>, N>& prefixes, const QString& code, Value fallback)
{
    for (const auto& [prefix, value] : prefixes)
        if (code.startsWith(QLatin1String(prefix)))
            return value;
    return fallback;
}

template <std::size_t N>
double ByIndex(const std::array<double, N>& table, int index)
{
    return index >= 0 && index < int(N) ? table[std::size_t(index)] : 0.0;
}

} // namespace StationTables
