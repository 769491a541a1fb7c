#pragma once
// A small seeded generator (splitmix64). The standard distributions are not
// the same on every library, and the sample data must come out byte for byte
// the same wherever it is generated.
#include <QtGlobal>

class Rng {
public:
    explicit Rng(quint64 seed) : state_(seed) {}

    quint64 next()
    {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [a, b).
    double uniform(double a, double b) { return a + (b - a) * double(next() >> 11) / double(1ull << 53); }

    // Uniform integer in [a, b].
    int range(int a, int b) { return a + int(next() % quint64(b - a + 1)); }

    bool chance(double p) { return uniform(0.0, 1.0) < p; }

private:
    quint64 state_;
};
