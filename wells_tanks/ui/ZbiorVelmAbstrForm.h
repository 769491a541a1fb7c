#pragma once
// What the two tank windows share: the pump and water depths with the
// water temperature on "Dane", the lower tank with its level control, the
// panel of required heads, the pump's results, the inflow slider of the
// simulation, the channel rows beside the chart and the warning after a
// tank unit longer than the lower tank was chosen.
#include "StudZbiorVelmAbstrForm.h"
#include "VelmChannels.h"

#include <QList>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class TEditN;
class TVelmChannelRows;
class TVelmOpenTank;
class TVelmPanel;
class TVelmPumpPanels;
class TVelmSlider;
struct TVelmSliderDef;
struct TVelmTankDef;
class TZbiorVelmAbstrZad;

class TZbiorVelmAbstrForm : public TStudZbiorVelmAbstrForm {
    Q_OBJECT
public:
    // lowerTank: the lower tank's table as this window labels it;
    // inflowEditable: the inflow slider's edit takes typed values too.
    TZbiorVelmAbstrForm(const TVelmTankDef& lowerTank, bool inflowEditable, QWidget* parent = nullptr);
    ~TZbiorVelmAbstrForm() override;

    TZbiorVelmAbstrZad* GetZbiorZad() const;
    void RefreshDane() override;
    void SetDefaultChart() override;
    // A tank unit longer than the lower tank: the two-line warning.
    void ShowWarnings() override;

    // "Dane"
    TEditN* EditNDanZpompy;
    TEditN* EditNDanRz_wod;
    TEditN* EditNDanZzb1;
    TEditN* EditTemp;
    QLineEdit* EditNDanHg;
    // The window's own groups: the tanks, the heads and "Sterowanie".
    QWidget* DaneZbior;
    QGridLayout* ZbiorGrid;
    TVelmOpenTank* Zb1;
    QGroupBox* GroupSterowanie;
    QGridLayout* SterGrid;
    // Required heads, read-only; the windows add their rows.
    TVelmPanel* PanDanHw;
    // "Wyniki"
    QGridLayout* WynikiGrid;
    TVelmPumpPanels* PumpPanels;
    QLabel* LabPlaszcz;
    // "Symulacja": the sliders below the chart, the rows beside it.
    TVelmSlider* Qz1Slider;
    TVelmChannelRows* Rows = nullptr;

protected:
    // A typed entry field on "Dane" in the column under the shared data.
    TEditN* AddDaneEdit(const char* caption, const char* name, const QString& hint,
                        const std::function<void(TZbiorVelmAbstrZad&, double)>& set);
    // A read-only result field (black on aqua).
    static QLineEdit* MakeResultField(QWidget* parent, const char* name, const QString& hint);
    // A read-only field under the shared data.
    QLineEdit* AddDaneResult(const char* caption, const char* name, const QString& hint);
    // A group in the next column of the window's own groups on "Dane"; the
    // first two have "Sterowanie" below them, a later one may reach down
    // beside it (rows 2).
    void AddDaneGroup(QWidget* group, int rows = 1);
    TVelmSlider* AddSlider(TVelmSliderDef def);
    // The window's channels and their rows.
    void CreateChannels(const QList<TVelmChannel>& channels, const QList<TVelmRow>& rows);
    // The window's own fields, between the shared fill and the red marks.
    virtual void RefreshZbior(TZbiorVelmAbstrZad& task) = 0;

private:
    void CreateWyniki();
    // Red marks: Qw not above 0, Temp above 25 °C.
    void MarkInvalidFields();
    // On "Symulacja": the sliders show the run's inputs.
    void TabChanged();
    int daneRow_;
    int groupColumn_ = 0;
    QList<TVelmSlider*> sliders_;
};
