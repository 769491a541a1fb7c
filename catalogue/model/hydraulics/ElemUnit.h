#pragma once
// Pipeline elements: each turns a flow of a liquid into a head loss
//   dH = WspZast * l * 8 Q^2 / (g pi^2 d^4)   [m], g = 9.81,
// where WspZast is the loss coefficient per unit of l: lambda/d for a pipe
// (l = length [m]) or a fixed zeta for a local resistance (l = count).
// SI throughout: Q [m3/s], d and k [m], Ni [m2/s], density [kg/m3].
#include "Component.h"
#include "Zx_Class.h"
#include "opor.h"

#include <QString>
#include <functional>
#include <memory>

class TCieczPlyw;
class TDBArmatura;
class TIniFile;

// Bits of GetInfoState.
enum : int {
    eisLength = 0x01,   // the grid shows l
    eisDiameter = 0x02, // the grid shows d, velocity and Reynolds number
    eisHeadLoss = 0x40, // summed by the list's dH; the grid shows dH and dP
};

class TElemAbstract : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Nazwa READ Nazwa WRITE SetNazwa)
    Q_PROPERTY(double d READ d WRITE Setd)
    Q_PROPERTY(double l READ l WRITE Setl)
public:
    Q_INVOKABLE explicit TElemAbstract(TComponent* AOwner = nullptr);

    QString Nazwa() const { return nazwa_; }
    void SetNazwa(const QString& Value) { nazwa_ = Value; }
    double d() const { return d_; } // inner diameter [m]
    void Setd(double Value) { d_ = Value; }
    double l() const { return l_; } // length [m] or count
    void Setl(double Value) { l_ = Value; }

    virtual int GetInfoState() const { return 0; }
    // Reads the element from the current record of a fittings database.
    virtual void LoadFromDB(TDBArmatura* Base);
    virtual double lambda(TCieczPlyw* Flow);
    virtual double WspZast(TCieczPlyw* Flow);
    // CheckedDivide: a diameter near zero raises EZeroDivide.
    virtual double dH(TCieczPlyw* Flow);
    // Section "Element/<Index>": Ident, Nazwa, d, l.
    virtual void Save(int Index, TIniFile& Ini);
    // Missing or bad numbers read as 1; Ident is not read.
    virtual void Load(int Index, const TIniFile& Ini);
    virtual QString Ident() const;
    // The editor window for the mode ("+ED" add/edit, "V" database view),
    // created without owner and bound to this element; nullptr when none.
    // The caller shows and frees it.
    virtual QObject* DajOkno(const QString& Mode);
    // A new element of the same class holding the same published values,
    // without owner: what an editor works on until its OK.
    virtual TElemAbstract* Copy() const;
    // Takes the published values of Source, an element of the same class.
    void TakeValues(const TElemAbstract& Source);

    double dP(TCieczPlyw* Flow); // rho 9.81 dH [Pa]

protected:
    static QString Section(int Index);
    static void WriteNumber(TIniFile& Ini, int Index, const QString& Key, double Value);
    static double ReadNumber(const TIniFile& Ini, int Index, const QString& Key, double Def);

private:
    QString nazwa_;
    double d_ = 0, l_ = 0;
};

// A pipe whose lambda comes from a friction law.
class TFormula : public TElemAbstract {
    Q_OBJECT
    Q_PROPERTY(double k READ k WRITE Setk)
public:
    Q_INVOKABLE explicit TFormula(TComponent* AOwner = nullptr);

    double k() const { return k_; } // roughness [m]; Manning: n / 1000
    void Setk(double Value) { k_ = Value; }

    int GetInfoState() const override { return 0x7F; }
    void LoadFromDB(TDBArmatura*) override {}
    // The law's lambda; Re is computed outside the guard, so a zero
    // viscosity raises EZeroDivide. A law's EMathError gives 0.
    double lambda(TCieczPlyw* Flow) override;
    double WspZast(TCieczPlyw* Flow) override; // lambda / d
    void Save(int Index, TIniFile& Ini) override;
    void Load(int Index, const TIniFile& Ini) override;
    QObject* DajOkno(const QString& Mode) override;

    virtual double LambdaOdRe(double Re);
    // The friction law of the class; nullptr selects PN 76/M-34034.
    virtual TLambdaFunc FormulaProc() const { return nullptr; }
    // An EMathError inside the law gives 0.
    virtual double CalcFormula(double Re, double d, double k, double v);

protected:
    // Re of the flow in this pipe; v receives the mean velocity.
    double ReynoldsOf(TCieczPlyw* Flow, double& v) const;

private:
    double k_ = 0;
};

// An element taken from the fittings database: lambda by the law when
// IsFormula, else the fixed coefficient LambdaVal.
class TElement : public TFormula {
    Q_OBJECT
    Q_PROPERTY(double LambdaVal READ LambdaVal WRITE SetLambdaVal)
    Q_PROPERTY(bool IsFormula READ IsFormula WRITE SetIsFormula)
    Q_CLASSINFO("stored:LambdaVal", "IsLambdaValStored")
public:
    Q_INVOKABLE explicit TElement(TComponent* AOwner = nullptr);
    ~TElement() override;

    double LambdaVal() const { return lambdaVal_; }
    void SetLambdaVal(double Value) { lambdaVal_ = Value; }
    bool IsFormula() const { return isFormula_; }
    void SetIsFormula(bool Value) { isFormula_ = Value; }
    Q_INVOKABLE bool IsLambdaValStored() const { return !isFormula_; }
    // The element's own copy of the database on its record, or nullptr.
    TDBArmatura* Baza() const { return baza_.get(); }

    void LoadFromDB(TDBArmatura* Base) override;
    double lambda(TCieczPlyw* Flow) override;
    double WspZast(TCieczPlyw* Flow) override;
    void Save(int Index, TIniFile& Ini) override;
    void Load(int Index, const TIniFile& Ini) override;
    QString Ident() const override { return QStringLiteral("ELEMENT"); }
    QObject* DajOkno(const QString& Mode) override;
    // With its own copy of the database on its record.
    TElemAbstract* Copy() const override;

protected:
    // Prepare, the name from field ELEMENT and a copy of the base.
    void TakeRecord(TDBArmatura* Base);
    static double FieldOfA(TDBArmatura* Base, const char* Field);

private:
    double lambdaVal_ = 0;
    bool isFormula_ = false;
    std::unique_ptr<TDBArmatura> baza_;
};

// A local resistance with a fixed zeta.
class TStdElem : public TElement {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TStdElem(TComponent* AOwner = nullptr);

    int GetInfoState() const override { return 0x6B; }
    void LoadFromDB(TDBArmatura* Base) override;
    double lambda(TCieczPlyw*) override { return LambdaVal(); }
    double WspZast(TCieczPlyw*) override { return LambdaVal(); }
    QString Ident() const override { return QStringLiteral("STDELEM"); }
    QObject* DajOkno(const QString& Mode) override;
};

// A local resistance entered by hand.
class TOporMiejscowyFormula : public TStdElem {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TOporMiejscowyFormula(TComponent* AOwner = nullptr);
    QObject* DajOkno(const QString& Mode) override;
};

// Pipes entered by hand, one friction law each.
class TPNElem : public TFormula {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPNElem(TComponent* AOwner = nullptr);

    // PN 76/M-34034 with the limit relative roughness; errors reach the caller.
    double LambdaEgr(TCieczPlyw* Flow, double& Egr);
    double lambda(TCieczPlyw* Flow) override;
    double LambdaOdRe(double Re) override;
    QString Ident() const override { return QStringLiteral("PN"); }
    QObject* DajOkno(const QString& Mode) override;
};

class TNikElem : public TFormula {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TNikElem(TComponent* AOwner = nullptr);
    TLambdaFunc FormulaProc() const override { return LambdaNikuradse; }
    QString Ident() const override { return QStringLiteral("Nikuradse"); }
};

class TColWElem : public TFormula {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TColWElem(TComponent* AOwner = nullptr);
    TLambdaFunc FormulaProc() const override { return LambdaColebrook; }
    QString Ident() const override { return QStringLiteral("Colebrooke"); }
};

class TAltSulElem : public TFormula {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TAltSulElem(TComponent* AOwner = nullptr);
    TLambdaFunc FormulaProc() const override { return LambdaAltsul; }
    QString Ident() const override { return QStringLiteral("Altsul"); }
};

class TManiElem : public TFormula {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TManiElem(TComponent* AOwner = nullptr);
    TLambdaFunc FormulaProc() const override { return LambdaManning; }
    QString Ident() const override { return QStringLiteral("Manning"); }
};

// Kept for old files: it has no working law and its lambda is 0.
class THazenElem : public TFormula {
    Q_OBJECT
public:
    Q_INVOKABLE explicit THazenElem(TComponent* AOwner = nullptr);
    double CalcFormula(double, double, double, double) override { return 0; }
    QString Ident() const override { return QStringLiteral("Hazen"); }
};

// An element that takes part in no calculation.
class TDummyElem : public TElement {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDummyElem(TComponent* AOwner = nullptr);

    int GetInfoState() const override { return eisLength; }
    void LoadFromDB(TDBArmatura* Base) override;
    double lambda(TCieczPlyw*) override { return 0; }
    double WspZast(TCieczPlyw*) override { return 0; }
    double dH(TCieczPlyw*) override { return 0; }
    void Save(int, TIniFile&) override {}
    void Load(int, const TIniFile&) override {}
    QString Ident() const override { return QStringLiteral("DUMMYELEM"); }
    QObject* DajOkno(const QString& Mode) override;
};

// An element with a constant head loss DHValue [m].
class TElemConstDH : public TElement {
    Q_OBJECT
    Q_PROPERTY(double DHValue READ DHValue WRITE SetDHValue)
public:
    Q_INVOKABLE explicit TElemConstDH(TComponent* AOwner = nullptr);

    double DHValue() const { return dhValue_; }
    void SetDHValue(double Value) { dhValue_ = Value; }

    int GetInfoState() const override { return 0x41; }
    void LoadFromDB(TDBArmatura* Base) override;
    double lambda(TCieczPlyw*) override { return 0; }
    double WspZast(TCieczPlyw*) override { return 0; }
    double dH(TCieczPlyw*) override { return dhValue_; }
    void Save(int, TIniFile&) override {}
    void Load(int, const TIniFile&) override {}
    QString Ident() const override { return QStringLiteral("CONSTDH"); }

private:
    double dhValue_ = 0;
};

// A list of elements whose head loss is the sum of its members. It owns
// them and streams them as the binary property "List".
class TElemList : public TElemAbstract {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TElemList(TComponent* AOwner = nullptr);
    ~TElemList() override;

    TComponentStreamableList& CompList() { return list_; }

    int Add(TElemAbstract* Elem);
    void Insert(int Index, TElemAbstract* Elem);
    // Takes item Index out without freeing it.
    TElemAbstract* Extract(int Index);
    void Delete(int Index);
    void Clear();
    // EListError for an index out of range.
    TElemAbstract* GetElem(int Index) const;
    int GetCount() const { return list_.Count(); }

    int GetInfoState() const override { return eisHeadLoss; }
    void LoadFromDB(TDBArmatura*) override {}
    double lambda(TCieczPlyw*) override { return 0; }
    double WspZast(TCieczPlyw*) override { return 0; }
    // An element failing with EMathError adds nothing.
    double dH(TCieczPlyw* Flow) override;
    void Save(int, TIniFile&) override {}
    void Load(int, const TIniFile&) override {}
    QString Ident() const override { return {}; }

    void DefineProperties(TFiler* filer) override;

private:
    void ReadList(QIODevice& stream);

    TComponentStreamableList list_;
};

// Element classes by the fittings table's Obj_Id (letter case ignored).
using TElemFactory = std::function<TElemAbstract*()>;
void RegisterElemClass(const QString& Key, const TElemFactory& Class);
template <class T>
void RegisterElemClass(const QString& Key)
{
    RegisterElemClass(Key, [] { return new T(nullptr); });
}
// An owner-less element of the class registered under Key; nullptr when none.
TElemAbstract* CreateElemByIdent(const QString& Key);
// The element of the base's current record, read by its LoadFromDB;
// nullptr when Obj_Id is unknown or cannot be read.
TElemAbstract* CreateElemFromDB(TDBArmatura* Base);

// Editor windows by form class name ("TDodajElemForm" ...). The window
// library registers them; a factory creates the window without owner and
// binds the element (SetElement). Gives back the factory it replaces (empty
// when none); an empty Factory takes the registration away.
using TElemWindowFactory = std::function<QObject*(TElemAbstract* Elem)>;
TElemWindowFactory RegisterElemWindow(const QString& FormClass, const TElemWindowFactory& Factory);
// nullptr when no window library registered the form.
QObject* CreateElemWindow(const QString& FormClass, TElemAbstract* Elem);
