#pragma once
// Characteristic data of a regulated pump: a family of "SZ" curves, one per
// value of the regulating quantity (speed, impeller diameter or blade
// angle), sorted by that value, with an optional "B4" outline of the
// working field. A duty point is placed between two neighbouring members;
// the regulation value through it and an adjusted curve interpolated
// between them give the pump's power, NPSH and efficiency there.
// Q in m3/h, H and NPSH in m, P in kW.
#include "curvekinds/B4Data.h"
#include "curvekinds/PompCharData.h"
#include "curvekinds/SZCharDataCopy.h"

#include <QPointer>
#include <vector>

class TDBPompy;
class TQHRegFunc;

class TRegCharData : public TPompCharData {
    Q_OBJECT
public:
    explicit TRegCharData(TComponent* owner = nullptr);

    // The family holds no copyable or scalable single curve.
    void CopyTo(TPompCharData*) const override {}
    void SetN(double) override {}
    void SetD2(double) override {}
    void LoadFromDataSet(TDataSet*) override {}
    double GetN() const override;
    double GetD2() const override;
    TDiagFunDrawer* CreateDiagFun(const QString& kind, TDiagFunction* diagramFunction) override;
    // Places sel's duty point between two members and builds the adjusted
    // curve; false outside the working field or without two neighbours.
    bool FindWorkPoint(IPumpCharSel* sel, double& q, double& h) override;
    double GetWorkQMin() const override;
    double GetWorkQMax() const override;
    double GetQMin() const override;
    double GetQMax() const override;
    double GetHRangeMin() const override;
    double GetHRangeMax() const override;
    double GetHMin() const override;
    double GetHMax() const override;
    double GetPMax() const override;
    double GetNPSHMax() const override;

    // Reads the outline from db's curve records of the current pump and,
    // without an outline, the members too (else they wait for first need).
    void LoadFamily(TDBPompy* db);
    // Reads every "SZ" record of the current pump as a member, sorted by
    // regulation value. A damaged record raises and leaves no members.
    void LoadMembers(TDBPompy* db);
    // Loads the members from the pump's database unless loaded.
    void EnsureMembers();

    TB4Data* Envelope() const { return envelope_; }
    bool HasCurves() const { return loaded_; }
    int GetCurveCount() const { return loaded_ ? int(members_.size()) : 0; }
    TSZCharData* GetCurve(int i) const { return members_.at(size_t(i)); }
    // The member whose speed is nearest n (of equal ones the last, of the
    // largest regulation value); nullptr without members.
    TSZCharData* MemberNearestSpeed(double n);
    double GetRegValue(int i) const { return regValues_.at(size_t(i)); }
    TSZCharDataCopy* GetAdjusted() const { return adjusted_; }
    double GetAdjustedR() const { return r_; }
    double GetUpperRegValue() const { return rUpper_; }
    bool IsAdjusted() const { return adjustedFlag_; }
    void SetAdjusted(bool value) { adjustedFlag_ = value; }
    double GetAdjustedPMax() const;

    virtual double CompareRegValues(double a, double b) const { return a - b; }
    // Curve-table field of a member's regulation value.
    virtual QString GetRegFieldName() const = 0;
    virtual double ReadRegValue(TDataSet* h) const;
    virtual void FormatRegLabel(const QString& name, QString& s, double value) const;
    // The regulation value r at which the pump passes through the duty
    // point (qd, hd), from a member of value rm meeting the regulation
    // curve at (qm, hm); false when that cannot be told.
    virtual bool CalcRegValue(double& r, double rm, double qm, double hm, double qd, double hd) const = 0;
    virtual double ScalePower(double p, double rFrom, double rTo) const = 0;
    virtual double ScaleEta(double value, double rFrom, double rTo) const = 0;
    // A new regulation curve of the kind through (q, h), owned by this object.
    virtual TQHRegFunc* CreateRegFunc(double q, double h) = 0;
    virtual void MakeAdjustedCurve(int iUpper, int iLower, double qd, double hd, double qu, double hu,
                                   double ql, double hl);
    // Speed and diameter of the adjusted curve from members a and b at x.
    virtual void SetCopyRegValues(TSZCharDataCopy* copy, const TSZCharData* a, const TSZCharData* b,
                                  double x) const = 0;

protected:
    // Stores speed and diameter in copy without rescaling its points.
    static void StoreCopyRegValues(TSZCharDataCopy* copy, double n, double d2);

private:
    void FreeMembers();
    void SortMembers();
    const TSZCharData* First() const { return members_.front(); }
    const TSZCharData* Last() const { return members_.back(); }
    bool HasMembers() const { return loaded_ && !members_.empty(); }
    // The first member, loaded when still waiting; nullptr without members.
    const TSZCharData* FirstMember() const;
    bool InWorkingField(double qw, double hw) const;
    void TakeDutyPoint(double qd, double hd);

    QPointer<TB4Data> envelope_;
    std::vector<TSZCharData*> members_; // children of this object
    std::vector<double> regValues_;
    bool loaded_ = false;
    QPointer<TSZCharDataCopy> adjusted_;
    double r_ = 0, rUpper_ = 0;
    bool adjustedFlag_ = false;
};
