#pragma once
// The small rules of the pump card that hold without a window: the short
// pump name, the key lists of applications and constructions, grid
// divisions, the motor-speed check of the unit characteristic
// and the fit of speed or impeller diameter through a wanted point.
#include <QString>
#include <QStringList>

// Longest pump name the card, its drawing label and its reports show.
inline constexpr int PumpNameMaxLength = 30;
QString CutPumpName(const QString& name);

// Texts of the keys of a "/a/b/" list from JVW.INI section (keys without a
// text there are skipped); a list without a leading "/" loses its first key.
QStringList KeyListTexts(const QString& keys, const QString& section);

// Grid divisions after "Dodaj działkę" / "Usuń działkę": one more (less),
// then halved above 11 when even (doubled below 6).
int YCellsAfterAdding(int yCells);
int YCellsAfterRemoving(int yCells);

// Whether a motor of rated speed motorN [rpm] is too far from the curve's
// speed curveN to drive the unit characteristic (more than 15 %).
bool MotorSpeedTooFar(double motorN, double curveN);

// The speed that moves the found point (q1, h1) of the regulation curve to
// the wanted (q, h): n * q / q1, or n * h / h1 when q1 gives no value;
// EMathError when neither does.
double FitSpeed(double n, double q, double h, double q1, double h1);
// The same for the impeller diameter: sqrt(ratio * d2^2).
double FitDiameter(double d2, double q, double h, double q1, double h1);
