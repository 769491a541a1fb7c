#pragma once
// The point table of one curve record (H table). Record layout, PT fields
// addressed by position after PT1, N = N_PT:
//   "LZ", "SZ": PT1..PT(N) flows, then N heads, N powers, N NPSH values;
//   "P3": fit flows H_QMin, PT1, H_QMax with H at PT2..PT4, P at PT5..PT7,
//         NPSH at PT8..PT10; the table holds the parabolas' coefficients
//         a0, a1, a2 (Q values 0);
//   "LR" and unknown codes: no points.
#include "curvekinds/Lpkt.h"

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
    void SetMethod(const QString& method) { method_ = method.left(2); }
    quint16 GetCount() const override { return quint16(q_.size()); }
    double GetQ(int i) const override { return q_.at(size_t(i - 1)); }
    double GetH(int i) const override { return h_.at(size_t(i - 1)); }
    double GetP(int i) const override { return p_.at(size_t(i - 1)); }
    double GetNPSH(int i) const override { return npsh_.at(size_t(i - 1)); }
    void SetH(int i, double value) override { h_.at(size_t(i - 1)) = value; }
    void SetNPSH(int i, double value) override { npsh_.at(size_t(i - 1)) = value; }
    void SetP(int i, double value) override { p_.at(size_t(i - 1)) = value; }
    void SetQ(int i, double value) override { q_.at(size_t(i - 1)) = value; }

    // The arrays, 0-based, for evaluation.
    const std::vector<double>& Q() const { return q_; }
    const std::vector<double>& H() const { return h_; }
    const std::vector<double>& P() const { return p_; }
    const std::vector<double>& NPSH() const { return npsh_; }

private:
    void ReadPointTable(TDataSet* dataSet);
    void ReadParabolas(TDataSet* dataSet);

    QString method_;
    std::vector<double> q_, h_, p_, npsh_;
};
