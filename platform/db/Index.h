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
    qint64 MemoryBytes() const { return memoryBytes_; }   // about, keys and order

    // Key of record id against values on the first values.size() parts;
    // partial: a text value matches keys that begin with it.
    int Compare(int id, const QVariantList& values, bool partial = false) const;

    // Positions in sorted (records in key order) of the records whose key
    // equals values; the first key not below values; the first key above.
    // hint: a position at or before the range (the previous range's end for
    // ascending values), used when the key before it is below values.
    std::pair<size_t, size_t> EqualRange(std::span<const int> sorted, const QVariantList& values,
                                         bool partial = false, size_t hint = 0) const;
    size_t LowerBound(std::span<const int> sorted, const QVariantList& values) const;
    size_t UpperBound(std::span<const int> sorted, const QVariantList& values) const;

private:
    // A key part as the index holds it, decoded once when the index is built:
    // dates and numbers as numbers, texts without trailing blanks.
    struct TKey {
        enum TKind : quint8 { kNull, kNumber, kText };
        TKind kind = kNull;
        double number = 0;
        QString text;
    };
    // A value searched for, in both forms a key part may need.
    struct TProbe {
        bool null = true;
        bool isNumber = false;   // number holds it, else text
        double number = 0;
        QString text;
    };
    static TKey KeyOf(const QVariant& normalized);
    static TProbe ProbeOf(const QVariant& normalized);
    static TProbe ProbeOf(const TKey& key);
    std::vector<TProbe> Probes(const QVariantList& values) const;
    TKey KeyPart(const TDbfFile& file, int rec, int part) const;
    const TKey& KeyAt(int id, int part) const { return keys_[size_t(id) * size_t(parts_) + size_t(part)]; }
    int ComparePart(const TKey& key, const TProbe& value, bool partial) const;
    int CompareKeys(const TKey& a, const TKey& b) const;
    int CompareText(const QString& key, const QString& value, bool partial) const;
    int CompareProbes(int id, const std::vector<TProbe>& probes, bool partial) const;

    std::vector<int> fields_;
    bool expression_;
    Qt::CaseSensitivity cs_;
    int parts_;
    std::vector<TKey> keys_;   // record * parts_ + part
    std::vector<int> order_;
    qint64 memoryBytes_ = 0;
};
