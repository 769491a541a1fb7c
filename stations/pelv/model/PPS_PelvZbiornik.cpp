/*
 * Passes equipment to the tank's elements and keeps drawn_ in step: BuildDrawing sets it, Clear
 * resets it.
 */
#include "PPS_PelvZbiornik.h"

void TPPS_PelvZbiornik::AddEquipment(std::unique_ptr<TPPS_PelvEl> part, double x, double y)
{
    AddElement(part.release(), x, y);
}

void TPPS_PelvZbiornik::Clear()
{
    TPPS_SedvFamilyZbiornik::Clear();
    drawn_ = false;
}

void TPPS_PelvZbiornik::BuildDrawing()
{
    drawn_ = true;
    TPPS_SedvFamilyZbiornik::BuildDrawing();
}
