#pragma once
// Access to one maker's pump database: the tables its "PUMPS" description
// names, the detail tables linked to the current pump (directly or through
// variant groups) and the calculated columns of the pump table.
#include "DataSet.h"
#include "DataSource.h"
#include "Table.h"
#include "ZadComponent.h"

#include <QPointer>
#include <array>

class TDBPompyCopy;
class TProducent;
class TPumpsBaseInfo;

class TDBPompy : public TZadComponent {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDBPompy(TComponent* owner = nullptr);
    // Opens the maker's pump tables; EDatabaseError when table A cannot be opened.
    TDBPompy(TComponent* owner, TProducent* producent);
    ~TDBPompy() override;

    virtual void DataSetNotify(TDataSet* dataSet);
    virtual void OpenA(const QString& dir, const QString& name);
    virtual void OpenM(const QString& dir, const QString& name);
    virtual void OpenT(const QString& dir, const QString& name);
    virtual void OpenB(const QString& dir, const QString& name);
    virtual void GetTableFile(const QString& letter, QString& dir, QString& name) const;
    virtual void Open();
    // nullptr when the table cannot be opened.
    virtual TTable* OpenH(const QString& dir, const QString& name, bool standalone);
    virtual TTable* OpenG(const QString& dir, const QString& name, bool standalone);
    // Links the detail tables to the current pump; run after moving to another pump.
    virtual void Prepare();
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
    TPumpsBaseInfo* BaseInfo() const { return info_; }

    bool Bof();
    bool Eof();
    void Last();
    void Next();
    void Prior();

    // The current pump's characteristic records.
    bool EofH();
    void FirstH();
    void NextH();
    // Rows of the variant groups the current pump links M, T and G through.
    bool VariantsEof() const;
    void NextVariant();

    // "letter.FIELD" of table A, B, G, H, M or T; nullptr when there is none.
    TField* FindField(const QString& name);
    TDBPompyCopy* CopyAsMemory(TComponent* owner);
    // A second database of the same maker, to look up another pump without
    // moving this one.
    TDBPompy* GetLookupDB();
    // A table of that letter, not linked: H and G owned by this database,
    // any other one owned by the caller; nullptr when it cannot be opened.
    TTable* OpenDetachedTable(const QString& letter);

    void LinkVariants();
    // Variant groups are on for this maker; the current pump links its
    // motor (M) through such a group.
    bool VariantsOn() const { return variants_; }
    bool MotorLinkedThroughGroup() const { return linked_[lkM]; }

protected:
    friend class TDBPompyCopy;   // copies another database's current rows
    enum TLink { lkH, lkG, lkM, lkT, lkCount };

    // Maker, description and variant setting, from the maker's "PUMPS" description.
    void BindProducent(TProducent* producent);
    // Opens G, M, T and B of the maker beside the rows held.
    void OpenDetails();
    void SetTableA(TDataSet* table);
    void SetTableH(TDataSet* table);
    // Frees A and H with the other tables; a copy keeps its own rows.
    virtual void FreeRows();
    TDataSource* ASource() const { return aSource_; }
    bool LinkedThroughGroup(TLink link) const { return linked_[link]; }
    TTable* VariantTable(TLink link) const { return war_[link]; }

private:
    TTable* NewTable(const QString& dir, const QString& name, const QString& index);
    TTable* OpenDetail(TLink link, const QString& dir, const QString& name, bool standalone);
    void OpenVariantTable(TLink link);
    void FreeVariantTables();
    TDataSet* Detail(TLink link) const;
    TDataSource* VariantSource(QChar letter) const;
    void LinkVariant(TLink link);
    void AddFloatCalcField(const QString& name, const QString& displayLabel, const QString& editFormat);
    void AddStringCalcField(const QString& name, const QString& displayLabel);
    void AddCalcFields();
    void CalcFieldsA();

    TProducent* producent_ = nullptr;
    TPumpsBaseInfo* info_ = nullptr;
    QPointer<TDataSet> a_, h_;
    QPointer<TTable> g_, m_, t_, b_;
    QPointer<TDataSource> aSource_;
    bool variants_ = false;
    QString warPath_;
    std::array<QPointer<TTable>, lkCount> war_;
    std::array<QPointer<TDataSource>, lkCount> warSource_;
    std::array<bool, lkCount> linked_{};
    bool closed_ = false;
    TBookmark bookmark_;
    QPointer<TDBPompy> lookup_;
};
