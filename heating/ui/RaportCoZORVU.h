#pragma once
// The report of the central-heating task: the data with a picture of the
// window's "Dane" tab, the installation with the circuit drawing, the heat
// demand, the required parameters and, when a pump is chosen in the
// window's results, the pump and its working parameters. Values are those
// the window last showed.
#include "PodgladRaportU.h"
#include "RaportPustyU.h"

#include <QImage>
#include <QPointer>

class TCoZorvMForm;
class TQRBand;

class TRaportCoZORV : public TRaportPusty {
    Q_OBJECT
public:
    // The owner is the central-heating window the report reads.
    explicit TRaportCoZORV(QObject* owner = nullptr);

    QString GetProducentIdent() const override { return QStringLiteral("ZORV"); }

    // Filled with the record: the "Dane" tab on white, the circuit.
    QImage DanePicture;
    QImage UkladPicture;

    TQRBand* Dane;
    TQRBand* Uklad;
    TQRBand* Moc;
    TQRBand* Wymagane;
    TQRBand* Pompa;
    TQRBand* Rzeczywiste;

private:
    void BuildTitle();
    void BuildDane();
    void BuildUklad();
    void BuildMoc();
    void BuildWymagane();
    void BuildPompa();
    void FillRecord();

    QPointer<TCoZorvMForm> form_;
    bool recordGiven_ = false;  // the one record of a generation
};
