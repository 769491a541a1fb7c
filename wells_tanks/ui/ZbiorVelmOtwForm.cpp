/*
 * Builds the window for pumping from one open tank into another and shows the task's data and
 * heads in it. The base class supplies the lower tank and the common fields; this class hides the
 * main's pressure, adds the upper tank, the outlet level, the heads and a draw-off slider. Entries
 * go to the task through handlers, and RefreshZbior brings the values back. Channel names join the
 * chart table to the row table, and accepted flows in either tank's fields update the scale of the
 * matching slider.
 */
#include "ZbiorVelmOtwForm.h"

#include "EditN.h"
#include "StudZbVelmSymul.h"
#include "VelmOpenTank.h"
#include "VelmPanels.h"
#include "VelmSlider.h"
#include "ZbiorVelmOtwRap.h"
#include "ZbiorVelmOtwZad.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace {

// Static initialisation constructs this object, and that alone pairs the task type with the window
// type.
const TZadFormRegistration<TZbiorVelmOtwZad, TZbiorVelmOtwForm> ZbiorVelmOtwFormRegistration;

using Vals = TZbiorVelmOtwSymVals;

// Unchecked, so it is valid only for a task of the open tank type; the span functions below depend
// on that.
TZbiorVelmOtwZad& Otw(TStudZbiorVelmAbstrZad& t) { return static_cast<TZbiorVelmOtwZad&>(t); }

// Each tank has a range name of its own, shared by its level and both switch settings, so the
// three lines can be compared on one scale. The second flow is the member Qz, without a number,
// though its channel is named Qz2.
const QList<TVelmChannel>& ChartChannels()
{
    static const QList<TVelmChannel> channels{
        {"Sym_Zzb1min_Value", "Sym_Zzb1_Range", 0.1, 0.2, 0, 10, Qt::red, VelmField(&Vals::PozZ1min)},
        {"Sym_Zzb1max_Value", "Sym_Zzb1_Range", 0.1, 0.2, 0, 10, Qt::red, VelmField(&Vals::PozZ1max)},
        {"Sym_Zzb1_Value", "Sym_Zzb1_Range", 0.1, 0.2, 0, 10, Qt::cyan, VelmField(&Vals::Poziom1)},
        {"Sym_Zzb2min_Value", "Sym_Zzb2_Range", 0.3, 0.4, 0, 10, Qt::red, VelmField(&Vals::PozZ2min)},
        {"Sym_Zzb2max_Value", "Sym_Zzb2_Range", 0.3, 0.4, 0, 10, Qt::red, VelmField(&Vals::PozZ2max)},
        {"Sym_Zzb2_Value", "Sym_Zzb2_Range", 0.3, 0.4, 0, 10, Qt::cyan, VelmField(&Vals::Poziom2)},
        {"Sym_Qpompy_Value", "Sym_Qpompy_Range", 0.6, 0.7, 0, 100, Qt::green, VelmField(&Vals::QPompy)},
        {"Sym_Hpompy_Value", "Sym_Hpompy_Range", 0.5, 0.6, 0, 100, Qt::darkGreen, VelmField(&Vals::HPompy)},
        {"Sym_Alarm_Value", "Symul_Alarm_Range", 0.9, 0.95, 0, 1, Qt::red, VelmAlarm(&Vals::AlarmQ)},
        {"Sym_AlZal_Value", "Symul_AlZal_Range", 0.8, 0.85, 0, 1, Qt::red, VelmAlarm(&Vals::ZanurzenieOK, false)},
        {"Sym_Qz1_Value", "Sym_Qz1_Range", 0.2, 0.3, 0, 100, Qt::white, VelmField(&Vals::Qz1)},
        {"Sym_Qz2_Value", "Sym_Qz2_Range", 0.4, 0.5, 0, 100, Qt::white, VelmField(&Vals::Qz)},
    };
    return channels;
}

// All start and span edits begin at 0; "Domyślne" gives the spans.
const QList<TVelmRow>& ChannelRows()
{
    using K = TVelmRowKind;
    // Fields are given by position, so the switch rows spell out the values in between just to
    // reach the colour at the end. For the other rows the number after the 0 matches the tenth
    // where the band starts in ChartChannels: 6 for "Q pompy" and 0.6 to 0.7. The span functions
    // give twice the working or highest value, so a Zmax of 4 m gives 8 m.
    static const QList<TVelmRow> rows{
        {K::Alarm, "Alarm Q", "Przekroczenie zakresu charakterystyki pompy", {"Sym_Alarm_Value"}, "", 0, 9, {}, false},
        {K::Alarm, "Alarm Zp", "Alarm minimalnej wysokości cieczy nad pompą  (2 m)", {"Sym_AlZal_Value"}, "", 0, 8,
         {}, false},
        {K::Value, "Q pompy", "Wydajność pompy", {"Sym_Qpompy_Value"}, "[m3/h]", 0, 6,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * t.Qw; }},
        {K::Value, "H pompy", "Wysokość podnoszenia pompy", {"Sym_Hpompy_Value"}, "[m]", 0, 5,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * t.GetHw(); }},
        {K::Value, "Z zb 2", "Poziom wody w zbiorniku", {"Sym_Zzb2_Value"}, "[m]", 0, 3,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * Otw(t).PozZ2max; }},
        {K::Switch, "Zmax,min", "Nastawy wyłącznika poziomu", {"Sym_Zzb2min_Value", "Sym_Zzb2max_Value"}, "", 0, -1,
         {}, true, 8, false, Qt::yellow},
        {K::Value, "Z zb1", "Poziom wody w zbiorniku", {"Sym_Zzb1_Value"}, "[m]", 0, 1,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * Otw(t).PozZ1max; }},
        {K::Switch, "Zmax,min", "Nastawy wyłącznika poziomu", {"Sym_Zzb1min_Value", "Sym_Zzb1max_Value"}, "", 0, -1,
         {}, true, 8, false, Qt::yellow},
        {K::Value, "Qz 1", "Natężenie dopływu do zbiornika", {"Sym_Qz1_Value"}, "[m3/h]", 0, 2,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * Otw(t).Qz1; }},
        {K::Value, "Qz 2", "Natężenie wypływu ze zbiornika", {"Sym_Qz2_Value"}, "[m3/h]", 0, 4,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * Otw(t).Qz2; }},
    };
    return rows;
}

} // namespace

// HideP_kolT can come first because the base constructor has already made the field and its
// caption.
TZbiorVelmOtwForm::TZbiorVelmOtwForm(QWidget* parent) : TZbiorVelmAbstrForm(kVelmLowerTank, true, parent)
{
    HideP_kolT();
    EditNDanRz_wod->setToolTip(QStringLiteral("Poziom cieczy w zbiorniku [m]"));
    EditNDanHg->setToolTip(QStringLiteral("Geometryczna wysokość podnoszenia [m]"));
    // This handler is handed the task as an argument, so it does not go through Zad(); the cast
    // holds because the window serves one task type.
    EditNDanHgKolT = AddDaneEdit("Zt [m]", "EditNDanHgKolT",
                                 QStringLiteral("Poziom wylotu rurociągu względem poziomu terenu [m]"),
                                 [](TZbiorVelmAbstrZad& t, double v) { static_cast<TZbiorVelmOtwZad&>(t).SetHg_t(v); });
    // The upper tank puts its level control into the lower tank's grid, from row 2, and its
    // results into the shared results page.
    Zb2 = new TVelmOpenTank(this, kVelmUpperTank, DaneZbior, SterGrid, 2, WynikiTab);
    AddDaneGroup(Zb2->Group, 2);
    WynikiGrid->addWidget(Zb2->Panel, 1, 1, Qt::AlignTop);

    EditHg = PanDanHw->AddField(QStringLiteral("Hg [m]"), "EditHg", QStringLiteral("Geometryczna wysokość podnoszenia [m]"));
    EditHst = PanDanHw->AddField(QStringLiteral("H st [m]"), "EditHst", QStringLiteral("Wysokość strat w rurociągu [m]"));
    EditHw = PanDanHw->AddField(QStringLiteral("Hw [m]"), "EditHw", QStringLiteral("Wymagana wysokość podnoszenia [m]"));

    // The slider reads and writes Qz of the simulation, while the task's Qz2 is only read. The
    // empty braces stand where the pressure tank window passes its rescale function.
    Qz2Slider = AddSlider({QStringLiteral("Qz2 [m3/h]"), "Qz2Track", "SymQz2Edit",
                           [this] { return GetVelmZad()->GetSymul()->Qz; },
                           [this](double v) { GetVelmZad()->GetSymul()->Qz = v; }, [this] { return Zad()->Qz2; }, {},
                           1, 2, true, true});
    // The sliders are looked up when a flow is accepted, not when these functions are stored.
    Zb1->OnFlowAccepted = [this] { Qz1Slider->UpdateScale(); };
    Zb2->OnFlowAccepted = [this] { Qz2Slider->UpdateScale(); };
    CreateChannels(ChartChannels(), ChannelRows());
    LoadDaneImage(QStringLiteral("VelmZbZbOtw.bmp"));
    DeclareVelmFields(this);
}

// Deletes only what this class made, and does so before the base destroys the widgets; Zb1 comes
// from the base and is left to it.
TZbiorVelmOtwForm::~TZbiorVelmOtwForm() { delete Zb2; }

// The field is hidden and not deleted, because the base class made it and its pointer must stay
// valid. The caption is a separate widget and has to be hidden too.
void TZbiorVelmOtwForm::HideP_kolT()
{
    P_kolT_Edit->hide();
    P_kolT_Edit->setEnabled(false);
    QLabel* caption = CaptionOf(P_kolT_Edit);
    caption->hide();
    caption->setEnabled(false);
}

// Gives null for a missing task or one of another type.
TZbiorVelmOtwZad* TZbiorVelmOtwForm::Zad() const { return qobject_cast<TZbiorVelmOtwZad*>(GetVelmZad()); }

TVelmRaport* TZbiorVelmOtwForm::CreateRaport() { return new TZbiorVelmOtwRap(this); }

QString TZbiorVelmOtwForm::GetTytulZadania() const { return QStringLiteral("R-K ZBIORNIK otwarty -> ZBIORNIK otwarty"); }

// The reverse of the edit handlers: values go from the task to the fields. The cast relies on the
// base passing this window's own kind of task.
void TZbiorVelmOtwForm::RefreshZbior(TZbiorVelmAbstrZad& tank)
{
    auto& task = static_cast<TZbiorVelmOtwZad&>(tank);
    EditNDanHgKolT->SetValue(task.GetHg_t());
    Zb2->Fill(task);
    // Here the geometric head and the heads to all their digits.
    ShowVelm(EditNDanHg, task.GetHgeo(), kVelmDigits8);
    // The same head as in the field above, repeated here so that it stands beside the loss and the
    // required head.
    ShowVelm(EditHg, task.GetHgeo(), kVelmDigits8);
    // The loss of the delivery pipeline at the working flow Qw.
    ShowVelm(EditHst, TStudZbiorVelmAbstrZad::LossOf(task.KopTIfAny(), task.Qw), kVelmDigits8);
    ShowVelm(EditHw, task.GetHw(), kVelmDigits8);
}
