#include "KvzFittings.h"

#include "OtherDatabases.h"

#include <cmath>

namespace {

// A riser or pipe row: inner diameter [mm], price and mass from its size.
void AddElement(TableData& a, const char* group, const QString& name, const char* objId, const char* type,
                double inner, double zeta)
{
    a.append().str("AT1", "E").str("AT2", group).str("ELEMENT", name).str("OBJ_ID", objId)
        .num("SREDNICA", inner).num("W_OPORU", zeta).num("CENA", std::round(0.8 * inner * 100) / 100)
        .num("MASA", std::round(0.02 * inner * inner) / 10).str("TYP_ID", type);
}

} // namespace

namespace KvzFittings {

void AddToMaker(MakerFiles& files)
{
    if (files.ident != "ELEM_KVZ")
        return;
    OtherDatabases::FittingsTables f = OtherDatabases::NewFittings("KVZ_A.DBF", "KVZ_T.DBF");
    TableData& a = f.a;
    a.append().str("AT1", "20").str("AT2", "0").str("ELEMENT", "Piony");
    a.append().str("AT1", "21").str("AT2", "0").str("ELEMENT", "Rurociągi tłoczne");
    // The risers in the order of the station's riser codes 1..8: an assembly
    // of a fixed loss factor (the task takes its velocity head from it).
    const struct {
        int dn;
        double inner;
    } risers[] = {{32, 36}, {40, 41.9}, {50, 53.1}, {65, 68.9}, {80, 80.9}, {100, 105.3}, {150, 155.4}, {200, 204.9}};
    for (const auto& r : risers)
        AddElement(a, "20", QStringLiteral("Pion DN%1").arg(r.dn), "R-C", "ARM", r.inner, 3);
    // PE pipes of SDR 17: the wall is a seventeenth of the outer size.
    for (int outer : {63, 75, 90, 110, 125, 160, 200, 250, 315, 400, 450})
        AddElement(a, "21", QStringLiteral("Rura PE %1").arg(outer), "R-C", "PE",
                   std::round(outer * 15.0 / 17 * 10) / 10, 0);
    AddElement(a, "21", QStringLiteral("Kolano PE 110 90°"), "K-C", "PE", 97.1, 0.5);
    OtherDatabases::AddFittingsDatabase(files, f);
}

} // namespace KvzFittings
