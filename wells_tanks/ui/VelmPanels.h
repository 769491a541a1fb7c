#pragma once
// Pieces the four Velm windows share: read-only result panels, the chosen
// pump with its motor and working point, the standard pressure tanks with
// the "Hydrofor" panel and the pressure-switch check, the second pipeline
// button, the level-control groups of the tanks and the typed edits.
#include "VelmFormat.h"

#include <QGroupBox>
#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditN;
class TLeavingQuestions;
class TStudZbiorVelmAbstrForm;
class TStudZbiorVelmAbstrZad;
class TStudVelmAbstrZad;

// A typed float edit of the form: on accept of a modified value, store
// takes it (false refuses it; store has told the user why) and the window
// is refreshed; it shows its values in format.
TEditN* MakeVelmEdit(TStudZbiorVelmAbstrForm* form, QWidget* parent, const char* name, TVelmFormat format,
                     std::function<bool(double)> store);
// The edit's number; a text that is no number reads as 0, as an empty one.
double VelmNumberOf(const TEditN* edit);
// Gives the Velm window's number edits, found by their names, the values
// they take; a window calls it once it has made all its edits.
void DeclareVelmFields(QWidget* form);
// Shows v in a read-only result field with two decimals.
void ShowFixed2(QLineEdit* edit, double v);
// The well's permeability k [m/d] as results and reports show it: the
// general form to eight significant digits, so that a small one is not 0;
// "brak" where the permit's data give none.
QString WspPrzepText(const TStudVelmAbstrZad& well);

// The yellow captions of the switch settings and level controls.
QLabel* VelmYellowLabel(const QString& text, QWidget* parent);

// A captioned group of labelled fields, read-only (aqua) unless added so.
class TVelmPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TVelmPanel(const QString& caption, QWidget* parent = nullptr);
    QLineEdit* AddField(const QString& label, const char* name, const QString& hint = {});
    // A field added by the caller (an edit of the window's own).
    void AddRow(const QString& label, QWidget* field, const QString& hint = {});
    QFormLayout* Form;
};

// "Pompa", "Silnik" and "Paramatry pracy": written only while a pump is
// chosen; otherwise they keep what they showed.
class TVelmPumpPanels {
public:
    explicit TVelmPumpPanels(QWidget* parent);
    void Fill(TStudZbiorVelmAbstrZad& task);

    TVelmPanel* Pompa;
    TVelmPanel* Silnik;
    TVelmPanel* Praca;
    QLineEdit* EditTypPompy;
    QLineEdit* EditQn;
    QLineEdit* EditHn;
    QLineEdit* EditPn;
    QLineEdit* EditTypSilnika;
    QLineEdit* EditDSilnika;
    QLineEdit* EditPnSilnika;
    QLineEdit* EditNSilnika;
    QLineEdit* EditVMin;
    QLineEdit* EditQr;
    QLineEdit* EditHr;
    QLineEdit* EditNPSHr;
    QLineEdit* EditNPSHu;
};

// The well windows' velocity past the motor at Qr ("v [m/s]", "0.000", only
// while a pump is chosen), a result field like the others, and the shroud
// label; both follow NeedsPlaszcz.
class TVelmVelocity {
public:
    explicit TVelmVelocity(TVelmPanel* praca);
    void Fill(TStudZbiorVelmAbstrZad& task);

    QLineEdit* LabWynVopl;
    QLabel* LabPlaszcz;
};

struct TVelmZbiornikTyp {
    const char* Text;
    double H, D; // m
};
// The standard pressure tanks, in list order.
extern const TVelmZbiornikTyp kVelmZbiorniki[15];

// The pressure-tank list of the data tab with its size fields and the
// results panel "Hydrofor".
class TVelmHydrofor {
public:
    TVelmHydrofor(TStudZbiorVelmAbstrForm* form, QWidget* dataParent, QWidget* resultsParent);
    // The list's row into the task: its position, height and diameter.
    void Choose(int index);
    void Fill(TStudZbiorVelmAbstrZad& task);

    QComboBox* ComboZbiornik;
    TEditN* D_ZbCisn_Edit;
    TEditN* H_ZbCisn_Edit;
    TVelmPanel* Panel;
    QLineEdit* EditNazwa;
    QLineEdit* EditD;
    QLineEdit* EditH;
    QLineEdit* EditV;
    QLineEdit* EditPmax;
    QLineEdit* EditPmin;

private:
    TStudZbiorVelmAbstrForm* form_;
};

// The delivery main's pressure level lies between the switch's settings.
bool PressureSwitchFrames(const TStudZbiorVelmAbstrZad& task);
// Leaving "Dane" of a pressure-tank window: the delivery main's pressure
// level must lie between the switch's settings, else the user is asked
// (once for these levels); true to go on.
bool CheckPressureSwitch(TLeavingQuestions& questions, QWidget* parent, const TStudZbiorVelmAbstrZad& task);

// The pipeline behind the pressure tank: "KOP" opens its window, the field
// shows its loss at Qw (0 while it does not exist).
class TVelmKopZaZb {
public:
    TVelmKopZaZb(TStudZbiorVelmAbstrForm* form, QWidget* parent);
    void Fill(TStudZbiorVelmAbstrZad& task);
    void Open();

    QPushButton* Kop_ZaZb_Btn;
    QLineEdit* EditKOP_2;

private:
    TStudZbiorVelmAbstrForm* form_;
};

// A tank's level control ("Sterowanie"): while the check box is set the
// group's edits are enabled and the size and flow edits show red when not
// above 0; while it is clear they are disabled, their values kept.
class TVelmTankControl {
public:
    // setFlag goes to the task's setter (which marks it modified).
    TVelmTankControl(QCheckBox* check, QList<TEditN*> edits, QList<TEditN*> positive,
                     std::function<void(bool)> setFlag);
    void Fill(bool flag);

    QCheckBox* Check;

private:
    QList<TEditN*> edits_, positive_;
};
