#pragma once
// One maker's set of tables of a kind of database (pumps, motors): A with
// one row per item, its detail tables H, G, M and T linked on their link
// fields (directly or through the variants table WAR), and the pictures B.
#include "DataSet.h"
#include "DataSource.h"
#include "Table.h"
#include "ZadComponent.h"

#include <QPointer>
#include <array>

class TBaseInfo;
class TProducent;

class TDBTables : public TZadComponent {
    Q_OBJECT
public:
    explicit TDBTables(TComponent* owner = nullptr);
    ~TDBTables() override;

    virtual void OpenA(const QString& dir, const QString& name);
    virtual void OpenM(const QString& dir, const QString& name);
    virtual void OpenT(const QString& dir, const QString& name);
    virtual void OpenB(const QString& dir, const QString& name);
    virtual void GetTableFile(const QString& letter, QString& dir, QString& name) const;
    virtual void Open();
    // nullptr when the table cannot be opened.
    virtual TTable* OpenH(const QString& dir, const QString& name, bool standalone);
    virtual TTable* OpenG(const QString& dir, const QString& name, bool standalone);
    // Readies the detail tables for the current row of A; run after moving
    // to another one. Nothing to do unless the database says otherwise.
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
    bool Closed() const { return closed_; }
    bool VariantsOn() const { return variants_; }

    // "letter.FIELD" of table A, B, G, H, M or T; nullptr when there is none.
    TField* FindField(const QString& name);

    // Links the detail tables to the current row of A: through the variants
    // table for a key "@...", to another variant table for "$G", "$M", "$T".
    void LinkVariants();

protected:
    enum TLink { lkH, lkG, lkM, lkT, lkCount };
    static QString LinkField(TLink link);

    // Keeps the maker; the derived database opens its tables.
    TDBTables(TComponent* owner, TProducent* producent);

    // The maker's description of this kind of database; EDatabaseError when
    // the maker has none.
    virtual TBaseInfo* FindDescription(TProducent* producent) const = 0;
    // Whether the description names a variants table.
    virtual bool NamesVariantsTable(const TBaseInfo& info) const = 0;
    // Calculated fields of table A, added while it is still closed.
    virtual void AddCalcFields() = 0;
    // Open opens G, M, T and B as OpenDetailsOnFirstUse says, unless the
    // maker's variant groups link them (and H) at once.
    bool detailsOnFirstUse_ = false;
    // Run when G, M, T and B have opened beside the rows of A and H.
    virtual void DetailsOpened() {}
    // The variant group whose current row a group key "@..." follows
    // (lkG, lkM or lkT), or -1 when the group follows the row of A.
    virtual int GroupMasterLink(const QString& key) const;
    // lkG, lkM or lkT for the letter "G", "M" or "T" of a key; -1 for any other.
    static int VariantLink(QChar letter);

    // Maker, description and variants setting from the maker's description.
    void BindProducent(TProducent* producent);
    TBaseInfo* Description() const { return info_; }
    // Opens G, M, T and B of the maker beside the rows held.
    void OpenDetails();
    // G, M, T and B each open when first asked for (all of them at once for
    // a maker with variant groups, which link them to each other). No
    // DetailsOpened runs for them.
    void OpenDetailsOnFirstUse() { pending_.fill(true); }
    void SetTableA(TDataSet* table);
    void SetTableH(TDataSet* table);
    // Frees A and H with the other tables; a copy keeps its own rows.
    virtual void FreeRows();

    // A copy that makes its rows of A and H when first asked for makes them
    // here; every way to the tables or their links comes here first.
    virtual void EnsureRows() const {}
    // The tables as they are, without reopening.
    TDataSet* TableA() const { EnsureRows(); return a_; }
    TDataSet* TableH() const { EnsureRows(); return h_; }
    // The source the detail tables follow table A through, made when first needed.
    TDataSource* ASource() const;
    bool LinkedThroughGroup(TLink link) const { EnsureRows(); return linked_[link]; }
    TTable* VariantTable(TLink link) const { EnsureRows(); return war_[link]; }
    // A table of that detail kind of its own, not linked to A, opened on
    // the first request; nullptr when it cannot be opened.
    TTable* LookupTable(TLink link);
    // The record of that detail kind that belongs to the row of A being
    // read, in the table LookupTable gives: a grid reads rows that are not
    // current while the linked tables stay on the current one. Through a
    // variant group it is the group's first variant, as LinkVariants links
    // it. nullptr when the row has none or the table does not open.
    TTable* RowDetail(TLink link);

private:
    TTable* OpenDetail(TLink link, const QString& dir, const QString& name, bool standalone);
    void OpenVariantTable(TLink link);
    void FreeVariantTables();
    TDataSet* Detail(TLink link) const;
    void LinkVariant(TLink link);
    TDataSource* GroupMaster(const QString& key) const;
    // The variant group whose current row a key "$X" takes its detail key
    // from; -1 for any other key.
    static int DollarLink(const QString& key);
    // A's link field of the row being read, as a string.
    QString RowKey(TLink link) const;
    // The detail key RowDetail looks up; field's key in the first row of
    // the variant group that group's key names. depth stops groups that
    // name each other.
    QVariant RowDetailKey(TLink link);
    QString FirstVariantKey(TLink group, TLink field, int depth);
    enum TDetail { dtG, dtM, dtT, dtB, dtCount };
    void OpenPending(TDetail detail);

    TProducent* producent_ = nullptr;
    TBaseInfo* info_ = nullptr;
    QPointer<TDataSet> a_, h_;
    QPointer<TTable> g_, m_, t_, b_;
    mutable QPointer<TDataSource> aSource_;
    bool variants_ = false;
    QString warPath_;
    std::array<QPointer<TTable>, lkCount> war_;
    std::array<QPointer<TTable>, lkCount> lookup_;
    QPointer<TTable> lookupWar_;   // RowDetail's own variants table, opened when first needed
    std::array<QPointer<TDataSource>, lkCount> warSource_;
    std::array<bool, lkCount> linked_{};
    bool closed_ = false;
    std::array<bool, dtCount> pending_{};
    TBookmark bookmark_;
};
