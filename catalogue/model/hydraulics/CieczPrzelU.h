#pragma once
// A pump curve recalculated for a viscous liquid: wraps the pump's (water)
// curve, rewrites a working copy of it and answers every curve question
// from that copy. Units as in the pump model: Q [m3/h], H [m], P [kW],
// n [rpm], D2 [mm]; the liquid gives ν [m2/s] and ρ [kg/m3].
#include "curvekinds/FuncCharData.h"

#include <QPointer>

class TCieczRodzaj;
class TLPktCharData;
class TLpktFiz;

class TPompCieczCharData : public TFuncCharData {
    Q_OBJECT
public:
    enum : quint8 { MetodaNY = 0, MetodaTrevaski = 1 };

    // Keeps kind and source, clones the source as the working curve, then
    // recalculates.
    TPompCieczCharData(TComponent* AOwner, TCieczRodzaj* Kind, TFuncCharData* Source);

    // Stores the kind only; the caller recalculates.
    void SetCieczRodzaj(TCieczRodzaj* Kind) { Ciecz = Kind; }

    bool FindWorkPoint(IPumpCharSel* sel, double& q, double& h) override;
    double GetWorkQMin() const override { return Work->GetWorkQMin(); }
    double GetWorkQMax() const override { return Work->GetWorkQMax(); }
    double GetQMin() const override { return Work->GetQMin(); }
    double GetQMax() const override { return Work->GetQMax(); }
    double GetHRangeMin() const override { return Work->GetHRangeMin(); }
    double GetHRangeMax() const override { return Work->GetHRangeMax(); }
    double GetHMin() const override { return Work->GetHMin(); }
    double GetHMax() const override { return Work->GetHMax(); }
    double GetPMax() const override { return pMax_; }
    double GetNPSHMax() const override { return 0; } // no NPSH drawer
    double GetH(double q) const override { return Work->GetH(q); }
    double GetP(double q) const override { return Work->GetP(q); }
    double GetNPSH(double q) const override { return Work->GetNPSH(q); }
    // With a liquid: the efficiency for the liquid's density.
    double GetETA(double q) const override;

    virtual double GetFactorQ() const;
    virtual double GetFactorH() const;
    virtual double GetFactorP() const; // ρ/1000·CP
    // Clears the message, then runs the chosen method (warnings collect in
    // Komunikat). Zero Qn or viscosity raise EZeroDivide. A result outside
    // its physical range (a negative flow, head or power, an efficiency
    // outside 0..1) is no result: Valid turns false and the message says
    // the liquid lies outside the method's range.
    virtual void Recalculate();
    bool Valid() const { return valid_; }

    QPointer<TCieczRodzaj> Ciecz;     // nil: water, no recalculation
    QPointer<TFuncCharData> Source;   // the pump's curve (not owned)
    TFuncCharData* Work = nullptr;    // clone of Source, owned
    double CH = 1, CQ = 1, CP = 1;    // factors of the first method
    double Qn = 0, Hn = 0;            // nominal point [m3/h], [m]
    quint8 Metoda = MetodaNY;
    QString Komunikat;

private:
    void RecalcNY(const TLPktCharData& src, TLPktCharData& work);
    void RecalcTrevaski(const TLPktCharData& src, TLPktCharData& work);
    // Splines and head, power and NPSH ranges after the points changed.
    static void Finish(TLPktCharData& work);
    // Every point of a recalculated curve within its physical range.
    static bool IsPhysical(const TLpktFiz& points, double ro);

    double pMax_ = 0;
    bool valid_ = true;
};
