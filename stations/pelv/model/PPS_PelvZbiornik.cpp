#include "PPS_PelvZbiornik.h"

#include "dxf/DXFDraws.h"
#include "IniFile.h"

TPPS_PelvZbiornik::TPPS_PelvZbiornik(const TIniFile* katalog)
    : katalog_(katalog), drawing_(std::make_unique<TDXFDrawing>())
{
}

TPPS_PelvZbiornik::~TPPS_PelvZbiornik()
{
    Clear();
}

void TPPS_PelvZbiornik::AdoptPart(TPPS_PelvEl* part)
{
    if (auto* dno = dynamic_cast<TPPS_PelvDnoZbiorn*>(part))
        Dno = dno;
    if (auto* pokrywa = dynamic_cast<TPPS_PelvPokrywaZbiorn*>(part))
        Pokrywa = pokrywa;
}

void TPPS_PelvZbiornik::ForgetPart(const TPPS_PelvEl* part)
{
    if (part == Dno)
        Dno = nullptr;
    if (part == Pokrywa)
        Pokrywa = nullptr;
}

void TPPS_PelvZbiornik::AddStacked(std::unique_ptr<TPPS_PelvElPompow> part, double x, double y)
{
    TPPS_PelvElPompow* p = part.release();
    Stack.push_back(p);
    AddElement(p, x, y);
    AdoptPart(p);
}

void TPPS_PelvZbiornik::AddEquipment(std::unique_ptr<TPPS_PelvEl> part, double x, double y)
{
    AddElement(part.release(), x, y);
}

void TPPS_PelvZbiornik::InsertStacked(std::unique_ptr<TPPS_PelvElPompow> part, int index)
{
    TPartStack::InsertStacked(part.get(), index);
    AdoptPart(part.release());
}

void TPPS_PelvZbiornik::DeleteStacked(int index)
{
    std::unique_ptr<TPPS_PelvElPompow> part(TakeStacked(index));
    ForgetPart(part.get());
}

void TPPS_PelvZbiornik::Clear()
{
    for (TPPS_PelvEl* part : Elements)
        delete part;
    ClearLists();
    Dno = nullptr;
    Pokrywa = nullptr;
    Masa = 0;
    Height = 0;
    drawing_->Clear();
    drawn_ = false;
}

void TPPS_PelvZbiornik::CalcMass()
{
    Masa = 0;
    for (const TPPS_PelvEl* part : Elements)
        Masa += part->Masa;
}

void TPPS_PelvZbiornik::CalcSums()
{
    CalcHeight();
    CalcMass();
}

void TPPS_PelvZbiornik::Rebuild()
{
    CalcSums();
    BuildDrawing();
}

void TPPS_PelvZbiornik::SetTyp(const QString& typ)
{
    Typ = typ;
    nazwyNadbudowy_ = katalog_ ? katalog_->ReadSection(QStringLiteral("Nadb/") + typ) : QStringList();
}

bool TPPS_PelvZbiornik::HasDrawing() const
{
    return drawn_;
}
