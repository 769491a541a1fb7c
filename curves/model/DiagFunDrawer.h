#pragma once
// Base of every self-drawing chart: attached to a TDiagFunction, it reads
// all its settings from that curve and draws in the context it is given
// (the curve's mapping, clipped to the grid, pen colour and width set).
// Subclasses override DrawFunction and usually GetValue.
#include "DiagFun.h"

class TDiagFunction;

class TDiagFunDrawer : public TDiagFun {
    Q_OBJECT

public:
    explicit TDiagFunDrawer(TComponent* owner = nullptr);
    ~TDiagFunDrawer() override;

    TDiagFunction* DiagFunction() const { return function_; }
    // Called by TDiagFunction::SetDrawer.
    virtual void SetDiagFunction(TDiagFunction* fn);

    bool GetIsOn() const override;
    void SetIsOn(bool value) override;
    TCustomDiagram* GetDiagram() const override;
    void SetDiagram(TCustomDiagram* value) override;
    double GetMinXRDraw() const override;
    void SetMinXRDraw(double x) override;
    double GetMaxXRDraw() const override;
    void SetMaxXRDraw(double x) override;
    bool GetWholeRng() const override;
    void SetWholeRng(bool value) override;
    double GetMinYR() const override;
    void SetMinYR(double value) override;
    double GetMaxYR() const override;
    void SetMaxYR(double value) override;
    TSpecDrawData* GetDrawData() override;
    void DropDrawData() override {}
    QColor GetColor() const override;
    void SetColor(const QColor& value) override;
    TScalableDrawUnit* GetLineWidth() const override;
    void SetLineWidth(TScalableDrawUnit* value) override;
    double GetYScaleCol() const override;
    void SetYScaleCol(double value) override;
    double GetYScaleDY() const override;
    void SetYScaleDY(double value) override;
    int GetDecYScale() const override;
    void SetDecYScale(int value) override;
    bool GetFirstDescr() const override;
    void SetFirstDescr(bool value) override;
    bool GetLastDescr() const override;
    void SetLastDescr(bool value) override;
    TDiagFun* GetFunScale() const override;
    void SetFunScale(TDiagFun* value) override;
    void DecScaleUse() override;
    void IncScaleUse() override;
    int GetScaleUseCount() const override;
    void SetAutoDecYScale(bool value) override;
    bool GetAutoDecYScale() const override;
    void DrawFunction(TSpecDrawData&, bool) override {}
    void SetYRange(double min, double max) override;

private:
    TDiagFunction* function_ = nullptr;
};
