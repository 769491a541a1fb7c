/*
 * Builds the pump selection page and carries choices between its widgets and the task. Szukaj runs
 * the task's search and then refreshes the form, while Refresh refills the tank and controller
 * grids for the selected pump. A double click in a grid writes that row's texts into the task.
 * Grid rows count from 0 but the row numbers kept in the task count from 1, so the methods that
 * fill, mark and choose convert between them.
 */
#include "HalvPumpTab.h"

#include "databases/DBPompy.h"
#include "FlowUnits.h"
#include "PP_PompyZnalezFormU.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "pump/Pompa.h"
#include "StationFormParts.h"
#include "SysUtils.h"
#include "Table.h"
#include "Zx_DB.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QTableWidget* Grid(QWidget* parent, const char* name, const QStringList& titles)
{
    auto* grid = new QTableWidget(0, int(titles.size()), parent);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setHorizontalHeaderLabels(titles);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    return grid;
}

// The grid's own column widths, a column wider only where its heading or
// a cell would be cut.
template <size_t N>
void SetColumnWidths(QTableWidget* grid, const int (&widths)[N])
{
    // This sets the measured widths that the loop reads back, so it has to come first. With a
    // minimum of 64, a column measured at 50 gets 64 and one measured at 80 keeps 80.
    grid->resizeColumnsToContents();
    for (int c = 0; c < int(N); ++c)
        grid->setColumnWidth(c, std::max(widths[c], grid->columnWidth(c)));
}

// Minimum widths in pixels, in the order of the headings passed to Grid. The loop in
// SetColumnWidths runs over the array's length, so a column added to a grid needs its entry here
// too.
constexpr int kTankColumns[] = {64, 64, 31};
constexpr int kControllerColumns[] = {83, 67, 43, 78, 74, 78, 76, 76, 163};

// Trimmed because some of these texts are compared for equality with names held in the task, where
// padding would prevent a match.
QString Text(TDataSet* ds, const char* field)
{
    return GetFieldStr(ds, QString::fromLatin1(field), {}).trimmed();
}

// Rounded to an integer text so that it can be compared with QString::number of an integer: a
// field of 2.0 gives "2", not "2.0".
QString Whole(TDataSet* ds, const char* field)
{
    return QString::number(qRound(GetFieldFloat(ds, QString::fromLatin1(field), 0)));
}

} // namespace

THalvPumpTab::THalvPumpTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form)
{
    auto* layout = new QVBoxLayout(page);
    auto* tools = new QHBoxLayout;
    SzukajBtn = new QPushButton(QStringLiteral("Szukaj"), page);
    SzukajBtn->setObjectName(QStringLiteral("SzukajBtn"));
    LabQw = new QLabel(page);
    LabHw = new QLabel(page);
    LabDobQwJed = new QLabel(page);
    tools->addWidget(SzukajBtn);
    tools->addWidget(new QLabel(QStringLiteral("Wymagane parametry pompy:"), page));
    tools->addWidget(new QLabel(QStringLiteral("Qw="), page));
    tools->addWidget(LabQw);
    tools->addWidget(LabDobQwJed);
    tools->addWidget(new QLabel(QStringLiteral("Hw="), page));
    tools->addWidget(LabHw);
    tools->addWidget(new QLabel(QStringLiteral("[ m ]"), page));
    tools->addStretch();
    layout->addLayout(tools);
    auto* middle = new QHBoxLayout;
    SearchDockPanel = new QWidget(page);
    SearchDockPanel->setObjectName(QStringLiteral("SearchDockPanel"));
    auto* dock = new QVBoxLayout(SearchDockPanel);
    LPanelSzukaj = new QLabel(SearchDockPanel);
    LPanelSzukaj->setWordWrap(true);
    dock->addWidget(LPanelSzukaj);
    middle->addWidget(SearchDockPanel, 3);
    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(QStringLiteral("Dostępne zbiorniki"), page));
    StrGridZbWybor = Grid(page, "StrGridZbWybor", {"Zbiornik", "Pion", "Pompy"});
    SetColumnWidths(StrGridZbWybor, kTankColumns);
    right->addWidget(StrGridZbWybor);
    middle->addLayout(right, 1);
    layout->addLayout(middle, 3);
    layout->addWidget(new QLabel(QStringLiteral("Dostępne sterowniki"), page));
    StrGridSterWybor = Grid(page, "StrGridSterWybor",
                            {"Sterownik", "Liczba pomp", "Czujnik", "Zasilanie", "Rozruch", "I min", "I max",
                             "Nr katalogowy", "Sposób montażu"});
    SetColumnWidths(StrGridSterWybor, kControllerColumns);
    layout->addWidget(StrGridSterWybor, 1);
    connect(SzukajBtn, &QPushButton::clicked, this, [this] { Szukaj(); });
    connect(StrGridZbWybor, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ChooseStdConfig(row); });
    connect(StrGridSterWybor, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { ChooseSterownik(row); });
}

void THalvPumpTab::Show()
{
    if (!form_->HasLiveTask())
        return;
    TPPS_HalvZad* z = form_->GetHalvZad();
    LabQw->setText(FlowResultText(z->GetQw()) + QStringLiteral("  "));
    LabHw->setText(FormatFloat("0.00 ", z->GetHw()) + u' ');
    // A search needs both values above zero; with either at zero or below, the button is disabled
    // and the label in the dock carries the notice instead.
    const bool ready = z->GetQw() > 0 && z->GetHw() > 0;
    SzukajBtn->setEnabled(ready);
    LPanelSzukaj->setText(ready ? QString() : StationForm::NoSearchDataText());
}

void THalvPumpTab::Szukaj()
{
    if (!form_->HasLiveTask())
        return;
    TPPS_HalvZad* z = form_->GetHalvZad();
    // Comes before the RefreshView calls below, which use FoundPumps without a null test.
    form_->EnsureFoundPumpsPanel();
    LPanelSzukaj->hide();
    z->Prepare();
    form_->FoundPumps->RefreshView();
    z->Search();
    form_->FoundPumps->RefreshView();
    form_->RefreshView();
}

void THalvPumpTab::Refresh()
{
    LabDobQwJed->setText(GetFlowUnitLabel());
    // Until the found-pumps panel exists, only the unit label is brought up to date and the grids
    // are left alone.
    if (!form_->FoundPumps)
        return;
    form_->FoundPumps->RefreshView();
    // The fill methods append rows, so the old ones have to go first; with no pump selected both
    // grids stay empty.
    StrGridZbWybor->setRowCount(0);
    StrGridSterWybor->setRowCount(0);
    if (form_->GetHalvZad()->GetSelectedPompa()) {
        FillConfigs();
        FillSterowniki();
    }
    // Measured again after filling, since the new cells can need more room than the headings did.
    SetColumnWidths(StrGridZbWybor, kTankColumns);
    SetColumnWidths(StrGridSterWybor, kControllerColumns);
    // While the tank is chosen automatically the grid can be read, but being disabled it takes no
    // double clicks.
    StrGridZbWybor->setEnabled(!form_->GetHalvZad()->AutomatycznyDoborZbiornika);
}

// The row counts from 1 as in the task, so 3 colours the items at index 2. Zero, or a number
// beyond the last row, marks nothing.
void THalvPumpTab::MarkRow(QTableWidget* grid, int row)
{
    if (row < 1 || row > grid->rowCount())
        return;
    for (int c = 0; c < grid->columnCount(); ++c)
        if (QTableWidgetItem* item = grid->item(row - 1, c))
            item->setForeground(Qt::red);
}

void THalvPumpTab::FillConfigs()
{
    TPPS_HalvZad* z = form_->GetHalvZad();
    TTable* t = z->FilterStdConfigs(z->GetSelectedPompa()->GetNazwa());
    if (!t)
        return;
    // Scaled by 1000 and rounded to match the text Whole makes of PRZYLACZE: 0.08 gives "80".
    const QString pion = QString::number(qRound(z->GetPionDw() * 1000));
    bool matched = false;
    for (t->First(); !t->Eof(); t->Next()) {
        const int r = StrGridZbWybor->rowCount();
        StrGridZbWybor->insertRow(r);
        const QString cells[] = {Text(t, "TYP_ZB"), Whole(t, "PRZYLACZE"), Whole(t, "LICZ_POMP")};
        for (int c = 0; c < 3; ++c)
            StrGridZbWybor->setItem(r, c, new QTableWidgetItem(cells[c]));
        // Type, riser and pump count must all agree. Only the first such row is taken, so a
        // duplicate further down does not move the mark.
        if (!matched && cells[0] == z->TypZbStr && cells[1] == pion && cells[2] == QString::number(z->Li_Pomp)) {
            z->StdConfigRow = r + 1;
            matched = true;
        }
    }
    MarkRow(StrGridZbWybor, z->StdConfigRow);
}

void THalvPumpTab::FillSterowniki()
{
    TPPS_HalvZad* z = form_->GetHalvZad();
    TPompa* pump = z->GetSelectedPompa();
    TDataSet* m = pump->GetDB() ? pump->GetDB()->GetM() : nullptr;
    // A pump without a database or table is filtered as 3 phases with a current of 0, the same
    // defaults that are passed for the field reads.
    const int phases = m ? qRound(GetFieldFloat(m, QStringLiteral("FAZY"), 3)) : 3;
    const double current = m ? GetFieldFloat(m, QStringLiteral("PRAD"), 0) : 0;
    TTable* t = z->FilterSterowniki(z->Li_Pomp, phases, current);
    if (!t)
        return;
    // The file keeps the controller's name, not its row: a task read back
    // finds its row by the name.
    bool matched = false;
    for (t->First(); !t->Eof(); t->Next()) {
        const int r = StrGridSterWybor->rowCount();
        StrGridSterWybor->insertRow(r);
        // ChooseSterownik reads these cells back by index (0, 2, 3, 5, 6 and 8), so a change of
        // order here has to be made there and in the headings as well.
        const QString cells[] = {Text(t, "NAZWA"), Whole(t, "L_POMP"), Text(t, "PLYWAK"), Text(t, "ZASILANIE"),
                                 Text(t, "ROZRUCH"),
                                 FormatFloat("0.00", GetFieldFloat(t, QStringLiteral("I_MIN"), 0)),
                                 FormatFloat("0.00", GetFieldFloat(t, QStringLiteral("I_MAX"), 0)),
                                 Text(t, "INDEX"), Text(t, "MONTAZ")};
        for (int c = 0; c < 9; ++c)
            StrGridSterWybor->setItem(r, c, new QTableWidgetItem(cells[c]));
        // An empty name in the task means no controller to look for; without this test a row with
        // a blank name would match it.
        if (!matched && !z->Sterownik.isEmpty() && cells[0] == z->Sterownik) {
            z->SterownikRow = r + 1;
            matched = true;
        }
    }
    MarkRow(StrGridSterWybor, z->SterownikRow);
}

void THalvPumpTab::ChooseStdConfig(int row)
{
    TPPS_HalvZad* z = form_->GetHalvZad();
    z->StdConfigRow = row + 1;
    const QString typ = StrGridZbWybor->item(row, 0)->text();
    // The cell holds the bare number while TypPioStr has the prefix, so "80" becomes "Pion80"
    // before the comparison.
    const QString pion = QStringLiteral("Pion") + StrGridZbWybor->item(row, 1)->text();
    const int pumps = StrGridZbWybor->item(row, 2)->text().toInt();
    // Choosing the configuration the task already has ends here, which spares rebuilding the tank.
    if (typ == z->TypZbStr && pion == z->TypPioStr && pumps == z->Li_Pomp)
        return;
    z->TypZbStr = typ;
    z->TypPioStr = pion;
    // Type and riser are already set at this point, so BuildTank runs with all three choices in
    // the task, and the view is refreshed last.
    z->ChoosePumpCount(pumps);
    z->BuildTank();
    form_->RefreshView();
}

void THalvPumpTab::ChooseSterownik(int row)
{
    TPPS_HalvZad* z = form_->GetHalvZad();
    z->SterownikRow = row + 1;
    // Takes the texts as displayed, so the two current limits reach the task as strings with two
    // decimals, not as the table's numbers.
    const auto cell = [this, row](int c) { return StrGridSterWybor->item(row, c)->text(); };
    z->Sterownik = cell(0);
    z->Sterownik_Zas = cell(3);
    z->Sterownik_Czuj = cell(2);
    z->Sterownik_Mont = cell(8);
    z->Sterownik_Imin = cell(5);
    z->Sterownik_Imax = cell(6);
    form_->RefreshView();
}
