/*
 * Couples a track and an edit to one number that is read and written through the functions of the
 * definition. Dragging goes through TrackChanged and typing through Enter; both pass the value to
 * SetInput, while ShowInput only displays it. A lock flag keeps the track's own signal from being
 * taken for a drag when code moves it.
 */
#include "VelmSlider.h"

#include "EditN.h"
#include "NumberEdit.h"
#include "StudZbiorVelmAbstrForm.h"
#include "VelmFormat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSlider>

TVelmSlider::TVelmSlider(TVelmSliderDef def, QWidget* parent) : QWidget(parent), def_(std::move(def))
{
    if (!def_.Rescale)
        def_.Rescale = GeneralRescale;
    Caption = new QLabel(def_.Caption, this);
    Track = new QSlider(Qt::Horizontal, this);
    Track->setObjectName(QLatin1String(def_.TrackName));
    Track->setRange(0, kMax);
    Track->setMinimumWidth(120);
    Edit = new TEditN(this);
    Edit->setObjectName(QLatin1String(def_.EditName));
    Edit->SetEditType(TEditN::etFloat);
    SetVelmFormat(Edit, {def_.Digits, def_.Fixed});
    Edit->setMaximumWidth(80);
    Edit->setReadOnly(!def_.Editable);
    SetNumberField(Edit, {def_.Caption, 0, 1e6});
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Caption);
    layout->addWidget(Track, 1);
    layout->addWidget(Edit);
    connect(Track, &QSlider::valueChanged, this, &TVelmSlider::TrackChanged);
    Edit->OnAccept = [this](QObject*, bool&) {
        // An unmodified edit is ignored, so accepting the rounded display does not overwrite the
        // exact input. With a factor of 0.001, a typed 250 enters as 250000.
        if (Edit->Modified())
            Enter(Edit->Value() / def_.EditFactor);
    };
}

// With a scale of 100, v = 60 gives 120, v = 30 keeps 100 and v = 10 gives 20. A v of 0 gives 0,
// which makes the next ShowInput apply the rule again.
double TVelmSlider::GeneralRescale(double v, double scale)
{
    return 2 * v > scale || 10 * v <= scale ? 2 * v : scale;
}

double TVelmSlider::TrackBarToValue(int position, double scale)
{
    return TStudZbiorVelmAbstrForm::TrackValue(position, scale, kMax);
}

int TVelmSlider::ValueToTrackBar(double value, double scale)
{
    return TStudZbiorVelmAbstrForm::TrackPosition(value, scale, kMax);
}

void TVelmSlider::UpdateScale()
{
    scale_ = def_.Rescale(def_.TaskValue(), scale_);
}

void TVelmSlider::ShowInput()
{
    if (scale_ == 0)
        UpdateScale();
    Show(def_.Input());
}

void TVelmSlider::Enter(double value)
{
    if (value > scale_)
        scale_ = value;
    def_.SetInput(value);
    Show(value);
}

void TVelmSlider::Show(double value)
{
    // Without the lock, setValue would call TrackChanged and write the coarse track value back:
    // 37.5 on a scale of 120 sits at 31, which reads as 37.2.
    QScopedValueRollback lock(trackLock_, true);
    Track->setValue(ValueToTrackBar(value, scale_));
    Edit->SetValue(value * def_.EditFactor);
}

void TVelmSlider::TrackChanged(int position)
{
    if (trackLock_)
        return;
    const double value = TrackBarToValue(position, scale_);
    def_.SetInput(value);
    QScopedValueRollback lock(trackLock_, true);
    Edit->SetValue(value * def_.EditFactor);
}

QBoxLayout* VelmControlPanel(TStudZbiorVelmAbstrForm* form)
{
    if (auto* panel = form->SymulacjaTab->findChild<QWidget*>(QStringLiteral("SymulPanelSterowania")))
        return qobject_cast<QBoxLayout*>(panel->layout());
    auto* panel = new QWidget(form->SymulacjaTab);
    panel->setObjectName(QStringLiteral("SymulPanelSterowania"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* grid = qobject_cast<QGridLayout*>(form->SymulacjaTab->layout());
    grid->addWidget(panel, grid->rowCount(), 0, 1, grid->columnCount());
    return row;
}
