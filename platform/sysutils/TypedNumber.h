#pragma once
// The one reading of a number typed into an edit, for every window: blanks
// around it allowed, a point or a comma taken for the user's decimal
// separator (the edits type both keys as it), then TryStrToFloat, which
// takes finite numbers only: "nan", "inf" and numbers beyond the range of
// double are none.
#include <QString>

bool TryStrToFloatTyped(const QString& text, double& value);
