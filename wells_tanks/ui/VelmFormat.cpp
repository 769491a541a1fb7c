/*
 * Turns numbers into text for the read-only fields and gives typed edits the same form.
 */
#include "VelmFormat.h"

#include "EditN.h"
#include "FloatDigits.h"
#include "SysUtils.h"

#include <QLineEdit>

QString VelmText(double value, TVelmFormat format)
{
    return format.Fixed ? FixedFloat(value, format.Digits)
                        : FloatDigits::GeneralText(value, format.Digits, 0, FormatSettings());
}

void ShowVelm(QLineEdit* field, double value, TVelmFormat format) { field->setText(VelmText(value, format)); }

void ShowVelmResult(QLineEdit* field, bool known, double value, TVelmFormat format)
{
    field->setText(known ? VelmText(value, format) : QStringLiteral("brak"));
}

void SetVelmFormat(TEditN* edit, TVelmFormat format)
{
    edit->SetFloatFormat(format.Fixed ? TEditN::ffFixed : TEditN::ffGeneral);
    // Digits means decimals in the fixed form and significant digits in the general one: 3.14159
    // shows as 3.14 with 2 fixed, 3.1416 with 5 general.
    if (format.Fixed)
        edit->SetDigits(format.Digits);
    else
        edit->SetPrecision(format.Digits);
}
