/*
 * Keeps index definitions per table file and builds sorted record lists that are searched by key.
 * The catalogue is shared by the whole process and reached only under its lock. A TRecordIndex
 * decodes the key parts of the live records once, in its constructor, and sorts record numbers by
 * them; later comparisons use those keys and not the file. A search turns its values into probes
 * once and then bisects a list of record numbers, which must already be in this index's key order.
 */
#include "Index.h"

#include "Cp1250.h"
#include "DbfFile.h"

#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <mutex>

namespace {

// Tables are opened on several threads at once (a search's makers).
std::mutex& CatalogLock()
{
    static std::mutex lock;
    return lock;
}

QHash<QString, std::vector<TIndexDef>>& Catalog()
{
    // The reference is unguarded, so a caller must hold CatalogLock() for as long as it uses it.
    static QHash<QString, std::vector<TIndexDef>> catalog;
    return catalog;
}

QString CatalogKey(const QString& path)
{
    // Paths that differ only in case, or in being relative or absolute, share one entry.
    return QFileInfo(path).absoluteFilePath().toLower();
}

QString TrimRight(const QString& s)
{
    // Leading blanks stay and count in comparisons.
    qsizetype n = s.size();
    while (n > 0 && (s[n - 1] == u' ' || s[n - 1] == u'\0'))
        --n;
    return s.left(n);
}

// Dates and numbers compare as numbers, texts as texts.
QVariant Normalized(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::UnknownType: return {};
    case QMetaType::QString: return TrimRight(v.toString());
    case QMetaType::QDate: return double(v.toDate().toJulianDay());
    // The time of day is dropped, so all moments of one day make equal keys.
    case QMetaType::QDateTime: return double(v.toDateTime().date().toJulianDay());
    default: return v.toDouble();
    }
}

} // namespace

QStringList TIndexDef::FieldList() const
{
    // A plus sign in Fields is enough to make an expression: "ID1+ID2" splits at the plus, "A;B"
    // at the semicolon.
    QStringList list = Fields.split(IsExpression() ? u'+' : u';', Qt::SkipEmptyParts);
    for (QString& f : list)
        f = f.trimmed();
    return list;
}

void TIndexCatalog::Add(const QString& tablePath, const TIndexDef& def)
{
    const QString key = CatalogKey(tablePath);
    const std::lock_guard guard(CatalogLock());
    auto& defs = Catalog()[key];
    const auto same = [&](const TIndexDef& d) { return d.Name.compare(def.Name, Qt::CaseInsensitive) == 0; };
    // A definition of the same name, in any case, is replaced, so the last one added is the one
    // found.
    defs.erase(std::remove_if(defs.begin(), defs.end(), same), defs.end());
    defs.push_back(def);
}

std::optional<TIndexDef> TIndexCatalog::Find(const QString& tablePath, const QString& name)
{
    const QString key = CatalogKey(tablePath);
    const std::lock_guard guard(CatalogLock());
    const auto it = Catalog().constFind(key);
    if (it == Catalog().constEnd())
        return std::nullopt;
    // The definition is returned as a copy, since another thread's Add may move or erase the
    // stored one once the lock is released.
    for (const TIndexDef& d : *it)
        if (d.Name.compare(name, Qt::CaseInsensitive) == 0)
            return d;
    return std::nullopt;
}

TRecordIndex::TRecordIndex(const TDbfFile& file, std::vector<int> fields, bool expression, bool caseInsensitive,
                           bool unique)
    : fields_(std::move(fields)), expression_(expression),
      cs_(caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive),
      parts_(expression ? 1 : int(fields_.size()))
{
    const int n = file.RecordCount();
    // Slots are set aside for deleted records too, so a key is found from the record number alone:
    // with two parts, record 7 has slots 14 and 15. Deleted records keep null keys and stay out of
    // order_.
    keys_.resize(size_t(n) * size_t(parts_));
    order_.reserve(size_t(n));
    for (int rec = 0; rec < n; ++rec) {
        if (file.IsDeleted(rec))
            continue;
        order_.push_back(rec);
        for (int p = 0; p < parts_; ++p)
            keys_[size_t(rec) * size_t(parts_) + size_t(p)] = KeyPart(file, rec, p);
    }
    const auto compare = [this](int a, int b) {
        // The first part that differs decides; later parts only break ties.
        for (int p = 0; p < parts_; ++p) {
            const int c = CompareKeys(KeyAt(a, p), KeyAt(b, p));
            if (c != 0)
                return c;
        }
        return 0;
    };
    // Tables are mostly stored in key order already.
    const auto less = [&](int a, int b) { return compare(a, b) < 0; };
    // The check costs one pass and often saves the sort. The sort must be stable so that records
    // with equal keys stay in record order.
    if (!std::is_sorted(order_.begin(), order_.end(), less))
        std::stable_sort(order_.begin(), order_.end(), less);
    // Equal keys are neighbours by now and in record order, so the record kept is the one with the
    // lowest number.
    if (unique)
        order_.erase(std::unique(order_.begin(), order_.end(), [&](int a, int b) { return compare(a, b) == 0; }),
                     order_.end());
    memoryBytes_ = qint64(keys_.capacity() * sizeof(TKey) + order_.capacity() * sizeof(int));
    for (const TKey& key : keys_)
        memoryBytes_ += key.text.capacity() * qint64(sizeof(QChar));
}

// Expects what Normalized returns: null, a double or a text.
TRecordIndex::TKey TRecordIndex::KeyOf(const QVariant& normalized)
{
    if (normalized.isNull())
        return {};
    if (normalized.typeId() == QMetaType::Double)
        return {TKey::kNumber, normalized.toDouble(), {}};
    return {TKey::kText, 0, normalized.toString()};
}

TRecordIndex::TProbe TRecordIndex::ProbeOf(const QVariant& normalized) { return ProbeOf(KeyOf(normalized)); }

// Keys of one index part are all numbers or all texts; the other form is
// made only where they meet.
TRecordIndex::TProbe TRecordIndex::ProbeOf(const TKey& key)
{
    switch (key.kind) {
    case TKey::kNull: return {};
    case TKey::kNumber: return {false, true, key.number, {}};
    default: return {false, false, 0, key.text};
    }
}

std::vector<TRecordIndex::TProbe> TRecordIndex::Probes(const QVariantList& values) const
{
    std::vector<TRecordIndex::TProbe> probes;
    // Values beyond the parts are ignored, and with fewer values only the leading parts are
    // compared. With no values at all, every record compares as equal.
    const int n = std::min<int>(parts_, int(values.size()));
    probes.reserve(size_t(n));
    for (int p = 0; p < n; ++p)
        probes.push_back(ProbeOf(Normalized(values[p])));
    return probes;
}

TRecordIndex::TKey TRecordIndex::KeyPart(const TDbfFile& file, int rec, int part) const
{
    if (!expression_) {
        const TDbfFieldDesc& d = file.Fields()[size_t(fields_[size_t(part)])];
        if (d.type != 'C')
            return KeyOf(Normalized(file.Value(rec, fields_[size_t(part)])));
        // What the value's path gives, without its variants: most keys are texts.
        const QString text = DbfValue::DecodeText(file.Record(rec) + d.offset, d.length);
        // An empty text becomes a null key, which sorts before every text that is not empty.
        return text.isEmpty() ? TKey{} : TKey{TKey::kText, 0, TrimRight(text)};
    }
    QString key;
    for (int f : fields_) {
        const TDbfFieldDesc& d = file.Fields()[size_t(f)];
        // Each field is added at its full width, so with fields three wide "A" and "B" give "A
        // B". Only the end of the whole key is trimmed, and a blank one remains a text, not a
        // null.
        key += Cp1250::decode(file.Record(rec) + d.offset, d.length);
    }
    return {TKey::kText, 0, TrimRight(key)};
}

int TRecordIndex::ComparePart(const TKey& key, const TProbe& value, bool partial) const
{
    // Null sorts before everything else and equals only null: a null key against a value gives -1,
    // a key against null gives 1.
    if (key.kind == TKey::kNull || value.null)
        return (key.kind == TKey::kNull ? 0 : 1) - (value.null ? 0 : 1);
    if (key.kind == TKey::kNumber) {
        bool ok = value.isNumber;
        const double v = ok ? value.number : value.text.toDouble(&ok);
        // A text that is no number ranks below every number key, so it matches none and the order
        // stays consistent for bisection.
        if (!ok)
            return 1;
        return key.number < v ? -1 : (key.number > v ? 1 : 0);
    }
    // Against a text key the number is compared by its written form, so 12 finds the key "12".
    if (value.isNumber)
        return CompareText(key.text, QVariant(value.number).toString(), partial);
    return CompareText(key.text, value.text, partial);
}

// ComparePart against the other key as a probe, without making the probe
// where both keys are of one kind.
int TRecordIndex::CompareKeys(const TKey& a, const TKey& b) const
{
    if (a.kind == TKey::kText && b.kind == TKey::kText)
        return CompareText(a.text, b.text, false);
    if (a.kind == TKey::kNumber && b.kind == TKey::kNumber)
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    return ComparePart(a, ProbeOf(b), false);
}

int TRecordIndex::CompareText(const QString& key, const QString& value, bool partial) const
{
    // Keys sharing a beginning lie next to each other in the sorted order, so treating them as
    // equal still gives one unbroken range. An empty value matches every text key.
    if (partial && key.startsWith(value, cs_))
        return 0;
    const int c = key.compare(value, cs_);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int TRecordIndex::CompareProbes(int id, const std::vector<TProbe>& probes, bool partial) const
{
    const int n = int(probes.size());
    for (int p = 0; p < n; ++p) {
        // Only the last value given may match as a beginning; the parts before it must be equal in
        // full.
        const int c = ComparePart(KeyAt(id, p), probes[size_t(p)], partial && p == n - 1);
        if (c != 0)
            return c;
    }
    return 0;
}

int TRecordIndex::Compare(int id, const QVariantList& values, bool partial) const
{
    // The probes are made anew on each call; the range searches below make them once for all their
    // comparisons.
    return CompareProbes(id, Probes(values), partial);
}

namespace {

// The first position from `from` on where pred fails, pred holding before
// `from`: doubling steps, then halving the last step. Cheap when the answer
// is close to `from`.
template <class Pred>
std::span<const int>::iterator Gallop(std::span<const int>::iterator from, std::span<const int>::iterator end,
                                      Pred pred)
{
    const size_t left = size_t(end - from);
    size_t bound = 1;
    while (bound <= left && pred(from[bound - 1]))
        bound *= 2;
    // If pred first fails at offset 5 of a long list, offsets 0, 1 and 3 pass and 7 fails, leaving
    // 4 to 6 to bisect. The min keeps the search inside the list when the doubling has passed its
    // end.
    return std::partition_point(from + bound / 2, from + std::min(bound - 1, left), pred);
}

} // namespace

std::pair<size_t, size_t> TRecordIndex::EqualRange(std::span<const int> sorted, const QVariantList& values,
                                                   bool partial, size_t hint) const
{
    const std::vector<TProbe> probes = Probes(values);
    const auto below = [&](int id) { return CompareProbes(id, probes, partial) < 0; };
    // A detail following its master in key order finds the next key just
    // after the previous one: searched from there when the hint holds.
    const bool hintHolds = hint > 0 && hint <= sorted.size() && below(sorted[hint - 1]);
    // If the key just before the hint is below the values, so are all earlier ones, and the range
    // cannot start before the hint. With keys 10, 10, 20, 20, 30 the range of 10 is 0 to 2;
    // searching 20 with hint 2 starts there and gives 2 to 4. A hint that fails the test costs one
    // comparison and the whole list is bisected.
    const auto lo = hintHolds ? Gallop(sorted.begin() + qsizetype(hint), sorted.end(), below)
                              : std::partition_point(sorted.begin(), sorted.end(), below);
    // A key holds few records (a pump's curve points).
    const auto hi = Gallop(lo, sorted.end(), [&](int id) { return CompareProbes(id, probes, partial) <= 0; });
    // The second position is one past the last match; both are equal when nothing matches.
    return {size_t(lo - sorted.begin()), size_t(hi - sorted.begin())};
}

// When no key reaches the values the result is sorted.size(), so it must be checked before it is
// used as a position.
size_t TRecordIndex::LowerBound(std::span<const int> sorted, const QVariantList& values) const
{
    const std::vector<TProbe> probes = Probes(values);
    return size_t(std::partition_point(sorted.begin(), sorted.end(),
                                       [&](int id) { return CompareProbes(id, probes, false) < 0; })
                  - sorted.begin());
}

// Differs from LowerBound in also passing over equal keys: with 10, 20, 20, 30 and the value 20
// this gives 3, LowerBound 1.
size_t TRecordIndex::UpperBound(std::span<const int> sorted, const QVariantList& values) const
{
    const std::vector<TProbe> probes = Probes(values);
    return size_t(std::partition_point(sorted.begin(), sorted.end(),
                                       [&](int id) { return CompareProbes(id, probes, false) <= 0; })
                  - sorted.begin());
}
