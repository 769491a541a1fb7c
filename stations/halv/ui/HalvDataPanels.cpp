// The pull-out panels of the Halv data tab: risers, inflows, settings.
#include "HalvDataTab.h"

#include "HalvSection.h"
#include "HalvTables.h"
#include "HalvValueRows.h"
#include "InflowPlan.h"
#include "NumberEdit.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "PullOutPanel.h"
#include "RuraDop.h"
#include "StationRoutines.h"
#include "StationUiRoutines.h"
#include "SysUtils.h"

#include <algorithm>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Z = TPPS_HalvZad;

// Riser diameters in mm. The position in this array is also the radio button's id and the index
// into RiserButtons, RiserVelocity and RiserLoss, and the number becomes part of TypPioStr
// ("Pion100"). The loops over the risers count to 8, and RefreshRisers treats positions 0 and 7 as
// the smallest and the largest, so the order must stay ascending.
const int kRisers[] = {40, 50, 65, 80, 100, 150, 200, 250};

// Impeller and liquid kinds with the search keys they require ("" none).
struct TKind {
    const char* caption;
    const char* key;
};
// The row number becomes the button id in KindGroup and is used by KeyOf to find the key again, so
// captions and keys must stay paired. Row 0 is the one checked at the start.
const TKind kImpellers[] = {{"Dowolny", ""},         {"Vortex", "vor"},       {"1 - kanałowy", "1kan"},
                  {"2 - kanałowy", "2kan"}, {"3 - kanałowy", "3kan"}, {"z rozdrabniaczem", "roz"}},
  kLiquids[] = {{"Dowolna", ""},
                {"Scieko komunalne", "sck"},
                {"Ścieki deszczowe", "scb"},
                {"Ścieki agresywne", "sca"},
                {"Ścieki przemysłowe", "scp"},
                {"Ścieki domowe", "scd"},
                {"Woda brudna i drenażowa", "bru"}};

// N is deduced from the array, so a row added to a table gets its button without any other change.
// The ids equal the row numbers, which KeyOf relies on.
template <size_t N>
QButtonGroup* KindGroup(QVBoxLayout* into, QWidget* parent, const char* title, const TKind (&kinds)[N])
{
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    auto* l = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (size_t i = 0; i < N; ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(kinds[i].caption), box);
        l->addWidget(radio);
        group->addButton(radio, int(i));
    }
    group->button(0)->setChecked(true);
    into->addWidget(box);
    return group;
}

// Turns the checked button into the list of search keys the task takes. Button 1 of the impellers
// gives {"vor"}; no checked button (id -1) or an empty key gives an empty list, not a list holding
// one empty string.
QStringList KeyOf(const QButtonGroup* group, const TKind* kinds)
{
    const int id = group->checkedId();
    const QString key = QString::fromLatin1(id < 0 ? "" : kinds[id].key);
    return key.isEmpty() ? QStringList() : QStringList{key};
}

} // namespace

// Needs Section to exist already, since its last step moves it. Panels are created first and
// placed afterwards, because each position depends on the size of what was placed before it.
void THalvDataTab::CreatePanels(QWidget* host)
{
    panPionyDost = new TPullOutPanel(QStringLiteral("panPionyDost"), QStringLiteral("Piony tłoczne"),
                                     QStringLiteral("Piony"), host);
    panPionyDost->Content()->addWidget(CreateRisers(panPionyDost));
    PanDoplyw = new TPullOutPanel(QStringLiteral("PanDoplyw"), QStringLiteral("Dopływy"), QStringLiteral("Dopływ"), host);
    PanDoplyw->Content()->addWidget(CreateInflows(PanDoplyw));
    PanNastawy = new TPullOutPanel(QStringLiteral("PanNastawy"), QString(), QStringLiteral("Nastawy"), host);
    auto* settings = new QHBoxLayout;
    settings->addWidget(CreateSettings(PanNastawy));
    settings->addWidget(CreateKinds(PanNastawy));
    PanNastawy->Content()->addLayout(settings);
    // Hidden, a panel leaves only its toggle button in sight: the three
    // buttons in a row over the section, each clear of the others.
    const struct {
        TPullOutPanel* panel;
        QPoint hidden;
    } hiding[] = {{panPionyDost, {-220, -73}}, {PanDoplyw, {-160, -309}}, {PanNastawy, {-275, -145}}};
    // spot is the x at which the next hidden panel's button starts. QRect::right() is the last
    // pixel inside the rectangle, so adding 5 leaves four free pixels: a button covering 2 to 61
    // puts the next one at 66.
    int spot = 2;
    for (const auto& h : hiding) {
        h.panel->SetHiddenPlace(h.hidden, {spot, 2});
        spot = h.panel->HiddenButtonRect().right() + 5;
    }
    panPionyDost->move(757, 0);
    // The inflows go below the risers.
    PanDoplyw->move(757, std::max(300, panPionyDost->geometry().bottom() + 4));
    // The settings start out of the section's way; the section starts below
    // the row of toggle buttons.
    PanNastawy->Toggle();
    Section->move(Section->x(), PanNastawy->HiddenButtonRect().bottom() + 3);
}

// Each panel flips from its own state. After CreatePanels the settings panel has been toggled once
// and the other two have not, so a call swaps them instead of bringing all three to the same
// state.
void THalvDataTab::TogglePanels()
{
    for (TPullOutPanel* p : {panPionyDost, PanDoplyw, PanNastawy})
        p->Toggle();
}

QWidget* THalvDataTab::CreateSettings(QWidget* page)
{
    auto* panel = new QWidget(page);
    auto* layout = new QVBoxLayout(panel);
    // A radio button with, where it has one, the small picture that checks it.
    const auto option = [this](QGridLayout* l, int row, QRadioButton*& radio, const char* caption, const char* icon) {
        // radio is a reference to the tab's member pointer, so creating the button here also fills
        // RadioStudnia, RadioLewar and the others.
        radio = new QRadioButton(QString::fromUtf8(caption), l->parentWidget());
        l->addWidget(radio, row, 0);
        if (!icon)
            return;
        auto* picture = new QLabel(l->parentWidget());
        picture->setObjectName(QString::fromLatin1(icon));
        picture->setFixedSize(24, 24);
        picture->setScaledContents(true);
        LoadProducerImage(picture, QString::fromLatin1(icon), QStringLiteral("Halv"));
        picture->installEventFilter(this);
        // The pair lets eventFilter find the radio button that belongs to a pressed picture;
        // without the entry the filter would see the press but have nothing to check.
        smallPictures_.push_back({picture, radio});
        l->addWidget(picture, row, 1);
    };
    const auto group = [&](const char* title, QRadioButton*& a, const char* ca, const char* ia, QRadioButton*& b,
                           const char* cb, const char* ib) {
        // Radio buttons exclude each other among those with the same parent. A box of its own for
        // each pair keeps the three choices independent.
        auto* box = new QGroupBox(QString::fromUtf8(title), panel);
        auto* l = new QGridLayout(box);
        option(l, 0, a, ca, ia);
        option(l, 1, b, cb, ib);
        layout->addWidget(box);
    };
    group("Przyłącze", RadioStudnia, "Do studzienki", "ico_studzienka.bmp", RadioRurociag, "Do rurociągu",
          "ico_kolektor.bmp");
    group("Rurociąg tłoczeny", RadioProsty, "Prosty", "ico_prosty.bmp", RadioLewar, "Z lewarem", "ico_lewar.bmp");
    group("Położenie", RadioTeren, "Poza jezdnią", nullptr, RadioJezdnia, "W jezdni", nullptr);
    layout->addStretch();
    // The defaults are checked before the signals are connected, so building the tab does not
    // write them into a task.
    RadioStudnia->setChecked(true);
    RadioProsty->setChecked(true);
    RadioTeren->setChecked(true);
    // One button of each pair is connected: toggled reports both its checking and its unchecking,
    // so choosing RadioRurociag arrives here as on = false. Connecting both buttons would run the
    // change twice.
    connect(RadioStudnia, &QRadioButton::toggled, this, [this](bool on) {
        Settings([on](Z& z) {
            z.CzyStudnia = on;
            // A connection to a well clears the collector pressure, whose edit RefreshStates hides
            // in that case; otherwise a pressure no longer in sight would stay in the task.
            if (on)
                z.Pzt = 0;
        });
    });
    connect(RadioLewar, &QRadioButton::toggled, this,
            [this](bool on) { Settings([on](Z& z) { z.CzyLewar = on; }); });
    // RoadPosition reads the button itself, so the signal's value is not passed on.
    connect(RadioTeren, &QRadioButton::toggled, this, [this](bool) { RoadPosition(); });
    return panel;
}

QWidget* THalvDataTab::CreateKinds(QWidget* page)
{
    auto* panel = new QWidget(page);
    auto* layout = new QVBoxLayout(panel);
    Wirnik = KindGroup(layout, panel, "Wirnik", kImpellers);
    Ciecz = KindGroup(layout, panel, "Ciecz pompowana", kLiquids);
    layout->addStretch();
    // idClicked comes from the user's click and not from setChecked, so these handlers do not need
    // the Refreshing test that the toggled handlers have.
    connect(Wirnik, &QButtonGroup::idClicked, this, &THalvDataTab::ApplyImpellerKind);
    connect(Ciecz, &QButtonGroup::idClicked, this, &THalvDataTab::ApplyLiquidKind);
    return panel;
}

void THalvDataTab::ApplyImpellerKind()
{
    if (!form_->HasLiveTask())
        return;
    // The whole key list is replaced, so a new choice does not add to the previous one, and a
    // choice without a key clears it.
    form_->GetHalvZad()->SetKonstrukcje(KeyOf(Wirnik, kImpellers));
    form_->RefreshView();
}

void THalvDataTab::ApplyLiquidKind()
{
    if (form_->HasLiveTask())
        form_->GetHalvZad()->SetZastosowania(KeyOf(Ciecz, kLiquids));
}

// Runs one change on the task and shows the result. Refresh sets the radio buttons with
// setChecked, which emits toggled again; without the Refreshing test that would write into the
// task and start another refresh from within the first.
void THalvDataTab::Settings(const std::function<void(Z&)>& change)
{
    if (form_->Refreshing || !form_->HasLiveTask())
        return;
    change(*form_->GetHalvZad());
    form_->RefreshView();
}

// Moves the station between open ground and a road. The cover height H2 becomes 0.2 m above the
// ground or 0.12 m below it, and the tank then follows either by a new automatic design or by
// recalculating the levels of the manual one.
void THalvDataTab::RoadPosition()
{
    if (form_->Refreshing || !form_->HasLiveTask())
        return;
    Z& z = *form_->GetHalvZad();
    // Both values are read before SetH2 changes the task, since the concrete tank's correction
    // below needs the old ones.
    const double oldHdop = z.Hdop, oldH2 = z.GetH2();
    z.CzyTeren = RadioTeren->isChecked();
    z.SetH2(z.CzyTeren ? 0.2 : -0.12);
    if (z.AutomatycznyDoborZbiornika) {
        z.ClearResults();
        z.AutoDesign();
    } else {
        // A concrete tank keeps the sum of Hdop and H2, so what the cover loses in height the
        // inflow height gains. With Hdop 1.5 and H2 going from 0.2 to -0.12, Hdop becomes 1.5 +
        // 0.12 + 0.2 = 1.82, and the sum stays 1.7.
        if (z.TypZbStr.startsWith(QLatin1String("Bet")))
            z.Hdop = oldHdop - z.GetH2() + oldH2;
        // The levels come first, so that the tank is rebuilt from the new ones.
        z.RecalcLevels();
        z.RebuildTank();
    }
    form_->RefreshView();
}

QWidget* THalvDataTab::CreateRisers(QWidget* page)
{
    auto* box = new QWidget(page);
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Średnica\n[ mm ]"), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Prędkość\n[ m/s ]"), box), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Opory\n[ m ]"), box), 0, 2);
    auto* group = new QButtonGroup(box);
    // The loop variable is captured by value, so each button keeps its own index for RiserClicked.
    // The clicked signal is used because RefreshRisers checks buttons from code, which emits
    // toggled but not clicked.
    for (int i = 0; i < 8; ++i) {
        auto* radio = new QRadioButton(QStringLiteral("Pion %1").arg(kRisers[i]), box);
        radio->setObjectName(QStringLiteral("RBut%1").arg(kRisers[i]));
        auto* v = new QLabel(box);
        auto* h = new QLabel(box);
        // Lets the label paint its background, which RefreshRisers colours to show whether the
        // velocity is within the limits.
        v->setAutoFillBackground(true);
        grid->addWidget(radio, i + 1, 0);
        grid->addWidget(v, i + 1, 1);
        grid->addWidget(h, i + 1, 2);
        group->addButton(radio, i);
        RiserButtons.push_back(radio);
        RiserVelocity.push_back(v);
        RiserLoss.push_back(h);
        connect(radio, &QRadioButton::clicked, this, [this, i] { RiserClicked(i); });
    }
    auto* limits = new QVBoxLayout;
    limits->addWidget(new QLabel(QStringLiteral("Zalecane\nprędkości"), box));
    const struct {
        const char* name;
        const char* side;
        double v;
    } kLimits[] = {{"LabPionMin", "min", kHalvRiserVMin}, {"LabPionMax", "max", kHalvRiserVMax}};
    for (const auto& l : kLimits) {
        auto* label = new QLabel(QStringLiteral("%1 = %2 [m/s]").arg(QLatin1String(l.side), FormatFloat("0.0", l.v)), box);
        label->setObjectName(QLatin1String(l.name));
        limits->addWidget(label);
    }
    limits->addStretch();
    // The recommended limits stand in a fourth column beside the eight riser rows, below the
    // heading row.
    grid->addLayout(limits, 1, 3, 8, 1);
    return box;
}

void THalvDataTab::RiserClicked(int index)
{
    if (form_->Refreshing || !form_->HasLiveTask())
        return;
    Z& z = *form_->GetHalvZad();
    // The text must be built exactly as in RefreshRisers, which finds the chosen button by
    // comparing it: index 4 gives "Pion100".
    z.TypPioStr = QStringLiteral("Pion%1").arg(kRisers[index]);
    z.Update();
    form_->RefreshView();
}

// Lays out the plan picture over a table with one row for each inflow. Array index 0 is the first
// inflow throughout, while captions and object names count from 1, so EditKat[1] is named
// "EditKat2".
QWidget* THalvDataTab::CreateInflows(QWidget* page)
{
    auto* box = new QWidget(page);
    auto* grid = new QGridLayout(box);
    Plan = new TInflowPlan(box);
    LoadProducerBitmap(Plan->Background, QStringLiteral("DoplywPodKatem.bmp"), QStringLiteral("Halv"));
    grid->addWidget(Plan, 0, 0, 1, 4);
    const char* heads[] = {"", "Kąt", "Średnica", "Rzędna"};
    for (int c = 1; c < 4; ++c)
        grid->addWidget(new QLabel(QString::fromUtf8(heads[c]), box), 1, c);
    const char* colours[] = {"blue", "#c0a000", "red"};
    for (int i = 0; i < 3; ++i) {
        CheckDopl[i] = new QCheckBox(QStringLiteral("Dopływ %1").arg(i + 1), box);
        CheckDopl[i]->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(colours[i])));
        EditKat[i] = new QLineEdit(box);
        EditKat[i]->setObjectName(QStringLiteral("EditKat%1").arg(i + 1));
        // The first inflow's diameter is chosen on the section: here it is shown only.
        QWidget* diameter;
        // The first inflow gets an edit in place of a combo box, so cbDrd[0] is not created here
        // and the code that uses the combo boxes skips index 0.
        if (i == 0) {
            diameter = EditDrd1 = new QLineEdit(box);
            EditDrd1->setObjectName(QStringLiteral("EditDrd1"));
            EditDrd1->setEnabled(false);
        } else {
            diameter = cbDrd[i] = new QComboBox(box);
            cbDrd[i]->setObjectName(QStringLiteral("cbDrd%1").arg(i + 1));
            // The task stores the position in this list, not the diameter: item 1 means 200 mm.
            // Reordering the list would change the meaning of stored items. The list is filled
            // before the signal is connected, so filling it does not call InflowExit.
            for (int d : {160, 200, 250, 315, 400, 500, 630})
                cbDrd[i]->addItem(QString::number(d));
        }
        EditRzDop[i] = new QLineEdit(box);
        EditRzDop[i]->setObjectName(QStringLiteral("EditRzDop%1").arg(i + 1));
        SetNumberField(EditKat[i], {QStringLiteral("Kąt dopływu %1 [°]").arg(i + 1), -FieldRange::kAngle,
                                    FieldRange::kAngle});
        SetNumberField(EditRzDop[i], {QStringLiteral("Rzędna dopływu %1 [m]").arg(i + 1), -FieldRange::kOrdinate,
                                      FieldRange::kOrdinate});
        for (QWidget* w : {static_cast<QWidget*>(EditKat[i]), diameter, static_cast<QWidget*>(EditRzDop[i])})
            w->setMaximumWidth(56);
        WidenForNumberField(EditRzDop[i]);
        grid->addWidget(CheckDopl[i], i + 2, 0);
        grid->addWidget(EditKat[i], i + 2, 1);
        grid->addWidget(diameter, i + 2, 2);
        grid->addWidget(EditRzDop[i], i + 2, 3);
        connect(EditKat[i], &QLineEdit::editingFinished, this, [this, i] { AngleExit(i); });
        // The first inflow's elevation cannot be edited here, so just its angle has a handler.
        if (i > 0) {
            connect(EditRzDop[i], &QLineEdit::editingFinished, this, [this, i] { InflowExit(i); });
            connect(cbDrd[i], &QComboBox::currentIndexChanged, this, [this, i] { InflowExit(i); });
        }
    }
    // The first inflow is part of every station: its box is checked and locked, and RefreshInflows
    // treats it as active without asking the task.
    CheckDopl[0]->setChecked(true);
    CheckDopl[0]->setEnabled(false);
    EditRzDop[0]->setEnabled(false);
    // clicked is emitted for the user's action alone, so the setChecked calls in RefreshInflows do
    // not come back here.
    for (int i = 1; i < 3; ++i)
        connect(CheckDopl[i], &QCheckBox::clicked, this, [this, i](bool on) {
            if (form_->Refreshing || !form_->HasLiveTask())
                return;
            (i == 1 ? form_->GetHalvZad()->CzyDopl2 : form_->GetHalvZad()->CzyDopl3) = on;
            form_->GetHalvZad()->Update();
            form_->RefreshView();
        });
    // During a drag the angle goes into the task and its edit, without Update or a full refresh.
    // The angle is rounded to whole degrees, as the task holds integers: 44.6 is stored as 45.
    Plan->AngleDragged = [this](int pipe, double angle) {
        if (!form_->HasLiveTask())
            return;
        Z& z = *form_->GetHalvZad();
        qint32* kat[] = {&z.Kat1, &z.Kat2, &z.Kat3};
        *kat[pipe] = qRound(angle);
        // The stored angle and the displayed one can differ in form; InflowAngleShown converts for
        // display and InflowAngleStored, in AngleExit, converts what was typed.
        EditKat[pipe]->setText(QString::number(InflowAngleShown(*kat[pipe])));
    };
    return box;
}

void THalvDataTab::AngleExit(int pipe)
{
    if (form_->Refreshing || !form_->HasLiveTask())
        return;
    double typed = 0;
    // A rejected entry leaves the task and the plan as they were.
    if (!AcceptNumberEdit(EditKat[pipe], typed))
        return;
    Z& z = *form_->GetHalvZad();
    qint32* kat[] = {&z.Kat1, &z.Kat2, &z.Kat3};
    *kat[pipe] = InflowAngleStored(typed);
    // The plan is given the stored angle, not the typed one, so the drawing agrees with the task.
    Plan->Pipe(pipe).SetAngle(*kat[pipe]);
    form_->RefreshView();
}

// Diameter or elevation of inflow 2 or 3: stored when changed, no refresh.
void THalvDataTab::InflowExit(int pipe)
{
    // RefreshInflows sets the combo boxes from code, which emits currentIndexChanged; the
    // Refreshing test stops that from being stored as a choice.
    if (form_->Refreshing || !form_->HasLiveTask())
        return;
    Z& z = *form_->GetHalvZad();
    // References to the task's own fields, so the assignments at the end write straight into
    // inflow 2 (pipe 1) or inflow 3 (pipe 2).
    qint32& item = pipe == 1 ? z.Drd2Item : z.Drd3Item;
    double& rz = pipe == 1 ? z.Rz_dopl2 : z.Rz_dopl3;
    double v = 0;
    if (!AcceptNumberEdit(EditRzDop[pipe], v))
        return;
    // The edit and the combo box share this handler, so both values are compared. Leaving the edit
    // without a change then costs no recalculation.
    if (!DiffersFromHeld(v, rz) && cbDrd[pipe]->currentIndex() == item)
        return;
    item = cbDrd[pipe]->currentIndex();
    rz = v;
    z.Update();
}

// Shows velocity and loss for the pump flow in each riser, so that the user can compare them
// before choosing, and checks the button of the one in use.
void THalvDataTab::RefreshRisers(Z& z)
{
    constexpr double vMin = kHalvRiserVMin, vMax = kHalvRiserVMax;
    // When TypPioStr matches none of the eight names, the last button, "Pion 250", is the one
    // checked.
    int checked = 7;
    for (int i = 0; i < 8; ++i) {
        const double v = HalvTables::Velocity(z.GetQw(), kRisers[i]);
        RiserVelocity[size_t(i)]->setText(FormatFloat("0.00", v));
        RiserLoss[size_t(i)]->setText(FormatFloat("0.00", Z::CalcRiserLoss(z.GetQw(), kRisers[i])));
        // The smallest riser is judged by the upper limit alone, as there is no smaller one to
        // raise a low velocity, and the largest by the lower limit alone, as there is no larger
        // one to reduce a high velocity.
        const bool ok = i == 0 ? v <= vMax : i == 7 ? v >= vMin : v >= vMin && v <= vMax;
        RiserVelocity[size_t(i)]->setStyleSheet(QStringLiteral("background: %1;").arg(ok ? "aqua" : "red"));
        if (z.TypPioStr == QStringLiteral("Pion%1").arg(kRisers[i]))
            checked = i;
    }
    RiserButtons[size_t(checked)]->setChecked(true);
}

// Copies the task's three inflows into the widgets. An inactive inflow keeps its values on show,
// but its fields are disabled.
void THalvDataTab::RefreshInflows(Z& z)
{
    CheckDopl[1]->setChecked(z.CzyDopl2);
    CheckDopl[2]->setChecked(z.CzyDopl3);
    const qint32 kat[] = {z.Kat1, z.Kat2, z.Kat3};
    const qint32 drd[] = {z.Drd1Item, z.Drd2Item, z.Drd3Item};
    const double rz[] = {z.Rz_dopl, z.Rz_dopl2, z.Rz_dopl3};
    const bool active[] = {true, z.CzyDopl2, z.CzyDopl3};
    for (int i = 0; i < 3; ++i) {
        EditKat[i]->setText(QString::number(InflowAngleShown(kat[i])));
        EditKat[i]->setEnabled(active[i]);
        ShowNumber(EditRzDop[i], rz[i], FormatFloat("0.00", rz[i]));
        if (i > 0) {
            // A negative item means there is no list position to show; the combo box then keeps
            // its current one, where setCurrentIndex(-1) would blank it.
            if (drd[i] >= 0)
                cbDrd[i]->setCurrentIndex(drd[i]);
            cbDrd[i]->setEnabled(active[i]);
            EditRzDop[i]->setEnabled(active[i]);
        }
        // The pipe under the mouse keeps the angle of the drag; a refresh at that moment would
        // otherwise pull it back to the stored whole degree.
        if (Plan->Dragged() != i)
            Plan->Pipe(i).Angle = kat[i];
    }
    // The diameter is held in metres and shown in millimetres with at least three digits: 0.2
    // becomes "200".
    EditDrd1->setText(FormatFloat("000", z.GetDrd1() * 1000));
    Plan->SetActive(z.CzyDopl2, z.CzyDopl3);
}
