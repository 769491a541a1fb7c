/*
 * Copies a pump's nominal values from the current rows of its database, reading the mass either at
 * once or later on request.
 */
#include "pump/FizPompa.h"

#include "databases/DBPompy.h"

TFizPompa::TFizPompa(TDBPompy* db, bool massLater) : MasaPending(massLater || db->MassWhenAsked)
{
    TPumpRowFields& f = db->RowFields();
    TDataSet* a = db->GetA();
    Nazwa = f.Nazwa.Get(a)->AsString();
    Qn = f.Qn.Get(a)->AsFloat();
    Hn = f.Hn.Get(a)->AsFloat();
    Pn = f.Pn.Get(a)->AsFloat();
    QMin = f.QMin.Get(a)->AsFloat();
    QMax = f.QMax.Get(a)->AsFloat();
    N = f.N.Get(a)->AsInteger();
    // Without a curve record both limits keep their default 0.
    if (TDataSet* h = db->GetH()) {
        H_QMin = f.HQMin.Get(h)->AsFloat();
        H_QMax = f.HQMax.Get(h)->AsFloat();
    }
    // While MasaPending is set, Masa holds 0 and is no reading; TPompa::GetMasa fetches it.
    if (!MasaPending)
        Masa = MassOf(db);
}

double TFizPompa::MassOf(TDBPompy* db)
{
    TTable* g = db ? db->GetG() : nullptr;
    return g ? db->RowFields().Masa.Get(g)->AsFloat() : 0;
}
