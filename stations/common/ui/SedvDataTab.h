#pragma once
// "Dane" of the Sedv and Pelv windows: the edits of the inflow, ordinates,
// levels and design flows in two columns, the inflows with their angles,
// the tank's name, "OPORY" and the background sketch with its warnings. An
// accepted value redesigns an automatic station or settles a hand-made one
// in its tank. The window gives the task and its refresh (TSedvTabHost); a
// station binds edits of its own through Bind and BindAngle.
#include "DataSketch.h"
#include "KatGlyph.h"
#include "NumberEdit.h"
#include "PipelineWindow.h"
#include "PPS_SedvFamilyZad.h"
#include "SedvTabHost.h"
#include "StationEdits.h"

#include <functional>
#include <type_traits>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TFormSaver;

class TSedvDataTab {
public:
    explicit TSedvDataTab(TSedvTabHost& host) : host_(host) {}

    // The well (true) or the collector: its pictures, the pressure edit, and
    // a well's collector pressure of 0.
    void UpdateStudniaKolektor();
    // The edits, the inflows, the tank's name and the sketch from the task.
    void FillDane();
    // The inflows on the angle button.
    void DrawKatGlyph();

    QLineEdit *Qs, *HZbior, *Rz_terenu, *Rz_dopl, *Rz_tlocz, *Rz_kol, *Pzt, *HAlarm, *HRet, *Hmin, *H2Edit,
        *EditHnapl, *EditRzAlarm, *Rz_max, *Rz_min, *Rz_dna, *EditQwp, *EditQw, *Hw, *HstEdit, *Hg, *ZamarzEdit,
        *H_TN_Edit, *EditKat1, *EditDrd1, *EditRzDop1, *EditKat2, *EditRzDop2;
    QLabel *PztLabel, *ZamarzLabel, *H_TN_Label;
    QComboBox *ComboDrd, *ComboDrt, *cbDrd2;
    QCheckBox *CheckBoxDolny, *CheckBoxGora;
    QLabel* NazwaZbiornika;
    QPushButton* WlaczKOP;
    QPushButton* SBKat;
    TDataSketchBox* TloDaneKvz;
    QGridLayout* DaneGrid; // the edits: two columns of labels and values
    QVBoxLayout *DaneLeft, *DaneRight; // the data tab's two columns
    QGridLayout* DoplywGrid; // "Dopływ": a row per inflow

protected:
    ~TSedvDataTab() = default;

    QWidget* BuildDanePage();

    // What the station gives the tab.
    virtual QString VersionText() const = 0;
    // The inflow angle dialog: the stubs take the task's angles; on OK the
    // task takes the returned angles in whole degrees.
    virtual void SBKatClick() = 0;
    // How "OPORY" shows the discharge pipeline's window, and what follows a
    // changed head loss besides the refresh (the levels take the new loss).
    virtual TPipelineWindowSetup PipelineWindowSetup() const = 0;
    virtual void PipelineLossChanged() {}
    // The station's sketch and its pictures' files (the tank's by the type
    // and the pump count).
    virtual void DescribeSketch(TDataSketch& sketch, TDataSketchFiles& files) const = 0;
    // The inflows on the angle button's glyph.
    virtual std::vector<TKatArrow> KatArrows() const = 0;
    // The window's saver the pipeline window keeps its place under.
    virtual TFormSaver* PipelineParentSaver() = 0;

    // An accepted value of the design: an automatic station is designed
    // anew; a hand-made one is recalculated when manualRecalc is set.
    void AutoOrManual(bool manualRecalc);
    // A hand-made design's levels settle in its tank at once, as the tank's
    // tab would show them.
    void ManualRecalc();

    // An edit of a value of the task (of a station's own type T).
    template <class T>
    void Bind(QLineEdit* e, const TNumberField& number, double T::*field, int decimals,
              std::function<void()> followUp)
    {
        static_assert(std::is_base_of_v<TPPS_SedvFamilyZad, T>);
        BindValue(e, number, [this, field]() -> double& { return static_cast<T*>(host_.FamilyTask())->*field; },
                  decimals, std::move(followUp));
    }
    // Angles keep whole degrees (halves to the even neighbour).
    template <class T>
    void BindAngle(QLineEdit* e, const char* caption, double T::*field)
    {
        static_assert(std::is_base_of_v<TPPS_SedvFamilyZad, T>);
        BindAngleValue(e, caption, [this, field]() -> double& { return static_cast<T*>(host_.FamilyTask())->*field; });
    }

private:
    using TValueRef = std::function<double&()>;

    QLineEdit* AddEdit(int& row, int& col, const char* name, const char* label, const char* hint,
                       QLabel** labelOut = nullptr);
    QLineEdit* AddWarning(const char* name, const char* hint, QLabel*& label);
    QWidget* BuildDoplyw();
    void BindDane();
    void BindLevels();
    void BindCombo(QComboBox* combo, qint32 TPPS_SedvFamilyZad::*field);
    void Show(QLineEdit* e, std::function<double()> get);
    void BindValue(QLineEdit* e, const TNumberField& number, TValueRef value, int decimals,
                   std::function<void()> followUp);
    void BindAngleValue(QLineEdit* e, const char* caption, TValueRef value);
    void OporyClick();
    void UpdateEditStates();
    void ShowSketch();

    TSedvTabHost& host_;
    TStationEdits edits_;
};
