#pragma once
// Small routines every station module shares: extremes of a list, lenient
// number reading, the "really changed" test of the station edits, the angle
// test that grabs inflow pipes, and the producer picture path.
#include <QString>
#include <initializer_list>

// The largest value ("greater than"); minus infinity for an empty list.
double MaxExtended(std::initializer_list<double> values);
// The smallest value ("less than"); plus infinity for an empty list.
double MinExtended(std::initializer_list<double> values);

// The text as a number, a point or a comma for the decimal separator
// (blanks around it allowed); 0 for anything that is not a number. Never
// raises.
double StrToFloatZero(const QString& s);

// Whether A and B differ at the given number of decimals (at most 12); once
// changed is true it stays true without comparing.
bool CheckChanged(int digits, bool& changed, double a, double b);
// Whether a value a user typed differs from the held one: any difference a
// user can type, in any unit, and not the last bits a unit's conversion
// there and back leaves.
bool DiffersFromHeld(double typed, double held);

// Whether Angle lies strictly within Tol degrees of Centre, across the
// 0/360 seam where that is shorter.
bool IsAngleWithin(double angle, double centre, double tol);

// "<maker folder>/img/<fileName>" when the maker exists and that file does;
// otherwise the program's picture folder followed by fileName.
QString GetProducerImgPath(const QString& fileName, const QString& producerKey);

// A maker's own file (a tank catalogue): "<maker folder>/<fileName>" when the
// maker exists and that file does; otherwise the one beside the program.
QString GetProducerFilePath(const QString& fileName, const QString& producerKey);
