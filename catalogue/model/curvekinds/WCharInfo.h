#pragma once
// A stored copy of one pump's head curve, for the diagrams that show the
// curves of many pumps at once: a spline copy with its own diagram item and
// head drawer, plus the way back to the pump (its row's bookmark and name).
// The copy keeps no link to the pump or its database.
#include "Component.h"
#include "DbTypes.h"
#include "curvekinds/FuncDiagFun.h"
#include "RealPointRec.h"

#include <QPointer>

class TDiagFunction;
class TSZCharDataCopy;

class TWCharInfo : public TComponent {
    Q_OBJECT
public:
    explicit TWCharInfo(TComponent* owner = nullptr);

    // From a TFuncCharData: the spline copy and its head drawer (without
    // the thick pen inside the allowed range); any other source goes to
    // the inherited assignment.
    void Assign(TPersistent* source) override;
    // Whether the curve passes through r, a world rectangle in the mapping
    // of DiagFunction; false while the item is on no diagram.
    bool HitTest(const TRealRect& r);

    TSZCharDataCopy* Curve() const { return curve_; }
    TDiagFunction* DiagFunction() const { return diagFunction_; }
    TFuncDiagFun* Drawer() const { return drawer_; }
    const TBookmark& Bookmark() const { return bookmark_; }
    void SetBookmark(const TBookmark& bookmark) { bookmark_ = bookmark; }
    const QString& PumpName() const { return pumpName_; }
    void SetPumpName(const QString& name) { pumpName_ = name; }

private:
    TSZCharDataCopy* curve_;
    TDiagFunction* diagFunction_;
    QPointer<TFuncDiagFun> drawer_; // owned by diagFunction_
    TBookmark bookmark_;            // empty when the curve had no database pump
    QString pumpName_;
};
