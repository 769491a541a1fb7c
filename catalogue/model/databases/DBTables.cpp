/*
 * Opens the tables a maker's description names and ties the detail tables to the current row of
 * table A, by a key field or through variant groups. A and H are opened at once, while G, M, T and
 * B may wait for their getter. The table getters go through Reopen, so a closed database comes
 * back at its bookmarked row when next read. Open depends on virtual methods of the derived
 * classes, so it is left to them to call it, not to the constructor here.
 */
#include "databases/DBTables.h"

#include "databases/TableFile.h"
#include "makers/BaseInfo.h"
#include "makers/Producent.h"

TDBTables::TDBTables(TComponent* owner) : TZadComponent(owner) {}

TDBTables::TDBTables(TComponent* owner, TProducent* producent) : TZadComponent(owner), producent_(producent) {}

TDBTables::~TDBTables() = default;

QString TDBTables::LinkField(TLink link)
{
    // Indexed by TLink, so the order must stay that of the enum: H, G, M, T, as in LookupTable.
    static const char* const fields[] = {"H_ID", "G_ID", "M_ID", "TYP_ID"};
    return QLatin1String(fields[link]);
}

void TDBTables::BindProducent(TProducent* producent)
{
    producent_ = producent;
    // Cleared first because FindDescription may throw, and the former maker's description must not
    // stay behind.
    info_ = nullptr;
    info_ = FindDescription(producent);
    variants_ = info_->Ini().ReadBool(QStringLiteral("MAIN"), QStringLiteral("Warianty"), false)
        && NamesVariantsTable(*info_);
    warPath_ = variants_ ? info_->GetFilePath(QStringLiteral("WAR")) : QString();
}

void TDBTables::GetTableFile(const QString& letter, QString& dir, QString& name) const
{
    GetDescribedTableFile(info_, letter, dir, name);
}

void TDBTables::Open()
{
    BindProducent(producent_);
    QString dir, name;
    GetTableFile(QStringLiteral("A"), dir, name);
    OpenA(dir, name);
    GetTableFile(QStringLiteral("H"), dir, name);
    h_ = OpenH(dir, name, false);
    // With variants on the details are not postponed, since LinkVariants at the end of OpenDetails
    // works on the whole set.
    if (detailsOnFirstUse_ && !variants_)
        OpenDetailsOnFirstUse();
    else
        OpenDetails();
}

void TDBTables::OpenPending(TDetail detail)
{
    if (!pending_[detail])
        return;
    if (variants_) {
        // The flags are cleared before opening, so a getter called meanwhile does not start the
        // same work again.
        pending_.fill(false);
        OpenDetails();
        return;
    }
    pending_[detail] = false;
    // Indexed by TDetail, whose order differs from TLink: G, M, T, B.
    static const char* const letters[] = {"G", "M", "T", "B"};
    QString dir, name;
    GetTableFile(QLatin1String(letters[detail]), dir, name);
    switch (detail) {
    case dtG: g_ = OpenG(dir, name, false); break;
    case dtM: OpenM(dir, name); break;
    case dtT: OpenT(dir, name); break;
    default: OpenB(dir, name); break;
    }
}

void TDBTables::OpenDetails()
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
    DetailsOpened();
    LinkVariants();
}


void TDBTables::OpenA(const QString& dir, const QString& name)
{
    auto* table = new TTable(this);
    table->SetDatabaseName(dir);
    table->SetTableName(name);
    SetTableA(table);
    try {
        // Calculated columns have to be added before the table opens, and AddCalcFields may reach
        // the table through TableA(), hence SetTableA above.
        AddCalcFields();
        table->Open();
    } catch (...) {
        delete table;
        throw;
    }
}

void TDBTables::SetTableA(TDataSet* table)
{
    a_ = table;
    if (table || aSource_)   // a copy still without rows holds no source: searches keep thousands
        ASource()->SetDataSet(table);
}

TDataSource* TDBTables::ASource() const
{
    if (!aSource_)
        aSource_ = new TDataSource(const_cast<TDBTables*>(this));
    return aSource_;
}

void TDBTables::SetTableH(TDataSet* table) { h_ = table; }

TTable* TDBTables::OpenDetail(TLink link, const QString& dir, const QString& name, bool standalone)
{
    const QString field = LinkField(link);
    if (standalone)
        return OpenTableOrNull(this, dir, name, field);
    // Without variants the detail follows A on the link's field, G on G_ID for instance. With them
    // it gets no master here, only its group table; LinkVariants joins them later.
    return OpenTableOrNull(this, dir, name, field, [this, link, &field](TTable& table) {
        if (variants_) {
            OpenVariantTable(link);
        } else {
            table.SetMasterSource(ASource());
            table.SetMasterFields(field);
        }
    });
}

void TDBTables::OpenVariantTable(TLink link)
{
    // Each link has its own cursor on the one variants file, so the motor group and the dimension
    // group can stand on different rows.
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
    // Kept only once the table is open, so a failed opening leaves no entry pointing at a deleted
    // table.
    war_[link] = war;
    warSource_[link] = source;
}

TTable* TDBTables::LookupTable(TLink link)
{
    // A lookup table has no master, so it can be searched for another row without moving the
    // current pump's details. A null result is not remembered: the next call tries to open the
    // table again.
    if (!lookup_[link]) {
        static const char* const letters[] = {"H", "G", "M", "T"};
        QString dir, name;
        GetTableFile(QLatin1String(letters[link]), dir, name);
        lookup_[link] = OpenDetail(link, dir, name, true);
    }
    return lookup_[link];
}

TTable* TDBTables::OpenH(const QString& dir, const QString& name, bool standalone)
{
    return OpenDetail(lkH, dir, name, standalone);
}

TTable* TDBTables::OpenG(const QString& dir, const QString& name, bool standalone)
{
    return OpenDetail(lkG, dir, name, standalone);
}

void TDBTables::OpenM(const QString& dir, const QString& name) { m_ = OpenDetail(lkM, dir, name, false); }

void TDBTables::OpenT(const QString& dir, const QString& name) { t_ = OpenDetail(lkT, dir, name, false); }

void TDBTables::OpenB(const QString& dir, const QString& name)
{
    // B follows no row of A: it gets neither a master source nor a variant group.
    b_ = OpenTableOrNull(this, dir, name, QStringLiteral("ID"));
}

void TDBTables::FreeVariantTables()
{
    for (int link = lkCount - 1; link >= 0; --link) {
        delete war_[link];
        delete warSource_[link];
    }
}

void TDBTables::FreeRows()
{
    delete h_;
    delete a_;
    delete aSource_;
}

void TDBTables::Close()
{
    if (closed_)
        return;
    closed_ = true;
    pending_.fill(false);
    // Taken while A is still open. If A is not active the bookmark stays empty, and Reopen then
    // does not move the cursor.
    bookmark_ = a_ && a_->Active() ? a_->GetBookmark() : TBookmark();
    FreeVariantTables();
    for (QPointer<TTable>& lookup : lookup_)
        delete lookup;
    delete lookupWar_;
    // The details go before A and its data source, which they may have as master.
    delete b_;
    delete t_;
    delete m_;
    delete g_;
    FreeRows();
}

void TDBTables::Reopen()
{
    // Needed even when the database is not closed: a copy may still hold its rows packed and have
    // no tables yet.
    EnsureRows();
    if (!closed_)
        return;
    Open();
    // Reached only if Open succeeded; after an exception the database still counts as closed and
    // the next getter tries again.
    closed_ = false;
    if (a_ && !bookmark_.isEmpty() && a_->BookmarkValid(bookmark_))
        a_->GotoBookmark(bookmark_);
    // Open linked the groups for the row A stood on then, so they are linked again after the move
    // to the bookmark.
    LinkVariants();
}

TDataSet* TDBTables::GetA()
{
    Reopen();
    return a_;
}

TDataSet* TDBTables::GetH()
{
    Reopen();
    return h_;
}

TTable* TDBTables::GetG()
{
    Reopen();
    // Follows Reopen, because Open settles afresh whether this table is left pending.
    OpenPending(dtG);
    return g_;
}

TTable* TDBTables::GetM()
{
    Reopen();
    OpenPending(dtM);
    return m_;
}

TTable* TDBTables::GetT()
{
    Reopen();
    OpenPending(dtT);
    return t_;
}

TTable* TDBTables::GetB()
{
    Reopen();
    OpenPending(dtB);
    return b_;
}

QString TDBTables::GetProdId() const { return producent_ ? producent_->GetIdent() : QString(); }

TField* TDBTables::FindField(const QString& name)
{
    const int dot = name.indexOf(u'.');
    // Takes a single table letter, a dot and a field name, as in "G.MASA" or "g.MASA". "MASA" (no
    // dot, -1) and "AB.X" (dot at 2) give nullptr.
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
    // The getter above may have opened a waiting table; one that could not be opened gives
    // nullptr, as an unknown field does.
    return table && table->Active() ? table->FindField(name.mid(dot + 1)) : nullptr;
}
