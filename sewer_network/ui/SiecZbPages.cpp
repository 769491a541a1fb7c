/*
 * Builds the plan and node property pages and ties their fields to the task. Fill keeps the
 * pointer it is given and loads the fields from it; an accepted value is then written through that
 * pointer, and a callback tells the owner about the change. The handlers are attached once, in the
 * constructors, and look up the pointer when they run. Fill therefore has to come before typing,
 * and the callbacks have to be set by then, since calling an empty std::function throws.
 */
#include "SiecZbPages.h"

#include "NumberEdit.h"
#include "SiecZbField.h"
#include "SiecZbWezel.h"
#include "SiecZbZad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

// ---- plan ----

TSiecZbPlanPage::TSiecZbPlanPage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* edges = new QGroupBox(QStringLiteral("Plan"), this);
    auto* grid = new QGridLayout(edges);
    EditLewa = AddFieldRow(grid, 0, QStringLiteral("&Lewa"), QStringLiteral("[m]"), 1, edges);
    EditPrawa = AddFieldRow(grid, 1, QStringLiteral("&Prawa"), QStringLiteral("[m]"), 1, edges);
    EditGora = AddFieldRow(grid, 2, QStringLiteral("&Góra"), QStringLiteral("[m]"), 1, edges);
    EditDol = AddFieldRow(grid, 3, QStringLiteral("&Dół"), QStringLiteral("[m]"), 1, edges);
    layout->addWidget(edges);
    auto* data = new QGridLayout;
    data->addWidget(new QLabel(QStringLiteral("Ciśnienie w kolektorze"), this), 0, 0, 1, 3);
    EditCisnKol = new TSiecZbField(4, this);
    CisnUnit = new QComboBox(this);
    CisnUnit->addItems({QStringLiteral("[m]"), QStringLiteral("[MPa]")});
    CisnUnit->setCurrentIndex(1);
    // Passed as a callable because the caption and the limits depend on the unit chosen in
    // CisnUnit, which can change while the page lives.
    SetNumberField(EditCisnKol, [this] {
        return CisnUnit->currentIndex() == 0
            ? TNumberField{QStringLiteral("Ciśnienie w kolektorze [m]"), -FieldRange::kHeight, FieldRange::kHeight}
            : TNumberField{QStringLiteral("Ciśnienie w kolektorze [MPa]"), -0.1, FieldRange::kPressureMPa};
    });
    data->addWidget(EditCisnKol, 1, 0, 1, 2);
    data->addWidget(CisnUnit, 1, 2);
    EditRzOdn = AddFieldRow(data, 2, QStringLiteral("Rz &odn"), QStringLiteral("[m]"), 2, this);
    EditRzOdn->setObjectName(QStringLiteral("EditRzOdn"));
    layout->addLayout(data);
    RysujMape = new QCheckBox(QStringLiteral("Rysuj &mape"), this);
    OpcjeBtn = new QPushButton(QStringLiteral("Op&cje..."), this);
    layout->addWidget(RysujMape);
    layout->addWidget(OpcjeBtn);
    layout->addStretch();

    // Each edge is checked against the other three as stored in the task, not as typed in the
    // neighbouring fields. Order matters when the plan moves past its old extent: going from
    // 0..100 to 200..300, a left edge of 200 is refused while the right is still 100, so the right
    // edge goes first.
    EditLewa->OnAccept = [this](double v) { return SetEdges(v, task_->PlanPrawa(), task_->PlanGora(), task_->PlanDol()); };
    EditPrawa->OnAccept = [this](double v) { return SetEdges(task_->PlanLewa(), v, task_->PlanGora(), task_->PlanDol()); };
    EditGora->OnAccept = [this](double v) { return SetEdges(task_->PlanLewa(), task_->PlanPrawa(), v, task_->PlanDol()); };
    EditDol->OnAccept = [this](double v) { return SetEdges(task_->PlanLewa(), task_->PlanPrawa(), task_->PlanGora(), v); };
    // The number is read in the unit now selected. In MPa it is scaled to pascals, so 0.35 is
    // stored as 350000 Pa.
    EditCisnKol->OnAccept = [this](double v) {
        if (CisnUnit->currentIndex() == 0)
            task_->SetCisnKol_m(v);
        else
            task_->SetCollectorPressurePa(v * 1e6);
        OnChanged();
        return true;
    };
    // Refilling shows the stored pressure in the new unit instead of reading the old digits as the
    // new unit. Before the first Fill there is no task, hence the test.
    connect(CisnUnit, &QComboBox::currentIndexChanged, this, [this] {
        if (task_)
            Fill(task_);
    });
    EditRzOdn->OnAccept = [this](double v) {
        task_->SetRzOdn(v);
        OnChanged();
        return true;
    };
    // clicked comes from the user and not from setChecked, so Fill can set the box without writing
    // back to the task or asking for a repaint.
    connect(RysujMape, &QCheckBox::clicked, this, [this](bool on) {
        task_->SetRysMape(on);
        OnPlanChanged();
    });
}

bool TSiecZbPlanPage::SetEdges(double left, double right, double top, double bottom)
{
    // Tested before the first setter, so a refused edge leaves the task untouched. Equal edges
    // fail, and so does a NaN, because the condition is written as a negated "less than".
    if (!(left < right && bottom < top))
        return false;
    task_->SetPlanLewa(left);
    task_->SetPlanPrawa(right);
    task_->SetPlanGora(top);
    task_->SetPlanDol(bottom);
    OnPlanChanged();
    return true;
}

// Stores the task first, which also arms the unit switch, then loads the fields. Metres get 3
// decimals and MPa 4, as one MPa is roughly 102 m of water and needs the finer step.
void TSiecZbPlanPage::Fill(TSiecZbZad* task)
{
    task_ = task;
    EditLewa->SetValue(task->PlanLewa());
    EditPrawa->SetValue(task->PlanPrawa());
    EditGora->SetValue(task->PlanGora());
    EditDol->SetValue(task->PlanDol());
    const bool metres = CisnUnit->currentIndex() == 0;
    EditCisnKol->SetDecimals(metres ? 3 : 4);
    EditCisnKol->SetValue(metres ? task->CisnKol_m() : task->CollectorPressurePa() / 1e6);
    EditRzOdn->SetValue(task->RzOdn());
    RysujMape->setChecked(task->RysMape());
}

// ---- node ----

TSiecZbNodeFields::TSiecZbNodeFields(const QString& levelCaption, QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* name = new QLabel(QStringLiteral("&Nazwa"), this);
    EditNazwa = new QLineEdit(this);
    EditNazwa->setObjectName(QStringLiteral("EditNazwa"));
    name->setBuddy(EditNazwa);
    grid->addWidget(name, 0, 0);
    grid->addWidget(EditNazwa, 0, 1, 1, 2);
    EditRzedna = AddFieldRow(grid, 1, levelCaption, QStringLiteral("[m]"), 2, this);
    EditRzTerenu = AddFieldRow(grid, 2, QStringLiteral("Rz &terenu"), QStringLiteral("[m]"), 2, this);
    EditX = AddFieldRow(grid, 3, QStringLiteral("&X"), QStringLiteral("[m]"), 2, this);
    EditY = AddFieldRow(grid, 4, QStringLiteral("&Y"), QStringLiteral("[m]"), 2, this);
    BlokadaBtn = new QToolButton(this);
    BlokadaBtn->setText(QStringLiteral("Blokada"));
    BlokadaBtn->setCheckable(true);
    BlokadaBtn->setToolTip(QStringLiteral("Blokada przesuwania za pomocą myszy"));
    grid->addWidget(BlokadaBtn, 5, 1);
}

// Takes getters instead of pointers because it is called once while the shown element changes with
// each Fill. The handlers hold copies of the functions, so the caller may pass temporaries.
void TSiecZbNodeFields::Bind(const std::function<TSiecZbElemAbstr*()>& named,
                             const std::function<TSiecZbWezel*()>& node, const std::function<void()>& changed)
{
    connect(EditNazwa, &QLineEdit::editingFinished, this, [this, named, changed] {
        // editingFinished also fires when the field merely loses focus; the modified flag tells a
        // real edit from that.
        if (!EditNazwa->isModified() || !named())
            return;
        // Lowered before changed() runs, so a focus loss during or after the refresh does not
        // store the same name again.
        EditNazwa->setModified(false);
        named()->SetNazwa(EditNazwa->text());
        changed();
    });
    EditRzTerenu->OnAccept = [node, changed](double v) {
        node()->SetRzTerenu(v);
        changed();
        return true;
    };
    // Changing one coordinate keeps the other.
    const auto move = [node, changed](std::optional<double> x, std::optional<double> y) {
        double px = 0, py = 0;
        // The coordinate not typed comes from the node itself, not from its rounded field. With a
        // node at (10, 20), typing 15 in X calls move(15, nullopt) and gives (15, 20).
        node()->GetPlanPosition(px, py);
        node()->SetPlanPosition(x.value_or(px), y.value_or(py));
        // Marked before changed(), so the refresh already sees the task as modified.
        node()->Task()->MarkChanged();
        changed();
        return true;
    };
    EditX->OnAccept = [move](double v) { return move(v, std::nullopt); };
    EditY->OnAccept = [move](double v) { return move(std::nullopt, v); };
    connect(BlokadaBtn, &QToolButton::clicked, this, [node, changed](bool on) {
        node()->SetBlokPrzesun(on);
        changed();
    });
}

// Name and level are passed apart from the node, matching Bind, where the named element and the
// node may be different objects. Loading is not an edit: the modified flag ends up false and
// setChecked emits no clicked, so neither the name nor the lock is written back.
void TSiecZbNodeFields::Fill(const TSiecZbWezel& node, const QString& name, double level)
{
    EditNazwa->setText(name);
    EditNazwa->setModified(false);
    EditRzedna->SetValue(level);
    EditRzTerenu->SetValue(node.RzTerenu());
    double x = 0, y = 0;
    node.GetPlanPosition(x, y);
    EditX->SetValue(x);
    EditY->SetValue(y);
    BlokadaBtn->setChecked(node.GetBlokPrzesun());
}

TSiecZbNodePage::TSiecZbNodePage(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    Fields = new TSiecZbNodeFields(QStringLiteral("&Rzędna"), this);
    layout->addWidget(Fields);
    Wyniki = new QGroupBox(QStringLiteral("Wyniki"), this);
    auto* grid = new QGridLayout(Wyniki);
    grid->addWidget(new QLabel(QStringLiteral("Ciśnienie w węźle"), Wyniki), 0, 0, 1, 3);
    EditCisnM = AddFieldRow(grid, 1, QString(), QStringLiteral("[m]"), 3, Wyniki);
    EditCisnMPa = AddFieldRow(grid, 2, QString(), QStringLiteral("[MPa]"), 4, Wyniki);
    grid->addWidget(new QLabel(QStringLiteral("H ciśnienia\nwzgl. rzędnej odniesienia"), Wyniki), 3, 0, 1, 3);
    EditHCisn = AddFieldRow(grid, 4, QString(), QStringLiteral("[m]"), 3, Wyniki);
    EditPrzeplyw = AddFieldRow(grid, 5, QStringLiteral("Przepływ"), QStringLiteral("[m3/h]"), 2, Wyniki);
    SetNumberField(EditCisnM, {QStringLiteral("Ciśnienie w węźle [m]"), -FieldRange::kHeight, FieldRange::kHeight});
    SetNumberField(EditCisnMPa, {QStringLiteral("Ciśnienie w węźle [MPa]"), -0.1, FieldRange::kPressureMPa});
    layout->addWidget(Wyniki);
    layout->addStretch();
    // These two are results for every node and have no OnAccept; the two pressure fields switch
    // their look in Fill.
    for (TSiecZbField* f : {EditHCisn, EditPrzeplyw})
        f->SetReadOnlyLook(true);
    // For a plain node the named element and the node are the same object, so both getters return
    // node_.
    Fields->Bind([this] { return node_; }, [this] { return node_; }, [this] { OnChanged(); });
    Fields->EditRzedna->OnAccept = [this](double v) {
        node_->SetRzedna(v);
        OnChanged();
        return true;
    };
    // Only the collector's pressure can be typed.
    EditCisnM->OnAccept = [this](double v) {
        node_->Task()->SetCisnKol_m(v);
        OnChanged();
        return true;
    };
    // Writes the same collector pressure as the metres field, given in MPa: 0.25 becomes 250000
    // Pa. The refresh through OnChanged is what brings the other field into line.
    EditCisnMPa->OnAccept = [this](double v) {
        node_->Task()->SetCollectorPressurePa(v * 1e6);
        OnChanged();
        return true;
    };
}

// Loads the node and decides what its results group shows. The root's pressure is an input kept in
// the task, while another node's is a result read from the node.
void TSiecZbNodePage::Fill(TSiecZbWezel* node)
{
    node_ = node;
    Fields->Fill(*node, node->Nazwa(), node->Rzedna());
    const TSiecZbZad& task = *node->Task();
    const bool root = node->IsRoot();
    // The root keeps the group visible in any state, since its pressure is typed there; other
    // nodes show it only in the state szeOblPPr.
    Wyniki->setVisible(root || node->Stan == szeOblPPr);
    // The pressure handlers write the collector's pressure whichever node is shown, so the look
    // has to follow IsRoot at each Fill.
    for (TSiecZbField* f : {EditCisnM, EditCisnMPa})
        f->SetReadOnlyLook(!root);
    const double head = root ? task.CisnKol_m() : node->PressureHead();
    EditCisnM->SetValue(head);
    // The root's value comes straight from the stored pascals, 300000 Pa giving 0.3, which avoids
    // a round trip through metres; other nodes have their head converted by the task.
    EditCisnMPa->SetValue(root ? task.CollectorPressurePa() / 1e6 : task.HeadToMPa(head));
    EditHCisn->SetValue(node->H);
    EditPrzeplyw->SetValue(node->Q);
}

