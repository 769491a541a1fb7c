// The data tab of the Sedv window: the inflow, elevations, levels and flows
// with their follow-ups, the pipe sizes and inflows, and the enabling and
// colours of the edits.
#include "PPS_SedvForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The position in this list, not its text, is what ComboChanged stores in TypDrd and TypDrd2, so
// "200" is kept as 2. Inserting or reordering entries changes what the stored numbers mean.
const QStringList kDrd{"110", "160", "200", "250", "315", "400", "500", "630"};
// Stored by position in TypDrt, as with kDrd. The two-digit sizes carry leading spaces, which a
// search by text would have to include.
const QStringList kDrt{"  50", "  65", "  80", "100", "125", "150", "200", "250", "300"};

QColor Aqua()
{
    return QColor(0, 255, 255);
}

// Replaces the whole style sheet of the widget. An invalid colour, such as a default QColor,
// clears it and brings back the normal look.
void Colour(QWidget* w, const QColor& c)
{
    w->setStyleSheet(c.isValid() ? QStringLiteral("background: %1;").arg(c.name()) : QString());
}

// An edit state: enabled in the window colour or disabled in aqua.
void Editable(QLineEdit* e, bool on)
{
    e->setEnabled(on);
    // This also wipes a red left by an earlier warning, so it has to run before the warnings are
    // painted.
    Colour(e, on ? QColor() : Aqua());
}

} // namespace

// Creates every edit first and binds last, because BindDane connects to the widgets made here.
QWidget* TPPS_SedvForm::BuildDane()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0, col = 0;
    // Places label and edit side by side, going down the grid, and returns the label for a caller
    // that needs it later. After 12 rows it moves two columns to the right: the 13th edit,
    // EditRzAlarm, lands in row 0, columns 2 and 3.
    const auto edit = [&](QLineEdit*& e, const char* name, const char* label, const char* hint) {
        e = new QLineEdit;
        e->setObjectName(QLatin1String(name));
        e->setToolTip(QString::fromUtf8(hint));
        e->setMaximumWidth(90);
        auto* l = new QLabel(QString::fromUtf8(label));
        grid->addWidget(l, row, col);
        grid->addWidget(e, row, col + 1);
        if (++row == 12) {
            row = 0;
            col += 2;
        }
        return l;
    };
    edit(Qs, "Qs", "Qs [m3/h]", "Maksymalny godzinowy dopływ ścieków");
    edit(HZbior, "HZbior", "HZbior [m]", "Wysokość zbiornika");
    edit(Rz_terenu, "Rz_terenu", "Rz &terenu", "Rzędna terenu");
    edit(Rz_dopl, "Rz_dopl", "Rz dopływu", "Rzędna dna króćca dopływu");
    edit(Rz_tlocz, "Rz_tlocz", "Rz tlocz", "Rzędna osi króćca tłocznego");
    edit(Rz_kol, "Rz_kol", "Rz kol", "Rzędna wylotu rurociągu tłocznego");
    PztLabel = edit(Pzt, "Pzt", "Pkt [MPa]", "Ciśnienie w kolektorze tłocznym");
    edit(HAlarm, "HAlarm", "&HAlarm[m]=", "Wysokość alarmowa");
    edit(HRet, "HRet", "H&Ret [m] =", "Wysokość retencyjna");
    edit(Hmin, "Hmin", "H&Min [m] =", "Minimalny poziom cieczy");
    edit(H2Edit, "H2Edit", "H2 [m]", "");
    edit(EditHnapl, "EditHnapl", "HNapł[m]=", "");
    edit(EditRzAlarm, "EditRzAlarm", "Rz Alarmowa", "");
    edit(Rz_max, "Rz_max", "Rz Max", "Rzedna górnego poziomu sciekow");
    edit(Rz_min, "Rz_min", "Rz Min", "Rzedna dolnego poziomu sciekow");
    edit(Rz_dna, "Rz_dna", "Rz dna zbiornika", "Rzedna dna zbiornika");
    edit(EditQwp, "EditQwp", "Q&wp [m3/h] =", "Wymagana wydajność pompowni");
    edit(EditQw, "EditQw", "Qw [m3/h] =", "");
    edit(Hw, "Hw", "Hw [m] =", "Wymagana wysokość podnoszenia");
    edit(HstEdit, "HstEdit", "Hst [m] =", "Wysokość strat ciśnienia na tloczeniu");
    edit(Hg, "Hg", "Hg [m]=", "Geometryczna wysokość podnoszenia");
    edit(ZamarzEdit, "ZamarzEdit", "", "Rurocoąg tłoczny powyżej głębokości zamarzania");
    edit(H_TN_Edit, "H_TN_Edit", "", "Za mała różnica poziomów rurociągu tłocznego i dopływowego");
    // These five show values derived from the task; their setters in BindDane are empty.
    for (QLineEdit* e : {Hw, HstEdit, Hg, ZamarzEdit, H_TN_Edit})
        e->setReadOnly(true);
    HZbior->setReadOnly(true);

    ComboDrd = new QComboBox;
    ComboDrd->addItems(kDrd);
    ComboDrt = new QComboBox;
    ComboDrt->addItems(kDrt);
    grid->addWidget(new QLabel(QStringLiteral("&Drd [mm]")), 12, 0);
    grid->addWidget(ComboDrd, 12, 1);
    grid->addWidget(new QLabel(QStringLiteral("Drt [mm]")), 12, 2);
    grid->addWidget(ComboDrt, 12, 3);
    NazwaZbiornika = new QLabel;
    NazwaZbiornika->setFrameShape(QFrame::Panel);
    grid->addWidget(NazwaZbiornika, 12, 4, 1, 2);

    auto* doplyw = new QGroupBox(QStringLiteral("Dopływ"));
    auto* dg = new QGridLayout(doplyw);
    dg->addWidget(new QLabel(QStringLiteral("Kąt")), 0, 1);
    dg->addWidget(new QLabel(QStringLiteral("Średnica")), 0, 2);
    dg->addWidget(new QLabel(QStringLiteral("Rzędna")), 0, 3);
    // The lower inflow cannot be switched off, so its box is ticked and disabled; only the upper
    // one is optional.
    auto* dolny = new QCheckBox(QStringLiteral("Dolny"));
    dolny->setChecked(true);
    dolny->setEnabled(false);
    dg->addWidget(dolny, 1, 0);
    EditKat1 = new QLineEdit(QStringLiteral("180"));
    dg->addWidget(EditKat1, 1, 1);
    CheckBoxGora = new QCheckBox(QStringLiteral("Górny"));
    dg->addWidget(CheckBoxGora, 2, 0);
    EditKat2 = new QLineEdit(QStringLiteral("90"));
    dg->addWidget(EditKat2, 2, 1);
    cbDrd2 = new QComboBox;
    cbDrd2->addItems(kDrd);
    cbDrd2->setToolTip(QStringLiteral("Średnica górnego rurociągu dopływowego"));
    dg->addWidget(cbDrd2, 2, 2);
    EditRzDop2 = new QLineEdit;
    dg->addWidget(EditRzDop2, 2, 3);
    grid->addWidget(doplyw, 13, 0, 1, 4);
    WlaczKOP = new QPushButton(QStringLiteral("OPORY"));
    grid->addWidget(WlaczKOP, 13, 4);
    grid->addWidget(new QLabel(QStringLiteral("v. 4.2.1")), 13, 5);
    grid->setRowStretch(14, 1);
    grid->setColumnStretch(6, 1);
    BindDane();
    return page;
}

// In automatic mode the whole station is designed again. In manual mode the inflow height is
// refitted to the tank only if the caller asks, so edits that pass false leave the manual tank as
// it is.
void TPPS_SedvForm::AutoOrManual(bool manualRecalc)
{
    TPPS_SedvZad* task = Task();
    if (task->AutomatycznyDoborZbiornika)
        task->AutoDesign(true);
    else if (manualRecalc)
        task->FitHdopToZbiornik();
}

void TPPS_SedvForm::ComboChanged(QComboBox* combo, qint32 TPPS_SedvZad::*field)
{
    TPPS_SedvZad* task = Task();
    // Skips changes made while the window fills itself, an empty selection (index -1) and a choice
    // equal to the stored one, so that none of them counts as a user's edit.
    if (!task || IsUpdating() || combo->currentIndex() < 0 || combo->currentIndex() == task->*field)
        return;
    task->*field = combo->currentIndex();
    Committed();
}

void TPPS_SedvForm::BindDane()
{
    // Exactly one of base and own must be given; the other is nullptr, and base wins when set. The
    // lambdas ask for Task() on each call instead of holding a task pointer.
    const auto bind = [this](QLineEdit* e, double TPP_Zad::*base, double TPPS_SedvZad::*own, int decimals,
                             std::function<void()> followUp) {
        edits_.Bind(
            e,
            [this, base, own] { return base ? Task()->*base : Task()->*own; },
            [this, base, own](double v) { (base ? Task()->*base : Task()->*own) = v; }, decimals, std::move(followUp),
            [this] { Committed(); });
    };
    const auto autoOnly = [this] { AutoOrManual(false); };
    const auto autoOrManual = [this] { AutoOrManual(true); };
    // Refits without testing for automatic mode. The edits that use it are disabled in that mode
    // by UpdateEditStates.
    const auto manual = [this] { Task()->FitHdopToZbiornik(); };
    bind(Qs, &TPP_Zad::Qs, nullptr, 2, autoOnly);
    bind(Rz_terenu, &TPP_Zad::Rz_terenu, nullptr, 2, autoOrManual);
    bind(Rz_dopl, &TPP_Zad::Rz_dopl, nullptr, 2, autoOrManual);
    bind(Rz_tlocz, &TPP_Zad::Rz_tlocz, nullptr, 2, autoOrManual);
    bind(Rz_kol, &TPP_Zad::Rz_kolt, nullptr, 2, autoOnly);
    bind(Pzt, &TPP_Zad::Pzt, nullptr, 3, autoOnly);
    bind(HAlarm, nullptr, &TPPS_SedvZad::Halarm, 2, manual);
    bind(HRet, &TPP_Zad::HRet, nullptr, 2, manual);
    bind(H2Edit, nullptr, &TPPS_SedvZad::H2, 2, manual);
    bind(HZbior, &TPP_Zad::Hzb, nullptr, 2, manual);
    // Remembers the height entered by hand, which DialogZbiornik puts back into Hdop when another
    // tank is chosen.
    bind(EditHnapl, nullptr, &TPPS_SedvZad::Hdop, 2, [this] { Task()->HdopRecz = Task()->Hdop; });
    // The inflow and the upper level stay put, so the heights on both sides of the alarm level
    // change. With Rz_dopl 100.00, Rz_max 99.20 and a new Rz_alarm of 99.50, Hdop becomes 0.50 and
    // Halarm 0.30.
    bind(EditRzAlarm, nullptr, &TPPS_SedvZad::Rz_alarm, 2, [this] {
        Task()->Hdop = Task()->Rz_dopl - Task()->Rz_alarm;
        Task()->Halarm = Task()->Rz_alarm - Task()->Rz_max;
    });
    // The upper level divides Halarm from HRet: raising it by 0.10 takes 0.10 from the first and
    // adds it to the second.
    bind(Rz_max, &TPP_Zad::Rz_max, nullptr, 2, [this] {
        Task()->Halarm = Task()->Rz_alarm - Task()->Rz_max;
        Task()->HRet = Task()->Rz_max - Task()->Rz_min;
    });
    bind(Rz_min, &TPP_Zad::Rz_min, nullptr, 2, [this] { Task()->HRet = Task()->Rz_max - Task()->Rz_min; });
    // The other heights are kept and Hdop takes up the difference. For an inflow at 100.00, a
    // bottom at 97.00 and heights of 0.50, 1.00 and 0.30, Hdop is 100.00 - 98.80 = 1.20. It can go
    // below zero, which UpdateEditStates marks red.
    bind(Rz_dna, &TPP_Zad::Rz_dna, nullptr, 2, [this] {
        TPPS_SedvZad* t = Task();
        t->Hdop = t->Rz_dopl - (t->Rz_dna + t->GetHmin() + t->HRet + t->Halarm);
    });
    bind(EditQwp, &TPP_Zad::Qwp, nullptr, 2, nullptr);
    bind(EditRzDop2, nullptr, &TPPS_SedvZad::Rz_dopl2, 2, autoOnly);
    // Hmin and Qw are reached through getters and setters, not plain fields, so they cannot use
    // the bind helper.
    edits_.Bind(
        Hmin, [this] { return Task()->GetHmin(); }, [this](double v) { Task()->SetHmin(v); }, 2, manual,
        [this] { Committed(); });
    edits_.Bind(
        EditQw, [this] { return Task()->GetQw(); }, [this](double v) { Task()->SetQw(v); }, 2, nullptr,
        [this] { Committed(); });
    edits_.Bind(Hw, [this] { return Task()->GetHw(); }, [](double) {}, 2, nullptr, nullptr);
    edits_.Bind(HstEdit, [this] { return Task()->GetHst(); }, [](double) {}, 2, nullptr, nullptr);
    edits_.Bind(Hg, [this] { return Task()->GetHg(); }, [](double) {}, 2, nullptr, nullptr);
    edits_.Bind(ZamarzEdit, [this] { return Task()->Rz_terenu - Task()->Rz_tlocz; }, [](double) {}, 2, nullptr,
                nullptr);
    edits_.Bind(H_TN_Edit, [this] { return Task()->Rz_tlocz - Task()->Rz_alarm; }, [](double) {}, 2, nullptr,
                nullptr);
    connect(ComboDrd, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { ComboChanged(ComboDrd, &TPPS_SedvZad::TypDrd); });
    connect(cbDrd2, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { ComboChanged(cbDrd2, &TPPS_SedvZad::TypDrd2); });
    connect(ComboDrt, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { ComboChanged(ComboDrt, &TPPS_SedvZad::TypDrt); });
    // The clicked signal comes from the user only; setChecked called by the program does not raise
    // it, so no IsUpdating test is needed.
    connect(CheckBoxGora, &QCheckBox::clicked, this, [this](bool on) {
        Task()->CzyDopl2 = on;
        Committed();
    });
    // Angles keep whole degrees (halves to the even neighbour).
    const auto angle = [this](QLineEdit* e, double TPPS_SedvZad::*field) {
        // The signal also comes when the edit merely loses focus, hence the comparison with the
        // stored angle. With the default rounding mode 22.5 gives 22 and 23.5 gives 24.
        connect(e, &QLineEdit::editingFinished, this, [this, e, field] {
            bool ok = false;
            const double a = QLocale().toDouble(e->text(), &ok);
            if (!ok || IsUpdating() || std::nearbyint(a) == Task()->*field)
                return;
            Task()->*field = std::nearbyint(a);
            Committed();
        });
    };
    angle(EditKat1, &TPPS_SedvZad::KatNapl_1);
    angle(EditKat2, &TPPS_SedvZad::KatNapl_2);
    connect(WlaczKOP, &QPushButton::clicked, this, [this] {
        TPPS_SedvZad* t = Task();
        if (t->Qwp <= 0)
            return;
        TKopZad* kop = t->GetKopTlocz();
        // Qwp is in m3/h and is passed on per second: 36 becomes 0.01.
        kop->SetQ(t->Qwp / 3600);
        if (auto* w = qobject_cast<QWidget*>(kop->GetForm())) {
            // Modality has to be set before show to take effect. The call to show returns at once,
            // so nothing here waits for the window to close.
            w->setWindowModality(Qt::ApplicationModal);
            w->show();
        }
    });
}

// Works in two passes: the first sets the enabled state and the base colour of the edits, the
// second paints red over it where a value is out of range. Swapping them would erase the warnings.
void TPPS_SedvForm::UpdateEditStates()
{
    TPPS_SedvZad* t = Task();
    const bool automatic = t->AutomatycznyDoborZbiornika;
    // For tank codes with these two prefixes the elevations and the inflow height stay locked even
    // in manual mode.
    const bool ring = t->TypZbStr.startsWith(QLatin1String("ZelBB")) || t->TypZbStr.startsWith(QLatin1String("ZelBS"));
    for (QLineEdit* e : {EditHnapl, Rz_dna, Rz_min, Rz_max, EditRzAlarm})
        Editable(e, !automatic && !ring);
    Editable(HZbior, false);
    for (QLineEdit* e : {HAlarm, HRet, H2Edit, EditQwp, EditQw})
        Editable(e, !automatic);
    // Once a pump is selected, the minimum level can no longer be typed in.
    Editable(Hmin, !automatic && !t->GetSelectedPompa());
    Hw->setEnabled(false);
    Colour(Hw, Aqua());
    const QColor red(255, 0, 0);
    // Only ever adds red to the edit, relying on the base colour set above, but sets the label
    // both ways, since nothing else here resets it.
    const auto warn = [&](QLineEdit* e, QLabel* label, bool bad) {
        if (bad)
            Colour(e, red);
        if (label)
            Colour(label, bad ? red : Aqua());
    };
    warn(EditHnapl, LabZbHdopl, t->Hdop < 0);
    warn(HAlarm, LabZbHalarm, t->Halarm < SedvRules::HAlarmAuto);
    warn(HRet, LabZbHret, t->HRet < SedvRules::HRetMin);
    warn(HZbior, LabZbHZb, t->Hzb < 0 || t->Hzb > t->HzbMax);
    warn(Hmin, nullptr, t->GetHmin() < t->GetHMinZalecane());
    warn(Hw, nullptr, t->GetHw() <= 0);
    warn(EditQwp, nullptr, t->Qwp <= 0);
    warn(EditQw, nullptr, t->GetQw() <= 0);
    // The 0.0001 keeps rounding errors from raising the warning at the limit itself. With a frost
    // depth of 1.20, a pipe 1.20 below ground stays quiet and one at 1.10 shows the edit.
    ZamarzEdit->setVisible(t->Rz_terenu - t->Rz_tlocz + 0.0001 < t->SedvHZamarzania);
    H_TN_Edit->setVisible(t->Rz_tlocz - t->Rz_alarm + 0.0001 < t->GetH_rurTN());
}
