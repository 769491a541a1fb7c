#include "PPS_PelvForm.h"

#include "HelpContext.h"
#include "PelvLWlaczen.h"
#include "PPS_PelvSymul.h"
#include "StationResults.h"
#include "PPS_PelvRapU.h"

#include <cmath>

namespace {

const TZadFormRegistration<TPPS_PelvZad, TPPS_PelvForm> registerPelvForm;

// The tank picture's name stem of a tank type; empty for a type without one.
QString TankPictureStem(const QString& type)
{
    static const QStringList pol{"Pol1000", "Pol1200", "Pol1500", "Pol2000"};
    static const QStringList stal{"Stal1200", "Stal1400", "Stal1600", "Stal1800", "Stal2000", "Stal2500"};
    return pol.contains(type) ? QStringLiteral("ZPelvPol") : stal.contains(type) ? QStringLiteral("ZPelvSt") : QString();
}

} // namespace

TPPS_PelvForm::TPPS_PelvForm(QWidget* parent) : TSedvFamilyForm(parent)
{
    setObjectName(QStringLiteral("PPS_PelvForm"));
    ShowError = [this](const QString& text) { QMessageBox::critical(this, QStringLiteral("Błąd"), text); };
    Build();
    SetHelpContext(this, 661);
    LKomunikatHZB->setText(QStringLiteral(" Przekroczona zalecana wysokość zbiornika"));
    LKomunikatHZB->setObjectName(QStringLiteral("LKomunikatHZB"));
    // The riser and the third inflow above the sketch.
    DaneGrid->removeWidget(TloDaneKvz);
    DaneGrid->addWidget(BuildExtra(), 6, 4, 5, 2);
    DaneGrid->addWidget(TloDaneKvz, 11, 4, 3, 2);
    BuildPopups();
}

void TPPS_PelvForm::BuildPopups()
{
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

bool TPPS_PelvForm::StatusPopup(int panel)
{
    if (panel > 1)
        return false;
    QMenu* menu = panel == 0 ? PopupMenuDobor : GetTask()->AutomatycznyDoborZbiornika ? PopupMenuAlgorytm : nullptr;
    if (!menu)
        return true;
    QLabel* label = StatusPanels[size_t(panel)];
    label->setFrameShadow(QFrame::Sunken);
    menu->exec(QCursor::pos());
    label->setFrameShadow(QFrame::Raised);
    return true;
}

void TPPS_PelvForm::SetDesign(bool automatic, bool safe)
{
    TPPS_PelvZad* t = GetTask();
    if (!t || (t->AutomatycznyDoborZbiornika == automatic && t->CzyBezpieczny == safe))
        return;
    t->AutomatycznyDoborZbiornika = automatic;
    t->CzyBezpieczny = safe;
    if (automatic) {
        t->ClearResults();
        t->AutoDesign(true);
    }
    Committed();
}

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

QWidget* TPPS_PelvForm::BuildExtra()
{
    auto* box = new QGroupBox(QStringLiteral("Tłoczenie"));
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel(QStringLiteral("Element")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Ilość")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Prędkość")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Opory")), 0, 3);
    CBoxPion = new QComboBox;
    CBoxPion->setObjectName(QStringLiteral("CBoxPion"));
    CBoxPion->addItems({"Pion 50", "Pion 65", "Pion 80", "Pion 100", "Pion 125", "< bez pionu >"});
    g->addWidget(CBoxPion, 1, 0);
    const auto shown = [&](QLineEdit*& e, int col, const char* hint) {
        e = new QLineEdit;
        e->setReadOnly(true);
        e->setToolTip(QString::fromUtf8(hint));
        g->addWidget(e, 1, col);
    };
    shown(EditPionIlosc, 1, "Liczba pracujących pionów");
    shown(EditPionPred, 2, "");
    shown(EditPionOpor, 3, "");
    // The third inflow is a row of "Dopływ", under the other two.
    CheckBoxGor3 = new QCheckBox(QStringLiteral("Górny 3"));
    DoplywGrid->addWidget(CheckBoxGor3, 3, 0);
    EditKat3 = new QLineEdit(QStringLiteral("270"));
    EditKat3->setObjectName(QStringLiteral("EditKat3"));
    DoplywGrid->addWidget(EditKat3, 3, 1);
    cbDrd3 = new QComboBox;
    cbDrd3->addItems(StationForm::kDrd);
    DoplywGrid->addWidget(cbDrd3, 3, 2);
    EditRzDop3 = new QLineEdit;
    EditRzDop3->setObjectName(QStringLiteral("EditRzDop3"));
    DoplywGrid->addWidget(EditRzDop3, 3, 3);
    labZaMalaSrednicaZb = new QLabel(QStringLiteral("Za mała średnica zbiornika"));
    LabOstrzSrednic = new QLabel(QStringLiteral("Średnica pionu niezgodna ze średnicą króćca pompy"));
    for (QLabel* l : {labZaMalaSrednicaZb, LabOstrzSrednic}) {
        l->setStyleSheet(QStringLiteral("color: red;"));
        g->addWidget(l, g->rowCount(), 0, 1, 4);
    }
    connect(CBoxPion, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (IsUpdating() || !GetTask() || i < 0)
            return;
        GetTask()->PionPos = i + 1;
        RefreshView();
    });
    connect(CheckBoxGor3, &QCheckBox::clicked, this, [this](bool on) {
        GetTask()->CzyDopl3 = on;
        RefreshView();
    });
    connect(cbDrd3, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int i) {
        if (IsUpdating() || !GetTask() || i < 0 || i == GetTask()->TypDrd3)
            return;
        GetTask()->TypDrd3 = i;
        Committed();
    });
    BindAngle(EditKat3, "Kąt dopływu górnego 3 [°]", &TPPS_PelvZad::KatNapl_3);
    Bind(EditRzDop3, {QStringLiteral("Rzędna dopływu górnego 3 [m]"), -FieldRange::kOrdinate, FieldRange::kOrdinate},
         &TPPS_PelvZad::Rz_dopl3, 2, [this] { AutoOrManual(false); });
    return box;
}

void TPPS_PelvForm::FillExtra()
{
    TPPS_PelvZad* t = GetTask();
    CBoxPion->setCurrentIndex(t->PionPos - 1);
    EditPionIlosc->setText(QString::number(t->GetPionLiczba()));
    const double v = t->GetPionV(t->GetPionLiczba());
    EditPionPred->setText(StationForm::Fixed(v, 2, ""));
    EditPionOpor->setText(StationForm::Fixed(t->GetPionLoss(v), 2, ""));
    CheckBoxGor3->setChecked(t->CzyDopl3);
    cbDrd3->setCurrentIndex(t->TypDrd3);
    for (QWidget* w : {static_cast<QWidget*>(EditKat3), static_cast<QWidget*>(cbDrd3),
                       static_cast<QWidget*>(EditRzDop3)})
        w->setEnabled(t->CzyDopl3);
    StationForm::Colour(ComboDrt, t->GetPionDw() > t->GetDnTlocznego() ? QColor(255, 0, 0) : QColor());
    const TPompa* pump = t->GetSelectedPompa();
    const bool fixedRiser = t->AutomatycznyDoborZbiornika && pump;
    CBoxPion->setEnabled(!fixedRiser);
    const double parn2 = t->PumpDimension("PARN2", -1);
    LabOstrzSrednic->setVisible(!fixedRiser && pump && parn2 >= 0 && std::lround(parn2) != std::lround(t->GetPionDw() * 1000));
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

void TPPS_PelvForm::TickDefaultVariant()
{
    const int k = TPelvLWlaczen::DefaultVariant(GetTask()->Li_Pomp);
    for (int i = 0; i < 8; ++i)
        CheckBoxWar[size_t(i)]->setChecked(i + 1 == k);
}

QWidget* TPPS_PelvForm::StartsControls()
{
    auto* panel = new QWidget;
    auto* v = new QVBoxLayout(panel);
    for (int i = 0; i < 8; ++i) {
        const auto& variant = TPelvLWlaczen::Variants()[size_t(i)];
        auto* box = new QCheckBox(QString::fromUtf8(variant.caption));
        box->setObjectName(QStringLiteral("CheckBoxWar%1").arg(i + 1));
        box->setStyleSheet(QStringLiteral("QCheckBox { color: %1; }").arg(variant.color.name()));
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

TStartsChartSpec TPPS_PelvForm::StartsSpec()
{
    std::array<bool, 8> ticked{};
    for (size_t i = 0; i < 8; ++i)
        ticked[i] = CheckBoxWar[i] && CheckBoxWar[i]->isChecked();
    return GetTask() ? TPelvLWlaczen::Spec(*GetTask(), ticked) : TStartsChartSpec();
}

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
    auto* scroll = new QScrollArea;
    auto* page = new QWidget;
    WynikiGrid = new QGridLayout(page);
    TypPompy = StationForm::Value(WynikiGrid, 0, 1, QStringLiteral("TypPompy"));
    WynikiGrid->addWidget(new QLabel(QStringLiteral("Typ pompy")), 0, 0);
    const char* heads[] = {"1 Pompa", "2 Pompy", "3 Pompy"};
    const char* out[] = {"1 pompa", "2 pompy", "3 pompy"};
    for (int n = 0; n < 3; ++n) {
        PanelPompy[size_t(n)] = new QLabel(QString::fromUtf8(heads[n]));
        Panel_brak[size_t(n)] = new QLabel(QString::fromUtf8(out[n]) + QStringLiteral("\nPoza\nparametrami\npracy"));
        WynikiGrid->addWidget(PanelPompy[size_t(n)], 9, n + 1);
        WynikiGrid->addWidget(Panel_brak[size_t(n)], 10, n + 1, 6, 1);
    }
    WynikiGrid->setRowStretch(60, 1);
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    return scroll;
}

void TPPS_PelvForm::FillWyniki()
{
    TPPS_PelvZad* t = GetTask();
    TStationResults table(WynikiGrid, 5, {PanelPompy[0], PanelPompy[1], PanelPompy[2], Panel_brak[0], Panel_brak[1],
                                          Panel_brak[2], TypPompy});
    const TPompa* pump = t->GetSelectedPompa();
    TypPompy->setText(pump ? pump->GetNazwa() : QStringLiteral(" Nie wybrano pompy "));
    table.PumpRows(pump, t->GetCzasNapelniania(), pump ? t->GetLwDop(pump->GetPn()) : 0, t->GetLwPompowni());
    const TPelvWyniki& w = t->Wyniki();
    std::vector<const TDutyRecord*> duty;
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
    table.Row("Natężenie przepływu w pionie tłocznym", {w.Qpio[0], w.Qpio[1], w.Qpio[2]}, "[ m3/h ]");
    table.Row("Prędkość cieczy w pionie tłocznym", {w.Vpio[0], w.Vpio[1], w.Vpio[2]}, "[ m/s ]");
    table.Row("Straty w pionie tłocznym", {w.Hpio[0], w.Hpio[1], w.Hpio[2]}, "[ m ]");
    table.ColumnHeads({"1/1 pompę", "2/2 pompy", "3/3 pompy"});
    table.Row("Dopływ ścieków dla 1-go maksimum", {w.QLwMax1, w.QLwMax2, w.QLwMax3}, "[ m3/h ]", false, 2,
              {"LabQmax1", "LabQmax2", "LabQmax3"});
    table.Row("Maksymalna liczba włączeń pompy", {w.LwMax1, w.LwMax2Ret, w.LwMax3Ret}, "[ 1/h ]", true, 2,
              {"LLwMax1", "LLwMax2", "LLwMax3"});
    table.Row("Liczba włączeń dla dopływu obliczeniowego", {w.LwObl1, w.LwOblRazem2, w.LwOblRazem3}, "[ 1/h ]",
              true, 2, {"LLwObl1", "LLwObl2", "LLwObl3"});
    // Pumps taking turns: one of two, two of three.
    const double none = std::nan("");
    table.Heading("Z uwzględnieniem przemienności załączania");
    table.ColumnHeads({"", "1/2 pompy", "2/3 pompy"});
    table.Row("Dopływ ścieków dla 1-go maksimum", {none, w.QLwMax1, w.QLwMax3}, "[ m3/h ]", false, 2,
              {"", "LabQmax1_2", "LabQmax2_3"});
    table.Row("Maksymalna liczba włączeń pompy", {none, w.LwMax1_1, w.LwMax2_3}, "[ 1/h ]", true, 2,
              {"", "LLwMax1_2", "LLwMax2_3"});
    table.Row("Liczba włączeń dla dopływu obliczeniowego", {none, w.LwObl1_1, w.LwObl2_3}, "[ 1/h ]", true, 2,
              {"", "LLwObl1_2", "LLwObl2_3"});
}

void TPPS_PelvForm::PipelineLossChanged()
{
    TPPS_PelvZad* t = GetTask();
    if (!t->AutomatycznyDoborZbiornika)
        return;
    t->GetKopTlocz()->SetQ(t->GetQw() / 3600);
    t->ClearResults();
    t->AutoDesign(true);
}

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
    files = {key, QStringLiteral("PelvTlo.bmp"),
             stem.isEmpty() ? QString() : stem + QString::number(std::clamp(t->Li_Pomp, 1, 3)) + ".bmp", key};
}

// The task keeps the plan angles themselves.
std::vector<TKatArrow> TPPS_PelvForm::KatArrows() const
{
    const TPPS_PelvZad* t = GetTask();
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
    TDoplywPodKatem dialog({{QColor(0, 0, 255), 45, true, EditKat1}, {QColor(255, 255, 0), 90, t->CzyDopl2, EditKat2},
                            {QColor(0, 255, 0), 270, t->CzyDopl3, EditKat3}}, false, this);
    dialog.ShowNotRecommendedSector();
    dialog.SetKat(1, t->KatNapl_1);
    dialog.SetKat(2, t->KatNapl_2);
    dialog.SetKat(3, t->KatNapl_3);
    if (ExecAngleDialog(dialog) != QDialog::Accepted)
        return;
    t->KatNapl_1 = std::nearbyint(dialog.GetKat(1));
    t->KatNapl_2 = std::nearbyint(dialog.GetKat(2));
    t->KatNapl_3 = std::nearbyint(dialog.GetKat(3));
    Committed();
}
