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
#include "zx_sys.h"

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("OBSZARY");

// The pump that AddPump holds while its curves are copied.
struct TPumpRef {
    explicit TPumpRef(TPompa* p) : pump(p) { pump->AddRef(); }
    ~TPumpRef() { pump->Release(); }
    TPompa* pump;
};

// Table A unfiltered while the rows are visited, filtered again after.
struct TUnfiltered {
    explicit TUnfiltered(TDataSet* a) : table(a), was(a->Filtered()) { table->SetFiltered(false); }
    ~TUnfiltered()
    {
        try {
            table->SetFiltered(was);
        } catch (...) {
        }
    }
    TDataSet* table;
    bool was;
};

} // namespace

QColor ColorFromNumber(int color)
{
    return QColor(color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff);
}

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
    areas_.clear();
    field_.clear();
    for (const QString& key : description.ReadSection(kSection)) {
        const QString value = description.ReadString(kSection, key, {});
        if (key.compare(QLatin1String("Field"), Qt::CaseInsensitive) == 0) {
            field_ = value;
            continue;
        }
        auto area = std::make_unique<TArea>();
        area->Key = key;
        area->Color = ColorFromNumber(GetSwitchInt(value, QStringLiteral("COLOR"), 0));
        area->Descr = GetSwitchStr(value, QStringLiteral("DESCR"), value.section(u'|', 0, 0));
        areas_.push_back(std::move(area));
    }
}

void TStructAreas::Clear()
{
    for (auto& area : areas_) {
        if (area->Drawer)
            area->Drawer->SetCharList(nullptr);
        area->Curves.reset();
        area->Function = nullptr;
        area->Drawer = nullptr;
    }
    all_.Clear();
    functions_ = std::make_unique<TComponent>();
    visible_ = 0;
}

void TStructAreas::Rebuild(const TOutline& tree, int node, TDBPompy* db, TTable* types, bool outlineOnly,
                           bool showCurves)
{
    Clear();
    for (auto& area : areas_) {
        area->Function = new TDiagFunction(functions_.get());
        area->Function->SetDiagram(diagram_);
        area->Function->SetColor(area->Color);
        area->Function->SetFunScale(scale_);
        area->Drawer = new TObszWCharDiagFun(area->Function);
        area->Function->SetDrawer(area->Drawer);
        area->Drawer->SetFill(!outlineOnly);
        area->Drawer->SetOutline(outlineOnly);
        area->Drawer->SetOutlineColor(area->Color);
        area->Curves = std::make_unique<TWCharList>();
    }
    diagram_->SetMaxXR(0.01);
    scale_->SetMaxYR(0.01);
    TDataSet* a = db && node ? db->GetA() : nullptr;
    if (a) {
        TUnfiltered unfiltered(a);
        a->Last();
        for (bool more = !a->IsEmpty(); more; a->Prior(), more = !a->Bof()) {
            TStructDBRow row(a, types);
            if (StructNodeShowsRow(tree, node, row))
                AddPump(row, db, StructPumpColor(tree, node, row), showCurves);
        }
    }
    for (auto& area : areas_)
        area->Drawer->SetCharList(area->Curves.get());
}

TStructAreas::TArea* TStructAreas::AreaOf(const TStructRow& row) const
{
    if (field_.isEmpty())
        return nullptr;
    const QString key = row.AField(field_).toString().trimmed();
    for (const auto& area : areas_)
        if (area->Key == key)
            return area.get();
    return nullptr;
}

void TStructAreas::AddPump(const TStructRow& row, TDBPompy* db, int color, bool showCurves)
{
    TPompa* created = CreatePumpFromDB(nullptr, db);
    if (!created)
        return;
    TPumpRef held(created);
    TComponent owner;
    TPompCharData* data = created->CreateCharData(&owner);
    if (!data || !AddWCharInfo(all_, data, diagram_))
        return;
    TWCharInfo* copy = all_.GetInfo(all_.Count() - 1);
    TArea* area = AreaOf(row);
    scale_->SetMaxYR(std::max(scale_->GetMaxYR(), data->GetHMax()));
    copy->DiagFunction()->SetFunScale(scale_);
    if (data->GetQMax() > diagram_->GetMaxXR())
        diagram_->AdjustXScale(10, data->GetQMax());
    const bool on = !area && !qobject_cast<TPompaReg*>(created);
    copy->DiagFunction()->SetIsOn(on);
    copy->DiagFunction()->SetColor(ColorFromNumber(color));
    copy->DiagFunction()->SetLineWidth(scale_->GetLineWidth());
    visible_ += on ? 1 : 0;
    if (area && AddWCharInfo(*area->Curves, data, diagram_)) {
        TWCharInfo* inArea = area->Curves->GetInfo(area->Curves->Count() - 1);
        inArea->DiagFunction()->SetFunScale(scale_);
        inArea->DiagFunction()->SetIsOn(showCurves);
        inArea->DiagFunction()->SetLineWidth(scale_->GetLineWidth());
    }
}

int TStructAreas::AreaAt(double q, double h) const
{
    const TRealRect r{q, h, q, h};
    for (int i = int(areas_.size()) - 1; i >= 0; --i)
        if (areas_[size_t(i)]->Drawer && areas_[size_t(i)]->Drawer->HitTest(r, q, h))
            return i;
    return -1;
}
