#pragma once
// Selection with fitting: a duty-point search over every active maker that
// offers only regulated pumps (fitted to the point by their curve family),
// scores them by efficiency, and for the chosen pump lists the motors of its
// motor table whose rated power lies in a range around the pump's power,
// widened by factors for power reserve, ambient temperature and altitude,
// and whose speed suits the pump. Powers in kW, speeds in rev/min.
#include "search/StdZadSzukPomp.h"

#include <memory>

class TDataSet;
class TSplineFunctObj;

class TStoczYorvZad : public TStdZadSzukPomp {
    Q_OBJECT
public:
    enum TStoczZadMotKtoraMoc { szkpPwr, szkpPwMax };
    Q_ENUM(TStoczZadMotKtoraMoc)
    enum TStoczZadMotRodzZakr { szrzNorma, szrzUser };
    Q_ENUM(TStoczZadMotRodzZakr)

private:
    Q_PROPERTY(double MinMPnFak READ GetMinMPnFak WRITE SetMinMPnFak)
    Q_PROPERTY(double MaxMPnFak READ GetMaxMPnFak WRITE SetMaxMPnFak)
    Q_PROPERTY(double NormaMaxFak READ GetNormaMaxFak WRITE SetNormaMaxFak)
    Q_PROPERTY(TStoczZadMotKtoraMoc MotKtoraMoc READ GetMotKtoraMoc WRITE SetMotKtoraMoc)
    Q_PROPERTY(TStoczZadMotRodzZakr MotRodzajZakr READ GetMotRodzajZakr WRITE SetMotRodzajZakr)
    Q_PROPERTY(qint32 TempOtocz READ GetTempOtocz WRITE SetTempOtocz)
    Q_PROPERTY(qint32 H_mnpm READ GetH_mnpm WRITE SetH_mnpm)
    // The liquid's temperature the search checks the pumps against; kept
    // only while it is checked, so files without the check stay as before.
    Q_PROPERTY(double Temp READ GetTemp WRITE SetTemp)
    Q_CLASSINFO("stored:Temp", "IsTempStored")

public:
    Q_INVOKABLE explicit TStoczYorvZad(TComponent* AOwner = nullptr);
    ~TStoczYorvZad() override;

    void SetNumerWybranejPompy(qint32 value) override;
    // The pumps of a task file are fitted to the duty point again (their
    // fitted curves are not stored) and the chosen one gets its motor list
    // once the pumps are read.
    void Loaded() override;
    // The chosen pump's motor list follows its power at the new point.
    void RecalcWorkPoints() override;
    // No pump is chosen after the results go: no motors either.
    void ClearResults() override;
    double GetTemp() const { return Temp; }
    Q_INVOKABLE bool IsTempStored() const { return GetSprawdzajTEMP(); }
    bool AcceptProducent(TProducent* producent) override;
    bool TestPumpKind(TDBPompy* db) override;

    double GetMinMPnFak() const { return minMPnFak_; }
    double GetMaxMPnFak() const { return maxMPnFak_; }
    double GetNormaMaxFak() const { return normaMaxFak_; }
    TStoczZadMotKtoraMoc GetMotKtoraMoc() const { return motKtoraMoc_; }
    TStoczZadMotRodzZakr GetMotRodzajZakr() const { return motRodzajZakr_; }
    qint32 GetTempOtocz() const { return tempOtocz_; }
    qint32 GetH_mnpm() const { return hMnpm_; }
    void SetMinMPnFak(double value) { minMPnFak_ = value; }
    void SetMaxMPnFak(double value);
    void SetNormaMaxFak(double value) { normaMaxFak_ = value; }
    void SetMotKtoraMoc(TStoczZadMotKtoraMoc value);
    void SetMotRodzajZakr(TStoczZadMotRodzZakr value);
    void SetTempOtocz(qint32 value);
    void SetH_mnpm(qint32 value);

    // Reference power [kW]: 0 without a chosen pump.
    double GetRefPower() const;
    double GetMinMPn() const { return GetRefPower() * minMPnFak_; }
    double GetMaxMPn() const { return GetRefPower() * maxMPnFak_; }
    // "D" for a pump regulated by impeller diameter, "N" by speed, else empty.
    static QString GetRegKind(TPompa* pompa);
    // The built-in derating tables, held at their edge values outside them.
    double PowerFactor(double p) const;
    double TempFactor(double t) const;
    double AltitudeFactor(double h) const;
    double GetNormMinFactor() const;
    void UpdateNormFactors();
    void UpdateNormaMaxFak();

    // Whether a motor of rated power pzn and speed nM suits the chosen pump.
    bool AcceptMotor(double pzn, double nM) const;
    // The speed test alone for a pump of kind ("D", "N" or other) and speed np.
    static bool MotorSpeedFits(const QString& kind, double np, double nM);
    // The rated motor speeds MotorSpeedFits takes for such a pump, lo
    // excluded for kind "N"; false when any speed fits.
    static bool MotorSpeedRange(const QString& kind, double np, double& lo, double& hi);
    // That range for the chosen pump; false without one or when any speed fits.
    bool GetMotorSpeedRange(double& lo, double& hi) const;
    // The motors of the chosen pump's motor table, filtered; null when no
    // pump is chosen. Owned by the task.
    TDataSet* MotorDataSet() const { return motors_.get(); }
    void SetMotorDataSet(TDataSet* table);
    // Closes and opens the motor list, so the filter sees changed factors.
    void ReopenMotors();

private:
    void FilterMotorRecord(TDataSet* dataSet, bool& accept) const;

    double minMPnFak_ = 1.1, maxMPnFak_ = 2.0, normaMaxFak_ = 2.0;
    TStoczZadMotKtoraMoc motKtoraMoc_ = szkpPwr;
    TStoczZadMotRodzZakr motRodzajZakr_ = szrzNorma;
    qint32 tempOtocz_ = 0, hMnpm_ = 0;
    std::unique_ptr<TDataSet> motors_;
    TSplineFunctObj* powerSpline_;
    TSplineFunctObj* tempSpline_;
    TSplineFunctObj* altitudeSpline_;
};
