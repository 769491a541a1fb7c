// The pump's rows in the maker's tables: selection keys, type and motor
// data, recalculation options, copies of the rows, writing back and the
// binary property "DB".
#include "pump/Pompa.h"
#include "motors/MotorPhase.h"

#include "ComponentStream.h"
#include "databases/DBPompyCopy.h"
#include "pump/FizPompa.h"
#include "curvekinds/FuncCharData.h"
#include "curvekinds/PompCharData.h"
#include "SysUtils.h"
#include "TextTable.h"
#include "ZxMath.h"

#include <cmath>

// ---- keys, type and motor ----

bool TPompa::TestKlucz(int n) const
{
    if (n < 1 || n > 56)
        return false;
    TDataSet* a = RowA();
    const TField* field = a ? a->FindField(QStringLiteral("KLUCZ")) : nullptr;
    const qint64 keys = field ? Round(field->AsFloat()) : 0;
    return (keys >> (n - 1)) & 1;
}

QString TPompa::GetKluczText(int n) const { return GetLngText(quint16(2500 + n)); }

QString TPompa::GetZastosowania() const { return ReadT("Kl_ZAST"); }

QString TPompa::GetKonstrukcje() const { return ReadT("KONSTR"); }

namespace {

double MotorValue(TTable* m, const char* field)
{
    const TField* f = m->FindField(QLatin1String(field));
    return f ? f->AsFloat() : 0;
}

} // namespace

bool TPompa::HasMotorElectricData() const
{
    TTable* m = db_ ? db_->GetM() : nullptr;
    if (!qobject_cast<const TFuncCharData*>(charData_.data()) || !m)
        return false;
    const TField* id = m->FindField(QStringLiteral("M_ID"));
    return id && !id->AsString().isEmpty() && MotorValue(m, "PRAD") > 0 && MotorValue(m, "NAP") > 0
           && MotorValue(m, "COSF") != 0;
}

double TPompa::GetETAAgr(double q) const
{
    TTable* m = db_ ? db_->GetM() : nullptr;
    if (!m)
        return 0;
    // The motor's supply decides the factor, as everywhere else.
    return GetETA(q) * RatedEfficiencyOfRow(m);
}

void TPompa::ApplyMotorVariantFilter()
{
    TTable* m = db_ ? db_->GetM() : nullptr;
    if (!m)
        return;
    if (!idWarM_.isEmpty() && warMUstalone_) {
        // The filter text is kept for display; the predicate compares the
        // value, so a quote in the key cannot change the condition.
        m->SetFilter(Format(QStringLiteral("M_ID = '%s'"), idWarM_));
        m->SetFilterPredicate(FieldEquals(QStringLiteral("M_ID"), idWarM_));
        m->SetFiltered(true);
    } else {
        m->SetFilter(QString());
        m->SetFilterPredicate({});
        m->SetFiltered(false);
    }
}

bool TPompa::MotorFilterDeferred() const
{
    return ComponentState() & (csLoading | csReading);
}

void TPompa::SetIDWarM(const QString& value)
{
    idWarM_ = value;
    if (!MotorFilterDeferred())
        ApplyMotorVariantFilter();
}

void TPompa::SetWarM_Ustalone(bool value)
{
    warMUstalone_ = value;
    if (!MotorFilterDeferred())
        ApplyMotorVariantFilter();
}

bool TPompa::IsIDWarMStored() const
{
    return HasDBCopy() && db_->VariantsOn() && db_->MotorLinkedThroughGroup() && warMUstalone_;
}

bool TPompa::HasRecalcOption(const QString& name) const
{
    try {
        TTable* t = db_ ? db_->GetT() : nullptr;
        if (!t)
            return false;
        const QString options = t->FieldByName(QStringLiteral("PRZELICZ"))->AsString();
        return options.split(u'/', Qt::SkipEmptyParts).contains(name, Qt::CaseSensitive);
    } catch (const EDatabaseError&) {
        return false;
    }
}

bool TPompa::CanRecalcSpeed() const { return HasRecalcOption(QStringLiteral("n")) && charData_ && charData_->HasSpeed(); }

bool TPompa::CanRecalcDiameter() const
{
    if (!HasRecalcOption(QStringLiteral("d2")) || !charData_)
        return false;
    try {
        return charData_->GetD2() > 0;
    } catch (const EAbstractError&) {
        return false;   // a kind without a diameter
    }
}

bool TPompa::CanRecalcViscous() const
{
    return HasRecalcOption(QStringLiteral("NY")) || HasRecalcOption(QStringLiteral("TR"));
}

bool TPompa::CanRecalcDensity() const { return HasRecalcOption(QStringLiteral("ro")); }

// ---- copies and the database ----

bool TPompa::HasDBCopy() const { return qobject_cast<TDBPompyCopy*>(db_) != nullptr; }

void TPompa::AttachDBCopy(TDBPompy* db)
{
    // A mass left for later is read while the pump is still on its row.
    if (fiz_ && fiz_->MasaPending && db_ && db_->Owner() != this)
        GetMasa();
    TDBPompyCopy* copy = db->CopyAsMemory(this);
    if (db_ && db_->Owner() == this)
        delete db_;   // an earlier copy of our own
    copy->SetName(QStringLiteral("DB"));
    db_ = copy;
    cursorBound_ = false;
}

TPompa* TPompa::Clone() const
{
    if (!db_)
        return nullptr;
    std::unique_ptr<TPompa> clone(CreatePumpFromDB(nullptr, db_));
    if (clone)
        clone->AttachDBCopy(db_);
    return clone.release();
}

namespace {

// Runs write on the current record, in edit state unless the caller already
// put it there (then posting is the caller's).
template <class F>
void WriteRecord(TDataSet* table, F write)
{
    const bool own = table->State() == dsBrowse;
    if (own)
        table->Edit();
    try {
        write();
    } catch (...) {
        if (own)
            table->Cancel();
        throw;
    }
    if (own)
        table->Post();
}

} // namespace

void TPompa::WriteBackToDB()
{
    if (!db_)
        return;
    if (TDataSet* h = RowH(); charData_ && h)
        WriteRecord(h, [&] { charData_->SaveToDataSet(h); });
    TDataSet* a = RowA();
    if (!fiz_ || !a)
        return;
    WriteRecord(a, [&] {
        a->FieldByName(QStringLiteral("NAZWA"))->SetAsString(fiz_->Nazwa);
        a->FieldByName(QStringLiteral("Qn"))->SetAsFloat(fiz_->Qn);
        a->FieldByName(QStringLiteral("Hn"))->SetAsFloat(fiz_->Hn);
        a->FieldByName(QStringLiteral("Pn"))->SetAsFloat(fiz_->Pn);
        a->FieldByName(QStringLiteral("QMin"))->SetAsFloat(fiz_->QMin);
        a->FieldByName(QStringLiteral("QMax"))->SetAsFloat(fiz_->QMax);
        a->FieldByName(QStringLiteral("N"))->SetAsInteger(fiz_->N);
    });
}

// ---- stream ----

void TPompa::DefineProperties(TFiler* filer)
{
    TZadComponent::DefineProperties(filer);
    filer->DefineBinaryProperty(
        QStringLiteral("DB"), [this](QIODevice& s) { ReadDB(s); }, [this](QIODevice& s) { WriteDB(s); },
        HasDBCopy());
}

void TPompa::WriteDB(QIODevice& stream)
{
    WriteComponent(stream, db_);
}

void TPompa::ReadDB(QIODevice& stream)
{
    TComponent* read = ReadComponent(stream, this);
    auto* copy = qobject_cast<TDBPompyCopy*>(read);
    if (!copy) {
        delete read;
        throw EReadError(QStringLiteral("Właściwość DB pompy nie zawiera kopii bazy pomp"));
    }
    // A damaged stream may hold a copy without the pump's row or its fields.
    if (!copy->GetMA()) {
        delete copy;
        throw EReadError(QStringLiteral("Błąd odczytu strumienia: kopia bazy pomp nie zawiera tabeli pomp"));
    }
    if (db_ && db_->Owner() == this)
        delete db_;
    db_ = copy;
    producent_ = copy->Producent();
    try {
        AttachDB(copy);
    } catch (const EDatabaseError& e) {
        throw EReadError(QStringLiteral("Błąd odczytu strumienia: uszkodzona kopia bazy pomp: %1").arg(e.Message()));
    }
}

void TPompa::Loaded()
{
    TZadComponent::Loaded();
    if (warMUstalone_)
        ApplyMotorVariantFilter();
}
