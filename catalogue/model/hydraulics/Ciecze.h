#pragma once
// Liquids: a kind gives density, kinematic viscosity and vapour pressure as
// functions of temperature; a flow carries Q and T and asks its kind.
// SI inside: Q [m3/s], T [°C], Ni [m2/s], Ro [kg/m3], Pv [Pa].
#include "ZadComponent.h"

#include <QPointer>
#include <functional>

class TDataSet;
class TCieczPlyw;
class TRealFunctObject;

class TCiecz : public TZadComponent {
    Q_OBJECT
public:
    explicit TCiecz(TComponent* AOwner = nullptr);

    virtual QString GetNazwa() const = 0;
    virtual double GetT() const = 0;    // [°C]
    virtual double GetNi() const = 0;   // [m2/s] at the current temperature
    virtual double GetRo() const = 0;   // [kg/m3]
    virtual double GetPv() const = 0;   // [Pa]
    virtual double GetTMin() const = 0; // range where the properties hold [°C]
    virtual double GetTMax() const = 0;
    // A new object of this object's own class.
    virtual TCiecz* CreateLike(TComponent* AOwner) const;
    virtual void CopyTo(TCiecz* Dest) const;
    virtual QString GetSymbol() const = 0;
    TCiecz* Clone(TComponent* AOwner) const;

    double GetNiMm2() const { return GetNi() * 1e6; } // [mm2/s] for display
};

class TCieczRodzaj : public TCiecz {
    Q_OBJECT
public:
    explicit TCieczRodzaj(TComponent* AOwner = nullptr);

    // The bound flow's temperature; an unbound kind raises Exception.
    double GetT() const override;
    double GetNi() const override { return NiAtT(GetT()); }
    double GetRo() const override { return RoAtT(GetT()); }
    double GetPv() const override { return PvAtT(GetT()); }
    void SetT(double T);

    virtual void Changed();
    virtual double NiAtT(double T) const = 0; // [m2/s]
    virtual double RoAtT(double T) const = 0; // [kg/m3]
    virtual double PvAtT(double T) const = 0; // [Pa]
    // Reads the kind from the current record of the liquids table.
    virtual void LoadFromDataSet(TDataSet* DataSet) = 0;

    TCieczPlyw* BoundFlow() const { return plyw_; }

    std::function<void(QObject* sender)> OnChange;

private:
    friend class TCieczPlyw;
    QPointer<TCieczPlyw> plyw_;
};

class TCieczPlyw : public TCiecz {
    Q_OBJECT
    Q_PROPERTY(double Q READ GetQ WRITE SetQ)
    Q_PROPERTY(double T READ GetT WRITE SetT)
    Q_PROPERTY(TCieczRodzaj* Ciecz READ Ciecz WRITE SetCiecz)
    Q_CLASSINFO("stored:Ciecz", "IsCieczStored")
public:
    Q_INVOKABLE explicit TCieczPlyw(TComponent* AOwner = nullptr);
    // An owner-less kind still bound to this flow goes with it.
    ~TCieczPlyw() override;

    double GetQ() const { return q_; }          // [m3/s]
    void SetQ(double Q);                        // Changed only when it differs
    double GetQm3h() const { return q_ * 3600; }
    void SetQm3h(double Qm3h) { SetQ(Qm3h / 3600); }
    double GetT() const override { return t_; }
    virtual void SetT(double T);                // always Changed
    virtual void Changed();

    TCieczRodzaj* Ciecz() const { return ciecz_; }
    // Binds the kind to this flow unless the kind is shared; nullptr raises
    // Exception.
    void SetCiecz(TCieczRodzaj* Kind);
    void SetSharedCiecz(bool Flag) { shared_ = Flag; }
    Q_INVOKABLE bool IsCieczStored() const;

    QString GetNazwa() const override { return Kind().GetNazwa(); }
    double GetNi() const override { return Kind().GetNi(); }
    double GetRo() const override { return Kind().GetRo(); }
    double GetPv() const override { return Kind().GetPv(); }
    double GetTMin() const override { return Kind().GetTMin(); }
    double GetTMax() const override { return Kind().GetTMax(); }
    QString GetSymbol() const override { return QStringLiteral("CieczPlyw"); }
    // Dest (a flow) gets a clone of the kind named "Ciecz", and this Q and T.
    void CopyTo(TCiecz* Dest) const override;

    std::function<void(QObject* sender)> OnChange;

private:
    const TCieczRodzaj& Kind() const;

    double q_ = 0, t_ = 0;
    QPointer<TCieczRodzaj> ciecz_;
    bool shared_ = false;
};

class TCieczH2O : public TCieczRodzaj {
    Q_OBJECT
    Q_PROPERTY(QString Nazwa READ GetNazwa WRITE SetNazwa)
public:
    Q_INVOKABLE explicit TCieczH2O(TComponent* AOwner = nullptr);

    QString GetNazwa() const override { return nazwa_; }
    void SetNazwa(const QString& Value);
    QString GetSymbol() const override { return QStringLiteral("H2O"); }
    double GetTMin() const override { return 0; }
    double GetTMax() const override { return 100; }
    double NiAtT(double T) const override;
    double RoAtT(double T) const override;
    double PvAtT(double T) const override;
    void LoadFromDataSet(TDataSet* DataSet) override; // the name only

private:
    QString nazwa_;
};

// Water of the program's own (no row of the liquids table chosen), named
// as that table names it, owned by AOwner.
TCieczH2O* NewWater(TComponent* AOwner);

// A liquid of the liquids table: Ro [kg/m3], Ni [m2/s] and Pv [kPa] as
// functions of T, streamed as "RoFunct", "NiFunct", "PvFunct".
class TStdDBCiecz : public TCieczRodzaj {
    Q_OBJECT
    Q_PROPERTY(QString Nazwa READ GetNazwa WRITE SetNazwa)
    Q_PROPERTY(double TMin READ GetTMin STORED false)
    Q_PROPERTY(double TMax READ GetTMax STORED false)
public:
    Q_INVOKABLE explicit TStdDBCiecz(TComponent* AOwner = nullptr);

    QString GetNazwa() const override { return nazwa_; }
    void SetNazwa(const QString& Value);
    QString GetSymbol() const override { return symbol_; }
    double GetTMin() const override { return tMin_; }
    double GetTMax() const override { return tMax_; }
    // A liquid without property functions (H_MET not "SZ") raises Exception.
    double NiAtT(double T) const override;
    double RoAtT(double T) const override;
    double PvAtT(double T) const override;
    // EDatabaseError for a damaged record; the liquid keeps its functions.
    void LoadFromDataSet(TDataSet* DataSet) override;
    void DefineProperties(TFiler* filer) override;

    TRealFunctObject* RoFunct() const { return ro_; }
    TRealFunctObject* NiFunct() const { return ni_; }
    TRealFunctObject* PvFunct() const { return pv_; }

private:
    double Eval(const TRealFunctObject* f, double T) const;
    void ReadFunct(QIODevice& stream, TRealFunctObject*& f);
    static void WriteFunct(QIODevice& stream, TRealFunctObject* f);
    void TakeRange();

    QString nazwa_, symbol_;
    double tMin_ = 0, tMax_ = 0;
    TRealFunctObject *ro_ = nullptr, *ni_ = nullptr, *pv_ = nullptr;
};

class TCieczConst : public TCieczRodzaj {
    Q_OBJECT
    Q_PROPERTY(double Ni READ GetNiConst WRITE SetNi)
    Q_PROPERTY(double Ro READ GetRoConst WRITE SetRo)
    Q_PROPERTY(double Pv READ GetPvConst WRITE SetPv)
public:
    Q_INVOKABLE explicit TCieczConst(TComponent* AOwner = nullptr);

    QString GetNazwa() const override { return {}; }
    QString GetSymbol() const override { return {}; }
    double GetTMin() const override { return -270; }
    double GetTMax() const override { return 100000; }
    double NiAtT(double) const override { return ni_; }
    double RoAtT(double) const override { return ro_; }
    double PvAtT(double) const override { return pv_; }
    void LoadFromDataSet(TDataSet*) override {}

    double GetNiConst() const { return ni_; }
    double GetRoConst() const { return ro_; }
    double GetPvConst() const { return pv_; }
    void SetNi(double Value);        // [m2/s]
    void SetNiMm2(double Value) { SetNi(Value / 1e6); }
    void SetRo(double Value);        // [kg/m3]
    void SetPv(double Value);        // [Pa]

private:
    double ni_ = 0, ro_ = 0, pv_ = 0;
};

using TCieczRodzajFactory = std::function<TCieczRodzaj*(TComponent* AOwner)>;

// Kind classes by the table's OBJ_ID ("H2O" is registered at start-up).
void RegisterCieczClass(const QString& Key, const TCieczRodzajFactory& Class);
// The kind of the table's current record, owned by AOwner: the class
// registered for OBJ_ID, otherwise a table liquid. Table errors propagate.
TCieczRodzaj* CreateCieczFromTable(TDataSet* Table, TComponent* AOwner);
// A flow owned by AOwner with its own water kind (owned by the flow and named
// "Ciecz"), at T [°C] and Q [m3/h].
TCieczPlyw* CreateCieczPlywH2O(TComponent* AOwner, double T, double Qm3h);
