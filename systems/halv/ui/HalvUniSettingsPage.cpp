/*
 * Builds the settings page and carries its choices to the task. Fill loads the tolerances, weights
 * and last verdict when the form opens the page; after that a slider writes its weight to the task
 * at once, and a unit button changes the flow unit for the whole program. A pump dropped on the
 * yellow field leaves just its name in the task, and the verdict label asks for a search. The
 * reason for a refusal is read from the task by the next Fill.
 */
#include "HalvUniSettingsPage.h"

#include "PPZ_HalvFormU.h"

#include "FlowUnits.h"
#include "PompaDragObject.h"
#include "pump/Pompa.h"
#include "SysUtils.h"

#include <QButtonGroup>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Null stands for both foreign drag data and a pump drag that carries no pump, so the caller needs
// one test.
TPompaDragObject* PumpDragOf(const QMimeData* data)
{
    auto* drag = qobject_cast<TPompaDragObject*>(TVuxDragObject::FromMimeData(data));
    return drag && drag->Pompa() ? drag : nullptr;
}

// Radio items in the order shown and their flow unit codes.
constexpr quint8 kUnitCodes[] = {1, 0, 2, 3, 4};

QString Num(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v);
}

} // namespace

THalvProbeField::THalvProbeField(TPPZ_HalvForm* form, QWidget* parent) : QLabel(parent), form_(form)
{
    setAcceptDrops(true);
    setStyleSheet(QStringLiteral("background: yellow;"));
    setMinimumHeight(40);
    setWordWrap(true);
    setText(QStringLiteral("Przeciągnij  na żółte pole nazwę pompy z bazy"));
}

void THalvProbeField::dragEnterEvent(QDragEnterEvent* e)
{
    // Entering and moving test for TPmpDragObjectBase, while the drop asks for a TPompaDragObject
    // with a pump in it, so an accepted drag can still end without effect.
    if (qobject_cast<TPmpDragObjectBase*>(TVuxDragObject::FromMimeData(e->mimeData())))
        e->acceptProposedAction();
}

void THalvProbeField::dragMoveEvent(QDragMoveEvent* e)
{
    if (qobject_cast<TPmpDragObjectBase*>(TVuxDragObject::FromMimeData(e->mimeData())))
        e->acceptProposedAction();
}

void THalvProbeField::dropEvent(QDropEvent* e)
{
    TPompaDragObject* drag = PumpDragOf(e->mimeData());
    if (!drag)
        return;
    e->acceptProposedAction();
    // The name is kept, not the pump, so the task does not depend on the dragged object after the
    // drop.
    form_->Zad()->ProbeName = drag->Pompa()->GetNazwa();
    setText(form_->Zad()->ProbeName);
    // Replaces the verdict on the previous pump, which would otherwise stand under the new name.
    form_->Ustawienia->Werdykt->setText(QStringLiteral("Naciśnij  <Szukaj> na zakładce <Dobór pompy>"));
}

THalvUniSettingsPage::THalvUniSettingsPage(TPPZ_HalvForm* form, QWidget* page) : QObject(form), form_(form)
{
    auto* grid = new QGridLayout(page);
    grid->addWidget(CreateTolerances(page), 0, 0);
    grid->addWidget(CreateWeights(page), 0, 1);
    grid->addWidget(CreateProbe(page), 1, 0);
    grid->addWidget(CreateUnits(page), 1, 1);
    grid->setRowStretch(2, 1);
}

QWidget* THalvUniSettingsPage::CreateTolerances(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Tolerancja"), page);
    auto* grid = new QGridLayout(box);
    const auto field = [box](const char* name) {
        auto* e = new QLineEdit(box);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        e->setFixedWidth(60);
        return e;
    };
    QMin = field("TolQMin");
    QMax = field("TolQMax");
    HMin = field("TolHMin");
    HMax = field("TolHMax");
    // The row reads as a condition around the two fields: with 0.90 and 1.10, a required flow of
    // 100 gives 90 < Qr < 110.
    grid->addWidget(QMin, 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("× Qw < Qr <"), box), 0, 1);
    grid->addWidget(QMax, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("× Qw"), box), 0, 3);
    grid->addWidget(HMin, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("× Hw < Hr <"), box), 1, 1);
    grid->addWidget(HMax, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("× Hw"), box), 1, 3);
    auto* domyslne = new QPushButton(QStringLiteral("Domyślne"), box);
    domyslne->setToolTip(QStringLiteral("Wstawia domyślne Tolerancje"));
    grid->addWidget(domyslne, 2, 0, 1, 4);
    connect(domyslne, &QPushButton::clicked, this, [this] { Domyslne(); });
    return box;
}

QWidget* THalvUniSettingsPage::CreateWeights(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Współczynniki wagi i funkcja dobroci"), page);
    auto* grid = new QGridLayout(box);
    const auto slider = [box] {
        auto* s = new QSlider(Qt::Horizontal, box);
        s->setRange(0, 100);
        return s;
    };
    WagaOdchylenia = slider();
    WagaSprawnosci = slider();
    Wo = new QLineEdit(box);
    Ws = new QLineEdit(box);
    for (QLineEdit* e : {Wo, Ws}) {
        e->setReadOnly(true);
        e->setFixedWidth(50);
    }
    grid->addWidget(new QLabel(QStringLiteral("Waga odchylenia"), box), 0, 0);
    grid->addWidget(WagaOdchylenia, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Wo ="), box), 0, 2);
    grid->addWidget(Wo, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Waga sprawności"), box), 1, 0);
    grid->addWidget(WagaSprawnosci, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ws ="), box), 1, 2);
    grid->addWidget(Ws, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("D =  Wo * (1-abs((Hr-Hw)/Hw))  +  Ws *    r"), box), 2, 0, 1, 4);
    // One helper serves both sliders; the member pointer tells which weight of the task the slider
    // drives.
    const auto follow = [this](QSlider* bar, QLineEdit* shown, double TZadSzukPomp::*weight) {
        connect(bar, &QSlider::valueChanged, this, [this, shown, weight](int position) {
            shown->setText(QString::number(position));
            // The slider counts in hundredths: position 35 becomes a weight of 0.35. The signal
            // also comes from setValue in code, which is why Fill blocks it.
            form_->Zad()->SetWeight(weight, position / 100.0);
        });
    };
    follow(WagaOdchylenia, Wo, &TZadSzukPomp::WeightDelta);
    follow(WagaSprawnosci, Ws, &TZadSzukPomp::WeightEta);
    return box;
}

QWidget* THalvUniSettingsPage::CreateProbe(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Sprawdanie przyczyny odrzucenia pompy"), page);
    auto* column = new QVBoxLayout(box);
    Probe = new THalvProbeField(form_, box);
    Werdykt = new QLabel(box);
    Werdykt->setObjectName(QStringLiteral("Werdykt"));
    Werdykt->setWordWrap(true);
    column->addWidget(Probe);
    column->addWidget(Werdykt);
    return box;
}

QWidget* THalvUniSettingsPage::CreateUnits(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Jednostki wydajności [ Q ]"), page);
    auto* column = new QVBoxLayout(box);
    Jednostki = new QButtonGroup(this);
    const char* const labels[] = {"[m3/h]", "[l/s]", "[l/min]", "[m3/min]", "[m3/s]"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(labels[i]), box);
        // The id is the button's position in the list, not the flow unit code; kUnitCodes
        // translates between them.
        Jednostki->addButton(b, i);
        column->addWidget(b);
    }
    // idClicked answers clicks but not setChecked, so ShowFlowUnit can move the mark without
    // changing the unit again. For example, id 0, [m3/h], sends code 1, and id 1, [l/s], sends
    // code 0.
    connect(Jednostki, &QButtonGroup::idClicked, this, [this](int id) {
        ChangeFlowUnit(kUnitCodes[id], form_);
        form_->RefreshView();
    });
    return box;
}

void THalvUniSettingsPage::Fill()
{
    TPPZ_HalvZad* z = form_->Zad();
    QMin->setText(Num(z->GetQMinTol()));
    QMax->setText(Num(z->GetQMaxTol()));
    HMin->setText(Num(z->GetHMinTol()));
    HMax->setText(Num(z->GetHMaxTol()));
    // Without the blockers setValue would write the rounded position back to the task, turning a
    // weight of 0.333 into 0.33 merely by opening the page. They hold until the function returns.
    const QSignalBlocker quietDelta(WagaOdchylenia), quietEta(WagaSprawnosci);
    // Rounding matters because the product may fall just short: 0.29 * 100 is slightly under 29 in
    // binary and would be cut to 28.
    WagaOdchylenia->setValue(qRound(z->WeightDelta * 100));
    WagaSprawnosci->setValue(qRound(z->WeightEta * 100));
    // The blocked signal would have set these texts, so they are written by hand.
    Wo->setText(QString::number(qRound(z->WeightDelta * 100)));
    Ws->setText(QString::number(qRound(z->WeightEta * 100)));
    Werdykt->setText(z->RejectReason);
    ShowFlowUnit();
}

void THalvUniSettingsPage::ShowFlowUnit()
{
    for (int i = 0; i < 5; ++i)
        if (kUnitCodes[i] == FlowUnit)
            Jednostki->button(i)->setChecked(true);
}

void THalvUniSettingsPage::Domyslne()
{
    QMax->setText(Num(1.1));
    HMax->setText(Num(1.1));
    QMin->setText(Num(0.9));
    HMin->setText(Num(0.9));
    // The flow unit is the program's: every window shows the change.
    ChangeFlowUnit(1, form_);
    // The refresh calls ShowFlowUnit, which moves the mark to the first button, the one with code
    // 1.
    form_->RefreshView();
}
