#pragma once
// An open tank of the tank windows (the lower one, and the upper one of the
// tank -> open tank set): its data group on "Dane" (flow, length, width
// and the two switch levels), the same levels again with the control flag
// in "Sterowanie", and its results panel. Both tanks are one table each.
// Every level is checked non-negative in both places; all go through the
// task's setters, which mark it modified.
#include <QString>
#include <functional>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QWidget;
class TEditN;
class TStudZbiorVelmAbstrForm;
class TVelmPanel;
class TVelmTankControl;
class TZbiorVelmAbstrZad;

// Reads or writes one number of the tank task.
using TVelmTankGet = std::function<double(TZbiorVelmAbstrZad&)>;
using TVelmTankSet = std::function<void(TZbiorVelmAbstrZad&, double)>;

// The bounds a switch level of the tank takes, read from the task.
struct TVelmLevelRange {
    TVelmTankGet Lower, Upper;
};

struct TVelmTankField {
    const char* Label;
    const char* Hint;
    TVelmTankGet Get;
    TVelmTankSet Set;
};

struct TVelmTankDef {
    // "1" or "2": the edits are named after it (EditNDanAzb1, ...).
    const char* Number;
    const char* Caption; // of the data group and the results panel
    TVelmTankField Flow, A, B, Max, Min;
    // "Sterowanie": the check box, and the labels and hints of its levels.
    const char* SterCaption;
    const char* SterMaxLabel;
    const char* SterMinLabel;
    const char* SterUnit; // after the two levels; may be empty
    const char* SterMaxHint;
    const char* SterMinHint;
    std::function<bool(TZbiorVelmAbstrZad&)> GetSter;
    std::function<void(TZbiorVelmAbstrZad&, bool)> SetSter;
    // Full and useful volume [m3].
    TVelmTankGet V, VRet;
};

extern const TVelmTankDef kVelmLowerTank;
extern const TVelmTankDef kVelmUpperTank;

class TVelmOpenTank {
public:
    // The data group goes to dataParent, the control row into sterGrid at
    // sterRow, the results panel to resultsParent.
    TVelmOpenTank(TStudZbiorVelmAbstrForm* form, const TVelmTankDef& def, QWidget* dataParent, QGridLayout* sterGrid,
                  int sterRow, QWidget* resultsParent);
    ~TVelmOpenTank();

    void Fill(TZbiorVelmAbstrZad& task);

    // After the flow typed on "Dane" went to the task.
    std::function<void()> OnFlowAccepted;

    const TVelmTankDef Def;
    QGroupBox* Group;
    TEditN* EditQ;
    TEditN* EditA;
    TEditN* EditB;
    TEditN* EditMax;
    TEditN* EditMin;
    QCheckBox* CheckSter;
    TEditN* EditSterMax;
    TEditN* EditSterMin;
    TVelmPanel* Panel;
    QLineEdit* EditWynA;
    QLineEdit* EditWynB;
    QLineEdit* EditWynMax;
    QLineEdit* EditWynMin;
    QLineEdit* EditWynV;
    QLineEdit* EditWynVRet;

private:
    // A level's edit checks it against range; other fields pass no range.
    TEditN* AddField(TStudZbiorVelmAbstrForm* form, QGridLayout* grid, int row, const TVelmTankField& field,
                     const QString& name, const TVelmLevelRange* range);
    TVelmTankControl* Control;
};

// After choosing a tank unit: the unit ("PARN2" of its dimensions, mm)
// longer than the lower tank needs a shroud, told in two lines. True when
// the warning was shown.
bool ShowUnitLengthWarning(QWidget* parent, TZbiorVelmAbstrZad& task);
// The length of the chosen pump unit [m]; 0 without a chosen pump.
double ChosenUnitLength(TZbiorVelmAbstrZad& task);
