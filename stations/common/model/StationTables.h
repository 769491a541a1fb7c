#pragma once
// Lookups in the constant tables that the station modules and the sample
// data generator share.
#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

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
template <std::size_t N>
double ByIndex(const std::array<double, N>& table, int index)
{
    return index >= 0 && index < int(N) ? table[std::size_t(index)] : 0.0;
}

} // namespace StationTables
