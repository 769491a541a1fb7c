#pragma once
// The Pelv wet well: a shell stack (bottom stretched to the well's height,
// cover) with the equipment drawn inside it, its height and mass, level
// marks and pipe angles, and its DXF drawing. The tank owns its parts.
#include "PartStack.h"
#include "PPS_PelvEl.h"

#include <QStringList>
#include <memory>

class TDXFDrawing;
class TIniFile;

class TPPS_PelvZbiornik : public TPartStack<TPPS_PelvEl, TPPS_PelvElPompow> {
public:
    explicit TPPS_PelvZbiornik(const TIniFile* katalog);
    TPPS_PelvZbiornik(const TPPS_PelvZbiornik&) = delete;
    TPPS_PelvZbiornik& operator=(const TPPS_PelvZbiornik&) = delete;
    ~TPPS_PelvZbiornik();

    // The tank takes the part; a bottom or cover becomes the tank's.
    void AddStacked(std::unique_ptr<TPPS_PelvElPompow> part, double x, double y);
    // Equipment: in the drawing and the mass, not in the height.
    void AddEquipment(std::unique_ptr<TPPS_PelvEl> part, double x, double y);
    void InsertStacked(std::unique_ptr<TPPS_PelvElPompow> part, int index);
    void DeleteStacked(int index);
    void MoveDown(int index) { MoveStackedDown(index); }
    void MoveUp(int index) { MoveStackedDown(index + 1); }
    int GetElementCount() const { return ElementCount(); }
    int GetStackedCount() const { return StackedCount(); }

    void Clear();
    void CalcHeight() { Height = StackHeight(); }
    void CalcMass();
    void CalcSums();
    void Rebuild();
    void BuildDrawing();

    void SetTyp(const QString& typ);
    const QStringList& GetNazwyNadbudowy() const { return nazwyNadbudowy_; }

    TDXFDrawing* Drawing() const { return drawing_.get(); }
    bool HasDrawing() const;

    QString Typ;
    TPPS_PelvDnoZbiorn* Dno = nullptr;
    TPPS_PelvPokrywaZbiorn* Pokrywa = nullptr;
    double Masa = 0;    // kg
    double Height = 0;  // mm
    double HAlarm = 0, HMin = 0, HRet = 0; // mm
    double KatDoplywu1 = 0, KatDoplywu2 = 0;
    bool JestDoplyw2 = false;

private:
    void AdoptPart(TPPS_PelvEl* part);
    void ForgetPart(const TPPS_PelvEl* part);

    const TIniFile* katalog_;
    bool drawn_ = false;
    QStringList nazwyNadbudowy_;
    std::unique_ptr<TDXFDrawing> drawing_;
};
