#pragma once
// The drawings of the central-heating module, painted on any QPainter: the
// installation (boiler, radiators, pump, expansion vessel with the
// dimension arrows of its level, the pump's position and the radiators'
// height) and the circuit split into sections with their dimension lines
// and shares of the flow.
#include <QPoint>
#include <QSize>
#include <QVector>

class QPainter;

// Where the window puts the vessel's level and pressure edits.
struct TCoInstalacjaAnchors {
    QPoint hNaczynia, pNaczynia;
};

constexpr QSize kCoInstalacjaSize(520, 330);

TCoInstalacjaAnchors CoInstalacjaAnchors(bool zamkniete);
void PaintCoInstalacja(QPainter& p, bool zamkniete);

// The circuit: shares [%] of sections 0..n-1; percents false leaves the
// share figures out (the report's picture).
QSize CoUkladSize(int sections);
void PaintCoUklad(QPainter& p, const QVector<double>& shares, bool percents);
