/*
 * Checks typed text against a field's limits and words the refusal; both functions read the same
 * TNumberField, so the built wording follows the limits the check applies.
 */
#include "NumberField.h"
#include "SysUtils.h"
#include "TypedNumber.h"

#include <cmath>

QString NumberFieldMessage(const TNumberField& field)
{
    if (!field.message.isEmpty())
        return field.message;
    if (field.whole)
        return QStringLiteral("Wartość pola „%1” musi być liczbą całkowitą od %2 do %3.")
            .arg(field.caption, FloatToStr(field.min), FloatToStr(field.max));
    if (field.aboveMin)
        return QStringLiteral("Wartość pola „%1” musi być większa od %2 i nie większa niż %3.")
            .arg(field.caption, FloatToStr(field.min), FloatToStr(field.max));
    return QStringLiteral("Wartość pola „%1” musi leżeć w przedziale od %2 do %3.")
        .arg(field.caption, FloatToStr(field.min), FloatToStr(field.max));
}

bool ReadNumberField(const QString& text, const TNumberField& field, double& value)
{
    double v = 0;
    // An emptied field skips parsing but not the range check: v stays 0, so with min 1 it is still
    // refused.
    if (!(field.emptyIsZero && text.trimmed().isEmpty()) && !TryStrToFloatTyped(text, v))
        return false;
    const bool aboveLow = field.aboveMin ? v > field.min : v >= field.min;
    if (!aboveLow || v > field.max || (field.whole && v != std::trunc(v)))
        return false;
    // Written only on success, so a refusal leaves the caller's value as it was.
    value = v;
    return true;
}
