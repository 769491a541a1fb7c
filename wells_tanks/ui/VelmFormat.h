#pragma once
// How the Velm windows show their numbers: the shortest general form with up
// to Digits significant digits, or Digits fixed decimals; always with the
// user's decimal separator.
#include <QString>

class QLineEdit;
class TEditN;

struct TVelmFormat {
    int Digits = 8;
    bool Fixed = false;
};

// Entry fields, the fields of the tab "Depresja" and the heads of some windows.
inline constexpr TVelmFormat kVelmDigits8{8, false};
// Pressures in MPa, the well's ordinates, its permitted flow and the water's temperature.
inline constexpr TVelmFormat kVelmDigits5{5, false};
// Derived read-only fields and the results.
inline constexpr TVelmFormat kVelmDecimals2{2, true};

QString VelmText(double value, TVelmFormat format);
// Shows value in a read-only field.
void ShowVelm(QLineEdit* field, double value, TVelmFormat format);
// Shows a result, or "brak" where the data give none.
void ShowVelmResult(QLineEdit* field, bool known, double value, TVelmFormat format);
// A typed edit shows its values so from now on.
void SetVelmFormat(TEditN* edit, TVelmFormat format);
