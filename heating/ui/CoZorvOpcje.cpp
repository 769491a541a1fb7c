// The "Opcje zadania" tab of the central-heating window: tolerances, the
// score weights and the search's checks.
#include "CoZorvZadMainForm.h"

#include "SysUtils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// These edits only display values. They are not made by NewEdit, so the key handling of the data
// tab does not apply to them.
QLineEdit* ReadOnlyEdit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(70);
    edit->setAlignment(Qt::AlignRight);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

QWidget* TCoZorvMForm::CreateOpcjePage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    auto* tol = new QGroupBox(QStringLiteral("Tolerancja"));
    auto* tg = new QGridLayout(tol);
    edQMin = ReadOnlyEdit("edQMin");
    edQMax = ReadOnlyEdit("edQMax");
    edHMin = ReadOnlyEdit("edHMin");
    edHMax = ReadOnlyEdit("edHMax");
    tg->addWidget(new QLabel(QStringLiteral("Q min")), 0, 0);
    tg->addWidget(edQMin, 0, 1);
    tg->addWidget(new QLabel(QStringLiteral("Q max")), 0, 2);
    tg->addWidget(edQMax, 0, 3);
    tg->addWidget(new QLabel(QStringLiteral("H min")), 1, 0);
    tg->addWidget(edHMin, 1, 1);
    tg->addWidget(new QLabel(QStringLiteral("H max")), 1, 2);
    tg->addWidget(edHMax, 1, 3);
    btnDomyslne = new QPushButton(QStringLiteral("Domyślne"));
    btnDomyslne->setToolTip(QStringLiteral("Wstawia domyślne Tolerancje"));
    connect(btnDomyslne, &QPushButton::clicked, this, &TCoZorvMForm::OpcjeDomyslneClick);
    tg->addWidget(btnDomyslne, 2, 0, 1, 2);
    layout->addWidget(tol, 0, 0);

    auto* wagi = new QGroupBox(QStringLiteral("Współczynniki wagi"));
    auto* wg = new QGridLayout(wagi);
    // Builds one weight row: the slider and edit are returned through the reference parameters
    // into the form's members, and weight names the field of the task that the row controls.
    const auto bar = [&](int row, const QString& caption, QSlider*& slider, QLineEdit*& edit, const char* name,
                         double TZadSzukPomp::*weight) {
        slider = new QSlider(Qt::Horizontal);
        // The slider counts hundredths of the weight: position 35 stands for 0.35.
        slider->setRange(0, 100);
        slider->setMinimumWidth(200);
        edit = ReadOnlyEdit(name);
        wg->addWidget(new QLabel(caption), row, 0);
        wg->addWidget(slider, row, 1);
        wg->addWidget(edit, row, 2);
        // The lambda outlives this call, so it captures by value and holds copies of the two
        // widget pointers, not references to the parameters.
        connect(slider, &QSlider::valueChanged, this, [this, slider, edit, weight] {
            if (TCoZorvZad* task = Task())
                Weight(slider, edit, task, weight);
        });
    };
    bar(0, QStringLiteral("Odchylenie"), tbOdchylenie, edOdchylenie, "edOdchylenie", &TZadSzukPomp::WeightDelta);
    bar(1, QStringLiteral("Sprawność"), tbSprawnosc, edSprawnosc, "edSprawnosc", &TZadSzukPomp::WeightEta);
    bar(2, QStringLiteral("NPSH"), tbNPSH, edNPSH, "edNPSH", &TZadSzukPomp::WeightNPSH);
    layout->addWidget(wagi, 0, 1);

    cbSprawdzajNPSH = new QCheckBox(QStringLiteral("Sprawdzaj NPSH"));
    cbSprawdzajTemp = new QCheckBox(QStringLiteral("Sprawdzaj Temperaturę"));
    // toggled also fires when ShowOpcje changes the box, and then stores the value that was just
    // read from the task.
    connect(cbSprawdzajNPSH, &QCheckBox::toggled, this, [this](bool on) {
        if (TCoZorvZad* task = Task())
            task->SprawdzajNPSH = on;
        // The NPSH weight can be moved only while the NPSH check is on.
        tbNPSH->setEnabled(on);
        edNPSH->setEnabled(on);
    });
    connect(cbSprawdzajTemp, &QCheckBox::toggled, this, [this](bool on) {
        if (TCoZorvZad* task = Task())
            task->SetSprawdzajTEMP(on);
    });
    auto* checks = new QVBoxLayout;
    checks->addWidget(cbSprawdzajNPSH);
    checks->addWidget(cbSprawdzajTemp);
    layout->addLayout(checks, 1, 0);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(2, 1);
    return page;
}

// Shows the slider's position and, unless a refresh is running, stores it as a weight. The text is
// updated in both cases; busy_ holds back only the write to the task.
void TCoZorvMForm::Weight(QSlider* bar, QLineEdit* edit, TCoZorvZad* task, double TZadSzukPomp::*weight)
{
    edit->setText(QString::number(bar->value()));
    if (!busy_)
        task->SetWeight(weight, bar->value() / 100.0);
}

// The task's own values: tolerances, weights and checks.
void TCoZorvMForm::ShowOpcje()
{
    TCoZorvZad* task = Task();
    if (!task)
        return;
    // The old state is restored afterwards instead of a plain false, so a caller that is itself
    // busy stays so.
    const bool wasBusy = busy_;
    // Without this, moving the sliders would write rounded weights back: 0.333 becomes position 33
    // and would return to the task as 0.33.
    busy_ = true;
    edQMin->setText(FormatFloat(QStringLiteral("0.00"), task->GetQMinTol()));
    edQMax->setText(FormatFloat(QStringLiteral("0.00"), task->GetQMaxTol()));
    edHMin->setText(FormatFloat(QStringLiteral("0.00"), task->GetHMinTol()));
    edHMax->setText(FormatFloat(QStringLiteral("0.00"), task->GetHMaxTol()));
    tbOdchylenie->setValue(int(Round(task->WeightDelta * 100)));
    tbSprawnosc->setValue(int(Round(task->WeightEta * 100)));
    tbNPSH->setValue(int(Round(task->WeightNPSH * 100)));
    // valueChanged is not emitted when the position stays the same. A slider already at 0 that is
    // given 0 would leave its edit empty, so the texts are written here as well.
    for (auto [bar, edit] : {std::pair{tbOdchylenie, edOdchylenie}, std::pair{tbSprawnosc, edSprawnosc},
                             std::pair{tbNPSH, edNPSH}})
        edit->setText(QString::number(bar->value()));
    busy_ = wasBusy;
    cbSprawdzajNPSH->setChecked(task->SprawdzajNPSH);
    cbSprawdzajTemp->setChecked(task->GetSprawdzajTEMP());
    // toggled is silent when the box already has the right state, so the two widgets are set here
    // and not left to its handler.
    tbNPSH->setEnabled(task->SprawdzajNPSH);
    edNPSH->setEnabled(task->SprawdzajNPSH);
}

// Puts both lower tolerances at 0.9 and both upper ones at 1.1. The tolerance edits are read-only,
// so ShowOpcje has to bring the new figures into them.
void TCoZorvMForm::OpcjeDomyslneClick()
{
    if (TCoZorvZad* task = Task()) {
        task->SetQMinTol(0.9);
        task->SetHMinTol(0.9);
        task->SetQMaxTol(1.1);
        task->SetHMaxTol(1.1);
    }
    ShowOpcje();
}
