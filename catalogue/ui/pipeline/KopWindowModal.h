#pragma once
// A pipeline embedded in another task, edited in its own window shown
// modally over the program until the user closes it.
class TKopZad;

// Shows the pipeline's window modally, as a window of its own (not a child
// of the main window); the pipeline stays with its task when it closes.
void ShowKopWindowModal(TKopZad& kop);
// The same, with the pipeline's flow set to qm3h [m3/h] first.
void ShowKopWindowModal(TKopZad& kop, double qm3h);
