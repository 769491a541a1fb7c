// The Sedv tank's dimension chains: the inner width at the slab and the
// outer width under the tank, the pipes' chains left of the wall.
#include "PPS_SedvZbiornik.h"

#include "DxfDimensions.h"

void TPPS_SedvZbiornik::AddSectionDimensions(const TTankLayout& l, const TTankSection& t)
{
    const double r = t.D / 2, ro = t.D / 2 + t.s;
    AddHorzDimension(*drawing_, l.dim, -r, r, -1.5 * l.k, t.G, t.G);
    AddHorzDimension(*drawing_, l.dim, -ro, ro, -1.5 * l.k - l.w, 0, 0);
    AddTankPipeDimensions(*drawing_, l, t, -ro - 0.8 * l.w, Pokrywa ? Pokrywa->D : t.D);
}
