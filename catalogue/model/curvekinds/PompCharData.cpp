/*
 * Supplies the common base of the curve kinds and the registry that creates them by key. Nearly
 * all virtual operations here just raise EAbstractError, so a kind overrides those it supports.
 * Copying is built on two steps: Clone makes an empty object of the same class through the
 * meta-object, then the kind's own CopyTo fills it.
 */
#include "curvekinds/PompCharData.h"

#include "Exception.h"
#include "pump/Pompa.h"

#include <QList>
#include <utility>

namespace {

struct TCharDataClass {
    QString key;
    TCharDataFactory factory;
};

QList<TCharDataClass>& CharDataClasses()
{
    // Created on first use, so classes can register during static initialisation whatever the
    // order of the source files.
    static QList<TCharDataClass> classes;
    return classes;
}

} // namespace

TPompCharData::TPompCharData(TComponent* owner) : TComponent(owner) {}

// The cast holds because SetPompa is the one place that stores the pointer; QPointer turns null
// once the pump is destroyed.
TPompa* TPompCharData::Pompa() const { return static_cast<TPompa*>(pompa_.data()); }

void TPompCharData::SetPompa(TPompa* pompa) { pompa_ = pompa; }

void TPompCharData::Abstract(const char* operation) const
{
    throw EAbstractError(QStringLiteral("Wywołano operację abstrakcyjną %1.%2")
                             .arg(ClassName(), QString::fromLatin1(operation)));
}

TPompCharData* TPompCharData::CreateSameClass(TComponent* owner) const
{
    // Works only for classes whose constructor taking a TComponent* is marked Q_INVOKABLE;
    // otherwise newInstance gives null and the call ends in EAbstractError.
    QObject* made = metaObject()->newInstance(Q_ARG(TComponent*, owner));
    auto* data = qobject_cast<TPompCharData*>(made);
    if (!data) {
        delete made;
        Abstract("CreateSameClass");
    }
    return data;
}

TPompCharData* TPompCharData::Clone(TComponent* owner) const
{
    TPompCharData* copy = CreateSameClass(owner);
    try {
        CopyTo(copy);
    } catch (...) {
        // The caller never receives the pointer when CopyTo throws, so the half-filled copy is
        // deleted here, even if it has an owner.
        delete copy;
        throw;
    }
    return copy;
}

void TPompCharData::CopyTo(TPompCharData*) const { Abstract("CopyTo"); }
void TPompCharData::SetN(double) { Abstract("SetN"); }
void TPompCharData::SetD2(double) { Abstract("SetD2"); }
double TPompCharData::GetN() const { Abstract("GetN"); }
double TPompCharData::GetD2() const { Abstract("GetD2"); }
void TPompCharData::LoadFromDataSet(TDataSet*) { Abstract("LoadFromDataSet"); }

// Returns false instead of raising: keeping no numbers is a normal answer. A kind that returns
// true must override LoadCurveValues as well.
bool TPompCharData::ReadCurveValues(TDataSet*, std::vector<double>&) const { return false; }

void TPompCharData::LoadCurveValues(std::span<const double>) { Abstract("LoadCurveValues"); }
void TPompCharData::SaveToDataSet(TDataSet*) const { Abstract("SaveToDataSet"); }
TDiagFunDrawer* TPompCharData::CreateDiagFun(const QString&, TDiagFunction*) { Abstract("CreateDiagFun"); }
bool TPompCharData::FindWorkPoint(IPumpCharSel*, double&, double&) { Abstract("FindWorkPoint"); }
double TPompCharData::GetWorkQMin() const { Abstract("GetWorkQMin"); }
double TPompCharData::GetWorkQMax() const { Abstract("GetWorkQMax"); }
double TPompCharData::GetQMin() const { Abstract("GetQMin"); }
double TPompCharData::GetQMax() const { Abstract("GetQMax"); }
double TPompCharData::GetHRangeMin() const { Abstract("GetHRangeMin"); }
double TPompCharData::GetHRangeMax() const { Abstract("GetHRangeMax"); }
double TPompCharData::GetHMin() const { Abstract("GetHMin"); }
double TPompCharData::GetHMax() const { Abstract("GetHMax"); }
double TPompCharData::GetPMax() const { Abstract("GetPMax"); }
double TPompCharData::GetNPSHMax() const { Abstract("GetNPSHMax"); }
void TPompCharData::Scale(double, double, double) { Abstract("Scale"); }

void RegisterCharDataClass(const QString& key, TCharDataFactory factory)
{
    CharDataClasses().append({key, factory});
}

TPompCharData* CreateCharDataOfKind(const QString& key, TComponent* owner)
{
    // A second registration of the same key is appended but never reached, since the search stops
    // at the first match.
    for (const TCharDataClass& cls : std::as_const(CharDataClasses()))
        if (cls.key.compare(key, Qt::CaseInsensitive) == 0)
            return cls.factory(owner);
    return nullptr;
}
