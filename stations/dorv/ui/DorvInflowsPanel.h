#pragma once
// "Dopływy" of the Dorv data tab: the inflow plan with the pipes the user
// turns, the further inflows switched on, their angles (the task keeps the
// angle, the edit shows 360 minus it) and the pipe sizes.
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
    std::array<QCheckBox*, 3> CheckDopl{};
    std::array<QLineEdit*, 3> EditKat{};
    std::array<QComboBox*, 3> cbDrd{};

private:
    void AngleExit(int pipe);
    void Changed();

    TDaneDorvent* form_;
};
