#pragma once
// Pumps regulated by blade angle ("REG_K"): one curve per angle, stored in
// H_D2 as degrees*100 + minutes. The duty point moves along the horizontal
// line H = Hd; the power is taken as it is.
#include "pump/PompaReg.h"
#include "pump/RegCharData.h"

class TRegKCharData : public TRegCharData {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TRegKCharData(TComponent* owner = nullptr);

    QString GetRegFieldName() const override { return QStringLiteral("H_D2"); }
    // Decimal degrees.
    double ReadRegValue(TDataSet* h) const override;
    // "K = 12°30'".
    void FormatRegLabel(const QString& name, QString& s, double value) const override;
    bool CalcRegValue(double& r, double rm, double, double, double, double) const override;
    double ScalePower(double p, double, double) const override { return p; }
    double ScaleEta(double value, double, double) const override { return value; }
    TQHRegFunc* CreateRegFunc(double q, double h) override;
    // Only the speed: the angle is no diameter.
    void SetCopyRegValues(TSZCharDataCopy* copy, const TSZCharData* a, const TSZCharData* b,
                          double x) const override;
};

class TPompaRegK : public TPompaReg {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TPompaRegK(TComponent* owner = nullptr);
    TRegCharData* CreateRegCharData(TComponent* owner) const override { return new TRegKCharData(owner); }
    QString GetRegLetter() const override { return QStringLiteral("K"); }
};
