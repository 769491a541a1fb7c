#pragma once
// What an open pump card shows of its pump's duty and working point.
#include <QStringList>

class TFormPompy;

// The required and working point, deviations, power, efficiency and NPSH of
// the card's "Parametry" ("-" for a label the card hides).
QStringList CardPointShown(TFormPompy* card);
