#pragma once
// Base of the drawers of characteristic data. It remembers the top of its
// Y range, so that a drawer moved to another diagram function keeps it.
#include "DiagFunDrawer.h"

#include <QPointer>

class TPompCharData;

class TCharDataDiagFun : public TDiagFunDrawer {
    Q_OBJECT
public:
    explicit TCharDataDiagFun(TComponent* owner = nullptr);

    void SetMaxYR(double value) override;
    void SetDiagFunction(TDiagFunction* fn) override;

    // The drawn data (not owned).
    TPompCharData* GetCharData() const { return data_; }
    void SetCharData(TPompCharData* data) { data_ = data; }

private:
    QPointer<TPompCharData> data_;
    double maxYR_ = 0;
};

// Runs drawer's DrawFunction; a drawer of a family draws its members so.
void DrawDiagFun(TDiagFun* drawer, TSpecDrawData& drawData, bool mono);
