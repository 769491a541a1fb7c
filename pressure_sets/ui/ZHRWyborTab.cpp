/*
 * Runs the control calculation for the found sets, lists them with their figures and lets one be
 * chosen for simulation. ObliczParametry works in three stages, cascade variants, set-points and
 * indicators, each with its own gauge, and then refreshes the whole window. ChooseRow passes the
 * chosen set to the task. The results live in the task, which is asked for anew through
 * form_->Task(), and the grid is only a picture of them.
 */
#include "ZHRWyborTab.h"

#include "search/ZadPompSzuk.h"
#include "ZX_Ctrls.h"
#include "ZHRPompa.h"
#include "ZHRSzafa.h"
#include "ZHRUi.h"
#include "ZHRZad.h"
#include "ZHRZadForm.h"
#include "ZxMath.h"

#include <QApplication>
#include <QScopeGuard>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// FillGrid adds its cells in this order, so a column moved here must be moved there too. The
// untitled first column holds the row number.
const QStringList kHeaders{QString(),
                           QStringLiteral("Nazwa"),
                           QStringLiteral("Sterowanie"),
                           QStringLiteral("N - liczba pomp"),
                           QStringLiteral("Pd [MPa] - dolne ciśnienie"),
                           QStringLiteral("Pg [MPa] - górne ciśnienie"),
                           QStringLiteral("U [m*h] - uchyb regulacji"),
                           QStringLiteral("Ep [kWh] - dobowy pobór energii"),
                           QStringLiteral("Eh [kWh] - dobowa energia hydrauliczna"),
                           QStringLiteral("e [kWh/m3] - jednostkowe zużycie energii"),
                           QStringLiteral("ETAśr [%] - średnia sprawnaść zestawu")};

// Moves the gauge and lets the window breathe between sets.
TZHRProgress GaugeProgress(QProgressBar* gauge)
{
    // A maximum of 0 would turn the bar into a busy indicator, hence at least 1. The callback
    // holds a bare pointer, so the gauge must outlive the calculation.
    return [gauge](int position, int maximum) {
        gauge->setMaximum(std::max(maximum, 1));
        gauge->setValue(position);
        // This also lets clicks through in the middle of the calculation, which is why
        // ObliczParametry disables its button beforehand.
        QCoreApplication::processEvents();
    };
}

} // namespace

TZHRWyborTab::TZHRWyborTab(TZHRZadForm* form) : QWidget(form), form_(form)
{
    ObliczBtn = new QPushButton(QStringLiteral("Oblicz parametry sterowania"), this);
    connect(ObliczBtn, &QPushButton::clicked, this, &TZHRWyborTab::ObliczParametry);
    auto* gauges = new QGridLayout;
    const auto gauge = [&](int row, const QString& caption) {
        gauges->addWidget(new QLabel(caption, this), row, 0);
        auto* g = new QProgressBar(this);
        g->setRange(0, 100);
        g->setValue(0);
        gauges->addWidget(g, row, 1);
        return g;
    };
    WyborGauge = gauge(0, QStringLiteral("Wybór sterowania"));
    ParametryGauge = gauge(1, QStringLiteral("Wyznaczanie parametrów"));
    WskaznikiGauge = gauge(2, QStringLiteral("Obliczanie wskaźników"));
    BrakLab = new QLabel(QStringLiteral(" Nie wybrano zestawu "), this);
    WybranyLab = new QLabel(this);
    WybranyLab->setObjectName(QStringLiteral("WybranyLab"));
    Grid = new QTableWidget(1, int(kHeaders.size()), this);
    Grid->setObjectName(QStringLiteral("Lista zestawów i metod setrowania"));
    Grid->setHorizontalHeaderLabels(kHeaders);
    Grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Grid->verticalHeader()->hide();
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table counts rows from 0 and ChooseRow from 1.
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { ChooseRow(row + 1); });
    auto* top = new QHBoxLayout;
    top->addWidget(ObliczBtn);
    top->addLayout(gauges, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(BrakLab);
    layout->addWidget(new QLabel(QStringLiteral("Lista zestawów i metod setrowania"), this));
    layout->addWidget(Grid, 1);
    layout->addWidget(WybranyLab);
}

// The button needs a paused or finished search, a task not yet calculated and at least one set. It
// is also what decides on the button again after ObliczParametry has disabled it, by way of the
// form's RefreshView.
void TZHRWyborTab::UpdateButton()
{
    TZHRZad* task = form_->Task();
    ObliczBtn->setEnabled(task && (task->State == zspsPauza || task->State == zspsWyniki)
                          && task->GetPodStan() == zhrsPrzedLicz && task->GetPompaCount() > 0);
    if (task && task->GetPodStan() == zhrsPrzedLicz)
        for (QProgressBar* g : {WyborGauge, ParametryGauge, WskaznikiGauge})
            g->setValue(0);
}

// FillGrid and ShowChosen use the task without a check, so the test for null has to come before
// them.
void TZHRWyborTab::Refresh()
{
    TZHRZad* task = form_->Task();
    if (!task)
        return;
    UpdateButton();
    BrakLab->setVisible(task->GetPompaCount() == 0);
    FillGrid();
    ShowChosen();
}

void TZHRWyborTab::ShowChosen()
{
    TZHRZad* task = form_->Task();
    TZHRPompa* set = task->GetSymPompa();
    WybranyLab->setVisible(task->GetPompaCount() > 0);
    WybranyLab->setText(set ? QStringLiteral("Do symulacji wybrano zestaw %1 (%2); inny wybiera podwójne kliknięcie wiersza.")
                                  .arg(set->GetNazwa().trimmed(),
                                       set->GetKaskada() ? QStringLiteral("Kaskada") : QStringLiteral("Falownik"))
                            : QStringLiteral("Zestaw do symulacji wybiera podwójne kliknięcie wiersza listy."));
}

// Rebuilds the whole list and needs a task. An empty list still shows one blank row.
void TZHRWyborTab::FillGrid()
{
    TZHRZad* task = form_->Task();
    const int count = task->GetPompaCount();
    Grid->setRowCount(std::max(count, 1));
    Grid->clearContents();
    for (int k = 0; k < count; ++k) {
        TZHRPompa* set = task->GetZHRPompa(k);
        // The row stays blank rather than being left out, so that row numbers keep matching the
        // task's indexes, on which ChooseRow relies.
        if (!set)
            continue;
        const TZHRZadWorkParam* wp = ZHRWorkParam(set);
        QStringList cells{QString::number(k + 1), set->GetNazwa(),
                          set->GetKaskada() ? QStringLiteral("Kaskada") : QStringLiteral("Falownik"),
                          QString::number(set->PumpCount), Setpoint(*set, set->Nastawy->Pd)};
        // Without work parameters the row ends after its first five cells; with them six more fill
        // the eleven columns. The efficiency is a fraction, so 0.655 appears as 65.5.
        if (wp)
            cells << Setpoint(*set, set->Nastawy->Pg) << ZHRText("0.000", wp->Uchyb)
                  << ZHRText("0.000", wp->EnergPmp) << ZHRText("0.000", wp->EnergHydr) << ZHRText("0.000", wp->JednZuzEnerg)
                  << ZHRText("0.0", wp->EtaSrednia * 100);
        const bool chosen = set == task->GetSymPompa();
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (chosen)
                item->setForeground(Qt::red);
            // The table takes ownership of the item, and clearContents deletes it at the next
            // filling.
            Grid->setItem(k, c, item);
        }
    }
}

// The order matters: variants are added first, so that the set-points and indicators are computed
// for them as well.
void TZHRWyborTab::ObliczParametry()
{
    TZHRZad* task = form_->Task();
    if (!task)
        return;
    ObliczBtn->setEnabled(false);
    BeginWaitCursor();
    // The guard gives the normal cursor back even if a stage throws.
    const auto done = qScopeGuard([] { EndWaitCursor(); });
    WyborGauge->setValue(1);
    // Shows the disabled button and the first step of the gauge before the long work starts.
    QCoreApplication::processEvents();
    task->AddCascadeVariants(GaugeProgress(WyborGauge));
    task->Szafa()->ComputeAllSetpoints(GaugeProgress(ParametryGauge));
    task->Szafa()->ComputeAllIndicators(GaugeProgress(WskaznikiGauge));
    task->MarkChanged();
    form_->RefreshView();
}

// A row outside the list is ignored. With no sets, a double click on the blank row arrives as row
// 1 against a count of 0 and does nothing.
void TZHRWyborTab::ChooseRow(int row)
{
    TZHRZad* task = form_->Task();
    TZHRPompa* set = task && row >= 1 && row <= task->GetPompaCount() ? task->GetZHRPompa(row - 1) : nullptr;
    if (!set)
        return;
    task->SetSymPompa(set);
    form_->RefreshView();
    // The window refreshes the grid only before a simulation; the choice shows at once.
    Refresh();
}
