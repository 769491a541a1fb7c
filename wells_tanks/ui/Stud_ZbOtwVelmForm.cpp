/*
 * Builds the window for a well that fills an open tank and keeps it in step with its task. The
 * constructor adds the tank's entry fields, result fields and simulation controls to the base
 * window's tabs. Accepted edits travel through small handlers to the task's setters, and
 * RefreshDane carries the task's values back into the fields between BeginUpdate and EndUpdate.
 * The chart is driven by two tables, channels and rows, joined by channel name, while the slider
 * changes the draw-off of the run alone.
 */
#include "Stud_ZbOtwVelmForm.h"

#include "EditN.h"
#include "StudZbVelmSymul.h"
#include "Stud_ZbOtwVelmRaport.h"
#include "Stud_ZbOtwVelmZad.h"
#include "SysUtils.h"
#include "VelmChannels.h"
#include "NumberField.h"
#include "VelmPanels.h"
#include "VelmSlider.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

const TZadFormRegistration<TStud_ZbOtwVelmZad, TStud_ZbOtwVelmForm> registerStud_ZbOtwVelmForm;

using V = TStud_ZbOtwVelmSymVals;

const QList<TVelmChannel>& ChannelTable()
{
    // The two level lines have zero parts and limits because Sym_Zzb, listed above them, has
    // already created Symul_Zzb_Range at 0.8 to 0.9 for values 0 to 2; placed first, they would
    // create it with zeros. The alarms on PredkoscOK and ZanurzenieOK pass false, so they read 1
    // while the flag is not set.
    static const QList<TVelmChannel> channels = {
        {"Sym_Alarm_Value", "SymulAlarmRange", 0.9, 0.95, 0, 1, Qt::red, VelmAlarm(&V::AlarmQ)},
        {"Sym_Alarm_Opl", "Symul_Al_OplRange", 0.8, 0.85, 0, 1, Qt::red, VelmAlarm(&V::PredkoscOK, false)},
        {"Sym_Alarm_Zal", "Symul_Al_ZalRange", 0.7, 0.75, 0, 1, Qt::red, VelmAlarm(&V::ZanurzenieOK, false)},
        {"Sym_Q_pompy", "Symul_Q_pompy_Range", 0.4, 0.5, 0, 10, Qt::green, VelmField(&V::QPompy)},
        {"Sym_Qzb", "Symul_Qzb_Range", 0.4, 0.5, 0, 10, Qt::white, VelmField(&V::Qz)},
        {"Sym_H_pompy", "Symul_H_pompy_Range", 0, 0.1, 0, 10, Qt::darkGreen, VelmField(&V::HPompy)},
        {"Sym_S", "Symul_S_Range", 0.8, 0.9, 0, 2, Qt::cyan, VelmField(&V::SDepres)},
        {"Sym_Zzb", "Symul_Zzb_Range", 0.8, 0.9, 0, 2, Qt::cyan, VelmField(&V::Poziom)},
        {"Sym_PoziomMax", "Symul_Zzb_Range", 0, 0, 0, 0, Qt::yellow, VelmField(&V::PoziomMax)},
        {"Sym_PoziomMin", "Symul_Zzb_Range", 0, 0, 0, 0, Qt::yellow, VelmField(&V::PoziomMin)},
    };
    return channels;
}

// The cast is unchecked, so the rows may only be used with this window's own task; SetDefaultChart
// keeps to that by passing GetOtwZad().
TStud_ZbOtwVelmZad& Otw(TStudZbiorVelmAbstrZad& t) { return static_cast<TStud_ZbOtwVelmZad&>(t); }

QList<TVelmRow> Rows()
{
    using K = TVelmRowKind;
    // The numbers after the unit are the first span and the default band, and the function gives
    // the default span: a Qw of 6 gives 12, which SetDefaults rounds to 10. Alarm rows have no
    // function and keep their fixed span.
    const auto twiceQw = [](TStudZbiorVelmAbstrZad& t) { return 2 * t.Qw; };
    return {
        {K::Alarm, "Alarm Q", "Przekroczenie zakresu charakterystyki pompy", {"Sym_Alarm_Value"}, "", 2, 9},
        {K::Alarm, "Alarm v", "Alarm Wymaganej prędkości opływu silnika", {"Sym_Alarm_Opl"}, "", 2, 8},
        {K::Alarm, "Alarm Zp", "Alarm minimalnej wysokości cieczy nad pompą  (2 m)", {"Sym_Alarm_Zal"}, "", 2, 7},
        {K::Value, "Q pompy", "Wydajność pompy", {"Sym_Q_pompy"}, "[m3/h]", 5, 5, twiceQw},
        {K::Value, "Q zb", "Natężenie wypływu ze zbiornka", {"Sym_Qzb"}, "[m3/h]", 5, 4, twiceQw},
        {K::Value, "S", "Depresja", {"Sym_S"}, "[m]", 2, 3,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * Otw(t).GetSQw(); }},
        {K::Value, "H pompy", "Wysokość podnoszenia pompy", {"Sym_H_pompy"}, "[m]", 10, 0,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * Otw(t).GetHwDyn(); }},
        {K::Value, "Z zb", "Poziom wody w zbiorniku", {"Sym_Zzb"}, "[m]", 2, 1,
         [](TStudZbiorVelmAbstrZad& t) { return Otw(t).PoziomMax; }},
        {K::Switch, "Hmax,min", "Nastawy wyłącznika poziomu", {"Sym_PoziomMin", "Sym_PoziomMax"}},
    };
}


} // namespace

TStud_ZbOtwVelmForm::TStud_ZbOtwVelmForm(QWidget* parent) : TStudVelmAbstrForm(parent)
{
    CreateTankData();
    CreateTankResults();
    CreateSymulacja();
    LoadDaneImage(QStringLiteral("VelmStudZbOtw.bmp"));
    DeclareVelmFields(this);
}

// Null when there is no task or it is of another class, which is why RefreshDane,
// MarkInvalidFields and the slider's functions test the result.
TStud_ZbOtwVelmZad* TStud_ZbOtwVelmForm::GetOtwZad() const { return qobject_cast<TStud_ZbOtwVelmZad*>(Zadanie()); }

QString TStud_ZbOtwVelmForm::GetTytulZadania() const { return QStringLiteral("R-K STUDNIA -> ZBIORNIK otwarty"); }

void TStud_ZbOtwVelmForm::CreateTankData()
{
    QWidget* page = DaneTab;
    // Makes an accept handler from a setter. The task is looked up at each edit, not captured, so
    // the handler still works after the window gets another task; the setter is copied because
    // store's argument is gone by then.
    const auto store = [this](void (TStud_ZbOtwVelmZad::*setter)(double)) {
        return [this, setter](double v) {
            (GetOtwZad()->*setter)(v);
            return true;
        };
    };
    EditNDanQz2 = MakeVelmEdit(this, page, "EditNDanQz2", kVelmDigits8, store(&TStud_ZbOtwVelmZad::SetQz));
    EditNDanAzb2 = MakeVelmEdit(this, page, "EditNDanAzb2", kVelmDigits8, store(&TStud_ZbOtwVelmZad::SetA_zb));
    EditNDanBzb2 = MakeVelmEdit(this, page, "EditNDanBzb2", kVelmDigits8, store(&TStud_ZbOtwVelmZad::SetB_zb));
    // The lower level from 0 to the upper one, the upper from the lower up.
    EditNSterZ2max = MakeVelmEdit(this, page, "EditNSterZ2max", kVelmDigits8, [this](double v) {
        // The bounds are read when the edit is accepted, so the order of entry matters: to move
        // levels 1 and 3 up to 4 and 6, the upper one goes first, since 4 as the lower would be
        // refused while the upper is still 3.
        if (!CheckLevel(EditNSterZ2max, v, GetOtwZad()->PoziomMin, FieldRange::kHeight))
            return false;
        GetOtwZad()->SetPoziomMax(v);
        return true;
    });
    EditNSterZ2min = MakeVelmEdit(this, page, "EditNSterZ2min", kVelmDigits8, [this](double v) {
        if (!CheckLevel(EditNSterZ2min, v, 0, GetOtwZad()->PoziomMax))
            return false;
        GetOtwZad()->SetPoziomMin(v);
        return true;
    });
    EditNDanHwyl = MakeVelmEdit(this, page, "EditNDanHwyl", kVelmDigits8, [this](double h) {
        // The field holds a height above the ground but the task takes an ordinate: with Rz_ter
        // 120, an entry of 5 becomes 125.
        GetOtwZad()->SetRz_kolT(GetOtwZad()->Rz_ter + h);
        return true;
    });
    CheckSterZ2 = new QCheckBox(QStringLiteral("Zb2"), page);
    CheckSterZ2->setObjectName(QStringLiteral("CheckSterZ2"));
    SterZb2 = new TVelmTankControl(CheckSterZ2, {EditNDanQz2, EditNDanAzb2, EditNDanBzb2, EditNSterZ2max, EditNSterZ2min},
                                   {EditNDanQz2, EditNDanAzb2, EditNDanBzb2}, [this](bool on) {
                                       // Ticks made while the window fills its own fields are not
                                       // written back to the task, and neither are those made
                                       // without a task.
                                       if (GetOtwZad() && !IsUpdating())
                                           GetOtwZad()->SetSterZb2(on);
                                   });

    auto* tank = new TVelmPanel(QStringLiteral("Zbiornik"), page);
    tank->AddRow(QStringLiteral("Qz [m3/h]"), EditNDanQz2, QStringLiteral("Natężenie wypływu ze zbiornika"));
    tank->AddRow(QStringLiteral("A [m]"), EditNDanAzb2, QStringLiteral("Długość zbiornika"));
    tank->AddRow(QStringLiteral("B [m]"), EditNDanBzb2, QStringLiteral("Szerokość zbiornika"));
    tank->AddRow(QStringLiteral("H wylotu [m]"), EditNDanHwyl,
                 QStringLiteral("Poziom wylotu rurociągu względem poziomu terenu [m]"));

    auto* sterowanie = new QGroupBox(page);
    auto* s = new QGridLayout(sterowanie);
    s->addWidget(VelmYellowLabel(QStringLiteral("Sterowanie"), sterowanie), 0, 0);
    s->addWidget(CheckSterZ2, 0, 1);
    s->addWidget(VelmYellowLabel(QStringLiteral("Z max [m]"), sterowanie), 1, 0);
    s->addWidget(EditNSterZ2max, 1, 1);
    s->addWidget(VelmYellowLabel(QStringLiteral("Z min [m]"), sterowanie), 2, 0);
    s->addWidget(EditNSterZ2min, 2, 1);
    EditNSterZ2max->setToolTip(QStringLiteral("Maksymalny poziom w zbiorniku [m]"));
    EditNSterZ2min->setToolTip(QStringLiteral("Minimalny poziom w zbiorniku [m]"));

    auto* heads = new TVelmPanel(QStringLiteral("Wymagane wysokości"), page);
    EditNHw = heads->AddField(QStringLiteral("Hw [m]"), "EditNHw", QStringLiteral("Wymagana wysokość podnoszenia"));
    EditNHst = heads->AddField(QStringLiteral("H st [m]"), "EditNHst",
                               QStringLiteral("Wysokość strat przepływu dla wydajności wymaganej Qw"));
    CaptionOf(EditNHst)->setToolTip(QStringLiteral("Wysokość strat w rurociągu"));
    EditNHg = heads->AddField(QStringLiteral("Hg [m]"), "EditNHg", QStringLiteral("Geometryczna wysokość podnoszenia"));

    DaneExtra->addWidget(tank, 0, 0, Qt::AlignTop);
    DaneExtra->addWidget(sterowanie, 1, 0, Qt::AlignTop);
    DaneExtra->addWidget(heads, 2, 0, Qt::AlignTop);

    // The water leaves into the open tank: no pressure in the main.
    P_kolT_Edit->setEnabled(false);
    P_kolT_Edit->hide();
    // The caption is a separate widget and would stay visible if only the edit were hidden.
    CaptionOf(P_kolT_Edit)->hide();
}

void TStud_ZbOtwVelmForm::CreateTankResults()
{
    PanelZbiornik = new TVelmPanel(QStringLiteral("Zbiornik"), WynikiTab);
    EditWynA = PanelZbiornik->AddField(QStringLiteral("Wymiar A [m]"), "EditWynAzb");
    EditWynB = PanelZbiornik->AddField(QStringLiteral("Wymiar B [m]"), "EditWynBzb");
    EditWynPmax = PanelZbiornik->AddField(QStringLiteral("Poziom Max [m]"), "EditWynPoziomMax");
    EditWynPmin = PanelZbiornik->AddField(QStringLiteral("Poziom Min [m]"), "EditWynPoziomMin");
    EditWynVmax = PanelZbiornik->AddField(QStringLiteral("V max [m3]"), "EditWynVmax");
    EditWynVret = PanelZbiornik->AddField(QStringLiteral("V ret [m3]"), "EditWynVret");
    WynikiGrid->addWidget(PanelZbiornik, 1, 2);
}

void TStud_ZbOtwVelmForm::CreateSymulacja()
{
    Channels = InstallVelmChannels(this, ChannelTable(), Rows());
    // The first two functions read and write Qz of the simulator, the third reads Qz of the task.
    // Moving the slider therefore changes the current run and leaves the entered draw-off as it
    // was.
    QzSlider = new TVelmSlider({QStringLiteral("Qz [m3/h]"), "TrackSymQz", "EditNSymQz",
                                [this] { return GetOtwZad() ? GetOtwZad()->GetSymul()->Qz : 0.0; },
                                [this](double q) {
                                    if (GetOtwZad())
                                        GetOtwZad()->GetSymul()->Qz = q;
                                },
                                [this] { return GetOtwZad() ? GetOtwZad()->Qz : 0.0; }},
                               SymulacjaTab);
    QBoxLayout* panel = VelmControlPanel(this);
    panel->addWidget(QzSlider, 1);
    panel->addStretch(1);
    // After the base window's handlers: the run and the tab's showing.
    connect(SymulStartBtn, &QPushButton::clicked, this, [this] { QzSlider->ShowInput(); });
    // Qt calls slots in the order of connection, so this one runs after those the base constructor
    // attached to PageShown. The handler can run for a tab other than the simulation, hence the
    // test of the current page.
    connect(this, &TStudZbiorVelmAbstrForm::PageShown, this, [this] {
        if (PageControl->currentWidget() == SymulacjaTab && GetOtwZad())
            QzSlider->ShowInput();
    });
}

void TStud_ZbOtwVelmForm::SetDefaultChart()
{
    if (GetOtwZad())
        Channels->SetDefaults(*GetOtwZad());
}

TVelmRaport* TStud_ZbOtwVelmForm::CreateRaport()
{
    auto* raport = new TStud_ZbOtwVelmRaport(this);
    // The combo's text is read when the report calls this, not when the report is created, so the
    // window must still exist then.
    raport->RodzajGruntu = [this] { return Wsp_przep_Combo->currentText(); };
    return raport;
}

void TStud_ZbOtwVelmForm::RefreshDane()
{
    // The base fills the shared fields first; without a task the tank's fields keep what they
    // showed.
    TStudVelmAbstrForm::RefreshDane();
    TStud_ZbOtwVelmZad* task = GetOtwZad();
    if (!task)
        return;
    BeginUpdate();
    EditNDanQz2->SetValue(task->Qz);
    EditNDanAzb2->SetValue(task->A_zb);
    EditNDanBzb2->SetValue(task->B_zb);
    EditNSterZ2max->SetValue(task->PoziomMax);
    EditNSterZ2min->SetValue(task->PoziomMin);
    EditNDanHwyl->SetValue(task->GetHg_t());
    // Without a duty head the field shows "brak"; GetHwDyn() is still called, being an argument,
    // and its value is dropped.
    ShowVelmResult(EditNHw, task->HasDutyHead(), task->GetHwDyn(), kVelmDecimals2);
    ShowFixed2(EditNHst, TStudZbiorVelmAbstrZad::LossOf(task->KopTIfAny(), task->Qw));
    ShowVelmResult(EditNHg, task->HasDutyHead(), task->GetHgeo(), kVelmDecimals2);
    // The tank's results to all their digits.
    ShowVelm(EditWynA, task->A_zb, kVelmDigits8);
    ShowVelm(EditWynB, task->B_zb, kVelmDigits8);
    ShowVelm(EditWynPmax, task->PoziomMax, kVelmDigits8);
    ShowVelm(EditWynPmin, task->PoziomMin, kVelmDigits8);
    ShowVelm(EditWynVmax, task->GetVZb(), kVelmDigits8);
    ShowVelm(EditWynVret, task->GetVUzyteczna(), kVelmDigits8);
    Channels->RefreshChecks();
    EndUpdate();
    MarkInvalidFields();
}

void TStud_ZbOtwVelmForm::MarkInvalidFields()
{
    TStudVelmAbstrForm::MarkInvalidFields();
    TStud_ZbOtwVelmZad* task = GetOtwZad();
    if (!task)
        return;
    // A known head of zero or less is marked, say -2 m; an unknown one shows "brak" and is not.
    SetEditColors(EditNHw, task->HasDutyHead() && task->GetHwDyn() <= 0, true);
    // Filled here and not in RefreshDane, so a marking on its own also brings the tank control in
    // line with the task.
    SterZb2->Fill(task->SterZb2);
}
