#pragma once
// Access to one maker's motor database: the tables its "MOTORS" description
// names, linked to the current motor directly or through the variants table.
#include "databases/DBTables.h"

class TMotBaseInfo;

class TDBMotors : public TDBTables {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDBMotors(TComponent* owner = nullptr);
    // Opens the maker's motor tables; EDatabaseError when the maker has no
    // motor database or its table A cannot be opened.
    TDBMotors(TComponent* owner, TProducent* producent);
    ~TDBMotors() override;

    virtual void NotifyDataSet(TDataSet*) {}

    TMotBaseInfo* BaseInfo() const;
    // Whether the current motor links that field ("H_ID", "G_ID", "M_ID",
    // "TYP_ID") through the variants table.
    bool LinkedThroughVariants(const QString& linkField) const;

    // A calculated float field of table A (which must be closed).
    void AddCalcField(const QString& fieldName, const QString& displayLabel);

protected:
    TBaseInfo* FindDescription(TProducent* producent) const override;
    // An empty path of the variants table switches the variants off.
    bool NamesVariantsTable(const TBaseInfo& info) const override;
    void AddCalcFields() override;
    void DetailsOpened() override;

private:
    void CalcFieldsA();
};
