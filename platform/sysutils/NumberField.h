#pragma once
// The values a number field of a window can take, and the one strict
// reading of what the user types into it: a number (TryStrToFloatTyped:
// finite, a point or a comma for the decimal separator) inside the field's
// range. A refusal names the field and its range in one wording, unless the
// field has words of its own.
#include <QString>

struct TNumberField {
    QString caption; // as the window labels the field, its unit included: "Qs [l/s]"
    double min = 0;
    double max = 0;
    bool aboveMin = false; // min itself is refused (a diameter above 0)
    QString message;       // the field's own words for a refusal, when it has them
    bool emptyIsZero = false; // an emptied field means 0
    bool whole = false;       // a count: a fraction is refused, never rounded
    QString title;            // the refusal box's title when it is not "Błąd"
};

// Ranges the windows' fields share, in the unit the field shows.
namespace FieldRange {
constexpr double kOrdinate = 10000;   // an ordinate [m], either side of 0
constexpr double kHeight = 10000;     // a height, a head or a level [m]
constexpr double kLength = 100000;    // a pipe's or a network's length [m]
constexpr double kFlow = 100000;      // a flow, in whichever flow unit is shown
constexpr double kDiameter = 10000;   // a diameter [mm]
constexpr double kPressureMPa = 100;  // a pressure [MPa]
constexpr double kPower = 100000;     // a power [kW]
constexpr double kSpeed = 100000;     // a speed [obr/min] no motor reaches
constexpr double kAngle = 360;        // an angle [°], either side of 0
constexpr double kLiquidTemperatureMin = -50; // a pumped liquid's temperature [°C]
constexpr double kLiquidTemperatureMax = 300;
// A search's tolerance factor of Qw or Hw: 0 would fail every pump.
constexpr double kToleranceMin = 0.01;
constexpr double kToleranceMax = 10;
} // namespace FieldRange

// "Wartość pola „Qs [l/s]” musi leżeć w przedziale od 0 do 10000." ("musi
// być większa od 0 i nie większa niż 10000." when 0 itself is refused; "musi
// być liczbą całkowitą od 1 do 20." for a count), or the field's own words.
QString NumberFieldMessage(const TNumberField& field);
// The typed text's number, when it is one the field can take.
bool ReadNumberField(const QString& text, const TNumberField& field, double& value);
