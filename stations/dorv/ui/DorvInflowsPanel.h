#pragma once
// "Dopływy" of the Dorv data tab: the inflow plan with the pipes the user
// turns, and a row per pipe of its angle (the task keeps the angle, the
// edit shows 360 minus it), its diameter and its ordinate. The rows run
// top-down: the discharge ("Tłoczenie", Kat3), "Dopływ 2" when switched on,
// "Dopływ 1". Inflow 1's diameter is chosen on the data tab (cbDrd1) and its
// ordinate is the data tab's "Rz dopływu"; the discharge's ordinate is the
// data tab's "Rz tlocz".
#include <QGroupBox>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class TDaneDorvent;
class TInflowPlan;

class TDorvInflowsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TDorvInflowsPanel(TDaneDorvent* form);

    void Refresh();

    TInflowPlan* Plan;
    // Index 0 inflow 1, 1 inflow 2, 2 the discharge.
    std::array<QCheckBox*, 3> CheckDopl{};
    std::array<QLineEdit*, 3> EditKat{};
    // cbDrd[0] (cbDrd1) stands on the data tab; the panel shows EditDrd1.
    std::array<QComboBox*, 3> cbDrd{};
    QLineEdit* EditDrd1;
    // EditRzDop1, EditRzDop2, EditRzDop3: bound by the data tab.
    std::array<QLineEdit*, 3> EditRzDop{};

private:
    void AngleExit(int pipe);
    void Changed();

    TDaneDorvent* form_;
};
