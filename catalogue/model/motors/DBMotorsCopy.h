#pragma once
// A motor database whose rows of A and H are in-memory tables streamed with
// it (in a task file); the maker's other tables are opened beside them.
#include "motors/DBMotors.h"
#include "databases/DBTablesCopy.h"

class TDBMotorsCopy : public TDBTablesCopy<TDBMotors> {
    Q_OBJECT
    Q_PROPERTY(TMemDataSet* MA READ GetMA WRITE SetMA)
    Q_PROPERTY(TMemDataSet* MH READ GetMH WRITE SetMH)
    Q_PROPERTY(QString ProdId READ GetProdId WRITE SetProdId)
public:
    Q_INVOKABLE explicit TDBMotorsCopy(TComponent* owner = nullptr);
};
