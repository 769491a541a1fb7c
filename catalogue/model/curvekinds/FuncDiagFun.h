#pragma once
// Drawers of one curve of function data (H, P, NPSH or ETA over Q): the
// curve over its whole Q range, optionally with a double-width pen inside
// the pump's allowed range, and its name in small circles along it.
#include "curvekinds/CharDataDiagFun.h"

#include <QList>

class TFuncCharData;

class TFuncDiagFun : public TCharDataDiagFun {
    Q_OBJECT
public:
    explicit TFuncDiagFun(TComponent* owner = nullptr);

    void DrawFunction(TSpecDrawData& drawData, bool mono) override;

    TFuncCharData* GetFuncData() const;
    virtual double GetQMin() const;
    virtual double GetQMax() const;
    virtual double GetWorkQMin() const;
    virtual double GetWorkQMax() const;

    // Fractions 0..1 of the Q range where the name is drawn.
    void SetLabelPositions(const QList<double>& positions) { labelPositions_ = positions; }
    const QList<double>& LabelPositions() const { return labelPositions_; }
    bool Thick() const { return thick_; }
    void SetThick(bool thick) { thick_ = thick; }
    bool LabelFlag() const { return labelFlag_; }
    void SetLabelFlag(bool on) { labelFlag_ = on; }
    const QString& CurveName() const { return curveName_; }
    void SetCurveName(const QString& name) { curveName_ = name; }

private:
    void DrawCurve(TSpecDrawData& drawData);
    void DrawLabel(TSpecDrawData& drawData, double x, double y) const;

    QList<double> labelPositions_;
    bool thick_ = false;
    bool labelFlag_ = false;
    QString curveName_;
};

// Y range and pen of a drawer of a curve kind: "H" and "P" thick within the
// allowed range up to hMax and pMax, "NPSH" up to npshMax, "ETA" 0..1.
void FitKindDrawer(TFuncDiagFun* drawer, const QString& kind, double hMax, double pMax, double npshMax);

class THFuncDiagFun : public TFuncDiagFun {
    Q_OBJECT
public:
    using TFuncDiagFun::TFuncDiagFun;
    double GetValue(double q) override;
};

class TPFuncDiagFun : public TFuncDiagFun {
    Q_OBJECT
public:
    using TFuncDiagFun::TFuncDiagFun;
    double GetValue(double q) override;
};

class TNPSHFuncDiagFun : public TFuncDiagFun {
    Q_OBJECT
public:
    using TFuncDiagFun::TFuncDiagFun;
    double GetValue(double q) override;
};

class TETAFuncDiagFun : public TFuncDiagFun {
    Q_OBJECT
public:
    using TFuncDiagFun::TFuncDiagFun;
    double GetValue(double q) override;
};
