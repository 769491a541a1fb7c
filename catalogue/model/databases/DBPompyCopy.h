#pragma once
// An in-memory copy of one pump's rows (its row of table A and its curve
// records of table H), with the maker's other tables open beside it. A pump
// that outlives the cursor of the maker's tables holds one; it is streamed
// inside the pump.
#include "databases/DBPompy.h"
#include "databases/DBTablesCopy.h"

class TDBPompyCopy : public TDBTablesCopy<TDBPompy> {
    Q_OBJECT
    Q_PROPERTY(TMemDataSet* MA READ GetMA WRITE SetMA)
    Q_PROPERTY(TMemDataSet* MH READ GetMH WRITE SetMH)
    Q_PROPERTY(QString ProdId READ GetProdId WRITE SetProdId)
public:
    // The streaming constructor: the tables arrive from the stream.
    Q_INVOKABLE explicit TDBPompyCopy(TComponent* owner = nullptr);
    // A copy of source's current pump.
    static TDBPompyCopy* CreateCopy(TComponent* owner, TDBPompy* source);

private:
    void CopyA(TDBPompy* source);
    void CopyH(TDBPompy* source);
    TMemDataSet* NewMemTable(const QString& name, TDataSet* source);
};
