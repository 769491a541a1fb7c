#pragma once
// The discharge pipeline's own window ("OPORY") shown modally over a
// station window at the station's flow.
#include <QString>

class TFormSaver;
class TKopZad;

struct TPipelineWindowSetup {
    // The key the window keeps its place under, below parentSaver; empty
    // leaves the window's saver as it is.
    QString saverKey;
    TFormSaver* parentSaver = nullptr;
    // Lets the user change the liquid in the window.
    bool liquidEditing = false;
    // The window's caption; empty leaves the window's own.
    QString caption;
};

// Sets the pipeline's flow to qm3h [m3/h] without telling its holder, shows
// the window until the user closes it and keeps its place. True when the
// pipeline's head loss changed (at 5 decimals).
bool ShowPipelineWindow(TKopZad& kop, double qm3h, const TPipelineWindowSetup& setup);
