#pragma once
// Speed-regulated pumps ("REG_N"): one curve per speed (H_N, rpm). By the
// affinity laws Q ~ n, H ~ n^2, P ~ n^3, so a duty point moves along the
// parabola H = c*Q^2.
#include "pump/PompaReg.h"
#include "pump/RegCharData.h"

class TRegNCharData : public TRegCharData {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TRegNCharData(TComponent* owner = nullptr);

    QString GetRegFieldName() const override { return QStringLiteral("H_N"); }
    bool CalcRegValue(double& r, double rm, double qm, double hm, double qd, double hd) const override;
    double ScalePower(double p, double rFrom, double rTo) const override;
    double ScaleEta(double value, double, double) const override { return value; }
    TQHRegFunc* CreateRegFunc(double q, double h) override;
    void SetCopyRegValues(TSZCharDataCopy* copy, const TSZCharData* a, const TSZCharData* b,
                          double x) const override;
};

class TPompaRegN : public TPompaReg {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPompaRegN(TComponent* owner = nullptr);
    TRegCharData* CreateRegCharData(TComponent* owner) const override { return new TRegNCharData(owner); }
    QString GetRegLetter() const override { return QStringLiteral("N"); }
};
