// The "Dobór pompy" and "Wyniki" tabs of the central-heating window: the
// search with its found pumps docked, and the system, the chosen pump and
// the losses of the circuit at the pump's duty point.
#include "CoZorvZadMainForm.h"

#include "curvekinds/FuncCharData.h"
#include "opor.h"
#include "pump/Pompa.h"
#include "SysUtils.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The default suits flows and heads; callers pass one decimal for temperatures and densities and
// three for power.
QString F(double v, const char* mask = "0.00") { return FormatFloat(QString::fromLatin1(mask), v); }

// The label has no parent until AddRows puts it in a grid, whose widget then owns it.
QLabel* Value()
{
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(70);
    return label;
}

// The value field points at the form's own member, so AddRows can store the label it creates
// there. Caption and unit are read as UTF-8, which the degree sign needs.
struct TValueRow {
    const char* caption;
    QLabel** value;
    const char* unit;
};

// Each row takes three grid columns, for caption, value and unit, so a second block beside the
// first starts at column 3. A label member is unset until its row has been through here, so the
// page must be built before ShowWyniki or ShowPompa runs.
void AddRows(QGridLayout* grid, std::initializer_list<TValueRow> rows, int col = 0)
{
    int r = grid->rowCount();
    if (col > 0)
        r = 0;
    for (const TValueRow& row : rows) {
        *row.value = Value();
        grid->addWidget(new QLabel(QString::fromUtf8(row.caption)), r, col);
        grid->addWidget(*row.value, r, col + 1);
        grid->addWidget(new QLabel(QString::fromUtf8(row.unit)), r, col + 2);
        ++r;
    }
}

} // namespace

QWidget* TCoZorvMForm::CreateDoborPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    SzukajBtn = new QPushButton(QStringLiteral("Szukaj"));
    SzukajBtn->setObjectName(QStringLiteral("SzukajBtn"));
    connect(SzukajBtn, &QPushButton::clicked, this, &TCoZorvMForm::SzukajClick);
    top->addWidget(SzukajBtn);
    top->addStretch();
    layout->addLayout(top);
    DockPanel = new QWidget;
    DockPanel->setObjectName(QStringLiteral("DockPanel"));
    // The layout installs itself on the panel and stays empty until ShowFoundList creates the list
    // of found pumps there.
    new QVBoxLayout(DockPanel);
    layout->addWidget(DockPanel, 1);
    return page;
}

// Creates empty labels and a grid without rows; ShowWyniki fills them each time the results or the
// report tab is entered.
QWidget* TCoZorvMForm::CreateWynikiPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    auto* uklad = new QGroupBox(QStringLiteral("  Parametry układu  "));
    auto* g1 = new QGridLayout(uklad);
    AddRows(g1, {{"Tza =", &wTza, "[°C]"}, {"Tpo =", &wTpo, "[°C]"}, {"dT =", &wdT, "[°C]"},
                 {"Roz =", &wRoz, "[kg/m3]"}, {"Rop =", &wRop, "[kg/m3]"}, {"dRo =", &wdRo, "[kg/m3]"}});
    AddRows(g1, {{"Hgr =", &wHgr, "[m]"}, {"NPSHu =", &wNPSHu, "[m]"}, {"Qw =", &wQw, "[m3/h]"},
                 {"Hw =", &wHw, "[m]"}}, 3);
    wObliczenia = new QLabel;
    wObliczenia->setObjectName(QStringLiteral("wObliczenia"));
    // Placed below the longer of the two blocks and across both, which is six columns.
    g1->addWidget(wObliczenia, g1->rowCount(), 0, 1, 6);
    row->addWidget(uklad);

    auto* pompa = new QGroupBox(QStringLiteral("  Paramatry pompy  "));
    auto* pl = new QVBoxLayout(pompa);
    wNieWybrano = new QLabel(QStringLiteral("  Nie wybrano pompy  "));
    wNieWybrano->setObjectName(QStringLiteral("wNieWybrano"));
    pl->addWidget(wNieWybrano);
    // The pump's rows share one widget, so ShowPompa can swap them for the "none chosen" label
    // with a single call.
    wPompa = new QWidget;
    auto* g2 = new QGridLayout(wPompa);
    g2->setContentsMargins(0, 0, 0, 0);
    wTyp = new QLabel;
    wTyp->setObjectName(QStringLiteral("wTyp"));
    g2->addWidget(new QLabel(QStringLiteral("Typ pompy:")), 0, 0);
    g2->addWidget(wTyp, 0, 1, 1, 5);
    AddRows(g2, {{"Qn =", &wQn, "[m3/h]"}, {"Hn =", &wHn, "[m]"}, {"Pn =", &wPn, "[kW]"},
                 {"NPSHn =", &wNPSHn, "[m]"}});
    AddRows(g2, {{"Qr =", &wQr, "[m3/h]"}, {"Hr =", &wHr, "[m]"}, {"Pr =", &wPr, "[kW]"},
                 {"NPSHr =", &wNPSHr, "[m]"}}, 3);
    pl->addWidget(wPompa);
    pl->addStretch();
    row->addWidget(pompa);
    layout->addLayout(row);

    sgWyniki = new QTableWidget(0, 6);
    sgWyniki->setObjectName(QStringLiteral("sgWyniki"));
    sgWyniki->setHorizontalHeaderLabels({QStringLiteral("Działka"), QStringLiteral("Procent Q"),
                                         QStringLiteral("Qobl [m3/h]"), QStringLiteral("Hs obl [m]"),
                                         QStringLiteral("Qrze [m3/h]"), QStringLiteral("Hs rze [m]")});
    sgWyniki->verticalHeader()->hide();
    sgWyniki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgWyniki->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(sgWyniki, 1);
    auto* sums = new QHBoxLayout;
    edSumaObl = new QLineEdit;
    edSumaRz = new QLineEdit;
    for (QLineEdit* e : {edSumaObl, edSumaRz}) {
        e->setReadOnly(true);
        e->setFixedWidth(80);
        e->setAlignment(Qt::AlignRight);
    }
    sums->addStretch();
    sums->addWidget(new QLabel(QStringLiteral("Suma strat obliczeniowych [m]")));
    sums->addWidget(edSumaObl);
    sums->addWidget(new QLabel(QStringLiteral("Suma strat rzeczywistych [m]")));
    sums->addWidget(edSumaRz);
    layout->addLayout(sums);
    return page;
}

// ---- results ----

void TCoZorvMForm::ShowWyniki()
{
    TCoZorvZad* task = Task();
    if (!task)
        return;
    // The approximate figures are recomputed first, because the values read below must match the
    // task's present data.
    task->CalcOrientacyjne();
    const double roz = RoWody(task->T_za), rop = RoWody(task->T_po);
    wTza->setText(F(task->T_za, "0.0"));
    wTpo->setText(F(task->T_po, "0.0"));
    wdT->setText(F(task->T_za - task->T_po, "0.0"));
    wRoz->setText(F(roz, "0.0"));
    wRop->setText(F(rop, "0.0"));
    // The order is the reverse of the temperature difference: water gets lighter as it warms, so
    // when T_za is the higher temperature both differences come out positive.
    wdRo->setText(F(rop - roz, "0.0"));
    wHgr->setText(F(task->GetH_gra()));
    wNPSHu->setText(F(task->NPSHu));
    TPompa* pump = WybranaPompa();
    // ShowPompa fills this in and ShowSections uses it, so the two must run in this order. Without
    // a pump it stays 0.
    double qr = 0;
    ShowPompa(*task, pump, qr);
    ShowSections(*task, pump, qr);
}

void TCoZorvMForm::ShowPompa(TCoZorvZad& task, TPompa* pump, double& qr)
{
    // Without a pump only the "none chosen" label is visible and qr is left as the caller set it.
    wNieWybrano->setVisible(!pump);
    wPompa->setVisible(pump);
    if (!pump)
        return;
    double hr = 0;
    // The working point is where the pump meets the system curve of the task; the flow found goes
    // back to the caller through qr.
    pump->FindWorkPoint(task.GetCharSel(), qr, hr);
    wTyp->setText(pump->GetNazwa());
    wQr->setText(F(qr));
    wHr->setText(F(hr));
    wQn->setText(F(pump->GetQn()));
    wHn->setText(F(pump->GetHn()));
    wPn->setText(F(pump->GetPn(), "0.000"));
    // Only characteristics of this kind give power and NPSH at a given flow. For another kind
    // those three labels show asterisks, which also clears the figures of a pump shown earlier.
    if (auto* func = qobject_cast<TFuncCharData*>(pump->GetCharData())) {
        wPr->setText(F(func->GetP(qr), "0.000"));
        wNPSHr->setText(F(func->GetNPSH(qr)));
        // Read from the curve at the pump's Qn, whereas the line above reads it at the working
        // point.
        wNPSHn->setText(F(func->GetNPSH(pump->GetQn())));
    } else {
        for (QLabel* l : {wPr, wNPSHr, wNPSHn})
            l->setText(QStringLiteral("***"));
    }
}

void TCoZorvMForm::ShowSections(TCoZorvZad& task, TPompa* pump, double qr)
{
    TListaDzialek& list = task.Dzialki();
    // The exact calculation lists every section with its own share, flow and losses; the
    // approximate one further down has just two fixed rows.
    if (task.Dokladne()) {
        wObliczenia->setText(QStringLiteral(" Obliczenia dokładne     "));
        sgWyniki->setRowCount(list.Count());
        for (int i = 0; i < list.Count(); ++i) {
            TDzialka* d = list.Dzialka(i);
            SetCell(sgWyniki, i, 0, QString::number(i));
            SetCell(sgWyniki, i, 1, F(d->ProcentQ));
            SetCell(sgWyniki, i, 2, F(d->Qobl()));
            SetCell(sgWyniki, i, 3, F(d->HsObl()));
            // Each section is given the whole duty flow, not its share, and must have it before
            // Qrz and HsRz are read below. Without a pump nothing is written and both cells stay
            // blank.
            if (pump)
                d->QrDok = qr;
            SetCell(sgWyniki, i, 4, pump ? F(d->Qrz()) : QString());
            SetCell(sgWyniki, i, 5, pump ? F(d->HsRz()) : QString());
        }
        const double hs = list.SumHsObl();
        wQw->setText(F(task.DutyQw()));
        wHw->setText(F(task.DutyHw()));
        edSumaObl->setText(F(hs));
        edSumaRz->setText(F(list.SumHsRz()));
        return;
    }
    // The approximate calculation has no sections, so both losses carry the full flow. Their real
    // values scale with the square of the flow: a loss of 2 m at QwCO = 10 m3/h becomes 2 * 8 * 8
    // / (10 * 10) = 1.28 m at a duty flow of 8 m3/h. A zero QwCO gives 0 instead of a division by
    // zero.
    wObliczenia->setText(QStringLiteral(" Obliczenia orientacyjne "));
    // Real losses follow the duty flow squared.
    const auto real = [&](double h) { return task.QwCO > 0 ? h * qr * qr / (task.QwCO * task.QwCO) : 0; };
    sgWyniki->setRowCount(2);
    // The order here decides the rows: Hkot is row 0 and Hst is row 1.
    const double losses[] = {task.Hkot, task.Hst};
    for (int i = 0; i < 2; ++i) {
        SetCell(sgWyniki, i, 0, QString::number(i));
        SetCell(sgWyniki, i, 1, QStringLiteral("100"));
        SetCell(sgWyniki, i, 2, F(task.QwCO));
        SetCell(sgWyniki, i, 3, F(losses[i]));
        SetCell(sgWyniki, i, 4, pump ? F(qr) : QString());
        SetCell(sgWyniki, i, 5, pump ? F(real(losses[i])) : QString());
    }
    wQw->setText(F(task.DutyQw()));
    wHw->setText(F(task.DutyHw()));
    edSumaObl->setText(F(task.Hst + task.Hkot));
    // Without a pump qr is 0, so this sum shows 0.00 while the cells above are blank.
    edSumaRz->setText(F(real(task.Hkot) + real(task.Hst)));
}

// Shared by the section grid and the results grid. An existing item is reused, and a new one
// belongs to the grid once set. Writing to an item can raise itemChanged, so a caller filling the
// section grid must have busy_ raised.
void TCoZorvMForm::SetCell(QTableWidget* grid, int row, int col, const QString& text, bool editable)
{
    QTableWidgetItem* item = grid->item(row, col);
    if (!item) {
        item = new QTableWidgetItem;
        grid->setItem(row, col, item);
    }
    item->setText(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (editable)
        flags |= Qt::ItemIsEditable | Qt::ItemIsSelectable;
    // The flags are set anew at every call, so a caller wanting others has to set them afterwards,
    // as FillUkladRow does for the loss column.
    item->setFlags(flags);
}
