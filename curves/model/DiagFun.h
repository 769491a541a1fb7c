#pragma once
// A curve of a diagram: its own Y range and Y labels, drawn in the grid in
// its own world mapping (X from the diagram, Y from the curve). Several
// curves can share the range and labels of one of them (FunScale).
#include "DiagItem.h"
#include "ScalableDrawUnit.h"

#include <QColor>
#include <functional>
#include <vector>

// Gives Y at X.
using TUserPlotFunction = std::function<void(double x, double& y)>;

class TDiagFun : public TDiagItem {
    Q_OBJECT
    Q_PROPERTY(double MinYR READ GetMinYR WRITE SetMinYR)
    Q_PROPERTY(double MaxYR READ GetMaxYR WRITE SetMaxYR)
    Q_PROPERTY(double MinXRDraw READ GetMinXRDraw WRITE SetMinXRDraw)
    Q_PROPERTY(double MaxXRDraw READ GetMaxXRDraw WRITE SetMaxXRDraw)
    Q_PROPERTY(bool WholeRng READ GetWholeRng WRITE SetWholeRng)
    Q_PROPERTY(QColor Color READ GetColor WRITE SetColor)
    Q_PROPERTY(TScalableDrawUnit* LineWidth READ GetLineWidth WRITE SetLineWidth)
    Q_PROPERTY(double YScaleCol READ GetYScaleCol WRITE SetYScaleCol)
    Q_PROPERTY(double YScaleDY READ GetYScaleDY WRITE SetYScaleDY)
    Q_PROPERTY(int DecYScale READ GetDecYScale WRITE SetDecYScale)
    Q_PROPERTY(double YScala READ YScala WRITE SetYScala)
    Q_PROPERTY(bool AutoDecYScale READ GetAutoDecYScale WRITE SetAutoDecYScale)
    Q_PROPERTY(bool FirstDescr READ GetFirstDescr WRITE SetFirstDescr)
    Q_PROPERTY(bool LastDescr READ GetLastDescr WRITE SetLastDescr)
    Q_CLASSINFO("default:WholeRng", "true")
    Q_CLASSINFO("default:DecYScale", "2")

public:
    explicit TDiagFun(TComponent* owner = nullptr);

    TUserPlotFunction OnValue;

    // Draws the curve in the grid, then its labels unless it uses another
    // curve's scale. drawData is the diagram's frame context.
    void Draw(TSpecDrawData& drawData, bool mono) override;

    virtual double GetMinXRDraw() const = 0;
    virtual void SetMinXRDraw(double x) = 0;
    virtual double GetMaxXRDraw() const = 0;
    virtual void SetMaxXRDraw(double x) = 0;
    virtual bool GetWholeRng() const = 0;
    virtual void SetWholeRng(bool value) = 0;
    virtual double GetMinYR() const = 0;
    virtual void SetMinYR(double value);
    virtual double GetMaxYR() const = 0;
    virtual void SetMaxYR(double value);
    virtual double GetMinXR() const;
    virtual double GetMaxXR() const;
    virtual TSpecDrawData* GetDrawData() = 0;
    virtual void DropDrawData() = 0;
    virtual QColor GetColor() const = 0;
    virtual void SetColor(const QColor& value) = 0;
    virtual TScalableDrawUnit* GetLineWidth() const = 0;
    virtual void SetLineWidth(TScalableDrawUnit* value) = 0;
    virtual double GetYScaleCol() const = 0;
    virtual void SetYScaleCol(double value) = 0;
    virtual double GetYScaleDY() const = 0;
    virtual void SetYScaleDY(double value) = 0;
    virtual int GetDecYScale() const = 0;
    virtual void SetDecYScale(int value) = 0;
    virtual bool GetFirstDescr() const = 0;
    virtual void SetFirstDescr(bool value) = 0;
    virtual bool GetLastDescr() const = 0;
    virtual void SetLastDescr(bool value) = 0;
    virtual TDiagFun* GetFunScale() const = 0;
    virtual void SetFunScale(TDiagFun* value) = 0;
    virtual void DecScaleUse() = 0;
    virtual void IncScaleUse() = 0;
    virtual int GetScaleUseCount() const = 0;
    virtual void SetAutoDecYScale(bool value) = 0;
    virtual bool GetAutoDecYScale() const = 0;
    // Draws the content in the curve's own context.
    virtual void DrawFunction(TSpecDrawData& drawData, bool mono) = 0;
    virtual void DrawYScale(TSpecDrawData& drawData, bool mono);
    virtual double GetValue(double x);
    // Rounds the top of the Y range up to a round step per cell.
    virtual void AdjustMaxYR(double y);
    // Y from its start up to y as given, the diagram's grid lines at a
    // round step inside it (TCustomDiagram::SetXRangeInSteps for Y).
    void SetYRangeInSteps(double y);
    virtual void SetYRange(double min, double max) = 0;
    virtual void CalcDecYScale();

    double GetCellDY() const;
    bool HasOnValue() const { return bool(OnValue); }
    bool InRange(double x, double y) const;
    // A device pixel in the curve's own mapping; false without a context.
    bool PixelToXY(int px, int py, double& x, double& y);
    double YScala() const { return yScala_; }
    void SetYScala(double value);

    // The Y label texts, first to last shown grid line.
    QStringList YScaleTexts() const;

private:
    int YCells() const;
    // Where the Y scale's texts stand, as parts 0..1 of the range.
    std::vector<double> YScaleParts() const;

    double yScala_ = 1;
};
