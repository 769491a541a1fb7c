#pragma once
// A diagram of two curves with labels, as a pump card shows one, painted
// onto images for the diagram tests.
#include "CustomDiagram.h"
#include "DiagDescr.h"
#include "DiagFunction.h"

#include <QImage>
#include <memory>

// A model diagram that counts its repaint requests.
class TCountingDiagram : public TCustomDiagram {
public:
    void Repaint() override { ++Repaints; }
    int Repaints = 0;
};

// Two curves (a falling parabola H and a rising line P, each with its own
// Y labels), a grid, X labels and two text labels, on the given diagram.
struct TTwoCurveChart {
    explicit TTwoCurveChart(TCustomDiagram& diagram);

    TComponent Owner;
    TDiagFunction* H;
    TDiagFunction* P;
    TDiagDescr* Title;
    TDiagDescr* Axis;
};

// The fixed font every picture test draws with.
QFont TestFont();

// diagram painted into a white image of that size (frame over the whole).
QImage RenderDiagram(TCustomDiagram& diagram, QSize size, bool mono);

// Share of pixels whose colour differs by more than tolerance in a channel.
double DifferingShare(const QImage& a, const QImage& b, int tolerance);
