#pragma once
// Access to one maker's motor database: the tables its "MOTORS" description
// names, linked to the current motor directly or through the variants table.
#include "DataSet.h"
#include "DataSource.h"
#include "Table.h"
#include "ZadComponent.h"

#include <QPointer>
#include <array>

class TMotBaseInfo;
class TProducent;

class TDBMotors : public TZadComponent {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDBMotors(TComponent* owner = nullptr);
    // Opens the maker's motor tables; EDatabaseError when the maker has no
    // motor database or its table A cannot be opened.
    TDBMotors(TComponent* owner, TProducent* producent);
    ~TDBMotors() override;

    virtual void NotifyDataSet(TDataSet*) {}
    virtual void OpenA(const QString& dir, const QString& name);
    virtual void OpenM(const QString& dir, const QString& name);
    virtual void OpenT(const QString& dir, const QString& name);
    virtual void OpenB(const QString& dir, const QString& name);
    virtual void GetTableFile(const QString& letter, QString& dir, QString& name) const;
    virtual void Open();
    // nullptr when the table cannot be opened.
    virtual TTable* OpenH(const QString& dir, const QString& name, bool standalone);
    virtual TTable* OpenG(const QString& dir, const QString& name, bool standalone);
    virtual void Prepare() {}
    virtual void Close();
    virtual void Reopen();

    // The tables, reopened first when closed; nullptr for a table that did not open.
    TDataSet* GetA();
    TDataSet* GetH();
    TTable* GetG();
    TTable* GetM();
    TTable* GetT();
    TTable* GetB();
    QString GetProdId() const;
    TProducent* Producent() const { return producent_; }
    TMotBaseInfo* BaseInfo() const { return info_; }
    bool Closed() const { return closed_; }
    bool VariantsOn() const { return variants_; }
    // Whether the current motor links that field ("H_ID", "G_ID", "M_ID",
    // "TYP_ID") through the variants table.
    bool LinkedThroughVariants(const QString& linkField) const;

    // "X.FIELD" of table A, B, G, H, M or T; nullptr when there is none.
    TField* FindField(const QString& name);
    // A calculated float field of table A (which must be closed).
    void AddCalcField(const QString& fieldName, const QString& displayLabel);

    // Links the detail tables to the current motor: through the variants
    // table for a key "@...", to another variant table for "$G", "$M", "$T".
    void LinkVariants();

protected:
    enum TLink { lkH, lkG, lkM, lkT, lkCount };

    // Maker, description and variants setting from the maker's "MOTORS" description.
    void BindProducent(TProducent* producent);
    // Opens G, M, T and B of the maker beside the rows of A and H.
    void OpenDetails();
    void SetTableA(TDataSet* table);
    void SetTableH(TDataSet* table);
    TDataSet* TableA() const { return a_; }
    TDataSet* TableH() const { return h_; }
    // Frees A and H with the other tables; a copy keeps its own rows.
    virtual void FreeRows();

private:
    TTable* NewTable(const QString& dir, const QString& name, const QString& index);
    TTable* OpenDetail(TLink link, const QString& dir, const QString& name, bool standalone);
    void OpenVariantTable(TLink link);
    void FreeVariantTables();
    TDataSet* Detail(TLink link) const;
    TDataSource* VariantSource(QChar letter) const;
    void LinkVariant(TLink link);
    void CalcFieldsA();

    TProducent* producent_ = nullptr;
    TMotBaseInfo* info_ = nullptr;
    QPointer<TDataSet> a_, h_;
    QPointer<TTable> g_, m_, t_, b_;
    QPointer<TDataSource> aSource_;
    bool variants_ = false;
    QString warPath_;
    std::array<QPointer<TTable>, lkCount> war_;
    std::array<QPointer<TDataSource>, lkCount> warSource_;
    std::array<bool, lkCount> linked_{};
    bool variantsLinked_ = false;
    bool closed_ = false;
    TBookmark bookmark_;
};
