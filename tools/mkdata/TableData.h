#pragma once
// One dBase table as the generator builds it: field definitions in file order
// and rows of plain values, written out by TableWriter.
#include <QByteArray>
#include <QList>
#include <QString>
#include <variant>
#include <vector>

enum class FieldKind { Char, Number, Logical, Blob, Memo };

struct FieldSpec {
    QString name;
    FieldKind kind = FieldKind::Char;
    int size = 0;
    int decimals = 0;
};

// An empty value (monostate) leaves the field blank.
using FieldValue = std::variant<std::monostate, QString, double, bool, QByteArray>;

class TableData {
public:
    TableData(QString fileName, QList<FieldSpec> fields);

    // Fills one row by field name; names are matched without regard to case.
    class Row {
    public:
        Row(TableData& table, int row) : table_(table), row_(row) {}
        Row& str(const QString& field, const QString& value);
        Row& num(const QString& field, double value);
        Row& flag(const QString& field, bool value);
        Row& blob(const QString& field, const QByteArray& value);
        int index() const { return row_; }

    private:
        TableData& table_;
        int row_;
    };

    Row append();
    Row row(int index) { return Row(*this, index); }

    const QString& fileName() const { return fileName_; }
    const QList<FieldSpec>& fields() const { return fields_; }
    int rowCount() const { return int(rows_.size()); }
    const std::vector<FieldValue>& rowValues(int row) const { return rows_.at(size_t(row)); }
    int fieldIndex(const QString& name) const; // throws Exception for an unknown name
    const FieldValue& value(int row, const QString& field) const;
    QString text(int row, const QString& field) const;
    double number(int row, const QString& field) const;

private:
    void set(int row, const QString& field, FieldValue value);

    QString fileName_;
    QList<FieldSpec> fields_;
    std::vector<std::vector<FieldValue>> rows_;
};

// Shorthands for field lists.
inline FieldSpec CharField(const QString& name, int size) { return {name, FieldKind::Char, size, 0}; }
inline FieldSpec NumField(const QString& name, int size, int decimals) { return {name, FieldKind::Number, size, decimals}; }
inline FieldSpec BoolField(const QString& name) { return {name, FieldKind::Logical, 1, 0}; }
inline FieldSpec BlobField(const QString& name) { return {name, FieldKind::Blob, 10, 0}; }
