/*
 * Holds a table in memory as rows of variant values, one per field and in field order. Callers
 * append a row and fill it by name through the returned Row, whose setters all go through set();
 * reads by name use the same fieldIndex lookup.
 */
#include "TableData.h"

#include "Exception.h"

TableData::TableData(QString fileName, QList<FieldSpec> fields)
    : fileName_(std::move(fileName)), fields_(std::move(fields))
{
}

TableData::Row TableData::append()
{
    // Every value starts as monostate, so a field that is never set stays blank.
    rows_.emplace_back(size_t(fields_.size()));
    return Row(*this, int(rows_.size()) - 1);
}

int TableData::fieldIndex(const QString& name) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    throw Exception(QStringLiteral("Tabela %1 nie ma pola %2").arg(fileName_, name));
}

const FieldValue& TableData::value(int row, const QString& field) const
{
    return rows_.at(size_t(row)).at(size_t(fieldIndex(field)));
}

QString TableData::text(int row, const QString& field) const
{
    // A blank field or one holding another type gives an empty string; nothing is converted.
    const FieldValue& v = value(row, field);
    return std::holds_alternative<QString>(v) ? std::get<QString>(v) : QString();
}

double TableData::number(int row, const QString& field) const
{
    // Gives 0 for a blank or non-numeric value, so a blank cannot be told from a stored 0.
    const FieldValue& v = value(row, field);
    return std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0;
}

void TableData::set(int row, const QString& field, FieldValue value)
{
    // The value's type is not checked against the field's kind.
    rows_.at(size_t(row)).at(size_t(fieldIndex(field))) = std::move(value);
}

TableData::Row& TableData::Row::str(const QString& field, const QString& value)
{
    table_.set(row_, field, value);
    return *this;
}

TableData::Row& TableData::Row::num(const QString& field, double value)
{
    table_.set(row_, field, value);
    return *this;
}

TableData::Row& TableData::Row::flag(const QString& field, bool value)
{
    table_.set(row_, field, value);
    return *this;
}

TableData::Row& TableData::Row::blob(const QString& field, const QByteArray& value)
{
    table_.set(row_, field, value);
    return *this;
}
