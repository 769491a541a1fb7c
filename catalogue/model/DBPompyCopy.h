#pragma once
// An in-memory copy of one pump's rows (its row of table A and its curve
// records of table H), with the maker's other tables open beside it. A pump
// that outlives the cursor of the maker's tables holds one; it is streamed
// inside the pump.
#include "DBPompy.h"
#include "MemDataSetU.h"

class TDBPompyCopy : public TDBPompy {
    Q_OBJECT
    Q_PROPERTY(TMemDataSet* MA READ GetMA WRITE SetMA)
    Q_PROPERTY(TMemDataSet* MH READ GetMH WRITE SetMH)
    Q_PROPERTY(QString ProdId READ GetProdId WRITE SetProdId)
public:
    // The streaming constructor: the tables arrive from the stream.
    Q_INVOKABLE explicit TDBPompyCopy(TComponent* owner = nullptr);
    // A copy of source's current pump.
    static TDBPompyCopy* CreateCopy(TComponent* owner, TDBPompy* source);

    TMemDataSet* GetMA() const;
    TMemDataSet* GetMH() const;
    void SetMA(TMemDataSet* table);
    void SetMH(TMemDataSet* table);
    // The maker's Ident; kept when the maker is not in the makers' list.
    QString GetProdId() const;
    // Binds the maker of that Ident and opens its G, M, T and B tables; a
    // maker that is not in the list leaves the copy with its own rows only.
    void SetProdId(const QString& ident);

    // Opens the maker's G, M, T and B; the copy never opens A or H.
    void Open() override;
    void Loaded() override;

protected:
    void FreeRows() override;

private:
    void BindMaker(TProducent* producent);
    void CopyA(TDBPompy* source);
    void CopyH(TDBPompy* source);
    TMemDataSet* NewMemTable(const QString& name, TDataSet* source);

    QString prodId_;
};
