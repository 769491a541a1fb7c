/*
 * Opens a maker's motor tables and keeps the detail tables in step with the current row of A. Open
 * binds the maker, opens A, then H, then the rest through OpenDetails; a failure to bind or to
 * open A throws, while a detail table that cannot be opened is left null. Details follow A through
 * aSource_, or go through a WAR table of their own when variants are on. Close frees the tables
 * and remembers the row, and the table getters bring both back through Reopen.
 */
#include "DBMotors.h"

#include "DBCalcFields.h"
#include "MotBaseInfo.h"
#include "Producent.h"

#include <QFileInfo>

TDBMotors::TDBMotors(TComponent* owner) : TZadComponent(owner) {}

// Open is virtual, but a call from a constructor runs this class's version, so a derived class
// cannot change the opening here.
TDBMotors::TDBMotors(TComponent* owner, TProducent* producent) : TZadComponent(owner)
{
    producent_ = producent;
    Open();
}

TDBMotors::~TDBMotors() = default;

void TDBMotors::BindProducent(TProducent* producent)
{
    producent_ = producent;
    info_ = producent ? dynamic_cast<TMotBaseInfo*>(producent->GetBaseInfo(QStringLiteral("MOTORS"))) : nullptr;
    // By now producent_ already holds the new maker and info_ is null, so a caller that catches
    // this still has the maker bound.
    if (!info_)
        throw EDatabaseError(QStringLiteral("Producent %1 nie ma bazy silników")
                                 .arg(producent ? producent->GetIdent() : QString()));
    // An empty path of the variants table switches the variants off.
    variants_ = info_->Ini().ReadBool(QStringLiteral("MAIN"), QStringLiteral("Warianty"), false)
        && !info_->Ini().ReadString(QStringLiteral("FILES"), QStringLiteral("WAR"), {}).isEmpty();
    warPath_ = variants_ ? info_->GetFilePath(QStringLiteral("WAR")) : QString();
}

void TDBMotors::GetTableFile(const QString& letter, QString& dir, QString& name) const
{
    const QFileInfo fi(info_ ? info_->GetFilePath(letter) : QString());
    dir = fi.path();
    name = fi.fileName();
}

void TDBMotors::Open()
{
    BindProducent(producent_);
    QString dir, name;
    // A comes first because without variants the other linked tables take aSource_ as their
    // master, and OpenA is what sets it.
    GetTableFile(QStringLiteral("A"), dir, name);
    OpenA(dir, name);
    GetTableFile(QStringLiteral("H"), dir, name);
    h_ = OpenH(dir, name, false);
    OpenDetails();
}

void TDBMotors::OpenDetails()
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
    // There may be no A yet: a copy can bind its maker before it is given its rows.
    if (a_)
        a_->OnCalcFields = [this](TDataSet*) { CalcFieldsA(); };
    LinkVariants();
}

TTable* TDBMotors::NewTable(const QString& dir, const QString& name, const QString& index)
{
    auto* table = new TTable(this);
    table->SetDatabaseName(dir);
    table->SetTableName(name);
    table->SetIndexName(index);
    return table;
}

void TDBMotors::OpenA(const QString& dir, const QString& name)
{
    auto* table = new TTable(this);
    table->SetDatabaseName(dir);
    table->SetTableName(name);
    try {
        AddMassAndNominalCalcFields(table);
        table->Open();
    } catch (...) {
        // a_ is set only after a successful open, so a failed table is freed here and never
        // becomes the current A.
        delete table;
        throw;
    }
    SetTableA(table);
}

void TDBMotors::SetTableA(TDataSet* table)
{
    a_ = table;
    // The source is created once and then pointed at each new A, so details that have it as master
    // follow the new table without being linked again.
    if (!aSource_)
        aSource_ = new TDataSource(this);
    aSource_->SetDataSet(table);
}

void TDBMotors::SetTableH(TDataSet* table) { h_ = table; }

TTable* TDBMotors::OpenDetail(TLink link, const QString& dir, const QString& name, bool standalone)
{
    // Indexed by TLink, so the order must match the enum. The name serves as both index and master
    // field: lkT gives TYP_ID.
    static const char* const fields[] = {"H_ID", "G_ID", "M_ID", "TYP_ID"};
    const QString field = QLatin1String(fields[link]);
    TTable* table = nullptr;
    try {
        table = NewTable(dir, name, field);
        // With variants on, the detail opens without a master and LinkVariants chooses one later;
        // with variants off it follows A at once. A standalone table gets no master at all. An
        // EDatabaseError from the WAR table also ends in nullptr.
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

void TDBMotors::OpenVariantTable(TLink link)
{
    // Each link opens WAR separately, because each cursor has to follow a different key field of
    // the same motor.
    auto* war = new TTable(this);
    war->SetTableName(warPath_);
    auto* source = new TDataSource(this);
    source->SetDataSet(war);
    try {
        war->SetIndexName(QStringLiteral("ID"));
        war->Open();
    } catch (...) {
        delete source;
        delete war;
        throw;
    }
    war_[link] = war;
    warSource_[link] = source;
}

TTable* TDBMotors::OpenH(const QString& dir, const QString& name, bool standalone)
{
    return OpenDetail(lkH, dir, name, standalone);
}

TTable* TDBMotors::OpenG(const QString& dir, const QString& name, bool standalone)
{
    return OpenDetail(lkG, dir, name, standalone);
}

void TDBMotors::OpenM(const QString& dir, const QString& name) { m_ = OpenDetail(lkM, dir, name, false); }

void TDBMotors::OpenT(const QString& dir, const QString& name) { t_ = OpenDetail(lkT, dir, name, false); }

void TDBMotors::OpenB(const QString& dir, const QString& name)
{
    TTable* table = nullptr;
    try {
        table = NewTable(dir, name, QStringLiteral("ID"));
        table->Open();
    } catch (const EDatabaseError&) {
        delete table;
        table = nullptr;
    }
    b_ = table;
}

void TDBMotors::CalcFieldsA()
{
    TField* masa = a_->FindField(QStringLiteral("MASA"));
    // Only a calculated MASA is filled in, so a column stored in A keeps its own value. Without a
    // current row in G the result is 0.
    if (!masa || masa->FieldKind() != fkCalculated)
        return;
    const TField* gMasa = g_ && g_->Active() && !g_->IsEmpty() ? g_->FindField(QStringLiteral("MASA")) : nullptr;
    masa->SetValue(gMasa ? gMasa->AsFloat() : 0.0);
}

void TDBMotors::AddCalcField(const QString& fieldName, const QString& displayLabel)
{
    if (a_)
        AddFloatCalcField(a_, fieldName, displayLabel);
}

void TDBMotors::FreeVariantTables()
{
    for (TLink link : {lkT, lkM, lkG, lkH}) {
        delete war_[link];
        delete warSource_[link];
    }
}

void TDBMotors::FreeRows()
{
    delete aSource_;
    delete h_;
    delete a_;
}

void TDBMotors::Close()
{
    if (closed_)
        return;
    closed_ = true;
    // Taken before anything is freed, since the bookmark can only come from an open A.
    bookmark_ = a_ && a_->Active() ? a_->GetBookmark() : TBookmark();
    FreeVariantTables();
    delete b_;
    delete t_;
    delete m_;
    delete g_;
    FreeRows();
}

void TDBMotors::Reopen()
{
    if (!closed_)
        return;
    Open();
    // Cleared only after Open returns: if it throws, the object stays closed and the next getter
    // tries again.
    closed_ = false;
    if (a_ && !bookmark_.isEmpty() && a_->BookmarkValid(bookmark_))
        a_->GotoBookmark(bookmark_);
    // The links made in Open were for the row A stood on then; after the jump to the bookmark the
    // keys may differ.
    LinkVariants();
}

TDataSet* TDBMotors::GetA()
{
    // Does nothing unless the database is closed. Close deletes the tables, so callers should ask
    // again rather than keep a pointer across it.
    Reopen();
    return a_;
}

TDataSet* TDBMotors::GetH()
{
    Reopen();
    return h_;
}

TTable* TDBMotors::GetG()
{
    Reopen();
    return g_;
}

TTable* TDBMotors::GetM()
{
    Reopen();
    return m_;
}

TTable* TDBMotors::GetT()
{
    Reopen();
    return t_;
}

TTable* TDBMotors::GetB()
{
    Reopen();
    return b_;
}

QString TDBMotors::GetProdId() const { return producent_ ? producent_->GetIdent() : QString(); }

TField* TDBMotors::FindField(const QString& name)
{
    const int dot = name.indexOf(u'.');
    // Exactly one letter must precede the dot: "g.MASA" looks up MASA in G, while "MASA" and
    // "AB.MASA" give nullptr.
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
