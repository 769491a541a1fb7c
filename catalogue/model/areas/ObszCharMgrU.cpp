/*
 * Keeps the register of area classes and gathers pump head curves into one coloured area per
 * class. The hook must be set before descriptions are read, and a list made after that, because
 * its slots are sized from the register in the constructor. AddPump finds the class, makes the
 * area on first use, stores a hidden curve copy and widens the axes. The drawers get their curves
 * in UpdateAreas, so that call follows the adding of pumps.
 */
#include "areas/ObszCharMgrU.h"

#include "CustomDiagram.h"
#include "DataSet.h"
#include "DiagFunction.h"
#include "curvekinds/ObszWCharDiagFun.h"
#include "curvekinds/WCharList.h"
#include "makers/Producent.h"
#include "makers/PumpsBaseInfo.h"
#include "pump/Pompa.h"

namespace {

constexpr double kEmptyAxisMax = 0.1;

} // namespace

// ---- register ----

void HookWorkingAreas()
{
    TPumpsBaseInfo::RegisterArea = [](const QString& ident, const QString& value, int color) {
        RegisterObszar(ident, value, color);
    };
}

TObszInfoList& ObszInfoList()
{
    static TObszInfoList list;
    return list;
}

void RegisterObszar(const QString& producentIdent, const QString& value, qint32 color)
{
    ObszInfoList().Add(producentIdent, value, color);
}

void TObszInfoList::Add(const QString& producentIdent, const QString& value, qint32 color)
{
    items_.append(TObszarInfo{producentIdent, value, color});
}

QColor TObszInfoList::GetColor(int index) const
{
    // The lowest byte is red and the third is blue: 0x000080FF gives red 255, green 128, blue 0.
    const quint32 c = quint32(items_.at(index).Color);
    return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff));
}

int TObszInfoList::FindForPump(TPompa* pompa) const
{
    if (!pompa || pompa->ObszarField.isEmpty() || !pompa->GetDB() || !pompa->Producent())
        return -1;
    TDataSet* a = pompa->GetDB()->GetA();
    const TField* field = a ? a->FindField(pompa->ObszarField) : nullptr;
    if (!field)
        return -1;
    const QString ident = pompa->Producent()->GetIdent();
    const QString value = field->AsString();
    // The ident and the text must both match exactly; with a class registered twice the first one
    // wins, so its colour is used.
    for (int i = 0; i < items_.size(); ++i)
        if (items_.at(i).ProducentIdent == ident && items_.at(i).Value == value)
            return i;
    return -1;
}

// ---- one area ----

TObszarFunObj::TObszarFunObj(TObszarCharList* owner)
    : owner_(owner), curves_(std::make_unique<TWCharList>()), fun_(std::make_unique<TDiagFunction>()),
      drawer_(std::make_unique<TObszWCharDiagFun>())
{
    fun_->SetDiagram(owner->Diagram());
    fun_->SetDrawer(drawer_.get());
    fun_->SetFunScale(owner->ScaleFun());
}

TObszarFunObj::~TObszarFunObj()
{
    // Members are destroyed in reverse order, drawer_ before fun_, so the function has to let go
    // of the drawer while it still exists.
    fun_->SetDrawer(nullptr);
    fun_->SetDiagram(nullptr);
}

// ---- the list ----

TObszarCharList::TObszarCharList(TCustomDiagram* diagram, TDiagFun* scaleFun, TComponent* owner)
    : TComponent(owner), diagram_(diagram), scaleFun_(scaleFun), areas_(size_t(ObszInfoList().Count()))
{
}

TObszarCharList::~TObszarCharList() { Clear(); }

void TObszarCharList::Clear()
{
    // The destructor comes through here as well, so the diagram and the scale function must
    // outlive the list. The slots stay, only their areas are freed.
    diagram_->SetMaxXR(kEmptyAxisMax);
    scaleFun_->SetMaxYR(kEmptyAxisMax);
    for (auto& area : areas_)
        area.reset();
}

TObszarFunObj* TObszarCharList::CreateArea(int index)
{
    // An area already in this slot is freed, along with its curves; AddPump calls this for empty
    // slots only.
    areas_.at(size_t(index)) = std::make_unique<TObszarFunObj>(this);
    TObszarFunObj* area = areas_.at(size_t(index)).get();
    area->Fun()->SetColor(ObszInfoList().GetColor(index));
    return area;
}

void TObszarCharList::AddPump(TPompa* pompa)
{
    const int index = ObszInfoList().FindForPump(pompa);
    // A class registered after this list was made has no slot.
    if (index < 0 || index >= AreaCount())
        return;
    TObszarFunObj* area = Area(index);
    if (!area)
        area = CreateArea(index);
    AddCurve(area, pompa);
    TPompCharData* data = pompa->GetCharData();
    if (!data)
        return;
    // The axes only grow here: after a pump with a maximum flow of 40 has widened the axis, one
    // with 25 leaves it alone.
    if (data->GetQMax() > diagram_->GetMaxXR())
        diagram_->AdjustMaxXR(data->GetQMax());
    if (data->GetHMax() > scaleFun_->GetMaxYR())
        scaleFun_->AdjustMaxYR(data->GetHMax());
}

void TObszarCharList::AddCurve(TObszarFunObj* area, TPompa* pompa)
{
    TWCharList& curves = *area->Curves();
    if (!AddWCharInfo(curves, pompa->GetCharData(), diagram_))
        return;
    // Only the area is drawn, not the single curves.
    TDiagFunction* own = curves.GetInfo(curves.Count() - 1)->DiagFunction();
    own->SetIsOn(false);
    own->SetFunScale(scaleFun_);
}

void TObszarCharList::UpdateAreas()
{
    for (auto& area : areas_)
        if (area)
            area->Drawer()->SetCharList(area->Curves());
}

double TObszarCharList::GetMaxQ() const { return diagram_->GetMaxXR(); }
