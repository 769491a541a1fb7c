#pragma once
// A pipeline embedded in another task, edited in its own window shown
// modally over the program until the user closes it.
class TKopZad;

// Sets the pipeline's flow to qm3h [m3/h] and shows its window modally;
// the pipeline stays with its task when the window closes.
void ShowKopWindowModal(TKopZad& kop, double qm3h);
