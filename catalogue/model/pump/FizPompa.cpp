#include "pump/FizPompa.h"

#include "databases/DBPompy.h"

namespace {

double Number(TDataSet* table, const char* field) { return table->FieldByName(QLatin1String(field))->AsFloat(); }

} // namespace

TFizPompa::TFizPompa(TDBPompy* db, bool massLater) : MasaPending(massLater)
{
    TDataSet* a = db->GetA();
    Nazwa = a->FieldByName(QStringLiteral("NAZWA"))->AsString();
    Qn = Number(a, "Qn");
    Hn = Number(a, "Hn");
    Pn = Number(a, "Pn");
    QMin = Number(a, "QMin");
    QMax = Number(a, "QMax");
    N = a->FieldByName(QStringLiteral("N"))->AsInteger();
    if (TDataSet* h = db->GetH()) {
        H_QMin = Number(h, "H_QMin");
        H_QMax = Number(h, "H_QMax");
    }
    if (!massLater)
        Masa = MassOf(db);
}

double TFizPompa::MassOf(TDBPompy* db)
{
    TTable* g = db ? db->GetG() : nullptr;
    return g ? Number(g, "MASA") : 0;
}
