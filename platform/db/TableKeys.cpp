// Indexes, key search, ranges and master-detail links of TTable.
#include "Table.h"

#include "DataSource.h"
#include "DbfFile.h"

#include <utility>

namespace {

// Turns a semicolon-separated list into trimmed field names: "A; B;" gives "A" and "B".
QStringList SplitFields(const QString& list)
{
    QStringList out = list.split(u';', Qt::SkipEmptyParts);
    for (QString& f : out)
        f = f.trimmed();
    return out;
}

} // namespace

// Picks the order of the table by precedence: explicit field names first, then the named index,
// then the fields of the master link. No value means plain record order. The spec is worked out
// afresh at each call and nothing is cached here; ActiveIndex keeps the index built from it.
std::optional<TTable::TIndexSpec> TTable::ActiveSpec() const
{
    if (!indexFieldNames_.isEmpty())
        return TIndexSpec{SplitFields(indexFieldNames_)};
    if (!indexName_.isEmpty()) {
        // An open table asks for its index by the file it read, without looking the name up again.
        if (const auto def = TIndexCatalog::Find(file_ ? file_->Path() : FileName(), indexName_))
            return TIndexSpec{def->FieldList(), def->IsExpression(), def->Options.testFlag(ixCaseInsensitive),
                              def->Options.testFlag(ixUnique) || def->Options.testFlag(ixPrimary)};
        // A name missing from the catalog may still be a field of the file; it then acts as an
        // index on that one field.
        if (file_ && file_->FieldIndex(indexName_) >= 0)
            return TIndexSpec{{indexName_}};
        throw EDatabaseError(QStringLiteral("Indeks %1 nie istnieje w tabeli %2").arg(indexName_, FileName()));
    }
    // With no index chosen, the link's own fields give the order. The same names are looked up in
    // this table and in the master, so both must have them.
    if (!masterFields_.isEmpty() && masterSource_)
        return TIndexSpec{masterFieldList_};
    return std::nullopt;
}

// Resolves the index once and keeps it in index_ until ResetIndex drops it, so whatever changes
// the outcome of ActiveSpec has to reset it. Null means that no file is open or that the table is
// in record order.
const TRecordIndex* TTable::ActiveIndex()
{
    if (index_ || !file_)
        return index_.get();
    const auto spec = ActiveSpec();
    if (!spec)
        return nullptr;
    std::vector<int> fields;
    QString key;
    for (const QString& name : spec->fields) {
        const int f = file_->FieldIndex(name);
        if (f < 0)
            throw EDatabaseError(QStringLiteral("Pole %1 indeksu nie istnieje w tabeli %2").arg(name, FileName()));
        fields.push_back(f);
        // The key describes the index by field numbers and flags: fields 2 and 0, case-insensitive
        // only, give "2,0,-I-". The comma after each number keeps fields 1 and 2 apart from field
        // 12.
        key += QString::number(f) + u',';
    }
    key += QLatin1Char(spec->expression ? 'E' : '-');
    key += QLatin1Char(spec->caseInsensitive ? 'I' : '-');
    key += QLatin1Char(spec->unique ? 'U' : '-');
    // The builder moves the field list out, so it can serve for one call only.
    index_ = file_->SharedIndex(key, [&] {
        return std::make_unique<TRecordIndex>(*file_, std::move(fields), spec->expression, spec->caseInsensitive,
                                              spec->unique);
    });
    return index_.get();
}

const TRecordIndex& TTable::RequireIndex()
{
    CheckActive();
    if (const TRecordIndex* index = ActiveIndex())
        return *index;
    throw EDatabaseError(QStringLiteral("Tabela %1 nie ma aktywnego indeksu").arg(FileName()));
}

// Lists the records the table shows. Without an index these are the undeleted records in file
// order, and neither link nor range applies. With one, the index order is cut to the master's
// group and then to the range; each cut leaves a contiguous, still sorted slice for the next
// search.
std::vector<int> TTable::BuildView()
{
    // Takes the master values ViewOutdated left behind and clears them, so that they serve one
    // build only. The outer optional tells whether the master was read, the inner one whether it
    // had a record.
    std::optional<std::optional<QVariantList>> read = std::exchange(masterRead_, std::nullopt);
    // Cleared before anything can return or throw, so that MasterStillOnView never matches against
    // the values of an earlier view.
    viewMaster_.reset();
    const TRecordIndex* index = ActiveIndex();
    if (!index) {
        std::vector<int> ids;
        ids.reserve(size_t(file_->RecordCount()));
        for (int rec = 0; rec < file_->RecordCount(); ++rec)
            if (!file_->IsDeleted(rec))
                ids.push_back(rec);
        return ids;
    }
    std::span<const int> ids(index->Order());
    if (masterSource_ && !masterFields_.isEmpty()) {
        const auto values = read ? std::move(*read) : MasterValues();
        // A linked detail whose master has no current record shows nothing, not all its records.
        if (!values)
            return {};
        viewMaster_ = values;
        const auto [lo, hi] = index->EqualRange(ids, *values, false, masterHint_);
        // The end of this group is passed to the next search: when the master advances in key
        // order, its next group starts there.
        masterHint_ = hi;
        ids = ids.subspan(lo, hi - lo);
    }
    if (range_) {
        const size_t lo = index->LowerBound(ids, range_->first);
        // A reversed range, such as 9 to 3, puts the upper bound below the lower one. Without max
        // the unsigned hi - lo would wrap round; with it the view is empty.
        const size_t hi = std::max(lo, index->UpperBound(ids, range_->second));
        ids = ids.subspan(lo, hi - lo);
    }
    return {ids.begin(), ids.end()};
}

// Drops all that was derived from the current index. The hint is a position in that index's order
// and means nothing in another.
void TTable::ResetIndex()
{
    index_.reset();
    viewMaster_.reset();
    masterHint_ = 0;
}

// A closed table only forgets its index and looks it up when next needed. An open one rebuilds its
// view and tries to stay on the current record.
void TTable::IndexChanged()
{
    ResetIndex();
    if (!Active())
        return;
    CheckBrowseMode();
    Resync(CurrentId());
}

// Sets both properties together, and since each setter passes an empty value for the other,
// choosing an index by name clears the field list and the reverse. On a closed table an unknown
// name is not noticed here, because IndexChanged returns before the lookup.
void TTable::ChangeIndex(const QString& name, const QString& fields)
{
    const QString oldName = indexName_, oldFields = indexFieldNames_;
    indexName_ = name;
    indexFieldNames_ = fields;
    try {
        IndexChanged();
    } catch (...) {
        indexName_ = oldName;   // an unknown index leaves the table on its old one
        indexFieldNames_ = oldFields;
        // Run again under the restored names, since the failed attempt had already dropped the old
        // index.
        IndexChanged();
        throw;
    }
}

void TTable::SetIndexName(const QString& name) { ChangeIndex(name, {}); }

void TTable::SetIndexFieldNames(const QString& fields) { ChangeIndex({}, fields); }

void TTable::AddIndex(const QString& name, const QString& fields, TIndexOptions options)
{
    TIndexCatalog::Add(FileName(), TIndexDef{name, fields, options});
    // Adding a definition under the name in use, in whatever letter case, may change what that
    // name resolves to.
    if (name.compare(indexName_, Qt::CaseInsensitive) == 0)
        IndexChanged();
}

int TTable::IndexFieldCount() const
{
    const auto spec = ActiveSpec();
    return spec ? int(spec->fields.size()) : 0;
}

TField* TTable::IndexFields(int index) const
{
    const auto spec = ActiveSpec();
    if (!spec || index < 0 || index >= spec->fields.size())
        throw EDatabaseError(QStringLiteral("Indeks poza zakresem"));
    return FieldByName(spec->fields[index]);
}

// ---- key search ----

void TTable::SetKey()
{
    // Checked first, so that a table without an index raises before it enters the key state.
    RequireIndex();
    EnterKeyState();
}

// Collects the leading index fields assigned in the key buffer and stops at the first gap: with
// index A;B;C and only A and C assigned, the key is A alone.
QVariantList TTable::KeyFromBuffer() const
{
    const auto spec = ActiveSpec();
    QVariantList key;
    QString text;
    for (const QString& name : spec ? spec->fields : QStringList()) {
        const TField* f = FieldByName(name);
        // Field numbers count from 1, the buffer from 0.
        const size_t def = size_t(f->FieldNo() - 1);
        if (!KeyAssigned()[def])
            break;
        // An expression index is searched by one text, each value padded or cut to its field's
        // size: "AB" and "7" in fields of 4 and 3 give "AB  7  ".
        if (spec->expression)
            text += KeyBuffer()[def].toString().leftJustified(f->Size(), u' ', true);
        key.append(KeyBuffer()[def]);
    }
    if (key.isEmpty())
        throw EDatabaseError(QStringLiteral("Klucz tabeli %1 nie zawiera pól aktywnego indeksu").arg(FileName()));
    return spec->expression ? QVariantList{text} : key;
}

// Moves to the first row of the half-open span from..to that Accepts lets through. If there is
// none, the position stays and no scroll is reported.
bool TTable::GotoFirstAccepted(size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i) {
        if (Accepts(View()[i])) {
            GotoViewIndex(int(i));
            Scrolled();
            return true;
        }
    }
    return false;
}

bool TTable::FindKey(const QVariantList& values)
{
    CheckBrowseMode();
    const TRecordIndex& index = RequireIndex();
    // The search runs over the view, not the whole index, so a record outside the range or the
    // master's group is not found.
    const auto [lo, hi] = index.EqualRange(View(), values);
    return GotoFirstAccepted(lo, hi);
}

bool TTable::GotoKey()
{
    RequireIndex();
    // The key is read before Cancel leaves the key state, and FindKey starts only after that.
    const QVariantList key = KeyFromBuffer();
    Cancel();
    return FindKey(key);
}

// Goes to the first accepted row at or after the key; if none follows, to the last row.
void TTable::SearchNearest(const QVariantList& values)
{
    const TRecordIndex& index = RequireIndex();
    const size_t lo = index.LowerBound(View(), values);
    if (!GotoFirstAccepted(lo, View().size()))
        Last();
}

void TTable::FindNearest(const QVariantList& values)
{
    CheckBrowseMode();
    SearchNearest(values);
}

void TTable::GotoNearest()
{
    RequireIndex();
    const QVariantList key = KeyFromBuffer();
    Cancel();
    SearchNearest(key);
}

// ---- ranges and master-detail ----

void TTable::SetRange(const QVariantList& start, const QVariantList& end)
{
    CheckBrowseMode();
    // BuildView ignores a range when there is no index, so the call raises instead of having no
    // effect.
    RequireIndex();
    range_ = std::make_pair(start, end);
    Resync(-1);
    First();
}

void TTable::CancelRange()
{
    // Dropped even when the table is closed, so that it does not return at the next opening.
    range_.reset();
    if (!Active())
        return;
    CheckBrowseMode();
    Resync(CurrentId());
}

// Finds the master's fields once and reuses the pointers while the master and its FieldsEpoch stay
// the same. An empty master gives null but keeps the cache. The result points into the cache and
// holds only until that is reset.
const std::vector<TField*>* TTable::MasterFieldList() const
{
    TDataSet* master = masterSource_ ? masterSource_->DataSet() : nullptr;
    if (!master || !master->Active()) {
        masterFieldCache_.reset();
        return nullptr;
    }
    if (master->IsEmpty())
        return nullptr;
    auto& cache = masterFieldCache_;
    if (!cache || cache->master != master || cache->epoch != master->FieldsEpoch()) {
        // The new list is built aside, so a missing field that raises leaves the cache empty, not
        // half filled.
        cache.reset();
        TMasterFieldCache found{master, master->FieldsEpoch(), {}};
        for (const QString& name : masterFieldList_)
            found.fields.push_back(master->FieldByName(name));
        cache = std::move(found);
    }
    return &cache->fields;
}

std::optional<QVariantList> TTable::MasterValues() const
{
    const auto* fields = MasterFieldList();
    if (!fields)
        return std::nullopt;
    QVariantList values;
    values.reserve(qsizetype(fields->size()));
    for (const TField* field : *fields)
        values.append(field->Value());
    return values;
}

// Compared in place: the master moves on every row of a search.
bool TTable::MasterStillOnView() const
{
    if (!viewMaster_)
        return false;
    const auto* fields = MasterFieldList();
    if (!fields || qsizetype(fields->size()) != viewMaster_->size())
        return false;
    for (size_t i = 0; i < fields->size(); ++i)
        if (!((*viewMaster_)[qsizetype(i)] == (*fields)[i]->Value()))
            return false;
    return true;
}

// Linking again to the same master keeps the index; the detail still
// returns to its first record, as after any link.
void TTable::SetMasterSource(TDataSource* source)
{
    if (source != masterSource_) {
        // Without this the old source's moves would still reach MasterMoved.
        if (masterSource_)
            disconnect(masterSource_, nullptr, this, nullptr);
        masterSource_ = source;
        masterFieldCache_.reset();
        if (source)
            connect(source, &TDataSource::DataChange, this, &TTable::MasterMoved);
        // The link may itself supply the index, so the cached one can no longer be relied on.
        ResetIndex();
    }
    MasterChanged();
}

void TTable::SetMasterFields(const QString& fields)
{
    if (fields != masterFields_) {
        masterFields_ = fields;
        masterFieldList_ = SplitFields(fields);
        masterFieldCache_.reset();
        ResetIndex();
    }
    MasterChanged();
}

// A detail that nobody watches follows the master's move when it is next
// read; a changed link is followed at once, so that a bad one raises here.
void TTable::MasterMoved()
{
    if (Active() && State() == dsBrowse && Unobserved())
        PutOffFirst();
    else
        MasterChanged();
}

void TTable::MasterChanged()
{
    // A record being edited or inserted keeps its view; the master's move is not followed then.
    if (!Active() || State() == dsEdit || State() == dsInsert)
        return;
    // A master that moves between rows with equal link values needs no new view, only the return
    // to the first record.
    if (!MasterStillOnView())
        Resync(-1);
    First();
}

// A detail catching up with its master reads the master's values once: to
// see whether they moved, and for the view built next.
bool TTable::ViewOutdated() const
{
    std::optional<QVariantList> values = MasterValues();
    if (viewMaster_ && values && *values == *viewMaster_)
        return false;
    // Set even when the master has no record, so that BuildView knows it was read and gives an
    // empty view.
    masterRead_ = {std::move(values)};
    return true;
}
