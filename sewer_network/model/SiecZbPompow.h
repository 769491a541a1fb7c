#pragma once
// A pumping station: pumps in parallel lifting from the liquid level of its
// outlet node (the station node) into the network.
#include "SiecZbElem.h"
#include "pump/PumpList.h"

#include <vector>

class TPompa;
class TReader;

// The station's pump list; the columns of its list view add the duty point.
class TSiecZbPmpList : public TPumpList {};

struct TSiecZbPumpState {
    bool On = false;
    double Q = 0; // m3/h
    double H = 0; // m
};

class TSiecZbPompow : public TSiecZbElem {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TSiecZbPompow(TComponent* AOwner = nullptr);
    ~TSiecZbPompow() override;

    QString GetNameTemplate() const override { return QStringLiteral("P_%d"); }
    bool GetBlokPrzesun() const override;
    void SetBlokPrzesun(bool value) override;

    int PumpCount() const { return pumps_.Count(); }
    TPompa* GetPump(int i) const { return pumps_.GetPompa(i); }
    TSiecZbPmpList& Pumps() { return pumps_; }
    const TSiecZbPumpState& PumpState(int i) const { return states_.at(size_t(i)); }
    bool IsPumpOn(int i) const { return states_.at(size_t(i)).On; }
    void SetPumpOn(int i, bool on);
    // Keeps a copy of the pump, switched on; false when the pump has no
    // database rows to copy.
    bool AddPump(TPompa* pump);
    void DeletePump(int i);
    double LiquidLevel() const;
    void SetLiquidLevel(double z);
    double TerrainLevel() const;
    void SetTerrainLevel(double z);
    // Sums over the switched-on pumps [kW].
    double HydraulicPower() const;
    double PowerInput() const;

    void Draw(TSpecDrawData& dd) override;
    void WriteDxf(TDXFDrawing& dxf) override;
    bool HitTest(const TRealRect& r) const override;
    void DefineProperties(TFiler* filer) override;

protected:
    void EndCharacteristic() override;
    void EndOperatingPoint() override;
    void ResetSelf() override;
    // The file keeps no results: the duty values the pumps were read with
    // belong to no calculation of the network as it is opened.
    void LinkAfterLoad() override;

private:
    void ClearPumpDuties();
    void GrowStates();
    void ReadWlaczone(TReader& r);
    void DutyPoint(int i);

    TSiecZbPmpList pumps_;
    std::vector<TSiecZbPumpState> states_;
};
