/*
 * Serves a dataset from a dBase file held by a TDbfFile, and translates field types between the
 * two in both directions. FileName resolves the names to a path, InternalOpen loads the file and
 * its field definitions, and Opened lets the fields read bytes directly from its records. A record
 * id is the zero-based position in the file, one less than the record number. The record bytes can
 * move, so replacing or writing file_ must be followed by ResetIndex and SyncRawRecords.
 */
#include "Table.h"

#include "DataSource.h"
#include "DbfFile.h"

#include <QDir>
#include <QScopeGuard>
#include <QFileInfo>

namespace {

QString FindCaseInsensitive(const QString& path)
{
    const QFileInfo fi(path);
    // An exact match wins; otherwise only the last part of the path is matched without case, and
    // the folder is used as written.
    if (fi.exists())
        return path;
    const QDir dir = fi.dir();
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.compare(fi.fileName(), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return {};
}

TFieldDef DefOfField(const TDbfFieldDesc& f)
{
    TFieldDef d{f.name, ftString, f.length, f.decimals, false};
    switch (f.type) {
    // The same limits as DeclType in SqlRunner.cpp, so a column has one type whether read through
    // a table or a query: length 9 is ftInteger, length 10 ftLargeint.
    case 'N': d.DataType = f.decimals > 0 ? ftFloat : (f.length <= 9 ? ftInteger : ftLargeint); break;
    case 'F': d.DataType = ftFloat; break;
    case 'L': d.DataType = ftBoolean; break;
    case 'D': d.DataType = ftDate; break;
    case 'M': d.DataType = ftMemo; break;
    default: break;
    }
    return d;
}

TDbfFieldDesc FieldOfDef(const TFieldDef& d, const QString& table)
{
    TDbfFieldDesc f;
    f.name = d.Name;
    switch (d.DataType) {
    case ftString: case ftFixedChar: case ftWideString:
        f.type = 'C'; f.length = d.Size > 0 ? d.Size : 20; break;
    case ftSmallint: f.type = 'N'; f.length = 6; break;
    // Length 9 is the longest that DefOfField reads back as ftInteger.
    case ftInteger: case ftWord: case ftAutoInc: f.type = 'N'; f.length = 9; break;
    case ftLargeint: f.type = 'N'; f.length = 20; break;
    case ftFloat: case ftCurrency: case ftBCD: case ftFMTBcd:
        // A definition without a size gets 20 characters with 6 decimals; a given size brings its
        // own Precision.
        f.type = 'N'; f.length = d.Size > 0 ? d.Size : 20; f.decimals = d.Size > 0 ? d.Precision : 6; break;
    case ftBoolean: f.type = 'L'; f.length = 1; break;
    case ftDate: case ftDateTime: case ftTimeStamp: f.type = 'D'; f.length = 8; break;
    case ftMemo: case ftBlob: case ftGraphic: case ftFmtMemo: case ftTypedBinary:
        f.type = 'M'; f.length = 10; break;
    default:
        throw EDatabaseError(QStringLiteral("Pole %1 tabeli %2: typ nieobsługiwany w tabeli dBase").arg(d.Name, table));
    }
    return f;
}

} // namespace

TTable::TTable(TComponent* owner) : TDataSet(owner) {}

TTable::~TTable() = default;

QString TTable::FileName() const
{
    QString table = tableName_;
    table.replace(u'\\', u'/');
    QString folder = databaseName_;
    folder.replace(u'\\', u'/');
    const QString path = QDir::isAbsolutePath(table) || folder.isEmpty() ? table : folder + u'/' + table;
    if (QString found = FindCaseInsensitive(path); !found.isEmpty())
        return found;
    if (QFileInfo(path).suffix().isEmpty()) {
        if (QString found = FindCaseInsensitive(path + QStringLiteral(".dbf")); !found.isEmpty())
            return found;
        // Nothing was found, but the path is still returned, so that CreateTable has a name for
        // the new file.
        return path + QStringLiteral(".DBF");
    }
    return path;
}

void TTable::CreateTable()
{
    if (Active())
        throw EDatabaseError(QStringLiteral("Nie można wykonać tej operacji na otwartym zbiorze danych"));
    std::vector<TDbfFieldDesc> fields;
    // All definitions are converted before Create is called, so an unsupported type throws with no
    // file touched.
    for (int i = 0; i < FieldDefs().Count(); ++i)
        fields.push_back(FieldOfDef(FieldDefs().Items(i), tableName_));
    TDbfFile::Create(FileName(), fields);
}

void TTable::InternalOpen()
{
    const QString path = FileName();
    file_ = std::make_unique<TDbfFile>(path);
    readOnlyFile_ = !QFileInfo(path).isWritable();
    FieldDefs().Clear();
    for (const TDbfFieldDesc& f : file_->Fields())
        FieldDefs().Add(DefOfField(f));
    ResetIndex();
}

void TTable::UpdateFieldDefs()
{
    const TDbfFile file(FileName());
    FieldDefs().Clear();
    for (const TDbfFieldDesc& f : file.Fields())
        FieldDefs().Add(DefOfField(f));
}

// Another table on the same file may have written to it: read it again.
// The fields stay as they are; a file whose fields changed is refused.
void TTable::InternalRefresh()
{
    // Read into a local first: if the reading or the check below throws, file_ is left as it was.
    auto file = std::make_unique<TDbfFile>(FileName());
    if (file->Fields().size() != file_->Fields().size())
        throw EDatabaseError(QStringLiteral("Zmieniła się struktura tabeli %1").arg(FileName()));
    file_ = std::move(file);
    ResetIndex();
    SyncRawRecords();
}

// Fields read their bytes straight from the file's records while browsing.
void TTable::Opened()
{
    SyncRawRecords();
    for (int i = 0; i < FieldCount(); ++i) {
        TField& f = *Fields(i);
        if (f.FieldKind() != fkData)
            continue;
        const TDbfFieldDesc& d = file_->Fields()[size_t(f.FieldNo() - 1)];
        // Type 0 marks a memo as not read raw, because its record bytes only refer to text kept
        // elsewhere; TRawLayout::Of refuses such a field.
        SetRawLayout(f, d.type == 'M' ? 0 : d.type, d.offset, d.length);
    }
}

void TTable::SyncRawRecords()
{
    SetRawRecords(file_ ? file_->Record(0) : nullptr, file_ ? file_->RecordSize() : 0);
}

void TTable::InternalClose()
{
    ResetIndex();
    // Freed before the sync, which then sees no file and passes nullptr and 0 in place of the
    // address of the released records.
    file_.reset();
    SyncRawRecords();
}

bool TTable::ShowsFileAsOpened() const { return file_ && file_->SharesImage(); }

bool TTable::CanModify() const { return TDataSet::CanModify() && !readOnlyFile_; }

QVariant TTable::ReadValue(int id, int def) const { return file_->Value(id, def); }

QByteArray TTable::ReadBlob(int id, int def) const { return file_->Blob(id, def); }

bool TTable::ReadText(int id, int def, QString& value) const
{
    const TDbfFieldDesc& f = file_->Fields()[size_t(def)];
    // False tells the caller that the field is of another type; value is then untouched. ReadDate
    // and ReadNumber do the same.
    if (f.type != 'C')
        return false;
    value = DbfValue::DecodeText(file_->Record(id) + f.offset, f.length);
    return true;
}

bool TTable::ReadDate(int id, int def, QDate& value) const
{
    const TDbfFieldDesc& f = file_->Fields()[size_t(def)];
    if (f.type != 'D')
        return false;
    value = DbfValue::DecodeDate(file_->Record(id) + f.offset);
    return true;
}

bool TTable::ReadNumber(int id, int def, double& value) const
{
    const TDbfFieldDesc& f = file_->Fields()[size_t(def)];
    if (f.type != 'N' && f.type != 'F')
        return false;
    if (!DbfValue::ParseNumber(file_->Record(id) + f.offset, f.length, value))
        value = 0;   // a blank number reads as 0
    return true;
}

int TTable::WriteRecord(int id, const std::vector<QVariant>& values, const std::vector<bool>& assigned)
{
    // The file's bytes may move (a longer file, or one read again before an
    // append), also when the write fails.
    const auto resync = qScopeGuard([this] {
        ResetIndex();
        SyncRawRecords();
    });
    const QByteArray image = file_->EncodeRecord(id, values, assigned);
    // A negative id means a new record. The comma expression writes the record and then yields the
    // unchanged id.
    return id < 0 ? file_->AppendRecord(image) : (file_->WriteRecord(id, image), id);
}

void TTable::DeleteRecord(int id)
{
    // The record is only marked as deleted and keeps its place, so the numbers of those after it
    // do not change.
    file_->SetDeleted(id, true);
    ResetIndex();
    SyncRawRecords();
}

int TTable::RecNo() const
{
    const int id = CurrentId();
    return id < 0 ? -1 : id + 1;
}

void TTable::SetRecNo(int recNo)
{
    CheckBrowseMode();
    // Record 5 has id 4. A record outside the current view has no index there and is refused
    // before the position moves.
    const int at = ViewIndexOf(recNo - 1);
    if (at < 0 || !Accepts(recNo - 1))
        throw EDatabaseError(QStringLiteral("Rekord %1 nie istnieje w tabeli %2").arg(recNo).arg(FileName()));
    GotoViewIndex(at);
    Scrolled();
}
