/*
 * Fits the family's station form to the Sedv wet well: it supplies the results page, tank choices,
 * sketch pictures, inflow angles, simulation, starts chart and report. BuildWyniki lays out the
 * grid with its labels and panels and has to run before FillWyniki, which fills them from the task
 * and shows or hides them. Results, sketch and angles come from the task that GetTask returns at
 * that moment; NewSimulation and StartsSpec cope with none, while FillWyniki, DescribeSketch and
 * KatArrows need one. Changes go the other way in SBKatClick, which writes the angles to the task
 * and then calls Committed.
 */
#include "PPS_SedvForm.h"

#include "HelpContext.h"
#include "PPS_SedvSymul.h"
#include "SedvLWlaczen.h"
#include "StationResults.h"
#include "PPS_SedvRapU.h"

#include <cmath>

namespace {

// Ties the task class to this form while static objects are initialised, so nothing here has to be
// called for it.
const TZadFormRegistration<TPPS_SedvZad, TPPS_SedvForm> registerSedvForm;

// The duty rows from "Wydajność rzeczywista pompy" to "Koszt jednostkowy ".
constexpr int kDutyRows = 11;

// The tank picture's name stem of a tank type; empty for a type without one.
QString TankPictureStem(const QString& type)
{
    // DescribeSketch adds the pump count and the extension to the stem. ZelBB1000 has a picture of
    // its own, apart from the wider ZelBB tanks.
    static const QList<QPair<QString, QStringList>> stems{
        {"ZSedvBBx", {"ZelBB1000"}},
        {"ZSedvBB", {"ZelBB1200", "ZelBB1600", "ZelBB2000"}},
        {"ZSedvBS", {"ZelBS1000", "ZelBS1200", "ZelBS1500"}},
        {"ZSedvPol", {"Pol1000", "Pol1200", "Pol1500", "Pol2000"}},
        {"ZSedvSt", {"Stal1200", "Stal1400", "Stal1600", "Stal1800", "Stal2000", "Stal2400", "Stal2500", "Stal3000"}},
    };
    for (const auto& [stem, types] : stems)
        if (types.contains(type))
            return stem;
    return {};
}

} // namespace

TPPS_SedvForm::TPPS_SedvForm(QWidget* parent) : TSedvFamilyForm(parent)
{
    setObjectName(QStringLiteral("PPS_SedvForm"));
    Build();
    SetOwnSize(QSize(766, 500));
    SetHelpContext(this, 681);
    // The numbers go by tab position and do not simply rise, so a tab added or moved needs its
    // entry here changed too. The loop ends at the shorter of the two lists.
    const int tabContexts[] = {682, 684, 683, 685, 686, 687, 689, 688}; // in tab order
    for (int i = 0; i < PPS_PageControl->count() && i < int(std::size(tabContexts)); ++i)
        SetHelpContext(PPS_PageControl->widget(i), tabContexts[i]);
}

std::unique_ptr<TStationSim> TPPS_SedvForm::NewSimulation()
{
    if (!GetTask())
        return nullptr;
    return std::make_unique<TPPS_SedvSymul>(*GetTask());
}

TStartsChartSpec TPPS_SedvForm::StartsSpec()
{
    return GetTask() ? TSedvLWlaczen::Spec(*GetTask()) : TStartsChartSpec();
}

const std::vector<TTankChoiceGroup>& TPPS_SedvForm::TankGroups() const
{
    // Static, because the caller gets a reference. The second string of each pair is the tank type
    // code, and TankPictureStem lists the same codes: a type added here without an entry there has
    // no picture.
    static const std::vector<TTankChoiceGroup> groups{
        {"GroupBoxZelBB", QStringLiteral("Żelbeton \"Betpol\""), "ZSedvBBmin.bmp",
         {{"D = 1000", "ZelBB1000"}, {"D = 1200", "ZelBB1200"}, {"D = 1600", "ZelBB1600"}, {"D = 2000", "ZelBB2000"}}},
        {"GroupBoxZelBS", QStringLiteral("Żelbeton BS"), "ZSedvBSmin.bmp",
         {{"D = 1000", "ZelBS1000"}, {"D = 1200", "ZelBS1200"}, {"D = 1500", "ZelBS1500"}}},
        {"GroupBoxPoli", QStringLiteral("Polimerobeton"), "ZSedvPolmin.bmp",
         {{"D = 1000", "Pol1000"}, {"D = 1200", "Pol1200"}, {"D = 1500", "Pol1500"}, {"D = 2000", "Pol2000"}}},
        {"GroupBoxStal", QStringLiteral("Stal"), "ZSedvStmin.bmp",
         {{"D = 1200", "Stal1200"}, {"D = 1400", "Stal1400"}, {"D = 1600", "Stal1600"}, {"D = 1800", "Stal1800"},
          {"D = 2000", "Stal2000"}, {"D = 2400", "Stal2400"}, {"D = 2500", "Stal2500"}, {"D = 3000", "Stal3000"}}},
    };
    return groups;
}

QWidget* TPPS_SedvForm::BuildWyniki()
{
    QWidget* scroll = StationForm::ResultsPage(WynikiGrid);
    TypPompy = StationForm::Value(WynikiGrid, 0, 1, QStringLiteral("TypPompy"));
    WynikiGrid->addWidget(new QLabel(QStringLiteral("Typ pompy")), 0, 0);
    PanelPompy1 = StationResultsColumn(WynikiGrid, 1, kDutyRows, "Pracuje jedna pompa", Panel_brak1);
    PanelPompy2 = StationResultsColumn(WynikiGrid, 2, kDutyRows, "Pracują dwie pompy równolegle", Panel_brak2);
    // The empty row 40 takes up the spare height and keeps the rows above it together at the top.
    WynikiGrid->setRowStretch(40, 1);
    WynikiGrid->setColumnStretch(5, 1); // the columns stand by their captions
    WynikiGrid->setHorizontalSpacing(18);
    return scroll;
}

void TPPS_SedvForm::FillWyniki()
{
    TPPS_SedvZad* t = GetTask();
    TStationResults table(WynikiGrid, 4, {PanelPompy1, PanelPompy2, Panel_brak1, Panel_brak2, TypPompy});
    const TPompa* pump = t->GetSelectedPompa();
    TypPompy->setText(pump ? pump->GetNazwa() : QStringLiteral("#.###"));
    table.PumpRows(pump, t->GetCzasNapelniania(), pump ? t->GetLwDop(pump->GetPn()) : 0, t->GetLwPompowni());
    const TSedvWyniki& w = t->Wyniki();
    // A column counts as calculated only with a flow above zero; otherwise its Panel_brak is shown
    // instead, the second one only at a station of two pumps.
    const bool one = pump && w.one.Q > 0, two = pump && t->Li_Pomp == 2 && w.two.Q > 0;
    PanelPompy1->setVisible(one);
    Panel_brak1->setVisible(pump && !one);
    PanelPompy2->setVisible(two);
    Panel_brak2->setVisible(pump && t->Li_Pomp == 2 && !two);
    if (!pump)
        return;
    table.DutyRows(10, {one ? &w.one : nullptr, two ? &w.two : nullptr}, {w.CzP1, w.CzP2});
    // One pump shows the captions of two with their values hidden.
    const double none = std::nan("");
    const bool pair = t->Li_Pomp == 2;
    // Two pumps in parallel count their starts only inside that range.
    const bool lwObl2 = w.LwObl2 > 0 && w.one.Q < t->Qs && t->Qs < 2 * w.two.Q;
    table.Heading("Dostępne 2 pompy ");
    table.Row("Maksymalna liczba włączeń pompy", {pair ? w.LwMax1_1 : none, two ? w.LwMax2Al : none}, "[ 1/h ]",
              false, 2, {"LLwMax1_1", "LLwMax2"});
    // A NaN hides the value, while -1 is passed on when the column applies but has no count. With
    // w.one.Q 12 and w.two.Q 8, LwObl2 is given for a Qs between 12 and 16; at 10 the row gets -1.
    table.Row("Liczba włączeń dla dopływu obliczeniowego",
              {pair ? (w.LwObl1 > 0 ? w.LwObl1_1 : -1) : none, two ? (lwObl2 ? w.LwObl2 : -1) : none}, "[ 1/h ]",
              true, 2, {"LLwObl1_1", "LLwObl2"});
    table.Heading("Dostępna 1 pompa");
    table.Row("Maksymalna liczba włączeń pompy", {w.LwMax1}, "[ 1/h ]", false, 2, {"LLwMax1"});
    table.Row("Liczba włączeń dla dopływu obliczeniowego", {w.LwObl1}, "[ 1/h ]", true, 2, {"LLwObl1"});
}

TRaportPusty* TPPS_SedvForm::NewReport()
{
    auto* raport = new TPPS_SedvRap(this);
    raport->SetZadanie(GetTask());
    return raport;
}

void TPPS_SedvForm::DescribeSketch(TDataSketch& sketch, TDataSketchFiles& files) const
{
    const TPPS_SedvZad* t = GetTask();
    sketch.pelv = false;
    // ZelBB1200 with two pumps gives ZSedvBB2.bmp; a type without a stem leaves the name empty.
    const QString stem = TankPictureStem(t->TypZbStr);
    files = {QStringLiteral("SEDRN"), QStringLiteral("SedvTlo.bmp"),
             stem.isEmpty() ? QString() : stem + (t->Li_Pomp == 1 ? "1.bmp" : "2.bmp"), QString()};
}

// The task keeps 360 less the plan angle.
std::vector<TKatArrow> TPPS_SedvForm::KatArrows() const
{
    const TPPS_SedvZad* t = GetTask();
    // A kept angle of 135 is drawn at 225. The colours match those of the dialog in SBKatClick:
    // blue for the first inflow, yellow for the second.
    std::vector<TKatArrow> arrows{{QColor(0, 0, 255), 360 - t->KatNapl_1}};
    if (t->CzyDopl2)
        arrows.push_back({QColor(255, 255, 0), 360 - t->KatNapl_2});
    return arrows;
}

void TPPS_SedvForm::SBKatClick()
{
    auto* t = GetTask();
    TDoplywPodKatem dialog({{QColor(0, 0, 255), 45, true, EditKat1}, {QColor(255, 255, 0), 90, t->CzyDopl2, EditKat2}}, true, this);
    dialog.SetKat(1, t->KatNapl_1);
    dialog.SetKat(2, t->KatNapl_2);
    if (ExecAngleDialog(dialog) != QDialog::Accepted || !dialog.Moved())
        return;
    // Reached only after an accepted dialog in which something was moved, so merely opening it
    // neither rounds the kept angles nor commits. Both are brought to whole degrees, 44.6 to 45,
    // before the single Committed call.
    t->KatNapl_1 = std::nearbyint(dialog.GetKat(1));
    t->KatNapl_2 = std::nearbyint(dialog.GetKat(2));
    Committed();
}
