#pragma once
// One component stream read from the input: a component (freed at once) or
// an Exception is an answer; anything else is a finding.
#include "ComponentStream.h"

#include <QIODevice>

inline void ReadFuzzComponent(QIODevice& device)
{
    try {
        delete ReadComponent(device);
    } catch (const Exception&) {
    }
}
