/*
 * Walks the pumps of one maker's table A and hands out what belongs to the current one: copies of
 * its rows, curve data and a second database for lookups. The base class opens and links the
 * tables and calls back here for the maker's description and the variants test. Moving the cursor
 * does not relink the variant groups, so Prepare has to follow a move before detail rows are read.
 */
#include "databases/DBPompy.h"

#include "curvekinds/CurveCache.h"
#include "curvekinds/PompCharData.h"
#include "databases/DBPompyCopy.h"
#include "makers/Producent.h"
#include "makers/PumpsBaseInfo.h"

TDBPompy::TDBPompy(TComponent* owner) : TDBTables(owner) {}

TDBPompy::TDBPompy(TComponent* owner, TProducent* producent, bool detailsOnFirstUse) : TDBTables(owner, producent)
{
    // Set before Open, which reads it to decide whether the detail tables may wait.
    detailsOnFirstUse_ = detailsOnFirstUse;
    Open();
}

TDBPompy::~TDBPompy() = default;

void TDBPompy::DataSetNotify(TDataSet*) {}

TBaseInfo* TDBPompy::FindDescription(TProducent* producent) const
{
    auto* info = producent ? dynamic_cast<TPumpsBaseInfo*>(producent->GetBaseInfo(QStringLiteral("PUMPS"))) : nullptr;
    if (!info)
        throw EDatabaseError(QStringLiteral("Producent %1 nie ma bazy pomp")
                                 .arg(producent ? producent->GetIdent() : QString()));
    return info;
}

bool TDBPompy::NamesVariantsTable(const TBaseInfo& info) const
{
    return info.Ini().ValueExists(QStringLiteral("FILES"), QStringLiteral("WAR"));
}

// The cast holds because FindDescription throws unless the description is a TPumpsBaseInfo.
TPumpsBaseInfo* TDBPompy::BaseInfo() const { return static_cast<TPumpsBaseInfo*>(Description()); }

void TDBPompy::Prepare() { LinkVariants(); }

void TDBPompy::Close()
{
    if (!Closed())
        delete lookup_;
    TDBTables::Close();
}

bool TDBPompy::Bof() { return GetA()->Bof(); }
bool TDBPompy::Eof() { return GetA()->Eof(); }
void TDBPompy::Last() { GetA()->Last(); }
void TDBPompy::Next() { GetA()->Next(); }
void TDBPompy::Prior() { GetA()->Prior(); }

TDBPompyCopy* TDBPompy::CopyAsMemory(TComponent* owner)
{
    // The copy walks the curve records linked to the current pump, so the links must be brought up
    // to date first.
    LinkVariants();
    return TDBPompyCopy::CreateCopy(owner, this);
}

TPumpRowFields& TDBPompy::RowFields()
{
    if (!rowFields_)
        rowFields_ = std::make_unique<TPumpRowFields>();
    return *rowFields_;
}

void TDBPompy::LoadCurve(TPompCharData* data)
{
    TDataSet* h = GetH();
    TCurveFile* file = CurveFile(h);
    if (!file) {
        data->LoadFromDataSet(h);
        return;
    }
    thread_local std::vector<double> values;
    // The class name is part of the key: another kind of data read from the same record has its
    // own list of numbers.
    const char* kind = data->metaObject()->className();
    const int record = h->RecNo();
    if (file->Find(record, kind, values)) {
        data->LoadCurveValues(values);
        return;
    }
    // Data that cannot be given as a plain list of numbers is loaded from the record directly, and
    // nothing is kept for it.
    if (!data->ReadCurveValues(h, values)) {
        data->LoadFromDataSet(h);
        return;
    }
    data->LoadCurveValues(values);
    file->Store(record, kind, values);
}

// Only records as the file holds them are kept: not those of a table that
// wrote, nor of a copy's own rows.
TCurveFile* TDBPompy::CurveFile(TDataSet* h)
{
    auto* table = qobject_cast<TTable*>(h);
    if (!table || !table->ShowsFileAsOpened() || table->State() != dsBrowse)
        return nullptr;
    // The epoch tells one opening of H from the next, so the same table object opened again gets
    // its kept file looked up anew.
    if (curveFile_.h != h || curveFile_.epoch != h->FieldsEpoch())
        curveFile_ = {h, h->FieldsEpoch(), TCurveCache::FileOf(table->FileName())};
    return curveFile_.file.get();
}

TDBPompy* TDBPompy::GetLookupDB()
{
    if (!lookup_)
        lookup_ = new TDBPompy(this, Producent());
    return lookup_;
}

TTable* TDBPompy::OpenDetachedTable(const QString& letter)
{
    QString dir, name;
    GetTableFile(letter, dir, name);
    if (letter.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
        return OpenH(dir, name, true);
    if (letter.compare(QLatin1String("G"), Qt::CaseInsensitive) == 0)
        return OpenG(dir, name, true);
    // The table has no owner here: the unique_ptr frees it if opening fails, and release passes it
    // to the caller.
    auto table = std::make_unique<TTable>();
    table->SetDatabaseName(dir);
    table->SetTableName(name);
    try {
        table->Open();
    } catch (const EDatabaseError&) {
        return nullptr;
    }
    return table.release();
}
