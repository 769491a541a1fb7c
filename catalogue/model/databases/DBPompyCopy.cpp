#include "databases/DBPompyCopy.h"

#include "ClassRegistry.h"

#include <QDataStream>
#include <QIODevice>
#include <cstring>
#include <utility>

namespace {

const TClassRegistration<TDBPompyCopy> registration;

// The definitions of source's fields a memory table can hold.
std::shared_ptr<const TFieldDefs> StorableDefs(TDataSet* source)
{
    auto defs = std::make_shared<TFieldDefs>();
    source->UpdateFieldDefinitions();
    for (int i = 0; i < source->FieldDefs().Count(); ++i)
        if (TMemDataSet::IsStorable(source->FieldDefs().Items(i).DataType))
            defs->Add(source->FieldDefs().Items(i));
    return defs;
}

// A value packed: its kind in one byte, then the number or the text's
// length and characters as they lie in memory; any other kind as a whole
// streamed QVariant after its length. The bytes never leave the process.
enum TPackedKind : quint8 { pkBlank, pkNumber, pkText, pkOther };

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
        const QString text = value.toString();
        PackBytes(out, pkText, text.constData(), text.isNull() ? kNullText : qint32(text.size() * sizeof(QChar)));
    } else {
        QByteArray streamed;
        QDataStream stream(&streamed, QIODevice::WriteOnly);
        stream << value;
        PackBytes(out, pkOther, streamed.constData(), qint32(streamed.size()));
    }
}

class TPackedReader {
public:
    explicit TPackedReader(const QByteArray& bytes) : at_(bytes.constData()) {}

    QVariant Value()
    {
        const auto kind = TPackedKind(*at_++);
        switch (kind) {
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

private:
    template <class T>
    T Raw()
    {
        T value;
        std::memcpy(&value, Skip(sizeof value), sizeof value);
        return value;
    }
    const char* Skip(qsizetype size) { return std::exchange(at_, at_ + size); }

    const char* at_;
};

// The current record of fields (those of a copy's definitions in the source,
// nullptr for one it lacks), as AppendPacked takes it: a field missing or
// failing to read is a blank.
void PackRecord(QByteArray& out, const std::vector<TField*>& fields)
{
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

// Appends a record of values read from in, a value that does not fit
// its field leaving the field blank.
void AppendPacked(TMemDataSet* dest, TPackedReader& in)
{
    dest->Append();
    for (int i = 0; i < dest->FieldCount(); ++i) {
        const QVariant value = in.Value();
        TField* f = dest->Fields(i);
        try {
            f->SetValue(value);
        } catch (const Exception&) {
            f->Clear();
        }
    }
    dest->Post();
}

} // namespace

const TDBPompy::TDefsOfSource& TDBPompyCopy::SharedDefs(TDBPompy::TDefsOfSource& cache, TDataSet* source)
{
    if (cache.source != source || cache.epoch != source->FieldsEpoch() || !cache.defs) {
        cache = {source, source->FieldsEpoch(), StorableDefs(source), {}};
        for (int i = 0; i < cache.defs->Count(); ++i)
            cache.fields.push_back(source->FindField(cache.defs->Items(i).Name));
    }
    return cache;
}

struct TDBPompyCopy::TPackedRows {
    std::shared_ptr<const TFieldDefs> aDefs, hDefs;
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
    rows->aDefs = aLayout.defs;
    PackRecord(rows->values, aLayout.fields);
    if (h) {
        const TDefsOfSource& hLayout = SharedDefs(source->copyDefsH_, h);
        rows->hDefs = hLayout.defs;
        TTable* group = source->LinkedThroughGroup(lkH) ? source->VariantTable(lkH) : nullptr;
        TDataSet* cursor = group ? static_cast<TDataSet*>(group) : h;
        const TBookmark mark = cursor->GetBookmark();
        for (cursor->First(); !cursor->Eof(); cursor->Next(), ++rows->hRecords)
            PackRecord(rows->values, hLayout.fields);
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
    TMemDataSet* a = NewMemTable(QStringLiteral("A"), *rows.aDefs);
    AppendPacked(a, in);
    const TField* objId = a->FindField(QStringLiteral("OBJ_ID"));
    TField* hId = a->FindField(QStringLiteral("H_ID"));
    // Only a pump that keeps its curves by key needs the key in its copy.
    if (hId && (!objId || objId->AsString() != QLatin1String("ZHR"))) {
        a->Edit();
        hId->SetAsString(QString());
        a->Post();
    }
    SetTableA(a);
    TMemDataSet* h = NewMemTable(QStringLiteral("H"), rows.hDefs ? *rows.hDefs : TFieldDefs());
    for (int i = 0; i < rows.hRecords; ++i)
        AppendPacked(h, in);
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
