#include "ScaleStep.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// ln 10 cut after seven decimals: axis steps of stored diagrams were chosen
// with it, and (10, 100) giving a step of 10 relies on it.
constexpr double kTruncatedLn10 = 2.3025851;

// Beyond this the power of ten is 0 or infinite anyway; bounds the loop.
constexpr int kMaxPower10 = 400;

} // namespace

double PowerOf10(int exponent)
{
    const int n = std::abs(std::clamp(exponent, -kMaxPower10, kMaxPower10));
    double p = 1.0;
    for (int i = 0; i < n; ++i)
        p *= 10.0;
    return exponent < 0 ? 1.0 / p : p;
}

double CalcScaleStep(int count, int& decimals, double range)
{
    const double r = range == 0 ? 0.1 : range;
    const double raw = r / count;
    const double c = std::log(raw) / kTruncatedLn10;
    if (!std::isfinite(c)) { // negative range or no parts: nothing round to offer
        decimals = 0;
        return raw;
    }
    int e;
    double f;
    if (c >= 0) {
        decimals = 0;
        e = int(std::trunc(c));
        f = c - std::trunc(c);
    } else {
        const int k = int(std::trunc(c));
        decimals = 1 - k;
        e = k - 1;
        f = 1 + c - k;
    }
    const double mantissa = std::pow(10.0, f);
    double factor = 10;
    for (double candidate : {2.0, 4.0, 5.0, 8.0}) {
        if (mantissa <= candidate) {
            factor = candidate;
            break;
        }
    }
    return factor * PowerOf10(e);
}
