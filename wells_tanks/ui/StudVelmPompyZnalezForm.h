#pragma once
// The found pumps of a Velm well or tank set, embedded in its window: the
// button that chooses the pump of the current row and the chosen pump's
// name, rows over the source's permitted flow in red, the chosen pump in
// bold, and sorting by a header double click that keeps the chosen pump.
#include "search/PmpZnalFrm.h"

#include <QColor>
#include <functional>

class TStudZbiorVelmAbstrZad;

class TStudVelmPompyZnalezForm : public TPompyZnalezFrm {
    Q_OBJECT
public:
    explicit TStudVelmPompyZnalezForm(QWidget* parent = nullptr);
    // Fills the panel, shown.
    static TStudVelmPompyZnalezForm* CreateInPanel(QWidget* panel);

    void RefreshView() override;
    TStudZbiorVelmAbstrZad* GetVelmZad() const;

    void WybierzBtnClick();
    // A header double click: columns 2 to 8 sort, the same column again
    // reverses; the arrow moves to any column but the first. The task keeps
    // its chosen pump chosen at its new index.
    void GridDblClick(int col);

    // Text colour and weight of a data row (the pump's index).
    QColor RowTextColor(int row, bool selected) const;
    bool IsRowBold(int row) const;
    // The direction all these windows sort in: +1 ascending, -1 descending.
    static int SortDir;

    int SortCol = 0;
    QColor NormalColor = Qt::black;
    QColor SelectedColor;
    QColor OverLimitColor = Qt::red;
    QPushButton* WybierzBtn;
    QLabel* LWybranaPompa;
    // Called after choosing a pump whose motor needs a shroud.
    std::function<void()> OnShowWarnings;

private:
    TPompaCompare SortCompare(int col) const;
    void FitColumns();
};
