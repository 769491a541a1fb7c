#pragma once
// The one reading of a number in a text a user typed or the program wrote
// (an edit, a label, a shipped setting): blanks around it allowed, a point
// or a comma for the decimal separator, whatever the user's settings are;
// then finite numbers only: "nan", "inf" and numbers beyond the range of
// double are none.
#include <QString>

bool TryStrToFloatTyped(const QString& text, double& value);
// The same, raising EConvertError for a text that holds no number.
double StrToFloatTyped(const QString& text);
