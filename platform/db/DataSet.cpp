/*
 * Implements a dataset's fields, cursor, filter, bookmarks and searches over view_, an ordered
 * list of record ids. The cursor pos_ is an index into that list, and -1 means no current record.
 * Moves go through Seek, which skips records the filter refuses, and end in Scrolled, which tells
 * observers. To test a record that is not current, the code sets inspectId_ for a scope, so the
 * same field objects read that record while the cursor stays put. Code that uses view_ calls
 * SyncView first.
 */
#include "DataSet.h"

#include <QMetaMethod>
#include <QtEndian>

#include <atomic>

namespace {

// Unique over the process, so that a kept epoch also tells the datasets apart.
unsigned NextFieldsEpoch()
{
    static std::atomic<unsigned> last{0};
    return ++last;
}

} // namespace

// Makes the fields read record id for the scope, without moving the cursor.
class TInspectScope {
public:
    // Keeps the previous id instead of assuming there was none, so scopes can nest; the destructor
    // also restores it when a predicate throws.
    TInspectScope(const TDataSet& ds, int id) : ds_(ds), saved_(ds.inspectId_) { ds.inspectId_ = id; }
    ~TInspectScope() { ds_.inspectId_ = saved_; }

private:
    const TDataSet& ds_;
    int saved_;
};

TRecordPredicate FieldEquals(const QString& fieldName, const QVariant& value)
{
    // Name and value are captured by copy, so the predicate can outlive the caller's arguments.
    // The field is looked up by name on each call.
    return [fieldName, value](TDataSet& ds) {
        const TField* f = ds.FieldByName(fieldName);
        // Numbers are compared as doubles, so the text "12" matches 12.0. A null field or a value
        // that is not a number never matches.
        if (IsNumericType(f->DataType())) {
            bool ok = false;
            const double v = value.toDouble(&ok);
            return ok && !f->IsNull() && f->AsFloat() == v;
        }
        return f->AsString() == value.toString();
    };
}

TRecordPredicate FieldsEqual(const QString& fieldNames, const QVariantList& values)
{
    const QStringList names = fieldNames.split(u';', Qt::SkipEmptyParts);
    if (names.size() != values.size())
        throw EDatabaseError(QStringLiteral("Filtr: %1 pól, %2 wartości").arg(names.size()).arg(values.size()));
    std::vector<TRecordPredicate> parts;
    for (int i = 0; i < names.size(); ++i)
        parts.push_back(FieldEquals(names[i].trimmed(), values[i]));
    // With no field names and no values the list is empty, and all_of then accepts each record.
    return [parts](TDataSet& ds) {
        return std::all_of(parts.begin(), parts.end(), [&ds](const TRecordPredicate& p) { return p(ds); });
    };
}

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

void TDataSet::SetRawLayout(TField& field, char type, int offset, int length)
{
    field.rawType_ = type;
    field.rawOffset_ = offset;
    field.rawLength_ = length;
}

TDataSet::~TDataSet() = default;

void TDataSet::CheckActive() const
{
    if (state_ == dsInactive)
        throw EDatabaseError(QStringLiteral("Nie można wykonać tej operacji na zamkniętym zbiorze danych"));
}

void TDataSet::Open()
{
    if (Active())
        return;
    // Outside the try block: if this throws, the state has not changed and InternalClose is not
    // called.
    InternalOpen();
    try {
        CreateFields();
        state_ = dsBrowse;
        viewStale_ = false;
        view_ = BuildView();
    } catch (...) {
        state_ = dsInactive;
        InternalClose();
        throw;
    }
    // The first record may be refused by the filter, so the cursor starts at the first accepted
    // one. When there is none, both bof_ and eof_ are true.
    pos_ = Seek(0, 1);
    bof_ = true;
    eof_ = pos_ < 0;
    calcId_ = -2;
    if (!disabled_)
        Q_EMIT StateChange();
    // Opened and AfterOpen run before Scrolled, so AfterOpen handlers finish before the first
    // AfterScroll.
    Opened();
    if (AfterOpen)
        AfterOpen(this);
    Scrolled();
}

void TDataSet::Close()
{
    if (!Active())
        return;
    // Runs while the dataset is still active and its view is intact.
    Cancel();
    InternalClose();
    view_.clear();
    viewStale_ = false;
    pos_ = -1;
    bof_ = eof_ = true;
    SetState(dsInactive);
    Notify();
}

bool TDataSet::FieldsMatchDefs() const
{
    // Fields match by position, by name in any letter case, and by type; a reordered definition
    // list makes CreateFields build new fields.
    if (dataFields_.size() != size_t(fieldDefs_.Count()))
        return false;
    for (int i = 0; i < fieldDefs_.Count(); ++i) {
        const TFieldDef& d = fieldDefs_.Items(i);
        const TField& f = *dataFields_[size_t(i)];
        if (f.FieldName().compare(d.Name, Qt::CaseInsensitive) != 0 || f.DataType() != d.DataType)
            return false;
    }
    return true;
}

// Fields of the same definitions outlive a close and open, so that pointers
// to them (data-aware controls, kept fields) stay valid.
void TDataSet::CreateFields()
{
    // A new epoch is taken even when the field objects are reused, because the list and its
    // indexes are rebuilt below.
    fieldsEpoch_ = NextFieldsEpoch();
    if (!FieldsMatchDefs()) {
        dataFields_.clear();
        for (int i = 0; i < fieldDefs_.Count(); ++i) {
            const TFieldDef& d = fieldDefs_.Items(i);
            auto f = std::make_unique<TField>(this, d.Name, d.DataType, d.Size, fkData);
            f->defIndex_ = i;
            dataFields_.push_back(std::move(f));
        }
    }
    // Data fields come first and calculated ones after them: with three data fields, the first
    // calculated field has index 3.
    fields_.clear();
    for (auto& f : dataFields_)
        fields_.push_back(f.get());
    for (auto& f : calcFields_)
        fields_.push_back(f.get());
    for (size_t i = 0; i < fields_.size(); ++i)
        fields_[i]->index_ = int(i);
}

TField* TDataSet::AddCalcField(const QString& name, TFieldType type, int size)
{
    if (Active())
        throw EDatabaseError(QStringLiteral("Nie można wykonać tej operacji na otwartym zbiorze danych"));
    if (FindField(name))
        throw EDatabaseError(QStringLiteral("Powtórzona nazwa pola '%1'").arg(name));
    auto f = std::make_unique<TField>(this, name, type, size, fkCalculated);
    // Provisional until the next Open, when CreateFields renumbers the whole list.
    f->index_ = int(fields_.size());
    fields_.push_back(f.get());
    calcFields_.push_back(std::move(f));
    fieldsEpoch_ = NextFieldsEpoch();
    return fields_.back();
}

namespace {

// The unsigned subtraction makes characters below 'A' wrap to large numbers, so one comparison
// covers both ends. 'C' gives 2 and becomes 'c'; '_' gives 30 and stays.
char16_t AsciiLower(char16_t c) { return unsigned(c - u'A') < 26 ? char16_t(c + 32) : c; }

// Field names are looked up for every row of a search and are nearly always
// ASCII: their letters are compared here, anything else by Qt's folding.
bool SameFieldName(const QString& a, const QString& b)
{
    // Names that differ in length differ in any letter case too.
    if (a.size() != b.size())
        return false;
    const QChar* p = a.constData();
    const QChar* q = b.constData();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (p[i] == q[i])
            continue;
        // Reached only where the characters differ, so equal non-ASCII letters stay on the fast
        // path.
        if (p[i].unicode() >= 128 || q[i].unicode() >= 128)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        if (AsciiLower(p[i].unicode()) != AsciiLower(q[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

TField* TDataSet::FindField(const QString& name) const
{
    for (TField* f : fields_)
        if (SameFieldName(f->FieldName(), name))
            return f;
    return nullptr;
}

TField* TDataSet::FieldByName(const QString& name) const
{
    if (TField* f = FindField(name))
        return f;
    throw EDatabaseError(QStringLiteral("Nie znaleziono pola '%1'").arg(name));
}

void TFieldRef::Lookup(const TDataSet* dataSet)
{
    field_ = dataSet->FindField(QLatin1String(name_));
    // Stored even when the field was not found, so the null result is tied to this epoch too.
    epoch_ = dataSet->FieldsEpoch();
}

TField* TFieldRef::Get(const TDataSet* dataSet)
{
    if (TField* f = Find(dataSet))
        return f;
    return dataSet->FieldByName(QLatin1String(name_));   // raises as by name
}

// ---- navigation ----

int TDataSet::ViewIndexOf(int id) const
{
    SyncView();
    const auto it = std::find(view_.begin(), view_.end(), id);
    return it == view_.end() ? -1 : int(it - view_.begin());
}

bool TDataSet::Accepts(int id) const
{
    if (!FilterActive())
        return true;
    TInspectScope scope(*this, id);
    // OnFilterRecord is asked only about records the predicate accepts, and can then still refuse
    // them.
    bool accept = !predicate_ || predicate_(const_cast<TDataSet&>(*this));
    if (accept && OnFilterRecord)
        OnFilterRecord(const_cast<TDataSet*>(this), accept);
    return accept;
}

// Returns the first accepted index from the start in the direction of step, or -1. If the filter
// accepts indexes 1 and 4, Seek(2, 1) gives 4 and Seek(3, -1) gives 1. A start outside the view
// gives -1 at once, so callers may pass pos_ + 1 or size - 1 unchecked.
int TDataSet::Seek(int from, int step) const
{
    SyncView();
    for (int i = from; i >= 0 && i < int(view_.size()); i += step)
        if (Accepts(view_[size_t(i)]))
            return i;
    return -1;
}

void TDataSet::GotoViewIndex(int index)
{
    pos_ = index;
    // Landing on the last record does not set eof_; that takes one more Next, which finds nothing.
    bof_ = eof_ = false;
    calcId_ = -2;
}

void TDataSet::Scrolled()
{
    calcId_ = -2;
    Notify();
    if (AfterScroll)
        AfterScroll(this);
}

namespace {

const QMetaMethod& DataChangeSignal()
{
    static const QMetaMethod dataChange = QMetaMethod::fromSignal(&TDataSet::DataChange);
    return dataChange;
}

} // namespace

// True when a cursor move would be noticed by no handler, filter or DataChange connection. The
// flag is a cheap first test; once it is set, isSignalConnected decides, so later disconnections
// count too.
bool TDataSet::Unobserved() const
{
    return !AfterScroll && !FilterActive()
           && (!dataChangeWatched_.load(std::memory_order_relaxed) || !isSignalConnected(DataChangeSignal()));
}

void TDataSet::connectNotify(const QMetaMethod& signal)
{
    // The flag is atomic because Qt calls connectNotify in the thread that makes the connection,
    // which need not be the dataset's.
    if (signal == DataChangeSignal())
        dataChangeWatched_.store(true, std::memory_order_relaxed);
}

// Moves without telling observers; First adds the notification, CatchUpView does not.
void TDataSet::GoFirst()
{
    pos_ = Seek(0, 1);
    bof_ = true;
    eof_ = pos_ < 0;
    calcId_ = -2;
}

// Left stale when it fails, so that the next read raises the same error.
void TDataSet::CatchUpView()
{
    // Lowered before GoFirst, whose Seek calls SyncView in turn; the catch block raises it again.
    viewStale_ = false;
    try {
        if (ViewOutdated())
            view_ = BuildView();
        GoFirst();
    } catch (...) {
        viewStale_ = true;
        throw;
    }
}

void TDataSet::First()
{
    CheckBrowseMode();
    GoFirst();
    Scrolled();
}

void TDataSet::Last()
{
    CheckBrowseMode();
    SyncView();
    pos_ = Seek(int(view_.size()) - 1, -1);
    eof_ = true;
    bof_ = pos_ < 0;
    Scrolled();
}

void TDataSet::Next()
{
    CheckBrowseMode();
    SyncView();
    const int p = pos_ < 0 ? -1 : Seek(pos_ + 1, 1);
    if (p < 0) {
        // The cursor stays on the last accepted record and no scroll is announced, so a loop ends
        // on eof_ with a current record still in place.
        eof_ = true;
        return;
    }
    GotoViewIndex(p);
    Scrolled();
}

void TDataSet::Prior()
{
    CheckBrowseMode();
    SyncView();
    const int p = pos_ < 0 ? -1 : Seek(pos_ - 1, -1);
    if (p < 0) {
        bof_ = true;
        return;
    }
    GotoViewIndex(p);
    Scrolled();
}

// Returns the signed number of records really passed. From the last but one, MoveBy(3) returns 1:
// the first Next moves, the second only sets eof_, and the loop stops.
int TDataSet::MoveBy(int distance)
{
    int moved = 0;
    for (; distance > 0 && !eof_; --distance) {
        Next();
        moved += eof_ ? 0 : 1;
    }
    for (; distance < 0 && !bof_; ++distance) {
        Prior();
        moved -= bof_ ? 0 : 1;
    }
    return moved;
}

bool TDataSet::IsEmpty() const
{
    SyncView();
    // A filter that accepts nothing also makes the dataset empty here, even if view_ holds
    // records.
    return pos_ < 0;
}

int TDataSet::RecordCount() const
{
    CheckActive();
    SyncView();
    if (!FilterActive())
        return int(view_.size());
    // Under a filter the count runs the filter on the whole view each time.
    int n = 0;
    for (int id : view_)
        n += Accepts(id) ? 1 : 0;
    return n;
}

int TDataSet::RecNo() const
{
    SyncView();
    if (!Active() || pos_ < 0)
        return -1;
    if (!FilterActive())
        return pos_ + 1;
    // The number is 1-based and counts accepted records only: if indexes 1 and 4 are accepted, the
    // record at index 4 has number 2.
    int n = 0;
    for (int i = 0; i <= pos_; ++i)
        n += Accepts(view_[size_t(i)]) ? 1 : 0;
    return n;
}

void TDataSet::SetRecNo(int recNo)
{
    CheckBrowseMode();
    SyncView();
    int seen = 0;
    for (int i = 0; i < int(view_.size()); ++i) {
        // The count rises only for accepted records. A number of 1 or less goes to the first of
        // them; one beyond the last leaves the cursor where it was, with no notification.
        if (!Accepts(view_[size_t(i)]) || ++seen < recNo)
            continue;
        GotoViewIndex(i);
        Scrolled();
        return;
    }
}

void TDataSet::Resync(int keepId)
{
    SyncView();
    // Saved before the rebuild, as the fallback place when keepId is no longer in the view.
    const int oldPos = pos_;
    view_ = BuildView();
    const int at = ViewIndexOf(keepId);
    int p = at >= 0 && Accepts(keepId) ? at : -1;
    if (p < 0 && !view_.empty()) {
        // If the last of five records has gone, old position 4 is clamped to 3. The search goes
        // forward from there and, failing that, takes the last accepted record.
        p = Seek(std::clamp(at >= 0 ? at : oldPos, 0, int(view_.size()) - 1), 1);
        if (p < 0)
            p = Seek(int(view_.size()) - 1, -1);
    }
    pos_ = p;
    bof_ = eof_ = p < 0;
    calcId_ = -2;
    // Only Notify is called, so a resync does not trigger AfterScroll.
    Notify();
}

void TDataSet::Refresh()
{
    CheckBrowseMode();
    InternalRefresh();
    Resync(CurrentId());
}

void TDataSet::SetFiltered(bool filtered)
{
    if (filtered_ == filtered)
        return;
    filtered_ = filtered;
    if (Active())
        First();
}

void TDataSet::SetFilterPredicate(TRecordPredicate predicate)
{
    predicate_ = std::move(predicate);
    // A predicate set while filtering is off is kept without moving the cursor.
    if (Active() && filtered_)
        First();
}

// ---- bookmarks ----

TBookmark TDataSet::GetBookmark() const
{
    const int id = CurrentId();
    if (id < 0)
        return {};
    TBookmark b(4, '\0');
    // The bookmark holds the record id, not the view position, so it still finds its record after
    // the view is reordered. Id 258 is stored as the bytes 2, 1, 0, 0.
    qToLittleEndian<qint32>(id, b.data());
    return b;
}

void TDataSet::BookmarkNotFound(int) const
{
    throw EDatabaseError(QStringLiteral("Nie znaleziono rekordu"));
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    if (!Active() || bookmark.size() != 4)
        return false;
    const int id = qFromLittleEndian<qint32>(bookmark.constData());
    // A bookmark to a record the filter hides counts as not valid.
    return ViewIndexOf(id) >= 0 && Accepts(id);
}

void TDataSet::GotoBookmark(const TBookmark& bookmark)
{
    CheckBrowseMode();
    // A bookmark of the wrong size becomes id -1 and takes the not-found path.
    const int id = bookmark.size() == 4 ? qFromLittleEndian<qint32>(bookmark.constData()) : -1;
    const int at = ViewIndexOf(id);
    if (at < 0 || !Accepts(id))
        BookmarkNotFound(id);
    GotoViewIndex(at);
    Scrolled();
}

// ---- Locate ----

bool TDataSet::Matches(const TField& field, const QVariant& wanted, TLocateOptions options) const
{
    const QVariant v = field.Value();
    // A null field matches a null or an empty wanted value, but a field with a value never matches
    // null.
    if (v.isNull())
        return wanted.isNull() || wanted.toString().isEmpty();
    if (wanted.isNull())
        return false;
    // Numbers and Booleans are compared by value, so the partial-key and case options affect only
    // the types compared as text below.
    if (IsNumericType(field.DataType())) {
        bool ok = false;
        const double w = wanted.toDouble(&ok);
        return ok && v.toDouble() == w;
    }
    if (field.DataType() == ftBoolean)
        return v.toBool() == wanted.toBool();
    const Qt::CaseSensitivity cs = options.testFlag(loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString s = field.AsString();
    const QString w = wanted.typeId() == QMetaType::QDate ? wanted.toDate().toString(Qt::ISODate) : wanted.toString();
    // With loPartialKey, "Kow" finds "Kowalski", and an empty text matches any field that is not
    // null.
    return options.testFlag(loPartialKey) ? s.startsWith(w, cs) : s.compare(w, cs) == 0;
}

bool TDataSet::Locate(const QString& keyFields, const QVariantList& values, TLocateOptions options)
{
    CheckBrowseMode();
    std::vector<TField*> fields;
    // Fields are resolved once, before the scan, so an unknown name raises before the search
    // starts.
    for (const QString& name : keyFields.split(u';', Qt::SkipEmptyParts))
        fields.push_back(FieldByName(name.trimmed()));
    if (fields.size() != size_t(values.size()))
        throw EDatabaseError(QStringLiteral("Szukanie rekordu: %1 pól, %2 wartości").arg(fields.size()).arg(values.size()));
    SyncView();
    const auto matchesAt = [&](int id) {
        if (!Accepts(id))
            return false;
        // The scope ends with the lambda, so by the time Scrolled runs its handlers, fields read
        // the cursor's record again.
        TInspectScope scope(*this, id);
        for (size_t k = 0; k < fields.size(); ++k)
            if (!Matches(*fields[k], values[int(k)], options))
                return false;
        return true;
    };
    // Searches from the start of the view, not from the cursor, and stops at the first match.
    // Without one, the cursor stays and nothing is announced.
    for (int i = 0; i < int(view_.size()); ++i) {
        if (matchesAt(view_[size_t(i)])) {
            GotoViewIndex(i);
            Scrolled();
            return true;
        }
    }
    return false;
}
