#pragma once
// A motor database whose rows of A and H are in-memory tables streamed with
// it (in a task file); the maker's other tables are opened beside them.
#include "DBMotors.h"
#include "MemDataSetU.h"

class TDBMotorsCopy : public TDBMotors {
    Q_OBJECT
    Q_PROPERTY(TMemDataSet* MA READ GetMA WRITE SetMA)
    Q_PROPERTY(TMemDataSet* MH READ GetMH WRITE SetMH)
    Q_PROPERTY(QString ProdId READ GetProdId WRITE SetProdId)
public:
    Q_INVOKABLE explicit TDBMotorsCopy(TComponent* owner = nullptr);

    TMemDataSet* GetMA() const { return qobject_cast<TMemDataSet*>(TableA()); }
    TMemDataSet* GetMH() const { return qobject_cast<TMemDataSet*>(TableH()); }
    void SetMA(TMemDataSet* table);
    void SetMH(TMemDataSet* table);
    // The maker's Ident; kept when the maker is not in the makers' list.
    QString GetProdId() const;
    // Binds the maker of that Ident and opens its G, M, T and B tables; a
    // maker that is not in the list, or has no motor database, leaves the
    // copy with its own rows only.
    void SetProdId(const QString& ident);

    // Opens the maker's G, M, T and B; the copy never opens A or H itself.
    void Open() override;
    void Loaded() override;

protected:
    void FreeRows() override {}

private:
    void BindMaker(TProducent* producent);

    QString prodId_;
};
