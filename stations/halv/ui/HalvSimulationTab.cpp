#include "HalvSimulationTab.h"

#include "PPS_HalvFormU.h"
#include "PPS_HalvSymulacja.h"
#include "PPS_HalvZad.h"
#include "WetWellChart.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The charts of the running simulation.
class TChartsView : public QWidget {
public:
    explicit TChartsView(std::function<TPPS_HalvSymulacja*()> symul, QWidget* parent)
        : QWidget(parent), symul_(std::move(symul))
    {
        setObjectName(QStringLiteral("PaintBoxSymulacja"));
        setMinimumSize(400, 300);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        TPPS_HalvSymulacja* s = symul_();
        if (!s)
            return;
        LayoutWetWellCharts(s->Sim(), rect(), p.fontMetrics());
        PaintWetWellCharts(p, s->Sim(), TWetWellChartOptions());
    }

private:
    std::function<TPPS_HalvSymulacja*()> symul_;
};

} // namespace

THalvSimulationTab::THalvSimulationTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form)
{
    auto* layout = new QVBoxLayout(page);
    auto* buttons = new QHBoxLayout;
    ButStart = new QPushButton(QStringLiteral("Start"), page);
    ButStop = new QPushButton(QStringLiteral("Stop"), page);
    ButDalej = new QPushButton(QStringLiteral("Dalej"), page);
    for (QPushButton* b : {ButStart, ButStop, ButDalej})
        buttons->addWidget(b);
    buttons->addStretch();
    layout->addLayout(buttons);
    Charts = new TChartsView([this] { return symul_.get(); }, page);
    layout->addWidget(Charts, 1);
    Timer = new QTimer(this);
    Timer->setInterval(10);
    connect(Timer, &QTimer::timeout, this, [this] { Step(); });
    connect(ButStart, &QPushButton::clicked, this, [this] { Start(); });
    connect(ButStop, &QPushButton::clicked, this, [this] { Pause(); });
    connect(ButDalej, &QPushButton::clicked, this, [this] { Resume(); });
    UpdateButtons();
}

THalvSimulationTab::~THalvSimulationTab() = default;

void THalvSimulationTab::Reset()
{
    Timer->stop();
    symul_.reset();
    if (form_->HasLiveTask() && form_->GetHalvZad()->GetSelectedPompa())
        symul_ = std::make_unique<TPPS_HalvSymulacja>(*form_->GetHalvZad());
    UpdateButtons();
    Charts->update();
}

void THalvSimulationTab::Start()
{
    if (!symul_)
        Reset();
    if (!symul_)
        return;
    symul_->Start();
    Timer->start();
    UpdateButtons();
}

void THalvSimulationTab::Pause()
{
    if (symul_)
        symul_->Sim().Pause();
    Timer->stop();
    UpdateButtons();
}

void THalvSimulationTab::Resume()
{
    if (!symul_)
        return;
    symul_->Sim().Resume();
    Timer->start();
    UpdateButtons();
}

void THalvSimulationTab::Step()
{
    if (!symul_ || !symul_->Sim().Step()) {
        Timer->stop();
        UpdateButtons();
    }
    Charts->update();
}

void THalvSimulationTab::UpdateButtons()
{
    const bool running = symul_ && symul_->Sim().IsRunning();
    ButStart->setEnabled(!running && form_->HasLiveTask() && form_->GetHalvZad()->GetSelectedPompa());
    ButStop->setEnabled(running);
    ButDalej->setEnabled(symul_ && !running && symul_->Sim().State() == TWetWellSim::TState::Paused
                         && symul_->Sim().StoredSamples() > 0);
}
