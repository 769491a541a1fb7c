// The "Układ" tab of the central-heating window: the circuit split into
// sections, their shares and flows in a grid, their pipelines.
#include "CoZorvZadMainForm.h"

#include "CoZorvRysunki.h"
#include "hydraulics/KopZadU.h"
#include "NumberEdit.h"
#include "PaintBox.h"
#include "search/MdiSibling.h"
#include "SysUtils.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Two decimals is what the grid and its refusals show; Shown rounds a bound the same way, so both
// name one figure.
QString F(double v) { return FormatFloat(QStringLiteral("0.00"), v); }

// A value as the grid shows it (two decimals).
double Shown(double v) { return std::round(v * 100) / 100; }

// What bounds a later section's cell: the share or the flow of the section before.
double SectionBefore(const TListaDzialek& list, int row, int column)
{
    // Row must be 1 or more, since row 0 has no section before it. Any column other than 1 is
    // taken as the flow.
    const TDzialka* before = list.Dzialka(row - 1);
    return column == 1 ? before->ProcentQ : before->Qobl();
}

// One share per section in list order, the form in which PaintCoUklad takes the circuit.
QVector<double> Shares(const TListaDzialek& list)
{
    QVector<double> shares;
    for (int i = 0; i < list.Count(); ++i)
        shares << list.Dzialka(i)->ProcentQ;
    return shares;
}

// Enter in the grid refreshes the tab.
class TEnterFilter : public QObject {
public:
    TEnterFilter(QObject* parent, std::function<void()> onEnter) : QObject(parent), onEnter_(std::move(onEnter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Acts on the release of the key, not the press, and passes the event on, so the grid
        // still handles it after the refresh.
        if (e->type() == QEvent::KeyRelease) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                onEnter_();
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> onEnter_;
};

} // namespace

// Builds the controls once and leaves them empty; RefreshUklad fills them when the tab is entered.
// The page is returned without a parent and gets one when the constructor adds it to the tabs.
QWidget* TCoZorvMForm::CreateUkladPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* title = new QLabel(QStringLiteral(" Obliczenia dokładne "));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* row = new QHBoxLayout;
    Uklad = new TPaintBox;
    Uklad->setObjectName(QStringLiteral("Uklad"));
    // Sized for the largest circuit allowed, so adding sections never needs a larger drawing area.
    Uklad->setMinimumSize(CoUkladSize(TCoZorvZad::kMaxDzialek));
    // The task is looked up at each paint, so the drawing follows a change of task and stays blank
    // without one.
    Uklad->OnPaint = [this](QPainter& p) {
        if (TCoZorvZad* task = Task())
            PaintCoUklad(p, Shares(task->Dzialki()), true);
    };
    row->addWidget(Uklad);
    auto* right = new QVBoxLayout;
    SiatkaDzialek = new QTableWidget(0, 4);
    SiatkaDzialek->setObjectName(QStringLiteral("SiatkaDzialek"));
    SiatkaDzialek->setHorizontalHeaderLabels({QStringLiteral("Działka"), QStringLiteral("Procent Q"),
                                              QStringLiteral("Qobl [m3/h]"), QStringLiteral("Hs obl [m]")});
    SiatkaDzialek->verticalHeader()->hide();
    SiatkaDzialek->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    SiatkaDzialek->setMinimumWidth(380);
    // The filter is a child of the window, which deletes it; that keeps the captured pointer valid
    // for as long as the filter lives.
    SiatkaDzialek->installEventFilter(new TEnterFilter(this, [this] { RefreshUklad(); }));
    // This signal also comes when code fills a cell, not only when the user types. SiatkaChanged
    // tells the two apart by busy_.
    connect(SiatkaDzialek, &QTableWidget::itemChanged, this, &TCoZorvMForm::SiatkaChanged);
    connect(SiatkaDzialek, &QTableWidget::cellDoubleClicked, this, &TCoZorvMForm::SiatkaDblClick);
    // A click only looks: the exact calculation is chosen by a value typed here.
    connect(SiatkaDzialek, &QTableWidget::cellClicked, this, [this] { RefreshUklad(); });
    right->addWidget(SiatkaDzialek, 1);
    auto* sum = new QHBoxLayout;
    edSumaStrat = new QLineEdit;
    edSumaStrat->setObjectName(QStringLiteral("edSumaStrat"));
    edSumaStrat->setReadOnly(true);
    edSumaStrat->setFixedWidth(80);
    edSumaStrat->setAlignment(Qt::AlignRight);
    sum->addStretch();
    sum->addWidget(new QLabel(QStringLiteral("Suma strat układu [m]")));
    sum->addWidget(edSumaStrat);
    right->addLayout(sum);
    auto* buttons = new QHBoxLayout;
    btnDodaj = new QPushButton(QStringLiteral("Dodaj działke"));
    btnUsun = new QPushButton(QStringLiteral("Usun działke"));
    btnUsun->setEnabled(false);
    for (QPushButton* b : {btnDodaj, btnUsun})
        b->setMinimumWidth(b->sizeHint().width() + 16);
    // Sections 0 and 1 are never deleted.
    connect(SiatkaDzialek, &QTableWidget::currentCellChanged, this,
            [this](int row) { btnUsun->setEnabled(row >= 2); });
    connect(btnDodaj, &QPushButton::clicked, this, &TCoZorvMForm::DodajDzialkeClick);
    connect(btnUsun, &QPushButton::clicked, this, &TCoZorvMForm::UsunDzialkeClick);
    buttons->addWidget(btnDodaj);
    buttons->addWidget(btnUsun);
    buttons->addStretch();
    right->addLayout(buttons);
    row->addLayout(right, 1);
    layout->addLayout(row, 1);
    return page;
}

// Call it with busy_ raised, as RefreshUklad does; otherwise each cell written here would come
// back through SiatkaChanged as if typed.
void TCoZorvMForm::FillUkladRow(int row, TDzialka& dzialka)
{
    // Section 0's flow is the circuit's (QwDok); later sections take a share
    // or a flow; the loss column opens the section's pipeline.
    SetCell(SiatkaDzialek, row, 0, QString::number(row));
    SetCell(SiatkaDzialek, row, 1, F(dzialka.ProcentQ), row >= 1);
    SetCell(SiatkaDzialek, row, 2, F(dzialka.Qobl()), true);
    SetCell(SiatkaDzialek, row, 3, F(dzialka.HsObl()));
    // SetCell leaves a read-only cell enabled but not selectable. The loss cell is made selectable
    // as well, yet stays closed to typing, so a double click on it leads only to SiatkaDblClick.
    SiatkaDzialek->item(row, 3)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

void TCoZorvMForm::RefreshUklad()
{
    TCoZorvZad* task = Task();
    if (!task)
        return;
    // The former value is restored instead of plain false, because RefreshView calls this method
    // with busy_ already raised and still needs it raised afterwards.
    const bool wasBusy = busy_;
    busy_ = true;
    const auto done = qScopeGuard([this, wasBusy] { busy_ = wasBusy; });
    TListaDzialek& list = task->Dzialki();
    SiatkaDzialek->setRowCount(list.Count());
    for (int i = 0; i < list.Count(); ++i)
        FillUkladRow(i, *list.Dzialka(i));
    edSumaStrat->setText(F(list.SumHsObl()));
    // Kept in the task, where the blinking timer and the results tab read it, so a change in the
    // sections reaches both.
    task->NPSHu = task->CalcNPSHuCO();
    // Setting the row count can drop the current row, so the button is decided again from what is
    // current now.
    btnUsun->setEnabled(SiatkaDzialek->currentRow() >= 2);
    Uklad->update();
}

// Gives the name and limits a typed value is checked against. Section 0 is handled first because
// it has no section before it, and its flow is bounded only by the general flow range. A later
// section may not exceed the share or flow of the one before.
TNumberField TCoZorvMForm::SiatkaField(const TListaDzialek& list, int row, int column) const
{
    const QString section = QStringLiteral(" działki %1").arg(row);
    if (row == 0)
        return {QStringLiteral("Qobl [m3/h]") + section, 0, FieldRange::kFlow, true};
    // The bound a user reads in the grid and in the refusal.
    const double bound = Shown(SectionBefore(list, row, column));
    if (column == 1)
        return {QStringLiteral("Procent Q") + section, 0, bound, true};
    return {QStringLiteral("Qobl [m3/h]") + section, 0, bound};
}

void TCoZorvMForm::SiatkaChanged(QTableWidgetItem* item)
{
    TCoZorvZad* task = Task();
    // While busy_ is raised the cell was written by a refresh, and taking it as input would
    // replace the stored value by its rounded text.
    if (!task || busy_)
        return;
    TListaDzialek& list = task->Dzialki();
    const int row = item->row();
    if (row >= list.Count())
        return;
    double x = 0;
    // On refusal x is not used and the task stays as it was.
    if (!AcceptNumberText(this, item->text(), SiatkaField(list, row, item->column()), x)) {
        RefreshUklad(); // the cell shows the section's value again
        return;
    }
    // The bound as shown stands for the section before's own value.
    if (row > 0)
        x = std::min(x, SectionBefore(list, row, item->column()));
    // A typed bound is cut to the exact value: if the section before has a flow of 1.236, the grid
    // shows 1.24, typing 1.24 is accepted and 1.236 is stored. ChangeData then compares the task
    // before and after, so a value that changes nothing keeps the found pumps.
    ChangeData([&] {
        TDzialka* dzialka = list.Dzialka(row);
        if (item->column() == 1)
            dzialka->ProcentQ = x;
        else if (row == 0)
            task->QwDok = x;
        else
            dzialka->SetQobl(x);
        // Part of the change itself, so the pipelines already have their new flows when ChangeData
        // compares the streams.
        task->UpdatePipelineFlows();
    });
    // One typed value also moves figures derived from it, such as the other column and the loss
    // sum, so the whole tab is refilled.
    RefreshUklad();
}

void TCoZorvMForm::DodajDzialkeClick()
{
    TCoZorvZad* task = Task();
    if (!task)
        return;
    TListaDzialek& list = task->Dzialki();
    if (list.Count() >= TCoZorvZad::kMaxDzialek) {
        ShowMessage(QStringLiteral("Przekroczony dopuszcalna liczba działek"), QStringLiteral("Informacja"));
        return;
    }
    // The new section goes after the current row but never before index 2: with no current row
    // (-1) or row 0 or 1 the index is 2, with row 3 it is 4. Sections 0 and 1 therefore keep their
    // places.
    ChangeData([&] { list.InsertDzialka(std::max(SiatkaDzialek->currentRow(), 1) + 1); });
    RefreshUklad();
}

void TCoZorvMForm::UsunDzialkeClick()
{
    TCoZorvZad* task = Task();
    if (!task)
        return;
    const int index = SiatkaDzialek->currentRow();
    // Checked here as well as by the button's state: the current row is -1 when there is none, and
    // sections 0 and 1 must stay.
    if (index > 1 && index < task->Dzialki().Count())
        ChangeData([&] { task->Dzialki().Delete(index); });
    RefreshUklad();
}

void TCoZorvMForm::SiatkaDblClick(int row, int column)
{
    TCoZorvZad* task = Task();
    if (!task || column != 3 || row >= task->Dzialki().Count())
        return;
    TDzialka* dzialka = task->Dzialki().Dzialka(row);
    // Without a flow in section 0 the pipeline window is not opened, and the user is told why.
    if (task->Dzialki().Dzialka(0)->BaseFlow() <= 0) {
        ShowMessage(QStringLiteral("Wydajność obliczeniowa Qobl = 0"), QStringLiteral("Informacja"));
        return;
    }
    TKopZad* kop = dzialka->CreateKop();
    // The pipeline starts from the section's present flow, which may have changed since it was
    // last opened.
    kop->SetQm3h(dzialka->Qobl());
    // The grid follows what the user does in the pipeline's window.
    kop->OnChange = [form = QPointer<TCoZorvMForm>(this)](TKopZad*) {
        if (form)
            form->RefreshUklad();
    };
    if (auto* window = qobject_cast<QWidget*>(kop->GetForm()))
        ShowBeside(this, window);
}
