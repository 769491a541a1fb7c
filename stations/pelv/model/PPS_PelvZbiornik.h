#pragma once
// The Pelv wet well: a shell stack (bottom stretched to the well's height,
// cover) with the equipment drawn inside it, its height and mass, level
// marks and pipe angles, and its DXF drawing. The tank owns its parts.
#include "PPS_PelvEl.h"
#include "PPS_SedvFamilyZbiornik.h"

class TPPS_PelvZbiornik
    : public TPPS_SedvFamilyZbiornik<TPPS_PelvEl, TPPS_PelvElPompow, TPPS_PelvDnoZbiorn, TPPS_PelvPokrywaZbiorn> {
public:
    using TPPS_SedvFamilyZbiornik::TPPS_SedvFamilyZbiornik;

    // Equipment: in the drawing and the mass, not in the height.
    void AddEquipment(std::unique_ptr<TPPS_PelvEl> part, double x, double y);

    void Clear() override;
    void BuildDrawing() override;
    bool HasDrawing() const { return drawn_; }

protected:
    void AddSectionDimensions(const TTankLayout& l, const TTankSection& t) override;

private:
    bool drawn_ = false;
};
