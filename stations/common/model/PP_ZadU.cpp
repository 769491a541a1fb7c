/*
 * Keeps a station task's discharge pipeline and pump choice in step, and assembles a tank from
 * table elements. The task makes its pipeline on demand, owns it and derives the loss factor
 * WspHst from it, so the loss can still be estimated without one. The tank owns its elements:
 * stacked parts give the height, all elements give the mass, and the drawing is merged from their
 * block files. Changing the elements updates neither sums nor drawing; CalcSums() and
 * BuildDrawing(), or Rebuild() for both, must follow.
 */
#include "PP_ZadU.h"

#include "ClassRegistry.h"
#include "databases/DBPompy.h"
#include "dxf/DXFDraws.h"
#include "Filer.h"
#include "hydraulics/KopZadU.h"
#include "Matrix3x3.h"
#include "pump/Pompa.h"
#include "Reader.h"
#include "Writer.h"
#include "Zx_DB.h"
#include "ZxMath.h"

#include <QFileInfo>
#include <set>

namespace {

// Calls fn for every TEXT entity of a container.
template <class Fn>
void ForEachText(const TDXFEntitieContainer& container, Fn fn)
{
    // The walk ends as soon as fn returns false.
    for (auto* node = container.Items.First(); node; node = container.Items.Next(node))
        if (auto* text = dynamic_cast<TDXFText*>(node->Item.get()))
            if (!fn(*text))
                return;
}

const TClassRegistration<TPP_Zad> registerPP_Zad;

} // namespace

double MotorNameplateEta(double u, double i, double cosFi, double pKW)
{
    const bool singlePhase = u > 210 && u < 250;
    try {
        // 1000 turns kW into W. A motor of 0.75 kW at 230 V, 5 A and power factor 0.9 gives 750 /
        // 1035 = 0.72.
        return CheckedDivide(1000 * pKW, (singlePhase ? 1.0 : std::sqrt(3.0)) * u * i * cosFi);
    } catch (const EMathError&) {
        return 0;
    }
}

TPP_Zad::TPP_Zad(TComponent* AOwner) : TStdZadSzukPomp(AOwner)
{
    SetQw(0);
    SetNumerWybranejPompy(-1);
}

double TPP_Zad::GetHst()
{
    if (GetQw() <= 0)
        return 0;
    if (!kopTlocz_)
        return WspHst * Qwp * Qwp;
    const double dH = kopTlocz_->dHAtQ(Qwp);
    // The loss is taken as growing with the square of the flow, so WspHst = dH / Qwp^2. A loss of
    // 2 m at 10 m3/h stores 0.02, and without a pipeline a flow of 20 then gives 8 m.
    WspHst = CheckedDivide(CheckedDivide(dH, Qwp), Qwp);
    return dH;
}

void TPP_Zad::Recalc()
{
    Changed();
}

TKopZad* TPP_Zad::GetKopTlocz()
{
    if (!kopTlocz_) {
        kopTlocz_ = new TKopZad(this);
        SetUpKopTlocz(*kopTlocz_);
    }
    return kopTlocz_;
}

void TPP_Zad::SetKopTlocz(TKopZad* value)
{
    // Without this test, setting the pipeline already held would free it and keep a dangling
    // pointer. A null value is allowed and leaves the task without a pipeline.
    if (value == kopTlocz_)
        return;
    delete kopTlocz_;
    kopTlocz_ = value;
    if (kopTlocz_)
        SetUpKopTlocz(*kopTlocz_);
}

bool TPP_Zad::ShowKopTlocz(const std::function<bool(TKopZad&)>& show)
{
    return LookAtPipeline(
        kopTlocz_, [this](TKopZad& kop) { SetUpKopTlocz(kop); }, show, [this](TKopZad* kop) {
            // The task becomes the component's owner before SetKopTlocz() frees the old pipeline
            // and sets up the new one.
            InsertComponent(kop);
            SetKopTlocz(kop);
        });
}

void TPP_Zad::TakeQwpFromKopTlocz()
{
    if (kopTlocz_ && kopTlocz_->GetQm3h() > 0)
        Qwp = kopTlocz_->GetQm3h();
}

void TPP_Zad::SetUpKopTlocz(TKopZad& kop)
{
    kop.SetName(QStringLiteral("KopTlocz"));
    kop.SetEdycjaCieczy(false);
    kop.SetFreeWithForm(false);
    // Without a liquid in the task the pipeline keeps the one it has.
    if (TCieczPlyw* flow = GetCieczPlyw())
        kop.SetCiecz(flow);
}

double TPP_Zad::GetMotorEta()
{
    TPompa* pump = GetSelectedPompa();
    if (!pump || !pump->GetDB())
        return 0;
    const TDataSet* m = pump->GetDB()->GetM();
    return MotorNameplateEta(GetFieldFloat(m, QStringLiteral("nap"), 380), GetFieldFloat(m, QStringLiteral("prad"), 0),
                             GetFieldFloat(m, QStringLiteral("cosF"), 0), GetFieldFloat(m, QStringLiteral("M_Pzn"), 0));
}

void TPP_Zad::SetNumerWybranejPompy(qint32 value)
{
    TStdZadSzukPomp::SetNumerWybranejPompy(value);
    Changed();
}

void TPP_Zad::ClearResults()
{
    TStdZadSzukPomp::ClearResults();
    // -1 means no pump is chosen. Going through the setter also signals the change.
    SetNumerWybranejPompy(-1);
}

void TPP_Zad::Prepare()
{
    TStdZadSzukPomp::Prepare();
    SetNumerWybranejPompy(-1);
}

void TPP_Zad::DefineProperties(TFiler* filer)
{
    TStdZadSzukPomp::DefineProperties(filer);
    DefineKeptZeros(filer);
}

TPPS_Zbiornik::TPPS_Zbiornik(TComponent* AOwner, const QString& elemTablePath)
    : TComponent(AOwner), table_(new TZbiorElementy(elemTablePath, this))
{
}

TPPS_Zbiornik::~TPPS_Zbiornik()
{
    // The part stack does not free its parts, so the tank must do it here.
    Clear();
}

void TPPS_Zbiornik::Rebuild()
{
    CalcSums();
    BuildDrawing();
}

void TPPS_Zbiornik::CalcSums()
{
    CalcHeight();
    CalcMass();
}

void TPPS_Zbiornik::BuildDrawing()
{
    FittedBox = {};
    NewDrawing();
    if (drawing_)
        MergeElementDrawings();
}

void TPPS_Zbiornik::SetTyp(const QString& typ)
{
    Typ = typ;
    // Emptied first, so an empty type leaves no names of the former one.
    Names.clear();
    if (!typ.isEmpty())
        Names = table_->NamesOfType(typ);
}

TElemPompowni* TPPS_Zbiornik::AddElementByName(const QString& nazwa, double x, double y)
{
    // A name the table cannot supply gives nullptr and leaves the tank unchanged; callers must
    // test the result.
    TElemPompowni* elem = table_->CreateElement(nazwa);
    if (elem)
        AddElement(elem, x, y);
    return elem;
}

TElemPompowni* TPPS_Zbiornik::AddElementToList(std::vector<TZbiorElement*>& list, const QString& nazwa, double x,
                                               double y)
{
    TElemPompowni* elem = AddElementByName(nazwa, x, y);
    if (elem)
        list.push_back(elem);
    return elem;
}

void TPPS_Zbiornik::InsertStacked(TElemPompowni* elem, int index)
{
    // The base checks the index and throws before anything is changed, so Dno is set only after a
    // successful insert. The base method is not virtual: a call through TPartStack would skip the
    // Dno step.
    TPartStack::InsertStacked(elem, index);
    if (index == 0)
        Dno = elem;
}

TElemPompowni* TPPS_Zbiornik::InsertStackedByName(const QString& nazwa, int index)
{
    TElemPompowni* elem = table_->CreateElement(nazwa);
    if (elem)
        InsertStacked(elem, index);
    return elem;
}

TElemPompowni* TPPS_Zbiornik::PushElementByName(const QString& nazwa)
{
    return InsertStackedByName(nazwa, StackedCount());
}

void TPPS_Zbiornik::RemoveStacked(int index, bool freeIt)
{
    // With freeIt false the part passes to the caller. Removing the bottom sets Dno to null; it
    // does not move on to the next part.
    TElemPompowni* e = TakeStacked(index);
    if (Dno == e)
        Dno = nullptr;
    if (freeIt)
        delete e;
}

void TPPS_Zbiornik::RemoveElement(TZbiorElement* elem)
{
    // Only the pointer is compared, so an element not in the list is neither touched nor freed.
    // Use this for parts outside the stack: a stacked one must go through RemoveStacked(), or
    // Stack would keep a pointer to freed memory.
    if (!TakeElement(elem))
        return;
    if (Dno == elem)
        Dno = nullptr;
    delete elem;
}

void TPPS_Zbiornik::RemoveElements(std::vector<TZbiorElement*>& list)
{
    // The list must not be Elements itself, which RemoveElement() shortens during this loop.
    for (TZbiorElement* elem : list)
        RemoveElement(elem);
    list.clear();
}

// Moves the insertion point around (cx, cy) and adds the same angle to the element's own, so the
// element turns as a rigid body.
void TPPS_Zbiornik::RotateElement(int index, double angle, double cx, double cy)
{
    TMatrix3x3 m;
    m.Translate(cx, cy);
    m.Rotate(angle);
    m.Translate(-cx, -cy);
    const TRealPointRec p = m.TransformPoint({GetElemX(index), GetElemY(index)});
    SetElemX(index, p.X);
    SetElemY(index, p.Y);
    GetElement(index)->Angle += angle;
}

void TPPS_Zbiornik::CalcHeight()
{
    Wysokosc = StackHeight();
}

void TPPS_Zbiornik::CalcMass()
{
    Masa = 0;
    // Runs over all elements, so stubs outside the stack add to the mass although they do not add
    // to the height.
    for (const TZbiorElement* e : Elements)
        Masa += e->Masa();
}

void TPPS_Zbiornik::NewDrawing()
{
    drawing_.reset();
    // A tank without elements has no drawing, so Drawing() returns nullptr and users must test it.
    if (!Elements.empty())
        drawing_ = std::make_unique<TDXFDrawing>();
}

void TPPS_Zbiornik::MergeElementDrawings()
{
    std::set<QString> paths; // upper-cased: one file read once whatever its case
    for (const TZbiorElement* e : Elements)
        paths.insert(e->GetFilePath().toUpper());
    for (const QString& upper : paths)
        for (const TZbiorElement* e : Elements)
            if (e->GetFilePath().toUpper() == upper) {
                // A missing file is passed over without an error; the inserts below are still made
                // by block name.
                if (QFileInfo::exists(e->GetFilePath()))
                    drawing_->LoadBlocksFromFile(e->GetFilePath());
                // Further elements with this path would only load the same file again.
                break;
            }
    for (size_t i = 0; i < Elements.size(); ++i) {
        const TZbiorElement* e = Elements[i];
        const QPointF& p = Positions[i];
        // The mask goes in ahead of its own block, so where entities are shown in order it covers
        // earlier elements but not the block itself.
        if (!e->Maska().isEmpty())
            drawing_->AddInsert(e->Maska(), p.x(), p.y(), e->ScaleX, e->ScaleY, e->Angle);
        drawing_->AddInsert(e->Blok(), p.x(), p.y(), e->ScaleX, e->ScaleY, e->Angle);
    }
}

void TPPS_Zbiornik::SetTextHeight(double h)
{
    if (!drawing_)
        return;
    const auto setHeight = [h](TDXFText& text) {
        text.Height = h;
        return true;
    };
    for (const TZbiorElement* e : Elements)
        if (const TDXFBlock* block = drawing_->FindBlock(e->Blok()))
            ForEachText(*block, setHeight);
    // Texts standing directly in the drawing belong to no element's block and need their own pass.
    ForEachText(*drawing_, setHeight);
}

void TPPS_Zbiornik::ReadTextHeight()
{
    if (!drawing_)
        return;
    bool found = false;
    for (const TZbiorElement* e : Elements) {
        if (const TDXFBlock* block = drawing_->FindBlock(e->Blok()))
            ForEachText(*block, [this, &found](TDXFText& text) {
                TextHeight = text.Height;
                found = true;
                // The first text found decides: false ends the walk through this block, and found
                // ends the outer loop. If no block has a text, TextHeight keeps its value.
                return false;
            });
        if (found)
            return;
    }
}

void TPPS_Zbiornik::Clear()
{
    // Elements are freed through this list alone. Stack, Extras and Dno may point to the same
    // objects, so they are only emptied afterwards.
    for (TZbiorElement* e : Elements)
        delete e;
    ClearLists();
    Extras.clear();
    Dno = nullptr;
    Wysokosc = 0;
    Masa = 0;
    // The drawing is emptied but kept, so a pointer got from Drawing() stays valid.
    if (drawing_)
        drawing_->Clear();
}
