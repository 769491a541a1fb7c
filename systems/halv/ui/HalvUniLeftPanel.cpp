/*
 * Builds a column of group boxes, one for each step of the design, and links its controls to the
 * form and to the task the form returns from Zad(). User input is written to the task first and
 * then announced with DataChanged, or with RefreshView when nothing was added. Refresh goes the
 * other way and copies the task's state into the widgets. The three station edits are handed to
 * the form's BindStationData, so Refresh leaves them alone.
 */
#include "HalvUniLeftPanel.h"

#include "PPZ_HalvFormU.h"

#include "FlowUnits.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The box comes back without a layout. The caller constructs a layout on it, and Qt then installs
// that layout as the box's own.
QGroupBox* Step(QWidget* parent, QVBoxLayout* column, const QString& title)
{
    auto* box = new QGroupBox(title, parent);
    column->addWidget(box);
    return box;
}

} // namespace

THalvUniLeftPanel::THalvUniLeftPanel(TPPZ_HalvForm* form, QWidget* parent) : QObject(form), form_(form)
{
    Panel = new QGroupBox(QStringLiteral("Procedura doboru"), parent);
    Panel->setObjectName(QStringLiteral("ProceduraDoboru"));
    Panel->setFixedWidth(250);
    auto* column = new QVBoxLayout(Panel);

    auto* dane = new QFormLayout(Step(Panel, column, QStringLiteral("1) Dane podstawowe")));
    const auto edit = [this](const char* name) {
        auto* e = new QLineEdit(Panel);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    EditQwp = edit("EditQwp");
    LabQwpJed = new QLabel(Panel);
    auto* qwpRow = new QHBoxLayout;
    qwpRow->addWidget(EditQwp);
    qwpRow->addWidget(LabQwpJed);
    dane->addRow(QStringLiteral("Q pompowni"), qwpRow);
    EditRzS = edit("EditRzS");
    dane->addRow(QStringLiteral("Rz S [m]"), EditRzS);
    EditRzT = edit("EditRzT");
    dane->addRow(QStringLiteral("Rz T [m]"), EditRzT);
    // The pointers have no initial value, so the binding has to come after all three edits are
    // made.
    form->BindStationData(EditQwp, EditRzS, EditRzT);

    auto* rury = new QVBoxLayout(Step(Panel, column, QStringLiteral("2) Schemat rozgałęzienia")));
    JednaRBtn = new QPushButton(QStringLiteral("Jeden rurociąg na tłoczeniu"), Panel);
    DwieRBtn = new QPushButton(QStringLiteral("Dwa rurociągi na tłoczeniu"), Panel);
    // A button group is exclusive by default, so checking one button releases the other.
    auto* group = new QButtonGroup(this);
    for (QPushButton* b : {JednaRBtn, DwieRBtn}) {
        b->setCheckable(true);
        group->addButton(b);
        rury->addWidget(b);
    }
    // The clicked signal is not emitted by setChecked, so Refresh can mark a button without
    // writing to the task.
    connect(JednaRBtn, &QPushButton::clicked, this, [this] { SetLiRurTlocz(false); });
    connect(DwieRBtn, &QPushButton::clicked, this, [this] { SetLiRurTlocz(true); });

    auto* pompy = new QVBoxLayout(Step(Panel, column, QStringLiteral("3) Liczba pomp")));
    LiczbaPomp = new QSpinBox(Panel);
    LiczbaPomp->setObjectName(QStringLiteral("LiczbaPomp"));
    // The range is set before the connection because it lifts the spin box from its default 0 to
    // 1, and that change would otherwise call PumpCountChanged while the panel is still being
    // built.
    LiczbaPomp->setRange(1, TBaseUnitList::MaxUnits);
    pompy->addWidget(LiczbaPomp);
    connect(LiczbaPomp, &QSpinBox::valueChanged, this, [this](int v) { PumpCountChanged(v); });

    auto* rurociagi = new QVBoxLayout(Step(Panel, column, QStringLiteral("4) Parametry rur")));
    rurociagi->addWidget(new QLabel(QStringLiteral("Wprowadź dane rurociągów\nna mapie zadania"), Panel));

    auto* dobor = new QVBoxLayout(Step(Panel, column, QStringLiteral("5) Dobór pomp")));
    DobierzBtn = new QPushButton(QStringLiteral("Dobierz pompę"), Panel);
    dobor->addWidget(DobierzBtn);
    // This just opens the search page; no search is started here.
    connect(DobierzBtn, &QPushButton::clicked, this,
            [this] { form_->UNIPageControl->setCurrentWidget(form_->TabDobor); });

    auto* stan = new QVBoxLayout(Step(Panel, column, QStringLiteral("6) Stan obliczeń zadania")));
    StanObliczen = new QLineEdit(Panel);
    StanObliczen->setObjectName(QStringLiteral("StanObliczen"));
    StanObliczen->setReadOnly(true);
    stan->addWidget(StanObliczen);
    ObliczBtn = new QPushButton(QStringLiteral("Oblicz zadanie"), Panel);
    stan->addWidget(ObliczBtn);
    connect(ObliczBtn, &QPushButton::clicked, this, [this] { form_->Oblicz(); });
    column->addStretch(1);
}

// Clicking the button that is already chosen ends at the comparison, so unchanged data is not
// reported as changed.
void THalvUniLeftPanel::SetLiRurTlocz(bool dwie)
{
    TPPZ_HalvZad* z = form_->Zad();
    const auto value = dwie ? TPPZ_HalvZad::tDwieR : TPPZ_HalvZad::tJednaR;
    if (z->LiRurTlocz == value)
        return;
    z->LiRurTlocz = value;
    // The required head depends on the split as well.
    form_->DataChanged();
}

// Runs for typed values and also for the setValue in Refresh, which is why it leaves early while
// the form is updating. A value at or below the unit count removes nothing: with 3 units, entering
// 2 just refreshes the view.
void THalvUniLeftPanel::PumpCountChanged(int value)
{
    TPPZ_HalvZad* z = form_->Zad();
    if (form_->IsUpdating() || !z)
        return;
    // AddUnit runs only if the value exceeds the count, and its result decides whether the data
    // counts as changed.
    const bool added = value > z->UnitCount() && z->AddUnit();
    if (added)
        form_->DataChanged();
    else
        form_->RefreshView();
}

void THalvUniLeftPanel::Refresh()
{
    TPPZ_HalvZad* z = form_->Zad();
    LabQwpJed->setText(GetFlowUnitLabel());
    (z->LiRurTlocz == TPPZ_HalvZad::tDwieR ? DwieRBtn : JednaRBtn)->setChecked(true);
    LiczbaPomp->setValue(z->UnitCount());
    ObliczBtn->setEnabled(z->CanCalculate());
    // This message wins over the stale one. With no active pump it is not used, and the text then
    // depends on ResultsStale alone.
    const bool missing = !z->CanCalculate() && z->ActivePumpCount() > 0;
    StanObliczen->setText(missing ? QStringLiteral("Brak pomp do obliczeń")
                          : z->ResultsStale ? QStringLiteral("Zmieniono dane")
                                            : QStringLiteral("Wyniki prawidłowe"));
}
