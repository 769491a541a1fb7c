#pragma once
// The found-pumps list of the selection with fitting, docked in its window:
// the score column reads "Sprawność" (the score is the efficiency at the
// duty point), and the regulation value of each pump's fitted curve, the
// kind of regulation and the value of the member curve it was made from
// replace the working-point flow, head and power columns.
#include "search/PmpZnalFrmNoMDIWybP.h"

class TStoczYorvPmpZnalForm : public TPompyZnalezFrmNoMDIWybPompe {
    Q_OBJECT
public:
    explicit TStoczYorvPmpZnalForm(QWidget* parent = nullptr);

    void GetCellText(int col, int index, Qt::Alignment& alignment, bool& valid, QString& text) override;
    QString GetColumnKey(int col) override;
    int FindColumn(const QString& key) override;
    TPompaCompare GetKeyCompare(const QString& key, bool descending) override;

protected:
    void SetupColumns() override;
};
