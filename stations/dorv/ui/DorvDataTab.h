#pragma once
// The data tab of the Dorv window: the station's inflow, ordinates, levels
// and heads bound to the task, the receiver, discharge and construction
// choices, and the required duty.
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class TDaneDorvent;
class TPPS_DorvZad;
class TStationEditBinder;

class TDorvDataTab : public QWidget {
    Q_OBJECT
public:
    explicit TDorvDataTab(TDaneDorvent* form);

    void Refresh();
    TStationEditBinder* Binder() const { return binder_; }
    // The edit of a task value by its name ("Qs", "Rz_terenu", ...).
    QLineEdit* Edit(const QString& name) const;

    QLabel* LabNazwaZbiornika;
    QCheckBox* CBAutomat;
    QRadioButton *RBTeren, *RBPrzejazd, *RBStudnia, *RBKolektor;
    QCheckBox* CBLewar;

private:
    TPPS_DorvZad* Task() const;
    QLineEdit* AddEdit(QGridLayout* grid, int row, int col, const QString& name, const QString& label,
                       const QString& hint = {});
    void BindInputs();
    void BindLevels();
    void BindDisplays();
    void BuildChoices(QGridLayout* grid);
    // The follow-ups of the data edits.
    void RecalcAfterEdit();
    void ManualLevels(const std::function<void()>& betRule);
    void TerrainChanged(double oldTerrain);
    void CoverEdited(double cover);
    bool IsBet() const;
    bool Manual() const;

    TDaneDorvent* form_;
    TStationEditBinder* binder_;
    QHash<QString, QLineEdit*> edits_;
};
