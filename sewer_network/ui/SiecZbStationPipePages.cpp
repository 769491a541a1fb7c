/*
 * Fills the side pages for a pumping station and a pipe, and writes the user's edits back to them.
 * Fill stores the element and copies its values into the fields; the handlers set up in the
 * constructors later act on that stored element, then call OnChanged. A page therefore needs its
 * Fill before it is used and again when its element is replaced. The pump list knows nothing of
 * the page: it reports drops and switch changes through callbacks which the station page assigns.
 * Calculated results are shown only while the element is in the state szeOblPPr.
 */
#include "SiecZbPages.h"

#include "PompaDragObject.h"
#include "SiecZbField.h"
#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "SysUtils.h"
#include "pump/Pompa.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// ---- pump list ----

TSiecZbPumpListView::TSiecZbPumpListView(QWidget* parent) : QTreeWidget(parent)
{
    setRootIsDecorated(false);
    // The tree accepts drops itself, through the three drag handlers below; the drop indicator is
    // off because the place of the drop in the list has no meaning.
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setHeaderLabels({QStringLiteral("Nazwa"), QStringLiteral("Qn [m3/h]"), QStringLiteral("Hn [m]"),
                     QStringLiteral("Qr [m3/h]"), QStringLiteral("Hr [m]"), QStringLiteral("ETA [-]")});
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Qt sends itemChanged for program changes as well as for clicks. The filling_ flag lets only
    // changes made outside Fill through; without it every text set there would write half-filled
    // switches back to the station.
    connect(this, &QTreeWidget::itemChanged, this, [this] {
        if (!filling_ && OnSwitchesChanged)
            OnSwitchesChanged();
    });
}

// Row i stands for pump i of the station. The page's switch and double-click handlers rely on
// this, so rows must not be sorted, skipped or grouped. A null station just empties the list.
void TSiecZbPumpListView::Fill(TSiecZbPompow* station)
{
    filling_ = true;
    clear();
    for (int i = 0; station && i < station->PumpCount(); ++i) {
        const TPompa* pump = station->GetPump(i);
        // Giving the tree as parent puts the item in the list at once, so every setter that
        // follows already raises itemChanged.
        auto* item = new QTreeWidgetItem(this);
        item->setText(0, pump->GetNazwa());
        item->setText(1, FormatFloat(QStringLiteral("0.00"), pump->GetQn()));
        item->setText(2, FormatFloat(QStringLiteral("0.00"), pump->GetHn()));
        item->setText(3, FormatFloat(QStringLiteral("0.00"), pump->Qr));
        item->setText(4, FormatFloat(QStringLiteral("0.00"), pump->Hr));
        item->setText(5, FormatFloat(QStringLiteral("0.000"), pump->GetETAr()));
        for (int c = 1; c <= 5; ++c)
            item->setTextAlignment(c, Qt::AlignRight);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, station->IsPumpOn(i) ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
}

namespace {

// Gives null for anything that is not a pump drag, such as dragged text or files; the drag
// handlers use that as their test.
TPompa* DraggedPump(const QMimeData* data)
{
    const auto* drag = qobject_cast<TPompaDragObject*>(TVuxDragObject::FromMimeData(data));
    return drag ? drag->Pompa() : nullptr;
}

} // namespace

void TSiecZbPumpListView::dragEnterEvent(QDragEnterEvent* e)
{
    if (DraggedPump(e->mimeData()))
        e->acceptProposedAction();
}

void TSiecZbPumpListView::dragMoveEvent(QDragMoveEvent* e)
{
    // Qt asks again while the pointer moves. The item view's own handler, which is not called,
    // would judge the data by the model's accepted types instead.
    if (DraggedPump(e->mimeData()))
        e->acceptProposedAction();
}

void TSiecZbPumpListView::dropEvent(QDropEvent* e)
{
    if (TPompa* pump = DraggedPump(e->mimeData()); pump && OnDropPump) {
        e->acceptProposedAction();
        // The last row is looked up only after the callback returns, because the callback may
        // refill the list and so delete the items that were there before.
        OnDropPump(pump);
        if (topLevelItemCount() > 0)
            setCurrentItem(topLevelItem(topLevelItemCount() - 1));
    }
}

// ---- station ----

TSiecZbStationPage::TSiecZbStationPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    Fields = new TSiecZbNodeFields(QStringLiteral("&Rz cieczy"), this);
    layout->addWidget(Fields);
    Pompy = new TSiecZbPumpListView(this);
    layout->addWidget(Pompy, 1);
    Wyniki = new QGroupBox(QStringLiteral("Wyniki"), this);
    auto* grid = new QGridLayout(Wyniki);
    EditQ = AddFieldRow(grid, 0, QStringLiteral("Q pompowni"), QStringLiteral("[m3/h]"), 2, Wyniki);
    EditCisnM = AddFieldRow(grid, 1, QStringLiteral("Ciśnienie"), QStringLiteral("[m]"), 3, Wyniki);
    EditCisnMPa = AddFieldRow(grid, 2, QString(), QStringLiteral("[MPa]"), 4, Wyniki);
    EditHCisn = AddFieldRow(grid, 3, QStringLiteral("H ciśnienia"), QStringLiteral("[m]"), 3, Wyniki);
    layout->addWidget(Wyniki);
    for (TSiecZbField* f : {EditQ, EditCisnM, EditCisnMPa, EditHCisn})
        f->SetReadOnlyLook(true);
    // These functions read station_ each time they run, so one binding serves whichever station
    // Fill stored last.
    Fields->Bind([this] { return station_; }, [this] { return station_->Outlet(); }, [this] { OnChanged(); });
    // On this page the level field edits the station's liquid level. The assignment comes after
    // Bind so that it prevails over any handler set there for the same field.
    Fields->EditRzedna->OnAccept = [this](double v) {
        station_->SetLiquidLevel(v);
        OnChanged();
        return true;
    };
    Fields->EditRzTerenu->OnAccept = [this](double v) {
        station_->SetTerrainLevel(v);
        OnChanged();
        return true;
    };
    Pompy->OnDropPump = [this](TPompa* pump) {
        station_->AddPump(pump);
        OnChanged();
    };
    // One click writes the state of all the switches back, not just the one clicked. The loop
    // stops at the shorter of list and station, in case the two differ in length.
    Pompy->OnSwitchesChanged = [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        for (int i = 0; i < Pompy->topLevelItemCount() && i < station_->PumpCount(); ++i)
            station_->SetPumpOn(i, Pompy->topLevelItem(i)->checkState(0) == Qt::Checked);
        QApplication::restoreOverrideCursor();
        OnChanged();
    };
    connect(Pompy, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int i = Pompy->indexOfTopLevelItem(item);
        // The index is -1 for an item that is not a top-level row.
        if (i >= 0 && OnOpenPump)
            OnOpenPump(station_->GetPump(i));
    });
}

void TSiecZbStationPage::Fill(TSiecZbPompow* station)
{
    station_ = station;
    if (station->Outlet())
        Fields->Fill(*station->Outlet(), station->Nazwa(), station->LiquidLevel());
    Pompy->Fill(station);
    Wyniki->setVisible(station->Stan == szeOblPPr);
    // A station without an outlet node shows a head of 0, and the MPa field converts the same
    // head.
    const double head = station->Outlet() ? station->Outlet()->PressureHead() : 0;
    EditQ->SetValue(station->Q);
    EditCisnM->SetValue(head);
    EditCisnMPa->SetValue(station->Task()->HeadToMPa(head));
    EditHCisn->SetValue(station->H);
}

// ---- pipe ----

TSiecZbPipePage::TSiecZbPipePage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Nazwa"), this), 0, 0);
    EditNazwa = new QLineEdit(this);
    EditNazwa->setObjectName(QStringLiteral("EditNazwa"));
    grid->addWidget(EditNazwa, 0, 1, 1, 2);
    EditDlOdcinka = AddFieldRow(grid, 1, QStringLiteral("Dł odcinka"), QStringLiteral("[m]"), 2, this);
    EditDlRur = AddFieldRow(grid, 2, QStringLiteral("Dł rur"), QStringLiteral("[m]"), 2, this);
    EditRzPocz = AddFieldRow(grid, 3, QStringLiteral("Rz pocz."), QStringLiteral("[m]"), 2, this);
    EditRzKonc = AddFieldRow(grid, 4, QStringLiteral("Rz końc."), QStringLiteral("[m]"), 2, this);
    EditRoznica = AddFieldRow(grid, 5, QStringLiteral("Różnica"), QStringLiteral("[m]"), 2, this);
    layout->addLayout(grid);
    OporyBtn = new QPushButton(QStringLiteral("Opory"), this);
    layout->addWidget(OporyBtn);
    Wyniki = new QGroupBox(QStringLiteral("Wyniki"), this);
    auto* results = new QGridLayout(Wyniki);
    EditPrzeplyw = AddFieldRow(results, 0, QStringLiteral("Przepływ"), QStringLiteral("[m3/h]"), 2, Wyniki);
    EditStrata = AddFieldRow(results, 1, QStringLiteral("Strata"), QStringLiteral("[m]"), 3, Wyniki);
    layout->addWidget(Wyniki);
    layout->addStretch();
    for (TSiecZbField* f : {EditDlOdcinka, EditDlRur, EditRzPocz, EditRzKonc, EditRoznica, EditPrzeplyw, EditStrata})
        f->SetReadOnlyLook(true);
    connect(EditNazwa, &QLineEdit::editingFinished, this, [this] {
        // Qt sends editingFinished on Enter and again when the field loses focus. Clearing the
        // modified flag makes the second one do nothing, and a field merely passed through does
        // not touch the pipe.
        if (!EditNazwa->isModified() || !pipe_)
            return;
        EditNazwa->setModified(false);
        pipe_->SetNazwa(EditNazwa->text());
        OnChanged();
    });
    connect(OporyBtn, &QPushButton::clicked, this, [this] {
        if (OnOpory)
            OnOpory();
    });
}

void TSiecZbPipePage::Fill(TSiecZbRura* pipe)
{
    pipe_ = pipe;
    EditNazwa->setText(pipe->Nazwa());
    EditNazwa->setModified(false);
    // A missing end node counts as level 0. The difference is inlet minus outlet, so it is
    // positive for a falling pipe: 102.5 and 101.0 give 1.5.
    const double zIn = pipe->Inlet() ? pipe->Inlet()->Rzedna() : 0;
    const double zOut = pipe->Outlet() ? pipe->Outlet()->Rzedna() : 0;
    EditDlOdcinka->SetValue(pipe->SpanLength());
    EditDlRur->SetValue(pipe->PipeLength());
    EditRzPocz->SetValue(zIn);
    EditRzKonc->SetValue(zOut);
    EditRoznica->SetValue(zIn - zOut);
    Wyniki->setVisible(pipe->Stan == szeOblPPr);
    EditPrzeplyw->SetValue(pipe->Q);
    // The loss is asked for only in the calculated state; otherwise the hidden field gets 0.
    EditStrata->SetValue(pipe->Stan == szeOblPPr ? pipe->HeadLoss() : 0);
}
