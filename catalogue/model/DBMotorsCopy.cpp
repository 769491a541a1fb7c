/*
 * Holds A and H as tables handed in from outside and opens only G, M, T and B from the maker's
 * files. Setting ProdId, or calling Open, leads to BindMaker.
 */
#include "DBMotorsCopy.h"

#include "ClassRegistry.h"
#include "Producenci.h"

namespace {

const TClassRegistration<TDBMotorsCopy> registration;

} // namespace

TDBMotorsCopy::TDBMotorsCopy(TComponent* owner) : TDBMotors(owner)
{
    // Creates the data source even without rows, so that details can be linked to it before MA
    // arrives.
    SetTableA(nullptr);
}

void TDBMotorsCopy::SetMA(TMemDataSet* table)
{
    TDataSet* old = GetMA();
    if (old == table)
        return;
    // The copy frees the table it replaces.
    delete old;
    SetTableA(table);
    if (table)
        table->Open();
}

void TDBMotorsCopy::SetMH(TMemDataSet* table)
{
    TDataSet* old = GetMH();
    if (old == table)
        return;
    delete old;
    SetTableH(table);
    if (table)
        table->Open();
}

QString TDBMotorsCopy::GetProdId() const { return Producent() ? Producent()->GetIdent() : prodId_; }

void TDBMotorsCopy::SetProdId(const QString& ident)
{
    prodId_ = ident;
    BindMaker(ProducenciList().FindProducent(ident));
}

void TDBMotorsCopy::BindMaker(TProducent* producent)
{
    if (producent)
        prodId_ = producent->GetIdent();
    try {
        BindProducent(producent);
    } catch (const EDatabaseError&) {
        return;   // no maker or no motor database: the copy keeps its own rows only
    }
    OpenDetails();
}

void TDBMotorsCopy::Open() { BindMaker(Producent()); }

void TDBMotorsCopy::Loaded()
{
    TDBMotors::Loaded();
    // Links again now that loading is complete, because the details may have been opened before A
    // had its rows.
    LinkVariants();
}
