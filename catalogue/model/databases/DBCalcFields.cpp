/*
 * Puts calculated float columns beside a table's own, leaving alone a name that is already in use.
 */
#include "databases/DBCalcFields.h"

#include "DataSet.h"

bool AddFloatCalcField(TDataSet* dataSet, const QString& fieldName, const QString& displayLabel)
{
    dataSet->UpdateFieldDefinitions();
    // A name is taken if it is among the definitions or already has a field object, so a second
    // call for MASA finds the first one's field and returns false.
    if (dataSet->FieldDefs().IndexOf(fieldName) >= 0 || dataSet->FindField(fieldName))
        return false;
    TField* f = dataSet->AddCalcField(fieldName, ftFloat);
    f->SetDisplayLabel(displayLabel);
    const bool nominal = fieldName == QLatin1String("QnJedn") || fieldName == QLatin1String("HnJedn");
    f->SetEditFormat(nominal ? QStringLiteral("0.000") : QStringLiteral("0.0"));
    return true;
}

void AddMassAndNominalCalcFields(TDataSet* dataSet)
{
    AddFloatCalcField(dataSet, QStringLiteral("MASA"), QStringLiteral("Masa"));
    AddFloatCalcField(dataSet, QStringLiteral("QnJedn"), QStringLiteral("Qn"));
    AddFloatCalcField(dataSet, QStringLiteral("HnJedn"), QStringLiteral("Hn"));
}
