#pragma once
// The Sedv wet well: a stack of catalogue parts (bottom, rings, cover) with
// their positions, height and mass, the level marks and pipe angles, and
// the tank's DXF drawing (section with dimension chains and a plan view).
// The tank owns its parts.
#include "PartStack.h"
#include "PPS_SedvEl.h"

#include <QStringList>
#include <memory>

class TDXFDrawing;
class TIniFile;

class TPPS_SedvZbiornik : public TPartStack<TPPS_SedvElPompow, TPPS_SedvElPompow> {
public:
    // katalog: the tank catalogue the ring names are read from.
    explicit TPPS_SedvZbiornik(const TIniFile* katalog);
    TPPS_SedvZbiornik(const TPPS_SedvZbiornik&) = delete;
    TPPS_SedvZbiornik& operator=(const TPPS_SedvZbiornik&) = delete;
    ~TPPS_SedvZbiornik();

    // The tank takes the part; a bottom or cover becomes the tank's.
    void AddStacked(std::unique_ptr<TPPS_SedvElPompow> part, double x, double y);
    void InsertStacked(std::unique_ptr<TPPS_SedvElPompow> part, int index);
    void DeleteStacked(int index);
    void MoveDown(int index) { MoveStackedDown(index); }
    void MoveUp(int index) { MoveStackedDown(index + 1); }
    int GetElementCount() const { return ElementCount(); }
    int GetStackedCount() const { return StackedCount(); }
    double GetElementX(int index) const { return GetElemX(index); }
    double GetElementY(int index) const { return GetElemY(index); }
    void SetElementY(int index, double y) { SetElemY(index, y); }

    void Clear();
    void CalcHeight() { Height = StackHeight(); }
    void CalcMass();
    void CalcSums();
    void Rebuild();
    void BuildDrawing();

    void SetTyp(const QString& typ);
    const QStringList& GetNazwyNadbudowy() const { return nazwyNadbudowy_; }
    void SetHAlarm(double mm) { HAlarm = mm; }
    void SetHMin(double mm) { HMin = mm; }
    void SetHRet(double mm) { HRet = mm; }
    void SetKatDoplywu1(double deg) { KatDoplywu1 = deg; }
    void SetKatDoplywu2(double deg) { KatDoplywu2 = deg; }
    void SetJestDoplyw2(bool on) { JestDoplyw2 = on; }

    TDXFDrawing* Drawing() const { return drawing_.get(); }

    QString Typ;
    TPPS_SedvDnoZbiorn* Dno = nullptr;
    TPPS_SedvPokrywaZbiorn* Pokrywa = nullptr;
    double Masa = 0;    // kg
    double Height = 0;  // mm
    double HAlarm = 0, HMin = 0, HRet = 0; // mm
    double KatDoplywu1 = 0, KatDoplywu2 = 0;
    bool JestDoplyw2 = false;

private:
    void AdoptPart(TPPS_SedvElPompow* part);
    void ForgetPart(const TPPS_SedvElPompow* part);

    const TIniFile* katalog_;
    QStringList nazwyNadbudowy_;
    std::unique_ptr<TDXFDrawing> drawing_;
};
