#pragma once
// The discharge pipeline's own window ("OPORY") shown at the station's
// flow: modally over a station window, or as a task window beside it.
#include <QString>

class QWidget;
class TFormSaver;
class TKopZad;
class TZadForm;

struct TPipelineWindowSetup {
    // The key the window keeps its place under, below parentSaver; empty
    // leaves the window's saver as it is.
    QString saverKey;
    TFormSaver* parentSaver = nullptr;
    // Lets the user change the liquid in the window.
    bool liquidEditing = false;
    // The window's caption; empty leaves the window's own.
    QString caption;
    // Which pipeline of which task the window shows, told after the
    // window's own caption (unless caption is given).
    QString whose;
};

// Captions a pipeline's window with its own caption followed by whose:
// which pipeline of which task it shows.
void NamePipelineWindow(TZadForm& form, const QString& whose);

// Sets the pipeline's flow to qm3h [m3/h] without telling its holder, shows
// the window until the user closes it and keeps its place. True when the
// pipeline's head loss changed (at 5 decimals).
bool ShowPipelineWindow(TKopZad& kop, double qm3h, const TPipelineWindowSetup& setup);

// Sets the pipeline's flow as ShowPipelineWindow does and shows its window
// as a task window beside anchor (an MDI child of the main window when
// anchor is one), or brings the one open forward; anchor stays usable. What
// the user changes there reaches the pipeline's holder through the
// pipeline's change handler. The window, nullptr when the pipeline has none.
TZadForm* OpenPipelineWindow(QWidget* anchor, TKopZad& kop, double qm3h, const TPipelineWindowSetup& setup);
