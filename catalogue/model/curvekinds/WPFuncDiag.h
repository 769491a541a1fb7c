#pragma once
// Drawers of the curves of a set of pumps (TWieloPompaFuncCharData): the
// whole family of member sets, from the first counts up to the set's np in
// parallel and ns in series; only the full set's curve is drawn thick.
// While a member is drawn, its counts p and s give its Q range (b's range
// times p) and its values.
#include "curvekinds/FuncDiagFun.h"

class TWieloPompaFuncCharData;

class TWPFuncDiag : public TFuncDiagFun {
    Q_OBJECT
public:
    explicit TWPFuncDiag(TComponent* owner = nullptr);

    TWieloPompaFuncCharData* GetWPCharData() const;
    void SetWPCharData(TWieloPompaFuncCharData* data);
    int ParallelFrom() const { return parallelFrom_; }
    int SeriesFrom() const { return seriesFrom_; }
    // First counts of the family drawn; the diagram is repainted.
    void SetParallelFrom(int n);
    void SetSeriesFrom(int n);
    // Counts of the member curve being drawn.
    int MemberParallel() const { return memberP_; }
    int MemberSeries() const { return memberS_; }

    double GetQMin() const override;
    double GetQMax() const override;
    double GetWorkQMin() const override;
    double GetWorkQMax() const override;

protected:
    // Draws the member (p, s), thick only when it is the full set.
    void DrawMember(TSpecDrawData& drawData, bool mono, int p, int s, bool thick);
    // Counts of the full set; 0 without set data.
    int FullParallel() const;
    int FullSeries() const;

private:
    double SingleScaled(double (TFuncCharData::*get)() const) const;

    int parallelFrom_ = 1, seriesFrom_ = 1;
    int memberP_ = 1, memberS_ = 1;
};

// Family over the number in parallel (one in series).
class TWPFuncDiagRown : public TWPFuncDiag {
    Q_OBJECT
public:
    using TWPFuncDiag::TWPFuncDiag;
    void DrawFunction(TSpecDrawData& drawData, bool mono) override;
};

// Family over the numbers in series and in parallel.
class TWPFuncDiagSzRown : public TWPFuncDiag {
    Q_OBJECT
public:
    using TWPFuncDiag::TWPFuncDiag;
    void DrawFunction(TSpecDrawData& drawData, bool mono) override;
};

class THWPFuncDiag : public TWPFuncDiagSzRown {
    Q_OBJECT
public:
    using TWPFuncDiagSzRown::TWPFuncDiagSzRown;
    double GetValue(double q) override;
};

class TPWPFuncDiag : public TWPFuncDiagSzRown {
    Q_OBJECT
public:
    using TWPFuncDiagSzRown::TWPFuncDiagSzRown;
    double GetValue(double q) override;
};

class TNPSHWPFuncDiag : public TWPFuncDiagRown {
    Q_OBJECT
public:
    using TWPFuncDiagRown::TWPFuncDiagRown;
    double GetValue(double q) override;
};

class TETAWPFuncDiag : public TWPFuncDiagRown {
    Q_OBJECT
public:
    using TWPFuncDiagRown::TWPFuncDiagRown;
    double GetValue(double q) override;
};
