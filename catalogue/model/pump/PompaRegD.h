#pragma once
// Pumps regulated by impeller diameter ("REG_D"): one curve per trimmed
// diameter (H_D2). The duty point moves along the line H = c*Q; power
// scales with D2^4.
#include "pump/PompaReg.h"
#include "pump/RegCharData.h"

class TRegDCharData : public TRegCharData {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TRegDCharData(TComponent* owner = nullptr);

    QString GetRegFieldName() const override { return QStringLiteral("H_D2"); }
    bool CalcRegValue(double& r, double rm, double qm, double hm, double qd, double hd) const override;
    double ScalePower(double p, double rFrom, double rTo) const override;
    double ScaleEta(double value, double, double) const override { return value; }
    TQHRegFunc* CreateRegFunc(double q, double h) override;
    void SetCopyRegValues(TSZCharDataCopy* copy, const TSZCharData* a, const TSZCharData* b,
                          double x) const override;
};

class TPompaRegD : public TPompaReg {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPompaRegD(TComponent* owner = nullptr);
    TRegCharData* CreateRegCharData(TComponent* owner) const override { return new TRegDCharData(owner); }
    QString GetRegLetter() const override { return QStringLiteral("D"); }
};
