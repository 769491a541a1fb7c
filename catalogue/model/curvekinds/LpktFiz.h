#pragma once
// The point table of one curve record (H table). Record layout, PT fields
// addressed by position after PT1, N = N_PT:
//   "LZ", "SZ": PT1..PT(N) flows, then N heads, N powers, N NPSH values;
//   "P3": fit flows H_QMin, PT1, H_QMax with H at PT2..PT4, P at PT5..PT7,
//         NPSH at PT8..PT10; the table holds the parabolas' coefficients
//         a0, a1, a2 (Q values 0);
//   "LR" and unknown codes: no points.
#include "curvekinds/Lpkt.h"

#include <memory>
#include <span>
#include <vector>

class TDataSet;

class TLpktFiz final : public TLpkt {
public:
    // Empty code, n points of zeros.
    explicit TLpktFiz(quint16 n = 0);
    // The table of the current curve record; EDatabaseError when the record
    // lacks fields the layout needs or its count is not a point count.
    static TLpktFiz* CreateFromDataSet(TDataSet* dataSet);
    // The same table as numbers appended to values: its code's place among
    // the known codes (SZ, LZ, P3, LR), the point count and the four runs;
    // false, with nothing appended, for any other code.
    static bool ReadValues(TDataSet* dataSet, std::vector<double>& values);
    // The table of such numbers.
    static std::shared_ptr<TLpktFiz> FromValues(std::span<const double> values);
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
    // The runs of the record's table by its code, appended to runs; the
    // point count.
    static quint16 ReadRuns(TDataSet* dataSet, const QString& method, std::vector<double>& runs);
    static quint16 ReadPointTable(TDataSet* dataSet, std::vector<double>& runs);
    static quint16 ReadParabolas(TDataSet* dataSet, std::vector<double>& runs);

    QString method_;
    quint16 n_ = 0;
    std::vector<double> values_;   // Q, H, P and NPSH runs, one table in one block
};
