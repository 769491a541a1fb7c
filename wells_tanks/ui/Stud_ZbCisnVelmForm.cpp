/*
 * Builds and runs the window for a well that feeds a pressure tank, on top of the common well
 * window. The constructor adds the tank's fields and the simulation controls to the base's tabs;
 * edits then go through setters into the task, and RefreshDane brings the task's values and
 * computed heads back. The simulation tab draws on two tables tied together by channel names, one
 * of signals and one of display rows. Most handlers look the task up afresh and do nothing without
 * one. Leaving a tab also checks the tank's switch pressures.
 */
#include "Stud_ZbCisnVelmForm.h"

#include "EditN.h"
#include "StudZbVelmSymul.h"
#include "Stud_ZbCisnVelmRaport.h"
#include "Stud_ZbCisnVelmZad.h"
#include "SysUtils.h"
#include "VelmChannels.h"
#include "VelmPanels.h"
#include "VelmSlider.h"

#include <QComboBox>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// A static object, so the task class is paired with this window during start-up, before any code
// asks for a window.
const TZadFormRegistration<TStud_ZbCisnVelmZad, TStud_ZbCisnVelmForm> registerStud_ZbCisnVelmForm;
// A Velm set without a window of its own gets none (not the plain pump
// search's), so its menu entry stays disabled until it has one.
const bool registerNoVelmForm = [] {
    RegisterZadForm(&TStudZbiorVelmAbstrZad::staticMetaObject, nullptr);
    return true;
}();

using V = TStud_ZbCisnVelmSymVals;

// Built once, on first use. Rows() refers to these channels by their first name, so renaming one
// here means renaming it there. The last two name the same range as Sym_PzbC_Value, which puts the
// switch settings beside the tank pressure.
const QList<TVelmChannel>& ChannelTable()
{
    static const QList<TVelmChannel> channels = {
        {"Sym_AlPompy_Value", "Sym_AlPompy_Range", 0.9, 0.95, 0, 1, Qt::red, VelmAlarm(&V::AlarmQ)},
        {"Sym_AlOpl_Value", "Symul_AlOpl_Range", 0.8, 0.85, 0, 1, Qt::red, VelmAlarm(&V::PredkoscOK, false)},
        {"Sym_AlZal_Value", "Symul_AlZal_Range", 0.7, 0.75, 0, 1, Qt::red, VelmAlarm(&V::ZanurzenieOK, false)},
        {"Sym_Qpompy_Value", "Symul_Qpompy_Range", 0.4, 0.5, 0, 10, Qt::green, VelmField(&V::QPompy)},
        {"Sym_QzbC_Value", "Symul_QzbC_Range", 0.4, 0.5, 0, 10, Qt::white, VelmField(&V::QZbior)},
        {"Sym_QkolT_Value", "Symul_QkolT_Range", 0.4, 0.5, 0, 10, Qt::green, VelmField(&V::QWylot)},
        {"Sym_PkolT_Value", "Symul_PkolT_Range", 0.4, 0.5, 0, 50000, Qt::yellow, VelmField(&V::PkolT)},
        {"Sym_ZzbC_Value", "Symul_ZzbC_Range", 0.5, 0.6, 0, 2, Qt::cyan, VelmField(&V::ZZbior)},
        {"Sym_S_Value", "Symul_S_Range", 0.3, 0.4, 0, 2, Qt::cyan, VelmField(&V::SDepres)},
        {"Sym_Hpompy_Value", "Symul_Hpompy_Range", 0, 0.1, 0, 10, Qt::darkGreen, VelmField(&V::HPompy)},
        {"Sym_Htr_Value", "Symul_Htr_Range", 0, 0.1, 0, 10, Qt::darkGreen, VelmField(&V::HTrojnika)},
        {"Sym_PzbC_Value", "Symul_PzbC_Range", 0.1, 0.2, 0, 50000, Qt::yellow, VelmField(&V::PZbior)},
        {"Sym_PmaxZbC_Value", "Symul_PzbC_Range", 0, 0, 0, 0, Qt::yellow, VelmField(&V::PMax)},
        {"Sym_PminZbC_Value", "Symul_PzbC_Range", 0, 0, 0, 0, Qt::yellow, VelmField(&V::PMin)},
    };
    return channels;
}

// An unchecked cast, valid only because these rows are installed by this window, whose tasks are
// of that class. Code that may meet no task or another one uses GetCisnZad instead.
TStud_ZbCisnVelmZad& Cisn(TStudZbiorVelmAbstrZad& t) { return static_cast<TStud_ZbCisnVelmZad&>(t); }

// Figures that depend on the task are given as functions of it, not as numbers, so one list serves
// whatever task is current.
QList<TVelmRow> Rows()
{
    using K = TVelmRowKind;
    const auto twiceQw = [](TStudZbiorVelmAbstrZad& t) { return 2 * t.Qw; };
    return {
        {K::Alarm, "Alarm Q", "Przekroczenie zakresu charakterystyki pompy", {"Sym_AlPompy_Value"}, "", 2, 9},
        {K::Alarm, "Alarm v", "Za mała prędkości opływu silnika", {"Sym_AlOpl_Value"}, "", 2, 8},
        {K::Alarm, "Alarm Zp", "Alarm minimalnej wysokości cieczy nad pompą  (2 m)", {"Sym_AlZal_Value"}, "", 2, 7},
        {K::Value, "Q pompy", "Wydajność pompy", {"Sym_Qpompy_Value"}, "[m3/h]", 5, 6, twiceQw},
        {K::Value, "Q zbior", "Natężenie przepływu do zbiornka", {"Sym_QzbC_Value"}, "[m3/h]", 5, 5, twiceQw},
        {K::Value, "Q wylot", "Natężenie cieczy na wylocie", {"Sym_QkolT_Value"}, "[m3/h]", 5, 4, twiceQw},
        {K::Value, "P wylot", "Ciśnienie na wylocie", {"Sym_PkolT_Value"}, "[kPa]", 10, 4,
         [](TStudZbiorVelmAbstrZad& t) {
             // At least 0.6 MPa is assumed for the outlet, and the switch-off pressure counts if
             // it is higher. With 0.3 MPa required and 450000 Pa at switch-off the larger is
             // 600000 Pa, doubled and turned into 1200 kPa; with 0.8 MPa required it is 1600.
             return 2 * qMax(qMax(t.P_kolT_MPa, 0.6) * 1e6, t.GetP_WylCisn_Pa()) / 1000;
         },
         true, 2},
        {K::Value, "Z zbior", "Poziom cieczy w zniorniku", {"Sym_ZzbC_Value"}, "[m]", 2, 3,
         [](TStudZbiorVelmAbstrZad& t) { return t.H_ZbCisn; }},
        {K::Value, "S depres", "Depresja", {"Sym_S_Value"}, "[m]", 2, 3,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * Cisn(t).GetSQw(); }},
        {K::Value, "H pompy", "Wysokość podnoszenia pompy", {"Sym_Hpompy_Value"}, "[m]", 10, 2,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * Cisn(t).GetHwDyn(); }},
        {K::Value, "H trójnika", "Wysokość ciśnienia w trójniku", {"Sym_Htr_Value"}, "[m]", 10, 1,
         [](TStudZbiorVelmAbstrZad& t) { return t.GetP_WylCisn_m(); }, true, 2},
        {K::Value, "P zbior", "Ciśnienie w zbiorniku", {"Sym_PzbC_Value"}, "[kPa]", 50, 0,
         [](TStudZbiorVelmAbstrZad& t) { return t.GetP_WylCisn_Pa() / 1000; }},
        {K::Switch, "Pmax,min", "Nastawy wyłącznika ciśnieniowego", {"Sym_PminZbC_Value", "Sym_PmaxZbC_Value"}},
    };
}

// Twice the required pressure at or above the scale or at a fifth of it or
// less; 600 kPa without a required pressure [Pa].
double OutletRescale(double p, double scale)
{
    // Keeping the scale in this band stops small changes from moving it. On a scale of 600000,
    // 300000 keeps it, 600000 raises it to 1200000, and 120000, exactly a fifth, lowers it to
    // 240000.
    if (p < scale && 5 * p > scale)
        return scale;
    // Doubling zero or a negative pressure would leave the slider no usable span, hence the fixed
    // value.
    return p > 0 ? 2 * p : 600000;
}


} // namespace

// The base constructor has already made the tabs and the common fields used here. The tank's
// fields are created next, and DeclareVelmFields comes last, when they all exist.
TStud_ZbCisnVelmForm::TStud_ZbCisnVelmForm(QWidget* parent) : TStudVelmAbstrForm(parent)
{
    CreateTankData();
    CreateSymulacja();
    LoadDaneImage(QStringLiteral("VelmStudZbCisn.bmp"));
    // Ordinates here in metres to the centimetre.
    SetVelmFormat(Rz_wod_Edit, kVelmDecimals2);
    Rz_terFormat = kVelmDecimals2;
    Rz_wod_Label->setText(QStringLiteral("Rz &wody [m]"));
    // Hints only this well's window gives.
    for (const auto& [field, hint] : {std::pair<QLineEdit*, const char*>{EditHstud, "Głębokość studni"},
                                      {EditHrur, "Długość rurociągu w studni"}}) {
        // The hints are plain char strings with Polish letters, so they are read as UTF-8; Latin-1
        // would garble them.
        field->setToolTip(QString::fromUtf8(hint));
        CaptionOf(field)->setToolTip(field->toolTip());
    }
    DeclareVelmFields(this);
}

// Null when there is no task or it is of another class, so callers test the result before using
// it.
TStud_ZbCisnVelmZad* TStud_ZbCisnVelmForm::GetCisnZad() const
{
    return qobject_cast<TStud_ZbCisnVelmZad*>(Zadanie());
}

QString TStud_ZbCisnVelmForm::GetTytulZadania() const { return QStringLiteral("R-K STUDNIA -> ZBIORNIK ciśnieniowy"); }

// Fields the user edits are made first, each with its setter, and then placed in panels. Those
// made by AddField get no setter here: they show results that RefreshDane fills in.
void TStud_ZbCisnVelmForm::CreateTankData()
{
    QWidget* page = DaneTab;
    // Its parts are spread over two tabs: the type list and sizes go into the tank panel below,
    // its own panel into the results grid.
    Hydrofor = new TVelmHydrofor(this, page, WynikiTab);
    KopZaZb = new TVelmKopZaZb(this, page);
    // Turns a task setter into the handler a field expects. The inner function copies the setter,
    // as it runs long after this method has ended, and it needs a task to be set by then.
    const auto store = [this](void (TStudZbiorVelmAbstrZad::*setter)(double)) {
        return [this, setter](double v) {
            (GetCisnZad()->*setter)(v);
            return true;
        };
    };
    P_WylCisn_Edit = MakeVelmEdit(this, page, "P_WylCisn_Edit", kVelmDigits5, store(&TStudZbiorVelmAbstrZad::SetP_WylCisn_MPa));
    P_WylCisn_Edit->setToolTip(QStringLiteral("Maksymalna nastawa wyłącznika ciśnieniowego"));
    P_ZalCisn_Edit = MakeVelmEdit(this, page, "P_ZalCisn_Edit", kVelmDigits5, store(&TStudZbiorVelmAbstrZad::SetP_ZalCisn_MPa));
    P_ZalCisn_Edit->setToolTip(QStringLiteral("Minimalna nastawa wyłącznika ciśnieniowego"));
    EditNPoZb = MakeVelmEdit(this, page, "EditNPoZb", kVelmDigits5, store(&TStudZbiorVelmAbstrZad::SetP0_ZbCisn_MPa));
    EditNPoZb->setToolTip(QStringLiteral("Ciśnienie wstępne"));
    EditRz_troj = MakeVelmEdit(this, page, "EditRz_troj", kVelmDecimals2, store(&TStudZbiorVelmAbstrZad::SetRz_Troj));
    EditRz_troj->setToolTip(QStringLiteral("Rędna przyłączenia hydrofora"));
    EditHdna = MakeVelmEdit(this, page, "EditHdna", kVelmDecimals2, store(&TStudZbiorVelmAbstrZad::SetH_DnaZbCisn));
    EditHdna->setToolTip(QStringLiteral("Wysokość dna zbiornika hydrofora"));

    auto* tank = new TVelmPanel(QStringLiteral("Zbiornik ciśnieniowy"), page);
    tank->AddRow(QStringLiteral("Typ hydrofora"), Hydrofor->ComboZbiornik, QStringLiteral("Dostępne typy hydroforów"));
    tank->AddRow(QStringLiteral("D zbior [m]"), Hydrofor->D_ZbCisn_Edit, QStringLiteral("Średnica zbiornika"));
    tank->AddRow(QStringLiteral("H zbior [m]"), Hydrofor->H_ZbCisn_Edit, QStringLiteral("Wyskość zbiornika [m]"));
    tank->AddRow(QStringLiteral("Po [MPa]"), EditNPoZb, EditNPoZb->toolTip());
    tank->AddRow(QStringLiteral("Rz trójnika [m]"), EditRz_troj, EditRz_troj->toolTip());
    tank->AddRow(QStringLiteral("H dna [m]"), EditHdna, EditHdna->toolTip());
    EditHtroj = tank->AddField(QStringLiteral("H trójnika [m]"), "EditHtroj",
                               QStringLiteral("Geometryczna wysokość tłoczenia przed hydroforem"));
    EditHTlocz = tank->AddField(QStringLiteral("H tłocz [m]"), "EditHTlocz",
                                QStringLiteral("Geometryczna wysokość tłoczenia za hydroforem"));
    // A row takes a single widget, so the button and its loss field share a holder without
    // margins.
    auto* kop = new QWidget(tank);
    auto* kopRow = new QHBoxLayout(kop);
    kopRow->setContentsMargins(0, 0, 0, 0);
    kopRow->addWidget(KopZaZb->Kop_ZaZb_Btn);
    kopRow->addWidget(KopZaZb->EditKOP_2);
    tank->AddRow(QStringLiteral("Straty za zb. [m]"), kop, QStringLiteral("Kalkulator Oporów Przepływu"));

    // The switch-off pressure is shown as P max and the switch-on pressure as P min;
    // MarkInvalidFields expects the first to be the higher.
    auto* sterowanie = new QGroupBox(page);
    auto* s = new QGridLayout(sterowanie);
    s->addWidget(VelmYellowLabel(QStringLiteral("Sterowanie"), sterowanie), 0, 0, 1, 2);
    s->addWidget(VelmYellowLabel(QStringLiteral("P max [MPa]"), sterowanie), 1, 0);
    s->addWidget(P_WylCisn_Edit, 1, 1);
    s->addWidget(VelmYellowLabel(QStringLiteral("P min [MPa]"), sterowanie), 2, 0);
    s->addWidget(P_ZalCisn_Edit, 2, 1);

    auto* heads = new TVelmPanel(QStringLiteral("Wymagane wysokości"), page);
    heads->setObjectName(QStringLiteral("PanelHw"));
    EditNHw = heads->AddField(QStringLiteral("Hw [m]"), "EditNHw", QStringLiteral("Wymagana wysokość podnoszenia [m]"));
    EditNHsr = heads->AddField(QStringLiteral("H sr [m]"), "EditNHsr", QStringLiteral("Wysokość strat za hydroforem [m]"));
    EditNHst = heads->AddField(QStringLiteral("H st [m]"), "EditNHst", QStringLiteral("Wysokość strat przed hydroforem [m]"));
    EditNHkolT = heads->AddField(QStringLiteral("H kolT [m]"), "EditNHkolT",
                                 QStringLiteral("Wysokość ciśnienia w kolektorze tłocznym [m]"));
    EditNHg = heads->AddField(QStringLiteral("Hg [m]"), "EditNHg", QStringLiteral("Geometryczna wysokość podnoszenia [m]"));
    EditNHmax = heads->AddField(QStringLiteral("H max [m]"), "EditNHmax",
                                QStringLiteral("Maksymalna wysokośc ciśnienia wyłącznika [m]"));
    EditNHmin = heads->AddField(QStringLiteral("H min [m]"), "EditNHmin",
                                QStringLiteral("Minimalna wysokośc ciśnienia wyłącznika [m]"));

    // The tank panel spans both columns, with the control box and the heads side by side under it.
    DaneExtra->addWidget(tank, 0, 0, 1, 2, Qt::AlignTop);
    DaneExtra->addWidget(sterowanie, 1, 0, Qt::AlignTop);
    DaneExtra->addWidget(heads, 1, 1, Qt::AlignTop);
    WynikiGrid->addWidget(Hydrofor->Panel, 1, 2);
}

void TStud_ZbCisnVelmForm::CreateSymulacja()
{
    // Has to be made here, in the constructor, as SetDefaultChart and RefreshDane use Channels
    // without testing it.
    Channels = InstallVelmChannels(this, ChannelTable(), Rows());
    // The callbacks work in pascals: a required 0.4 MPa is given as 400000, and the factor 0.001
    // shows it as 400 kPa. Without a task they give 0, which OutletRescale turns into its fixed
    // scale.
    PkolTSlider = new TVelmSlider({QStringLiteral("P wylot [kPa]"), "TrackSymPkolT", "EditNSymPkolT",
                                   [this] { return GetCisnZad() ? GetCisnZad()->GetSymul()->P_kolT_Pa : 0.0; },
                                   [this](double p) {
                                       // Changes only the simulation's outlet pressure; the task's
                                       // required P_kolT_MPa stays as entered.
                                       if (GetCisnZad())
                                           GetCisnZad()->GetSymul()->P_kolT_Pa = p;
                                   },
                                   [this] { return GetCisnZad() ? GetCisnZad()->P_kolT_MPa * 1e6 : 0.0; },
                                   OutletRescale, 0.001, 5},
                                  SymulacjaTab);
    ButListing = new QPushButton(QStringLiteral("Listing"), SymulacjaTab);
    ButListing->setObjectName(QStringLiteral("ButListing"));
    ButListing->setVisible(false);
    QBoxLayout* panel = VelmControlPanel(this);
    panel->addWidget(PkolTSlider, 1);
    panel->addWidget(ButListing);
    panel->addStretch(1);

    connect(ButListing, &QPushButton::clicked, this, &TStud_ZbCisnVelmForm::ButListingClick);
    // After the base window's handlers: the slider follows the required
    // pressure, the run and the tab's showing.
    connect(P_kolT_Edit, &QLineEdit::editingFinished, this, [this] {
        if (GetCisnZad())
            PkolTSlider->UpdateScale();
    });
    connect(SymulStartBtn, &QPushButton::clicked, this, [this] { PkolTSlider->ShowInput(); });
    connect(this, &TStudZbiorVelmAbstrForm::PageShown, this, [this] {
        // PageShown comes for other tabs too, so the current one is tested.
        if (PageControl->currentWidget() == SymulacjaTab && GetCisnZad())
            PkolTSlider->ShowInput();
    });
}

void TStud_ZbCisnVelmForm::SetDefaultChart()
{
    if (GetCisnZad())
        Channels->SetDefaults(*GetCisnZad());
}

// Called by the base's ShowRaport. The soil and tank names are callbacks, so the report reads what
// the lists show at the time it asks.
TVelmRaport* TStud_ZbCisnVelmForm::CreateRaport()
{
    auto* raport = new TStud_ZbCisnVelmRaport(this);
    raport->RodzajGruntu = [this] { return Wsp_przep_Combo->currentText(); };
    raport->NazwaZbiornika = [this] { return Hydrofor->ComboZbiornik->currentText(); };
    return raport;
}

// The base fills the common fields first, even without a task; the rest needs one of this window's
// class.
void TStud_ZbCisnVelmForm::RefreshDane()
{
    TStudVelmAbstrForm::RefreshDane();
    TStud_ZbCisnVelmZad* task = GetCisnZad();
    if (!task)
        return;
    // Marks the changes up to EndUpdate as the program's own, so filling fields isn't taken for
    // typing.
    BeginUpdate();
    Hydrofor->Fill(*task);
    KopZaZb->Fill(*task);
    P_WylCisn_Edit->SetValue(task->P_WylCisn_MPa);
    P_ZalCisn_Edit->SetValue(task->P_ZalCisn_MPa);
    EditNPoZb->SetValue(task->P0_ZbCisn_MPa);
    EditRz_troj->SetValue(task->Rz_Troj);
    EditHdna->SetValue(task->H_DnaZbCisn);
    // The lift is split at the junction. With ground at 100.00, junction at 101.50 and outlet at
    // 112.00 the fields show 1.50 and 10.50, together the full 12.00.
    ShowFixed2(EditHtroj, task->Rz_Troj - task->Rz_ter);
    ShowFixed2(EditHTlocz, task->Rz_kolT - task->Rz_Troj);
    // The head is a result only when HasDutyHead() holds; MarkInvalidFields tests the same
    // condition, so a missing head isn't coloured as a wrong one.
    ShowVelmResult(EditNHw, task->HasDutyHead(), task->GetHwDyn(), kVelmDecimals2);
    // Both losses are taken at the required flow Qw: this one for the pipeline behind the tank,
    // the next for the one before it.
    ShowFixed2(EditNHsr, TStudZbiorVelmAbstrZad::LossOf(task->Kop_ZaZbIfAny(), task->Qw));
    ShowFixed2(EditNHst, TStudZbiorVelmAbstrZad::LossOf(task->KopTIfAny(), task->Qw));
    ShowFixed2(EditNHkolT, task->GetP_kolT_m());
    ShowVelmResult(EditNHg, task->HasDutyHead(), task->GetHgeo(), kVelmDecimals2);
    ShowFixed2(EditNHmax, task->GetP_WylCisn_m());
    ShowFixed2(EditNHmin, task->GetP_ZalCisn_m());
    Channels->RefreshChecks();
    EndUpdate();
    ClearModified({P_WylCisn_Edit, P_ZalCisn_Edit, EditRz_troj, EditHdna, Hydrofor->D_ZbCisn_Edit,
                   Hydrofor->H_ZbCisn_Edit});
    // Last, as the colours are judged from the task whose values have just been shown.
    MarkInvalidFields();
}

void TStud_ZbCisnVelmForm::MarkInvalidFields()
{
    TStudVelmAbstrForm::MarkInvalidFields();
    TStud_ZbCisnVelmZad* task = GetCisnZad();
    if (!task)
        return;
    // Equal pressures count as wrong too, since the switch would have no span: 0.4 and 0.4 colour
    // P max. P min is coloured only when it is below zero.
    SetEditColors(P_WylCisn_Edit, task->P_ZalCisn_MPa >= task->P_WylCisn_MPa, true);
    SetEditColors(P_ZalCisn_Edit, task->P_ZalCisn_MPa < 0, true);
    SetEditColors(EditNPoZb, task->P0_ZbCisn_MPa < 0, true);
    SetEditColors(EditNHw, task->HasDutyHead() && task->GetHwDyn() <= 0, true);
}

bool TStud_ZbCisnVelmForm::ZakladkiChanging()
{
    // The base's questions come first, and its answer stands when there is no task or the
    // pressures agree.
    bool go = TStudVelmAbstrForm::ZakladkiChanging();
    TStud_ZbCisnVelmZad* task = GetCisnZad();
    if (!task)
        return go;
    // Asked only when the pressures disagree; its answer then decides.
    if (!PressureSwitchFrames(*task))
        go = CheckPressureSwitch(LeavingQuestions, this, *task);
    return go;
}

void TStud_ZbCisnVelmForm::ButListingClick()
{
    auto* listing = new TListingForm(this);
    // Makes the listing a window of its own although it has a parent; the modality must also be
    // set before show() to take effect.
    listing->setWindowFlag(Qt::Window);
    listing->setWindowModality(Qt::ApplicationModal);
    // show() returns at once and no pointer is kept, so the window frees itself when closed.
    listing->setAttribute(Qt::WA_DeleteOnClose);
    // The task is set before Fill, which has nothing to list without it.
    listing->SetZadanie(Zadanie());
    listing->Fill();
    listing->show();
}
