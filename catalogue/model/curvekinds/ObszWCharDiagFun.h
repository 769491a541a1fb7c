#pragma once
// The working area of a set of stored curves: the polygon bounded by the
// curves' start points, their upper envelope, their end points and their
// lower envelope, filled and/or outlined, with hit tests for the mouse.
// The polygon depends on the diagram's scale and is rebuilt when it changes.
#include "DiagFunDrawer.h"
#include "RealPointRec.h"

#include <span>

class TWCharInfo;
class TWCharList;

class TObszWCharDiagFun : public TDiagFunDrawer {
    Q_OBJECT
public:
    explicit TObszWCharDiagFun(TComponent* owner = nullptr);

    void DrawFunction(TSpecDrawData& drawData, bool mono) override;

    // The curves (not owned); the owner passes the list again whenever it
    // changes. Null empties the area.
    void SetCharList(TWCharList* list);
    TWCharList* CharList() const { return list_; }
    // Store only; the caller repaints.
    void SetOutlineColor(const QColor& color) { outlineColor_ = color; }
    void SetOutline(bool value) { outline_ = value; }
    void SetFill(bool value) { fill_ = value; }
    QColor OutlineColor() const { return outlineColor_; }
    bool Outline() const { return outline_; }
    bool Fill() const { return fill_; }

    // World units of this drawer's curve: filled, whether (x, y) lies in
    // the area; outlined only, whether r meets the outline.
    bool HitTest(const TRealRect& r, double x, double y);
    // The stored curve through r, the last one first; null when none.
    TWCharInfo* FindCharAt(const TRealRect& r) const;

    // Ascending by head.
    const TRealPointRecArrDyn& StartPoints() const { return start_; }
    const TRealPointRecArrDyn& EndPoints() const { return end_; }
    // The polygon as last built; empty until drawn or hit-tested.
    std::span<const TRealPointRec> Area() const { return area_; }

private:
    bool HasCurves() const;
    void BuildArea();
    double UpperH(double q) const;
    double LowerH(double q) const;

    TWCharList* list_ = nullptr;
    TRealPointRecArrDyn start_, end_;
    TRealPointRecArrDyn area_; // cut to its count
    double areaStep_ = 0;      // pixel step of the last build
    QColor outlineColor_{Qt::black};
    bool outline_ = false;
    bool fill_ = true;
};
