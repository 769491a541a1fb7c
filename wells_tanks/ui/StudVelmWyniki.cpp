// The well windows' tab "Wyniki": the chosen pump, its motor and working
// point with the velocity past the motor, the well and the aquifer; and the
// listing of a well -> pressure tank run.
#include "StudVelmAbstrForm.h"

#include "StudVelmAbstrZad.h"
#include "Stud_ZbCisnVelmZad.h"
#include "SysUtils.h"
#include "VelmPanels.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

// Builds the fields that RefreshWellResults fills, so it has to run first. The three pump panels
// take row 0 of the grid, the well and the aquifer row 1.
void TStudVelmAbstrForm::CreateWellResults()
{
    WynikiGrid = new QGridLayout(WynikiTab);
    PumpPanels = new TVelmPumpPanels(WynikiTab);
    // The velocity display is built on the Praca panel, so PumpPanels must exist before it.
    Velocity = new TVelmVelocity(PumpPanels->Praca);
    auto* studnia = new TVelmPanel(QStringLiteral("Studnia"), WynikiTab);
    EditWynDN = studnia->AddField(QStringLiteral("DN studni [mm]"), "EditWynDN");
    EditWynDN->setMinimumWidth(140);
    EditWynHstud = studnia->AddField(QStringLiteral("H stud [m]"), "EditWynHstud");
    EditWynQuj = studnia->AddField(QStringLiteral("Q ujęcia [m3/h]"), "EditWynQuj");
    EditWynDwew = studnia->AddField(QStringLiteral("D wew. studni [mm]"), "EditWynDwew");
    auto* warstwa = new TVelmPanel(QStringLiteral("Warstwa wodonośna"), WynikiTab);
    EditWynGrunt = warstwa->AddField(QStringLiteral("Grunt"), "EditWynGrunt");
    EditWynGrunt->setMinimumWidth(190);
    EditWynK = warstwa->AddField(QStringLiteral("k [m/d]"), "EditWynK");
    EditWynHwody = warstwa->AddField(QStringLiteral("H wody [m]"), "EditWynHwody");
    EditWynRdep = warstwa->AddField(QStringLiteral("R depresji [m]"), "EditWynRdep");
    WynikiGrid->addWidget(PumpPanels->Pompa, 0, 0);
    WynikiGrid->addWidget(PumpPanels->Silnik, 0, 1);
    WynikiGrid->addWidget(PumpPanels->Praca, 0, 2);
    WynikiGrid->addWidget(studnia, 1, 0);
    WynikiGrid->addWidget(warstwa, 1, 1);
    // Row 3 and column 4 hold nothing here; they take up the spare space, so the panels stay
    // packed in the top left corner.
    WynikiGrid->setRowStretch(3, 1);
    WynikiGrid->setColumnStretch(4, 1);
}

// The DN and the soil name are copied from the window's combo boxes, not from the task, so those
// must already show the task's values; the rest is read from the task.
void TStudVelmAbstrForm::RefreshWellResults()
{
    TStudVelmAbstrZad* task = GetStudZad();
    PumpPanels->Fill(*task);
    EditWynDN->setText(ComboDstud->currentText());
    ShowFixed2(EditWynHstud, task->GetHStudni());
    ShowFixed2(EditWynQuj, task->Q_wod_praw);
    ShowFixed2(EditWynDwew, task->GetD_wew_mm());
    // The soil combo counts only when RodzDep is 1; in other cases its text would name a soil the
    // task does not use.
    EditWynGrunt->setText(task->RodzDep == 1 ? Wsp_przep_Combo->currentText() : QStringLiteral(" brak "));
    EditWynK->setText(WspPrzepText(*task));
    ShowFixed2(EditWynHwody, task->GetHWarstwy());
    // PermitGivesK goes along as the condition of the result; GetRPozwolenia is still called when
    // it is false.
    ShowVelmResult(EditWynRdep, task->PermitGivesK(), task->GetRPozwolenia(), kVelmDecimals2);
}

// ---- listing ----

TListingForm::TListingForm(QWidget* parent) : TZadForm(parent), Grid(new QTableWidget(this))
{
    // The captions are ordinary cells in row 0, with both Qt headers hidden; Fill and AddRow count
    // on that row.
    FormCreate();
    setWindowTitle(QStringLiteral("Wyniki symulacji"));
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->verticalHeader()->setDefaultSectionSize(17);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->hide();
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setColumnCount(6);
    Grid->setRowCount(1);
    const char* headers[] = {"Czas [s]", "Qp[m3/h]", "Qz[m3/h]", "Qk[m3/h]", "S [m]", "Zzb[m]"};
    for (int c = 0; c < 6; ++c)
        Grid->setItem(0, c, new QTableWidgetItem(QString::fromLatin1(headers[c])));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Grid);
    resize(560, 400);
}

// Rebuilds the listing from nothing: cutting to one row keeps only the captions, and a task of
// another kind or without a simulator leaves it so.
void TListingForm::Fill()
{
    Grid->setRowCount(1);
    auto* task = qobject_cast<TStud_ZbCisnVelmZad*>(Zadanie());
    TStudZbVelmSymul* symul = task ? task->GetSymul() : nullptr;
    if (!symul)
        return;
    // The cast is unchecked: it relies on this simulator's nodes holding TStud_ZbCisnVelmSymVals.
    for (auto* node = symul->GetNodes().First(); node; node = symul->GetNodes().Next(node))
        AddRow(static_cast<const TStud_ZbCisnVelmSymVals&>(*node->Values));
}

// The old row count is the new row's index, so the first record lands in row 1, under the
// captions.
void TListingForm::AddRow(const TStud_ZbCisnVelmSymVals& v)
{
    const int row = Grid->rowCount();
    Grid->setRowCount(row + 1);
    const QString two = QStringLiteral("0.00");
    // The cells follow the order of the captions set in the constructor. SDepres is shown with its
    // sign turned: -2.5 reads 2.50.
    const QString cells[] = {FormatFloat(QStringLiteral("0"), v.Time),
                             FormatFloat(two, v.QPompy),
                             FormatFloat(two, v.QZbior),
                             FormatFloat(two, v.QWylot),
                             FormatFloat(two, -v.SDepres),
                             FormatFloat(two, v.ZZbior)};
    for (int c = 0; c < 6; ++c)
        Grid->setItem(row, c, new QTableWidgetItem(cells[c]));
}
