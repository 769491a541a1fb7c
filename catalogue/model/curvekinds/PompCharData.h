#pragma once
// Characteristic data of a pump: its curves over flow Q (H, P, NPSH, ETA),
// their ranges, speed and impeller diameter, the working point against a
// selection criterion and the diagram drawers. Units: Q in m3/h, H and NPSH
// in m, P in kW, efficiency as a fraction.
//
// The curve kinds register themselves by the curve table's method code
// (H_MET) and are created by CreateCharDataOfKind. Operations a kind does
// not implement raise EAbstractError.
#include "Component.h"

#include <QPointer>
#include <memory>
#include <span>
#include <vector>

class IPumpCharSel;
class TDataSet;
class TDiagFunDrawer;
class TDiagFunction;
class TPompa;

class TPompCharData : public TComponent {
    Q_OBJECT
public:
    explicit TPompCharData(TComponent* owner = nullptr);

    // The pump the data belongs to (not owned; may be null).
    TPompa* Pompa() const;
    void SetPompa(TPompa* pompa);

    // A new empty object of this object's own class.
    TPompCharData* CreateSameClass(TComponent* owner) const;
    // Copies the curves into dest, an object of the same class.
    virtual void CopyTo(TPompCharData* dest) const;
    virtual void SetN(double speed);
    virtual void SetD2(double diameter);
    virtual double GetN() const;
    virtual double GetD2() const;
    // Reads and writes the current record of the curve table.
    virtual void LoadFromDataSet(TDataSet* h);
    virtual void SaveToDataSet(TDataSet* h) const;
    // The numbers LoadFromDataSet takes of the current record, in an order
    // of the kind's own, for the curve cache to keep; false for a kind (or a
    // record) it keeps none of.
    virtual bool ReadCurveValues(TDataSet* h, std::vector<double>& values) const;
    // Loads numbers ReadCurveValues gave as if their record were loaded.
    virtual void LoadCurveValues(std::span<const double> values);
    // A drawer of one curve kind ("H", "P", "NPSH", "ETA") attached to
    // diagramFunction, or null.
    virtual TDiagFunDrawer* CreateDiagFun(const QString& kind, TDiagFunction* diagramFunction);
    // Where the head curve meets sel's system curve; false (q = h = 0) when
    // it does not.
    virtual bool FindWorkPoint(IPumpCharSel* sel, double& q, double& h);
    virtual double GetWorkQMin() const; // start of the allowed range
    virtual double GetWorkQMax() const; // end of the allowed range
    virtual double GetQMin() const;     // start of the curve's Q range
    virtual double GetQMax() const;     // end of the curve's Q range
    virtual double GetHRangeMin() const; // lowest head of all curves held
    virtual double GetHRangeMax() const; // highest head of all curves held
    virtual double GetHMin() const;
    virtual double GetHMax() const;
    virtual double GetPMax() const;
    virtual double GetNPSHMax() const; // 0: no NPSH curve
    virtual bool HasSpeed() const { return false; }
    // A copy of the same class owned by owner.
    TPompCharData* Clone(TComponent* owner) const;
    virtual void Scale(double qFactor, double hFactor, double pFactor);

protected:
    [[noreturn]] void Abstract(const char* operation) const;

private:
    QPointer<TComponent> pompa_;
};

// The class of a curve kind: makes an empty object with its owner.
using TCharDataFactory = TPompCharData* (*)(TComponent* owner);

void RegisterCharDataClass(const QString& key, TCharDataFactory factory);
template <class T>
void RegisterCharDataClass(const QString& key)
{
    RegisterCharDataClass(key, [](TComponent* owner) -> TPompCharData* { return new T(owner); });
}
// A new object of the class registered for key (case-insensitive, first
// match first); null for a key nobody registered.
TPompCharData* CreateCharDataOfKind(const QString& key, TComponent* owner);
