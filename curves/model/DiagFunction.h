/*
 * Supplies the storage behind the abstract properties of TDiagFun. The state falls into three
 * groups: settings read while drawing, links to a scale curve and a drawer, and a mapping that is
 * built on request and can be dropped and rebuilt.
 */
#pragma once
// The curve placed on forms: samples OnValue one device pixel apart, or
// hands its drawing to an attached drawer (every chart of the program is a
// drawer on such a curve).
#include "DiagFun.h"

#include <QPointer>
#include <memory>

class TDiagFunDrawer;

// Lets a form draw a curve itself; DefaultDraw true keeps the sampling.
using TDiagOwnerDrawEvent =
    std::function<void(TDiagFun* sender, TSpecDrawData& drawData, bool& defaultDraw)>;

class TDiagFunction : public TDiagFun {
    Q_OBJECT
    Q_PROPERTY(bool IsOn READ GetIsOn WRITE SetIsOn)
    Q_PROPERTY(TDiagFun* FunScale READ GetFunScale WRITE SetFunScale)
    Q_PROPERTY(bool OwnerDraw READ OwnerDraw WRITE SetOwnerDraw)
    Q_CLASSINFO("default:IsOn", "true")

public:
    Q_INVOKABLE explicit TDiagFunction(TComponent* owner = nullptr);
    ~TDiagFunction() override;

    // Called only with OwnerDraw set and no drawer attached.
    TDiagOwnerDrawEvent OnDraw;

    bool GetIsOn() const override { return isOn_; }
    void SetIsOn(bool value) override;
    void SetDiagram(TCustomDiagram* value) override;

    double GetMinXRDraw() const override { return minXRDraw_; }
    void SetMinXRDraw(double x) override;
    double GetMaxXRDraw() const override { return maxXRDraw_; }
    void SetMaxXRDraw(double x) override;
    bool GetWholeRng() const override { return wholeRng_; }
    void SetWholeRng(bool value) override;
    double GetMinYR() const override;
    double GetMaxYR() const override;
    // Null without a diagram. The pointer holds only until DropDrawData, which a new Y range or a
    // change of diagram also calls, so fetch it anew instead of keeping it.
    TSpecDrawData* GetDrawData() override;
    void DropDrawData() override;
    QColor GetColor() const override { return color_; }
    void SetColor(const QColor& value) override;
    TScalableDrawUnit* GetLineWidth() const override { return lineWidth_.get(); }
    void SetLineWidth(TScalableDrawUnit* value) override;
    double GetYScaleCol() const override { return yScaleCol_; }
    void SetYScaleCol(double value) override;
    double GetYScaleDY() const override { return yScaleDY_; }
    void SetYScaleDY(double value) override;
    int GetDecYScale() const override { return decYScale_; }
    void SetDecYScale(int value) override;
    bool GetFirstDescr() const override { return firstDescr_; }
    void SetFirstDescr(bool value) override;
    bool GetLastDescr() const override { return lastDescr_; }
    void SetLastDescr(bool value) override;
    TDiagFun* GetFunScale() const override { return funScale_; }
    void SetFunScale(TDiagFun* value) override;
    // Called by curves that take this one as their FunScale; this class only keeps the number and
    // decides nothing by it.
    void DecScaleUse() override { --scaleUse_; }
    void IncScaleUse() override { ++scaleUse_; }
    int GetScaleUseCount() const override { return scaleUse_; }
    // Takes effect at the next change of the Y range; the decimals are not recomputed here.
    void SetAutoDecYScale(bool value) override { autoDecYScale_ = value; }
    bool GetAutoDecYScale() const override { return autoDecYScale_; }
    void DrawFunction(TSpecDrawData& drawData, bool mono) override;
    void SetYRange(double min, double max) override;

    // OnDraw's answer whether the default sampling still runs.
    virtual bool DoDraw(TSpecDrawData& drawData);

    bool OwnerDraw() const { return ownerDraw_; }
    void SetOwnerDraw(bool value) { ownerDraw_ = value; }
    TDiagFunDrawer* Drawer() const { return drawer_; }
    // Attaches a drawer (not owned) in place of the previous one.
    void SetDrawer(TDiagFunDrawer* drawer);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    void Sample(TSpecDrawData& drawData);

    bool isOn_ = true;
    // In force while there is no FunScale; kept otherwise, so they apply again when the link is
    // cleared.
    double minYR_ = 0, maxYR_ = 1;
    // Sampling uses these limits only when wholeRng_ is false.
    double minXRDraw_ = 0, maxXRDraw_ = 0;
    QColor color_{Qt::black};
    bool wholeRng_ = true;
    // In the frame's coordinates, like the grid's edges: the column of the labels and a shift
    // added to each label's Y.
    double yScaleCol_ = 8, yScaleDY_ = 0;
    int decYScale_ = 1;
    std::unique_ptr<TScalableDrawUnit> lineWidth_;
    bool firstDescr_ = true, lastDescr_ = true;
    bool autoDecYScale_ = false;
    // Not owned; registered through FreeNotification so that Notification can clear it.
    TDiagFun* funScale_ = nullptr;
    bool ownerDraw_ = false;
    int scaleUse_ = 0;
    // Not owned; the drawer's destructor clears it through SetDrawer.
    TDiagFunDrawer* drawer_ = nullptr;
    // Null until GetDrawData is first called with a diagram, and again after each drop.
    std::unique_ptr<TSpecDrawData> drawData_;
};
