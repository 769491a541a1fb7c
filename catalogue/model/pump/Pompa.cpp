// A pump's life: construction for a database row, nominal data, curves,
// references through its IPump view, and the pump-class registry.
#include "pump/Pompa.h"

#include "ClassRegistry.h"
#include "databases/DBPompyCopy.h"
#include "pump/FizPompa.h"
#include "curvekinds/FuncCharData.h"
#include "IPumpCharSel.h"
#include "pump/PompWorkParam.h"
#include "pump/PumpInterface.h"
#include "SpreadCounter.h"
#include "makers/PumpsBaseInfo.h"


namespace {

const TClassRegistration<TPompa> PompaRegistration;

// Pumps are made and freed on a search's threads, a few for every row.
TSpreadCounter liveCount;

} // namespace

TPompa::TPompa(TComponent* owner) : TZadComponent(owner)
{
    liveCount.Add(1);
}

TPompa::~TPompa()
{
    // A view that is already being destroyed must not be called back; any other one is told that
    // its pump is gone.
    if (view_ && !view_->Destroying())
        view_->PumpDestroyed();
    view_ = nullptr;
    TInterface::SafeRelease(charSel_);
    charSel_ = nullptr;
    liveCount.Add(-1);
}

int TPompa::PumpInstanceCount() { return int(liveCount.Value()); }

// Without fiz_ the nominal getters read the current row, so this pump's values change as the
// cursor moves. It holds no curve data, and db owns it.
TPompa* TPompa::CreateOnCursor(TDBPompy* db)
{
    auto* pump = new TPompa(db);
    pump->db_ = db;
    pump->producent_ = db->Producent();
    pump->cursorBound_ = true;
    return pump;
}

TPompa* TPompa::CreateStandalone(TDBPompy* db)
{
    // Held by unique_ptr until the end, so that the pump is freed if reading the row or loading
    // the curve raises.
    auto pump = std::make_unique<TPompa>();
    pump->fiz_ = std::make_unique<TFizPompa>(db);
    // Must be set before CreateCharData, which finds the curve record through db_.
    pump->db_ = db;
    pump->producent_ = db->Producent();
    pump->SetCharDataOwned(pump->CreateCharData(pump.get()));
    return pump.release();
}

void TPompa::BindToDB(TDBPompy* db)
{
    producent_ = db->Producent();
    AttachDB(db);
}

// An existing fiz_ is kept, so attaching another database preserves changed nominal data and
// renews only the curve.
void TPompa::AttachDB(TDBPompy* db)
{
    if (db->BaseInfo())
        ObszarField = db->BaseInfo()->ObszaryField();
    // Our own copy keeps its row: its mass can wait until asked for.
    if (!fiz_)
        fiz_ = std::make_unique<TFizPompa>(db, qobject_cast<TDBPompyCopy*>(db) && db->Owner() == this);
    db_ = db;
    SetCharDataOwned(CreateCharData(this));
}

void TPompa::ForgetWorkPoint()
{
    Qr = Hr = Pr = NPSHr = 0;
    SetETAr(0);
    WDobroci = 0;
}

void TPompa::MakeEmptyNominalCopy()
{
    // From here on the setters write to this copy and not to the row. Nothing is pending in it, so
    // the mass stays 0 as well.
    fiz_ = std::make_unique<TFizPompa>();
}

void TPompa::SetCharDataOwned(TPompCharData* data)
{
    // Passing the present curve again must not delete it. Null is allowed and leaves the pump
    // without a curve.
    if (charData_ != data)
        delete charData_;
    charData_ = data;
    if (data)
        data->SetPompa(this);
}

// Gives nullptr when there is no curve record or its kind is unknown; an error while loading the
// curve is raised instead.
TPompCharData* TPompa::CreateCharData(TComponent* owner) const
{
    TDataSet* h = RowH();
    if (!h)
        return nullptr;
    const QString kind = db_->RowFields().HMet.Get(h)->AsString().trimmed();
    TPompCharData* data = CreateCharDataOfKind(kind, owner);
    if (!data)
        return nullptr;
    try {
        db_->LoadCurve(data);
    } catch (...) {
        // Callers never receive the pointer when loading fails, so the half-loaded curve is freed
        // here before the exception goes on.
        delete data;
        throw;
    }
    return data;
}

bool TPompa::IsStreamedChild(TComponent* child) const
{
    // Leaves the database out of the pump's streamed children even when the pump owns it.
    return child != db_ && TZadComponent::IsStreamedChild(child);
}

// ---- rows ----

TDataSet* TPompa::RowA() const { return db_ ? db_->GetA() : nullptr; }

TDataSet* TPompa::RowH() const { return db_ ? db_->GetH() : nullptr; }

// Without a row the result is 0, which a caller cannot tell from a stored 0; WriteA then does
// nothing.
double TPompa::ReadA(const char* field) const
{
    TDataSet* a = RowA();
    return a ? a->FieldByName(QLatin1String(field))->AsFloat() : 0;
}

void TPompa::WriteA(const char* field, double value)
{
    if (TDataSet* a = RowA())
        a->FieldByName(QLatin1String(field))->SetAsFloat(value);
}

double TPompa::ReadH(const char* field) const
{
    TDataSet* h = RowH();
    return h ? h->FieldByName(QLatin1String(field))->AsFloat() : 0;
}

void TPompa::WriteH(const char* field, double value)
{
    if (TDataSet* h = RowH())
        h->FieldByName(QLatin1String(field))->SetAsFloat(value);
}

QString TPompa::ReadT(const char* field) const
{
    TTable* t = db_ ? db_->GetT() : nullptr;
    // A table T without this column gives an empty text, since the field is looked up with
    // FindField and tested.
    const TField* f = t ? t->FindField(QLatin1String(field)) : nullptr;
    return f ? f->AsString() : QString();
}

// ---- nominal data: the copy when detached, else the current row ----

QString TPompa::GetNazwa() const
{
    if (fiz_)
        return fiz_->Nazwa;
    TDataSet* a = RowA();
    return a ? a->FieldByName(QStringLiteral("NAZWA"))->AsString() : QString();
}

void TPompa::SetNazwa(const QString& name)
{
    if (fiz_)
        fiz_->Nazwa = name;
    else if (TDataSet* a = RowA())
        a->FieldByName(QStringLiteral("NAZWA"))->SetAsString(name);
}

// Each use makes one getter and one setter. GetQn, for example, returns fiz_->Qn when there is a
// copy and ReadA("Qn") otherwise; SetQn without a copy changes the field of the current row.
#define TARSIL_NOMINAL(Get, Set, Member, Read, Write, Field)   \
    double TPompa::Get() const { return fiz_ ? fiz_->Member : Read(Field); } \
    void TPompa::Set(double value)                              \
    {                                                           \
        if (fiz_)                                               \
            fiz_->Member = value;                               \
        else                                                    \
            Write(Field, value);                                \
    }

TARSIL_NOMINAL(GetQn, SetQn, Qn, ReadA, WriteA, "Qn")
TARSIL_NOMINAL(GetHn, SetHn, Hn, ReadA, WriteA, "Hn")
TARSIL_NOMINAL(GetPn, SetPn, Pn, ReadA, WriteA, "Pn")
TARSIL_NOMINAL(GetETAn, SetETAn, ETAn, ReadA, WriteA, "ETAn")
TARSIL_NOMINAL(GetNPSHn, SetNPSHn, NPSHn, ReadA, WriteA, "NPSHn")
TARSIL_NOMINAL(GetQMin, SetQMin, QMin, ReadA, WriteA, "QMin")
TARSIL_NOMINAL(GetQMax, SetQMax, QMax, ReadA, WriteA, "QMax")
TARSIL_NOMINAL(GetH_QMin, SetH_QMin, H_QMin, ReadH, WriteH, "H_QMin")
TARSIL_NOMINAL(GetH_QMax, SetH_QMax, H_QMax, ReadH, WriteH, "H_QMax")
#undef TARSIL_NOMINAL

double TPompa::GetMasa() const
{
    if (!fiz_)
        return TFizPompa::MassOf(db_);
    // The first call reads the mass and clears the flag, and later calls return the stored value.
    // This is right only while db_ still stands on the row that fiz_ was copied from.
    if (fiz_->MasaPending) {
        fiz_->Masa = TFizPompa::MassOf(db_);
        fiz_->MasaPending = false;
    }
    return fiz_->Masa;
}

int TPompa::GetN() const
{
    if (fiz_)
        return fiz_->N;
    TDataSet* a = RowA();
    return a ? a->FieldByName(QStringLiteral("N"))->AsInteger() : 0;
}

void TPompa::SetN(int speed)
{
    if (fiz_)
        fiz_->N = speed;
    else if (TDataSet* a = RowA())
        a->FieldByName(QStringLiteral("N"))->SetAsInteger(speed);
}

// ---- curves ----

namespace {

// Gives null for a missing curve and for kinds not derived from TFuncCharData; the getters below
// then return 0.
const TFuncCharData* Func(const TPompCharData* data) { return qobject_cast<const TFuncCharData*>(data); }

} // namespace

double TPompa::GetH(double q) const { return Func(charData_) ? Func(charData_)->GetH(q) : 0; }
double TPompa::GetP(double q) const { return Func(charData_) ? Func(charData_)->GetP(q) : 0; }
double TPompa::GetETA(double q) const { return Func(charData_) ? Func(charData_)->GetETA(q) : 0; }
double TPompa::GetNPSH(double q) const { return Func(charData_) ? Func(charData_)->GetNPSH(q) : 0; }

double TPompa::GetQAtH(double h, bool& found) const
{
    // Set first because without a function curve nothing else would set it. The caller must test
    // found, as the 0 returned is then no flow.
    found = false;
    return Func(charData_) ? Func(charData_)->GetQAtHEx(h, found) : 0;
}

bool TPompa::FindWorkPoint(IPumpCharSel* sel, double& q, double& h)
{
    q = 0;
    h = 0;
    if (charData_)
        return charData_->FindWorkPoint(sel, q, h);
    // A pump without its own curve, such as one bound to a cursor, loads the current record's
    // curve for this one call.
    std::unique_ptr<TPompCharData> temporary(CreateCharData(nullptr));
    if (!temporary)
        return false;
    // Needed here because the temporary curve does not pass through SetCharDataOwned, which
    // otherwise makes this link.
    temporary->SetPompa(this);
    return temporary->FindWorkPoint(sel, q, h);
}

// ---- references ----

IPump* TPompa::GetPumpInterface()
{
    // A cursor-bound pump gets no view, so AddRef and Release have no effect on it and its owner
    // decides how long it lives.
    if (cursorBound_)
        return nullptr;
    if (!view_)
        view_ = new TPumpInterface(this);
    return view_;
}

void TPompa::AddRef()
{
    if (IPump* view = GetPumpInterface())
        view->AddRef();
}

void TPompa::Release()
{
    // Uses view_ directly, so that a pump never referenced does not get a view just to be
    // released. No member may be touched after this call.
    if (view_)
        view_->Release();   // may free this pump
}

void TPompa::SetCharSel(IPumpCharSel* sel)
{
    // Without this test, setting the same selection again could free it by the release below
    // before the new reference is taken.
    if (sel == charSel_)
        return;
    TInterface::SafeRelease(charSel_);
    charSel_ = sel;
    if (sel)
        sel->AddRef();
}

void TPompa::SetWorkParam(TPompWorkParam* value)
{
    if (value == workParam_)
        return;
    // The pump owns its parameters and frees the old ones; the test above keeps it from deleting
    // the object it is about to store.
    delete workParam_;
    workParam_ = value;
    if (value)
        value->SetName(QStringLiteral("WorkParam"));
}

// ---- pump classes ----

namespace {

struct TPumpClass {
    QString key;
    TPumpFactory factory;
};

QList<TPumpClass>& PumpClasses()
{
    // A local static exists from the first call on, so classes can be registered during static
    // initialisation in whatever order the files run.
    static QList<TPumpClass> classes;
    return classes;
}

} // namespace

void RegisterPumpClass(const QString& key, TPumpFactory factory)
{
    // Keys are not checked for duplicates; CreatePumpFromDB takes the first match, so the earlier
    // registration wins.
    PumpClasses().append({key, factory});
}

TPompa* CreatePumpFromDB(TComponent* owner, TDBPompy* db)
{
    db->Prepare();
    TDataSet* a = db->GetA();
    const TField* field = a ? db->RowFields().ObjId.Find(a) : nullptr;
    const QString key = field ? field->AsString().trimmed() : QString();
    // A row without a class key becomes a plain TPompa.
    if (key.isEmpty())
        return TPompa::CreateFromDB<TPompa>(db, owner);
    for (const TPumpClass& cls : std::as_const(PumpClasses()))
        if (cls.key.compare(key, Qt::CaseInsensitive) == 0)
            return cls.factory(db, owner);
    // A key that no class has registered gives nullptr and not a plain pump, so callers must test
    // the result.
    return nullptr;
}
