#pragma once
// The data tab of the Dorv window: the station's inflow, ordinates, levels
// and heads bound to the task, the receiver, discharge and construction
// choices, and the required duty.
#include "StationEdits.h"

#include <QWidget>
#include <functional>
#include <vector>

class QCheckBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class TDaneDorvent;
class TDorvInflowsPanel;
class TDorvMovablePanels;
class TDorvPipelinePanel;
class TDorvRisersPanel;
class TDorvSchematic;
class QPushButton;
class TPPS_DorvZad;

class TDorvDataTab : public QWidget {
    Q_OBJECT
public:
    explicit TDorvDataTab(TDaneDorvent* form);

    void Refresh();
    // The edit of a task value by its name ("Qs", "Rz_terenu", ...).
    QLineEdit* Edit(const QString& name) const;
    // The caption of that edit.
    QLabel* Caption(const QString& name) const { return captions_.value(name); }

    QLabel* LabNazwaZbiornika;
    // The bottom's thickness (Gr_dna) of a concrete or polymer-concrete tank.
    QLabel* LGruboscDna;
    // The raised bevel of the required duty: 100 pixels high with Qw shown, else 77.
    QFrame* BevelParam;
    QRadioButton *RBTeren, *RBPrzejazd, *RBStudnia, *RBKolektor;
    QRadioButton *RadioProste, *RadioLewar;
    TDorvSchematic* Schemat;
    // Pictures of the section, under the maker's key "DORVN".
    QLabel *ImageGrunt, *ZbiornikImage, *ImagSzosa, *Image_Studnia, *Image_kolT, *Image_Lewar, *Image_Prost;
    TDorvInflowsPanel* Doplywy;
    TDorvRisersPanel* Piony;
    TDorvPipelinePanel* Rurociag;
    QPushButton* BQs;
    // Settings, inflows, risers and discharge pipeline, in that order.
    TDorvMovablePanels* Panels;

    // After a data change: the automatic design, or in manual design the
    // levels and the tank.
    void RecalcAfterEdit();
    // BQsClick: the inflow estimate; OK takes its sum as Qs and keeps its rows.
    void EstimateQs();

private:
    // An edit of the tab: its value, its follow-up, when the user may
    // change it (never without set) and when its value is suspect (red).
    struct TDorvEdit {
        QLineEdit* edit = nullptr;
        std::function<double()> get;
        std::function<void(double)> set;
        QString format = QStringLiteral("0.00");
        std::function<void()> followUp;
        std::function<bool()> editable;
        std::function<bool()> warning;
    };
    void Bind(TDorvEdit e);
    void RefreshEdits();

    TPPS_DorvZad* Task() const;
    // side: 0 the caption left of the edit, 1 right of it, 2 above it.
    QLineEdit* AddEdit(QPoint at, const QString& name, const QString& label, int side, const QString& hint);
    // A second caption right of an edit (a unit).
    void AddCaption(QLineEdit* edit, const QString& text);
    void BindInputs();
    void BindLevels();
    void BindDisplays();
    QWidget* BuildSettingsPanel();
    void BuildPictures();
    // UpdateTankPicture, UpdateReceiverControls, UpdateSiphonControls.
    void RefreshPictures();
    // An edit with its caption, shown or hidden.
    void ShowEdit(const char* name, bool on);
    void BuildPanels();
    // The follow-ups of the data edits.
    void ManualLevels(const std::function<void()>& betRule);
    void TerrainChanged(double oldTerrain);
    void CoverEdited(double cover);
    bool IsBet() const;
    bool Manual() const;

    TDaneDorvent* form_;
    TStationEdits bound_;
    std::vector<TDorvEdit> rules_;
    QHash<QString, QLineEdit*> edits_;
    QHash<QString, QLabel*> captions_;
};
