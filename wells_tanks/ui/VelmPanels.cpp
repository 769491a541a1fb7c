
/*
 * Builds the controls that several task windows share and moves values between them and the task.
 * The panel classes create their widgets under the parents they are given, so Qt deletes them, and
 * keep plain pointers for refilling. The Fill methods copy the task into the widgets; what the
 * user enters goes back through store callbacks, task setters or the flag callback. Two things
 * keep a refill from being taken for input: the form's IsUpdating flag and the choice of Qt
 * signals that only the user triggers. The number edits must exist before DeclareVelmFields looks
 * them up by name.
 */
#include "EditN.h"
#include "NumberEdit.h"
#include "StationReport.h"
#include "StudZbiorVelmAbstrForm.h"
#include "StudVelmAbstrZad.h"
#include "SysUtils.h"
#include "ZadFrmU.h"
#include "pump/Pompa.h"
#include "VelmPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// After the text come the height, then the diameter: row 4 is 1.14 m high and 0.8 m across. The
// row number is also the list's index and the position kept in the task, so reordering the rows
// would give a position already held another tank's name.
const TVelmZbiornikTyp kVelmZbiorniki[15] = {
    {"QRL.4, 0.1 [m3], 0.45 [MPa]", 0.53, 0.55}, {"QRL.5, 0.2 [m3], 0.45 [MPa]", 0.942, 0.55},
    {"QRM.5, 0.2 [m3], 0.45 [MPa]", 0.942, 0.55}, {"QRL.6, 0.3 [m3], 0.45 [MPa]", 1.23, 0.55},
    {"0.5 [m3], 1.0 [MPa]", 1.14, 0.8},           {"1.0 [m3], 1.0 [MPa]", 2.19, 0.8},
    {"1.5 [m3], 1.0 [MPa]", 2.04, 1.0},           {"2.5 [m3], 1.0 [MPa]", 2.34, 1.2},
    {"4.0 [m3], 1.0 [MPa]", 2.7, 1.4},            {"6.3 [m3], 1.0 [MPa]", 2.95, 1.8},
    {"10 [m3], 1.0 [MPa]", 4.45, 1.8},            {"20 [m3], 1.0 [MPa]", 4.87, 2.4},
    {"25 [m3], 0,7 [MPa]", 4.51, 2.8},            {"25 [m3], 1.0 [MPa]", 5.93, 2.4},
    {"25 [m3], 1.25 [MPa]", 5.93, 2.4},
};

// The number edits of the Velm windows. The well's diameter and
// permeability and the tanks' switch levels keep the checks and words of
// their own windows inside the range; the water's temperature is refused
// outside what the maker allows in the window's own words, the run's length
// below ten minutes.
void DeclareVelmFields(QWidget* form)
{
    using namespace FieldRange;
    // Goes with the EditTemp entry below. The limit of 25 stands both in this text and in that
    // entry's range, so the two have to change together.
    const QString temperature = QStringLiteral("Zbyt wysoka/niska temperatura pompowanej wody\r\n"
                                               "Maksymalna temperatura wody 25°C.\r\n"
                                               "W przypadku występowania temperatur wyższych każdorazowo\r\n"
                                               "kontaktować się z producentem.");
    // One table serves windows with different sets of edits. A lower bound under zero lets a
    // negative number through to the window's own check: a k of -5 lies within -10000 to 10000 and
    // is not stopped here. The run's length goes from 10 min to 10080 min, which is 7 * 24 * 60,
    // seven days.
    const struct {
        const char* name;
        TNumberField field;
    } fields[] = {
        {"Rz_ter_Edit", {"Rz terenu [m]", -kOrdinate, kOrdinate}},
        {"Qw_Edit", {"Qw [m3/h]", 0, kFlow}},
        {"Rz_kolT_Edit", {"Rz kolT [m]", -kOrdinate, kOrdinate}},
        {"P_kolT_Edit", {"P kolT [MPa]", 0, kPressureMPa}},
        {"EditRzPompy", {"Rz pompy [m]", -kOrdinate, kOrdinate}},
        {"Rz_wod_Edit", {"Rz wody [m]", -kOrdinate, kOrdinate}},
        {"Rz_dna_Edit", {"Rz dna [m]", -kOrdinate, kOrdinate}},
        {"D_stud_Edit", {"D wew. stud. [mm]", -kDiameter, kDiameter}},
        {"Wsp_przep_Edit", {"k [m/d]", -10000, 10000}},
        {"Q_ujecia_Edit", {"Q ujęcia [m3/h]", 0, kFlow}},
        {"EditNDaneSstudni", {"S studni [m]", 0, kHeight}},
        {"EditTemp", {"Temp [°C]", 0, 25, false, temperature, false, false, QStringLiteral("Uwaga")}},
        {"EditNOpLuz", {"Luz pompa-studnia [%]", 0, 100}},
        {"P_WylCisn_Edit", {"P max [MPa]", 0, kPressureMPa}},
        {"P_ZalCisn_Edit", {"P min [MPa]", 0, kPressureMPa}},
        {"EditNPoZb", {"Po [MPa]", 0, kPressureMPa}},
        {"EditRz_troj", {"Rz trójnika [m]", -kOrdinate, kOrdinate}},
        {"EditHdna", {"H dna [m]", 0, kHeight}},
        {"EditNDanQz1", {"Qz1 [m3/h]", 0, kFlow}},
        {"EditNDanQz2", {"Qz2 [m3/h]", 0, kFlow}},
        {"EditNDanAzb1", {"A zbiornika 1 [m]", 0, kHeight}},
        {"EditNDanBzb1", {"B zbiornika 1 [m]", 0, kHeight}},
        {"EditNDanAzb2", {"A zbiornika 2 [m]", 0, kHeight}},
        {"EditNDanBzb2", {"B zbiornika 2 [m]", 0, kHeight}},
        {"EditNDanZ1max", {"Z1 max [m]", -kHeight, kHeight}},
        {"EditNDanZ1min", {"Z1 min [m]", -kHeight, kHeight}},
        {"EditNDanZ2max", {"Z2 max [m]", -kHeight, kHeight}},
        {"EditNDanZ2min", {"Z2 min [m]", -kHeight, kHeight}},
        {"EditNSterZ1max", {"Zmax zbiornika 1 [m]", -kHeight, kHeight}},
        {"EditNSterZ1min", {"Zmin zbiornika 1 [m]", -kHeight, kHeight}},
        {"EditNSterZ2max", {"Zmax zbiornika 2 [m]", -kHeight, kHeight}},
        {"EditNSterZ2min", {"Zmin zbiornika 2 [m]", -kHeight, kHeight}},
        {"EditNDanHwyl", {"H wylotu [m]", -kHeight, kHeight}},
        {"EditNDanZpompy", {"Z pompy [m]", -kHeight, kHeight}},
        {"EditNDanRz_wod", {"Rz wody [m]", -kOrdinate, kOrdinate}},
        {"EditNDanZzb1", {"Zzb1 [m]", -kHeight, kHeight}},
        {"EditNDanHgKolT", {"Zt [m]", -kHeight, kHeight}},
        {"QTolMinEdit", {"Tolerancja Qw dolna", kToleranceMin, kToleranceMax}},
        {"QTolMaxEdit", {"Tolerancja Qw górna", kToleranceMin, kToleranceMax}},
        {"HTolMinEdit", {"Tolerancja Hw dolna", kToleranceMin, kToleranceMax}},
        {"HTolMaxEdit", {"Tolerancja Hw górna", kToleranceMin, kToleranceMax}},
        {"EditNKosztJed", {"Koszt energii [PLN/kWh]", 0, 1000}},
        {"EditNOpPbar", {"Pb [hPa]", 0, 2000}},
        {"EditNSymCzas", {"Czas symulacji [min]", 10, 10080}},
    };
    // findChild searches the form's whole widget tree. A name the form does not have is passed
    // over silently, so renaming an edit without changing the table leaves it with no range from
    // here.
    for (const auto& f : fields)
        if (auto* edit = form->findChild<QLineEdit*>(QLatin1String(f.name)))
            SetNumberField(edit, f.field);
}

// The edit belongs to parent, while its accept handler keeps plain pointers to the form and the
// edit. The handler reaches the task only through store, so range checks beyond the declared field
// and any message to the user belong there.
TEditN* MakeVelmEdit(TStudZbiorVelmAbstrForm* form, QWidget* parent, const char* name, TVelmFormat format,
                     std::function<bool(double)> store)
{
    auto* edit = new TEditN(parent);
    edit->setObjectName(QLatin1String(name));
    edit->SetEditType(TEditN::etFloat);
    SetVelmFormat(edit, format);
    edit->setMaximumWidth(90);
    edit->OnAccept = [form, edit, store = std::move(store)](QObject*, bool& accept) {
        // Without a task, during a refill or with nothing typed, accept keeps the value the caller
        // gave it and store is not called. The IsUpdating test stops values written by a refresh
        // from going back to the task as input.
        if (!form->Zadanie() || form->IsUpdating() || !edit->Modified())
            return;
        // Cleared before store runs: should the edit be accepted again meanwhile, for instance
        // because store shows a message, the test above ends that second call.
        edit->ClearModified();
        accept = store(edit->Value());
        // Only a refusal refreshes the view from here; after an accepted value the handler itself
        // redraws nothing.
        if (!accept)
            form->RefreshView(); // the task's value again
    };
    return edit;
}

// Lets a check run over half-typed text without handling exceptions. In TVelmTankControl::Fill the
// 0 counts as not positive, so unreadable text turns red just as a real 0 does.
double VelmNumberOf(const TEditN* edit)
{
    try {
        return edit->Value();
    } catch (const std::exception&) {
        return 0;
    }
}

void ShowFixed2(QLineEdit* edit, double v) { ShowVelm(edit, v, kVelmDecimals2); }

QString WspPrzepText(const TStudVelmAbstrZad& well)
{
    return well.IsKKnown() ? VelmText(well.GetWsp_przep_md(), kVelmDigits8) : QStringLiteral("brak");
}

QLabel* VelmYellowLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The text colour is set together with the background, so the caption stays legible on yellow
    // under a dark palette too.
    label->setStyleSheet(QStringLiteral("background: yellow; color: black; padding: 1px"));
    return label;
}

// ---- panels ----

TVelmPanel::TVelmPanel(const QString& caption, QWidget* parent) : QGroupBox(caption, parent), Form(new QFormLayout(this))
{
    Form->setLabelAlignment(Qt::AlignRight);
}

QLineEdit* TVelmPanel::AddField(const QString& label, const char* name, const QString& hint)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setMinimumWidth(80);
    // Locked before it joins the layout; code fills it later through the returned pointer. The
    // panel owns the edit, so callers must not delete it.
    TStudZbiorVelmAbstrForm::SetEditEditable(edit, false);
    AddRow(label, edit, hint);
    return edit;
}

void TVelmPanel::AddRow(const QString& label, QWidget* field, const QString& hint)
{
    auto* caption = new QLabel(label, this);
    // The hint is put on both caption and field, so it shows whichever of them the mouse is over.
    // An empty hint means no tooltip.
    caption->setBuddy(field);
    caption->setToolTip(hint);
    field->setToolTip(hint);
    Form->addRow(caption, field);
}

// The order of the AddField calls is the order of the rows on screen. TVelmVelocity appends its
// rows to the panel passed to it, so they land below whatever that panel already holds.
TVelmPumpPanels::TVelmPumpPanels(QWidget* parent)
    : Pompa(new TVelmPanel(QStringLiteral("Pompa"), parent)), Silnik(new TVelmPanel(QStringLiteral("Silnik"), parent)),
      Praca(new TVelmPanel(QStringLiteral("Paramatry pracy"), parent))
{
    EditTypPompy = Pompa->AddField(QStringLiteral("Typ pompy"), "EditWynTypPompy");
    EditTypPompy->setMinimumWidth(140);
    EditQn = Pompa->AddField(QStringLiteral("Qn [m3/h]"), "EditWynQn");
    EditHn = Pompa->AddField(QStringLiteral("Hn [m]"), "EditWynHn");
    EditPn = Pompa->AddField(QStringLiteral("Pn [kW]"), "EditWynPn");
    EditTypSilnika = Silnik->AddField(QStringLiteral("Typ silnika"), "EditWynTypSilnika");
    EditDSilnika = Silnik->AddField(QStringLiteral("D silnika [mm]"), "EditWynDSilnika");
    EditPnSilnika = Silnik->AddField(QStringLiteral("Pn [kW]"), "EditWynPnSilnika");
    EditNSilnika = Silnik->AddField(QStringLiteral("N sil [obr/min]"), "EditWynNSilnika");
    EditVMin = Silnik->AddField(QStringLiteral("v min [m/s]"), "EditWynVMin");
    // A single widget in addRow spans both columns, which makes this a remark under the v min
    // field and not a field of its own.
    Silnik->Form->addRow(new QLabel(QStringLiteral("(Wymagana prędkość opłwu)"), Silnik));
    EditQr = Praca->AddField(QStringLiteral("Qr [m3/h]"), "EditWynQr");
    EditHr = Praca->AddField(QStringLiteral("Hr [m]"), "EditWynHr");
    EditNPSHr = Praca->AddField(QStringLiteral("NPSHr [ m ]"), "EditWynNPSHr");
    EditNPSHu = Praca->AddField(QStringLiteral("NPSHu [ m ]"), "EditWynNPSHu");
}

void TVelmPumpPanels::Fill(TStudZbiorVelmAbstrZad& task)
{
    TPompa* pompa = task.GetWybranaPompa();
    if (!pompa)
        return;
    EditTypPompy->setText(pompa->GetNazwa());
    ShowFixed2(EditQn, pompa->GetQn());
    ShowFixed2(EditHn, pompa->GetHn());
    ShowFixed2(EditPn, pompa->GetPn());
    EditTypSilnika->setText(task.WybranySilnik);
    // The task holds the motor's diameter in metres and the caption says mm: 0.096 is shown as 96.
    ShowFixed2(EditDSilnika, task.DSilnika * 1000);
    ShowFixed2(EditPnSilnika, task.PnSilnika);
    EditNSilnika->setText(FormatFloat(QStringLiteral("0"), task.NSilnika)); // whole revolutions
    ShowFixed2(EditVMin, task.VMinSilnika);
    // Qr, Hr and NPSHr mean something only at a working point, so this flag decides whether they
    // are shown as results. The values are still read, and GetNPSHu still called, when the flag is
    // false, since arguments are evaluated before the call.
    const bool point = pompa->HasWorkPoint();
    ShowVelmResult(EditQr, point, pompa->Qr, kVelmDecimals2);
    ShowVelmResult(EditHr, point, pompa->Hr, kVelmDecimals2);
    ShowVelmResult(EditNPSHr, point, pompa->NPSHr, kVelmDecimals2);
    // A well's water stands at the working point's drawdown: no point, no
    // level to give the NPSH available at. A tank's level is the pump's own.
    ShowVelmResult(EditNPSHu, point || !task.IsStudnia(), task.GetNPSHu(pompa), kVelmDecimals2);
}

TVelmVelocity::TVelmVelocity(TVelmPanel* praca)
    : LabWynVopl(praca->AddField(QStringLiteral("v [m/s]"), "LabWynVopl")),
      LabPlaszcz(new QLabel(QStringLiteral("Wymagany płasz opływowy"), praca))
{
    LabPlaszcz->setObjectName(QStringLiteral("LabPlaszcz"));
    LabPlaszcz->setStyleSheet(QStringLiteral("color: red"));
    praca->Form->addRow(LabPlaszcz);
}

void TVelmVelocity::Fill(TStudZbiorVelmAbstrZad& task)
{
    // Without a chosen pump the old text stays. With one whose velocity cannot be given,
    // kNotApplicable goes to ResultText in place of a number.
    if (task.GetWybranaPompa())
        LabWynVopl->setText(StationReport::ResultText(
            !task.HasVOplywuWybranej() ? StationReport::kNotApplicable : task.GetVOplywuWybranej(),
            QStringLiteral("0.000")));
    // Asked outside the pump test, so the colours and the label are brought up to date even when
    // the velocity text is left alone.
    const bool plaszcz = task.NeedsPlaszcz();
    // White on red while the motor needs a shroud, else as the fields beside it.
    TStudZbiorVelmAbstrForm::SetEditColors(LabWynVopl, plaszcz, true);
    LabPlaszcz->setVisible(plaszcz);
}

// ---- pressure tank ----

TVelmHydrofor::TVelmHydrofor(TStudZbiorVelmAbstrForm* form, QWidget* dataParent, QWidget* resultsParent)
    : ComboZbiornik(new QComboBox(dataParent)), Panel(new TVelmPanel(QStringLiteral("Hydrofor"), resultsParent)),
      form_(form)
{
    ComboZbiornik->setObjectName(QStringLiteral("ComboZbiornik"));
    ComboZbiornik->setToolTip(QStringLiteral("Dostępne typy hydroforów"));
    for (const TVelmZbiornikTyp& typ : kVelmZbiorniki)
        ComboZbiornik->addItem(QString::fromUtf8(typ.Text));
    // activated comes only from the user's choice, not from setCurrentIndex, so Fill can set the
    // row without Choose writing to the task. The handler holds this object by pointer, so the
    // object has to live as long as the form and the list.
    QObject::connect(ComboZbiornik, &QComboBox::activated, form, [this](int index) { Choose(index); });
    // Read-only: the list sets them.
    const auto readOnly = [form, dataParent](const char* name) {
        // The store callback accepts everything and does nothing, as the edit is locked on the
        // next line; MakeVelmEdit is used for its number format and name.
        TEditN* edit = MakeVelmEdit(form, dataParent, name, kVelmDigits8, [](double) { return true; });
        TStudZbiorVelmAbstrForm::SetEditEditable(edit, false);
        return edit;
    };
    D_ZbCisn_Edit = readOnly("D_ZbCisn_Edit");
    D_ZbCisn_Edit->setToolTip(QStringLiteral("Średnica zbiornika"));
    H_ZbCisn_Edit = readOnly("H_ZbCisn_Edit");
    EditNazwa = Panel->AddField(QStringLiteral("Nazwa"), "EditWynHydrNazwa");
    EditNazwa->setMinimumWidth(200);
    EditD = Panel->AddField(QStringLiteral("D [m]"), "EditWynHydrD");
    EditH = Panel->AddField(QStringLiteral("H [m]"), "EditWynHydrH");
    EditV = Panel->AddField(QStringLiteral("V [m3]"), "EditWynHydrV");
    EditPmax = Panel->AddField(QStringLiteral("P max [MPa]"), "EditWynHydrPmax");
    EditPmin = Panel->AddField(QStringLiteral("P min [MPa]"), "EditWynHydrPmin");
}

void TVelmHydrofor::Choose(int index)
{
    TStudZbiorVelmAbstrZad* task = form_->GetVelmZad();
    // The index is checked against the table because a combo box reports -1 for no row, and both
    // size setters below read the table with it.
    if (!task || form_->IsUpdating() || index < 0 || index >= int(std::size(kVelmZbiorniki)))
        return;
    // The row and both sizes are set together, since Fill shows the sizes from the task and does
    // not look them up by row. Choosing row 0 stores 0, a height of 0.53 and a diameter of 0.55.
    task->SetZbiornikComboPos(index);
    task->SetH_ZbCisn(kVelmZbiorniki[index].H);
    task->SetD_ZbCisn(kVelmZbiorniki[index].D);
}

void TVelmHydrofor::Fill(TStudZbiorVelmAbstrZad& task)
{
    // Must come before the name is filled, which is read back from the list's current text. A
    // position of -1 selects nothing and leaves the name empty.
    ComboZbiornik->setCurrentIndex(task.ZbiornikComboPos);
    D_ZbCisn_Edit->SetValue(task.D_ZbCisn);
    H_ZbCisn_Edit->SetValue(task.H_ZbCisn);
    EditNazwa->setText(ComboZbiornik->currentText());
    ShowFixed2(EditD, task.D_ZbCisn);
    ShowFixed2(EditH, task.H_ZbCisn);
    ShowFixed2(EditV, task.GetVZbCisn());
    ShowFixed2(EditPmax, task.P_WylCisn_MPa);
    ShowFixed2(EditPmin, task.P_ZalCisn_MPa);
}

bool PressureSwitchFrames(const TStudZbiorVelmAbstrZad& task)
{
    // The settings and the main's pressure as water levels above the tee.
    const double hWyl = task.H_DnaZbCisn + task.GetP_WylCisn_m() + task.Rz_Troj;
    // Rz_Troj brings both settings to the same datum as Rz_kolT, so the three levels can be
    // compared. With a tank bottom at 1, a tee at 100 and settings of 50 and 30 m, the band is 131
    // to 151: a main at 98 with 40 m gives 138 and passes, with 55 m it gives 153 and fails. Both
    // ends count as inside.
    const double hZal = task.H_DnaZbCisn + task.GetP_ZalCisn_m() + task.Rz_Troj;
    const double hKol = task.Rz_kolT + task.GetP_kolT_m();
    return hWyl >= hKol && hZal <= hKol;
}

bool CheckPressureSwitch(TLeavingQuestions& questions, QWidget* parent, const TStudZbiorVelmAbstrZad& task)
{
    if (PressureSwitchFrames(task))
        return true;
    // The six numbers are the inputs PressureSwitchFrames works from, and they identify the state
    // the user was asked about. An input added to that check belongs in this list too, or a change
    // in it would not count as a new state.
    return questions.Ask(parent,
                         QStringLiteral("Ciśnienie w kolektorze tłocznym musi się zawierać\r"
                                        "między dolną i górną nastawą łącznika ciśnieniowego"),
                         {task.H_DnaZbCisn, task.P_WylCisn_MPa, task.P_ZalCisn_MPa, task.Rz_Troj, task.Rz_kolT,
                          task.P_kolT_MPa});
}

// ---- second pipeline ----

TVelmKopZaZb::TVelmKopZaZb(TStudZbiorVelmAbstrForm* form, QWidget* parent)
    : Kop_ZaZb_Btn(new QPushButton(QStringLiteral("KOP"), parent)), EditKOP_2(new QLineEdit(parent)), form_(form)
{
    Kop_ZaZb_Btn->setObjectName(QStringLiteral("Kop_ZaZb_Btn"));
    Kop_ZaZb_Btn->setToolTip(QStringLiteral("Kalkulator Oporów Przepływu"));
    EditKOP_2->setObjectName(QStringLiteral("EditKOP_2"));
    EditKOP_2->setMaximumWidth(90);
    TStudZbiorVelmAbstrForm::SetEditEditable(EditKOP_2, false);
    // The handler holds this object by pointer, so it has to outlive the button's use.
    QObject::connect(Kop_ZaZb_Btn, &QPushButton::clicked, form, [this] { Open(); });
}

void TVelmKopZaZb::Fill(TStudZbiorVelmAbstrZad& task)
{
    // Uses the getter that may find no pipeline, so merely showing the loss does not depend on
    // there being one. Open instead dereferences what GetKop_ZaZb returns, so that getter has to
    // deliver a pipeline.
    ShowFixed2(EditKOP_2, TStudZbiorVelmAbstrZad::LossOf(task.Kop_ZaZbIfAny(), task.Qw));
}

void TVelmKopZaZb::Open()
{
    // As the delivery pipeline's "KOP" of the base window.
    if (TStudZbiorVelmAbstrZad* task = form_->GetVelmZad())
        form_->OpenPipeline(*task->GetKop_ZaZb(), QStringLiteral("Velm_KopZaZbForm"));
}

// ---- tank level control ----

TVelmTankControl::TVelmTankControl(QCheckBox* check, QList<TEditN*> edits, QList<TEditN*> positive,
                                   std::function<void(bool)> setFlag)
    : Check(check), edits_(std::move(edits)), positive_(std::move(positive))
{
    // A style sheet: the style does not fill a check box from its palette.
    Check->setStyleSheet(QStringLiteral("QCheckBox { background: yellow; color: black; }"));
    // clicked is not emitted by setChecked, so Fill does not call setFlag back. The handler owns
    // its copy of setFlag and does not refer to this object. A click only passes the flag on;
    // enabling and colours wait for the next Fill.
    QObject::connect(Check, &QCheckBox::clicked, Check, [setFlag = std::move(setFlag)](bool on) { setFlag(on); });
}

// Reads the numbers from the edits, not from the task, so the edits must be given their values
// before this call.
void TVelmTankControl::Fill(bool flag)
{
    Check->setChecked(flag);
    for (TEditN* edit : edits_)
        edit->setEnabled(flag);
    for (TEditN* edit : positive_) {
        // With the flag set, 0, -1 or unreadable text turns red and 0.5 does not. With the flag
        // clear every edit of the list gets its usual colours back, which removes a red left from
        // before.
        if (flag && VelmNumberOf(edit) <= 0)
            edit->SetNoFocusColors(Qt::red, Qt::white);
        else
            edit->ResetColors();
    }
}
