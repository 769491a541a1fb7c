#pragma once
// Indexes of a dBase table, built in memory. The engine's index files
// (.MDX) are neither read nor written: the definitions that the program
// adds for a table file are kept for the run in a catalogue, so every table
// opened later on the same file finds them by name.
#include "DbTypes.h"

#include <QStringList>
#include <QVariant>
#include <optional>
#include <span>
#include <vector>

class TDbfFile;

struct TIndexDef {
    QString Name;
    QString Fields;          // "A;B", or an expression of character fields "ID1+ID2+ID3"
    TIndexOptions Options;

    bool IsExpression() const { return Options.testFlag(ixExpression) || Fields.contains(u'+'); }
    QStringList FieldList() const;
};

namespace TIndexCatalog {
void Add(const QString& tablePath, const TIndexDef& def);
std::optional<TIndexDef> Find(const QString& tablePath, const QString& name);
} // namespace TIndexCatalog

class TRecordIndex {
public:
    // fields: positions in the file; an expression index has one key part,
    // the concatenation of the fields as stored. A unique index holds the
    // first record of each key only, as a dBase unique index does.
    TRecordIndex(const TDbfFile& file, std::vector<int> fields, bool expression, bool caseInsensitive,
                 bool unique = false);

    const std::vector<int>& Order() const { return order_; }   // live records in key order
    int PartCount() const { return parts_; }

    // Key of record id against values on the first values.size() parts;
    // partial: a text value matches keys that begin with it.
    int Compare(int id, const QVariantList& values, bool partial = false) const;

    // Positions in sorted (records in key order) of the records whose key
    // equals values; the first key not below values; the first key above.
    std::pair<size_t, size_t> EqualRange(std::span<const int> sorted, const QVariantList& values,
                                         bool partial = false) const;
    size_t LowerBound(std::span<const int> sorted, const QVariantList& values) const;
    size_t UpperBound(std::span<const int> sorted, const QVariantList& values) const;

private:
    QVariant KeyPart(const TDbfFile& file, int rec, int part) const;
    int ComparePart(const QVariant& key, const QVariant& value, bool partial) const;

    std::vector<int> fields_;
    bool expression_;
    Qt::CaseSensitivity cs_;
    int parts_;
    std::vector<QVariant> keys_;   // record * parts_ + part
    std::vector<int> order_;
};
