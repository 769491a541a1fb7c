/*
 * Plays a wet well simulation: the tank with its pumps at the left, the charts beside it, switches
 * and controls at the right. The simulation comes from factory_; Start makes a new one through
 * Recreate, while "Dalej" resumes the one at hand. A timer drives the run, and each Tick makes one
 * step and asks to repaint only what changed. The charts are kept in a pixmap, with chartsValid_
 * and chartSamples_ telling how much of it still holds. For the tank, waterY_ and drawnCode_
 * remember what was last painted.
 */
#include "WetWellPanel.h"

#include "ChartExport.h"
#include "NumberEdit.h"
#include "StationRoutines.h"
#include "StationUiRoutines.h"
#include "SysUtils.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A paint box that leaves its painting and resizing to the panel.
class TPaintBox : public QWidget {
public:
    TPaintBox(std::function<void(QPainter&)> paint, std::function<void()> resized, QWidget* parent)
        : QWidget(parent), paint_(std::move(paint)), resized_(std::move(resized))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paint_(p);
    }
    void resizeEvent(QResizeEvent*) override { resized_(); }

private:
    std::function<void(QPainter&)> paint_;
    std::function<void()> resized_;
};

// Yellow, cyan and lime captions cannot be read on the panel: their text
// takes a darker shade of the series' colour.
QString CaptionColour(const QColor& color)
{
    // Only these exact colours are replaced. Qt::green is the bright #00ff00; Qt::darkGreen, used
    // for the bottom line, passes through unchanged.
    if (color == Qt::yellow)
        return QStringLiteral("#a08000");
    if (color == Qt::cyan)
        return QStringLiteral("#008b8b");
    if (color == Qt::green)
        return QStringLiteral("#008000");
    return color.name();
}

// The series' true colour is kept in the property "seriesColor", apart from the darker caption,
// and Options reads it back for the charts. The box needs no parent here, since the layout gives
// it one.
QCheckBox* Switch(QVBoxLayout* v, const char* caption, const char* hint, const QColor& color)
{
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    box->setToolTip(QString::fromUtf8(hint));
    box->setChecked(true);
    box->setProperty("seriesColor", color);
    box->setStyleSheet(QStringLiteral("QCheckBox { color: %1; }").arg(CaptionColour(color)));
    v->addWidget(box);
    return box;
}

// The window's own picture of an upright pump, 17 x 50 pixels on a
// transparent ground: black when stopped, red when running.
QImage DrawnPumpPicture(const QColor& color)
{
    QImage img(17, 50, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The four parts fill the 50 pixels without a gap (4 + 30 + 12 + 4), each centred in the width
    // of 17.
    p.drawRect(7, 0, 3, 4);    // the lifting eye
    p.drawRect(2, 4, 13, 30);  // the motor
    p.drawRect(0, 34, 17, 12); // the volute
    p.drawRect(4, 46, 9, 4);   // the inlet
    return img;
}

} // namespace

// Only the frame is built here. Until Recreate brings a simulation, the paint methods return at
// once and the boxes stay blank.
TWetWellPanel::TWetWellPanel(TFactory factory, QWidget* parent) : QWidget(parent), factory_(std::move(factory))
{
    // A new size of the tank box needs its pictures loaded again, a new size of the chart box only
    // a new layout.
    ZbiornikSymulacja = new TPaintBox([this](QPainter& p) { PaintTank(p); }, [this] { ScalePictures(); }, this);
    ZbiornikSymulacja->setObjectName(QStringLiteral("ZbiornikSymulacja"));
    ZbiornikSymulacja->setMinimumWidth(140);
    PaintBoxSymulacji = new TPaintBox([this](QPainter& p) { PaintCharts(p); }, [this] { Layout(); }, this);
    PaintBoxSymulacji->setObjectName(QStringLiteral("PaintBoxSymulacji"));
    auto* split = new QSplitter(this);
    split->addWidget(PaintBoxSymulacji);
    split->addWidget(BuildOptions());
    split->setStretchFactor(0, 1);
    auto* h = new QHBoxLayout(this);
    h->addWidget(ZbiornikSymulacja);
    h->addWidget(split, 1);
    Timer = new QTimer(this);
    connect(Timer, &QTimer::timeout, this, &TWetWellPanel::Tick);
    // The drawn pumps serve until LoadPumpPictures is called with a producer's key.
    pictures_.running = DrawnPumpPicture(Qt::red);
    pictures_.stopped = DrawnPumpPicture(Qt::black);
    SetButtons(false);
}

TWetWellPanel::~TWetWellPanel() = default;

// Builds the side panel: the switches first, then the grid of controls below them. It is returned
// without a parent, and the splitter takes it over.
QWidget* TWetWellPanel::BuildOptions()
{
    auto* panel = new QWidget;
    auto* v = options_ = new QVBoxLayout(panel);
    v->setSpacing(2); // the switches stand close, as a list
    CheckBoxPom = Switch(v, "Diagram pracy pomp", "Diagram załączonych pomp", Qt::red);
    CheckBoxQs = Switch(v, "Qs [ m3/h ]", "Rzeczywisty dopływ ścieków", Qt::cyan);
    CheckBoxQs200 = Switch(v, "Dopływ 200% Qs [ m3/h ]", "Dopływ 200% Qs max obliczeniowego", Qt::yellow);
    CheckBoxQs100 = Switch(v, "Dopływ 100% Qs [ m3/h ]", "Dopływ 100% Qs max obliczeniowego", Qt::yellow);
    CheckBoxPoz = Switch(v, "Poziom cieczy     [ m ]", "Poziom cieczy w zbiorniku", Qt::blue);
    CheckBoxPoziomAlarmowy = Switch(v, "Poziom alarmowy [ m ]", "Poziom włączania alarmu = poziom dna dopływu", Qt::red);
    CheckBoxPoziomMax1 = Switch(v, "Poziom MAX        [ m ]", "Poziom załączania 1-szej pompy", Qt::red);
    CheckBoxPoziomMin2 = Switch(v, "Poziom MIN 2    [ m ]", "Poziom wyłączania 2-giej pompy", Qt::green);
    CheckBoxPoziomMin1 = Switch(v, "Poziom MIN         [ m ]", "Poziom wyłączania 1-szej pompy", Qt::green);
    CheckBoxPoziomDna = Switch(v, "Poziom dna          [ m ]", "Poziom dna", Qt::darkGreen);
    CheckBoxPoziomMax2 = Switch(v, "Poziom START 2  [ m ]", "Poziom załączania 2-giej pompy", Qt::red);
    CheckBoxPoziomMax3 = Switch(v, "Poziom START 3  [ m ]", "Poziom załączania 3-ciej pompy", Qt::red);
    // "wanted" keeps the user's own choice apart from the check mark, which UpdateFromTask takes
    // away at zero inflow. The signal clicked comes from the user and not from setChecked, so a
    // forced change leaves the choice intact.
    for (QCheckBox* box : {CheckBoxQs100, CheckBoxQs200}) {
        box->setProperty("wanted", true);
        connect(box, &QCheckBox::clicked, box, [box](bool on) { box->setProperty("wanted", on); });
    }
    // Unchecked as well as hidden, because Options looks only at the check mark: a hidden but
    // checked switch would still draw its line.
    for (QCheckBox* box : {CheckBoxPoziomMax2, CheckBoxPoziomMax3, CheckBoxPoziomMin2}) {
        box->setChecked(false);
        box->hide();
    }
    // A switch affects the whole picture, so the stored charts are redrawn and not merely
    // extended.
    for (QCheckBox* box : {CheckBoxPom, CheckBoxQs, CheckBoxQs200, CheckBoxQs100, CheckBoxPoz, CheckBoxPoziomAlarmowy,
                           CheckBoxPoziomMax1, CheckBoxPoziomMin1, CheckBoxPoziomDna, CheckBoxPoziomMax2,
                           CheckBoxPoziomMax3, CheckBoxPoziomMin2})
        connect(box, &QCheckBox::clicked, this, &TWetWellPanel::InvalidateCharts);
    auto* grid = controls_ = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Natężenie dopływu ścieków Qs")), 0, 0, 1, 3);
    EditQsSym = new QLineEdit;
    EditQsSym->setReadOnly(true);
    grid->addWidget(EditQsSym, 1, 0, 1, 2);
    LabSymQs = new QLabel(QStringLiteral("[ m3/h ]"));
    grid->addWidget(LabSymQs, 1, 2);
    TrackBar = new QSlider(Qt::Horizontal);
    TrackBar->setObjectName(QStringLiteral("TrackBar"));
    TrackBar->setToolTip(QStringLiteral("Zmiana natężenia dopływu ścieków"));
    TrackBar->setRange(20, 200);
    TrackBar->setValue(100);
    TrackBar->setSingleStep(2);
    TrackBar->setTickInterval(10);
    TrackBar->setTickPosition(QSlider::TicksBelow);
    // Connected after the range and the value are set: both can emit valueChanged, and
    // TrackBarChange writes to EditQsProcent, which is created only further down.
    connect(TrackBar, &QSlider::valueChanged, this, &TWetWellPanel::TrackBarChange);
    grid->addWidget(new QLabel(QStringLiteral("20%")), 2, 0);
    grid->addWidget(TrackBar, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("200%")), 2, 2);
    EditQsProcent = new QLineEdit(QStringLiteral("100"));
    EditQsProcent->setObjectName(QStringLiteral("EditQsProcent"));
    EditQsProcent->setReadOnly(true);
    // The bar keeps a typed percentage within its 20..200.
    SetNumberField(EditQsProcent, {QStringLiteral("Dopływ [% Qs]"), 0, 1000});
    connect(EditQsProcent, &QLineEdit::editingFinished, this, &TWetWellPanel::EditQsProcentExit);
    // textEdited comes from typing only, not from setText. The first keystroke notes the bar's
    // position, with -1 meaning that no typing is under way, so that EditQsProcentExit can go back
    // to it.
    connect(EditQsProcent, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (barBeforeTyping_ < 0)
            barBeforeTyping_ = TrackBar->value();
        bool whole = false;
        const int percent = text.trimmed().toInt(&whole);
        const TNumberField field = NumberFieldOf(EditQsProcent);
        if (!whole || percent < field.min || percent > field.max)
            return; // leaving the edit refuses it
        // Keeps TrackBarChange from rewriting the edit during typing. The "5" on the way to "50"
        // moves the bar to its minimum of 20, and the text would turn into "20" under the cursor.
        QScopedValueRollback typing(typingPercent_, true);
        TrackBar->setValue(percent);
    });
    grid->addWidget(EditQsProcent, 3, 1);
    Godzina = new QLabel(QStringLiteral("00:00"));
    Godzina->setObjectName(QStringLiteral("Godzina"));
    grid->addWidget(Godzina, 4, 1);
    SBStart = new QPushButton(QStringLiteral("Start"));
    SBStop = new QPushButton(QStringLiteral("Stop"));
    SBDalej = new QPushButton(QStringLiteral("Dalej"));
    grid->addWidget(SBStart, 5, 0);
    grid->addWidget(SBStop, 5, 1);
    grid->addWidget(SBDalej, 5, 2);
    grid->addWidget(new QLabel(QStringLiteral("Prędkość symulacji")), 6, 0, 1, 3);
    TB_Opoznienie = new QSlider(Qt::Horizontal);
    TB_Opoznienie->setObjectName(QStringLiteral("TB_Opoznienie"));
    TB_Opoznienie->setRange(0, 1000);
    TB_Opoznienie->setValue(1000);
    TB_Opoznienie->setTickInterval(50);
    TB_Opoznienie->setTickPosition(QSlider::TicksBelow);
    grid->addWidget(TB_Opoznienie, 7, 0, 1, 3);
    SBDoSchowka = new QPushButton(QStringLiteral("Do schowka"));
    SBDoSchowka->setToolTip(QStringLiteral("Kopiuj do schowka"));
    grid->addWidget(SBDoSchowka, 8, 0, 1, 3);
    v->addLayout(grid);
    v->addStretch(1);
    connect(SBStart, &QPushButton::clicked, this, &TWetWellPanel::SBStartClick);
    connect(SBStop, &QPushButton::clicked, this, &TWetWellPanel::SBStopClick);
    connect(SBDalej, &QPushButton::clicked, this, &TWetWellPanel::SBDalejClick);
    connect(SBDoSchowka, &QPushButton::clicked, this, &TWetWellPanel::SBDoSchowkaClick);
    return panel;
}

// Each switch is taken out before it goes in at its index, so the listed ones come first in the
// given order and the others follow.
void TWetWellPanel::ArrangeSwitches(const QList<QCheckBox*>& order)
{
    for (int i = 0; i < order.size(); ++i) {
        options_->removeWidget(order[i]);
        options_->insertWidget(i, order[i]);
    }
}

void TWetWellPanel::AddPumpLabels()
{
    // The labels go in at the place of the control grid and push it down; counting at up keeps
    // them in the order P1, P2, P3.
    int at = options_->indexOf(controls_);
    for (const char* text : {"P1 - pompa pierwsza", "P2 - pompa druga", "P3 - pompa trzecia"}) {
        auto* label = new QLabel(QString::fromUtf8(text));
        label->setAutoFillBackground(true);
        QPalette colours = label->palette();
        colours.setColor(QPalette::Window, Qt::red);
        colours.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(colours);
        options_->insertWidget(at++, label);
    }
}

bool TWetWellPanel::IsRunning() const
{
    return sim_ && sim_->Sim().IsRunning();
}

// Replaces the simulation and leaves the panel stopped. The old one and the timer are halted
// first, so no tick meets a half-made state. The switches and bars keep their settings, which live
// in the widgets. If the factory gives nothing, canStart_ turns false and all three run buttons go
// off.
void TWetWellPanel::Recreate(bool canStart)
{
    if (sim_)
        sim_->Sim().Stop();
    Timer->stop();
    sim_ = factory_();
    canStart_ = canStart && sim_;
    if (sim_) {
        // The task keeps the pumps of the last run switched: the new
        // simulation shows them stopped and its clock at the start.
        sim_->Sim().Reset();
        Godzina->setText(sim_->Sim().ClockText());
        // A new simulation knows nothing of the bar, so the percentage on show is handed to it
        // before the first step.
        sim_->Sim().InflowPercent = TrackBar->value();
        Layout();
        ScalePictures();
    }
    SetButtons(false);
    UpdateFromTask();
}

// Takes over changed task data without replacing the simulation. The scales are renewed before the
// charts are laid out, and both boxes are repainted at the end.
void TWetWellPanel::UpdateFromTask()
{
    if (!sim_)
        return;
    sim_->Sim().UpdateScales();
    Layout();
    ShowInflow();
    // A station switching at two pairs of levels names both pairs; the
    // others keep the captions their window gave.
    const bool pairs = sim_->Hmin2().has_value();
    // isHidden tells whether the switch itself was hidden, even while the window is not on screen;
    // isVisible would be false there and this would run again. Once the pair is shown, later calls
    // leave the user's check marks alone.
    if (pairs && CheckBoxPoziomMin2->isHidden()) // every line is on when the pair first shows
        for (QCheckBox* box : {CheckBoxPoziomMax2, CheckBoxPoziomMin2})
            box->setChecked(true);
    CheckBoxPoziomMin2->setVisible(pairs);
    if (pairs) {
        CheckBoxPoziomMax2->show();
        CheckBoxPoziomMax2->setText(QStringLiteral("Poziom MAX 2  { m ]"));
        CheckBoxPoziomMax1->setText(QStringLiteral("Poziom MAX 1   [ m ]"));
        CheckBoxPoziomMin1->setText(QStringLiteral("Poziom MIN 1    [ m ]"));
    }
    // Reference lines at 100 % and 200 % of an inflow of 0 mean nothing;
    // with an inflow again they show as the user last chose.
    const bool qs = sim_->Qs() != 0;
    for (QCheckBox* box : {CheckBoxQs100, CheckBoxQs200}) {
        box->setChecked(qs && box->property("wanted").toBool());
        box->setEnabled(qs);
    }
    InvalidateCharts();
    ZbiornikSymulacja->update();
}

// The layout depends on the box's size and font, so it is redone at each resize, and whatever was
// drawn for the old one is dropped.
void TWetWellPanel::Layout()
{
    if (sim_)
        LayoutWetWellCharts(sim_->Sim(), PaintBoxSymulacji->rect(), PaintBoxSymulacji->fontMetrics());
    InvalidateCharts();
}

void TWetWellPanel::ScalePictures()
{
    // Drawn anew for the box's size, so an SVG picture stays sharp.
    const QSize size = ZbiornikSymulacja->size();
    pictures_.empty = sim_ ? LoadProducerPictureStretched(sim_->TankPictureName(false), sim_->ProducerKey(), size) : QImage();
    pictures_.full = sim_ ? LoadProducerPictureStretched(sim_->TankPictureName(true), sim_->ProducerKey(), size) : QImage();
    // Marks the water line as not yet painted at this size. UpdateTank then asks for the whole box
    // until PaintTank stores a real position.
    waterY_ = -1;
    ZbiornikSymulacja->update();
}

// Only marks and schedules; the drawing happens in PaintCharts. Several calls in a row therefore
// cost one redraw.
void TWetWellPanel::InvalidateCharts()
{
    chartsValid_ = false;
    PaintBoxSymulacji->update();
}

// Asks to repaint only the strips of the samples not yet in the pixmap. chartSamples_ is moved on
// by PaintCharts alone, so ticks that come faster than paints lose nothing. Fewer samples than
// were drawn means the pixmap shows older data, and all is redrawn.
void TWetWellPanel::UpdateCharts()
{
    const int n = sim_->Sim().StoredSamples();
    if (!chartsValid_ || n < chartSamples_) {
        InvalidateCharts();
        return;
    }
    // With 10 samples drawn and 12 stored, samples 10 and 11 are asked for. PaintCharts uses the
    // same bounds, so the strips repainted are those it draws.
    for (int a = std::max(chartSamples_, 1); a < n; ++a)
        PaintBoxSymulacji->update(WetWellSampleRect(sim_->Sim(), a));
}

// Compares the simulation with what was last painted, not with the last tick, so a paint that
// comes late still covers the whole change.
void TWetWellPanel::UpdateTank()
{
    const QRect box = ZbiornikSymulacja->rect();
    const int y = WetWellWaterY(sim_->Sim(), box), code = sim_->StateCode();
    if (waterY_ < 0 || drawnCode_ < 0) {
        ZbiornikSymulacja->update();
        return;
    }
    // The band between both water lines, one pixel wider on each side: from 100 to 97 it starts at
    // 96 and is 5 high, which covers rows 96 to 100.
    if (y != waterY_)
        ZbiornikSymulacja->update(QRect(box.left(), std::min(y, waterY_) - 1, box.width(), std::abs(y - waterY_) + 2));
    if (code == drawnCode_)
        return;
    const QImage& img = pictures_.running;
    const auto places = sim_->PumpPlaces(box);
    // Bit k of the state code belongs to the pump at places[k], and the XOR leaves the bits that
    // changed: from code 1 to 3 it gives 2, so only places[1] is repainted. The rectangle takes
    // the size of the running picture, so the stopped one must not be larger.
    for (size_t k = 0; k < places.size(); ++k)
        if ((code ^ drawnCode_) & (1 << k))
            ZbiornikSymulacja->update(QRect(places[k].x - img.width() / 2, places[k].bottom - img.height(),
                                            img.width(), img.height()));
}

// "Dalej" also needs stored samples, since before the first one there is nothing to go on from.
void TWetWellPanel::SetButtons(bool running)
{
    SBStart->setEnabled(canStart_ && !running);
    SBDalej->setEnabled(canStart_ && !running && sim_ && sim_->Sim().StoredSamples() > 0);
    SBStop->setEnabled(canStart_ && running);
}

void TWetWellPanel::LoadPumpPictures(const QString& producerKey)
{
    LoadProducerBitmap(pictures_.running, QStringLiteral("PompaCzerwona.bmp"), producerKey);
    LoadProducerBitmap(pictures_.stopped, QStringLiteral("PompaZielona.bmp"), producerKey);
    ZbiornikSymulacja->update();
}

// The fill is the series' colour on the charts too. The style sheet is replaced as a whole, so
// without a valid caption colour the text falls back to the default and the shade given by Switch
// is gone.
void TWetWellPanel::SetSwitchColours(QCheckBox* box, const QColor& fill, const QColor& caption)
{
    box->setProperty("seriesColor", fill);
    QString style = QStringLiteral("QCheckBox { background-color: %1; ").arg(fill.name());
    if (caption.isValid())
        style += QStringLiteral("color: %1; ").arg(caption.name());
    box->setStyleSheet(style + QLatin1Char('}'));
}

void TWetWellPanel::FillSwitches(const QList<QCheckBox*>& whiteCaptions)
{
    for (QCheckBox* box : {CheckBoxPom, CheckBoxQs, CheckBoxQs200, CheckBoxQs100, CheckBoxPoz, CheckBoxPoziomAlarmowy,
                           CheckBoxPoziomMax1, CheckBoxPoziomMin1, CheckBoxPoziomDna, CheckBoxPoziomMax2,
                           CheckBoxPoziomMax3, CheckBoxPoziomMin2})
        SetSwitchColours(box, box->property("seriesColor").value<QColor>(),
                         whiteCaptions.contains(box) ? Qt::white : Qt::black);
}

void TWetWellPanel::ShowFlowUnit(const QString& unitLabel)
{
    LabSymQs->setText(unitLabel);
    // Expects one bracket at each end and puts spaces inside: "[l/s]" has 5 characters, the middle
    // 3 are "l/s", and the result is "[ l/s ]".
    const QString unit = QStringLiteral("[ ") + unitLabel.mid(1, unitLabel.size() - 2) + QStringLiteral(" ]");
    CheckBoxQs->setText(QStringLiteral("Qs ") + unit);
    CheckBoxQs100->setText(QStringLiteral("Dopływ 100% Qs ") + unit);
    CheckBoxQs200->setText(QStringLiteral("Dopływ 200% Qs ") + unit);
}

// The interval in milliseconds. Unless the window supplies DelayOf, the right end of the bar is
// the fastest: position 1000 gives 0 and position 0 gives a full second per step.
int TWetWellPanel::Delay() const
{
    return DelayOf ? DelayOf(TB_Opoznienie->value()) : TB_Opoznienie->maximum() - TB_Opoznienie->value();
}

void TWetWellPanel::SBStartClick()
{
    // A new run always starts from an empty well.
    Recreate(canStart_);
    // Tested again because Recreate may have ended without a simulation.
    if (!sim_)
        return;
    sim_->Sim().Start();
    SetButtons(true);
    Timer->start(Delay());
}

void TWetWellPanel::SBStopClick()
{
    if (!sim_)
        return;
    // Paused and kept, so that "Dalej" can go on with the same samples and clock.
    sim_->Sim().Pause();
    Timer->stop();
    SetButtons(false);
}

void TWetWellPanel::SBDalejClick()
{
    if (!sim_)
        return;
    sim_->Sim().Resume();
    InvalidateCharts();
    SetButtons(true);
    Timer->start(Delay());
}

// One step for each timeout. A refused step ends the run, as happens after RequestClose has
// stopped it. The check at the end catches a run whose last step was just made, after that step
// has been shown.
void TWetWellPanel::Tick()
{
    if (!sim_ || !sim_->Sim().Step()) {
        RunEnded();
        return;
    }
    // The inflow and the speed are read at each tick, so both bars can be moved during a run.
    sim_->Sim().InflowPercent = TrackBar->value();
    Timer->setInterval(Delay());
    Godzina->setText(sim_->Sim().ClockText());
    UpdateCharts();
    UpdateTank();
    if (!sim_->Sim().IsRunning())
        RunEnded();
}

// The timer is stopped and the flag cleared before the signal goes out, so one request to close is
// answered once.
void TWetWellPanel::RunEnded()
{
    Timer->stop();
    SetButtons(false);
    if (sim_ && sim_->Sim().CloseAfterRun) {
        sim_->Sim().CloseAfterRun = false;
        Q_EMIT closeAfterRun();
    }
}

// Returns true when the window may close at once. During a run it marks the simulation, stops it
// and returns false; the next tick then ends in RunEnded, which emits closeAfterRun for the window
// to act on. A second request before that tick gets false as well.
bool TWetWellPanel::RequestClose()
{
    if (IsRunning()) {
        sim_->Sim().CloseAfterRun = true;
        sim_->Sim().Stop();
        return false;
    }
    // A stopped run still ends at its next tick, which closes the window.
    if (Timer->isActive() && sim_ && sim_->Sim().CloseAfterRun)
        return false;
    Timer->stop();
    return true;
}

// Until this is called the percentage edit only shows the bar's position, and EditQsProcentExit
// does nothing.
void TWetWellPanel::TakeTypedPercent()
{
    EditQsProcent->setReadOnly(false);
}

// Serves both a moved bar and a typed percentage; in the second case the edit is the source and is
// left alone.
void TWetWellPanel::TrackBarChange()
{
    if (!typingPercent_)
        EditQsProcent->setText(QString::number(TrackBar->value()));
    if (sim_) {
        ShowInflow();
        sim_->Sim().InflowPercent = TrackBar->value();
    }
}

// A Qs of 12.5 with the bar at 40 gives 5. Both callers have made sure that there is a simulation.
void TWetWellPanel::ShowInflow()
{
    const double q = sim_->Qs() * TrackBar->value() / 100;
    EditQsSym->setText(FormatInflow ? FormatInflow(q) : FixedFloat(q, 2));
}

void TWetWellPanel::ShowClockUnderSpeed()
{
    constexpr int kDigitsPx = 24;
    int row = 0, column = 0, rows = 0, columns = 0;
    // The speed bar spans the whole grid in row 7, so its cell supplies the column and the span
    // for the clock in row 8 and the clipboard button in row 9. The button stood in row 8, hence
    // both are removed first.
    controls_->getItemPosition(controls_->indexOf(TB_Opoznienie), &row, &column, &rows, &columns);
    controls_->removeWidget(Godzina);
    controls_->removeWidget(SBDoSchowka);
    controls_->addWidget(Godzina, row + 1, column, 1, columns);
    controls_->addWidget(SBDoSchowka, row + 2, column, 1, columns);
    QFont font = Godzina->font();
    // A font's pixel size is more than the height of its digits, so it grows until the digits
    // themselves are 24 pixels high. The search ends at 95 even for a font that never gets there.
    for (int px = kDigitsPx; px < 4 * kDigitsPx; ++px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).tightBoundingRect(QStringLiteral("0123456789")).height() >= kDigitsPx)
            break;
    }
    Godzina->setFont(font);
    Godzina->setAlignment(Qt::AlignCenter);
    ColourClock(QColor(160, 160, 160), QColor(0, 255, 0));
}

void TWetWellPanel::ColourClock(const QColor& ground, const QColor& digits)
{
    // Without this the label would not paint the ground colour set in its palette.
    Godzina->setAutoFillBackground(true);
    QPalette colours = Godzina->palette();
    colours.setColor(QPalette::Window, ground);
    colours.setColor(QPalette::WindowText, digits);
    Godzina->setPalette(colours);
}

// Settles a typed percentage when the edit is left. The field accepts up to 1000 but the bar stops
// at 200, so a typed 250 ends as 200 in both.
void TWetWellPanel::EditQsProcentExit()
{
    if (EditQsProcent->isReadOnly())
        return;
    double percent = 0;
    if (AcceptNumberEdit(EditQsProcent, percent))
        TrackBar->setValue(qRound(percent));
    else if (barBeforeTyping_ >= 0)
        TrackBar->setValue(barBeforeTyping_); // a refused typing moves nothing
    barBeforeTyping_ = -1;
    // Called directly because setValue emits nothing when the bar already stands at that position,
    // and the edit would go on showing 250 beside a bar at 200.
    TrackBarChange();
}

// Collects the switches' state and colours at the moment of painting, so no second copy has to be
// kept in step with them.
TWetWellChartOptions TWetWellPanel::Options() const
{
    TWetWellChartOptions o;
    const auto take = [](QCheckBox* box, TWetWellChartOptions::TSeries& s) {
        s.on = box->isChecked();
        s.color = box->property("seriesColor").value<QColor>();
    };
    take(CheckBoxQs, o.inflow);
    take(CheckBoxPom, o.pumps);
    take(CheckBoxPoz, o.level);
    take(CheckBoxQs100, o.qs100);
    take(CheckBoxQs200, o.qs200);
    take(CheckBoxPoziomAlarmowy, o.alarm);
    take(CheckBoxPoziomMax1, o.max);
    take(CheckBoxPoziomMin1, o.min);
    take(CheckBoxPoziomMin2, o.min2);
    take(CheckBoxPoziomDna, o.bottom);
    take(CheckBoxPoziomMax2, o.moreStarts[0]);
    take(CheckBoxPoziomMax3, o.moreStarts[1]);
    return o;
}

// Three cases: an invalid, resized or outdated pixmap is drawn anew, new samples are added to a
// good one, and otherwise it is only copied to the screen. That last case makes uncovering the
// window cheap.
void TWetWellPanel::PaintCharts(QPainter& p)
{
    if (!sim_)
        return;
    const int n = sim_->Sim().StoredSamples();
    if (!chartsValid_ || charts_.size() != PaintBoxSymulacji->size() || n < chartSamples_) {
        charts_ = QPixmap(PaintBoxSymulacji->size());
        charts_.fill(PaintBoxSymulacji->palette().color(QPalette::Window));
        QPainter cache(&charts_);
        PaintWholeCharts(cache);
        chartsValid_ = true;
    } else if (chartSamples_ < n) {
        QPainter cache(&charts_);
        const TWetWellChartOptions o = Options();
        for (int a = std::max(chartSamples_, 1); a < n; ++a)
            PaintWetWellSample(cache, sim_->Sim(), o, a);
    }
    // Set after each of the cases, as the pixmap now holds all n samples; UpdateCharts measures
    // the next change from here.
    chartSamples_ = n;
    p.drawPixmap(0, 0, charts_);
}

void TWetWellPanel::PaintTank(QPainter& p)
{
    if (!sim_)
        return;
    pictures_.background = palette().color(QPalette::Window);
    PaintWetWellTank(p, ZbiornikSymulacja->rect(), sim_->Sim(), pictures_, sim_->PumpPlaces(ZbiornikSymulacja->rect()));
    // Records what is now on screen, for UpdateTank to compare with. This also ends the full
    // repaints that ScalePictures asked for with -1.
    waterY_ = WetWellWaterY(sim_->Sim(), ZbiornikSymulacja->rect());
    drawnCode_ = sim_->StateCode();
}

void TWetWellPanel::SBDoSchowkaClick()
{
    if (!sim_)
        return;
    // Draws the charts afresh at the box's size and leaves the pixmap and its counters untouched.
    CopyChartToClipboard(PaintBoxSymulacji->size(), [this](QPainter& p) { PaintWholeCharts(p); });
}

void TWetWellPanel::PaintWholeCharts(QPainter& p) const
{
    if (!sim_)
        return;
    // A painter on a pixmap does not start with the box's font, while Layout measured the charts
    // with it; other letters would not fit the places worked out.
    p.setFont(PaintBoxSymulacji->font());
    PaintWetWellCharts(p, sim_->Sim(), Options());
}
