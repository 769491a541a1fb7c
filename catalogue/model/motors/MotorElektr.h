#pragma once
// Electric motors: nameplate data and three curves over the shaft load P
// [kW] (current [A], cos phi [-], speed [rev/min]) from which the
// efficiency at any load follows. The formulas take the power in W.
#include "motors/MotorObject.h"
#include "curvekinds/RealFunctObject.h"

#include <QPointer>
#include <functional>

class TMotorElektr;

// Creates the card of a motor (the caller owns it); mdiChild asks for an
// MDI child window. The card's window unit registers it.
using TMotorFormFactory = std::function<QObject*(TMotorElektr* motor, QObject* owner, bool mdiChild)>;
void RegisterMotorForm(TMotorFormFactory factory);

class TMotorElektr : public TMotorObject {
    Q_OBJECT
    Q_PROPERTY(TRealFunctObject* FunI READ FunI WRITE SetFunI)
    Q_PROPERTY(TRealFunctObject* FunCosFi READ FunCosFi WRITE SetFunCosFi)
    Q_PROPERTY(TRealFunctObject* FunN READ FunN WRITE SetFunN)
public:
    explicit TMotorElektr(TComponent* owner = nullptr);

    void LoadFromDB(TDBMotors* motors) override;
    void LoadFromDataSet(TDataSet* dataSet) override;
    // The registered card with this motor, or nullptr when none is registered.
    QObject* CreateForm(QObject* owner, const QString& options) override;

    // Rated efficiency from the nameplate.
    virtual double GetETAn() const;
    // Efficiency of power p [W] at voltage u [V], current i [A], cos phi.
    virtual double CalcETA(double p, double u, double i, double cosFi) const;

    // Curves at load p [kW]; 0 without the curve.
    double GetI(double p) const;
    double GetCosFi(double p) const;
    double GetN(double p) const;
    // 0 without the current or cos phi curve.
    double GetETA(double p) const;

    // The curves of the current record of a curve table: cleared for no
    // record or an empty H_MET, read for "SZ", kept for any other kind.
    void LoadCurves(TDataSet* h);

    TRealFunctObject* FunI() const { return funI_; }
    TRealFunctObject* FunCosFi() const { return funCosFi_; }
    TRealFunctObject* FunN() const { return funN_; }
    void SetFunI(TRealFunctObject* value) { SetFun(funI_, value, QStringLiteral("FunI")); }
    void SetFunCosFi(TRealFunctObject* value) { SetFun(funCosFi_, value, QStringLiteral("FunCosFi")); }
    void SetFunN(TRealFunctObject* value) { SetFun(funN_, value, QStringLiteral("FunN")); }

    double GetJ() const { return j_; }
    double GetFREK() const { return frek_; }
    double GetPRAD() const { return prad_; }
    double GetCOSF() const { return cosf_; }
    double GetNAP() const { return nap_; }
    const QString& GetIP() const { return ip_; }
    const QString& GetKlasa() const { return klasa_; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // The efficiency cannot be computed from a blank value it needs.
    void NoteBlankEfficiency();
    void SetFun(QPointer<TRealFunctObject>& slot, TRealFunctObject* value, const QString& name);
    static double At(const TRealFunctObject* fun, double p);

    double j_ = 0, frek_ = 0, prad_ = 0, cosf_ = 0, nap_ = 0;
    QString ip_, klasa_;
    QPointer<TRealFunctObject> funI_, funCosFi_, funN_;
};

class TMotorElektr3F : public TMotorElektr {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TMotorElektr3F(TComponent* owner = nullptr);
    // p / (sqrt(3) u i cos phi); 0 on any math error.
    double CalcETA(double p, double u, double i, double cosFi) const override;
};

class TMotorElektr1F : public TMotorElektr {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TMotorElektr1F(TComponent* owner = nullptr);
    // p / (u i cos phi); 0 on any math error.
    double CalcETA(double p, double u, double i, double cosFi) const override;
};

// The motor of dataSet's current row by its OBJ_ID ("E1F", "E3F"; empty:
// three-phase from 280 V on), with reference count 0; nullptr for any other
// kind.
TMotorElektr* CreateMotor(TDataSet* dataSet, TProducent* producent);
