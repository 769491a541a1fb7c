#include "browser/PrzegBrwNoMDI.h"

#include "DbgEx.h"
#include "FlowUnits.h"

TPompPrzeglFormNoMDI::TPompPrzeglFormNoMDI(QWidget* parent) : TPompPrzeglForm(parent)
{
    setWindowFlag(Qt::Window, false);
    hide();
    const auto column = [](const char* field, const QString& title, bool visible) {
        TDBGridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.Title = title;
        c.Visible = visible;
        return c;
    };
    TDBGridColumn name = column("NAZWA", QStringLiteral("Nazwa"), true);
    name.Width = 150; // whole names, not "ZCP ..."
    DBGrid1->SetColumns({
        name,
        column("QnJedn", QStringLiteral("Qn ") + GetFlowUnitLabel(), true),
        column("HnJedn", QStringLiteral("Hn [m]"), true),
        column("Pn", QStringLiteral("Pn [kW]"), true),
        column("N", QStringLiteral("Obroty"), true),
        column("cena", QStringLiteral("Cena"), false),
        column("PRODUCTNO", QStringLiteral("Nr katalogowy"), false),
        column("MASA", QStringLiteral("Masa [kg]"), true),
        column("Przel", QStringLiteral("Wolny przelot [mm]"), false),
        column("WYL", QStringLiteral("Średnica tłoczenia [mm]"), false),
        column("P1", QStringLiteral("P1 [kW]"), true),
        column("P2", QStringLiteral("P2 [kW]"), true),
        column("U", QStringLiteral("U [V]"), true),
        column("I", QStringLiteral("I [A]"), true),
        column("WIR", QStringLiteral("Typ wirnika"), false),
    });
}
