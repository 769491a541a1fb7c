#include "databases/DBPompyCopy.h"

#include "ClassRegistry.h"
#include "RawLayout.h"

#include <QDataStream>
#include <QIODevice>
#include <cstring>
#include <optional>
#include <utility>

// The fields a copy's table holds of a source table, and where they lie
// in the source's raw records when it reads them so.
struct TCopyLayout {
    TFieldDefs defs;
    std::optional<TRawLayout> raw;
};

namespace {

const TClassRegistration<TDBPompyCopy> DBPompyCopyRegistration;

// The definitions of source's fields a memory table can hold.
TFieldDefs StorableDefs(TDataSet* source)
{
    TFieldDefs defs;
    source->UpdateFieldDefinitions();
    for (int i = 0; i < source->FieldDefs().Count(); ++i)
        if (TMemDataSet::IsStorable(source->FieldDefs().Items(i).DataType))
            defs.Add(source->FieldDefs().Items(i));
    return defs;
}

// A record packed: its raw bytes as the source read them, when it reads
// them so (runs of blanks, most of an unused field, shortened), else value
// by value: a kind in one byte, then the number or the
// text's length and characters as they lie in memory, or any other kind as
// a whole streamed QVariant after its length. The bytes never leave the
// process.
enum TPackedKind : quint8 { pkBlank, pkNumber, pkText, pkOther, pkRawRecord, pkValues };

template <class T>
void PackRaw(QByteArray& out, const T& value)
{
    out.append(reinterpret_cast<const char*>(&value), qsizetype(sizeof value));
}

constexpr qint32 kNullText = -1;   // kept apart from an empty text, as a stream keeps it

void PackBytes(QByteArray& out, TPackedKind kind, const void* data, qint32 size)
{
    out.append(char(kind));
    PackRaw(out, size);
    if (size > 0)
        out.append(static_cast<const char*>(data), size);
}

void PackValue(QByteArray& out, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {   // a field takes either as a blank
        out.append(char(pkBlank));
    } else if (value.typeId() == QMetaType::Double) {
        out.append(char(pkNumber));
        PackRaw(out, value.toDouble());
    } else if (value.typeId() == QMetaType::QString) {
        const QString& text = *static_cast<const QString*>(value.constData());
        PackBytes(out, pkText, text.constData(), text.isNull() ? kNullText : qint32(text.size() * sizeof(QChar)));
    } else {
        QByteArray streamed;
        QDataStream stream(&streamed, QIODevice::WriteOnly);
        stream << value;
        PackBytes(out, pkOther, streamed.constData(), qint32(streamed.size()));
    }
}

// A run of 3 to 255 blanks of a raw record is kept as kRun and its length;
// kRun and 0 stand for the byte kRun itself.
constexpr char kRun = '\0';
constexpr int kShortestRun = 3, kLongestRun = 255;

void PackRawRecord(QByteArray& out, const char* record, int size)
{
    const qsizetype at = out.size();
    out.resize(at + 2 * qsizetype(size));   // the most it takes: every byte a kRun
    char* to = out.data() + at;
    for (int i = 0; i < size;) {
        const char c = record[i];
        int blanks = 0;
        while (c == ' ' && i + blanks < size && blanks < kLongestRun && record[i + blanks] == ' ')
            ++blanks;
        if (blanks >= kShortestRun) {
            *to++ = kRun;
            *to++ = char(quint8(blanks));
            i += blanks;
        } else if (c == kRun) {
            *to++ = kRun;
            *to++ = '\0';
            ++i;
        } else {
            *to++ = c;
            ++i;
        }
    }
    out.truncate(to - out.constData());
}

// The current record of source: fields are source's fields of the layout's
// definitions (nullptr for one it lacks). A field missing or failing to
// read is a blank, as AppendPacked takes it.
void PackRecord(QByteArray& out, const TDataSet* source, const TCopyLayout& layout, const std::vector<TField*>& fields)
{
    if (const char* record = layout.raw ? source->RawRecord() : nullptr) {
        out.append(char(pkRawRecord));
        PackRawRecord(out, record, layout.raw->RecordSize());
        return;
    }
    out.append(char(pkValues));
    for (const TField* from : fields) {
        QVariant value;
        try {
            if (from)
                value = from->IsBlob() ? QVariant(from->AsBytes()) : from->Value();
        } catch (const Exception&) {
            value = QVariant();
        }
        PackValue(out, value);
    }
}

class TPackedReader {
public:
    explicit TPackedReader(const QByteArray& bytes) : at_(bytes.constData()) {}

    // Appends the next record to dest, a table of layout's definitions; a
    // value that does not fit its field leaves the field blank.
    void AppendTo(TMemDataSet* dest, const TCopyLayout& layout)
    {
        dest->Append();
        const char* raw = Kind() == pkRawRecord ? RawRecord(layout.raw->RecordSize()) : nullptr;
        for (int i = 0; i < dest->FieldCount(); ++i) {
            const QVariant value = raw ? layout.raw->Value(raw, i) : Value();
            TField* f = dest->Fields(i);
            try {
                f->SetValue(value);
            } catch (const Exception&) {
                f->Clear();
            }
        }
        dest->Post();
    }

private:
    QVariant Value()
    {
        switch (Kind()) {
        case pkNumber: return Raw<double>();
        case pkText: {
            const qint32 size = Raw<qint32>();
            if (size == kNullText)
                return QString();
            QString text(qsizetype(size / sizeof(QChar)), Qt::Uninitialized);
            std::memcpy(text.data(), Skip(size), size_t(size));
            return text;
        }
        case pkOther: {
            const qint32 size = Raw<qint32>();
            QVariant value;
            QDataStream stream(QByteArray::fromRawData(Skip(size), size));
            stream >> value;
            return value;
        }
        default: return {};
        }
    }
    TPackedKind Kind() { return TPackedKind(*at_++); }
    const char* RawRecord(int size)
    {
        record_.resize(size);
        char* to = record_.data();
        for (int i = 0; i < size;) {
            const char c = *at_++;
            if (c != kRun) {
                to[i++] = c;
                continue;
            }
            const int blanks = quint8(*at_++);
            if (blanks == 0) {
                to[i++] = kRun;
            } else {
                std::memset(to + i, ' ', size_t(blanks));
                i += blanks;
            }
        }
        return to;
    }
    template <class T>
    T Raw()
    {
        T value;
        std::memcpy(&value, Skip(sizeof value), sizeof value);
        return value;
    }
    const char* Skip(qsizetype size) { return std::exchange(at_, at_ + size); }

    const char* at_;
    QByteArray record_;   // the last raw record, whole again
};

} // namespace

const TDBPompy::TDefsOfSource& TDBPompyCopy::SharedDefs(TDBPompy::TDefsOfSource& cache, TDataSet* source)
{
    if (cache.source != source || cache.epoch != source->FieldsEpoch() || !cache.layout) {
        auto layout = std::make_shared<TCopyLayout>();
        layout->defs = StorableDefs(source);
        std::vector<TField*> fields;
        for (int i = 0; i < layout->defs.Count(); ++i)
            fields.push_back(source->FindField(layout->defs.Items(i).Name));
        layout->raw = TRawLayout::Of(fields);
        cache = {source, source->FieldsEpoch(), std::move(layout), std::move(fields)};
    }
    return cache;
}

struct TDBPompyCopy::TPackedRows {
    std::shared_ptr<const TCopyLayout> a, h;
    int hRecords = 0;
    QByteArray values;   // the row of A, then the records of H
};

TDBPompyCopy::TDBPompyCopy(TComponent* owner) : TDBTablesCopy(owner) { DetailsOnFirstUse = true; }

TDBPompyCopy::~TDBPompyCopy() = default;

TDBPompyCopy* TDBPompyCopy::CreateCopy(TComponent* owner, TDBPompy* source)
{
    auto rows = std::make_unique<TPackedRows>();
    TDataSet* a = source->GetA();
    TDataSet* h = source->GetH();
    const TDefsOfSource& aLayout = SharedDefs(source->copyDefsA_, a);
    rows->a = aLayout.layout;
    PackRecord(rows->values, a, *rows->a, aLayout.fields);
    if (h) {
        const TDefsOfSource& hLayout = SharedDefs(source->copyDefsH_, h);
        rows->h = hLayout.layout;
        TTable* group = source->LinkedThroughGroup(lkH) ? source->VariantTable(lkH) : nullptr;
        TDataSet* cursor = group ? static_cast<TDataSet*>(group) : h;
        const TBookmark mark = cursor->GetBookmark();
        for (cursor->First(); !cursor->Eof(); cursor->Next(), ++rows->hRecords)
            PackRecord(rows->values, h, *rows->h, hLayout.fields);
        if (!mark.isEmpty() && cursor->BookmarkValid(mark))
            cursor->GotoBookmark(mark);
    }
    rows->values.squeeze();
    auto* copy = new TDBPompyCopy(owner);
    copy->packed_ = std::move(rows);
    copy->BindMaker(source->Producent());
    return copy;
}

void TDBPompyCopy::EnsureRows() const
{
    if (!packed_)
        return;
    auto* self = const_cast<TDBPompyCopy*>(this);
    const std::unique_ptr<TPackedRows> rows = std::move(self->packed_);
    self->UnpackRows(*rows);
}

void TDBPompyCopy::UnpackRows(const TPackedRows& rows)
{
    TPackedReader in(rows.values);
    TMemDataSet* a = NewMemTable(QStringLiteral("A"), rows.a->defs);
    in.AppendTo(a, *rows.a);
    const TField* objId = a->FindField(QStringLiteral("OBJ_ID"));
    TField* hId = a->FindField(QStringLiteral("H_ID"));
    // Only a pump that keeps its curves by key needs the key in its copy.
    if (hId && (!objId || objId->AsString() != QLatin1String("ZHR"))) {
        a->Edit();
        hId->SetAsString(QString());
        a->Post();
    }
    SetTableA(a);
    TMemDataSet* h = NewMemTable(QStringLiteral("H"), rows.h ? rows.h->defs : TFieldDefs());
    for (int i = 0; i < rows.hRecords; ++i)
        in.AppendTo(h, *rows.h);
    h->First();
    SetTableH(h);
    LinkVariants();
}

TMemDataSet* TDBPompyCopy::NewMemTable(const QString& name, const TFieldDefs& defs)
{
    auto* table = new TMemDataSet(this);
    table->SetName(name);
    table->SetSaveFieldDefs(true);
    table->SetSaveData(true);
    for (int i = 0; i < defs.Count(); ++i)
        table->FieldDefs().Add(defs.Items(i));
    table->Open();
    return table;
}
