#pragma once
// A set of identical pumps built on one catalogue pump: np in parallel and
// ns such groups in series. It is a pump whose curve data is a scaled view
// of the single pump's curves, so working point, curve values and drawers
// work on the set. The single pump is referred to, not owned; the set's
// nominal copy starts with every value 0.
#include "pump/Pompa.h"

class TWieloPompaFuncCharData;

class TWieloPompa : public TPompa {
    Q_OBJECT
public:
    explicit TWieloPompa(TComponent* owner = nullptr);

    TPompa* Pompa() const { return single_; }
    // The set's curve data follows pump's when that is function data;
    // otherwise the set has none.
    void SetPompa(TPompa* pump);
    int ParallelCount() const { return np_; }
    int SeriesCount() const { return ns_; }
    // Counts of 1 or more.
    void SetParallelCount(int n);
    void SetSeriesCount(int n);
    TWieloPompaFuncCharData* GetWPCharData() const;

private:
    QPointer<TPompa> single_;
    int np_ = 1, ns_ = 1;
};
