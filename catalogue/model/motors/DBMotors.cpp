/*
 * Supplies the motor-specific parts of the table handling in TDBTables: which description to use,
 * whether variants exist, and how calculated fields are filled. Opening goes through the base
 * class, which calls back into these overrides.
 */
#include "motors/DBMotors.h"

#include "databases/DBCalcFields.h"
#include "makers/MotBaseInfo.h"
#include "makers/Producent.h"

TDBMotors::TDBMotors(TComponent* owner) : TDBTables(owner) {}

// Open runs inside the constructor, so overrides of a class derived from this one are not yet in
// effect.
TDBMotors::TDBMotors(TComponent* owner, TProducent* producent) : TDBTables(owner, producent)
{
    Open();
}

TDBMotors::~TDBMotors() = default;

TBaseInfo* TDBMotors::FindDescription(TProducent* producent) const
{
    // A null maker, a maker without the description and a description of another class all end in
    // the exception below.
    auto* info = producent ? dynamic_cast<TMotBaseInfo*>(producent->GetBaseInfo(QStringLiteral("MOTORS"))) : nullptr;
    if (!info)
        throw EDatabaseError(QStringLiteral("Producent %1 nie ma bazy silników")
                                 .arg(producent ? producent->GetIdent() : QString()));
    return info;
}

bool TDBMotors::NamesVariantsTable(const TBaseInfo& info) const
{
    return !info.Ini().ReadString(QStringLiteral("FILES"), QStringLiteral("WAR"), {}).isEmpty();
}

// The unchecked cast relies on FindDescription, which lets nothing but a TMotBaseInfo through.
TMotBaseInfo* TDBMotors::BaseInfo() const { return static_cast<TMotBaseInfo*>(Description()); }

bool TDBMotors::LinkedThroughVariants(const QString& linkField) const
{
    // The field name is matched without regard to case against the links from lkH on; an unknown
    // name gives false.
    for (int link = lkH; link < lkCount; ++link)
        if (linkField.compare(LinkField(TLink(link)), Qt::CaseInsensitive) == 0)
            return LinkedThroughGroup(TLink(link));
    return false;
}

void TDBMotors::AddCalcFields() { AddMassAndNominalCalcFields(TableA()); }

// Motors fill only MASA; QnJedn and HnJedn stay empty.
void TDBMotors::DetailsOpened()
{
    if (TDataSet* a = TableA())
        a->OnCalcFields = [this](TDataSet*) { CalcFieldsA(); };
}

void TDBMotors::CalcFieldsA()
{
    TField* masa = TableA()->FindField(QStringLiteral("MASA"));
    // A MASA stored in the table itself is left untouched.
    if (!masa || masa->FieldKind() != fkCalculated)
        return;
    // Each row reads its own dimension record: the linked table G stands on
    // the current motor while a grid reads the others.
    const TTable* g = RowDetail(lkG);
    const TField* gMasa = g ? g->FindField(QStringLiteral("MASA")) : nullptr;
    masa->SetValue(gMasa ? gMasa->AsFloat() : 0.0);
}

void TDBMotors::AddCalcField(const QString& fieldName, const QString& displayLabel)
{
    if (TDataSet* a = TableA())
        AddFloatCalcField(a, fieldName, displayLabel);
}
