#pragma once
// The point table of one curve record (H table). Record layout, PT fields
// addressed by position after PT1, N = N_PT:
//   "LZ", "SZ": PT1..PT(N) flows, then N heads, N powers, N NPSH values;
//   "P3": fit flows H_QMin, PT1, H_QMax with H at PT2..PT4, P at PT5..PT7,
//         NPSH at PT8..PT10; the table holds the parabolas' coefficients
//         a0, a1, a2 (Q values 0);
//   "LR" and unknown codes: no points.
#include "curvekinds/Lpkt.h"

#include <span>
#include <vector>

class TDataSet;

class TLpktFiz : public TLpkt {
public:
    // Empty code, n points of zeros.
    explicit TLpktFiz(quint16 n = 0);
    // The table of the current curve record; EDatabaseError when the record
    // lacks fields the layout needs or its count is not a point count.
    static TLpktFiz* CreateFromDataSet(TDataSet* dataSet);
    // Writes the table into the current record (edit or insert state).
    void SaveToDataSet(TDataSet* dataSet) const;

    QString GetMethod() const override { return method_; }
    void SetMethod(const QString& method);
    quint16 GetCount() const override { return n_; }
    double GetQ(int i) const override { return values_[At(kQ, i)]; }
    double GetH(int i) const override { return values_[At(kH, i)]; }
    double GetP(int i) const override { return values_[At(kP, i)]; }
    double GetNPSH(int i) const override { return values_[At(kNPSH, i)]; }
    void SetH(int i, double value) override { values_[At(kH, i)] = value; }
    void SetNPSH(int i, double value) override { values_[At(kNPSH, i)] = value; }
    void SetP(int i, double value) override { values_[At(kP, i)] = value; }
    void SetQ(int i, double value) override { values_[At(kQ, i)] = value; }

    // The arrays, 0-based, for evaluation.
    std::span<const double> Q() const { return Run(kQ); }
    std::span<const double> H() const { return Run(kH); }
    std::span<const double> P() const { return Run(kP); }
    std::span<const double> NPSH() const { return Run(kNPSH); }

private:
    // The runs of values_, each n_ long.
    enum TRun { kQ, kH, kP, kNPSH };
    // The index of point i (1-based) in run; std::out_of_range past the table.
    size_t At(TRun run, int i) const;
    std::span<const double> Run(TRun run) const { return {values_.data() + size_t(run) * n_, n_}; }
    void Resize(quint16 n);
    void ReadPointTable(TDataSet* dataSet);
    void ReadParabolas(TDataSet* dataSet);

    QString method_;
    quint16 n_ = 0;
    std::vector<double> values_;   // Q, H, P and NPSH runs, one table in one block
};
