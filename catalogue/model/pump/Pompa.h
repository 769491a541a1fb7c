#pragma once
// One catalogue pump as the rest of the program sees it: nominal data and
// limits, characteristic data, working point for a selection criterion,
// score in a search, chosen motor variant. Bound to a maker's pump database
// (TDBPompy) or to its own in-memory copy of its rows (TDBPompyCopy), which
// is streamed with it as the binary property "DB". Flows in m3/h, heads in
// m, power in kW.
//
// Pumps are made for a database row through the pump-class registry
// (CreatePumpFromDB), which picks the class by the row's OBJ_ID.
#include "databases/DBPompy.h"
#include "curvekinds/PompCharData.h"
#include "pump/PompWorkParam.h"
#include "ZadComponent.h"

#include <QPointer>
#include <memory>

class IPump;
class IPumpCharSel;
class TDataSet;
class TFizPompa;
class TFuncCharData;
class TPicture;
class TProducent;
class TPumpInterface;

class TPompa : public TZadComponent {
    Q_OBJECT
    Q_PROPERTY(TPompWorkParam* WorkParam READ GetWorkParam WRITE SetWorkParam)
    Q_PROPERTY(double WDobroci MEMBER WDobroci)
    Q_PROPERTY(double Qr MEMBER Qr)
    Q_PROPERTY(double Hr MEMBER Hr)
    Q_PROPERTY(double Pr MEMBER Pr)
    Q_PROPERTY(double NPSHr MEMBER NPSHr)
    Q_PROPERTY(double ETAr READ GetETAr WRITE SetETAr)
    Q_PROPERTY(bool ParObliczone READ GetParObliczone WRITE SetParObliczone)
    Q_PROPERTY(QString IDWarM READ GetIDWarM WRITE SetIDWarM)
    Q_PROPERTY(bool WarM_Ustalone READ GetWarM_Ustalone WRITE SetWarM_Ustalone)
    Q_CLASSINFO("stored:IDWarM", "IsIDWarMStored")

public:
    // Used when a pump is read from a stream.
    Q_INVOKABLE explicit TPompa(TComponent* owner = nullptr);
    ~TPompa() override;

    // A pump owned by db that reads db's current row whenever asked: no
    // nominal copy, no curve data, no IPump view.
    static TPompa* CreateOnCursor(TDBPompy* db);
    // A pump without owner with its nominal copy and the curve data of db's
    // current curve record; db stays the caller's.
    static TPompa* CreateStandalone(TDBPompy* db);
    // A pump of class T bound to db's current row (AttachDB). A damaged
    // curve record raises EDatabaseError and leaves no pump behind.
    template <class T>
    static T* CreateFromDB(TDBPompy* db, TComponent* owner)
    {
        auto* pump = new T(owner);
        try {
            static_cast<TPompa*>(pump)->BindToDB(db);
        } catch (...) {
            delete pump;
            throw;
        }
        return pump;
    }

    bool IsStreamedChild(TComponent* child) const override;
    void DefineProperties(TFiler* filer) override;
    void Loaded() override;

    // Binds the pump to db's current row: nominal copy (when there is none
    // yet) and curve data of the current curve record.
    virtual void AttachDB(TDBPompy* db);
    virtual QString GetNazwa() const;
    virtual double GetQn() const;
    virtual void SetQn(double value);
    virtual double GetHn() const;
    virtual void SetHn(double value);
    virtual double GetPn() const;
    virtual void SetPn(double value);
    virtual double GetETAn() const;
    virtual void SetETAn(double value);
    virtual double GetNPSHn() const;
    virtual void SetNPSHn(double value);
    virtual double GetQMin() const; // allowed flow range
    virtual void SetQMin(double value);
    virtual double GetQMax() const;
    virtual void SetQMax(double value);
    virtual double GetH_QMin() const; // the curve's flow range
    virtual void SetH_QMin(double value);
    virtual double GetH_QMax() const;
    virtual void SetH_QMax(double value);
    virtual int GetKluczCount() const { return 50; }
    // Selection key n (1..56): bit n-1 of KLUCZ.
    virtual bool TestKlucz(int n) const;
    virtual QString GetKluczText(int n) const;
    virtual QString GetZastosowania() const;
    virtual QString GetKonstrukcje() const;
    virtual bool HasMotorElectricData() const;
    // A new pump of the same class and row on its own copy of the rows;
    // the working-point values are not copied.
    virtual TPompa* Clone() const;
    virtual bool HasDB() const { return db_ != nullptr; }
    virtual bool IsDetached() const { return fiz_ != nullptr; }
    virtual bool FindWorkPoint(IPumpCharSel* sel, double& q, double& h);
    // Replaces the database by a copy of db's current pump, owned by the pump.
    virtual void AttachDBCopy(TDBPompy* db);
    // Writes the curve data and the nominal copy into the pump's rows.
    virtual void WriteBackToDB();
    // Writes the curve kind ("H" or "ETA") as an EPANET curve file of
    // pointCount points over the curve's flow range (EInOutError on failure).
    void ExportEPANETCurve(const QString& fileName, const QString& kind, int pointCount) const;
    // Copies the pump into the pump database of the maker "USER"
    // (EDBNameDuplError when the name is taken there).
    void SaveToUserDB();
    // Curve data of the current curve record, owned by owner; null without
    // a database or for a curve kind nobody registered.
    virtual TPompCharData* CreateCharData(TComponent* owner) const;
    // The photo of the pump's type from table B (".BMP" or ".JPG" records),
    // or nullptr; the caller frees it.
    std::unique_ptr<TPicture> GetPicture() const;

    void SetNazwa(const QString& name);
    double GetMasa() const;
    int GetN() const;
    void SetN(int speed);
    TPompCharData* GetCharData() const { return charData_; }
    TDBPompy* GetDB() const { return db_; }
    TProducent* Producent() const { return producent_; }
    bool HasDBCopy() const;
    bool IsCursorBound() const { return cursorBound_; }
    // Curves at q; 0 without function data.
    double GetH(double q) const;
    double GetP(double q) const;
    double GetETA(double q) const;
    double GetNPSH(double q) const;
    double GetQAtH(double h, bool& found) const;
    // Efficiency of pump and motor together; 0 without usable motor data.
    double GetETAAgr(double q) const;

    // The IPump view, made on first use; null for a cursor-bound pump.
    IPump* GetPumpInterface();
    void AddRef();
    void Release();
    IPumpCharSel* GetCharSel() const { return charSel_; }
    void SetCharSel(IPumpCharSel* sel);

    void ApplyMotorVariantFilter();
    bool HasRecalcOption(const QString& name) const;
    bool CanRecalcSpeed() const;
    bool CanRecalcDiameter() const;
    bool CanRecalcViscous() const;
    bool CanRecalcDensity() const;

    TPompWorkParam* GetWorkParam() const { return workParam_; }
    void SetWorkParam(TPompWorkParam* value);
    double GetETAr() const { return etaR_; }
    void SetETAr(double value) { etaR_ = value; }
    bool GetParObliczone() const { return parObliczone_; }
    void SetParObliczone(bool value) { parObliczone_ = value; }
    QString GetIDWarM() const { return idWarM_; }
    void SetIDWarM(const QString& value);
    bool GetWarM_Ustalone() const { return warMUstalone_; }
    void SetWarM_Ustalone(bool value);
    Q_INVOKABLE bool IsIDWarMStored() const;

    int ImageIndex = -1;  // picture in the pump image lists; -1 until known
    QString ObszarField;  // field of table A giving the working area
    double WDobroci = 0;  // score in a search (higher is better)
    double Qr = 0, Hr = 0, Pr = 0, NPSHr = 0; // working point
    // Whether the working point above is one: a pump whose curve misses the
    // system curve has none (Qr 0), shown as "brak".
    bool HasWorkPoint() const { return Qr > 0; }
    // No working point, working values nor score: the data as they stand give none.
    void ForgetWorkPoint();

    // Live pumps.
    static int PumpInstanceCount();

protected:
    // The constructors' common part for a database row.
    void BindToDB(TDBPompy* db);
    TDataSet* RowA() const;
    TDataSet* RowH() const;
    // Gives the pump a nominal copy with every value 0.
    void MakeEmptyNominalCopy();
    // data becomes the pump's curve data, owned by the pump; the old one is freed.
    void SetCharDataOwned(TPompCharData* data);

private:
    friend class TPumpInterface;
    void ViewDestroyed() { view_ = nullptr; }
    double ReadA(const char* field) const;
    void WriteA(const char* field, double value);
    double ReadH(const char* field) const;
    void WriteH(const char* field, double value);
    QString ReadT(const char* field) const;
    void WriteDB(QIODevice& stream);
    void ReadDB(QIODevice& stream);
    bool MotorFilterDeferred() const;

    QPointer<TDBPompy> db_;
    TProducent* producent_ = nullptr;
    bool cursorBound_ = false;
    IPumpCharSel* charSel_ = nullptr;
    std::unique_ptr<TFizPompa> fiz_;
    TPumpInterface* view_ = nullptr;
    QPointer<TPompCharData> charData_;
    QPointer<TPompWorkParam> workParam_;
    double etaR_ = 0;
    bool parObliczone_ = false;
    QString idWarM_;
    bool warMUstalone_ = false;
};

// The pump class of a key: makes a pump bound to db's current row.
using TPumpFactory = TPompa* (*)(TDBPompy* db, TComponent* owner);

void RegisterPumpClass(const QString& key, TPumpFactory factory);
template <class T>
void RegisterPumpClass(const QString& key)
{
    RegisterPumpClass(key, [](TDBPompy* db, TComponent* owner) -> TPompa* {
        return TPompa::CreateFromDB<T>(db, owner);
    });
}
// A pump for db's current row (after Prepare): the class registered for
// its OBJ_ID (case-insensitive), a plain TPompa for an empty key, null for
// a key nobody registered.
TPompa* CreatePumpFromDB(TComponent* owner, TDBPompy* db);
