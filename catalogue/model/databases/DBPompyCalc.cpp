// Calculated columns of the pump table: nominal values in the user's units,
// and data of the pump's curve, dimension, motor and type records.
#include "databases/DBPompy.h"
#include "motors/MotorPhase.h"

#include "FlowUnits.h"
#include "IniFile.h"
#include "Jednostka.h"
#include "Settings.h"
#include "SysUtils.h"

#include <cmath>

namespace {

struct TCalcColumn {
    const char* name;
    const char* label;
    const char* format;   // nullptr: a string column
};

const TCalcColumn kCalcColumns[] = {
    {"MASA", "Masa", "0.00"}, {"QnJedn", "Qn", "0.00"}, {"HnJedn", "Hn", "0.00"}, {"Przel", "Przel", "0"},
    {"WYL", "WYL", "0.00"},   {"P1", "P1", "0.00"},     {"P2", "P2", "0.00"},     {"U", "U", "0"},
    {"I", "I", "0.00"},       {"WIR", "WIR", nullptr},
};

double Hundredths(double x) { return double(Round(x * 100)) / 100; }

double FloatOf(const TDataSet* table, const char* field)
{
    const TField* f = table->FindField(QLatin1String(field));
    return f ? f->AsFloat() : 0.0;
}

// Electric input power [kW] of the motor row m.
double InputPowerOfRow(const TDataSet* m)
{
    return Hundredths(InputPower(FloatOf(m, "NAP"), FloatOf(m, "PRAD"), FloatOf(m, "COSF"), IsThreePhaseMotorRow(m)));
}

// A nameplate value; none (a blank cell) where it is missing or 0.
QVariant GivenOrBlank(double value)
{
    return value > 0 ? QVariant(value) : QVariant();
}

// The construction text of the last "w_" key of KONSTR ("/a/w_x/").
QString ImpellerText(const QString& konstr)
{
    QString text;
    const QStringList keys = konstr.mid(1).split(u'/');
    for (int k = 0; k + 1 < keys.size(); ++k) {
        if (!keys[k].startsWith(QLatin1String("w_")))
            continue;
        text = JvwIni ? JvwIni->ReadString(QStringLiteral("Konstrukcja"), keys[k], QStringLiteral("??"))
                      : QStringLiteral("??");
    }
    return text;
}

} // namespace

void TDBPompy::AddFloatCalcField(const QString& name, const QString& displayLabel, const QString& editFormat)
{
    TField* f = TableA()->AddCalcField(name, ftFloat);
    f->SetDisplayLabel(displayLabel);
    f->SetEditFormat(editFormat);
}

void TDBPompy::AddStringCalcField(const QString& name, const QString& displayLabel)
{
    TableA()->AddCalcField(name, ftString, 40)->SetDisplayLabel(displayLabel);
}

void TDBPompy::AddCalcFields()
{
    for (const TCalcColumn& c : kCalcColumns) {
        try {
            if (c.format)
                AddFloatCalcField(QLatin1String(c.name), QLatin1String(c.label), QLatin1String(c.format));
            else
                AddStringCalcField(QLatin1String(c.name), QLatin1String(c.label));
        } catch (const EDatabaseError&) {
            // a table with a field of that name keeps its own; the next column goes on
        }
    }
    TableA()->OnCalcFields = [this](TDataSet*) { CalcFieldsA(); };
}

void TDBPompy::CalcFieldsA()
{
    TDataSet* a = TableA();
    const auto set = [a](const char* name, const QVariant& value) {
        TField* f = a->FindField(QLatin1String(name));
        if (f && f->FieldKind() == fkCalculated)
            f->SetValue(value);
    };
    if (TField* qn = a->FindField(QStringLiteral("QnJedn")); qn && qn->FieldKind() == fkCalculated)
        qn->SetDisplayFormat(FlowResultMask()); // the unit's digits, whichever unit was chosen
    set("QnJedn", FlowResultValue(FloatOf(a, "Qn")));
    const TJednostka* headUnit = GetJednostka(QStringLiteral("H"));
    const double hn = FloatOf(a, "Hn");
    set("HnJedn", headUnit ? double(headUnit->ToUnit(hn)) : hn);

    // Each row reads its own detail records: the linked tables stand on the
    // current pump while a grid reads the others.
    const TTable* h = RowDetail(lkH);
    set("Przel", h ? FloatOf(h, "ZIARNO") : 0.0);
    // Data of a record the pump does not have are blank, as on its card.
    if (!LookupTable(lkG)) {
        set("MASA", QVariant());
        set("WYL", 0.0);
    } else {
        const TTable* g = RowDetail(lkG);
        set("MASA", g ? QVariant(FloatOf(g, "MASA")) : QVariant());
    }
    if (const TTable* m = RowDetail(lkM)) {
        set("P2", FloatOf(m, "M_PZN"));
        set("U", FloatOf(m, "NAP"));
        // A motor whose current the maker did not give has neither it nor
        // an input power: blank, as on the pump card.
        set("I", GivenOrBlank(FloatOf(m, "PRAD")));
        set("P1", GivenOrBlank(InputPowerOfRow(m)));
    } else {
        for (const char* name : {"P1", "P2", "U", "I"})
            set(name, QVariant());
    }
    if (!LookupTable(lkT)) {
        set("WIR", QStringLiteral("-"));
    } else if (const TTable* t = RowDetail(lkT)) {
        const TField* konstr = t->FindField(QStringLiteral("KONSTR"));
        set("WIR", ImpellerText(konstr ? konstr->AsString() : QString()));
    }
}
