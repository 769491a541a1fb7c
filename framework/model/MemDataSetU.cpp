#include "MemDataSetU.h"
#include "SaveFile.h"

#include "Cp1250.h"
#include "Reader.h"
#include "Writer.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

namespace {

const TClassRegistration<TMemDataSet> registration;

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

QString Keyword(const TField& f)
{
    if (f.IsBlob())
        return QStringLiteral("BLOB");
    switch (f.DataType()) {
    case ftString: return QStringLiteral("STRING");
    case ftSmallint: case ftInteger: case ftAutoInc: return QStringLiteral("INT");
    case ftBoolean: return QStringLiteral("BOOL");
    case ftFloat: case ftCurrency: return QStringLiteral("FLOAT");
    case ftLargeint: return QStringLiteral("LARGEINT");
    case ftBCD: return QStringLiteral("BCD");
    case ftDate: return QStringLiteral("DATE");
    case ftTime: return QStringLiteral("TIME");
    case ftDateTime: return QStringLiteral("DATETIME");
    default: return QStringLiteral("UNK");
    }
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
        const QByteArray b = Cp1250::encode(s);
        Int(qint32(b.size()));
        out += b;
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
    QByteArray Raw(qint64 n)
    {
        if (n < 0 || n > bytes_.size() - pos_)
            throw EMemTableError(QStringLiteral("Uszkodzone dane tabeli w pamięci (pozycja %1)").arg(pos_));
        const QByteArray b = bytes_.mid(pos_, n);
        pos_ += n;
        return b;
    }
    qint32 Int() { return qFromLittleEndian<qint32>(Raw(4).constData()); }
    QString Text() { return Cp1250::decode(Raw(Int())); }
    QVariant Date()
    {
        const QByteArray d = Raw(8);
        const QDate date(d.left(4).toInt(), d.mid(4, 2).toInt(), d.mid(6, 2).toInt());
        return date.isValid() ? QVariant(date) : QVariant();
    }
    QVariant Time()
    {
        const bool wide = !AtEnd() && bytes_[pos_] == 'T';
        const QByteArray t = wide ? Raw(10).mid(1) : Raw(8);
        const QTime time(t.left(2).toInt(), t.mid(2, 2).toInt(), t.mid(4, 2).toInt(), t.mid(6).toInt());
        return time.isValid() ? QVariant(time) : QVariant();
    }

private:
    const QByteArray& bytes_;
    qint64 pos_ = 0;
};

void WriteStoredValue(TDataWriter& w, const QString& keyword, const TField& f)
{
    const auto dateTime = [&f] { return f.IsNull() ? QDateTime(kZeroDate, QTime(0, 0), Qt::UTC) : f.AsDateTime(); };
    if (keyword == u"STRING")
        w.Text(f.AsString());
    else if (keyword == u"INT")
        w.Int(f.AsInteger());
    else if (keyword == u"BOOL")
        w.out.append(f.AsBoolean() ? '\1' : '\0');
    else if (keyword == u"FLOAT") {
        char b[8];
        qToLittleEndian(f.AsFloat(), b);
        w.out.append(b, 8);
    } else if (keyword == u"LARGEINT") {
        char b[8];
        qToLittleEndian(f.Value().toLongLong(), b);
        w.out.append(b, 8);
    } else if (keyword == u"DATE")
        w.Date(dateTime().date());
    else if (keyword == u"TIME")
        w.Time(dateTime().time());
    else if (keyword == u"DATETIME") {
        w.Date(dateTime().date());
        w.Time(dateTime().time());
    } else if (keyword == u"BLOB") {
        const QByteArray b = f.AsBytes();
        w.Int(qint32(b.size()));
        w.out += b;
    }
}

QVariant ReadStoredValue(TDataReader& r, const QString& keyword)
{
    if (keyword == u"STRING")
        return r.Text();
    if (keyword == u"INT")
        return r.Int();
    if (keyword == u"BOOL")
        return r.Raw(1)[0] != '\0';
    if (keyword == u"FLOAT")
        return qFromLittleEndian<double>(r.Raw(8).constData());
    if (keyword == u"LARGEINT")
        return qlonglong(qFromLittleEndian<qint64>(r.Raw(8).constData()));
    if (keyword == u"DATE")
        return r.Date();
    if (keyword == u"TIME")
        return r.Time();
    if (keyword == u"DATETIME") {
        const QVariant d = r.Date(), t = r.Time();
        return d.isNull() || t.isNull() ? QVariant() : QVariant(QDateTime(d.toDate(), t.toTime(), Qt::UTC));
    }
    if (keyword == u"BLOB")
        return r.Raw(r.Int());
    return {};   // BCD and UNK carry no bytes
}

} // namespace

TMemDataSet::TMemDataSet(TComponent* owner) : TDataSet(owner) {}

TMemDataSet::~TMemDataSet()
{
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
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open dataset"));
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
        LoadDataBytes(kept_);
    else
        return;
    First();
}

void TMemDataSet::InternalClose()
{
    if (persistent_ && !persistentFile_.isEmpty())
        SavePersistentFile();
    else if (saveData_)
        kept_ = DataBytes();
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
}

void TMemDataSet::ReadFieldDefs(TReader& reader)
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
    if (!Active())   // the persistent file of an open dataset repeats its own definitions
        FieldDefs() = defs;
}

void TMemDataSet::WriteFieldDefs(TWriter& writer) const
{
    writer.WriteInteger(FieldDefs().Count());
    for (int i = 0; i < FieldDefs().Count(); ++i) {
        const TFieldDef& d = FieldDefs().Items(i);
        writer.WriteListBegin();
        writer.WriteString(d.Name);
        writer.WriteString(QLatin1String(kTypeNames[d.DataType]));
        writer.WriteInteger(d.Size);
        writer.WriteListEnd();
    }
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
        TReader reader(file);
        reader.ReadRootComponent(this);
    } catch (...) {
        loadingFile_ = false;
        throw;
    }
    loadingFile_ = false;
    LoadDataBytes(kept_);
}

// ---- "Data" ----

QByteArray TMemDataSet::DataBytes()
{
    std::vector<const TField*> fields;
    TDataWriter w;
    for (int i = 0; i < FieldCount(); ++i)
        if (Fields(i)->FieldKind() == fkData)
            fields.push_back(Fields(i));
    w.Int(qint32(fields.size()));
    for (const TField* f : fields) {
        w.Text(f->FieldName());
        w.Text(Keyword(*f));
    }
    const TBookmark mark = GetBookmark();
    DisableControls();
    for (First(); !Eof(); Next()) {
        w.Int(0);
        for (const TField* f : fields)
            WriteStoredValue(w, Keyword(*f), *f);
    }
    if (BookmarkValid(mark))
        GotoBookmark(mark);
    EnableControls();
    return w.out;
}

void TMemDataSet::LoadDataBytes(const QByteArray& bytes)
{
    TDataReader r(bytes);
    QStringList names, keywords;
    const qint32 count = r.Int();
    for (qint32 i = 0; i < count; ++i) {   // each entry needs bytes: a false count ends at the end
        names << r.Text();
        keywords << r.Text();
    }
    const TBookmark mark = GetBookmark();
    const bool readOnly = ReadOnly();
    SetReadOnly(false);
    DisableControls();
    try {
        while (!r.AtEnd()) {
            Append();
            r.Int();
            for (int i = 0; i < names.size(); ++i) {
                const QVariant v = ReadStoredValue(r, keywords[i]);
                TField* f = FindField(names[i]);
                try {
                    if (f && f->FieldKind() == fkData)
                        f->SetValue(v);
                } catch (const Exception&) {
                    // a value the field cannot take leaves it without a value
                }
            }
            Post();
        }
    } catch (...) {
        Cancel();
        SetReadOnly(readOnly);
        EnableControls();
        throw;
    }
    SetReadOnly(readOnly);
    if (BookmarkValid(mark))
        GotoBookmark(mark);
    EnableControls();
}
