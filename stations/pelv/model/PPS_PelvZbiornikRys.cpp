// The Pelv tank's dimension chains: the inner diameter inside the tank
// under the cover, the outer one and a wider base plate below, the chains
// left of the plate.
#include "PPS_PelvZbiornik.h"

#include "DxfDimensions.h"

#include <algorithm>

void TPPS_PelvZbiornik::AddSectionDimensions(const TTankLayout& l, const TTankSection& t)
{
    const double r = t.D / 2, ro = t.D / 2 + t.s, fi = Dno->FiPodst;
    const double inside = t.Ht - (Pokrywa ? Pokrywa->H() : 0) - 2.5 * l.k;
    AddHorzDimension(*drawing_, l.dim, -r, r, inside, inside, inside);
    AddHorzDimension(*drawing_, l.dim, -ro, ro, -1.5 * l.k, 0, 0);
    if (fi > t.D + 2 * t.s)
        AddHorzDimension(*drawing_, l.dim, -fi / 2, fi / 2, -1.5 * l.k - l.w, 0, 0);
    const double x1 = -std::max(fi, t.D + 2 * t.s) / 2 - 0.8 * l.w;
    AddTankPipeDimensions(*drawing_, l, t, x1, Pokrywa ? Pokrywa->D : t.D);
}
