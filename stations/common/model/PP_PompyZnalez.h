#pragma once
// The station rules of the found-pumps panel, apart from its window: the
// duty flow of a found pump for the station (each of parallel pumps at its
// share of the flow), the colour and weight of its row, and the label of
// the chosen pump.
#include <QString>

class TPP_Zad;
class TPompa;

// The pump's flow for the station [m3/h]: its stored duty flow, or, when
// pumps work in parallel, its duty point at Qw / f (Qw comes back exactly).
double StationDutyFlow(TPP_Zad& task, TPompa& pump);

struct TFoundPumpStyle {
    bool tooSmall = false; // red: below the station's least pump flow
    bool chosen = false;   // bold: the station's chosen pump
};
// The style of found pump index.
TFoundPumpStyle FoundPumpStyle(TPP_Zad& task, int index);

// "Wybrana pompa: <name>", empty when no pump is chosen.
QString ChosenPumpLabel(const TPP_Zad* task);
