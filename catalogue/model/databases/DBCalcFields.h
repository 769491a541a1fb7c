#pragma once
// The calculated float columns that the motor and fittings tables get beside
// their own fields.
#include <QString>

class TDataSet;

// Adds a calculated float field to a closed dataset: edit format "0.000" for
// "QnJedn" and "HnJedn", "0.0" for any other. A table with a field of that
// name keeps its own: false then, and the dataset is left as it was.
bool AddFloatCalcField(TDataSet* dataSet, const QString& fieldName, const QString& displayLabel);

// MASA ("Masa"), QnJedn ("Qn") and HnJedn ("Hn").
void AddMassAndNominalCalcFields(TDataSet* dataSet);
