#pragma once
// One drawer for a whole curve family: the outline, the adjusted curve and
// every member, each drawn by its own drawer (components of the diagram
// function, not owned here).
#include "curvekinds/CharDataDiagFun.h"

#include <QList>
#include <QPointer>

class TRegCharData;

class TPompFunDiagList : public TCharDataDiagFun {
    Q_OBJECT
public:
    TPompFunDiagList(TComponent* owner, TRegCharData* family);
    ~TPompFunDiagList() override;

    // Appends drawer and gives it this list's diagram function.
    void Add(TDiagFunDrawer* drawer);
    void Clear();
    int Count() const { return int(drawers_.size()); }
    TDiagFunDrawer* Item(int i) const { return drawers_.at(i); }
    bool ShowAll() const { return showAll_; }
    void SetShowAll(bool value) { showAll_ = value; }

    // Members with Tag 0 only when all are shown; a tagged one highlighted.
    void DrawFunction(TSpecDrawData& drawData, bool highlight) override;
    void SetDiagFunction(TDiagFunction* fn) override;

private:
    QList<QPointer<TDiagFunDrawer>> drawers_;
    bool showAll_ = true;
};
