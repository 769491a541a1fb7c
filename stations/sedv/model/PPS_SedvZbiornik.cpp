/*
 * Owns the tank's parts and keeps the shortcuts Dno and Pokrywa in step with them. Ownership
 * passes from a unique_ptr to the raw pointers in the lists and ends in DeleteStacked() or
 * Clear(). Rebuild() works out height and mass before it redraws.
 */
#include "PPS_SedvZbiornik.h"

#include "dxf/DXFDraws.h"
#include "IniFile.h"

TPPS_SedvZbiornik::TPPS_SedvZbiornik(const TIniFile* katalog)
    : katalog_(katalog), drawing_(std::make_unique<TDXFDrawing>())
{
}

TPPS_SedvZbiornik::~TPPS_SedvZbiornik()
{
    Clear();
}

void TPPS_SedvZbiornik::AdoptPart(TPPS_SedvElPompow* part)
{
    // A plain ring matches neither cast and leaves both shortcuts as they are.
    if (auto* dno = dynamic_cast<TPPS_SedvDnoZbiorn*>(part))
        Dno = dno;
    if (auto* pokrywa = dynamic_cast<TPPS_SedvPokrywaZbiorn*>(part))
        Pokrywa = pokrywa;
}

void TPPS_SedvZbiornik::ForgetPart(const TPPS_SedvElPompow* part)
{
    // The part is about to be deleted, so a shortcut left on it would dangle.
    if (part == Dno)
        Dno = nullptr;
    if (part == Pokrywa)
        Pokrywa = nullptr;
}

void TPPS_SedvZbiornik::AddStacked(std::unique_ptr<TPPS_SedvElPompow> part, double x, double y)
{
    TPPS_SedvElPompow* p = part.release();
    Stack.push_back(p);
    AddElement(p, x, y);
    AdoptPart(p);
}

void TPPS_SedvZbiornik::InsertStacked(std::unique_ptr<TPPS_SedvElPompow> part, int index)
{
    TPartStack::InsertStacked(part.get(), index);
    // Ownership is released only once the insertion has returned.
    AdoptPart(part.release());
}

void TPPS_SedvZbiornik::DeleteStacked(int index)
{
    std::unique_ptr<TPPS_SedvElPompow> part(TakeStacked(index));
    ForgetPart(part.get());
}

void TPPS_SedvZbiornik::Clear()
{
    // Parts are deleted through Elements alone, so each stacked part must stand there exactly
    // once.
    for (TPPS_SedvElPompow* part : Elements)
        delete part;
    ClearLists();
    Dno = nullptr;
    Pokrywa = nullptr;
    Masa = 0;
    Height = 0;
    drawing_->Clear();
}

void TPPS_SedvZbiornik::CalcMass()
{
    Masa = 0;
    for (const TPPS_SedvElPompow* part : Elements)
        Masa += part->Masa;
}

void TPPS_SedvZbiornik::CalcSums()
{
    CalcHeight();
    CalcMass();
}

void TPPS_SedvZbiornik::Rebuild()
{
    CalcSums();
    BuildDrawing();
}

void TPPS_SedvZbiornik::SetTyp(const QString& typ)
{
    Typ = typ;
    // Without a catalogue the list of ring names is empty.
    nazwyNadbudowy_ = katalog_ ? katalog_->ReadSection(QStringLiteral("Nadb/") + typ) : QStringList();
}
