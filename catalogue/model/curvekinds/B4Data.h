#pragma once
// The "B4" curve kind: a region of the flow-head plane bounded by cubic
// Bezier segments (the working field of a regulated pump). It is no
// function of Q: it answers its extents and whether a duty point lies
// inside. Copying, rescaling and writing back stay abstract.
//
// Record layout, N = N_PT segments, PT fields numbered from 1 at PT1:
// segment k has P0.X = PT(2k-1), P3.X = PT(2k), P0.Y = PT(2N+2k-1),
// P3.Y = PT(2N+2k), P1.X = PT(4N+2k-1), P2.X = PT(4N+2k),
// P1.Y = PT(6N+2k-1), P2.Y = PT(6N+2k).
#include "curvekinds/PompCharData.h"
#include "RealPointRec.h"

#include <array>
#include <vector>

// Ends P0, P3 and inner control points P1, P2 (X flow in m3/h, Y head in m).
struct TB4Segment {
    std::array<TRealPointRec, 4> P;
};

class TB4Data : public TPompCharData {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TB4Data(TComponent* owner = nullptr);

    void LoadFromDataSet(TDataSet* h) override;
    // "H" (any case): the outline drawer; anything else: null.
    TDiagFunDrawer* CreateDiagFun(const QString& kind, TDiagFunction* diagramFunction) override;
    // True with (Qw, Hw) of sel when that duty point lies inside the outline.
    bool FindWorkPoint(IPumpCharSel* sel, double& q, double& h) override;
    double GetWorkQMin() const override { return 0; }
    double GetWorkQMax() const override { return xMax_; }
    double GetQMin() const override { return 0; }
    double GetQMax() const override { return xMax_; }
    double GetHRangeMin() const override { return yMin_; }
    double GetHRangeMax() const override { return yMax_; }
    double GetHMin() const override { return yMin_; }
    double GetHMax() const override { return yMax_; }
    double GetPMax() const override { return 0; }
    double GetNPSHMax() const override { return 0; }

    int SegmentCount() const { return int(segments_.size()); }
    TB4Segment& GetSegment(int i) { return segments_.at(size_t(i)); }
    const TB4Segment& GetSegment(int i) const { return segments_.at(size_t(i)); }
    TB4Segment& AddSegment();
    // Extents of all control points (XMax and YMax from 0, XMin and YMin
    // from 10000000).
    void CalcExtents();
    // Whether (qw, hw) lies inside the outline (odd number of crossings).
    bool Contains(double qw, double hw) const;

private:
    std::vector<TB4Segment> segments_;
    double xMin_ = 0, xMax_ = 0, yMin_ = 0, yMax_ = 0;
};
