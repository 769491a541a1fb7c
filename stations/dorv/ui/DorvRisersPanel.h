#pragma once
// "Piony tłoczne" of the Dorv data tab: the velocity and loss of the design
// flow of one pump in each of the seven risers, and the riser chosen. A
// riser too slow for the flow is red and, in manual design, cannot be
// chosen; in automatic design the design chooses.
#include <QGroupBox>
#include <array>

class QLineEdit;
class QRadioButton;
class TDaneDorvent;

class TDorvRisersPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TDorvRisersPanel(TDaneDorvent* form);

    void Refresh();
    // The loss of the chosen riser's row, or an empty text when no row is the task's riser.
    QString ChosenLoss() const;

    static constexpr int kRows = 7;
    std::array<QLineEdit*, kRows> EditP{}, EditV{}, EditS{};
    std::array<QRadioButton*, kRows> RBut{};

private:
    void Choose(int row);

    TDaneDorvent* form_;
};
