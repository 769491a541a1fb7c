#pragma once
// "Dane": the station's section with the elevations, heights and flows
// on it, each edit writing one task value on leaving it; the pull-out
// panels with the riser table, the inflow plan and the installation
// settings; "OPORY" for the discharge pipeline and "K" for the inflow.
#include <QObject>
#include <QPoint>
#include <functional>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class THalvSection;
class TInflowPlan;
class TPPS_HalvForm;
class TPPS_HalvZad;
class TPullOutPanel;

class THalvDataTab : public QObject {
    Q_OBJECT
public:
    THalvDataTab(TPPS_HalvForm* form, QWidget* page);

    void Refresh();
    QLineEdit* Edit(const QString& name) const;
    // Leaving an edit: the value reaches the task when it changed.
    void EditExit(QLineEdit* edit);
    void RiserClicked(int index);
    void WlaczKOPClick();
    void BQsClick();
    void ApplyImpellerKind();
    void ApplyLiquidKind();
    // "Domyślne" of the settings: every pull-out panel toggled.
    void TogglePanels();

    THalvSection* Section;
    QComboBox* cbDrd1;
    QPushButton* WlaczKOP;
    QPushButton* BQs;
    QLabel *LabMontaz, *LabNazwaZbiornika, *LGruboscDna;
    QRadioButton* RadioStudnia;
    QRadioButton* RadioRurociag;
    QRadioButton* RadioProsty;
    QRadioButton* RadioLewar;
    QRadioButton* RadioTeren;
    QRadioButton* RadioJezdnia;
    QButtonGroup* Wirnik;
    QButtonGroup* Ciecz;
    std::vector<QRadioButton*> RiserButtons;
    std::vector<QLabel*> RiserVelocity;
    std::vector<QLabel*> RiserLoss;
    TInflowPlan* Plan;
    QLineEdit* EditKat[3];
    QCheckBox* CheckDopl[3];
    QLineEdit* EditDrd1; // the diameter of cbDrd1, shown
    QComboBox* cbDrd[3] = {}; // of inflows 2 and 3; none for the first
    QLineEdit* EditRzDop[3];
    TPullOutPanel *panPionyDost, *PanDoplyw, *PanNastawy;
    // What "K" does with its dialog before it runs (tests drive it here).
    std::function<int(QWidget& dialog)> RunInflowDialog;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum TMode { Always, Manual, ManualNotConcrete, Never, Display };
    enum TCaption { Above, Left, Right, Below };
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
        bool captionLeft; // the caption stands left of the edit, its right edge fixed
    };
    struct TPlace {
        int x, y;
        TCaption caption = Above;
    };
    void AddEdits();
    // A flow's caption in the unit of the moment, whole.
    static void ShowFlowCaption(const TValueEdit& e);
    void AddEdit(const char* name, const char* caption, const char* hint, TPlace at,
                 std::function<double(TPPS_HalvZad&)> get, std::function<void(TPPS_HalvZad&, double)> set,
                 std::function<void(TPPS_HalvZad&, const TOld&)> rule, TMode mode, bool flow = false,
                 const char* format = "0.00");
    void AddButtons();
    void CreatePanels(QWidget* host);
    QWidget* CreateSettings(QWidget* page);
    QWidget* CreateKinds(QWidget* page);
    QWidget* CreateRisers(QWidget* page);
    QWidget* CreateInflows(QWidget* page);
    void RefreshStates(TPPS_HalvZad& z);
    void RefreshSectionControls(TPPS_HalvZad& z);
    void RefreshRisers(TPPS_HalvZad& z);
    void RefreshInflows(TPPS_HalvZad& z);
    void Settings(const std::function<void(TPPS_HalvZad&)>& change);
    void RoadPosition();
    void AngleExit(int pipe);
    void InflowExit(int pipe);
    void SetShown(const char* name, bool shown);

    TPPS_HalvForm* form_;
    std::vector<TValueEdit> edits_;
    // The settings' small pictures and the radio buttons they check.
    std::vector<std::pair<QLabel*, QRadioButton*>> smallPictures_;
};
