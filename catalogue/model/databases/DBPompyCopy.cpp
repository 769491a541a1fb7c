#include "databases/DBPompyCopy.h"

#include "ClassRegistry.h"

#include <QDataStream>
#include <QIODevice>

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

// A value packed: its kind in one byte, then the number or text itself;
// any other kind as a whole QVariant.
enum TPackedKind : quint8 { pkBlank, pkNumber, pkText, pkOther };

void PackValue(QDataStream& out, const QVariant& value)
{
    if (!value.isValid() || value.isNull()) {   // a field takes either as a blank
        out << quint8(pkBlank);
    } else if (value.typeId() == QMetaType::Double) {
        out << quint8(pkNumber) << value.toDouble();
    } else if (value.typeId() == QMetaType::QString) {
        out << quint8(pkText) << value.toString();
    } else {
        out << quint8(pkOther) << value;
    }
}

QVariant UnpackValue(QDataStream& in)
{
    quint8 kind = pkBlank;
    in >> kind;
    switch (kind) {
    case pkNumber: {
        double number = 0;
        in >> number;
        return number;
    }
    case pkText: {
        QString text;
        in >> text;
        return text;
    }
    case pkOther: {
        QVariant value;
        in >> value;
        return value;
    }
    default: return {};
    }
}

// source's current record by the names of defs, as AppendRecordFrom takes
// it: a field missing or failing to read is a blank.
void PackRecord(QDataStream& out, const TFieldDefs& defs, TDataSet* source)
{
    for (int i = 0; i < defs.Count(); ++i) {
        QVariant value;
        try {
            if (const TField* from = source->FindField(defs.Items(i).Name))
                value = from->IsBlob() ? QVariant(from->AsBytes()) : from->Value();
        } catch (const Exception&) {
            value = QVariant();
        }
        PackValue(out, value);
    }
}

// Appends a record of values read from in, a value that does not fit
// its field leaving the field blank.
void AppendPacked(TMemDataSet* dest, QDataStream& in)
{
    dest->Append();
    for (int i = 0; i < dest->FieldCount(); ++i) {
        const QVariant value = UnpackValue(in);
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

std::shared_ptr<const TFieldDefs> TDBPompyCopy::SharedDefs(TDBPompy::TDefsOfSource& cache, TDataSet* source)
{
    if (cache.source != source || cache.epoch != source->FieldsEpoch() || !cache.defs)
        cache = {source, source->FieldsEpoch(), StorableDefs(source)};
    return cache.defs;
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
    rows->aDefs = SharedDefs(source->copyDefsA_, a);
    QDataStream out(&rows->values, QIODevice::WriteOnly);
    PackRecord(out, *rows->aDefs, a);
    if (h) {
        rows->hDefs = SharedDefs(source->copyDefsH_, h);
        TTable* group = source->LinkedThroughGroup(lkH) ? source->VariantTable(lkH) : nullptr;
        TDataSet* cursor = group ? static_cast<TDataSet*>(group) : h;
        const TBookmark mark = cursor->GetBookmark();
        for (cursor->First(); !cursor->Eof(); cursor->Next(), ++rows->hRecords)
            PackRecord(out, *rows->hDefs, h);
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
    QDataStream in(rows.values);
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
