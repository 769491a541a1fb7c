#include "MemDataSetU.h"
#include "SaveFile.h"

#include "ComponentStream.h"
#include "Cp1250.h"
#include "Reader.h"
#include "StreamNumbers.h"
#include "Writer.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QtEndian>
#include <algorithm>

namespace {

const TClassRegistration<TMemDataSet> MemDataSetRegistration;

const char* const kTypeNames[] = {
    "ftUnknown", "ftString", "ftSmallint", "ftInteger", "ftWord", "ftBoolean", "ftFloat", "ftCurrency",
    "ftBCD", "ftDate", "ftTime", "ftDateTime", "ftBytes", "ftVarBytes", "ftAutoInc", "ftBlob", "ftMemo",
    "ftGraphic", "ftFmtMemo", "ftParadoxOle", "ftDBaseOle", "ftTypedBinary", "ftCursor", "ftFixedChar",
    "ftWideString", "ftLargeint", "ftADT", "ftArray", "ftReference", "ftDataSet", "ftOraBlob", "ftOraClob",
    "ftVariant", "ftInterface", "ftIDispatch", "ftGuid", "ftTimeStamp", "ftFMTBcd"};

TFieldType TypeOfName(const QString& name)
{
    for (int i = 0; i < int(std::size(kTypeNames)); ++i)
        if (name == QLatin1String(kTypeNames[i]))
            return TFieldType(i);
    return ftUnknown;
}

// The value kinds of "Data", in the order of their keywords.
enum class TStored { String, Int, Bool, Float, LargeInt, Bcd, Date, Time, DateTime, Blob, Unknown };

const char* const kKeywords[] = {"STRING", "INT", "BOOL", "FLOAT", "LARGEINT", "BCD", "DATE", "TIME", "DATETIME",
                                 "BLOB", "UNK"};

TStored StoredKind(const TField& f)
{
    if (f.IsBlob())
        return TStored::Blob;
    switch (f.DataType()) {
    case ftString: return TStored::String;
    case ftSmallint: case ftInteger: case ftAutoInc: return TStored::Int;
    case ftBoolean: return TStored::Bool;
    case ftFloat: case ftCurrency: return TStored::Float;
    case ftLargeint: return TStored::LargeInt;
    case ftBCD: return TStored::Bcd;
    case ftDate: return TStored::Date;
    case ftTime: return TStored::Time;
    case ftDateTime: return TStored::DateTime;
    default: return TStored::Unknown;
    }
}

// A keyword this program does not write reads as one without bytes.
TStored StoredKindOf(const QString& keyword)
{
    for (int i = 0; i < int(std::size(kKeywords)); ++i)
        if (keyword == QLatin1String(kKeywords[i]))
            return TStored(i);
    return TStored::Unknown;
}

// The case-folded name, which the look-up by name compares; ASCII names
// (all of ours) fold without the Unicode tables.
QString FoldedName(const QString& name)
{
    QString folded(name.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (QChar c : name) {
        if (c.unicode() >= 0x80)
            return name.toCaseFolded();
        *out++ = c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 32) : c;
    }
    return folded;
}

const QDate kZeroDate(1899, 12, 30);   // the platform's day 0: a date without a value

// "Data": 32-bit little-endian integers, counted cp1250 texts, fixed-width
// digit texts for dates and times.
class TDataWriter {
public:
    void Int(qint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    }
    void Text(const QString& s)
    {
        // Most texts are ASCII: their bytes go straight in, the rest through the code page.
        const qsizetype at = out.size();
        out.resize(at + 4 + s.size());
        char* p = out.data() + at + 4;
        for (QChar c : s) {
            if (c.unicode() >= 0x80) {
                out.resize(at);
                const QByteArray b = Cp1250::encode(s);
                Int(qint32(b.size()));
                out += b;
                return;
            }
            *p++ = char(c.unicode());
        }
        qToLittleEndian(qint32(s.size()), out.data() + at);
    }
    void Date(const QDate& d) { out += QString::asprintf("%.4d%.2d%.2d", d.year(), d.month(), d.day()).toLatin1(); }
    // Milliseconds of 100 or more do not fit the eight characters: such a
    // time is written as "T" and nine digits, which the reader tells apart
    // by its first character (a time in eight characters starts with a digit).
    void Time(const QTime& t)
    {
        if (t.msec() < 100)
            out += QString::asprintf("%.2d%.2d%.2d%.2d", t.hour(), t.minute(), t.second(), t.msec()).toLatin1();
        else
            out += QString::asprintf("T%.2d%.2d%.2d%.3d", t.hour(), t.minute(), t.second(), t.msec()).toLatin1();
    }
    QByteArray out;
};

class TDataReader {
public:
    explicit TDataReader(const QByteArray& b) : bytes_(b) {}
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    qint64 Pos() const { return pos_; }
    // Steps over prefix when the bytes from here start with it.
    bool SkipIfNext(const QByteArray& prefix)
    {
        if (!QByteArrayView(bytes_).sliced(pos_).startsWith(prefix))
            return false;
        pos_ += prefix.size();
        return true;
    }
    QByteArray BytesFrom(qint64 from) const { return bytes_.sliced(from, pos_ - from); }
    const char* Raw(qint64 n)
    {
        if (n < 0 || n > bytes_.size() - pos_)
            throw EMemTableError(QStringLiteral("Uszkodzone dane tabeli w pamięci (pozycja %1)").arg(pos_));
        const char* p = bytes_.constData() + pos_;
        pos_ += n;
        return p;
    }
    qint32 Int() { return qFromLittleEndian<qint32>(Raw(4)); }
    QString Text()
    {
        const qint32 n = Int();
        return Cp1250::decode(Raw(n), n);
    }
    QVariant Date()
    {
        const char* d = Raw(8);
        const QDate date(Number(d, 4), Number(d + 4, 2), Number(d + 6, 2));
        return date.isValid() ? QVariant(date) : QVariant();
    }
    QVariant Time()
    {
        const bool wide = !AtEnd() && bytes_[pos_] == 'T';
        const char* t = wide ? Raw(10) + 1 : Raw(8);
        const QTime time(Number(t, 2), Number(t + 2, 2), Number(t + 4, 2), Number(t + 6, wide ? 3 : 2));
        return time.isValid() ? QVariant(time) : QVariant();
    }

private:
    static int Number(const char* p, qsizetype n) { return QByteArrayView(p, n).toInt(); }

    const QByteArray& bytes_;
    qint64 pos_ = 0;
};

// The last few of each kind of thing worked out for a table, for the next
// table like it.
constexpr int kKept = 8;

template <class T>
void Keep(QList<T>& kept, T entry)
{
    if (kept.size() >= kKept)
        kept.removeFirst();
    kept.append(std::move(entry));
}

// The fields as far as the "Data" header goes. Tables of one shape (each
// pump's A, each pump's H) share the header's bytes and what it maps to.
struct TFieldShape {
    QString Name;
    TFieldType Type;
    bool Data;
};
using TShape = std::vector<TFieldShape>;

TShape ShapeOf(const TDataSet& ds)
{
    TShape shape;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const TField* f = ds.Fields(i);
        shape.push_back({f->FieldName(), f->DataType(), f->FieldKind() == fkData});
    }
    return shape;
}

bool HasShape(const TDataSet& ds, const TShape& shape)
{
    if (int(shape.size()) != ds.FieldCount())
        return false;
    for (int i = 0; i < ds.FieldCount(); ++i) {
        const TField* f = ds.Fields(i);
        const TFieldShape& s = shape[size_t(i)];
        if (s.Type != f->DataType() || s.Data != (f->FieldKind() == fkData) || s.Name != f->FieldName())
            return false;
    }
    return true;
}

struct THeaderWritten {
    TShape Shape;
    QByteArray Bytes;
};

// A column of "Data": the index of the field it fills (-1: none) and its kind.
struct TColumn {
    int Field;
    TStored Kind;
};

struct THeaderRead {
    TShape Shape;
    QByteArray Bytes;
    std::vector<TColumn> Columns;
};

thread_local QList<THeaderWritten> headersWritten;
thread_local QList<THeaderRead> headersRead;

void WriteStoredValue(TDataWriter& w, TStored kind, const TField& f)
{
    const auto dateTime = [&f] { return f.IsNull() ? QDateTime(kZeroDate, QTime(0, 0), Qt::UTC) : f.AsDateTime(); };
    switch (kind) {
    case TStored::String: w.Text(f.AsString()); break;
    case TStored::Int: w.Int(f.AsInteger()); break;
    case TStored::Bool: w.out.append(f.AsBoolean() ? '\1' : '\0'); break;
    case TStored::Float: {
        char b[8];
        qToLittleEndian(FiniteStreamValueToWrite(f.AsFloat()), b);
        w.out.append(b, 8);
        break;
    }
    case TStored::LargeInt: {
        char b[8];
        qToLittleEndian(f.Value().toLongLong(), b);
        w.out.append(b, 8);
        break;
    }
    case TStored::Date: w.Date(dateTime().date()); break;
    case TStored::Time: w.Time(dateTime().time()); break;
    case TStored::DateTime: {
        const QDateTime value = dateTime();
        w.Date(value.date());
        w.Time(value.time());
        break;
    }
    case TStored::Blob: {
        const QByteArray b = f.AsBytes();
        w.Int(qint32(b.size()));
        w.out += b;
        break;
    }
    case TStored::Bcd: case TStored::Unknown: break;   // no bytes
    }
}

QVariant ReadStoredValue(TDataReader& r, TStored kind)
{
    switch (kind) {
    case TStored::String: return r.Text();
    case TStored::Int: return r.Int();
    case TStored::Bool: return *r.Raw(1) != '\0';
    case TStored::Float: return FiniteStreamValue(qFromLittleEndian<double>(r.Raw(8)));
    case TStored::LargeInt: return qlonglong(qFromLittleEndian<qint64>(r.Raw(8)));
    case TStored::Date: return r.Date();
    case TStored::Time: return r.Time();
    case TStored::DateTime: {
        const QVariant d = r.Date(), t = r.Time();
        return d.isNull() || t.isNull() ? QVariant() : QVariant(QDateTime(d.toDate(), t.toTime(), Qt::UTC));
    }
    case TStored::Blob: {
        const qint32 n = r.Int();
        return QByteArray(r.Raw(n), n);
    }
    case TStored::Bcd: case TStored::Unknown: break;
    }
    return {};   // BCD and UNK carry no bytes
}

} // namespace

TMemDataSet::TMemDataSet(TComponent* owner) : TDataSet(owner) {}

TMemDataSet::~TMemDataSet()
{
    destroying_ = true;
    try {
        Close();
    } catch (const std::exception&) {
        // a persistent file that cannot be written is lost with the dataset
    }
}

bool TMemDataSet::IsStorable(TFieldType type)
{
    switch (type) {
    case ftString: case ftSmallint: case ftInteger: case ftWord: case ftBoolean: case ftFloat: case ftCurrency:
    case ftBCD: case ftDate: case ftTime: case ftDateTime: case ftAutoInc: case ftBlob: case ftMemo: case ftGraphic:
    case ftFmtMemo: case ftParadoxOle: case ftDBaseOle: case ftTypedBinary:
    // Our tables give long dBase integers (selection keys) every digit, so
    // the copy must keep them too.
    case ftLargeint:
        return true;
    default:
        return false;
    }
}

void TMemDataSet::CopyFieldDefs(TDataSet* source)
{
    if (Active())
        throw EDatabaseError(QStringLiteral("Nie można wykonać tej operacji na otwartym zbiorze danych"));
    if (!source)
        return;
    source->UpdateFieldDefinitions();
    FieldDefs().Clear();
    for (int i = 0; i < source->FieldDefs().Count(); ++i)
        if (IsStorable(source->FieldDefs().Items(i).DataType))
            FieldDefs().Add(source->FieldDefs().Items(i));
}

void TMemDataSet::AppendRecordFrom(TMemDataSet* dest, TDataSet* source)
{
    if (!dest || !source || static_cast<TDataSet*>(dest) == source)
        return;
    dest->Append();
    for (int i = 0; i < dest->FieldCount(); ++i) {
        TField* f = dest->Fields(i);
        if (f->FieldKind() != fkData || !IsStorable(f->DataType()))
            continue;
        try {
            const TField* from = source->FindField(f->FieldName());
            if (!from)
                f->Clear();
            else
                f->SetValue(from->IsBlob() ? QVariant(from->AsBytes()) : from->Value());
        } catch (const Exception&) {
            f->Clear();
        }
    }
    dest->Post();
}

// ---- storage ----

void TMemDataSet::InternalOpen() { rows_.clear(); }

void TMemDataSet::Opened()
{
    if (persistent_ && !persistentFile_.isEmpty() && QFile::exists(persistentFile_))
        LoadPersistentFile();
    else if (saveData_ && !kept_.isEmpty())
        LoadDataBytes(kept_, keptBlanks_);
    else
        return;
    First();
}

void TMemDataSet::InternalClose()
{
    if (persistent_ && !persistentFile_.isEmpty())
        SavePersistentFile();
    else if (saveData_ && !destroying_) { // nobody is left to stream the copy
        kept_ = DataBytes();
        keptBlanks_ = BlankBytes();
    }
    rows_.clear();
}

std::vector<int> TMemDataSet::BuildView()
{
    std::vector<int> ids(rows_.size());
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = int(i);
    return ids;
}

QVariant TMemDataSet::ReadValue(int id, int def) const { return rows_[size_t(id)][size_t(def)]; }

// Numbers as a field reads them from a value, without copying the value.
bool TMemDataSet::ReadNumber(int id, int def, double& value) const
{
    const QVariant& v = rows_[size_t(id)][size_t(def)];
    switch (v.typeId()) {
    case QMetaType::Double: value = *static_cast<const double*>(v.constData()); return true;
    case QMetaType::Int: value = *static_cast<const int*>(v.constData()); return true;
    case QMetaType::UnknownType: value = 0; return true;
    default: return false;
    }
}

int TMemDataSet::WriteRecord(int id, const std::vector<QVariant>& values, const std::vector<bool>& assigned)
{
    std::vector<QVariant> row = id >= 0 ? rows_[size_t(id)] : std::vector<QVariant>(values.size());
    for (size_t d = 0; d < values.size(); ++d)
        if (id < 0 || assigned[d])
            row[d] = IsStorable(FieldDefs().Items(int(d)).DataType) ? values[d] : QVariant();
    if (id >= 0) {
        rows_[size_t(id)] = std::move(row);
        return id;
    }
    const int at = InsertBeforeId() >= 0 && InsertBeforeId() < int(rows_.size()) ? InsertBeforeId() : int(rows_.size());
    rows_.insert(rows_.begin() + at, std::move(row));
    return at;
}

void TMemDataSet::DeleteRecord(int id) { rows_.erase(rows_.begin() + id); }

int TMemDataSet::IdAfterDelete(int deletedId, int nextId) const
{
    return nextId > deletedId ? nextId - 1 : nextId;   // the later records moved up
}

void TMemDataSet::BookmarkNotFound(int id) const
{
    throw EMemTableError(QStringLiteral("Bookmark %1 not found").arg(id));
}

int TMemDataSet::RecNo() const
{
    return FilterActive() ? TDataSet::RecNo() : CurrentId();
}

void TMemDataSet::SetRecNo(int recNo)
{
    if (FilterActive()) {
        TDataSet::SetRecNo(recNo);
        return;
    }
    CheckBrowseMode();
    if (recNo < 0 || recNo >= int(rows_.size()))
        return;
    GotoViewIndex(recNo);
    Scrolled();
}

// ---- streaming ----

void TMemDataSet::SetStreamedActive(bool active)
{
    if (ComponentState().testFlag(csLoading))
        streamedActive_ = active;
    else
        SetActive(active);
}

void TMemDataSet::Loaded()
{
    TDataSet::Loaded();
    if (streamedActive_ && !Active())
        Open();
}

void TMemDataSet::DefineProperties(TFiler* filer)
{
    TDataSet::DefineProperties(filer);
    filer->DefineProperty(
        QStringLiteral("FieldDefs"), [this](TReader& r) { ReadFieldDefs(r); },
        [this](TWriter& w) { WriteFieldDefs(w); }, saveFieldDefs_);
    filer->DefineBinaryProperty(
        QStringLiteral("Data"), [this](QIODevice& s) { kept_ = s.readAll(); },
        [this](QIODevice& s) { s.write(Active() ? DataBytes() : kept_); },
        saveData_ && (Active() || !kept_.isEmpty()));
    // After "Data", and only with blanks: other files stay as they were.
    filer->DefineBinaryProperty(
        QStringLiteral("Puste"), [this](QIODevice& s) { keptBlanks_ = s.readAll(); },
        [this](QIODevice& s) { s.write(Active() ? BlankBytes() : keptBlanks_); },
        saveData_ && (Active() ? HasBlankNumbers() : !keptBlanks_.isEmpty()));
}

namespace {

// Copies of a maker's rows (each pump's A and H) carry the same definitions,
// pump after pump: the bytes of the last few read and written stand for them.
struct TFieldDefsBytes {
    QByteArray Bytes;
    TFieldDefs Defs;
};
thread_local QList<TFieldDefsBytes> lastRead, lastWritten;

TFieldDefs ParseFieldDefs(TReader& reader)
{
    TFieldDefs defs;
    const qint32 count = reader.ReadInteger();
    for (qint32 i = 0; i < count; ++i) {   // a false count ends at the stream's end
        reader.ReadListBegin();
        const QString name = reader.ReadString();
        const TFieldType type = TypeOfName(reader.ReadString());
        const int size = reader.ReadInteger();
        reader.ReadListEnd();
        defs.Add(name, type, size);
    }
    return defs;
}

void PutFieldDefs(TWriter& writer, const TFieldDefs& defs)
{
    writer.WriteInteger(defs.Count());
    for (int i = 0; i < defs.Count(); ++i) {
        const TFieldDef& d = defs.Items(i);
        writer.WriteListBegin();
        writer.WriteString(d.Name);
        writer.WriteString(QLatin1String(kTypeNames[d.DataType]));
        writer.WriteInteger(d.Size);
        writer.WriteListEnd();
    }
}

// Equal as far as their stream form goes.
bool SameStreamedDefs(const TFieldDefs& a, const TFieldDefs& b)
{
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i) {
        const TFieldDef &x = a.Items(i), &y = b.Items(i);
        if (x.Name != y.Name || x.DataType != y.DataType || x.Size != y.Size)
            return false;
    }
    return true;
}

} // namespace

void TMemDataSet::ReadFieldDefs(TReader& reader)
{
    const auto known = std::find_if(lastRead.cbegin(), lastRead.cend(),
                                     [&reader](const TFieldDefsBytes& e) { return reader.SkipIfNext(e.Bytes); });
    TFieldDefs defs;
    if (known != lastRead.cend()) {
        defs = known->Defs;
    } else {
        reader.BeginRecording();
        try {
            defs = ParseFieldDefs(reader);
        } catch (...) {
            reader.EndRecording();
            throw;
        }
        if (QByteArray bytes = reader.EndRecording(); !bytes.isEmpty())
            Keep(lastRead, {std::move(bytes), defs});
    }
    if (!Active())   // the persistent file of an open dataset repeats its own definitions
        FieldDefs() = defs;
}

void TMemDataSet::WriteFieldDefs(TWriter& writer) const
{
    auto known = std::find_if(lastWritten.cbegin(), lastWritten.cend(),
                              [this](const TFieldDefsBytes& e) { return SameStreamedDefs(e.Defs, FieldDefs()); });
    if (known == lastWritten.cend()) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            TWriter bytes(buffer);
            PutFieldDefs(bytes, FieldDefs());
        }
        Keep(lastWritten, {buffer.data(), FieldDefs()});
        known = lastWritten.cend() - 1;
    }
    writer.Write(known->Bytes.constData(), known->Bytes.size());
}

void TMemDataSet::SavePersistentFile()
{
    SaveFileWith(persistentFile_, [this](QIODevice& stream) {
        TWriter writer(stream);
        writer.WriteRootComponent(this);
    });
}

void TMemDataSet::LoadPersistentFile()
{
    QFile file(persistentFile_);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Nie można otworzyć pliku %1").arg(persistentFile_));
    loadingFile_ = true;
    try {
        ReadFileContent(persistentFile_, [&] { TReader(file).ReadRootComponent(this); });
    } catch (...) {
        loadingFile_ = false;
        throw;
    }
    loadingFile_ = false;
    LoadDataBytes(kept_, keptBlanks_);
}

// ---- "Data" ----

namespace {

bool IsNumber(TStored kind)
{
    return kind == TStored::Int || kind == TStored::Float || kind == TStored::LargeInt;
}

} // namespace

bool TMemDataSet::HasBlankNumbers() const
{
    for (int i = 0; i < FieldCount(); ++i) {
        const TField* f = Fields(i);
        if (f->FieldKind() != fkData || !IsNumber(StoredKind(*f)))
            continue;
        const size_t def = size_t(f->FieldNo() - 1);
        for (const std::vector<QVariant>& row : rows_)
            if (def < row.size() && row[def].isNull())
                return true;
    }
    return false;
}

QByteArray TMemDataSet::BlankBytes()
{
    std::vector<std::pair<qint32, qint32>> blanks; // record, column
    std::vector<const TField*> fields;
    for (int i = 0; i < FieldCount(); ++i)
        if (Fields(i)->FieldKind() == fkData)
            fields.push_back(Fields(i));
    const TBookmark mark = GetBookmark();
    DisableControls();
    qint32 record = 0;
    for (First(); !Eof(); Next(), ++record)
        for (size_t column = 0; column < fields.size(); ++column)
            if (IsNumber(StoredKind(*fields[column])) && fields[column]->IsNull())
                blanks.emplace_back(record, qint32(column));
    if (BookmarkValid(mark))
        GotoBookmark(mark);
    EnableControls();
    if (blanks.empty())
        return {};
    TDataWriter w;
    w.Int(qint32(blanks.size()));
    for (const auto& [rec, column] : blanks) {
        w.Int(rec);
        w.Int(column);
    }
    return w.out;
}

QByteArray TMemDataSet::DataBytes()
{
    std::vector<std::pair<const TField*, TStored>> fields;
    TDataWriter w;
    for (int i = 0; i < FieldCount(); ++i)
        if (Fields(i)->FieldKind() == fkData)
            fields.emplace_back(Fields(i), StoredKind(*Fields(i)));
    auto known = std::find_if(headersWritten.cbegin(), headersWritten.cend(),
                              [this](const THeaderWritten& h) { return HasShape(*this, h.Shape); });
    if (known == headersWritten.cend()) {
        w.Int(qint32(fields.size()));
        for (const auto& [f, kind] : fields) {
            w.Text(f->FieldName());
            w.Text(QLatin1String(kKeywords[int(kind)]));
        }
        Keep(headersWritten, {ShapeOf(*this), w.out});
    } else {
        w.out = known->Bytes;
    }
    w.out.reserve(w.out.size() + qsizetype(rows_.size() * (4 + 8 * fields.size())));   // most values take 8 bytes or fewer
    const TBookmark mark = GetBookmark();
    DisableControls();
    for (First(); !Eof(); Next()) {
        w.Int(0);
        for (const auto& [f, kind] : fields)
            WriteStoredValue(w, kind, *f);
    }
    if (BookmarkValid(mark))
        GotoBookmark(mark);
    EnableControls();
    return w.out;
}

namespace {

// The header's columns: each to the first field of its name in any letter
// case, when that is a data field.
std::vector<TColumn> ParseColumns(TDataReader& r, const TDataSet& ds)
{
    QHash<QString, int> byName;
    for (int i = ds.FieldCount() - 1; i >= 0; --i)   // the first field of a name wins
        byName.insert(FoldedName(ds.Fields(i)->FieldName()), i);
    std::vector<TColumn> columns;
    const qint32 count = r.Int();
    for (qint32 i = 0; i < count; ++i) {   // each entry needs bytes: a false count ends at the end
        const int f = byName.value(FoldedName(r.Text()), -1);
        const TStored kind = StoredKindOf(r.Text());
        columns.push_back({f >= 0 && ds.Fields(f)->FieldKind() == fkData ? f : -1, kind});
    }
    return columns;
}

// Where a column's values go in a record: the field converts them as
// setting its value would; a read-only field, or a type this table does
// not store, takes none.
struct TTarget {
    const TField* Field;
    size_t Def;
    TStored Kind;
};

std::vector<QVariant> ReadRecord(TDataReader& r, const std::vector<TTarget>& targets, int defCount)
{
    std::vector<QVariant> record(static_cast<size_t>(defCount));
    r.Int();
    for (const TTarget& t : targets) {
        const QVariant v = ReadStoredValue(r, t.Kind);
        try {
            if (t.Field)
                record[t.Def] = t.Field->Convert(v);
        } catch (const Exception&) {
            // a value the field cannot take leaves it as it was
        }
    }
    return record;
}

// The blank numbers of "Puste" on the records read from "Data", which start
// at first; entries outside them are ignored.
void ApplyBlanks(std::vector<std::vector<QVariant>>& rows, const QByteArray& blanks,
                 const std::vector<TTarget>& targets, size_t first)
{
    if (blanks.isEmpty())
        return;
    TDataReader r(blanks);
    const qint32 count = r.Int();
    for (qint32 i = 0; i < count; ++i) { // a false count ends at the end
        const size_t record = first + size_t(std::max(r.Int(), 0));
        const qint32 column = r.Int();
        if (record < rows.size() && column >= 0 && size_t(column) < targets.size() && targets[size_t(column)].Field)
            rows[record][targets[size_t(column)].Def] = QVariant();
    }
}

} // namespace

void TMemDataSet::LoadDataBytes(const QByteArray& bytes, const QByteArray& blanks)
{
    TDataReader r(bytes);
    // A header met before on a table of this shape maps as it did then.
    auto known = std::find_if(headersRead.cbegin(), headersRead.cend(), [this, &r](const THeaderRead& h) {
        return HasShape(*this, h.Shape) && r.SkipIfNext(h.Bytes);
    });
    if (known == headersRead.cend()) {
        const qint64 start = r.Pos();
        std::vector<TColumn> columns = ParseColumns(r, *this);
        Keep(headersRead, {ShapeOf(*this), r.BytesFrom(start), std::move(columns)});
        known = headersRead.cend() - 1;
    }
    std::vector<TTarget> targets;
    for (const TColumn& c : known->Columns) {
        const TField* f = c.Field >= 0 ? Fields(c.Field) : nullptr;
        const bool takes = f && !f->ReadOnly() && IsStorable(FieldDefs().Items(f->FieldNo() - 1).DataType);
        targets.push_back({takes ? f : nullptr, takes ? size_t(f->FieldNo() - 1) : 0, c.Kind});
    }
    // The records go straight into storage, checked as posting checks them;
    // the view is built once, on the last record, where appending one by
    // one would leave it.
    const TBookmark mark = GetBookmark();
    DisableControls();
    int last = -1;
    const size_t first = rows_.size();
    try {
        if (!r.AtEnd())
            CheckBrowseMode();
        while (!r.AtEnd()) {
            std::vector<QVariant> record = ReadRecord(r, targets, FieldDefs().Count());
            CheckRequired(record, nullptr);
            rows_.push_back(std::move(record));
            last = int(rows_.size()) - 1;
        }
        ApplyBlanks(rows_, blanks, targets, first);
    } catch (...) {
        Cancel();
        if (last >= 0)
            Resync(last);
        EnableControls();
        throw;
    }
    if (last >= 0)
        Resync(last);
    if (BookmarkValid(mark))
        GotoBookmark(mark);
    EnableControls();
}
