#pragma once
// Pieces shared by the drawings of the catalogue-part tanks: the layout
// units, the level chain left of the section and the plan view with the
// inflow angles and the discharge to the right. Millimetres.
#include "DxfDimensions.h"
#include "RealPointRec.h"

#include <QPointF>
#include <QSizeF>

class TDXFDrawing;

// An opening of the tank: axis height above the tank's base and diameter.
struct TTankOpening {
    double p = 0, d = 0;
    bool exists() const { return d > 0; }
};

// Layout of one drawing from the unit u of the lowest part's diameter.
struct TTankLayout {
    explicit TTankLayout(double u) : u(u), dim(TDimStyle::FromUnit(u)), k(1.1 * u), e(0.2 * u), w(1.98 * u) {}
    double u;
    TDimStyle dim;
    double k, e, w;
};

struct TTankSection {
    double D = 0, s = 0, G = 0, Ht = 0;          // inner diameter, wall, slab, height
    double hMin = 0, hRet = 0, hAlarm = 0;      // level marks
    TTankOpening d1, d2, dt;                    // inflows 1 and 2, discharge
};

struct TTankPlan {
    double kat1 = 0, kat2 = 0; // plan angles of the inflows [deg]
    bool doplyw2 = false;
};

// Beside a section whose outer wall is at -ro and ro: the level chain at x1
// (slab, Hmin, HRet, Halarm with level lines across the inner width, the
// drop to inflow 1's invert), inflow 1's diameter above the pipe and its
// axis height one w further left, inflow 2's height with its diameter above
// it, the tank height and the discharge's height and diameter right of the
// wall, and the cover's diameter dc above the tank.
void AddTankPipeDimensions(TDXFDrawing& d, const TTankLayout& l, const TTankSection& t, double x1, double dc);
// Where the plan view is centred beside a section that draws within
// `section`: right of it, as the drawing's own layout has it, or under it
// where the two fill a box of that shape larger (a tall box); right of it
// for a box of no size.
QPointF PlanCentre(const TTankLayout& l, const TTankSection& t, const TRealRect& section, const QSizeF& box);
// Circles of the wall, each inflow with its angle arc and leader, the
// discharge at angle 0; centred at `centre`.
void AddTankPlan(TDXFDrawing& d, const TTankLayout& l, const TTankSection& t, const TTankPlan& plan,
                 const QPointF& centre);
// The box of what the drawing holds, its inserted blocks' lines where each
// insert puts them (Top the highest Y, as GetExtents).
TRealRect DrawingBounds(const TDXFDrawing& d);
