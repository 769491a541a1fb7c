/*
 * Sets up the shared wet-well panel for the Halv station and passes the form's calls on to it. The
 * panel owns the run and creates its simulation through the factory given in the constructor; this
 * class supplies captions, switches, flow formatting and the status line. Show keeps a simulation
 * that already exists and only updates it, while Reset has the panel recreate it.
 */
#include "HalvSimulationTab.h"

#include "FlowUnits.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvSymulacja.h"
#include "PPS_HalvZad.h"
#include "SysUtils.h"
#include "WetWellPanel.h"
#include "pump/Pompa.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

THalvSimulationTab::THalvSimulationTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form)
{
    auto* layout = new QVBoxLayout(page);
    // The factory runs when the panel needs a simulation, so it looks up the task at that moment
    // and returns null when there is no live one.
    Panel = new TWetWellPanel(
        [this]() -> std::unique_ptr<TStationSim> {
            if (!form_->HasLiveTask())
                return nullptr;
            return std::make_unique<TPPS_HalvSymulacja>(*form_->GetHalvZad());
        },
        page);
    Panel->TB_Opoznienie->setRange(0, 100);
    Panel->TB_Opoznienie->setValue(100);
    Panel->TB_Opoznienie->setTickInterval(10);
    Panel->TB_Opoznienie->setTickPosition(QSlider::TicksAbove);
    // The delay comes from SpeedBarDelayMs, which is given the panel's speed bar setting; the bar
    // runs from 0 to 100 and starts at 100.
    Panel->DelayOf = &SpeedBarDelayMs;
    Panel->ColourClock(QColor(128, 128, 128), Qt::black);
    Panel->EditQsSym->setEnabled(false);
    Panel->TakeTypedPercent();
    Panel->CheckBoxPoziomMax1->setText(QStringLiteral("Poziom START 1   [ m ]"));
    Panel->CheckBoxPoziomMin1->setText(QStringLiteral("Poziom STOP    [ m ]"));
    Panel->CheckBoxPoziomMin1->setToolTip(QStringLiteral("Poziom wyłączania 1-szej pompy"));
    Panel->CheckBoxPoziomDna->setText(QStringLiteral("Poziom dna        [ m ]"));
    for (QCheckBox* box : {Panel->CheckBoxPoziomMax2, Panel->CheckBoxPoziomMax3})
        box->show();
    Panel->ArrangeSwitches({Panel->CheckBoxQs, Panel->CheckBoxPoz, Panel->CheckBoxPom, Panel->CheckBoxPoziomAlarmowy,
                            Panel->CheckBoxPoziomMax1, Panel->CheckBoxPoziomMax2, Panel->CheckBoxPoziomMax3,
                            Panel->CheckBoxPoziomMin1, Panel->CheckBoxPoziomDna, Panel->CheckBoxQs100,
                            Panel->CheckBoxQs200});
    // Each switch on the colour of its line, the dark ones captioned white.
    Panel->FillSwitches({Panel->CheckBoxPoz, Panel->CheckBoxPom, Panel->CheckBoxPoziomAlarmowy,
                         Panel->CheckBoxPoziomMax1, Panel->CheckBoxPoziomMax2, Panel->CheckBoxPoziomMax3,
                         Panel->CheckBoxPoziomDna});
    Panel->LoadPumpPictures(QStringLiteral("Halv"));
    Panel->AddPumpLabels();
    // Second names for the panel's own buttons, not new widgets.
    ButStart = Panel->SBStart;
    ButStop = Panel->SBStop;
    ButDalej = Panel->SBDalej;
    layout->addWidget(Panel, 1);
    StatusBar2 = new QLabel(page);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setFrameShape(QFrame::Panel);
    layout->addWidget(StatusBar2);
    // The other half of RequestClose: when a close had to wait for the run to stop, the panel's
    // signal closes the form afterwards.
    connect(Panel, &TWetWellPanel::closeAfterRun, form_, &QWidget::close);
    Panel->FormatInflow = [](double q) { return FlowResultText(q); };
}

// The cast is sound because the factory above creates no other type. The result is null while the
// panel has no simulation, which Show relies on.
TPPS_HalvSymulacja* THalvSimulationTab::Symul() const
{
    return static_cast<TPPS_HalvSymulacja*>(Panel->Simulation());
}

// The flow unit label is renewed first, as the unit may have changed since the last simulation.
// The flag passed on is true only with a live task and a chosen pump.
void THalvSimulationTab::Reset()
{
    Panel->LabSymQs->setText(GetFlowUnitLabel());
    Panel->Recreate(form_->HasLiveTask() && form_->GetHalvZad()->GetSelectedPompa());
}

void THalvSimulationTab::Show()
{
    if (!form_->HasLiveTask())
        return;
    TPPS_HalvZad& z = *form_->GetHalvZad();
    if (TPompa* pump = z.GetSelectedPompa())
        StatusBar2->setText(Format("Pompa : %s", pump->GetNazwa()));
    // With two pumps START 2 is enabled and ticked while START 3 is disabled and cleared; with one
    // pump both are off. Ticks the user changed are overwritten each time the tab is shown.
    const bool two = z.Li_Pomp >= 2, three = z.Li_Pomp >= 3;
    Panel->CheckBoxPoziomMax2->setEnabled(two);
    Panel->CheckBoxPoziomMax2->setChecked(two);
    Panel->CheckBoxPoziomMax3->setEnabled(three);
    Panel->CheckBoxPoziomMax3->setChecked(three);
    if (Symul())
        Panel->UpdateFromTask();
    else
        Reset();
}

// Stops only a run in progress, through the same handler as the stop button.
void THalvSimulationTab::Hide()
{
    if (Panel->IsRunning())
        Panel->SBStopClick();
}

void THalvSimulationTab::Step()
{
    Panel->Tick();
}

bool THalvSimulationTab::RequestClose()
{
    return Panel->RequestClose();
}
