#pragma once
// The parts of a Sedv tank as the tank catalogue "SedvZbior.ini" gives
// them (bottoms, rings, covers; millimetres, kilograms), and the registry
// that makes a part from a catalogue section's ObjId.
#include "PPS_SedvFamilyEl.h"

using TPPS_SedvEl = TPPS_SedvFamilyEl;
using TSedvOpening = TSedvFamilyOpening;

class TPPS_SedvElPompow : public TPPS_SedvFamilyElPompow {};

class TPPS_SedvNadbudowa : public TPPS_SedvElPompow {};

class TPPS_SedvDnoZbiorn : public TPPS_SedvElPompow {
public:
    void LoadFromIni(const TIniFile& ini) override;
    double G = 0;
};

class TPPS_SedvPokrywaZbiorn : public TPPS_SedvElPompow {
public:
    void LoadFromIni(const TIniFile& ini) override;
    void Draw(TDXFDrawing& drawing, double x, double y) const override;
    double G = 0;
};

// The heights of one wall's faces (inner, outer) and whether its lower edge
// is drawn; the joint forms differ only in these.
struct TSedvWallProfile {
    double innerLo, innerHi, outerLo, outerHi;
    bool lowerEdge;
};

// The two walls of a concrete part based at y, with the inflow and
// discharge openings (positions above y).
void DrawSedvWalls(const TPPS_SedvElPompow& part, TDXFDrawing& drawing, double x, double y,
                   const TSedvWallProfile& wall);

class TPPSSedvNadbBB : public TPPS_SedvNadbudowa {
public:
    void Draw(TDXFDrawing& drawing, double x, double y) const override;
    virtual TSedvWallProfile WallProfile(double y) const = 0;
};

class TPPSSedvDnoBB : public TPPS_SedvDnoZbiorn {
public:
    void Draw(TDXFDrawing& drawing, double x, double y) const override;
    virtual TSedvWallProfile WallProfile(double y) const = 0;
};

// Joint with the inner face set down.
class TPPSSedvNadbBBZWDol : public TPPSSedvNadbBB {
public:
    TSedvWallProfile WallProfile(double y) const override;
};
class TPPSSedvDnoBBZWDol : public TPPSSedvDnoBB {
public:
    TSedvWallProfile WallProfile(double y) const override;
};
// Joint with the outer face set down.
class TPPSSedvNadbBBZDGor : public TPPSSedvNadbBB {
public:
    TSedvWallProfile WallProfile(double y) const override;
};
class TPPSSedvDnoBBZDGor : public TPPSSedvDnoBB {
public:
    TSedvWallProfile WallProfile(double y) const override;
};

using TSedvElFactory = TSedvFamilyElFactory;
void RegisterSedvElement(const QString& objId, TSedvElFactory factory);
// A part of the registered class; unregistered "DNO", "NADB", "POKR" give
// the plain bottom, ring and cover; anything else nullptr.
std::unique_ptr<TPPS_SedvEl> CreateSedvElement(const QString& objId);
