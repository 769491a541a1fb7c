#pragma once
// Access to one maker's fittings database: table A (groups and elements)
// with the curve, drawing, type and picture tables of its elements. Every
// pipeline element taken from the database keeps a clone of its own.
#include "Component.h"
#include "DataSet.h"
#include "DataSource.h"
#include "Table.h"

#include <QPointer>

class TPipesBaseInfo;
class TProducent;

// The element rows of one group, as the fittings windows show them: At2 is
// the group number and At1 is not a number. A dataset without the fields
// At1 and At2 is not filtered.
TRecordPredicate PipeElementFilter(const QString& groupNumber);

class TDBArmatura : public TComponent {
    Q_OBJECT
public:
    // Opens the maker's tables A, H, G, T and B; EDatabaseError when the
    // maker has no fittings database or its table A does not open.
    TDBArmatura(TComponent* owner, TProducent* producent);
    // An accessor of its own on source's maker and files, unfiltered, on
    // source's current element.
    static TDBArmatura* CreateCopy(TComponent* owner, TDBArmatura* source);
    TDBArmatura* Clone(TComponent* owner) { return CreateCopy(owner, this); }

    virtual void OpenA(const QString& dir, const QString& name);
    virtual void OpenH(const QString& dir, const QString& name);
    virtual void OpenG(const QString& dir, const QString& name);
    virtual void OpenT(const QString& dir, const QString& name);
    virtual void OpenB(const QString& dir, const QString& name);
    virtual void GetTableFile(const QString& letter, QString& dir, QString& name) const;
    virtual void Prepare() {}

    TTable* GetA() const { return a_; }
    TDataSource* GetASource() const { return aSource_; }
    // nullptr for a table that did not open.
    TTable* GetH() const { return h_; }
    TTable* GetG() const { return g_; }
    TTable* GetT() const { return t_; }
    TTable* GetB() const { return b_; }
    QString GetProdId() const { return ident_; }
    TProducent* Producent() const { return producent_; }
    TPipesBaseInfo* BaseInfo() const { return info_; }

private:
    explicit TDBArmatura(TComponent* owner);
    void Bind(TProducent* producent, TPipesBaseInfo* info);
    void SetTableA(TTable* table);
    TTable* OpenDetail(const QString& dir, const QString& name, const QString& index, bool linked);
    void CopyA(const TTable* source);
    void CopyDetails(const TDBArmatura* source);

    TProducent* producent_ = nullptr;
    TPipesBaseInfo* info_ = nullptr;
    QString ident_;
    QPointer<TTable> a_;
    QPointer<TDataSource> aSource_;
    QPointer<TTable> h_, g_, t_, b_;
};
