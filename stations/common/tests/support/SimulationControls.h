#pragma once
// The simulation tab's controls as the Halv and Dorv windows show them: the
// simulated inflow disabled, the speed bar 0 to 100 ticked every 10 above it,
// the clock at "00:00", its digits in digits on ground.
#include "ShownColours.h"
#include "WetWellPanel.h"

#include "StationWetWell.h"
#include "WetWellChart.h"

#include <QLineEdit>
#include <QSlider>
#include <functional>
#include <gtest/gtest.h>

inline void ExpectSimulationControls(TWetWellPanel* p, const QColor& ground, const QColor& digits)
{
    EXPECT_FALSE(p->EditQsSym->isEnabled());
    EXPECT_EQ(p->TB_Opoznienie->tickInterval(), 10);
    EXPECT_EQ(p->TB_Opoznienie->tickPosition(), QSlider::TicksAbove);
    EXPECT_EQ(p->TB_Opoznienie->minimum(), 0);
    EXPECT_EQ(p->TB_Opoznienie->maximum(), 100);
    EXPECT_EQ(p->Godzina->text(), QStringLiteral("00:00"));
    const TShownColours shown = ShownClock(p->Godzina, digits);
    EXPECT_EQ(shown.ground, ground);
    EXPECT_GT(shown.textDots, 10);
}

// Runs the simulation until a pump runs past the start, stops it, refreshes
// the window: the new simulation shows an empty chart, the clock at the
// start and every pump drawn stopped.
inline void ExpectRefreshStartsTheSimulationAnew(TWetWellPanel* p, const std::function<void()>& refresh)
{
    p->SBStartClick();
    for (int i = 0; i < 2000 && (p->Simulation()->StateCode() == 0 || p->Godzina->text() == "00:00"); ++i)
        p->Tick();
    p->SBStopClick();
    ASSERT_NE(p->Simulation()->StateCode(), 0) << "no pump ran";
    ASSERT_NE(p->Godzina->text(), "00:00");
    refresh();
    EXPECT_EQ(p->Simulation()->Sim().StoredSamples(), 0);
    EXPECT_EQ(p->Godzina->text(), "00:00");
    EXPECT_EQ(p->Simulation()->StateCode(), 0);
    const QImage tank = p->ZbiornikSymulacja->grab().toImage();
    const QImage& stopped = p->PumpPicture(false);
    const QPoint middle(stopped.width() / 2, stopped.height() / 2);
    for (const TPumpPlace& place : p->Simulation()->PumpPlaces(p->ZbiornikSymulacja->rect()))
        EXPECT_EQ(tank.pixelColor(place.x, place.bottom - stopped.height() + middle.y()), stopped.pixelColor(middle))
            << "pump at " << place.x;
}
