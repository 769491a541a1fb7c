/*
 * Shows the elements of the discharge pipeline with their velocities and losses, and opens the
 * pipeline's window from a button. The constructor lays out a fixed-size grid with separate labels
 * as its column heads. Refresh refills the grid from the stored pipeline at that pipeline's own
 * flow. Opory runs the window and then reconciles the flows of pipeline and station, in a
 * direction that depends on whether the tank is designed automatically.
 */
#include "DorvPipelinePanel.h"

#include "hydraulics/KopZadU.h"
#include "PipelineWindow.h"
#include "PPS_DorvZad.h"
#include "StationReport.h"
#include "WQ_Dane.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

TDorvPipelinePanel::TDorvPipelinePanel(TDaneDorvent* form)
    : QGroupBox(QStringLiteral("Wymagane parametry rurociągu"), form), form_(form)
{
    setObjectName(QStringLiteral("PanelRura"));
    setStyleSheet(QStringLiteral("QGroupBox { font-weight: bold; }"));
    // Small text keeps the heads over their narrow columns and the rows 15 px high.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    auto* v = new QVBoxLayout(this);
    v->setSpacing(0);
    // The column heads stand over the grid, each over its column.
    const struct {
        const char* head;
        int width;
    } columns[] = {{"Element", 148}, {"Prędkość\n[ m/s ]", 45}, {"Opory\n[ m ]", 45}};
    auto* heads = new QHBoxLayout;
    heads->setSpacing(0);
    GridKop = new QTableWidget(1, 3, this);
    GridKop->setObjectName(QStringLiteral("GridKop"));
    GridKop->setFont(small);
    // The style is applied now, so that the frame width read next is the final one; the heads and
    // the grid's size both depend on it.
    GridKop->ensurePolished();
    const int frame = GridKop->frameWidth();
    // The grid's columns begin inside its frame, so the heads are shifted by the same width.
    heads->addSpacing(frame);
    for (int c = 0; c < 3; ++c) {
        auto* head = new QLabel(QString::fromUtf8(columns[c].head), this);
        head->setObjectName(QStringLiteral("GridKopHead%1").arg(c));
        head->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        head->setFont(small);
        head->setFixedWidth(columns[c].width);
        heads->addWidget(head);
        GridKop->setColumnWidth(c, columns[c].width);
    }
    heads->addStretch(1);
    v->addLayout(heads);
    GridKop->horizontalHeader()->hide();
    GridKop->verticalHeader()->hide();
    // The header allows no section below its minimum, so the minimum has to come down to 15
    // together with the default.
    GridKop->verticalHeader()->setMinimumSectionSize(15);
    GridKop->verticalHeader()->setDefaultSectionSize(15);
    GridKop->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GridKop->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridKop->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GridKop->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridKop->setSelectionMode(QAbstractItemView::NoSelection);
    // The sum is the three column widths, the scroll bar and both frame sides; a changed width in
    // the table above must be changed here too. The scroll bar is always on, so its room is never
    // left blank.
    GridKop->setFixedWidth(148 + 45 + 45 + GridKop->verticalScrollBar()->sizeHint().width() + 2 * frame);
    // Five rows of 15 pixels make 75 plus the frame; further elements are reached by scrolling.
    GridKop->setFixedHeight(5 * 15 + 2 * frame);
    WlaczKOP = new QPushButton(QStringLiteral("OPORY"), this);
    WlaczKOP->setObjectName(QStringLiteral("WlaczKOP"));
    v->addWidget(GridKop);
    connect(WlaczKOP, &QPushButton::clicked, this, &TDorvPipelinePanel::Opory);
}

void TDorvPipelinePanel::Refresh()
{
    TPPS_DorvZad* t = form_->Task();
    GridKop->clearContents();
    // With no stored pipeline the grid keeps one blank row, and GetKopTlocz is not called at all.
    if (!t->IsKopTloczStored()) {
        GridKop->setRowCount(1);
        return;
    }
    TKopZad* kop = t->GetKopTlocz();
    const StationReport::TElementTable table = StationReport::ElementTable(kop, kop->GetQm3h());
    // clearContents leaves the row count alone, so it is set to fit the new table, with one blank
    // row when the table is empty.
    GridKop->setRowCount(qMax<int>(1, int(table.name.size())));
    for (int i = 0; i < table.name.size(); ++i) {
        // A missing velocity arrives as the word "brak" and is shown as a dash; the loss is shown
        // as it comes.
        const QString v = table.velocity[i] == QLatin1String("brak") ? QStringLiteral("-") : table.velocity[i];
        const QString cells[] = {table.name[i], v, table.loss[i]};
        for (int c = 0; c < 3; ++c)
            GridKop->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
}

void TDorvPipelinePanel::Opory()
{
    TPPS_DorvZad* t = form_->Task();
    // Without a required flow above zero there is nothing to open the window with.
    if (!t || t->Qwp <= 0)
        return;
    TPipelineWindowSetup setup;
    setup.liquidEditing = true;
    // A false result ends here, before any flow is changed or the edit committed.
    if (!t->ShowKopTlocz([&](TKopZad& kop) { return ShowPipelineWindow(kop, t->Qwp, setup); }))
        return;
    TKopZad* kop = t->GetKopTlocz();
    if (t->AutomatycznyDoborZbiornika) {
        // In automatic design the station's flow rules. It is kept per hour and the pipeline's per
        // second, so 36 becomes 0.01. The flow is set and the old results are cleared before the
        // new design runs.
        kop->SetQ(t->Qwp / 3600);
        t->ClearResults();
        t->AutoDesign();
    } else {
        // In manual design the pipeline's flow rules and goes back to the station, 0.01 becoming
        // 36.
        t->Qwp = kop->GetQ() * 3600;
    }
    form_->EditCommitted();
}
