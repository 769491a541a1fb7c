#pragma once
// A pressure set: a pump row with OBJ_ID "ZHR" that names its base pump
// (field "H_ID", the base row's NAZWA) and the number of identical base
// pumps (field "Id8") working in parallel on one collector.
#include "pump/Pompa.h"

#include <QPointer>

class TZestCharData;

// The cabinet's pressure set-points as heads [m]: switch-on Pd, switch-off
// Pg. Stored with the set; Stored tells whether they were computed or read.
class TZHRNastawy : public TComponent {
    Q_OBJECT
public:
    using TComponent::TComponent;

    double Pd = 0;
    double Pg = 0;
    bool Stored = false;
};

class TZHRPompa : public TPompa {
    Q_OBJECT
    Q_PROPERTY(bool Kaskada READ GetKaskada WRITE SetKaskada)
public:
    Q_INVOKABLE explicit TZHRPompa(TComponent* owner = nullptr);

    // Finds the base pump before the curves are made, then the set's flow
    // range is the base pump's with its upper end times N.
    void AttachDB(TDBPompy* db) override;
    bool HasMotorElectricData() const override { return false; }
    TPompCharData* CreateCharData(TComponent* owner) const override;
    // The set-points "Pd" and "Pg" beside the inherited properties.
    void DefineProperties(TFiler* filer) override;

    TZestCharData* GetZestCharData() const;
    bool GetKaskada() const { return kaskada_; }
    // Whether Pd and Pg hold the set-points of the data as they are: a
    // cascade's are worked out by the control calculation, and a data change
    // drops them until it runs again.
    bool HasSetpoints() const { return !kaskada_ || Nastawy->Stored; }
    // Replaces the curves by those of the other control kind.
    void SetKaskada(bool value);

    TZHRNastawy* Nastawy;   // owned
    qint32 PumpCount = 0;   // N
    QPointer<TPompa> BasePump;  // owned; null when the row names no pump

private:
    void FindBasePump(TDBPompy* db);

    bool kaskada_ = false;
};

// N of the current row ("Id8"); 0 when it is no number.
int ZHRPumpCountOfRow(TDBPompy* db);
// Whether the current row's base pump ("H_ID") is a row of the maker.
bool ZHRBaseRowExists(TDBPompy* db);
