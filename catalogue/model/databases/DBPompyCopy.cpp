#include "databases/DBPompyCopy.h"

#include "ClassRegistry.h"

namespace {

const TClassRegistration<TDBPompyCopy> registration;

// Appends source's records from its current one to its end, then returns it there.
void AppendRest(TMemDataSet* dest, TDataSet* source, TDataSet* cursor)
{
    const TBookmark mark = cursor->GetBookmark();
    for (cursor->First(); !cursor->Eof(); cursor->Next())
        TMemDataSet::AppendRecordFrom(dest, source);
    if (!mark.isEmpty() && cursor->BookmarkValid(mark))
        cursor->GotoBookmark(mark);
}

} // namespace

TDBPompyCopy::TDBPompyCopy(TComponent* owner) : TDBTablesCopy(owner) { DetailsOnFirstUse = true; }

TDBPompyCopy* TDBPompyCopy::CreateCopy(TComponent* owner, TDBPompy* source)
{
    auto* copy = new TDBPompyCopy(owner);
    copy->CopyA(source);
    copy->CopyH(source);
    copy->BindMaker(source->Producent());
    copy->LinkVariants();
    return copy;
}

TMemDataSet* TDBPompyCopy::NewMemTable(const QString& name, TDataSet* source)
{
    auto* table = new TMemDataSet(this);
    table->SetName(name);
    table->SetSaveFieldDefs(true);
    table->SetSaveData(true);
    table->CopyFieldDefs(source);
    table->Open();
    return table;
}

void TDBPompyCopy::CopyA(TDBPompy* source)
{
    TDataSet* a = source->GetA();
    TMemDataSet* copy = NewMemTable(QStringLiteral("A"), a);
    TMemDataSet::AppendRecordFrom(copy, a);
    const TField* objId = copy->FindField(QStringLiteral("OBJ_ID"));
    TField* hId = copy->FindField(QStringLiteral("H_ID"));
    // Only a pump that keeps its curves by key needs the key in its copy.
    if (hId && !copy->IsEmpty() && (!objId || objId->AsString() != QLatin1String("ZHR"))) {
        copy->Edit();
        hId->SetAsString(QString());
        copy->Post();
    }
    SetTableA(copy);
}

void TDBPompyCopy::CopyH(TDBPompy* source)
{
    TDataSet* h = source->GetH();
    TMemDataSet* copy = NewMemTable(QStringLiteral("H"), h);
    if (h) {
        TTable* group = source->LinkedThroughGroup(lkH) ? source->VariantTable(lkH) : nullptr;
        AppendRest(copy, h, group ? static_cast<TDataSet*>(group) : h);
    }
    copy->First();
    SetTableH(copy);
}
