#pragma once
// The window of the two drilled-well sets: the groundwater and bottom
// ordinates, the casing and the soil from their lists or typed, the way the
// depression is found and the water-law permit on "Dane"; the pump-well
// clearance on "Opcje"; the tab "Depresja"; the well's result panels; the
// questions on leaving "Dane". Also the listing of a run's steps.
#include "StudZbiorVelmAbstrForm.h"
#include "ZadFrmU.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QTableWidget;
class TDepresjaCharts;
class TEditN;
class TStudVelmAbstrZad;
class TVelmPanel;
class TVelmPumpPanels;
class TVelmVelocity;
struct TStud_ZbCisnVelmSymVals;

struct TVelmListItem {
    const char* Text;
    double A, B; // the row's values; none for row 0
};
// Casings: text, outer and inner diameter [mm].
extern const TVelmListItem kVelmCasings[15];
// Soils: text and permeability [m/d].
extern const TVelmListItem kVelmSoils[14];

class TStudVelmAbstrForm : public TStudZbiorVelmAbstrForm {
    Q_OBJECT
public:
    explicit TStudVelmAbstrForm(QWidget* parent = nullptr);

    TStudVelmAbstrZad* GetStudZad() const;
    void RefreshDane() override;
    // Leaving "Dane": the permit's flow and the casing's room for the
    // motor; true to leave.
    bool ZakladkiChanging() override;

    void ComboDstudClick(int index);
    void Wsp_przep_ComboChange(int index);
    // Fills the tab "Depresja", the charts anew.
    void TabDepresjaShow();

    // "Dane"
    TEditN* Rz_wod_Edit;
    QLabel* Rz_wod_Label; // "Rz &wod [m]"; the pressure tank's window says "Rz &wody [m]"
    TEditN* Rz_dna_Edit;
    QComboBox* ComboDstud;
    TEditN* D_stud_Edit;
    QComboBox* ComboRodzDepresji;
    QComboBox* Wsp_przep_Combo;
    TEditN* Wsp_przep_Edit;
    QLabel* Wsp_przep_Label;
    QLabel* Grunt_Label;
    TEditN* Q_ujecia_Edit;
    TEditN* EditNDaneSstudni;
    TEditN* EditTemp;
    QLineEdit* Rz_lustra_Edit;
    QLineEdit* EditHstud;
    QLineEdit* EditHrur;
    QLineEdit* EditGwod;
    QLineEdit* EditDep;
    QLineEdit* EditHwod;
    QLineEdit* EditHg;
    // Beside the base window's data: the concrete windows add theirs.
    QGridLayout* DaneExtra;
    // "Opcje"
    TEditN* EditNOpLuz;
    // "Depresja"
    QWidget* TabDepresja;
    QWidget* DepresjaChartsArea;
    TDepresjaCharts* Charts;
    QLineEdit* EditNDepQuj;
    QLineEdit* EditNDepSstu;
    QLineEdit* EditNDepRstu;
    QLineEdit* EditNDepQw;
    QLineEdit* EditNDepSw;
    QLineEdit* EditNDepRw;
    QLabel* PanelDepOblicz;
    // "Wyniki"
    QGridLayout* WynikiGrid;
    TVelmPumpPanels* PumpPanels;
    TVelmVelocity* Velocity;
    QLineEdit* EditWynDN;
    QLineEdit* EditWynHstud;
    QLineEdit* EditWynQuj;
    QLineEdit* EditWynDwew;
    QLineEdit* EditWynGrunt;
    QLineEdit* EditWynK;
    QLineEdit* EditWynHwody;
    QLineEdit* EditWynRdep;

protected:
    // Red marks of the fields both well windows check.
    virtual void MarkInvalidFields();
    // The edits' modified marks, after a fill.
    void ClearModified(std::initializer_list<TEditN*> edits);

private:
    void CreateWellData();
    void CreateDepresjaTab();
    void CreateWellResults();
    void RefreshDepresja();
    void RefreshWellResults();
};

// "Wyniki symulacji": the stored steps of a well -> pressure tank run.
class TListingForm : public TZadForm {
    Q_OBJECT
public:
    explicit TListingForm(QWidget* parent = nullptr);
    void Fill();
    void AddRow(const TStud_ZbCisnVelmSymVals& values);

    QTableWidget* Grid;
};
