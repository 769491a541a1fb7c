// The "Opcje" tab of the Velm sets' window.
#include "StudZbiorVelmAbstrForm.h"

#include "NumberEdit.h"
#include "StudZbiorVelmAbstrZad.h"
#include "SysUtils.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>

namespace {

// Sliders hold whole numbers while the weights are fractions, so position 35 stands for 0.35.
constexpr int kWeightMax = 100;

} // namespace

// Makes a field that passes its number, times scale, to the given setter of the current task. The
// task is looked up at each edit, so the field keeps working when the task changes.
QLineEdit* TStudZbiorVelmAbstrForm::AddNumberEdit(QWidget* page, const char* name,
                                                  void (TStudZbiorVelmAbstrZad::*setter)(double), double scale)
{
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    edit->setMaximumWidth(70);
    connect(edit, &QLineEdit::editingFinished, this, [this, edit, setter, scale] {
        TStudZbiorVelmAbstrZad* task = GetVelmZad();
        // Leaving a field fires editingFinished even when nothing was typed. Without the
        // isModified test a value of 0.456, shown as 0.46, would be stored back rounded.
        if (!task || IsUpdating() || !edit->isModified())
            return;
        // Cleared before the number is checked, so a second signal for the same text finds nothing
        // to do.
        edit->setModified(false);
        double value = 0;
        if (!AcceptNumberEdit(edit, value))
            return;
        (task->*setter)(value * scale);
        RefreshView();
    });
    return edit;
}

// Adds a row of caption, slider and read-only number. The field is handed back through edit, and
// the member pointer tells which weight the slider sets.
QSlider* TStudZbiorVelmAbstrForm::AddWeight(QGridLayout* grid, int row, const QString& caption, QLineEdit*& edit,
                                            double TZadSzukPomp::*weight)
{
    auto* track = new QSlider(Qt::Horizontal, OpcjeTab);
    track->setRange(0, kWeightMax);
    track->setTickInterval(5);
    track->setTickPosition(QSlider::TicksBelow);
    // Set before the signal is connected, so the starting 50 isn't written to a task; the field
    // gets its 50 separately.
    track->setValue(kWeightMax / 2);
    edit = new QLineEdit(QString::number(kWeightMax / 2), OpcjeTab);
    edit->setReadOnly(true);
    edit->setMaximumWidth(50);
    grid->addWidget(new QLabel(caption, OpcjeTab), row, 0);
    grid->addWidget(track, row, 1);
    grid->addWidget(edit, row, 2);
    // The handler outlives this call, so it keeps the pointer itself and not the caller's
    // reference.
    QLineEdit* shown = edit;
    connect(track, &QSlider::valueChanged, this, [this, shown, weight](int position) {
        // Updated before the guard, so the number also follows when RefreshOpcje moves the slider,
        // though the task is then left alone.
        shown->setText(QString::number(position));
        TStudZbiorVelmAbstrZad* task = GetVelmZad();
        if (!task || IsUpdating())
            return;
        // The cast avoids whole-number division, which would turn 35 / 100 into 0.
        task->SetWeight(weight, double(position) / kWeightMax);
    });
    return track;
}

void TStudZbiorVelmAbstrForm::CreateOpcjeTab()
{
    auto* tolerance = new QGroupBox(QStringLiteral("Tolerancja"), OpcjeTab);
    auto* tol = new QGridLayout(tolerance);
    QTolMinEdit = AddNumberEdit(OpcjeTab, "QTolMinEdit", &TStudZbiorVelmAbstrZad::SetQTolMin);
    QTolMaxEdit = AddNumberEdit(OpcjeTab, "QTolMaxEdit", &TStudZbiorVelmAbstrZad::SetQTolMax);
    HTolMinEdit = AddNumberEdit(OpcjeTab, "HTolMinEdit", &TStudZbiorVelmAbstrZad::SetHTolMin);
    HTolMaxEdit = AddNumberEdit(OpcjeTab, "HTolMaxEdit", &TStudZbiorVelmAbstrZad::SetHTolMax);
    // Laid out as the inequalities they stand for.
    const struct {
        QLineEdit* min;
        const char* var;
        QLineEdit* max;
        const char* required;
    } rows[] = {{QTolMinEdit, "Qr", QTolMaxEdit, "Qw"}, {HTolMinEdit, "Hr", HTolMaxEdit, "Hw"}};
    // Each row reads as "Qw × [min] < Qr < Qw × [max]"; the grid moves the fields into the group
    // box.
    for (int r = 0; r < 2; ++r) {
        const QString required = QLatin1String(rows[r].required);
        tol->addWidget(new QLabel(required + QStringLiteral(" ×"), tolerance), r, 0);
        tol->addWidget(rows[r].min, r, 1);
        tol->addWidget(new QLabel(QStringLiteral("< %1 < %2 ×").arg(QLatin1String(rows[r].var), required), tolerance), r, 2);
        tol->addWidget(rows[r].max, r, 3);
    }
    auto* weights = new QGroupBox(QStringLiteral("Współczynniki wagi"), OpcjeTab);
    auto* w = new QGridLayout(weights);
    TrackBarDELTA = AddWeight(w, 0, QStringLiteral("Odchylenie punktu pracy"), EditDELTA, &TZadSzukPomp::WeightDelta);
    TrackBarETA = AddWeight(w, 1, QStringLiteral("Sprawność"), EditETA, &TZadSzukPomp::WeightEta);
    TrackBarNPSH = AddWeight(w, 2, QStringLiteral("NPSH"), EditNPSH, &TZadSzukPomp::WeightNPSH);
    EditNKosztJed = AddNumberEdit(OpcjeTab, "EditNKosztJed", &TStudZbiorVelmAbstrZad::SetK_energii);
    // Typed in hPa and stored in Pa: 1013 becomes 101300. RefreshOpcje divides by the same 100, so
    // the two must change together.
    EditNOpPbar = AddNumberEdit(OpcjeTab, "EditNOpPbar", &TStudZbiorVelmAbstrZad::SetPbar, 100);
    auto* grid = new QGridLayout(OpcjeTab);
    grid->addWidget(tolerance, 0, 0, 1, 2);
    grid->addWidget(weights, 1, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Koszt jednostkowy energii [PLN/kWh]"), OpcjeTab), 2, 0);
    grid->addWidget(EditNKosztJed, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Ciśnienie barometryczne [hPa]"), OpcjeTab), 3, 0);
    grid->addWidget(EditNOpPbar, 3, 1);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
}

void TStudZbiorVelmAbstrForm::RefreshOpcje()
{
    TStudZbiorVelmAbstrZad* task = GetVelmZad();
    if (!task)
        return;
    // While updating, the handlers above return before calling a setter, so showing the task's
    // values doesn't write them back.
    BeginUpdate();
    for (auto [edit, value] : {std::pair{QTolMinEdit, task->QTolMin}, {QTolMaxEdit, task->QTolMax},
                               {HTolMinEdit, task->HTolMin}, {HTolMaxEdit, task->HTolMax}, {EditNKosztJed, task->K_energii}})
        ShowNumber(edit, value, FormatFloat(QStringLiteral("0.00"), value));
    // Rounded, not cut: 0.29 * 100 comes out just under 29 and would otherwise move the slider to
    // 28.
    TrackBarDELTA->setValue(qRound(task->WeightDelta * kWeightMax));
    TrackBarETA->setValue(qRound(task->WeightEta * kWeightMax));
    TrackBarNPSH->setValue(qRound(task->WeightNPSH * kWeightMax));
    ShowNumber(EditNOpPbar, task->Pbar / 100, FormatFloat(QStringLiteral("0.0"), task->Pbar / 100));
    EndUpdate();
}
