/*
 * Builds the data page, binds its edits to the station task and refills them from it.
 * BuildDanePage creates the widgets and calls BindDane last. A binding joins a getter and a setter
 * with a follow-up that redesigns or settles the tank, and with a report to the host that a value
 * was accepted. FillDane carries the task back to the page: the bound edits through edits_, the
 * combos, angles and inflow copies one by one. The handlers ask the host for the task at each
 * call, so no binding keeps a task of its own.
 */
#include "SedvDataTab.h"

#include "FloatDigits.h"
#include "hydraulics/KopZadU.h"
#include "StationFormParts.h"
#include "SysUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// Row and col are the caller's cursor through the grid, moved on by each call, so the order of the
// calls in BuildDanePage is the order on the page. The label goes out through labelOut only where
// the caller must colour or hide it later.
QLineEdit* TSedvDataTab::AddEdit(int& row, int& col, const char* name, const char* label, const char* hint,
                                 QLabel** labelOut)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    e->setToolTip(QString::fromUtf8(hint));
    e->setMaximumWidth(90);
    auto* l = new QLabel(QString::fromUtf8(label));
    l->setBuddy(e);
    DaneGrid->addWidget(l, row, col);
    DaneGrid->addWidget(e, row, col + 1);
    if (labelOut)
        *labelOut = l;
    // A column pair holds twelve edits. The twelfth, EditHnapl, lands in row 11, and EditRzAlarm
    // then starts at row 0 of column 2. Row 12 stays free for the pipe combos, which BuildDanePage
    // places there itself.
    if (++row == 12) {
        row = 0;
        col += 2;
    }
    return e;
}

// A warning's value under the sketch, its hint said before it, on a line of
// its own: shown, it moves none of the edits above.
QLineEdit* TSedvDataTab::AddWarning(const char* name, const char* hint, QLabel*& label)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    e->setToolTip(QString::fromUtf8(hint));
    e->setMaximumWidth(90);
    auto* l = new QLabel(QString::fromUtf8(hint) + QStringLiteral(" [m]"));
    l->setStyleSheet(QStringLiteral("color: red;"));
    l->setBuddy(e);
    label = l;
    l->setWordWrap(true);
    auto* line = new QHBoxLayout;
    line->addWidget(l, 1);
    line->addWidget(e);
    DaneRight->addLayout(line);
    return e;
}

QWidget* TSedvDataTab::BuildDanePage()
{
    // The edits in a column of their own on the left; the tank, the inflows
    // and the sketch on the right. Neither column's rows set the other's
    // heights.
    auto* page = new QWidget;
    auto* columns = new QHBoxLayout(page);
    DaneLeft = new QVBoxLayout;
    DaneGrid = new QGridLayout;
    DaneGrid->setVerticalSpacing(4); // the page whole on a 768 px high screen
    DaneLeft->addLayout(DaneGrid);
    DaneLeft->addStretch(1);
    DaneRight = new QVBoxLayout;
    columns->addLayout(DaneLeft);
    columns->addLayout(DaneRight, 1);
    int row = 0, col = 0;
    Qs = AddEdit(row, col, "Qs", "Qs [m3/h]", "Maksymalny godzinowy dopływ ścieków");
    HZbior = AddEdit(row, col, "HZbior", "HZbior [m]", "Wysokość zbiornika");
    Rz_terenu = AddEdit(row, col, "Rz_terenu", "Rz &terenu", "Rzędna terenu");
    Rz_dopl = AddEdit(row, col, "Rz_dopl", "Rz dopływu", "Rzędna dna króćca dopływu");
    Rz_tlocz = AddEdit(row, col, "Rz_tlocz", "Rz tlocz", "Rzędna osi króćca tłocznego");
    Rz_kol = AddEdit(row, col, "Rz_kol", "Rz kol", "Rzędna wylotu rurociągu tłocznego");
    Pzt = AddEdit(row, col, "Pzt", "Pkt [MPa]", "Ciśnienie w kolektorze tłocznym", &PztLabel);
    HAlarm = AddEdit(row, col, "HAlarm", "&HAlarm[m]=", "Wysokość alarmowa");
    HRet = AddEdit(row, col, "HRet", "H&Ret [m] =", "Wysokość retencyjna");
    Hmin = AddEdit(row, col, "Hmin", "H&Min [m] =", "Minimalny poziom cieczy");
    H2Edit = AddEdit(row, col, "H2Edit", "H2 [m]", "");
    EditHnapl = AddEdit(row, col, "EditHnapl", "HNapł[m]=", "");
    EditRzAlarm = AddEdit(row, col, "EditRzAlarm", "Rz Alarmowa", "");
    Rz_max = AddEdit(row, col, "Rz_max", "Rz Max", "Rzedna górnego poziomu sciekow");
    Rz_min = AddEdit(row, col, "Rz_min", "Rz Min", "Rzedna dolnego poziomu sciekow");
    Rz_dna = AddEdit(row, col, "Rz_dna", "Rz dna zbiornika", "Rzedna dna zbiornika");
    QLabel *qwpLabel = nullptr, *qwLabel = nullptr, *hwLabel = nullptr;
    EditQwp = AddEdit(row, col, "EditQwp", "Q&wp [m3/h] =", "Wymagana wydajność pompowni", &qwpLabel);
    EditQw = AddEdit(row, col, "EditQw", "Qw [m3/h] =", "", &qwLabel);
    Hw = AddEdit(row, col, "Hw", "Hw [m] =", "Wymagana wysokość podnoszenia", &hwLabel);
    // The design flows and the head the pumps are searched for.
    for (QLabel* l : {qwpLabel, qwLabel, hwLabel})
        l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    HstEdit = AddEdit(row, col, "HstEdit", "Hst [m] =", "Wysokość strat ciśnienia na tloczeniu");
    Hg = AddEdit(row, col, "Hg", "Hg [m]=", "Geometryczna wysokość podnoszenia");
    ComboDrd = new QComboBox;
    ComboDrd->setObjectName(QStringLiteral("ComboDrd"));
    ComboDrd->addItems(StationForm::kDrd);
    ComboDrt = new QComboBox;
    ComboDrt->setObjectName(QStringLiteral("ComboDrt"));
    ComboDrt->addItems(StationForm::kDrt);
    auto* drdLabel = new QLabel(QStringLiteral("&Drd [mm]"));
    drdLabel->setBuddy(ComboDrd);
    DaneGrid->addWidget(drdLabel, 12, 0);
    DaneGrid->addWidget(ComboDrd, 12, 1);
    DaneGrid->addWidget(new QLabel(QStringLiteral("Drt [mm]")), 12, 2);
    DaneGrid->addWidget(ComboDrt, 12, 3);
    // The tank's name, the discharge pipeline and the version on one line.
    NazwaZbiornika = new QLabel;
    NazwaZbiornika->setObjectName(QStringLiteral("NazwaZbiornika"));
    NazwaZbiornika->setFrameShape(QFrame::Panel);
    WlaczKOP = new QPushButton(QStringLiteral("OPORY"));
    auto* top = new QHBoxLayout;
    top->addWidget(NazwaZbiornika, 1);
    top->addWidget(WlaczKOP);
    top->addWidget(new QLabel(VersionText()));
    DaneRight->addLayout(top);
    DaneRight->addWidget(BuildDoplyw());
    TloDaneKvz = new TDataSketchBox;
    DaneRight->addWidget(TloDaneKvz, 1);
    ZamarzEdit = AddWarning("ZamarzEdit", "Rurocoąg tłoczny powyżej głębokości zamarzania", ZamarzLabel);
    H_TN_Edit = AddWarning("H_TN_Edit", "Za mała różnica poziomów rurociągu tłocznego i dopływowego", H_TN_Label);
    for (QLineEdit* e : {HZbior, Hw, HstEdit, Hg, ZamarzEdit, H_TN_Edit})
        e->setReadOnly(true);
    // Must come after BuildDoplyw and both AddWarning calls: the bindings reach the upper inflow's
    // widgets and the warning edits, which do not exist before that.
    BindDane();
    return page;
}

QWidget* TSedvDataTab::BuildDoplyw()
{
    auto* doplyw = new QGroupBox(QStringLiteral("Dopływ"));
    auto* dg = DoplywGrid = new QGridLayout(doplyw);
    dg->addWidget(new QLabel(QStringLiteral("Kąt")), 0, 1);
    dg->addWidget(new QLabel(QStringLiteral("Średnica")), 0, 2);
    dg->addWidget(new QLabel(QStringLiteral("Rzędna")), 0, 3);
    CheckBoxDolny = new QCheckBox(QStringLiteral("Dolny"));
    CheckBoxDolny->setChecked(true);
    // The lower inflow cannot be switched off: its box stays ticked and has no field in the task
    // behind it.
    CheckBoxDolny->setEnabled(false);
    dg->addWidget(CheckBoxDolny, 1, 0);
    EditKat1 = new QLineEdit(QStringLiteral("180"));
    EditKat1->setObjectName(QStringLiteral("EditKat1"));
    dg->addWidget(EditKat1, 1, 1);
    // The lower inflow's pipe and invert are those of the data above.
    EditDrd1 = new QLineEdit;
    EditDrd1->setObjectName(QStringLiteral("EditDrd1"));
    EditRzDop1 = new QLineEdit;
    EditRzDop1->setObjectName(QStringLiteral("EditRzDop1"));
    for (QLineEdit* e : {EditDrd1, EditRzDop1}) {
        e->setReadOnly(true);
        StationForm::Colour(e, StationForm::Aqua());
    }
    dg->addWidget(EditDrd1, 1, 2);
    dg->addWidget(EditRzDop1, 1, 3);
    CheckBoxGora = new QCheckBox(QStringLiteral("Górny"));
    CheckBoxGora->setObjectName(QStringLiteral("CheckBoxGora"));
    dg->addWidget(CheckBoxGora, 2, 0);
    EditKat2 = new QLineEdit(QStringLiteral("90"));
    EditKat2->setObjectName(QStringLiteral("EditKat2"));
    dg->addWidget(EditKat2, 2, 1);
    cbDrd2 = new QComboBox;
    cbDrd2->setObjectName(QStringLiteral("cbDrd2"));
    cbDrd2->addItems(StationForm::kDrd);
    cbDrd2->setToolTip(QStringLiteral("Średnica górnego rurociągu dopływowego"));
    dg->addWidget(cbDrd2, 2, 2);
    EditRzDop2 = new QLineEdit;
    EditRzDop2->setObjectName(QStringLiteral("EditRzDop2"));
    dg->addWidget(EditRzDop2, 2, 3);
    SBKat = new QPushButton;
    SBKat->setObjectName(QStringLiteral("SBKat"));
    SBKat->setFixedSize(64, 64);
    SBKat->setIconSize(QSize(60, 60));
    QObject::connect(SBKat, &QPushButton::clicked, host_.TabWindow(), [this] { SBKatClick(); });
    dg->addWidget(SBKat, 1, 4, 2, 1);
    return doplyw;
}

void TSedvDataTab::BindCombo(QComboBox* combo, qint32 TPPS_SedvFamilyZad::*field)
{
    // The signal also comes when FillDane sets the index, not only from the user, hence the test
    // for filling. An index of -1, which means no choice, does not reach the task, and an
    // unchanged one causes no report.
    QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), host_.TabWindow(), [this, combo, field] {
        TPPS_SedvFamilyZad* task = host_.FamilyTask();
        if (!task || host_.FillingTabs() || combo->currentIndex() < 0 || combo->currentIndex() == task->*field)
            return;
        task->*field = combo->currentIndex();
        host_.ValueAccepted();
    });
}

// Binds an edit that only displays: the getter feeds it with two decimals, and the empty setter
// leaves the task as it is even if the edit reports a value.
void TSedvDataTab::Show(QLineEdit* e, std::function<double()> get)
{
    edits_.Bind(e, std::move(get), [](double) {}, 2, nullptr, nullptr);
}

void TSedvDataTab::BindDane()
{
    using namespace FieldRange;
    using Zad = TPPS_SedvFamilyZad;
    // Three follow-ups for three kinds of value. For Qs a hand-made design keeps its levels; for
    // Rz dopływu it is also refitted to its tank; for HAlarm the refit has no test of the mode,
    // since UpdateEditStates opens that edit only in a hand-made design.
    const auto autoOnly = [this] { AutoOrManual(false); };
    const auto autoOrManual = [this] { AutoOrManual(true); };
    const auto manual = [this] { ManualRecalc(); };
    Bind<Zad>(Qs, {"Qs [m3/h]", 0, kFlow}, &Zad::Qs, 2, autoOnly);
    Bind<Zad>(Rz_terenu, {"Rz terenu [m]", -kOrdinate, kOrdinate}, &Zad::Rz_terenu, 2, autoOrManual);
    Bind<Zad>(Rz_dopl, {"Rz dopływu [m]", -kOrdinate, kOrdinate}, &Zad::Rz_dopl, 2, autoOrManual);
    Bind<Zad>(Rz_tlocz, {"Rz tłocz [m]", -kOrdinate, kOrdinate}, &Zad::Rz_tlocz, 2, autoOrManual);
    Bind<Zad>(Rz_kol, {"Rz kol [m]", -kOrdinate, kOrdinate}, &Zad::Rz_kolt, 2, autoOnly);
    Bind<Zad>(Pzt, {"Pkt [MPa]", 0, kPressureMPa}, &Zad::Pzt, 3, autoOnly);
    Bind<Zad>(HAlarm, {"HAlarm [m]", 0, kHeight}, &Zad::Halarm, 2, manual);
    Bind<Zad>(HRet, {"HRet [m]", 0, kHeight}, &Zad::HRet, 2, manual);
    Bind<Zad>(H2Edit, {"H2 [m]", 0, kHeight}, &Zad::H2, 2, manual);
    BindLevels();
    Bind<Zad>(EditQwp, {"Qwp [m3/h]", 0, kFlow}, &Zad::Qwp, 2, nullptr);
    Bind<Zad>(EditRzDop2, {"Rzędna dopływu górnego [m]", -kOrdinate, kOrdinate}, &Zad::Rz_dopl2, 2, autoOnly);
    SetNumberField(Hmin, {"HMin [m]", 0, kHeight});
    edits_.Bind(
        Hmin, [this] { return host_.FamilyTask()->GetHmin(); }, [this](double v) { host_.FamilyTask()->SetHmin(v); },
        2, manual, [this] { host_.ValueAccepted(); });
    SetNumberField(EditQw, {"Qw [m3/h]", 0, kFlow});
    edits_.Bind(
        EditQw, [this] { return host_.FamilyTask()->GetQw(); }, [this](double v) { host_.FamilyTask()->SetQw(v); },
        2, nullptr, [this] { host_.ValueAccepted(); });
    // Has to follow the SetNumberField calls above, because the number field they set is what
    // picks the edits. The search covers the page the grid sits on, and the values bound by Show
    // have no number field and are passed over.
    for (QLineEdit* e : DaneGrid->parentWidget()->findChildren<QLineEdit*>())
        if (HasNumberField(e))
            WidenForNumberField(e);
    const auto task = [this] { return host_.FamilyTask(); };
    Show(HZbior, [task] { return task()->Hzb; });
    Show(Hw, [task] { return task()->GetHw(); });
    Show(HstEdit, [task] { return task()->GetHst(); });
    Show(Hg, [task] { return task()->GetHg(); });
    // The cover over the discharge pipe's axis: terrain at 100.00 and pipe at 98.80 show 1.20.
    Show(ZamarzEdit, [task] { return task()->Rz_terenu - task()->Rz_tlocz; });
    Show(H_TN_Edit, [task] { return task()->Rz_tlocz - task()->Rz_alarm; });
    BindCombo(ComboDrd, &Zad::TypDrd);
    BindCombo(cbDrd2, &Zad::TypDrd2);
    BindCombo(ComboDrt, &Zad::TypDrt);
    // The clicked signal, unlike toggled, is not sent by setChecked, so FillDane can tick the box
    // without a test for filling here.
    QObject::connect(CheckBoxGora, &QCheckBox::clicked, host_.TabWindow(), [this](bool on) {
        host_.FamilyTask()->CzyDopl2 = on;
        host_.ValueAccepted();
    });
    BindAngle<Zad>(EditKat1, "Kąt dopływu dolnego [°]", &Zad::KatNapl_1);
    BindAngle<Zad>(EditKat2, "Kąt dopływu górnego [°]", &Zad::KatNapl_2);
    QObject::connect(WlaczKOP, &QPushButton::clicked, host_.TabWindow(), [this] { OporyClick(); });
}

// The levels a hand-made design takes from the user: the drop typed, or
// given by the alarm level or the bottom, is the one the tank settles from.
void TSedvDataTab::BindLevels()
{
    using namespace FieldRange;
    using Zad = TPPS_SedvFamilyZad;
    const auto task = [this] { return host_.FamilyTask(); };
    // Rz Max and Rz Min change heights and not the drop, so only the levels are refitted, without
    // the step for the drop that ManualRecalc takes first.
    const auto settled = [task] { task()->FitLevelsToZbiornik(); };
    Bind<Zad>(EditHnapl, {"HNapł [m]", 0, kHeight}, &Zad::Hdop, 2, [task] { task()->SetHdopByHand(task()->Hdop); });
    Bind<Zad>(EditRzAlarm, {"Rz Alarmowa [m]", -kOrdinate, kOrdinate}, &Zad::Rz_alarm, 2, [task] {
        Zad* t = task();
        // The alarm height is taken anew against the unchanged Rz Max, the drop against the
        // inflow. With Rz Max 97.20 and the inflow at 98.00, typing 97.50 gives HAlarm 0.30 and a
        // drop of 0.50.
        t->Halarm = t->Rz_alarm - t->Rz_max;
        t->SetHdopByHand(t->Rz_dopl - t->Rz_alarm);
    });
    Bind<Zad>(Rz_max, {"Rz Max [m]", -kOrdinate, kOrdinate}, &Zad::Rz_max, 2, [task, settled] {
        Zad* t = task();
        // Rz Max is the border of two heights, so both change: between an alarm level of 97.50 and
        // Rz Min 96.80, typing 97.30 gives HAlarm 0.20 and HRet 0.50.
        t->Halarm = t->Rz_alarm - t->Rz_max;
        t->HRet = t->Rz_max - t->Rz_min;
        settled();
    });
    Bind<Zad>(Rz_min, {"Rz Min [m]", -kOrdinate, kOrdinate}, &Zad::Rz_min, 2, [task, settled] {
        task()->HRet = task()->Rz_max - task()->Rz_min;
        settled();
    });
    Bind<Zad>(Rz_dna, {"Rz dna zbiornika [m]", -kOrdinate, kOrdinate}, &Zad::Rz_dna, 2, [task] {
        Zad* t = task();
        // The three heights stack up from the bottom to the alarm level, and the drop is what
        // remains up to the inflow. Bottom 95.00 with 0.50, 1.20 and 0.30 reaches 97.00; under an
        // inflow at 98.00 the drop is 1.00.
        t->SetHdopByHand(t->Rz_dopl - (t->Rz_dna + t->GetHmin() + t->HRet + t->Halarm));
    });
}

void TSedvDataTab::AutoOrManual(bool manualRecalc)
{
    TPPS_SedvFamilyZad* task = host_.FamilyTask();
    if (task->AutomatycznyDoborZbiornika)
        task->AutoDesign(true);
    else if (manualRecalc)
        ManualRecalc();
}

void TSedvDataTab::ManualRecalc()
{
    host_.FamilyTask()->FitHdopToZbiornik();
    host_.FamilyTask()->FitLevelsToZbiornik();
}

// The value comes as a function that returns a reference, not as the reference itself, so that
// reading and writing reach the task the host has at that moment, also after the window was given
// another one.
void TSedvDataTab::BindValue(QLineEdit* e, const TNumberField& number, TValueRef value, int decimals,
                             std::function<void()> followUp)
{
    SetNumberField(e, number);
    edits_.Bind(
        e, [value] { return value(); }, [value](double v) { value() = v; }, decimals, std::move(followUp),
        [this] { host_.ValueAccepted(); });
}

void TSedvDataTab::BindAngleValue(QLineEdit* e, const char* caption, TValueRef value)
{
    SetNumberField(e, {QString::fromUtf8(caption), -FieldRange::kAngle, FieldRange::kAngle});
    QObject::connect(e, &QLineEdit::editingFinished, host_.TabWindow(), [this, e, value] {
        // Compares after rounding, so leaving the edit without a real change reports nothing: with
        // 90 stored, 90 and 90.4 are both dropped. 90.5 rounds to the even 90 and is dropped too,
        // while 91.5 becomes 92.
        double a = 0;
        if (host_.FillingTabs() || !AcceptNumberEdit(e, a) || std::nearbyint(a) == value())
            return;
        value() = std::nearbyint(a);
        host_.ValueAccepted();
    });
}

void TSedvDataTab::OporyClick()
{
    TPPS_SedvFamilyZad* t = host_.FamilyTask();
    if (t->Qwp <= 0)
        return;
    TPipelineWindowSetup setup = PipelineWindowSetup();
    setup.parentSaver = PipelineParentSaver();
    // A changed pipeline is a changed task: the close asks to save it.
    if (t->ShowKopTlocz([&](TKopZad& kop) { return ShowPipelineWindow(kop, t->Qwp, setup); })) {
        // Comes before the report, so that the station has followed the new head loss by the time
        // the host hears of the change.
        PipelineLossChanged();
        host_.ValueAccepted();
        return;
    }
    // The pipeline was left unchanged: the page is refilled, but the task is not reported as
    // changed.
    host_.RefreshTabs();
}

void TSedvDataTab::FillDane()
{
    TPPS_SedvFamilyZad* task = host_.FamilyTask();
    // Comes first because it decides whether the two warnings show, and ShowSketch further down
    // reads that from their edits.
    UpdateEditStates();
    edits_.Fill();
    ComboDrd->setCurrentIndex(task->TypDrd);
    cbDrd2->setCurrentIndex(task->TypDrd2);
    ComboDrt->setCurrentIndex(task->TypDrt);
    CheckBoxGora->setChecked(task->CzyDopl2);
    for (QWidget* w : {static_cast<QWidget*>(EditKat2), static_cast<QWidget*>(cbDrd2),
                       static_cast<QWidget*>(EditRzDop2)})
        w->setEnabled(task->CzyDopl2);
    NazwaZbiornika->setText(task->GetNazwaZbiornika());
    ShowSketch();
    EditKat1->setText(FloatDigits::GeneralText(task->KatNapl_1, 6, 0, FormatSettings()));
    EditKat2->setText(FloatDigits::GeneralText(task->KatNapl_2, 6, 0, FormatSettings()));
    EditDrd1->setText(StationForm::Fixed(task->GetDnDoplywu1() * 1000, 0, ""));
    EditRzDop1->setText(StationForm::Fixed(task->Rz_dopl, 2, ""));
}

void TSedvDataTab::UpdateEditStates()
{
    using namespace StationForm;
    TPPS_SedvFamilyZad* t = host_.FamilyTask();
    const bool automatic = t->AutomatycznyDoborZbiornika;
    // Matched by prefix, so ZelBB1000 is one of these whatever its number. For them the ordinates
    // below are closed in a hand-made design too, while the heights HAlarm, HRet and H2 stay open.
    const bool ring =
        t->TypZbStr.startsWith(QLatin1String("ZelBB")) || t->TypZbStr.startsWith(QLatin1String("ZelBS"));
    for (QLineEdit* e : {EditHnapl, Rz_dna, Rz_min, Rz_max, EditRzAlarm})
        Editable(e, !automatic && !ring);
    for (QLineEdit* e : {HZbior, HstEdit, Hg})
        Editable(e, false);
    for (QLineEdit* e : {HAlarm, HRet, H2Edit, EditQwp, EditQw})
        Editable(e, !automatic);
    Editable(Hmin, !automatic && !t->GetSelectedPompa());
    Hw->setEnabled(false);
    Colour(Hw, Aqua());
    const QColor red(255, 0, 0);
    // Red goes on after the states above, so that it covers the usual colour, as with Hw's aqua; a
    // condition that does not hold leaves the colour alone.
    const auto warn = [&](QLineEdit* e, bool bad) {
        if (bad)
            Colour(e, red);
    };
    const TSedvLevelWarnings levels = host_.LevelWarnings();
    warn(EditHnapl, levels.hdop);
    warn(HAlarm, levels.halarm);
    warn(HRet, levels.hret);
    warn(HZbior, levels.hzb);
    warn(Hmin, t->GetHmin() < t->GetHMinZalecane());
    warn(Hw, t->GetHw() <= 0);
    warn(EditQwp, t->Qwp <= 0);
    warn(EditQw, t->GetQw() <= 0);
    // The 0.0001 m keeps rounding from raising a false warning at the limit: with a depth of 1.20,
    // a cover of 1.20 passes and 1.19 warns. The same margin serves the distance between pipe and
    // alarm level below.
    const bool frost = t->Rz_terenu - t->Rz_tlocz + 0.0001 < host_.HZamarzania();
    const bool level = t->Rz_tlocz - t->Rz_alarm + 0.0001 < t->GetH_rurTN();
    ZamarzEdit->setVisible(frost);
    ZamarzLabel->setVisible(frost);
    H_TN_Edit->setVisible(level);
    H_TN_Label->setVisible(level);
}

void TSedvDataTab::ShowSketch()
{
    TPPS_SedvFamilyZad* t = host_.FamilyTask();
    TDataSketch sketch;
    TDataSketchFiles files;
    DescribeSketch(sketch, files);
    sketch.stal = t->TypZbStr.startsWith(QLatin1String("Stal"));
    sketch.studnia = t->CzyStudnia;
    // isHidden tells what setVisible last asked for. isVisible would be false for a shown warning
    // as well while its page is not in front, and the sketch would miss it.
    sketch.frostWarning = !ZamarzEdit->isHidden();
    sketch.levelWarning = !H_TN_Edit->isHidden();
    sketch.dpi = TloDaneKvz->logicalDpiY();
    TloDaneKvz->LoadPictures(files);
    TloDaneKvz->SetSketch(sketch);
}

void TSedvDataTab::DrawKatGlyph()
{
    const int side = std::max(SBKat->width(), SBKat->height());
    SBKat->setIcon(QPixmap::fromImage(KatGlyph(side, KatArrows())));
}

void TSedvDataTab::UpdateStudniaKolektor()
{
    TPPS_SedvFamilyZad* task = host_.FamilyTask();
    Pzt->setVisible(!task->CzyStudnia);
    PztLabel->setVisible(!task->CzyStudnia);
    // Writes into the task, not just the page, so a well is calculated with no collector pressure.
    // The caller has to run this before it designs or fills the edits.
    if (task->CzyStudnia)
        task->Pzt = 0;
}
