#pragma once
// The report of the universal pump system: the data of both sides, the
// derived heads and NPSH, the pump shown by the window (when there is one)
// and the suction chart, the head chart and the Ancona diagram.
#include "PodgladRaportU.h"
#include "RaportPustyU.h"

#include <QPointer>

class TQRBand;
class TUNIZadForm;

class TRaportUNIZad : public TRaportPusty {
    Q_OBJECT
public:
    explicit TRaportUNIZad(QObject* owner = nullptr);

    QPointer<TUNIZadForm> Form;

    TQRBand* Dane;
    TQRBand* Pompa;
    TQRBand* Wykresy;

private:
    void BuildTitle();
    void BuildDane();
    void BuildPompa();
    void BuildWykresy();

    bool recordGiven_ = false;  // the one record of a generation
};
