// The family: loading its outline and members, its ranges, speed or
// diameter, and its drawer. The duty-point search is in
// RegCharDataAdjust.cpp.
#include "pump/RegCharData.h"

#include "curvekinds/CurveRecord.h"
#include "curvekinds/B4Data.h"
#include "databases/DBPompy.h"
#include "DiagFunction.h"
#include "curvekinds/FuncDiagFun.h"
#include "curvekinds/PompFunDiagList.h"
#include "pump/Pompa.h"
#include "pump/PompaReg.h"
#include "curvekinds/SZCharData.h"
#include "curvekinds/SZCharDataCopy.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Spaces and letter case in the stored method are ignored, so " b4 " counts as "B4".
QString Method(TDataSet* h) { return h->FieldByName(QStringLiteral("H_MET"))->AsString().trimmed().toUpper(); }

// Reaches the protected setter of any function curve's speed and diameter,
// which keeps the points as they are (SetN and SetD2 rescale them).
struct TSpeedAndDiameter : TFuncCharData {
    // C++ allows the protected setter to be named only through the derived type. The resulting
    // member pointer belongs to TFuncCharData and so works on any curve, without a cast of the
    // object.
    static void Store(TFuncCharData* curve, double n, double d2)
    {
        (curve->*(&TSpeedAndDiameter::SetSpeedAndDiameter))(n, d2);
    }
};

} // namespace

TRegCharData::TRegCharData(TComponent* owner) : TPompCharData(owner) {}

void TRegCharData::StoreCopyRegValues(TSZCharDataCopy* copy, double n, double d2)
{
    TSpeedAndDiameter::Store(copy, n, d2);
}

// ---- loading ----

void TRegCharData::LoadFamily(TDBPompy* db)
{
    // The first B4 row becomes the outline, and the members then wait for EnsureMembers. Without
    // an outline they are read at once, as the ranges have nothing else to answer from.
    for (db->FirstH(); !db->EofH(); db->NextH()) {
        if (Method(db->GetH()) != QLatin1String("B4"))
            continue;
        std::unique_ptr<TPompCharData> outline(CreateCharDataOfKind(QStringLiteral("B4"), nullptr));
        auto* b4 = qobject_cast<TB4Data*>(outline.get());
        if (!b4)
            break;
        b4->LoadFromDataSet(db->GetH());
        // Ownership passes to this object only after loading succeeded; until then the unique_ptr
        // frees the outline on an error.
        outline.release()->setParent(this);
        envelope_ = b4;
        b4->SetPompa(Pompa());
        break;
    }
    if (!envelope_)
        LoadMembers(db);
    // Both scans move the shared H cursor, so it is put back on the first row.
    db->FirstH();
}

// Deleting a child QObject also removes it from its parent, so the destructor does not free it
// twice. Resetting the flag lets EnsureMembers read the members again.
void TRegCharData::FreeMembers()
{
    for (TSZCharData* m : members_)
        delete m;
    members_.clear();
    regValues_.clear();
    loaded_ = false;
}

void TRegCharData::LoadMembers(TDBPompy* db)
{
    FreeMembers();
    // Without a regulation field each member gets the value 0, which keeps the two vectors the
    // same length.
    const bool withValues = !GetRegFieldName().isEmpty();
    try {
        for (db->FirstH(); !db->EofH(); db->NextH()) {
            TDataSet* h = db->GetH();
            if (Method(h) != QLatin1String("SZ"))
                continue;
            std::unique_ptr<TPompCharData> made(CreateCharDataOfKind(QStringLiteral("SZ"), nullptr));
            auto* member = qobject_cast<TSZCharData*>(made.get());
            if (!member)
                continue;
            member->LoadFromDataSet(h);
            // The value is read while the unique_ptr still owns the member, so an error here frees
            // it, and the handler below frees those already stored.
            const double value = withValues ? ReadRegValue(h) : 0;
            made.release()->setParent(this);
            member->SetPompa(Pompa());
            members_.push_back(member);
            regValues_.push_back(value);
        }
    } catch (...) {
        // The family is loaded whole or not at all; the flag stays false, so a later call tries
        // again.
        FreeMembers();
        throw;
    }
    SortMembers();
    loaded_ = true;
}

void TRegCharData::EnsureMembers()
{
    if (loaded_)
        return;
    TPompa* pump = Pompa();
    // With no database there is nothing to read, and the flag is set so that the check is not
    // repeated.
    if (pump && pump->GetDB())
        LoadMembers(pump->GetDB());
    else
        loaded_ = true;
}

// Sorts positions instead of the members, so that members_ and regValues_ are rearranged alike and
// index i still joins a curve to its value. If the comparison is ascending, values 50, 30, 40 give
// the order 1, 2, 0. Members that compare equal keep their row order.
void TRegCharData::SortMembers()
{
    std::vector<size_t> order(members_.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [this](size_t a, size_t b) { return CompareRegValues(regValues_[a], regValues_[b]) < 0; });
    std::vector<TSZCharData*> members;
    std::vector<double> values;
    for (size_t i : order) {
        members.push_back(members_[i]);
        values.push_back(regValues_[i]);
    }
    members_.swap(members);
    regValues_.swap(values);
}

double TRegCharData::ReadRegValue(TDataSet* h) const { return PointValue(h, GetRegFieldName()); }

void TRegCharData::FormatRegLabel(const QString& name, QString& s, double value) const
{
    // The value is rounded to a whole number: name "n" and 1449.6 give "n = 1450".
    s = QString::asprintf("%s = %.0f", qUtf8Printable(name), value);
}

// ---- speed, diameter and ranges ----

const TSZCharData* TRegCharData::FirstMember() const
{
    // Members wait for first need; a pump that never judged a duty point (a
    // clone among them) still answers with its first member.
    const_cast<TRegCharData*>(this)->EnsureMembers();
    return HasMembers() ? First() : nullptr;
}

TSZCharData* TRegCharData::MemberNearestSpeed(double n)
{
    EnsureMembers();
    TSZCharData* nearest = nullptr;
    // On equal distance the later member wins: for speeds 1000 and 1500 in that order, a wanted
    // 1250 gives the 1500 curve. Without members the answer is null.
    for (TSZCharData* member : members_)
        if (!nearest || std::abs(member->GetN() - n) <= std::abs(nearest->GetN() - n))
            nearest = member;
    return nearest;
}

double TRegCharData::GetN() const
{
    // An adjusted curve, when there is one, decides the speed; otherwise the first member does,
    // and 0 stands for an empty family.
    if (adjusted_)
        return adjusted_->GetN();
    const TSZCharData* first = FirstMember();
    return first ? first->GetN() : 0;
}

double TRegCharData::GetD2() const
{
    if (adjusted_)
        return adjusted_->GetD2();
    const TSZCharData* first = FirstMember();
    return first ? first->GetD2() : 0;
}

// The pump's own limits come first, then the outline, then the members. Nothing is loaded here, so
// members not yet read do not count.
double TRegCharData::GetWorkQMin() const
{
    if (Pompa())
        return Pompa()->GetQMin();
    if (envelope_)
        return envelope_->GetWorkQMin();
    return HasMembers() ? First()->GetWorkQMin() : 0;
}

double TRegCharData::GetWorkQMax() const
{
    if (Pompa())
        return Pompa()->GetQMax();
    if (envelope_)
        return envelope_->GetWorkQMax();
    // The lower limit comes from the first member and the upper from the last, which relies on the
    // order made by SortMembers.
    return HasMembers() ? Last()->GetWorkQMax() : 0;
}

double TRegCharData::GetQMin() const
{
    // Loaded members come before the outline here, the reverse of the head ranges below.
    if (HasMembers())
        return First()->GetQMin();
    return envelope_ ? envelope_->GetQMin() : 0;
}

double TRegCharData::GetQMax() const
{
    if (HasMembers())
        return Last()->GetQMax();
    return envelope_ ? envelope_->GetQMax() : 0;
}

double TRegCharData::GetHRangeMin() const
{
    if (envelope_)
        return envelope_->GetHRangeMin();
    return HasMembers() ? First()->GetHMin() : 0;
}

double TRegCharData::GetHRangeMax() const
{
    if (envelope_)
        return envelope_->GetHRangeMax();
    return HasMembers() ? Last()->GetHRangeMax() : 0;
}

double TRegCharData::GetHMin() const
{
    if (envelope_)
        return envelope_->GetHMin();
    // Only the two end members are compared; those between them are not looked at.
    return HasMembers() ? std::min(First()->GetHMin(), Last()->GetHMin()) : 0;
}

double TRegCharData::GetHMax() const
{
    if (envelope_)
        return envelope_->GetHMax();
    return HasMembers() ? std::max(First()->GetHMax(), Last()->GetHMax()) : 0;
}

double TRegCharData::GetPMax() const
{
    // The outline is not asked for power, so the answer is 0 until members are loaded.
    return HasMembers() ? std::max(First()->GetPMax(), Last()->GetPMax()) : 0;
}

double TRegCharData::GetNPSHMax() const
{
    return HasMembers() ? std::max(First()->GetNPSHMax(), Last()->GetNPSHMax()) : 0;
}

double TRegCharData::GetAdjustedPMax() const { return adjusted_ ? adjusted_->GetPMax() : 0; }

// ---- drawer ----

namespace {

// Labels a member's head curve with its regulation value along the curve.
class TFamilyLabels {
public:
    TFamilyLabels(const TRegCharData* family, const QString& kind) : family_(family), kind_(kind) {}
    void Label(TDiagFunDrawer* drawer, double value)
    {
        auto* func = qobject_cast<TFuncDiagFun*>(drawer);
        if (!func)
            return;
        // Only the head diagram carries labels; curves of other kinds have theirs switched off.
        if (kind_ != u"H") {
            func->SetLabelFlag(false);
            return;
        }
        QString text;
        auto* pump = qobject_cast<TPompaReg*>(family_->Pompa());
        family_->FormatRegLabel(pump ? pump->GetRegLetter() : QString(), text, value);
        func->SetLabelFlag(true);
        func->SetCurveName(text);
        // Each label sits one step further along its curve, so neighbours do not line up. With a
        // curve count of 3 the positions are 1/5, 2/5 and 3/5, and an adjusted curve labelled
        // first moves the members to 2/5, 3/5 and 4/5.
        func->SetLabelPositions({double(counter_) / (family_->GetCurveCount() + 2)});
        ++counter_;
    }

private:
    const TRegCharData* family_;
    QString kind_;
    int counter_ = 1;
};

} // namespace

TDiagFunDrawer* TRegCharData::CreateDiagFun(const QString& kind, TDiagFunction* diagramFunction)
{
    auto* list = new TPompFunDiagList(diagramFunction, this);
    // Members may still be unread when an outline exists, and without this call only the outline
    // and an adjusted curve would be drawn.
    EnsureMembers();
    TFamilyLabels labels(this, kind);
    if (envelope_)
        if (TDiagFunDrawer* outline = envelope_->CreateDiagFun(kind, diagramFunction))
            list->Add(outline);
    if (adjusted_) {
        if (TDiagFunDrawer* drawer = adjusted_->CreateDiagFun(kind, diagramFunction)) {
            // The tag tells the adjusted curve from the members in the same list.
            drawer->SetTag(1);
            labels.Label(drawer, r_);
            list->Add(drawer);
        }
    }
    for (int i = 0; i < GetCurveCount(); ++i) {
        if (TDiagFunDrawer* drawer = members_[size_t(i)]->CreateDiagFun(kind, diagramFunction)) {
            labels.Label(drawer, regValues_[size_t(i)]);
            list->Add(drawer);
        }
    }
    // When no curve can show this kind, the diagram function gets a null drawer and the caller a
    // null result.
    if (list->Count() == 0) {
        delete list;
        list = nullptr;
    } else {
        for (int i = 0; i < list->Count(); ++i)
            if (auto* func = qobject_cast<TFuncDiagFun*>(list->Item(i)))
                func->SetThick(false);
    }
    // Set after the single curves were created with the same diagram function, so the list is the
    // drawer that stays.
    diagramFunction->SetDrawer(list);
    return list;
}
