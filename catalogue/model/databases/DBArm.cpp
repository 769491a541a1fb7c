/*
 * Opens one maker's fittings tables and ties H, G and T to the current row of table A through one
 * data source. Table A therefore has to be opened first. A failure to open A is raised, while a
 * detail table may stay null. A copy repeats these steps with the table names of an existing
 * accessor and gets tables of its own.
 */
#include "databases/DBArm.h"

#include "databases/DBCalcFields.h"
#include "databases/TableFile.h"
#include "makers/PipInfoU.h"
#include "makers/Producent.h"

TRecordPredicate PipeElementFilter(const QString& groupNumber)
{
    // Captured by value, since the predicate outlives this call.
    return [groupNumber](TDataSet& ds) {
        const TField* at1 = ds.FindField(QStringLiteral("AT1"));
        const TField* at2 = ds.FindField(QStringLiteral("AT2"));
        if (!at1 || !at2)
            return true;
        // AT2 is trimmed but groupNumber is not, so it must come without outer spaces: "12"
        // matches " 12 ".
        return at2->AsString().trimmed() == groupNumber && PipeGroupNumber(at1->AsString()).isEmpty();
    };
}

TDBArmatura::TDBArmatura(TComponent* owner) : TComponent(owner) {}

TDBArmatura::TDBArmatura(TComponent* owner, TProducent* producent) : TComponent(owner)
{
    // A null producer and one without a PIPES base end in the same exception.
    auto* info = producent ? dynamic_cast<TPipesBaseInfo*>(producent->GetBaseInfo(QStringLiteral("PIPES"))) : nullptr;
    if (!info)
        throw EDatabaseError(QStringLiteral("Producent %1 nie ma bazy armatury")
                                 .arg(producent ? producent->GetIdent() : QString()));
    // GetTableFile reads info_, so Bind comes first. During construction the virtual calls below
    // run this class's versions, not a subclass's override.
    Bind(producent, info);
    QString dir, name;
    GetTableFile(QStringLiteral("A"), dir, name);
    OpenA(dir, name);
    GetTableFile(QStringLiteral("H"), dir, name);
    OpenH(dir, name);
    GetTableFile(QStringLiteral("G"), dir, name);
    OpenG(dir, name);
    GetTableFile(QStringLiteral("T"), dir, name);
    OpenT(dir, name);
    GetTableFile(QStringLiteral("B"), dir, name);
    OpenB(dir, name);
}

void TDBArmatura::Bind(TProducent* producent, TPipesBaseInfo* info)
{
    producent_ = producent;
    info_ = info;
    ident_ = producent ? producent->GetIdent() : QString();
}

void TDBArmatura::GetTableFile(const QString& letter, QString& dir, QString& name) const
{
    GetDescribedTableFile(info_, letter, dir, name);
}

void TDBArmatura::SetTableA(TTable* table)
{
    a_ = table;
    // Made once and then pointed at the new table, so details linked to it keep their master
    // source.
    if (!aSource_)
        aSource_ = new TDataSource(this);
    aSource_->SetDataSet(table);
}

void TDBArmatura::OpenA(const QString& dir, const QString& name)
{
    auto* table = new TTable(this);
    table->SetDatabaseName(dir);
    table->SetTableName(name);
    try {
        table->Open();
    } catch (...) {
        // The failed table is deleted before it reaches a_, which keeps its former value.
        delete table;
        throw;
    }
    SetTableA(table);
}

TTable* TDBArmatura::OpenDetail(const QString& dir, const QString& name, const QString& index, bool linked)
{
    if (!linked)
        return OpenTableOrNull(this, dir, name, index);
    // One name serves both sides of the link: for H, H_ID is the index of the detail table and the
    // master field in A.
    return OpenTableOrNull(this, dir, name, index, [this, &index](TTable& table) {
        table.SetMasterSource(aSource_);
        table.SetMasterFields(index);
    });
}

void TDBArmatura::OpenH(const QString& dir, const QString& name)
{
    h_ = OpenDetail(dir, name, QStringLiteral("H_ID"), true);
}

void TDBArmatura::OpenG(const QString& dir, const QString& name)
{
    g_ = OpenDetail(dir, name, QStringLiteral("G_ID"), true);
}

void TDBArmatura::OpenT(const QString& dir, const QString& name)
{
    t_ = OpenDetail(dir, name, QStringLiteral("TYP_ID"), true);
}

void TDBArmatura::OpenB(const QString& dir, const QString& name)
{
    // Not linked, so B does not follow the current row of A.
    b_ = OpenDetail(dir, name, QStringLiteral("ID"), false);
}

TDBArmatura* TDBArmatura::CreateCopy(TComponent* owner, TDBArmatura* source)
{
    // Frees the half-built copy if a step throws. The constructor is private, which rules out
    // make_unique.
    std::unique_ptr<TDBArmatura> copy(new TDBArmatura(owner));
    copy->Bind(source->producent_, source->info_);
    copy->CopyA(source->a_);
    copy->CopyDetails(source);
    return copy.release();
}


void TDBArmatura::CopyA(const TTable* source)
{
    if (!source)
        throw EDatabaseError(QStringLiteral("Baza armatury bez tabeli A"));
    auto a = std::make_unique<TTable>(this);
    a->SetDatabaseName(source->DatabaseName());
    a->SetTableName(source->TableName());
    // Added while the table is still closed, as a dataset takes new fields only then.
    AddMassAndNominalCalcFields(a.get());
    a->Open();
    // An inactive or empty source has no current record, so the copy then stays where Open left
    // it.
    if (source->Active() && !source->IsEmpty())
        a->SetRecNo(source->RecNo());
    SetTableA(a.release());
}

void TDBArmatura::CopyDetails(const TDBArmatura* source)
{
    // Tables the source lacks stay null in the copy. CopyA must have run, because the links need
    // aSource_.
    if (source->h_)
        OpenH(source->h_->DatabaseName(), source->h_->TableName());
    if (source->g_)
        OpenG(source->g_->DatabaseName(), source->g_->TableName());
    if (source->t_)
        OpenT(source->t_->DatabaseName(), source->t_->TableName());
    if (source->b_)
        OpenB(source->b_->DatabaseName(), source->b_->TableName());
}
