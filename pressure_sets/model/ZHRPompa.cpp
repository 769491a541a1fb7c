/*
 * Builds a pump set from its database row: H_ID names the base pump, looked up in the maker's
 * table, and Id8 gives the number of pumps. AttachDB finds both, and CreateCharData then combines
 * the base pump's curves with that count into cascade or regulated curve data. Switching the kind
 * of control rebuilds the curve data.
 */
#include "ZHRPompa.h"

#include "ClassRegistry.h"
#include "DataSet.h"
#include "Filer.h"
#include "Reader.h"
#include "Writer.h"
#include "ZestCharData.h"

#include <memory>

namespace {

const TClassRegistration<TZHRPompa> ZHRPompaRegistration;

const bool ZHRPompaPumpClassRegistered = [] {
    RegisterPumpClass<TZHRPompa>(QStringLiteral("ZHR"));
    return true;
}();

QString BaseName(TDBPompy* db)
{
    const TField* f = db->GetA()->FindField(QStringLiteral("H_ID"));
    return f ? f->AsString().trimmed() : QString();
}

// The maker's lookup table positioned on the base row, or null.
TDBPompy* LocateBaseRow(TDBPompy* db)
{
    const QString name = BaseName(db);
    if (name.isEmpty())
        return nullptr;
    TDBPompy* lookup = db->GetLookupDB();
    TDataSet* a = lookup ? lookup->GetA() : nullptr;
    if (!a || !a->Locate(QStringLiteral("NAZWA"), {name}))
        return nullptr;
    lookup->Prepare();
    return lookup;
}

} // namespace

int ZHRPumpCountOfRow(TDBPompy* db)
{
    // A missing field or text that is not a whole number counts as 0 pumps.
    const TField* f = db->GetA()->FindField(QStringLiteral("Id8"));
    return f ? f->AsString().trimmed().toInt() : 0;
}

bool ZHRBaseRowExists(TDBPompy* db)
{
    // A database error while looking up counts as no base row, so callers need not catch it.
    try {
        return LocateBaseRow(db) != nullptr;
    } catch (const EDatabaseError&) {
        return false;
    }
}

TZHRPompa::TZHRPompa(TComponent* owner) : TPompa(owner), Nastawy(new TZHRNastawy(this)) {}

void TZHRPompa::FindBasePump(TDBPompy* db)
{
    // Cleared first, so a failed lookup leaves no base rather than the previous row's.
    delete BasePump;
    BasePump = nullptr;
    TDBPompy* lookup = nullptr;
    try {
        lookup = LocateBaseRow(db);
    } catch (const EDatabaseError&) {
        // A maker whose tables are gone: the set stays without its base.
    }
    if (!lookup)
        return;
    std::unique_ptr<TPompa> base(CreatePumpFromDB(this, lookup));
    if (!base)
        return;
    // The lookup cursor moves on with the next set: the base keeps its rows.
    base->AttachDBCopy(lookup);
    BasePump = base.release();
}

void TZHRPompa::AttachDB(TDBPompy* db)
{
    // Base and count come before the inherited attach because CreateCharData reads both.
    FindBasePump(db);
    PumpCount = ZHRPumpCountOfRow(db);
    TPompa::AttachDB(db);
    if (BasePump && IsDetached()) {
        SetH_QMin(BasePump->GetH_QMin());
        // Pumps side by side add their flows, so only the upper limit grows: a base range of 10 to
        // 50 with 3 pumps becomes 10 to 150.
        SetH_QMax(BasePump->GetH_QMax() * PumpCount);
    }
}

TPompCharData* TZHRPompa::CreateCharData(TComponent* owner) const
{
    if (!HasDB())
        return nullptr;
    TZestCharData* data = kaskada_ ? static_cast<TZestCharData*>(new TZHRKaskadaCharData(owner))
                                   : new TZHRRegulCharData(owner);
    data->SetPompa(const_cast<TZHRPompa*>(this));
    data->SetBaseCharData(BasePump ? qobject_cast<TFuncCharData*>(BasePump->GetCharData()) : nullptr);
    data->TotalCount = PumpCount;
    data->ActiveCount = PumpCount;
    // Ranges are updated last, once the base curves and both counts are set.
    data->UpdateRanges();
    return data;
}

TZestCharData* TZHRPompa::GetZestCharData() const { return qobject_cast<TZestCharData*>(GetCharData()); }

void TZHRPompa::SetKaskada(bool value)
{
    if (value == kaskada_)
        return;
    // Set before the rebuild, since CreateCharData picks the class by this flag.
    kaskada_ = value;
    SetCharDataOwned(CreateCharData(this));
}

void TZHRPompa::DefineProperties(TFiler* filer)
{
    TPompa::DefineProperties(filer);
    filer->DefineProperty(
        QStringLiteral("Pd"),
        [this](TReader& r) {
            Nastawy->Pd = r.ReadFloat();
            // Only reading Pd sets Stored; reading Pg leaves it as it was.
            Nastawy->Stored = true;
        },
        [this](TWriter& w) { w.WriteFloat(Nastawy->Pd); }, true);
    filer->DefineProperty(
        QStringLiteral("Pg"), [this](TReader& r) { Nastawy->Pg = r.ReadFloat(); },
        [this](TWriter& w) { w.WriteFloat(Nastawy->Pg); }, true);
}
