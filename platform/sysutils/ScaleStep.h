#pragma once
// Round axis steps, shared by the diagrams of the catalogue and the charts.

// 10^exponent by repeated multiplication (exact for the usual exponents).
double PowerOf10(int exponent);
// A round step (2, 4, 5, 8 or 10 times a power of ten) that divides range
// into about count parts, and the decimals to print it with.
double CalcScaleStep(int count, int& decimals, double range);
