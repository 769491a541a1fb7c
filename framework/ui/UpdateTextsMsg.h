#pragma once
// The message that asks a window to take its texts from the language table
// again; windows that show language texts answer it with 1.
#include "MessageEvent.h"

constexpr int WM_UPDATETEXTS = 1030; // WM_USER + 6

// Whether e is WM_UPDATETEXTS; when it is, runs updateTexts and answers 1.
template <class F>
bool HandleUpdateTexts(QEvent* e, F updateTexts)
{
    if (e->type() != TMessageEvent::TypeOf(WM_UPDATETEXTS))
        return false;
    updateTexts();
    static_cast<TMessageEvent*>(e)->Result = 1;
    return true;
}
