#pragma once
// The wet well of the Sedv-family stations: a stack of catalogue parts
// (bottom, rings or a stretched shell, cover) with their positions, height
// and mass, the level marks and pipe angles, and the tank's DXF drawing;
// the assembly steps both catalogues share; the pipe openings placed in the
// parts with the joint collision test. The tank owns its parts.
#include "PartStack.h"
#include "PPS_SedvFamilyEl.h"
#include "IniFile.h"
#include "TankDrawing.h"
#include "SectionFit.h"
#include "TextPlaces.h"
#include "dxf/DXFDraws.h"
#include "SysUtils.h"

#include <QStringList>
#include <algorithm>
#include <memory>

// The task's levels a tank carries, in metres.
struct TSedvFamilyLevels {
    double hzb = 0, hmin = 0, hret = 0, halarm = 0;
};

// The pipes in metres: inverts above the tank's base (inflows), axis
// (discharge), diameters, plan angles.
struct TSedvFamilyPipes {
    double h1 = 0, h2 = 0, ht = 0;
    double d1 = 0, d2 = 0, dt = 0;
    double kat1 = 0, kat2 = 0;
    bool doplyw2 = false;
};

struct TSedvFamilyKolizje {
    bool doplyw1 = false, doplyw2 = false, tlocz = false;
};

template <class Part, class Stacked, class DnoT, class PokrywaT>
class TPPS_SedvFamilyZbiornik : public TPartStack<Part, Stacked> {
public:
    // katalog: the tank catalogue the ring names are read from.
    explicit TPPS_SedvFamilyZbiornik(const TIniFile* katalog)
        : drawing_(std::make_unique<TDXFDrawing>()), katalog_(katalog)
    {
    }
    TPPS_SedvFamilyZbiornik(const TPPS_SedvFamilyZbiornik&) = delete;
    TPPS_SedvFamilyZbiornik& operator=(const TPPS_SedvFamilyZbiornik&) = delete;
    virtual ~TPPS_SedvFamilyZbiornik() { FreeParts(); }

    // The tank takes the part; a bottom or cover becomes the tank's.
    void AddStacked(std::unique_ptr<Stacked> part, double x, double y)
    {
        Stacked* p = part.release();
        this->Stack.push_back(p);
        this->AddElement(p, x, y);
        AdoptPart(p);
    }
    void InsertStacked(std::unique_ptr<Stacked> part, int index)
    {
        TPartStack<Part, Stacked>::InsertStacked(part.get(), index);
        AdoptPart(part.release());
    }
    void DeleteStacked(int index)
    {
        std::unique_ptr<Stacked> part(this->TakeStacked(index));
        if (part.get() == Dno)
            Dno = nullptr;
        if (part.get() == Pokrywa)
            Pokrywa = nullptr;
    }
    // The cover straight on the bottom, with the task's level marks.
    void StackBottomAndCover(std::unique_ptr<DnoT> dno, std::unique_ptr<PokrywaT> pokrywa,
                             const TSedvFamilyLevels& levels)
    {
        const double y = dno->H();
        AddStacked(std::move(dno), 0, 0);
        AddStacked(std::move(pokrywa), 0, y);
        SetLevelMarks(levels);
    }
    void MoveDown(int index) { this->MoveStackedDown(index); }
    void MoveUp(int index) { this->MoveStackedDown(index + 1); }
    int GetElementCount() const { return this->ElementCount(); }
    int GetStackedCount() const { return this->StackedCount(); }

    virtual void Clear() { FreeParts(); }
    void CalcHeight() { Height = this->StackHeight(); }
    void CalcMass()
    {
        Masa = 0;
        for (const Part* part : this->Elements)
            Masa += part->Masa;
    }
    void CalcSums()
    {
        CalcHeight();
        CalcMass();
    }
    void Rebuild()
    {
        CalcSums();
        BuildDrawing();
    }
    // The parts' section with its dimension chains and the plan view.
    virtual void BuildDrawing()
    {
        FittedBox = {};
        drawing_ = std::make_unique<TDXFDrawing>();
        for (int i = 0; i < this->ElementCount(); ++i)
            this->GetElement(i)->Draw(*drawing_, this->GetElemX(i), this->GetElemY(i));
        if (!Dno || this->StackedCount() == 0)
            return;
        const TTankSection t = DrawingSection();
        // Its texts (1.1 u) at least LeastText high.
        const TTankLayout l(std::max(5.0 * double(Round(this->GetStacked(0)->D / 100)), LeastText / 1.1));
        AddSectionDimensions(l, t);
        AddTankPlan(*drawing_, l, t, {KatDoplywu1, KatDoplywu2, JestDoplyw2},
                    PlanCentre(l, t, DrawingBounds(*drawing_), BuiltFor.size));
        // The values and angles written level, each where no line crosses it.
        AddTextsClearOfLines(*drawing_, TakeLevelTexts(*drawing_));
        // The extents hold what the drawing draws with a margin of a text
        // height, so that the drawing fills the box it is shown in.
        const TRealRect held = DrawingBounds(*drawing_);
        drawing_->ExtMinX = held.Left - l.dim.text;
        drawing_->ExtMaxX = held.Right + l.dim.text;
        drawing_->ExtMinY = held.Bottom - l.dim.text;
        drawing_->ExtMaxY = held.Top + l.dim.text;
    }

    void SetTyp(const QString& typ)
    {
        Typ = typ;
        nazwyNadbudowy_ = katalog_ ? katalog_->ReadSection(QStringLiteral("Nadb/") + typ) : QStringList();
    }
    const QStringList& GetNazwyNadbudowy() const { return nazwyNadbudowy_; }
    void SetLevelMarks(const TSedvFamilyLevels& levels)
    {
        HMin = levels.hmin * 1000;
        HRet = levels.hret * 1000;
        HAlarm = levels.halarm * 1000;
    }

    TDXFDrawing* Drawing() const { return drawing_.get(); }

    QString Typ;
    DnoT* Dno = nullptr;
    PokrywaT* Pokrywa = nullptr;
    double Masa = 0;    // kg
    double Height = 0;  // mm
    double HAlarm = 0, HMin = 0, HRet = 0; // mm
    double KatDoplywu1 = 0, KatDoplywu2 = 0;
    bool JestDoplyw2 = false;
    // Texts of the drawing at least this high [mm]; 0: as the layout unit
    // of the tank's diameter sizes them (see SectionFit).
    double LeastText = 0;
    // The box the drawing was last made readable in; none once built again.
    TReadableBox FittedBox;
    // The box the drawing is built for (its plan then stands right of the
    // section or under it, whichever fills the box better).
    TReadableBox BuiltFor;

protected:
    // The dimension chains of the section.
    virtual void AddSectionDimensions(const TTankLayout& l, const TTankSection& t) = 0;

    std::unique_ptr<TDXFDrawing> drawing_;

private:
    void AdoptPart(Stacked* part)
    {
        if (auto* dno = dynamic_cast<DnoT*>(part))
            Dno = dno;
        if (auto* pokrywa = dynamic_cast<PokrywaT*>(part))
            Pokrywa = pokrywa;
    }
    void FreeParts()
    {
        for (Part* part : this->Elements)
            delete part;
        this->ClearLists();
        Dno = nullptr;
        Pokrywa = nullptr;
        Masa = 0;
        Height = 0;
        drawing_->Clear();
    }
    // The bottom's sizes, the levels and the first opening of each pipe up
    // the stack.
    TTankSection DrawingSection() const
    {
        TTankSection t;
        t.D = Dno->D;
        t.s = Dno->s;
        t.G = Dno->G;
        t.Ht = Height;
        t.hMin = HMin;
        t.hRet = HRet;
        t.hAlarm = HAlarm;
        t.d1 = FindOpening(&TPPS_SedvFamilyElPompow::Doplyw1);
        t.d2 = FindOpening(&TPPS_SedvFamilyElPompow::Doplyw2);
        t.dt = FindOpening(&TPPS_SedvFamilyElPompow::Tlocz);
        return t;
    }
    TTankOpening FindOpening(TSedvFamilyOpening TPPS_SedvFamilyElPompow::*which) const
    {
        for (int i = 0; i < this->StackedCount(); ++i) {
            const TSedvFamilyOpening& o = this->GetStacked(i)->*which;
            if (o.Diam > 0)
                return {this->StackedY(i) + o.Pos, o.Diam};
        }
        return {};
    }

    const TIniFile* katalog_;
    QStringList nazwyNadbudowy_;
};

// Each pipe goes into the stacked part its axis falls in. A pipe reaching
// into a joint's zone (150 mm either side of the joint on top of a part,
// plus the joint's own height below it) collides; with shortParts so does a
// pipe in a part less than 300 mm taller than the pipe.
template <class Tank>
TSedvFamilyKolizje PlaceSedvFamilyOpenings(Tank& tank, const TSedvFamilyPipes& pipes, bool shortParts)
{
    struct TPipe {
        double axis, invert, top, diam; // mm above the tank's base
    };
    TSedvFamilyKolizje k;
    tank.JestDoplyw2 = false;
    for (auto* part : tank.Stack)
        part->ClearOpenings();
    const double z = tank.Dno ? tank.Dno->HZamka : 0;
    const auto inflow = [](double h, double d) { return TPipe{(d / 2 + h) * 1000, h * 1000, (d + h) * 1000, d * 1000}; };
    const TPipe p1 = inflow(pipes.h1, pipes.d1), p2 = inflow(pipes.h2, pipes.d2);
    const TPipe pt{pipes.ht * 1000, (pipes.ht - pipes.dt / 2) * 1000, (pipes.ht + pipes.dt / 2) * 1000,
                   pipes.dt * 1000};
    bool placed1 = false, placed2 = !pipes.doplyw2, placedT = false;
    for (int i = 0; i < tank.StackedCount(); ++i) {
        auto* part = tank.GetStacked(i);
        const double b = tank.StackedY(i), c = b + part->H();
        const auto place = [&](const TPipe& p, TSedvFamilyOpening& opening, bool& placed, bool& flag) {
            if (placed)
                return false;
            if ((p.top > c - 150 - z && p.invert < c + 150) || (shortParts && part->H() - 300 < p.diam))
                flag = true;
            if (b < p.axis && p.axis <= c) {
                opening = {p.axis - b, p.diam};
                placed = true;
                return true;
            }
            return false;
        };
        if (place(p1, part->Doplyw1, placed1, k.doplyw1))
            tank.KatDoplywu1 = pipes.kat1;
        if (place(p2, part->Doplyw2, placed2, k.doplyw2)) {
            tank.KatDoplywu2 = pipes.kat2;
            tank.JestDoplyw2 = true;
        }
        place(pt, part->Tlocz, placedT, k.tlocz);
    }
    return k;
}

// A stacked part of a catalogue section, made by create from the section's
// ObjId and loaded; Error for a missing section or an ObjId without a
// stacked class of the catalogue.
template <class Stacked, class Error>
std::unique_ptr<Stacked> CreateSedvFamilyPart(std::unique_ptr<TPPS_SedvFamilyEl> (*create)(const QString&),
                                              const TIniFile& katalog, const QString& section, const QString& fileName)
{
    std::unique_ptr<TPPS_SedvFamilyEl> el = create(katalog.ReadString(section, QStringLiteral("ObjId"), {}));
    auto* part = dynamic_cast<Stacked*>(el.get());
    if (!part)
        throw Error(QStringLiteral("Brak części \"%1\" w katalogu zbiorników \"%2\".").arg(section, fileName));
    el.release();
    part->Section = section;
    part->LoadFromIni(katalog);
    return std::unique_ptr<Stacked>(part);
}

// The part as a Part; Error naming the section and what it should be.
template <class Part, class Error, class Stacked>
std::unique_ptr<Part> SedvFamilyPartOf(std::unique_ptr<Stacked> part, const QString& section, const char* kind)
{
    auto* typed = dynamic_cast<Part*>(part.get());
    if (!typed)
        throw Error(QStringLiteral("Część \"%1\" katalogu zbiorników nie jest %2.").arg(section, QString::fromUtf8(kind)));
    part.release();
    return std::unique_ptr<Part>(typed);
}
