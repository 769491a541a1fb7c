#pragma once
// An in-memory copy of one pump's rows (its row of table A and its curve
// records of table H), with the maker's other tables open beside it. A pump
// that outlives the cursor of the maker's tables holds one; it is streamed
// inside the pump.
//
// A copy made of a maker's database keeps the rows packed and makes its
// tables of them when first asked for: a search keeps thousands of pumps
// whose tables are seldom looked at.
#include "databases/DBPompy.h"
#include "databases/DBTablesCopy.h"

#include <memory>

class TDBPompyCopy : public TDBTablesCopy<TDBPompy> {
    Q_OBJECT
    Q_PROPERTY(TMemDataSet* MA READ GetMA WRITE SetMA)
    Q_PROPERTY(TMemDataSet* MH READ GetMH WRITE SetMH)
    Q_PROPERTY(QString ProdId READ GetProdId WRITE SetProdId)
public:
    // The streaming constructor: the tables arrive from the stream.
    Q_INVOKABLE explicit TDBPompyCopy(TComponent* owner = nullptr);
    ~TDBPompyCopy() override;
    // A copy of source's current pump.
    static TDBPompyCopy* CreateCopy(TComponent* owner, TDBPompy* source);
    // The rows are still packed (for tests).
    bool RowsPacked() const { return packed_ != nullptr; }

protected:
    void EnsureRows() const override;

private:
    struct TPackedRows;
    // The definitions of source's fields a copy's table holds, shared by the
    // copies made of one opening of source.
    static const TDefsOfSource& SharedDefs(TDefsOfSource& cache, TDataSet* source);
    void UnpackRows(const TPackedRows& rows);
    TMemDataSet* NewMemTable(const QString& name, const TFieldDefs& defs);

    std::unique_ptr<TPackedRows> packed_;
};
