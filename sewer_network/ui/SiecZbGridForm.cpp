/*
 * Shows one kind of network element as a table, with rows_ as the single list of what is in it.
 * FillRows takes every fitting element from the task, the buttons add and remove single ones, and
 * GetCellText reads each value from the element when asked, so no result is stored here. Changes
 * to rows_ are followed by RefreshView, which drops freed elements, lets the base form redraw and
 * then sets the buttons. Until Bind gives a task, FillRows adds nothing.
 */
#include "SiecZbGridForm.h"

#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"
#include "SysUtils.h"
#include "WholeText.h"

#include <algorithm>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

// Key names the column in the code and is compared as Latin-1; Header is the visible title and is
// read as UTF-8, since it holds Polish letters.
struct TColumn {
    const char* Key;
    const char* Header;
};

// The columns of each table after the fixed one ("-").
const QList<TColumn>& Columns(TSiecZbGridForm::TKind kind)
{
    // Static, so the reference handed out stays valid after the return. A key added here also
    // needs a branch in GetCellText, or its cells stay empty.
    static const QList<TColumn> stations{{"NAZWA", "Nazwa"}, {"RZ_TER", "Rz ter [m]"}, {"RZ_CIECZY", "Rz cieczy [m]"},
                                         {"Q", "Q [m3/h]"},   {"P_M", "H [m]"},         {"P_MPA", "p [MPa]"},
                                         {"H_P", "H wzgl [m]"}};
    static const QList<TColumn> pipes{{"NAZWA", "Nazwa"}, {"D_RZ", "Różnica rzędnych [m]"}, {"Q", "Q [m3/h]"},
                                      {"DH", "Strata [m]"}, {"DL_RUR", "L rur [m]"},        {"DL_ODC", "L odc"}};
    static const QList<TColumn> nodes{{"NAZWA", "Nazwa"}, {"RZ_TER", "Rz ter [m]"}, {"RZ_CIECZY", "Rzędna [m]"},
                                      {"Q", "Q [m3/h]"},   {"P_M", "H [m]"},         {"P_MPA", "p [MPa]"},
                                      {"H_P", "H wzgl [m]"}};
    return kind == TSiecZbGridForm::Pompownie ? stations : kind == TSiecZbGridForm::Rury ? pipes : nodes;
}

// Indexed by TKind, like Names below, so both must keep the enum's order: Pompownie, Rury, Wezly.
const char* const Captions[] = {"Pompownie", "Rury", "Węzły"};
// Each table keeps its place under a name of its own.
const char* const Names[] = {"SiecZbGridPompownie", "SiecZbGridRury", "SiecZbGridWezly"};

// The columns of calculated results.
bool IsResultKey(const QString& key)
{
    for (const char* result : {"Q", "H_P", "P_M", "P_MPA", "DH"})
        if (key == QLatin1String(result))
            return true;
    return false;
}

} // namespace

TSiecZbGridForm::TSiecZbGridForm(TKind kind, QWidget* parent) : TZadGridForm(parent), kind_(kind)
{
    setObjectName(QString::fromLatin1(Names[kind]));
    setWindowTitle(QString::fromUtf8(Captions[kind]));
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("Bieżący:"), this));
    Biezacy = new QLineEdit(this);
    Biezacy->setReadOnly(true);
    bar->addWidget(Biezacy, 1); // the room the bar leaves goes to the element's name
    auto* shown = new QGroupBox(QStringLiteral("Wyświetlane elementy"), this);
    auto* radios = new QHBoxLayout(shown);
    Wszystkie = new QRadioButton(QStringLiteral("Wszystkie"), shown);
    Wybrane = new QRadioButton(QStringLiteral("Wybrane"), shown);
    radios->addWidget(Wszystkie);
    radios->addWidget(Wybrane);
    Wszystkie->setChecked(true);
    bar->addWidget(shown);
    WyczyscBtn = new QPushButton(QStringLiteral("Wyczyść"), this);
    WyczyscBtn->setToolTip(QStringLiteral("Usuń wszystkie elementy z tabelki"));
    DodajBtn = new QPushButton(QStringLiteral("Dodaj"), this);
    DodajBtn->setToolTip(QStringLiteral("Dodaj zaznaczony element do tabelki"));
    UsunBtn = new QPushButton(QStringLiteral("Usuń"), this);
    UsunBtn->setToolTip(QStringLiteral("Usuń element z tabelki"));
    for (QPushButton* b : {WyczyscBtn, DodajBtn, UsunBtn})
        bar->addWidget(b);
    // The cast is unchecked and relies on the base form's layout being a box layout. Position 0
    // puts the bar ahead of what the base has already placed.
    static_cast<QBoxLayout*>(layout())->insertLayout(0, bar);
    // Inside a constructor a virtual call stops at this class, so an override in a subclass would
    // not run here. kind_ must already be set, as it chooses the columns.
    SetupColumns();
    resize(720, 360);

    // Uses clicked, so the setChecked above does not set it off, and a click on the button already
    // chosen refills the table. Coming back to all elements drops the user's own list.
    connect(Wszystkie, &QRadioButton::clicked, this, [this] {
        rows_.clear();
        FillRows();
        RefreshView();
    });
    // The rows stay as they are, so the user's list starts from what the table showed.
    connect(Wybrane, &QRadioButton::clicked, this, [this] { RefreshView(); });
    connect(WyczyscBtn, &QPushButton::clicked, this, [this] {
        rows_.clear();
        RefreshView();
    });
    connect(DodajBtn, &QPushButton::clicked, this, [this] {
        if (current_ && !Listed(current_))
            AddRow(current_);
        RefreshView();
    });
    connect(UsunBtn, &QPushButton::clicked, this, [this] {
        // The row is -1 when no cell is current. Grid rows and rows_ must run in the same order,
        // as the index is used for both.
        const int row = Grid->currentIndex().row();
        if (row >= 0 && row < rows_.size())
            rows_.removeAt(row);
        RefreshView();
    });
}

void TSiecZbGridForm::SetupColumns()
{
    Keys = {QStringLiteral("-")};
    for (const TColumn& c : Columns(kind_))
        Keys << QString::fromLatin1(c.Key);
}

// Fills the table anew for another task. task_ must be set before FillRows, which reads it, and
// old rows go first so that no element of the former task stays listed.
void TSiecZbGridForm::Bind(TSiecZbZad* task)
{
    task_ = task;
    SetZadanie(task);
    rows_.clear();
    FillRows();
    RefreshView();
}

bool TSiecZbGridForm::AcceptsElement(TSiecZbElemAbstr* elem) const
{
    switch (kind_) {
    case Pompownie:
        return qobject_cast<TSiecZbPompow*>(elem);
    case Rury:
        return qobject_cast<TSiecZbRura*>(elem);
    default:
        return qobject_cast<TSiecZbWezel*>(elem);
    }
}

void TSiecZbGridForm::FillRows()
{
    // The test of task_ is part of the loop condition, so an unbound table simply gets no rows.
    for (int i = 0; task_ && i < task_->GetElementCount(); ++i)
        if (AcceptsElement(task_->GetElement(i)))
            AddRow(task_->GetElement(i));
}

// Does not look for duplicates or null: callers that could add an element twice ask Listed first,
// and connect needs a living object.
void TSiecZbGridForm::AddRow(TSiecZbElemAbstr* elem)
{
    rows_.append(elem);
    // A freed element leaves the table.
    connect(elem, &QObject::destroyed, this, [this] {
        // Guarded pointers are cleared before destroyed is emitted, so the dying element is found
        // as a null entry. It cannot be asked for anything more by then, as only its QObject part
        // is left.
        rows_.removeAll(QPointer<TSiecZbElemAbstr>());
        ResetGrid();
        RefreshView();
    });
}

bool TSiecZbGridForm::Listed(TSiecZbElemAbstr* elem) const
{
    return rows_.contains(QPointer<TSiecZbElemAbstr>(elem));
}

// Gives null for a row out of range and for an element already freed; GetCellText turns both into
// an empty cell.
TSiecZbElemAbstr* TSiecZbGridForm::RowElement(int row) const
{
    return row >= 0 && row < rows_.size() ? rows_.at(row).data() : nullptr;
}

// While all elements are shown, an element not yet listed, such as a newly added one, joins the
// table when it is selected. With the user's own list it only becomes current and waits for the
// add button. Null or an element of another kind leaves nothing current.
void TSiecZbGridForm::SelectElement(TSiecZbElemAbstr* elem)
{
    if (elem && AcceptsElement(elem)) {
        current_ = elem;
        if (Wszystkie->isChecked() && !Listed(elem))
            AddRow(elem);
    } else {
        current_ = nullptr;
    }
    RefreshView();
}

void TSiecZbGridForm::RefreshView()
{
    // Must come first: the base form may ask for the row count, and the loop below calls Nazwa on
    // every row without a null test.
    rows_.removeAll(QPointer<TSiecZbElemAbstr>());
    TZadGridForm::RefreshView();
    Biezacy->setText(current_ ? current_->Nazwa() : QString());
    // The window may stand at its least size beside the network: the name
    // stays whole there, and while none is current the field keeps room
    // for any the table lists (and for ten characters at least).
    int width = std::max(EditWidthFor(Biezacy, Biezacy->text()), EditWidthFor(Biezacy, QString(10, u'0')));
    for (const QPointer<TSiecZbElemAbstr>& row : std::as_const(rows_))
        width = std::max(width, EditWidthFor(Biezacy, row->Nazwa()));
    Biezacy->setMinimumWidth(width);
    // The three buttons work on the user's own list, so they are off while all elements are shown.
    const bool chosen = Wybrane->isChecked();
    const int row = Grid->currentIndex().row();
    WyczyscBtn->setEnabled(chosen);
    DodajBtn->setEnabled(chosen && current_ && !Listed(current_));
    UsunBtn->setEnabled(chosen && row >= 0 && row < rows_.size());
}

void TSiecZbGridForm::GetHeaderText(const QString& key, int& align, QString& text) const
{
    align = 2;
    text.clear();
    // A key that is not among the columns, such as "-", leaves the title empty.
    for (const TColumn& c : Columns(kind_))
        if (key == QLatin1String(c.Key))
            text = QString::fromUtf8(c.Header);
}

void TSiecZbGridForm::GetCellText(const QString& key, int row, int& align, QString& text) const
{
    align = key == QLatin1String("NAZWA") ? 0 : 1;
    text.clear();
    TSiecZbElemAbstr* e = RowElement(row);
    if (!e || key == QLatin1String("-"))
        return;
    if (key == QLatin1String("NAZWA")) {
        text = e->Nazwa();
        return;
    }
    const TSiecZbZad& task = *e->Task();
    const auto* station = qobject_cast<const TSiecZbPompow*>(e);
    const auto* pipe = qobject_cast<const TSiecZbRura*>(e);
    // A station borrows the elevations and pressure of its outlet node, so one set of branches
    // serves both tables. For a pipe node is null and those branches are passed over.
    const TSiecZbWezel* node = station ? station->Outlet() : qobject_cast<const TSiecZbWezel*>(e);
    // Results as the element's page shows them: the collector's always (its
    // pressure is the one the user gave), another element's once its
    // operating point is calculated; else the cell stays empty.
    const bool collector = node && node->IsRoot() && !station;
    // Data columns are not held back. A pipe whose Stan is not yet szeOblPPr has empty Q and DH
    // cells but still shows DL_RUR.
    if (IsResultKey(key) && !collector && e->Stan != szeOblPPr)
        return;
    double value = 0;
    if (key == QLatin1String("Q"))
        value = e->Q;
    else if (key == QLatin1String("H_P"))
        value = e->H;
    else if (key == QLatin1String("RZ_TER") && node)
        value = node->RzTerenu();
    else if (key == QLatin1String("RZ_CIECZY") && node)
        value = node->Rzedna();
    else if ((key == QLatin1String("P_M") || key == QLatin1String("P_MPA")) && node) {
        const double head = collector ? task.CisnKol_m() : node->PressureHead();
        value = key == QLatin1String("P_M") ? head : task.HeadToMPa(head);
    }
    else if (key == QLatin1String("D_RZ") && pipe && pipe->Inlet() && pipe->Outlet())
        value = pipe->Inlet()->Rzedna() - pipe->Outlet()->Rzedna();
    else if (key == QLatin1String("DH") && pipe) {
        try {
            // The loss is worked out from the pipe's curve at its own flow. If that throws, the
            // cell stays empty, because text was cleared at the start.
            value = pipe->Kop()->dHAtQ(pipe->Q);
        } catch (const Exception&) {
            return;
        }
    }
    else if (key == QLatin1String("DL_RUR") && pipe)
        value = pipe->PipeLength();
    else if (key == QLatin1String("DL_ODC") && pipe)
        value = pipe->SpanLength();
    else
        return;
    text = FormatFloat(QStringLiteral("0.00"), value);
}
