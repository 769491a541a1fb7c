/*
 * Builds the Pelv window on top of the shared station window and keeps it in step with its task.
 * The constructor runs the shared Build() first and then renames widgets and adds the riser, the
 * third inflow and the two status bar menus. Input goes one way: a handler writes the value into
 * the task, then calls RefreshView or Committed. Display goes the other way: FillExtra, FillPopups
 * and FillWyniki copy the task into the widgets, so the task holds the state and a widget's text
 * is a view of it. In automatic design SetDesign and PipelineLossChanged clear the results before
 * they design the tank anew.
 */
#include "PPS_PelvForm.h"

#include "HelpContext.h"
#include "PelvLWlaczen.h"
#include "PPS_PelvSymul.h"
#include "StationResults.h"
#include "PPS_PelvRapU.h"
#include "FloatDigits.h"
#include "SysUtils.h"
#include "WholeText.h"

#include <cmath>

namespace {

// The pairing of task type and window class is made by constructing this object at program start.
// Nothing here refers to it by name, yet it has to stay.
const TZadFormRegistration<TPPS_PelvZad, TPPS_PelvForm> registerPelvForm;

// The duty rows from "Wydajność rzeczywista pompy" to "Koszt jednostkowy ".
constexpr int kDutyRows = 11;

// The tank picture's name stem of a tank type; empty for a type without one.
QString TankPictureStem(const QString& type)
{
    // These names must match the type strings in TankGroups letter for letter. A type added there
    // but not here leaves the sketch without a tank picture.
    static const QStringList pol{"Pol1000", "Pol1200", "Pol1500", "Pol2000"};
    static const QStringList stal{"Stal1200", "Stal1400", "Stal1600", "Stal1800", "Stal2000", "Stal2500"};
    // Pol1200 gives ZPelvPol and Stal1600 gives ZPelvSt. The comparison is exact and case
    // sensitive, so a type such as one starting with ZelBB falls through to the empty stem.
    return pol.contains(type) ? QStringLiteral("ZPelvPol") : stal.contains(type) ? QStringLiteral("ZPelvSt") : QString();
}

} // namespace

// Build() is called in this body because virtual calls made from here already reach this class's
// overrides, which they would not do from the base constructor. What follows it relies on the
// widgets and grids that Build() leaves behind.
TPPS_PelvForm::TPPS_PelvForm(QWidget* parent) : TSedvFamilyForm(parent)
{
    setObjectName(QStringLiteral("PPS_PelvForm"));
    // Set before Build() so that no later step can find it empty: calling an empty std::function
    // throws. Tests replace it after construction to collect the messages instead of facing a
    // modal box.
    ShowError = [this](const QString& text) { QMessageBox::critical(this, QStringLiteral("Błąd"), text); };
    Build();
    SetHelpContext(this, 661);
    PPS_PageControl->setTabText(PPS_PageControl->indexOf(ZbiornikPage), QStringLiteral("Zbiornk"));
    // The contexts do not rise evenly: the second tab has 664 and the third 663, the last two 669
    // and 668. The loop stops at the shorter of the two lists, so a tab inserted in the middle
    // shifts the help of those after it.
    const int tabContexts[] = {662, 664, 663, 665, 666, 667, 669, 668}; // in tab order
    for (int i = 0; i < PPS_PageControl->count() && i < int(std::size(tabContexts)); ++i)
        SetHelpContext(PPS_PageControl->widget(i), tabContexts[i]);
    // The three inflows by their numbers and the colours of their arrows.
    CheckBoxDolny->setText(QStringLiteral("Dolny 1"));
    // The object names change along with the captions, so findChild finds these boxes under the
    // new names.
    CheckBoxDolny->setObjectName(QStringLiteral("CheckBoxDol1"));
    CheckBoxGora->setText(QStringLiteral("Górny 2"));
    CheckBoxGora->setObjectName(QStringLiteral("CheckBoxGor2"));
    StationForm::Colour(CheckBoxGora, QColor(255, 255, 0), QColor(0, 0, 0));
    LKomunikatHZB->setText(QStringLiteral(" Przekroczona zalecana wysokość zbiornika"));
    LKomunikatHZB->setObjectName(QStringLiteral("LKomunikatHZB"));
    // The riser under the edits, the third inflow under the other two.
    DaneLeft->insertWidget(1, BuildExtra());
    // The two widgets returned are stored in the members by std::tie. The lambdas receive the task
    // as an argument rather than capturing it, so they hold no pointer that could outlive a task.
    std::tie(EditZbHdop3, ComboZbDrd3) = AddConnection(
        "Dopływ 3", "EditZbHdop3", "ComboZbDrd3", StationForm::kDrd, &TPPS_PelvZad::TypDrd3,
        [](const TPPS_PelvZad& t) { return t.GetHDoplywu3(); }, [](const TPPS_PelvZad& t) { return t.CzyDopl3; });
    BuildPopups();
    SetOwnSize(QSize(781, 572));
}

// Creates the menus of the first two status panels. Both are children of the window, which deletes
// them with itself.
void TPPS_PelvForm::BuildPopups()
{
    // The caption arrives as a UTF-8 literal, hence fromUtf8. The member function pointer lets one
    // helper connect all four entries.
    const auto item = [this](QMenu* menu, const char* caption, void (TPPS_PelvForm::*click)()) {
        QAction* a = menu->addAction(QString::fromUtf8(caption), this, click);
        a->setCheckable(true);
        return a;
    };
    PopupMenuDobor = new QMenu(this);
    PopupMenuDobor->setObjectName(QStringLiteral("PopupMenuDobor"));
    PopItemAutomat = item(PopupMenuDobor, "Dobór automatyczny", &TPPS_PelvForm::PopItemAutomatClick);
    PopItemReczny = item(PopupMenuDobor, "Dobór ręczny", &TPPS_PelvForm::PopItemRecznyClick);
    PopupMenuAlgorytm = new QMenu(this);
    PopupMenuAlgorytm->setObjectName(QStringLiteral("PopupMenuAlgorytm"));
    PopItemBezpieczny = item(PopupMenuAlgorytm, "Algorytm BEZPIECZNY", &TPPS_PelvForm::PopItemBezpiecznyClick);
    PopItemOptymalny = item(PopupMenuAlgorytm, "Algorytm OPTYMALNY", &TPPS_PelvForm::PopItemOptymalnyClick);
}

// The result tells whether the panel belongs to this window, not whether a menu was shown. Panels
// 0 and 1 give true, higher ones false. Panel 1 reads the task, so a task must be set by then.
bool TPPS_PelvForm::StatusPopup(int panel)
{
    if (panel > 1)
        return false;
    // The algorithm matters only to automatic design, so in manual design panel 1 has no menu and
    // the click is taken without effect.
    QMenu* menu = panel == 0 ? PopupMenuDobor : GetTask()->AutomatycznyDoborZbiornika ? PopupMenuAlgorytm : nullptr;
    if (!menu)
        return true;
    QLabel* label = StatusPanels[size_t(panel)];
    // exec blocks until the menu closes, so the panel looks pressed for as long as its menu is
    // open.
    label->setFrameShadow(QFrame::Sunken);
    menu->exec(QCursor::pos());
    label->setFrameShadow(QFrame::Raised);
    return true;
}

// All four menu entries end here. With manual design and CzyBezpieczny true, the automatic entry
// gives (true, true): one flag differs, so the tank is designed anew. Choosing it again finds both
// flags equal and returns before any results are cleared.
void TPPS_PelvForm::SetDesign(bool automatic, bool safe)
{
    TPPS_PelvZad* t = GetTask();
    if (!t || (t->AutomatycznyDoborZbiornika == automatic && t->CzyBezpieczny == safe))
        return;
    // Both flags are stored before AutoDesign runs, so the task already holds the new choice
    // during the design. Going to manual skips the redesign and starts from the tank as it stands.
    t->AutomatycznyDoborZbiornika = automatic;
    t->CzyBezpieczny = safe;
    if (automatic) {
        t->ClearResults();
        t->AutoDesign(true);
    }
    Committed();
}

// Each pair is set from one flag and its negation, so after this exactly one entry of a pair is
// ticked. The task must exist.
void TPPS_PelvForm::FillPopups()
{
    const TPPS_PelvZad* t = GetTask();
    PopItemAutomat->setChecked(t->AutomatycznyDoborZbiornika);
    PopItemReczny->setChecked(!t->AutomatycznyDoborZbiornika);
    PopItemBezpieczny->setChecked(t->CzyBezpieczny);
    PopItemOptymalny->setChecked(!t->CzyBezpieczny);
    for (int panel : {0, 1})
        StatusPanels[size_t(panel)]->setFrameShadow(QFrame::Raised);
}

// Returns the riser box for the constructor to place, but also puts widgets straight into
// DoplywGrid and DaneGrid, which Build() must have made by then. The widgets are created without a
// parent and get one from the layout they join.
QWidget* TPPS_PelvForm::BuildExtra()
{
    auto* box = new QGroupBox(QStringLiteral("Tłoczenie"));
    box->setObjectName(QStringLiteral("PanelDanTlocz"));
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel(QStringLiteral("Element")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Ilość")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Prędkość")), 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Opory")), 0, 4);
    CBoxPion = new QComboBox;
    CBoxPion->setObjectName(QStringLiteral("CBoxPion"));
    CBoxPion->addItems({"Pion 50", "Pion 65", "Pion 80", "Pion 100", "Pion 125", "< bez pionu >"});
    auto* pion = new QLabel(QStringLiteral("Pion"));
    pion->setBuddy(CBoxPion);
    g->addWidget(pion, 1, 0);
    g->addWidget(CBoxPion, 1, 1);
    // Creates a read-only edit, stores it in the member passed by reference and places it in row 1
    // with its unit below in row 2. The captures by reference are fine because the helper is used
    // only while this method runs.
    const auto shown = [&](QLineEdit*& e, const char* name, int col, const char* hint, const char* unit) {
        e = new QLineEdit;
        e->setObjectName(QLatin1String(name));
        e->setReadOnly(true);
        e->setToolTip(QString::fromUtf8(hint));
        StationForm::Colour(e, StationForm::Aqua());
        g->addWidget(e, 1, col);
        g->addWidget(new QLabel(QString::fromUtf8(unit)), 2, col);
    };
    shown(EditPionIlosc, "EditPionIlosc", 2, "Liczba pracujących pionów", "[ m - szt.]");
    shown(EditPionPred, "EditPionPred", 3, "", "[ m/s ]");
    shown(EditPionOpor, "EditPionOpor", 4, "", "[ m ]");
    // The riser's velocity and loss whole up to five places before the
    // decimal separator (the flows a user may type reach that far).
    for (QLineEdit* e : {EditPionPred, EditPionOpor})
        e->setMinimumWidth(EditWidthFor(e, FormatFloat(QStringLiteral("0.00"), 99999.99)));
    // The third inflow is a row of "Dopływ", under the other two.
    CheckBoxGor3 = new QCheckBox(QStringLiteral("Górny 3"));
    CheckBoxGor3->setObjectName(QStringLiteral("CheckBoxGor3"));
    StationForm::Colour(CheckBoxGor3, QColor(0, 255, 0), QColor(0, 0, 0));
    DoplywGrid->addWidget(CheckBoxGor3, 3, 0);
    // The text stands until FillExtra writes the task's KatNapl_3 over it.
    EditKat3 = new QLineEdit(QStringLiteral("270"));
    EditKat3->setObjectName(QStringLiteral("EditKat3"));
    DoplywGrid->addWidget(EditKat3, 3, 1);
    cbDrd3 = new QComboBox;
    cbDrd3->setObjectName(QStringLiteral("cbDrd3"));
    cbDrd3->addItems(StationForm::kDrd);
    DoplywGrid->addWidget(cbDrd3, 3, 2);
    EditRzDop3 = new QLineEdit;
    EditRzDop3->setObjectName(QStringLiteral("EditRzDop3"));
    DoplywGrid->addWidget(EditRzDop3, 3, 3);
    labZaMalaSrednicaZb = new QLabel(QStringLiteral("Za mała średnica zbiornika"));
    LabOstrzSrednic = new QLabel(QStringLiteral("Średnica pionu niezgodna ze średnicą króćca pompy"));
    for (QLabel* l : {labZaMalaSrednicaZb, LabOstrzSrednic}) {
        l->setStyleSheet(QStringLiteral("color: red;"));
        // rowCount() is read anew on each pass. Rows 0 to 2 are taken, so the first warning goes
        // to row 3 and the second to row 4, both across the five columns.
        g->addWidget(l, g->rowCount(), 0, 1, 5);
    }
    // The slab of the tank's bottom part, among the tank's values.
    EditDanG = new QLineEdit;
    EditDanG->setObjectName(QStringLiteral("EditDanG"));
    EditDanG->setReadOnly(true);
    EditDanG->setMaximumWidth(90);
    auto* danG = new QLabel(QStringLiteral("G dna [m]"));
    danG->setBuddy(EditDanG);
    DaneGrid->addWidget(danG, 9, 2);
    DaneGrid->addWidget(EditDanG, 9, 3);
    // currentIndexChanged also fires when FillExtra sets the index. The IsUpdating test keeps such
    // a change from coming back as user input and starting another refresh; a negative index means
    // no entry is selected.
    connect(CBoxPion, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (IsUpdating() || !GetTask() || i < 0)
            return;
        // PionPos counts from 1 while the combo counts from 0: "Pion 50" at index 0 is stored as 1
        // and "< bez pionu >" at index 5 as 6. FillExtra subtracts the 1 again, so the order of
        // the entries is part of the data.
        GetTask()->PionPos = i + 1;
        RefreshView();
    });
    // clicked is emitted for the user's clicks and not for setChecked, so unlike the combos this
    // handler needs no IsUpdating test.
    connect(CheckBoxGor3, &QCheckBox::clicked, this, [this](bool on) {
        GetTask()->CzyDopl3 = on;
        RefreshView();
    });
    // TypDrd3 is the combo's index itself, without the shift PionPos has. An index equal to the
    // stored one is dropped, so nothing is committed when nothing changed.
    connect(cbDrd3, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (IsUpdating() || !GetTask() || i < 0 || i == GetTask()->TypDrd3)
            return;
        GetTask()->TypDrd3 = i;
        Committed();
    });
    // The member pointers name the task fields that the edits read and write. The ordinate may be
    // negative down to -kOrdinate, and a change of it is followed by AutoOrManual(false).
    BindAngle(EditKat3, "Kąt dopływu górnego 3 [°]", &TPPS_PelvZad::KatNapl_3);
    Bind(EditRzDop3, {QStringLiteral("Rzędna dopływu górnego 3 [m]"), -FieldRange::kOrdinate, FieldRange::kOrdinate},
         &TPPS_PelvZad::Rz_dopl3, 2, [this] { AutoOrManual(false); });
    return box;
}

// Copies the Pelv values from the task into the widgets and derives the warnings from them. The
// task must exist. EditRzDop3 gets just its enabled state here, not its text.
void TPPS_PelvForm::FillExtra()
{
    TPPS_PelvZad* t = GetTask();
    CBoxPion->setCurrentIndex(t->PionPos - 1);
    EditPionIlosc->setText(QString::number(t->GetPionLiczba()));
    // The loss is computed from the velocity, and the velocity from the number of risers at work,
    // so the three edits describe the same state.
    const double v = t->GetPionV(t->GetPionLiczba());
    EditPionPred->setText(StationForm::Fixed(v, 2, ""));
    EditPionOpor->setText(StationForm::Fixed(t->GetPionLoss(v), 2, ""));
    CheckBoxGor3->setChecked(t->CzyDopl3);
    EditKat3->setText(FloatDigits::GeneralText(t->KatNapl_3, 6, 0, FormatSettings()));
    cbDrd3->setCurrentIndex(t->TypDrd3);
    for (QWidget* w : {static_cast<QWidget*>(EditKat3), static_cast<QWidget*>(cbDrd3),
                       static_cast<QWidget*>(EditRzDop3)})
        w->setEnabled(t->CzyDopl3);
    using StationForm::Colour;
    const QColor red(255, 0, 0), white(255, 255, 255);
    // A riser wider than the discharge pipe.
    if (t->GetPionDw() > t->GetDnTlocznego())
        Colour(ComboDrt, red, white);
    else
        Colour(ComboDrt, QColor());
    const TPompa* pump = t->GetSelectedPompa();
    // Automatic design with a pump chosen takes the riser out of the user's hands, so the combo is
    // disabled and coloured like a read-only field. Without a pump it stays open in either design.
    const bool fixedRiser = t->AutomatycznyDoborZbiornika && pump;
    CBoxPion->setEnabled(!fixedRiser);
    // A negative PARN2, such as the -1 passed here, stands for an unknown outlet and raises no
    // warning. The riser is held in metres, so it is multiplied by 1000 and both sides are rounded
    // to whole millimetres: a riser of 0.08 against 80 matches, against 100 it warns.
    const double parn2 = t->PumpDimension("PARN2", -1);
    const bool otherOutlet = !fixedRiser && pump && parn2 >= 0 && std::lround(parn2) != std::lround(t->GetPionDw() * 1000);
    LabOstrzSrednic->setVisible(otherOutlet);
    if (fixedRiser)
        Colour(CBoxPion, StationForm::Aqua());
    else if (otherOutlet)
        Colour(CBoxPion, red, white);
    else
        Colour(CBoxPion, QColor());
    // The tank's own bottom, and H2 editable in either design.
    const bool ring =
        t->TypZbStr.startsWith(QLatin1String("ZelBB")) || t->TypZbStr.startsWith(QLatin1String("ZelBS"));
    EditDanG->setText(StationForm::Fixed(t->GetGruboscDna(), 2, ""));
    if (t->AutomatycznyDoborZbiornika || !ring)
        StationForm::Editable(EditDanG, false);
    StationForm::Editable(H2Edit, true);
    // The check is made in manual design only. If it throws, the assignment never happens and
    // tankOk stays true, so the user gets the error message without the "too small" label beside
    // it.
    bool tankOk = true;
    try {
        tankOk = t->AutomatycznyDoborZbiornika || t->IsZbiornikOK();
    } catch (const EPelvZbiornikError& e) {
        ShowError(e.Message());
    }
    labZaMalaSrednicaZb->setVisible(!tankOk);
    FillPopups();
    TickDefaultVariant();
}

// Variants are numbered from 1 and the boxes from 0, so variant 3 is box 2. As FillExtra ends
// here, the user's own ticks last until the next refill. setChecked emits no clicked, so this does
// not redraw the chart.
void TPPS_PelvForm::TickDefaultVariant()
{
    const int k = TPelvLWlaczen::DefaultVariant(GetTask()->Li_Pomp);
    for (int i = 0; i < 8; ++i)
        CheckBoxWar[size_t(i)]->setChecked(i + 1 == k);
}

// Makes one box per operating variant, its text in the variant's own colour so that the list also
// serves as a legend.
QWidget* TPPS_PelvForm::StartsControls()
{
    auto* panel = new QWidget;
    auto* v = new QVBoxLayout(panel);
    for (int i = 0; i < 8; ++i) {
        const auto& variant = TPelvLWlaczen::Variants()[size_t(i)];
        auto* box = new QCheckBox(QString::fromUtf8(variant.caption));
        box->setObjectName(QStringLiteral("CheckBoxWar%1").arg(i + 1));
        box->setStyleSheet(QStringLiteral("QCheckBox { color: %1; }").arg(variant.color.name()));
        // LiczbaWlaczen is looked up at the click, so it need not exist while the boxes are being
        // made.
        connect(box, &QCheckBox::clicked, this, [this] { LiczbaWlaczen->UpdateChart(); });
        v->addWidget(box);
        CheckBoxWar[size_t(i)] = box;
    }
    v->addStretch(1);
    return panel;
}

std::unique_ptr<TStationSim> TPPS_PelvForm::NewSimulation()
{
    if (!GetTask())
        return nullptr;
    return std::make_unique<TPPS_PelvSymul>(*GetTask());
}

// A box not yet created counts as unticked, which lets the spec be asked for before StartsControls
// has run. Without a task the result is an empty spec.
TStartsChartSpec TPPS_PelvForm::StartsSpec()
{
    std::array<bool, 8> ticked{};
    for (size_t i = 0; i < 8; ++i)
        ticked[i] = CheckBoxWar[i] && CheckBoxWar[i]->isChecked();
    return GetTask() ? TPelvLWlaczen::Spec(*GetTask(), ticked) : TStartsChartSpec();
}

// The list is a function-local static, built at the first call, so the returned reference stays
// valid. The second string of each pair is the tank type that TankPictureStem looks up.
const std::vector<TTankChoiceGroup>& TPPS_PelvForm::TankGroups() const
{
    static const std::vector<TTankChoiceGroup> groups{
        {"GroupBoxPoli", QStringLiteral("Polimerobeton"), "ZPelvPolmin.bmp",
         {{"D = 1000", "Pol1000"}, {"D = 1200", "Pol1200"}, {"D = 1500", "Pol1500"}, {"D = 2000", "Pol2000"}}},
        {"GroupBoxStal", QStringLiteral("Stal"), "ZSedvStmin.bmp",
         {{"D = 1200", "Stal1200"}, {"D = 1400", "Stal1400"}, {"D = 1600", "Stal1600"}, {"D = 1800", "Stal1800"},
          {"D = 2000", "Stal2000"}, {"D = 2500", "Stal2500"}}},
    };
    return groups;
}

QWidget* TPPS_PelvForm::BuildWyniki()
{
    QWidget* scroll = StationForm::ResultsPage(WynikiGrid);
    TypPompy = StationForm::Value(WynikiGrid, 0, 1, QStringLiteral("TypPompy"));
    WynikiGrid->addWidget(new QLabel(QStringLiteral("Typ pompy")), 0, 0);
    const char* hints[] = {"Pracuje jedna pompa", "Pracują dwie pompy równolegle", "Pracują trzy pompy równolegle"};
    // Each pump count gets two alternative heads in grid column n + 1: PanelPompy for a result and
    // Panel_brak for none. FillWyniki decides which of them is visible.
    for (int n = 0; n < 3; ++n)
        PanelPompy[size_t(n)] = StationResultsColumn(WynikiGrid, n + 1, kDutyRows, hints[n], Panel_brak[size_t(n)]);
    // Row 60 lies past the rows in use and takes up the spare height, keeping the table at the
    // top.
    WynikiGrid->setRowStretch(60, 1);
    WynikiGrid->setColumnStretch(6, 1); // the columns stand by their captions
    WynikiGrid->setHorizontalSpacing(18);
    return scroll;
}

void TPPS_PelvForm::FillWyniki()
{
    TPPS_PelvZad* t = GetTask();
    TStationResults table(WynikiGrid, 5, {PanelPompy[0], PanelPompy[1], PanelPompy[2], Panel_brak[0], Panel_brak[1],
                                          Panel_brak[2], TypPompy});
    const TPompa* pump = t->GetSelectedPompa();
    TypPompy->setText(pump ? pump->GetNazwa() : QStringLiteral(" Nie wybrano pompy "));
    // Without a pump the station's values are not shown at all.
    if (pump)
        table.PumpRows(pump, t->GetCzasNapelniania(), t->GetLwDop(pump->GetPn()), t->GetLwPompowni());
    const TPelvWyniki& w = t->Wyniki();
    std::vector<const TDutyRecord*> duty;
    // With Li_Pomp 2, Qr(1) at 20 and Qr(2) at 0, column 1 shows its results, column 2 its "brak"
    // head and column 3 neither. A null pointer in duty marks a column without a duty point.
    // Without a pump all the heads are hidden and the method stops after this loop.
    for (int n = 1; n <= 3; ++n) {
        const bool shown = pump && n <= t->Li_Pomp;
        const bool found = shown && w.Qr(n) > 0;
        PanelPompy[size_t(n - 1)]->setVisible(found);
        Panel_brak[size_t(n - 1)]->setVisible(shown && !found);
        duty.push_back(found ? &w.duty[size_t(n - 1)] : nullptr);
    }
    if (!pump)
        return;
    table.DutyRows(10, duty, {w.CzP[0], w.CzP[1], w.CzP[2]});
    // A column past the station's pumps stays empty under its hidden head.
    const double none = std::nan("");
    // NaN marks an empty cell, since 0 could be a real result. With Li_Pomp 1 the loop blanks the
    // second and third values, with 3 it blanks nothing.
    const auto shown = [&](double v1, double v2, double v3) {
        std::vector<double> v{v1, v2, v3};
        for (int n = t->Li_Pomp; n < 3; ++n)
            v[size_t(n)] = none;
        return v;
    };
    const auto heads = [&](const char* h1, const char* h2, const char* h3) {
        table.ColumnHeads({h1, t->Li_Pomp >= 2 ? h2 : "", t->Li_Pomp >= 3 ? h3 : ""});
    };
    table.Row("Natężenie przepływu w pionie tłocznym", shown(w.Qpio[0], w.Qpio[1], w.Qpio[2]), "[ m3/h ]", false,
              2, {"LQpio1", "LQpio2", "LQpio3"});
    table.Row("Prędkość cieczy w pionie tłocznym", shown(w.Vpio[0], w.Vpio[1], w.Vpio[2]), "[ m/s ]", false, 2,
              {"LVpio1", "LVpio2", "LVpio3"});
    table.Row("Straty w pionie tłocznym", shown(w.Hpio[0], w.Hpio[1], w.Hpio[2]), "[ m ]", false, 2,
              {"LHpio1", "LHpio2", "LHpio3"});
    heads("1/1 pompę", "2/2 pompy", "3/3 pompy");
    table.Row("Dopływ ścieków dla 1-go maksimum", shown(w.QLwMax1, w.QLwMax2, w.QLwMax3), "[ m3/h ]", false, 2,
              {"LabQmax1", "LabQmax2", "LabQmax3"});
    table.Row("Maksymalna liczba włączeń pompy", shown(w.LwMax1, w.LwMax2Ret, w.LwMax3Ret), "[ 1/h ]", true, 2,
              {"LLwMax1", "LLwMax2", "LLwMax3"});
    table.Row("Liczba włączeń dla dopływu obliczeniowego", shown(w.LwObl1, w.LwOblRazem2, w.LwOblRazem3), "[ 1/h ]",
              true, 2, {"LLwObl1", "LLwObl2", "LLwObl3"});
    // Pumps taking turns: one of two, two of three.
    table.Heading("Z uwzględnieniem przemienności załączania");
    // A single pump has nothing to take turns with, so the first column is blank in this part
    // whatever the pump count.
    heads("", "1/2 pompy", "2/3 pompy");
    table.Row("Dopływ ścieków dla 1-go maksimum", shown(none, w.QLwMax1, w.QLwMax3), "[ m3/h ]", false, 2,
              {"", "LabQmax1_2", "LabQmax2_3"});
    table.Row("Maksymalna liczba włączeń pompy", shown(none, w.LwMax1_1, w.LwMax2_3), "[ 1/h ]", true, 2,
              {"", "LLwMax1_2", "LLwMax2_3"});
    table.Row("Liczba włączeń dla dopływu obliczeniowego", shown(none, w.LwObl1_1, w.LwObl2_3), "[ 1/h ]", true, 2,
              {"", "LLwObl1_2", "LLwObl2_3"});
}

// Manual design keeps the user's tank, so a new pipeline loss leaves it alone here. Unlike
// SetDesign, this does not call Committed itself.
void TPPS_PelvForm::PipelineLossChanged()
{
    TPPS_PelvZad* t = GetTask();
    if (!t->AutomatycznyDoborZbiornika)
        return;
    // Qw is in m3/h and the pipeline takes m3/s: 36 m3/h becomes 0.01. The flow is set first so
    // that the design meets the pipeline at the required flow.
    t->GetKopTlocz()->SetQ(t->GetQw() / 3600);
    t->ClearResults();
    t->AutoDesign(true);
}

// The window is passed as the report's owner, and GetPreviewOwner later finds it again through
// parent(). The report builds its layout before it is given the task.
TRaportPusty* TPPS_PelvForm::NewReport()
{
    auto* raport = new TPPS_PelvRap(this);
    raport->SetZadanie(GetTask());
    return raport;
}

void TPPS_PelvForm::DescribeSketch(TDataSketch& sketch, TDataSketchFiles& files) const
{
    const TPPS_PelvZad* t = GetTask();
    sketch.pelv = true;
    const QString stem = TankPictureStem(t->TypZbStr);
    const QString key = QStringLiteral("PELVON");
    // Pol1200 with two pumps gives ZPelvPol2.bmp. The clamp keeps the number within 1 to 3
    // whatever the task holds, and an empty stem gives an empty name rather than a bare number.
    files = {key, QStringLiteral("PelvTlo.bmp"),
             stem.isEmpty() ? QString() : stem + QString::number(std::clamp(t->Li_Pomp, 1, 3)) + ".bmp", key};
}

// The task keeps the plan angles themselves.
std::vector<TKatArrow> TPPS_PelvForm::KatArrows() const
{
    const TPPS_PelvZad* t = GetTask();
    // The first inflow is always present, the other two only when switched on. The colours must
    // agree with those of the check boxes and of the dialog in SBKatClick.
    std::vector<TKatArrow> arrows{{QColor(0, 0, 255), t->KatNapl_1}};
    if (t->CzyDopl2)
        arrows.push_back({QColor(255, 255, 0), t->KatNapl_2});
    if (t->CzyDopl3)
        arrows.push_back({QColor(0, 255, 0), t->KatNapl_3});
    return arrows;
}

void TPPS_PelvForm::SBKatClick()
{
    auto* t = GetTask();
    // The angles 45, 90 and 270 given here are replaced at once by the task's own through SetKat.
    // The edits are handed over together with the flag telling whether their inflow exists.
    TDoplywPodKatem dialog({{QColor(0, 0, 255), 45, true, EditKat1}, {QColor(255, 255, 0), 90, t->CzyDopl2, EditKat2},
                            {QColor(0, 255, 0), 270, t->CzyDopl3, EditKat3}}, false, this);
    dialog.ShowNotRecommendedSector();
    dialog.SetKat(1, t->KatNapl_1);
    dialog.SetKat(2, t->KatNapl_2);
    dialog.SetKat(3, t->KatNapl_3);
    // Accepting without having moved anything also leaves the task alone, so a typed angle with a
    // fraction is not rounded just by opening the dialog.
    if (ExecAngleDialog(dialog) != QDialog::Accepted || !dialog.Moved())
        return;
    // Once something was moved, all three angles are stored as whole degrees. In the default
    // rounding mode halves go to the even number: 44.5 becomes 44 and 45.5 becomes 46.
    t->KatNapl_1 = std::nearbyint(dialog.GetKat(1));
    t->KatNapl_2 = std::nearbyint(dialog.GetKat(2));
    t->KatNapl_3 = std::nearbyint(dialog.GetKat(3));
    Committed();
}
