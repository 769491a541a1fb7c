/*
 * Builds the window for pumping from an open tank into a pressure tank and keeps its fields in
 * step with the task. Edits go to the task through setter pointers, and RefreshZbior copies the
 * task's values back into the fields. Two static tables describe the simulation chart: one ties
 * channels to members of the simulated values, the other lists the rows that refer to those
 * channels by name. The constructor makes the pressure tank group first, then the switch fields,
 * the heads and the slider, and sets up the channels last of these.
 */
#include "ZbiorVelmCisnForm.h"

#include "EditN.h"
#include "StudZbVelmSymul.h"
#include "VelmOpenTank.h"
#include "VelmPanels.h"
#include "VelmSlider.h"
#include "ZbiorVelmCisRap.h"
#include "ZbiorVelmCisnZad.h"
#include "ZxMath.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Works through its construction alone, during static initialisation: it pairs the task type with
// this window type, and no other line here refers to it.
const TZadFormRegistration<TZbiorVelmCisnZad, TZbiorVelmCisnForm> ZbiorVelmCisnFormRegistration;

using Vals = TZbiorVelmCisnSymVals;

// An unchecked downcast, so the rows that use it may be evaluated only with a task of this
// window's own type.
TZbiorVelmCisnZad& Cisn(TStudZbiorVelmAbstrZad& t) { return static_cast<TZbiorVelmCisnZad&>(t); }

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Channels that give the same range name share one range, as the level and its two
// switch settings do.
const QList<TVelmChannel>& ChartChannels()
{
    // ZanurzenieOK is true in the good state, so its alarm passes false to be raised when the flag
    // drops; AlarmQ needs no such argument.
    static const QList<TVelmChannel> channels{
        {"Sym_Zzb1min_Value", "Sym_Zzb1_Range", 0.1, 0.2, 0, 10, Qt::red, VelmField(&Vals::PozZ1min)},
        {"Sym_Zzb1max_Value", "Sym_Zzb1_Range", 0.1, 0.2, 0, 10, Qt::red, VelmField(&Vals::PozZ1max)},
        {"Sym_Zzb1_Value", "Sym_Zzb1_Range", 0.1, 0.2, 0, 10, Qt::cyan, VelmField(&Vals::Poziom1)},
        {"Sym_Qpompy_Value", "Sym_Qpompy_Range", 0.7, 0.8, 0, 100, Qt::green, VelmField(&Vals::QPompy)},
        {"Sym_Hpompy_Value", "Sym_Hpompy_Range", 0.6, 0.7, 0, 100, Qt::darkGreen, VelmField(&Vals::HPompy)},
        {"Sym_AlPompy_Value", "Symul_AlPompy_Range", 0.9, 0.95, 0, 1, Qt::red, VelmAlarm(&Vals::AlarmQ)},
        {"Sym_AlZal_Value", "Symul_AlZal_Range", 0.8, 0.85, 0, 1, Qt::red, VelmAlarm(&Vals::ZanurzenieOK, false)},
        {"Sym_Qz1_Value", "Sym_Qz1_Range", 0.2, 0.3, 0, 100, Qt::white, VelmField(&Vals::Qz1)},
        {"Sym_PzbC_Value", "Symul_PzbC_Range", 0.3, 0.4, 0, 50000, Qt::yellow, VelmField(&Vals::PZbior)},
        {"Sym_PmaxZbC_Value", "Symul_PzbC_Range", 0.3, 0.4, 0, 50000, Qt::red, VelmField(&Vals::PMax)},
        {"Sym_PminZbC_Value", "Symul_PzbC_Range", 0.3, 0.4, 0, 50000, Qt::red, VelmField(&Vals::PMin)},
        {"Sym_QkolT_Value", "Sym_QkolT_Range", 0.5, 0.6, 0, 100, Qt::green, VelmField(&Vals::QWylot)},
        {"Sym_PkolT_Value", "Sym_PkolT_Range", 0.4, 0.5, 0, 50000, Qt::yellow, VelmField(&Vals::PkolT)},
        {"Sym_QzbC_Value", "Sym_QzbC_Range", 0.3, 0.4, 0, 100, Qt::white, VelmField(&Vals::QZbior)},
        {"Sym_ZzbC_Value", "Sym_ZzbC_Range", 0.3, 0.4, 0, 100, Qt::cyan, VelmField(&Vals::ZZbior)},
    };
    return channels;
}

// Puts the working flow in the middle of a span that starts at zero: Qw = 40 gives 80. The pump,
// tank inflow and outlet rows share it.
double TwiceQw(TStudZbiorVelmAbstrZad& t) { return 2 * t.Qw; }

// Each name in braces must match a channel name in ChartChannels letter for letter, so rename in
// both tables together.
const QList<TVelmRow>& ChannelRows()
{
    using K = TVelmRowKind;
    // In the alarm and value rows the number before the span function is the tenth where the
    // channel's band begins: 7 for "Q pompy" goes with 0.7 to 0.8, and 9 for "Alarm Q" with 0.9 to
    // 0.95. Three rows carry 3 because flow, level and pressure of the pressure tank lie over one
    // another in the band 0.3 to 0.4. Move a band and this number must follow. The pressure rows
    // multiply by 1000 to turn the task's MPa into kPa, so 0.3 MPa gives 2 * 0.3 * 1000 = 600.
    static const QList<TVelmRow> rows{
        {K::Alarm, "Alarm Q", "Przekroczenie zakresu charakterystyki pompy", {"Sym_AlPompy_Value"}, "", 2, 9, {},
         false},
        {K::Alarm, "Alarm Zp", "Alarm minimalnej wysokości cieczy nad pompą  (2 m)", {"Sym_AlZal_Value"}, "", 2, 8,
         {}, false},
        {K::Value, "Q pompy", "Wydajność pompy", {"Sym_Qpompy_Value"}, "[m3/h]", 5, 7, TwiceQw, true, 8, true},
        {K::Value, "H pompy", "Wysokość podnoszenia pompy", {"Sym_Hpompy_Value"}, "[m]", 10, 6,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * t.GetHw(); }},
        {K::Value, "Qz 1", "Natężenie dopływu do zbiornika", {"Sym_Qz1_Value"}, "[m3/h]", 2, 2,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * Cisn(t).Qz1; }},
        {K::Value, "Z zb1", "Poziom wody w zbiorniku", {"Sym_Zzb1_Value"}, "[m]", 2, 1,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * Cisn(t).PozZ1max; }},
        {K::Switch, "Zmax,min", "Nastawy wyłącznika poziomu", {"Sym_Zzb1min_Value", "Sym_Zzb1max_Value"}},
        {K::Value, "Q zb cis", "Natężenie przepływu do zbiornka", {"Sym_QzbC_Value"}, "[m3/h]", 5, 3, TwiceQw},
        {K::Value, "Q wylot", "Natężenie cieczy na wylocie", {"Sym_QkolT_Value"}, "[m3/h]", 5, 5, TwiceQw},
        {K::Value, "Z zb cis", "Poziom cieczy w zniorniku", {"Sym_ZzbC_Value"}, "[m]", 2, 3,
         [](TStudZbiorVelmAbstrZad& t) { return t.H_ZbCisn; }},
        {K::Value, "P wylot", "Ciśnienie na wylocie", {"Sym_PkolT_Value"}, "[kPa]", 10, 4,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * t.P_kolT_MPa * 1000; }, true, 2},
        {K::Value, "P zb cis", "Ciśnienie w zbiorniku", {"Sym_PzbC_Value"}, "[kPa]", 50, 3,
         [](TStudZbiorVelmAbstrZad& t) { return 2 * t.P_WylCisn_MPa * 1000; }},
        {K::Switch, "Pmax,min", "Nastawy wyłącznika ciśnieniowego", {"Sym_PminZbC_Value", "Sym_PmaxZbC_Value"}},
    };
    return rows;
}

// The lower tank as this window labels its control: the unit in a label
// of its own, as for the switch pressures below it, and its own hints.
TVelmTankDef LowerTank()
{
    // Works on a copy, since the open tank window uses kVelmLowerTank itself and must keep its
    // labels.
    TVelmTankDef def = kVelmLowerTank;
    def.SterMaxLabel = "Zmax";
    def.SterMinLabel = "Zmin";
    def.SterUnit = "[ m ]";
    def.SterMaxHint = "Poziom wyłączania pompy [m]";
    def.SterMinHint = "Poziom załączania pompy [m]";
    return def;
}

} // namespace

// The base class has already made the lower tank, the "Dane" groups and the grids when this body
// starts, and the steps below add to them.
TZbiorVelmCisnForm::TZbiorVelmCisnForm(QWidget* parent) : TZbiorVelmAbstrForm(LowerTank(), false, parent)
{
    CreatePressureTank();
    QWidget* ster = GroupSterowanie;
    // Makes one switch pressure edit. The inner lambda holds the setter pointer by value, so it
    // outlives this constructor, and it asks Zad() at each entry, so the value reaches the task
    // that is current then. The setters return nothing, hence the constant true.
    const auto pressure = [this, ster](const char* name, const char* hint, void (TStudZbiorVelmAbstrZad::*set)(double)) {
        TEditN* edit = MakeVelmEdit(this, ster, name, kVelmDigits5, [this, set](double v) {
            (Zad()->*set)(v);
            return true;
        });
        edit->setToolTip(QString::fromUtf8(hint));
        return edit;
    };
    P_WylCisn_Edit = pressure("P_WylCisn_Edit", "Maksymalna nastawa wyłącznika ciśnieniowego",
                              &TStudZbiorVelmAbstrZad::SetP_WylCisn_MPa);
    P_ZalCisn_Edit = pressure("P_ZalCisn_Edit", "Minimalna nastawa wyłącznika ciśnieniowego",
                              &TStudZbiorVelmAbstrZad::SetP_ZalCisn_MPa);
    // Row 2 of the control grid, the row that the open tank window gives to its upper tank.
    SterGrid->addWidget(VelmYellowLabel(QStringLiteral("Pmax"), ster), 2, 1);
    SterGrid->addWidget(P_WylCisn_Edit, 2, 2);
    SterGrid->addWidget(VelmYellowLabel(QStringLiteral("Pmin"), ster), 2, 3);
    SterGrid->addWidget(P_ZalCisn_Edit, 2, 4);
    SterGrid->addWidget(VelmYellowLabel(QStringLiteral("[ MPa ]"), ster), 2, 5);

    // These head fields take no entry handler; RefreshZbior computes and fills them.
    EditHw = PanDanHw->AddField(QStringLiteral("Hw"), "EditHw", QStringLiteral("Wymagana wysokość podnoszenia [m]"));
    EditHsr = PanDanHw->AddField(QStringLiteral("H sr"), "EditHsr", QStringLiteral("Wysokość strat za hydroforem [m]"));
    EditHst =
        PanDanHw->AddField(QStringLiteral("H st"), "EditHst", QStringLiteral("Wysokość strat przed hydroforem [m]"));
    EditHkolT = PanDanHw->AddField(QStringLiteral("H kolT"), "EditHkolT",
                                   QStringLiteral("Wysokość ciśnienia w kolektorze tłocznym [m]"));
    EditHg = PanDanHw->AddField(QStringLiteral("Hg"), "EditHg", QStringLiteral("Geometryczna wysokość podnoszenia [m]"));
    EditHmax = PanDanHw->AddField(QStringLiteral("H max"), "EditHmax",
                                  QStringLiteral("Wysokość ciśnienia w kolektorze tłocznym [m]"));
    EditHmin = PanDanHw->AddField(QStringLiteral("H min"), "EditHmin",
                                  QStringLiteral("Minimalna wysokośc ciśnienia wyłącznika [m]"));

    // The simulation holds pascals while the slider's functions speak MPa, so 300000 Pa is read as
    // 0.3 and written back times 1e6. Moving the slider changes only the simulation's pressure;
    // the task's own P_kolT_MPa is just read.
    PkolTSlider = AddSlider({QStringLiteral("P kolT [kPa]"), "SymulPktWartTrack", "SymulPktWartEdit",
                             [this] { return GetVelmZad()->GetSymul()->P_kolT_Pa / 1e6; },
                             [this](double v) { GetVelmZad()->GetSymul()->P_kolT_Pa = v * 1e6; },
                             [this] { return GetVelmZad()->P_kolT_MPa; }, &TZbiorVelmCisnForm::PkolTRescale, 1000,
                             5, false, false});
    CreateChannels(ChartChannels(), ChannelRows());
    LoadDaneImage(QStringLiteral("VelmZbZbCisn.bmp"));
    DeclareVelmFields(this);
}

// Runs before the QWidget base destroys the child widgets, so both helpers go while the group they
// were built on still exists.
TZbiorVelmCisnForm::~TZbiorVelmCisnForm()
{
    delete Hydrofor;
    delete KopZaZb;
}

// Hydrofor and KopZaZb must exist before the table below, which reads their widgets, and all
// tooltips must be set before the loop copies them.
void TZbiorVelmCisnForm::CreatePressureTank()
{
    auto* group = new QGroupBox(QStringLiteral("Hydrofor"), DaneZbior);
    group->setObjectName(QStringLiteral("GroupHydrofor"));
    auto* grid = new QGridLayout(group);
    Hydrofor = new TVelmHydrofor(this, group, WynikiTab);
    KopZaZb = new TVelmKopZaZb(this, group);
    // The same scheme as the pressure edits in the constructor, with the number format chosen for
    // each field.
    const auto entry = [this, group](const char* name, TVelmFormat format, void (TStudZbiorVelmAbstrZad::*set)(double)) {
        return MakeVelmEdit(this, group, name, format, [this, set](double v) {
            (Zad()->*set)(v);
            return true;
        });
    };
    EditNPoZb = entry("EditNPoZb", kVelmDigits5, &TStudZbiorVelmAbstrZad::SetP0_ZbCisn_MPa);
    EditNPoZb->setToolTip(QStringLiteral("Ciśnienie wstępne"));
    EditRz_troj = entry("EditRz_troj", kVelmDecimals2, &TStudZbiorVelmAbstrZad::SetRz_Troj);
    EditRz_troj->setToolTip(QStringLiteral("Rędna przyłączenia hydrofora"));
    EditHdna = entry("EditHdna", kVelmDecimals2, &TStudZbiorVelmAbstrZad::SetH_DnaZbCisn);
    EditHdna->setToolTip(QStringLiteral("Wysokość dna zbiornika hydrofora"));
    EditHtroj = MakeResultField(group, "EditHtroj", QStringLiteral("Geometryczna wysokość tłoczenia przed hydroforem"));
    EditHTlocz = MakeResultField(group, "EditHTlocz", QStringLiteral("Geometryczna wysokość tłoczenia za hydroforem"));
    Hydrofor->ComboZbiornik->setMinimumContentsLength(24);
    // The order here is the order on screen: nine entries fill grid rows 0 to 8, caption in column
    // 0 and field in column 1.
    const struct {
        const char* caption;
        QWidget* field;
    } rows[] = {{"Typ hydrofora", Hydrofor->ComboZbiornik}, {"Po [MPa]", EditNPoZb},
                {"D zbior [m]", Hydrofor->D_ZbCisn_Edit},   {"H zbior [m]", Hydrofor->H_ZbCisn_Edit},
                {"Rz trójnika", EditRz_troj},                {"H dna [m]", EditHdna},
                {"KOP", KopZaZb->EditKOP_2},                 {"H trójnika", EditHtroj},
                {"H tłocz", EditHTlocz}};
    int row = 0;
    for (const auto& r : rows) {
        // The pipeline row gets its button in place of a label, so the text "KOP" in the table
        // serves only as a note there. The cast gives both branches one pointer type.
        QWidget* caption = r.field == KopZaZb->EditKOP_2 ? static_cast<QWidget*>(KopZaZb->Kop_ZaZb_Btn)
                                                           : new QLabel(QString::fromUtf8(r.caption), group);
        caption->setToolTip(r.field->toolTip());
        // Only labels can have a buddy; for the button the cast gives null and the step is
        // skipped.
        if (auto* label = qobject_cast<QLabel*>(caption))
            label->setBuddy(r.field);
        grid->addWidget(caption, row, 0);
        grid->addWidget(r.field, row++, 1);
    }
    AddDaneGroup(group, 2);
    WynikiGrid->addWidget(Hydrofor->Panel, 1, 1, Qt::AlignTop);
}

// Null when there is no task or it is of another type, which ZakladkiChanging relies on.
TZbiorVelmCisnZad* TZbiorVelmCisnForm::Zad() const { return qobject_cast<TZbiorVelmCisnZad*>(GetVelmZad()); }

TVelmRaport* TZbiorVelmCisnForm::CreateRaport()
{
    auto* raport = new TZbiorVelmCisRap(this);
    // The report gets a function, not a text, so the tank's name is read from the box when the
    // report asks for it.
    raport->NazwaZbiornika = [this] { return Hydrofor->ComboZbiornik->currentText(); };
    return raport;
}

QString TZbiorVelmCisnForm::GetTytulZadania() const
{
    return QStringLiteral("R-K ZBIORNIK otwarty -> ZBIORNIK ciśnieniowy");
}

// With p = 0.3 and scale 0.05 the first test holds and the scale becomes 0.6. It then stays, as
// 0.3 < 0.6 and 1.2 < 3. If p falls to 0.1, 1.2 >= 1 holds and the scale shrinks to 0.2. The gap
// between the two limits keeps small changes from rescaling each time.
double TZbiorVelmCisnForm::PkolTRescale(double pMPa, double scale)
{
    if (pMPa >= scale || 2 * scale >= 10 * pMPa)
        scale = 2 * pMPa;
    // A pressure of zero makes the doubled scale zero, which would leave the slider without a
    // span.
    return scale == 0 ? 0.05 : scale;
}

bool TZbiorVelmCisnForm::ZakladkiChanging()
{
    // Without a task there is nothing to check and the page may be left; the order of the two
    // tests also keeps the null pointer from being dereferenced.
    return !Zad() || CheckPressureSwitch(LeavingQuestions, this, *Zad());
}

void TZbiorVelmCisnForm::RefreshZbior(TZbiorVelmAbstrZad& tank)
{
    auto& task = static_cast<TZbiorVelmCisnZad&>(tank);
    Hydrofor->Fill(task);
    KopZaZb->Fill(task);
    EditNPoZb->SetValue(task.P0_ZbCisn_MPa);
    EditRz_troj->SetValue(task.Rz_Troj);
    EditHdna->SetValue(task.H_DnaZbCisn);
    // The tee splits the geometric lift: with ground at 100, tee at 102 and main at 130 the fields
    // show 2 and 28, and the tee's level cancels out of their sum.
    ShowFixed2(EditHtroj, task.Rz_Troj - task.Rz_ter);
    ShowFixed2(EditHTlocz, task.Rz_kolT - task.Rz_Troj);
    ShowFixed2(EditNDanHg, task.GetHgeo());
    P_WylCisn_Edit->SetValue(task.P_WylCisn_MPa);
    P_ZalCisn_Edit->SetValue(task.P_ZalCisn_MPa);
    ShowFixed2(EditHw, task.GetHw());
    // Both losses are taken at the working flow Qw: first the pipeline behind the pressure tank,
    // then the one before it.
    ShowFixed2(EditHsr, TStudZbiorVelmAbstrZad::LossOf(task.Kop_ZaZbIfAny(), task.Qw));
    ShowFixed2(EditHst, TStudZbiorVelmAbstrZad::LossOf(task.KopTIfAny(), task.Qw));
    ShowFixed2(EditHkolT, task.GetP_kolT_m());
    ShowFixed2(EditHg, task.GetHgeo());
    // The switch settings again, now as heads in metres beside the other heads; the edits above
    // show them in MPa.
    ShowFixed2(EditHmax, task.GetP_WylCisn_m());
    ShowFixed2(EditHmin, task.GetP_ZalCisn_m());
}
