/*
 * Opens a maker's pump tables, moves through the rows of A and hands out fields, copies and
 * separate tables of the same maker. Open binds the maker and opens A, then H, then G, M, T and B;
 * without a pump database or table A it throws, while other tables that fail to open become null.
 * Close frees everything but remembers the row, and the next table getter opens it all again
 * through Reopen. GetLookupDB and OpenDetachedTable give access that leaves the current pump where
 * it is.
 */
#include "DBPompy.h"

#include "DBPompyCopy.h"
#include "Producent.h"
#include "PumpsBaseInfo.h"

#include <QFileInfo>

namespace {

// Indexed by TLink in OpenDetail, so the order has to match the enum.
const char* const kLinkFields[] = {"H_ID", "G_ID", "M_ID", "TYP_ID"};

} // namespace

TDBPompy::TDBPompy(TComponent* owner) : TZadComponent(owner) {}

TDBPompy::TDBPompy(TComponent* owner, TProducent* producent) : TZadComponent(owner)
{
    producent_ = producent;
    Open();
}

TDBPompy::~TDBPompy() = default;

void TDBPompy::DataSetNotify(TDataSet*) {}

void TDBPompy::BindProducent(TProducent* producent)
{
    producent_ = producent;
    info_ = producent ? dynamic_cast<TPumpsBaseInfo*>(producent->GetBaseInfo(QStringLiteral("PUMPS"))) : nullptr;
    if (!info_)
        throw EDatabaseError(QStringLiteral("Producent %1 nie ma bazy pomp")
                                 .arg(producent ? producent->GetIdent() : QString()));
    // Variants need both the switch in MAIN and a WAR entry in FILES; otherwise warPath_ stays
    // empty and the details follow A directly.
    variants_ = info_->Ini().ReadBool(QStringLiteral("MAIN"), QStringLiteral("Warianty"), false)
        && info_->Ini().ValueExists(QStringLiteral("FILES"), QStringLiteral("WAR"));
    warPath_ = variants_ ? info_->GetFilePath(QStringLiteral("WAR")) : QString();
}

void TDBPompy::GetTableFile(const QString& letter, QString& dir, QString& name) const
{
    // Without a bound description the path is empty. A path such as "dane/P.DB" is split into
    // "dane" and "P.DB".
    const QString path = info_ ? info_->GetFilePath(letter) : QString();
    const QFileInfo fi(path);
    dir = fi.path();
    name = fi.fileName();
}

void TDBPompy::Open()
{
    BindProducent(producent_);
    QString dir, name;
    GetTableFile(QStringLiteral("A"), dir, name);
    OpenA(dir, name);
    GetTableFile(QStringLiteral("H"), dir, name);
    h_ = OpenH(dir, name, false);
    OpenDetails();
}

void TDBPompy::OpenDetails()
{
    QString dir, name;
    GetTableFile(QStringLiteral("G"), dir, name);
    g_ = OpenG(dir, name, false);
    GetTableFile(QStringLiteral("M"), dir, name);
    OpenM(dir, name);
    GetTableFile(QStringLiteral("T"), dir, name);
    OpenT(dir, name);
    GetTableFile(QStringLiteral("B"), dir, name);
    OpenB(dir, name);
    // Comes last because linking concerns the detail tables, which have to be open by then.
    LinkVariants();
}

TTable* TDBPompy::NewTable(const QString& dir, const QString& name, const QString& index)
{
    // Owned by this object and returned still closed, so that the caller can set a master before
    // opening it.
    auto* table = new TTable(this);
    table->SetDatabaseName(dir);
    table->SetTableName(name);
    table->SetIndexName(index);
    return table;
}

void TDBPompy::OpenA(const QString& dir, const QString& name)
{
    auto* table = new TTable(this);
    table->SetDatabaseName(dir);
    table->SetTableName(name);
    // Set before AddCalcFields, which is passed no table, and both come before Open because
    // calculated fields are added to a closed table.
    SetTableA(table);
    AddCalcFields();
    try {
        table->Open();
    } catch (...) {
        delete table;
        throw;
    }
}

void TDBPompy::SetTableA(TDataSet* table)
{
    a_ = table;
    if (!aSource_)
        aSource_ = new TDataSource(this);
    // Masters refer to this source and not to the table, so replacing A carries the linked details
    // along.
    aSource_->SetDataSet(table);
}

void TDBPompy::SetTableH(TDataSet* table) { h_ = table; }

TTable* TDBPompy::OpenDetail(TLink link, const QString& dir, const QString& name, bool standalone)
{
    const QString field = QLatin1String(kLinkFields[link]);
    TTable* table = NewTable(dir, name, field);
    try {
        // Three cases: with variants the link gets its own WAR cursor and the detail no master
        // yet; without them the detail follows A by the field; a standalone table stays unlinked
        // and shows all its rows.
        if (!standalone && variants_) {
            OpenVariantTable(link);
        } else if (!standalone) {
            table->SetMasterSource(aSource_);
            table->SetMasterFields(field);
        }
        table->Open();
    } catch (const EDatabaseError&) {
        delete table;
        return nullptr;
    }
    return table;
}

void TDBPompy::OpenVariantTable(TLink link)
{
    auto* war = new TTable(this);
    war->SetTableName(warPath_);
    war->SetIndexName(QStringLiteral("ID"));
    auto* source = new TDataSource(this);
    source->SetDataSet(war);
    try {
        war->Open();
    } catch (...) {
        delete source;
        delete war;
        throw;
    }
    // Stored only once WAR is open, so a failure leaves no half-made pair behind. OpenDetail turns
    // an EDatabaseError from here into a null table.
    war_[link] = war;
    warSource_[link] = source;
}

TTable* TDBPompy::OpenH(const QString& dir, const QString& name, bool standalone)
{
    return OpenDetail(lkH, dir, name, standalone);
}

TTable* TDBPompy::OpenG(const QString& dir, const QString& name, bool standalone)
{
    return OpenDetail(lkG, dir, name, standalone);
}

void TDBPompy::OpenM(const QString& dir, const QString& name) { m_ = OpenDetail(lkM, dir, name, false); }

void TDBPompy::OpenT(const QString& dir, const QString& name) { t_ = OpenDetail(lkT, dir, name, false); }

void TDBPompy::OpenB(const QString& dir, const QString& name)
{
    // B is indexed by ID and has no master, so it does not move with the current pump.
    TTable* table = NewTable(dir, name, QStringLiteral("ID"));
    try {
        table->Open();
    } catch (const EDatabaseError&) {
        delete table;
        table = nullptr;
    }
    b_ = table;
}

void TDBPompy::Prepare() { LinkVariants(); }

void TDBPompy::FreeVariantTables()
{
    for (int link = lkCount - 1; link >= 0; --link) {
        delete war_[link];
        delete warSource_[link];
    }
}

void TDBPompy::FreeRows()
{
    delete h_;
    delete a_;
    delete aSource_;
}

void TDBPompy::Close()
{
    if (closed_)
        return;
    closed_ = true;
    // Must come before the deletions below, while A can still give its position.
    bookmark_ = a_ && a_->Active() ? a_->GetBookmark() : TBookmark();
    FreeVariantTables();
    // The lookup database has tables of its own, so it is closed along with this one; GetLookupDB
    // makes a new one when asked.
    delete lookup_;
    delete b_;
    delete t_;
    delete m_;
    delete g_;
    FreeRows();
}

void TDBPompy::Reopen()
{
    if (!closed_)
        return;
    Open();
    // Stays true until Open has succeeded, so a failed attempt is repeated by the next getter.
    closed_ = false;
    if (a_ && !bookmark_.isEmpty() && a_->BookmarkValid(bookmark_))
        a_->GotoBookmark(bookmark_);
    // Open linked for the row A had at first; the bookmark may have moved it to a pump with other
    // keys.
    LinkVariants();
}

TDataSet* TDBPompy::GetA()
{
    Reopen();
    return a_;
}

TDataSet* TDBPompy::GetH()
{
    Reopen();
    return h_;
}

TTable* TDBPompy::GetG()
{
    Reopen();
    return g_;
}

TTable* TDBPompy::GetM()
{
    Reopen();
    return m_;
}

TTable* TDBPompy::GetT()
{
    Reopen();
    return t_;
}

TTable* TDBPompy::GetB()
{
    Reopen();
    return b_;
}

QString TDBPompy::GetProdId() const { return producent_ ? producent_->GetIdent() : QString(); }

// Going through GetA reopens a closed database at its remembered row before the test or move. The
// result is not checked, so A must exist.
bool TDBPompy::Bof() { return GetA()->Bof(); }
bool TDBPompy::Eof() { return GetA()->Eof(); }
void TDBPompy::Last() { GetA()->Last(); }
void TDBPompy::Next() { GetA()->Next(); }
void TDBPompy::Prior() { GetA()->Prior(); }

TField* TDBPompy::FindField(const QString& name)
{
    // "h.ID" finds ID in table H; a name without a dot, or with more or less than one letter
    // before it, gives nullptr. The lookup may reopen the database and so may throw.
    const int dot = name.indexOf(u'.');
    if (dot != 1)
        return nullptr;
    TDataSet* table = nullptr;
    switch (name.at(0).toUpper().unicode()) {
    case 'A': table = GetA(); break;
    case 'B': table = GetB(); break;
    case 'G': table = GetG(); break;
    case 'H': table = GetH(); break;
    case 'M': table = GetM(); break;
    case 'T': table = GetT(); break;
    default: return nullptr;
    }
    return table && table->Active() ? table->FindField(name.mid(dot + 1)) : nullptr;
}

TDBPompyCopy* TDBPompy::CopyAsMemory(TComponent* owner)
{
    // Brings the details in line with the current pump before the copy is taken.
    LinkVariants();
    return TDBPompyCopy::CreateCopy(owner, this);
}

TDBPompy* TDBPompy::GetLookupDB()
{
    // A second database of the same maker, made on first use and owned by this one. Its cursors
    // are separate, so a search there does not move the current pump.
    if (!lookup_)
        lookup_ = new TDBPompy(this, producent_);
    return lookup_;
}

TTable* TDBPompy::OpenDetachedTable(const QString& letter)
{
    QString dir, name;
    GetTableFile(letter, dir, name);
    // H and G come back owned by this object, indexed by their link field but without a master. A
    // table for any other letter has no owner, so the caller must delete it.
    if (letter.compare(QLatin1String("H"), Qt::CaseInsensitive) == 0)
        return OpenH(dir, name, true);
    if (letter.compare(QLatin1String("G"), Qt::CaseInsensitive) == 0)
        return OpenG(dir, name, true);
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
