#pragma once
// The parts of a Pelv tank: the shell parts of the tank catalogue
// "PelvZbior.ini" (bottoms stretched to the well's height, covers) and the
// equipment drawn inside (ladder, riser, duck-foot bend, platform, pump
// outline); millimetres and kilograms.
#include "PPS_SedvFamilyEl.h"

using TPPS_PelvEl = TPPS_SedvFamilyEl;
using TPelvOpening = TSedvFamilyOpening;

class TPPS_PelvElPompow : public TPPS_SedvFamilyElPompow {
public:
    void LoadFromIni(const TIniFile& ini) override;
    virtual QString GetOpis() const { return {}; }
    // Stretching or shortening changes the mass by dMasa per millimetre.
    void SetH(double h);

    double dMasa = 0;
};

class TPPS_PelvNadbudowa : public TPPS_PelvElPompow {};

class TPPS_PelvDnoZbiorn : public TPPS_PelvElPompow {
public:
    void LoadFromIni(const TIniFile& ini) override;
    double G = 0, FiPodst = 0;
};

class TPPS_PelvPokrywaZbiorn : public TPPS_PelvElPompow {
public:
    void LoadFromIni(const TIniFile& ini) override;
    void Draw(TDXFDrawing& drawing, double x, double y) const override;
    double G = 0;
};

class TPPSPelvDnoStal : public TPPS_PelvDnoZbiorn {
public:
    void Draw(TDXFDrawing& drawing, double x, double y) const override;
};

class TPPSPelvDnoPol : public TPPS_PelvDnoZbiorn {
public:
    void Draw(TDXFDrawing& drawing, double x, double y) const override;
};

class TPPS_PelvPokrywaPol : public TPPS_PelvPokrywaZbiorn {
public:
    void LoadFromIni(const TIniFile& ini) override;
    void Draw(TDXFDrawing& drawing, double x, double y) const override;
    double DZb = 0;
};

class TPPSPelvElDrabina : public TPPS_PelvEl {
public:
    void Draw(TDXFDrawing& drawing, double x, double y) const override;
    double Dlugosc = 1000;
    static constexpr double Szer = 450, Porecz = 25, Szczebel = 20, Podzialka = 350;
};

class TPPSPelvElPionTl : public TPPS_PelvEl {
public:
    void Draw(TDXFDrawing& drawing, double x, double y) const override;
    double Dlugosc = 0, Srednica = 0, DoSciany = 0, SzerKolnierza = 0, Kolnierz = 0;
};

class TPPSPelvElKolano : public TPPS_PelvEl {
public:
    // The bend of the table row of dn; another dn leaves every size 0.
    void SetDn(int dn);
    void Draw(TDXFDrawing& drawing, double x, double y) const override;
    int Dn = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0, c6 = 0;
};

class TPPSPelvElPodest : public TPPS_PelvEl {
public:
    void Draw(TDXFDrawing& drawing, double x, double y) const override;
    double Szerokosc = 0;
    static constexpr double Grubosc = 75;
};

class TPPSPelvElPompa : public TPPS_PelvEl {
public:
    void Draw(TDXFDrawing& drawing, double x, double y) const override;
    double D102 = 0, D103 = 0, D104 = 0, Wylot = 0, SzerStopy = 0;
};

using TPelvElFactory = TSedvFamilyElFactory;
void RegisterPelvElement(const QString& objId, TPelvElFactory factory);
// A part of the registered class; unregistered "DNO", "NADB", "POKR" give
// the plain bottom, ring and cover; anything else nullptr.
std::unique_ptr<TPPS_PelvEl> CreatePelvElement(const QString& objId);
