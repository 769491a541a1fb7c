#pragma once
// The simulation tab's controls as the Halv and Dorv windows show them: the
// simulated inflow disabled, the speed bar 0 to 100 ticked every 10 above it,
// the clock at "00:00", its digits in digits on ground.
#include "ShownColours.h"
#include "WetWellPanel.h"

#include <QLineEdit>
#include <QSlider>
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
