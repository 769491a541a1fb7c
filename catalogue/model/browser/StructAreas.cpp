/*
 * Builds the coloured areas and curves of the pumps that a tree node shows, and finds and
 * highlights them under the pointer. ReadAreas takes the classes from the description; Rebuild
 * then walks table A and AddPump copies each shown pump's curves into all_ and, where it has one,
 * into its class area or its own field. The drawers receive the finished curve lists at the end.
 * Areas and fields share one index range, used by the hit tests and the hover methods. Clear drops
 * the curves and drawing items but keeps the classes.
 */
#include "browser/StructAreas.h"

#include "browser/StructFilter.h"
#include "curvekinds/ObszWCharDiagFun.h"
#include "curvekinds/PompCharData.h"
#include "CustomDiagram.h"
#include "databases/DBPompy.h"
#include "DataSet.h"
#include "DiagFunction.h"
#include "IniFile.h"
#include "pump/Pompa.h"
#include "pump/PompaReg.h"
#include "pump/RegCharData.h"
#include "ScalableDrawUnit.h"
#include "zx_sys.h"

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("OBSZARY");

// The pump that AddPump holds while its curves are copied.
struct TPumpRef {
    // Holding the reference in an object releases it on each way out of AddPump, early returns and
    // exceptions included.
    explicit TPumpRef(TPompa* p) : pump(p) { pump->AddRef(); }
    ~TPumpRef() { pump->Release(); }
    TPompa* pump;
};

// Table A unfiltered while the rows are visited, filtered again after.
struct TUnfiltered {
    explicit TUnfiltered(TDataSet* a) : table(a), was(a->Filtered()) { table->SetFiltered(false); }
    ~TUnfiltered()
    {
        // An exception leaving a destructor would end the program, so a failure to restore the
        // filter is swallowed.
        try {
            table->SetFiltered(was);
        } catch (...) {
        }
    }
    TDataSet* table;
    bool was;
};

// Looks of an outlined area: its own colour and a thin line; black and a
// full point when the pointer is over it.
constexpr double kOutlineWidth = 0.5;
constexpr double kHoveredOutlineWidth = 1;

void SetWidth(TDiagFunction* f, double width) { f->GetLineWidth()->SetDefaultVal(width); }

} // namespace

QColor ColorFromNumber(int color)
{
    // Red is the lowest byte: 255 is pure red, 65280 pure green and 16711680 pure blue.
    return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

// What the curves of one pump are added with.
struct TStructAreas::TPumpContext {
    // At most one of area and field is set: a field is started only for a pump that belongs to no
    // area.
    TArea* area = nullptr;      // the pump's area
    TArea* field = nullptr;     // the pump's own field
    QString poleType;           // "D" or "N": the field spans the diameter or speed
    // These are factors applied to the curve's own diameter or speed, not dimensions.
    double poleMin = 0, poleMax = 0;
    bool regulated = false;
    QColor color;
    bool showCurves = false;
    QString name;               // the way back from a copy to its pump
    TBookmark bookmark;
};

TStructAreas::TStructAreas(TCustomDiagram* diagram, TDiagFunction* scale)
    : diagram_(diagram), scale_(scale), functions_(std::make_unique<TComponent>())
{
}

TStructAreas::~TStructAreas()
{
    Clear();
}

void TStructAreas::ReadAreas(const TIniFile& description)
{
    // Clear runs while the old areas still exist, since it has to detach their drawers from the
    // curves.
    Clear();
    areas_.clear();
    field_.clear();
    for (const QString& key : description.ReadSection(kSection)) {
        const QString value = description.ReadString(kSection, key, {});
        // The key "Field", in any letter case, names the column of table A that holds the class;
        // the other keys are classes.
        if (key.compare(QLatin1String("Field"), Qt::CaseInsensitive) == 0) {
            field_ = value;
            continue;
        }
        auto area = std::make_unique<TArea>();
        area->Key = key;
        area->Color = ColorFromNumber(GetSwitchInt(value, QStringLiteral("COLOR"), 0));
        // Without DESCR the text before the first "|" serves as the description.
        area->Descr = GetSwitchStr(value, QStringLiteral("DESCR"), value.section(u'|', 0, 0));
        areas_.push_back(std::move(area));
    }
}

// The order matters: drawers let go of the curve lists before these are freed, and the plain
// pointers in visible_ and hoveredCurve_ are dropped before all_, which holds the curves they
// point to. Replacing functions_ comes last and frees the functions and drawers it owns, whose
// pointers in the areas are null by then.
void TStructAreas::Clear()
{
    for (TAreaList* list : {&areas_, &fields_})
        for (auto& area : *list) {
            if (area->Drawer)
                area->Drawer->SetCharList(nullptr);
            area->Curves.reset();
            area->Function = nullptr;
            area->Drawer = nullptr;
        }
    fields_.clear();
    visible_.clear();
    hoveredCurve_ = nullptr;
    hoveredArea_ = -1;
    all_.Clear();
    functions_ = std::make_unique<TComponent>();
}

void TStructAreas::MakeFunction(TArea& area, bool outlineOnly)
{
    area.Function = new TDiagFunction(functions_.get());
    area.Function->SetDiagram(diagram_);
    area.Function->SetColor(area.Color);
    area.Function->SetFunScale(scale_);
    SetWidth(area.Function, kOutlineWidth);
    area.Drawer = new TObszWCharDiagFun(area.Function);
    area.Function->SetDrawer(area.Drawer);
    // Fill and outline are opposites at rest; only hovering adds an outline to a filled area.
    area.Drawer->SetFill(!outlineOnly);
    area.Drawer->SetOutline(outlineOnly);
    area.Drawer->SetOutlineColor(area.Color);
    area.Curves = std::make_unique<TWCharList>();
}

void TStructAreas::Rebuild(const TOutline& tree, int node, TDBPompy* db, TTable* types, bool outlineOnly,
                           bool showCurves)
{
    Clear();
    for (auto& area : areas_)
        MakeFunction(*area, outlineOnly);
    // The axes start almost at zero so that AddCurve can widen them to the pumps shown; the limits
    // of the former node are not kept.
    diagram_->SetMaxXR(0.01);
    scale_->SetMaxYR(0.01);
    // With no database or node 0 the areas are still made, but their curve lists stay empty.
    TDataSet* a = db && node ? db->GetA() : nullptr;
    if (a) {
        TUnfiltered unfiltered(a);
        a->Last();
        // Walks from the last row to the first; Bof turns true only when Prior is tried on the
        // first row, so that row is visited too. The walk moves the database's own cursor, which
        // CreatePumpFromDB reads, and does not put it back. As hit tests search from the end,
        // curves of earlier rows are found first.
        for (bool more = !a->IsEmpty(); more; a->Prior(), more = !a->Bof()) {
            TStructDBRow row(a, types);
            if (StructNodeShowsRow(tree, node, row))
                AddPump(row, a, db, StructPumpColor(tree, node, row), outlineOnly, showCurves);
        }
    }
    // Done after the walk so that each drawer gets its complete list.
    for (auto& area : areas_)
        area->Drawer->SetCharList(area->Curves.get());
    for (auto& field : fields_)
        field->Drawer->SetCharList(field->Curves.get());
}

TStructAreas::TArea* TStructAreas::AreaOf(const TStructRow& row) const
{
    if (field_.isEmpty())
        return nullptr;
    const QString key = row.AField(field_).toString().trimmed();
    // The field value is trimmed and compared with case; no match gives nullptr, and the pump is
    // then shown by its own field or as a single curve.
    for (const auto& area : areas_)
        if (area->Key == key)
            return area.get();
    return nullptr;
}

void TStructAreas::AddPump(const TStructRow& row, TDataSet* a, TDBPompy* db, int color, bool outlineOnly,
                           bool showCurves)
{
    TPompa* created = CreatePumpFromDB(nullptr, db);
    if (!created)
        return;
    TPumpRef held(created);
    // Declared after held and therefore destroyed first, so what it owns goes while the pump is
    // still referenced.
    TComponent owner;
    TPompCharData* data = created->CreateCharData(&owner);
    if (!data)
        return;
    TPumpContext pump;
    pump.area = AreaOf(row);
    pump.color = ColorFromNumber(color);
    pump.showCurves = showCurves;
    pump.regulated = qobject_cast<TPompaReg*>(created) != nullptr;
    pump.name = created->GetNazwa();
    pump.bookmark = a->GetBookmark();
    // The span is read only without an area, which leaves poleType empty for the others and keeps
    // them from getting a field below.
    if (!pump.area) {
        pump.poleType = row.AField(QStringLiteral("POLE_TYP")).toString().trimmed().toUpper();
        pump.poleMin = row.AField(QStringLiteral("POLE_Min")).toDouble();
        pump.poleMax = row.AField(QStringLiteral("POLE_Max")).toDouble();
    }
    // Starts the pump's own field. The list stores pointers to the fields, so the returned address
    // stays valid when fields_ grows.
    const auto startField = [&](const QString& name) {
        fields_.push_back(std::make_unique<TArea>());
        TArea* field = fields_.back().get();
        field->Key = field->Descr = name;
        field->Color = pump.color;
        MakeFunction(*field, outlineOnly);
        field->Bookmark = pump.bookmark;
        return field;
    };
    auto* family = qobject_cast<TRegCharData*>(data);
    if (family && !pump.area) {
        family->EnsureMembers();
        // A family with a single member makes no field of its own here and goes on as a plain
        // curve.
        if (family->GetCurveCount() > 1) {
            pump.field = startField(pump.name);
            for (int i = 0; i < family->GetCurveCount(); ++i)
                AddCurve(family->GetCurve(i), pump);
            return;
        }
    }
    if (!pump.poleType.isEmpty())
        pump.field = startField(row.AField(QStringLiteral("NAZWA")).toString().trimmed());
    AddCurve(data, pump);
}

TWCharInfo* TStructAreas::AddCopy(TWCharList& list, TPompCharData* curve, const TPumpContext& pump, bool on)
{
    if (!AddWCharInfo(list, curve, diagram_))
        return nullptr;
    // AddWCharInfo appends, so the copy just made is the last item. The name and bookmark set on
    // it lead from a hit curve back to its pump.
    TWCharInfo* copy = list.GetInfo(list.Count() - 1);
    copy->SetPumpName(pump.name);
    copy->SetBookmark(pump.bookmark);
    copy->DiagFunction()->SetFunScale(scale_);
    copy->DiagFunction()->SetIsOn(on);
    copy->DiagFunction()->SetLineWidth(scale_->GetLineWidth());
    return copy;
}

void TStructAreas::AddCurve(TPompCharData* curve, const TPumpContext& pump)
{
    // A curve is drawn singly only when nothing else represents it: a pump in an area, in a span
    // field or regulated has its entry in all_ switched off and left out of visible_.
    const bool inField = pump.field && !pump.regulated;
    const bool on = !pump.area && !inField && !pump.regulated;
    TWCharInfo* copy = AddCopy(all_, curve, pump, on);
    if (!copy)
        return;
    // The axes are fitted to the curve here, before AddFieldCopies changes its diameter or speed.
    scale_->SetMaxYR(std::max(scale_->GetMaxYR(), curve->GetHMax()));
    if (curve->GetQMax() > diagram_->GetMaxXR())
        diagram_->AdjustXScale(10, curve->GetQMax());
    copy->DiagFunction()->SetColor(pump.color);
    if (on)
        visible_.push_back(copy);
    if (pump.area)
        AddCopy(*pump.area->Curves, curve, pump, pump.showCurves);
    else if (pump.field)
        AddFieldCopies(curve, pump);
}

// A field of POLE_TYP holds the curve as it is and at the two ends of its
// diameter or speed span; a regulated pump's field every member as it is.
void TStructAreas::AddFieldCopies(TPompCharData* curve, const TPumpContext& pump)
{
    TWCharList& list = *pump.field->Curves;
    AddCopy(list, curve, pump, false);
    if (pump.regulated || (pump.poleType != u"D" && pump.poleType != u"N"))
        return;
    const bool diameter = pump.poleType == u"D";
    // The base is read once because the loop changes the curve itself. With a diameter of 200 and
    // factors 0.8 and 1.1 the copies are made at 160 and 220, not 160 and 176. The curve is left
    // at the last factor, so callers must not use it afterwards as the original.
    const double base = diameter ? curve->GetD2() : curve->GetN();
    for (double factor : {pump.poleMin, pump.poleMax}) {
        if (diameter)
            curve->SetD2(base * factor);
        else
            curve->SetN(base * factor);
        AddCopy(list, curve, pump, false);
    }
}

const TStructAreas::TArea* TStructAreas::AreaOrField(int index) const
{
    return MutableAreaOrField(index);
}

TStructAreas::TArea* TStructAreas::MutableAreaOrField(int index) const
{
    // Areas come first, then fields: with 3 areas and 2 fields, 0 to 2 are areas, 3 and 4 are
    // fields, and -1 or 5 gives nullptr.
    const int areas = int(areas_.size());
    if (index < 0 || index >= areas + int(fields_.size()))
        return nullptr;
    return index < areas ? areas_[size_t(index)].get() : fields_[size_t(index - areas)].get();
}

TWCharInfo* TStructAreas::CurveAt(const TRealRect& r, bool areaCurves) const
{
    // Area curves are looked up through the drawers of the class areas, fields not included;
    // otherwise only the singly drawn curves are tested. The result points into the lists and is
    // valid until the next Clear.
    if (areaCurves) {
        for (auto it = areas_.rbegin(); it != areas_.rend(); ++it)
            if (TWCharInfo* info = (*it)->Drawer ? (*it)->Drawer->FindCharAt(r) : nullptr)
                return info;
        return nullptr;
    }
    for (auto it = visible_.rbegin(); it != visible_.rend(); ++it)
        if ((*it)->HitTest(r))
            return *it;
    return nullptr;
}

int TStructAreas::AreaAt(const TRealRect& r, double q, double h) const
{
    const int areas = int(areas_.size());
    // Fields are tested before areas, so a field wins where the two overlap, and its index is
    // shifted past the areas as MutableAreaOrField expects.
    for (int i = int(fields_.size()) - 1; i >= 0; --i)
        if (fields_[size_t(i)]->Drawer->HitTest(r, q, h))
            return areas + i;
    for (int i = areas - 1; i >= 0; --i)
        if (areas_[size_t(i)]->Drawer && areas_[size_t(i)]->Drawer->HitTest(r, q, h))
            return i;
    return -1;
}

bool TStructAreas::HoverCurve(TWCharInfo* curve)
{
    // The return value tells whether the highlight changed; passing nullptr ends the hover.
    if (curve == hoveredCurve_)
        return false;
    if (hoveredCurve_) {
        hoveredCurve_->DiagFunction()->SetColor(hoveredColor_);
        hoveredCurve_->DiagFunction()->SetLineWidth(scale_->GetLineWidth());
    }
    hoveredCurve_ = curve;
    if (curve) {
        // The colour is saved before it is overwritten, since the next call restores the curve
        // from it.
        hoveredColor_ = curve->DiagFunction()->GetColor();
        curve->DiagFunction()->SetColor(QColor(255, 0, 0));
        SetWidth(curve->DiagFunction(), 2 * scale_->GetLineWidth()->GetDefaultVal());
    }
    return true;
}

void TStructAreas::RestoreArea(int index, bool outlineOnly)
{
    if (TArea* area = MutableAreaOrField(index); area && area->Drawer) {
        area->Drawer->SetOutline(outlineOnly);
        area->Drawer->SetOutlineColor(area->Color);
        SetWidth(area->Function, kOutlineWidth);
    }
}

bool TStructAreas::HoverArea(int index, bool outlineOnly)
{
    if (index == hoveredArea_)
        return false;
    // The former area gets its resting look back first. An index of -1 matches no area, so it is
    // harmless here and serves to end the hover below.
    RestoreArea(hoveredArea_, outlineOnly);
    hoveredArea_ = index;
    if (TArea* area = MutableAreaOrField(index); area && area->Drawer) {
        area->Drawer->SetOutline(true);
        area->Drawer->SetOutlineColor(Qt::black);
        SetWidth(area->Function, kHoveredOutlineWidth);
    }
    return true;
}

void TStructAreas::SetOutlineOnly(bool outlineOnly)
{
    for (TAreaList* list : {&areas_, &fields_})
        for (auto& area : *list)
            if (area->Drawer) {
                area->Drawer->SetFill(!outlineOnly);
                area->Drawer->SetOutline(outlineOnly);
                area->Drawer->SetOutlineColor(area->Color);
                SetWidth(area->Function, kOutlineWidth);
            }
    // The loop has removed the highlight, so the index is forgotten too; otherwise HoverArea would
    // take the same area for already highlighted and return early.
    hoveredArea_ = -1;
}

void TStructAreas::ShowAreaCurves(bool on)
{
    // Only class areas are switched; the copies in fields stay hidden. Before the first Rebuild an
    // area has no curve list and is skipped.
    for (auto& area : areas_)
        if (area->Curves)
            for (int i = 0; i < area->Curves->Count(); ++i)
                if (TWCharInfo* info = area->Curves->GetInfo(i))
                    info->DiagFunction()->SetIsOn(on);
}
