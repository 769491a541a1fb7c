#pragma once
// A station task whose discharge loss fails on demand, for the tests of
// what a failed calculation leaves behind.
#include "Exception.h"

template <class Task>
class TFailingHead : public Task {
public:
    bool failHead = false;

    double GetHst() override
    {
        if (failHead)
            throw EZeroDivide(QStringLiteral("Dzielenie przez zero"));
        return Task::GetHst();
    }
};
