#include "DorvPipelinePanel.h"

#include "hydraulics/KopZadU.h"
#include "PipelineWindow.h"
#include "PPS_DorvZad.h"
#include "StationReport.h"
#include "WQ_Dane.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TDorvPipelinePanel::TDorvPipelinePanel(TDaneDorvent* form)
    : QGroupBox(QStringLiteral("Wymagane parametry rurociągu"), form), form_(form)
{
    setObjectName(QStringLiteral("PanelRura"));
    auto* v = new QVBoxLayout(this);
    GridKop = new QTableWidget(1, 3, this);
    GridKop->setObjectName(QStringLiteral("GridKop"));
    GridKop->setHorizontalHeaderLabels({QStringLiteral("Element"), QStringLiteral("Prędkość\n[ m/s ]"),
                                        QStringLiteral("Opory\n[ m ]")});
    GridKop->verticalHeader()->hide();
    GridKop->verticalHeader()->setDefaultSectionSize(15);
    GridKop->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridKop->setColumnWidth(0, 140);
    GridKop->setColumnWidth(1, 68); // the titles whole, in bold
    GridKop->setColumnWidth(2, 54);
    GridKop->setMinimumWidth(262);
    GridKop->setFixedHeight(95);
    WlaczKOP = new QPushButton(QStringLiteral("OPORY"), this);
    WlaczKOP->setObjectName(QStringLiteral("WlaczKOP"));
    v->addWidget(GridKop);
    connect(WlaczKOP, &QPushButton::clicked, this, &TDorvPipelinePanel::Opory);
}

void TDorvPipelinePanel::Refresh()
{
    TPPS_DorvZad* t = form_->Task();
    GridKop->clearContents();
    if (!t->IsKopTloczStored()) {
        GridKop->setRowCount(1);
        return;
    }
    TKopZad* kop = t->GetKopTlocz();
    const StationReport::TElementTable table = StationReport::ElementTable(*kop, kop->GetQm3h());
    GridKop->setRowCount(qMax<int>(1, int(table.name.size())));
    for (int i = 0; i < table.name.size(); ++i) {
        const QString v = table.velocity[i] == QLatin1String("brak") ? QStringLiteral("-") : table.velocity[i];
        const QString cells[] = {table.name[i], v, table.loss[i]};
        for (int c = 0; c < 3; ++c)
            GridKop->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
}

void TDorvPipelinePanel::Opory()
{
    TPPS_DorvZad* t = form_->Task();
    if (!t || t->Qwp <= 0)
        return;
    TPipelineWindowSetup setup;
    setup.liquidEditing = true;
    if (!ShowPipelineWindow(*t->GetKopTlocz(), t->Qwp, setup))
        return;
    TKopZad* kop = t->GetKopTlocz();
    if (t->AutomatycznyDoborZbiornika) {
        kop->SetQ(t->Qwp / 3600);
        t->ClearResults();
        t->AutoDesign();
    } else {
        t->Qwp = kop->GetQ() * 3600;
    }
    form_->EditCommitted();
}
