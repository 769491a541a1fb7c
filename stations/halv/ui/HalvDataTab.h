#pragma once
// "Dane": the station's elevations, heights and flows, each edit writing
// one task value on leaving it; the installation settings, the riser table
// and the inflow plan with its draggable pipes.
#include <QObject>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class TInflowPlan;
class TPPS_HalvForm;
class TPPS_HalvZad;

class THalvDataTab : public QObject {
    Q_OBJECT
public:
    THalvDataTab(TPPS_HalvForm* form, QWidget* page);

    void Refresh();
    QLineEdit* Edit(const QString& name) const;
    // Leaving an edit: the value reaches the task when it changed.
    void EditExit(QLineEdit* edit);
    void RiserClicked(int index);

    QComboBox* cbDrd1;
    QRadioButton* RadioStudnia;
    QRadioButton* RadioRurociag;
    QRadioButton* RadioProsty;
    QRadioButton* RadioLewar;
    QRadioButton* RadioTeren;
    QRadioButton* RadioJezdnia;
    std::vector<QRadioButton*> RiserButtons;
    std::vector<QLabel*> RiserVelocity;
    std::vector<QLabel*> RiserLoss;
    TInflowPlan* Plan;
    QLineEdit* EditKat[3];
    QCheckBox* CheckDopl[3];

private:
    enum TMode { Always, Manual, ManualNotConcrete, Never, Display };
    struct TOld {
        double rzTerenu, h2, hdop;
    };
    struct TValueEdit {
        QLineEdit* edit;
        QLabel* label;
        std::function<double(TPPS_HalvZad&)> get;
        std::function<void(TPPS_HalvZad&, double)> set;
        std::function<void(TPPS_HalvZad&, const TOld&)> rule;
        TMode mode;
        bool flow;
        const char* format;
    };
    void AddEdits(QWidget* page);
    QWidget* CreateSettings(QWidget* page);
    QWidget* CreateRisers(QWidget* page);
    QWidget* CreateInflows(QWidget* page);
    void RefreshStates(TPPS_HalvZad& z);
    void RefreshRisers(TPPS_HalvZad& z);
    void RefreshInflows(TPPS_HalvZad& z);
    void Settings(const std::function<void(TPPS_HalvZad&)>& change);
    void RoadPosition();
    void AngleExit(int pipe);

    TPPS_HalvForm* form_;
    std::vector<TValueEdit> edits_;
};
