#pragma once
// The general data sheet of one pump, filled from the pump card that shows
// it: nominal data or the duty point, the curves, the drawing, the
// applications and the motor.
#include "RaportPustyU.h"
#include "ReportRows.h"

#include <QPointer>
#include <memory>

class QPainter;
class TFormPompy;
class TQRLabel;
class TQZXPaintBox;

class TRaportPompy : public TRaportPusty {
    Q_OBJECT
public:
    explicit TRaportPompy(TFormPompy* card);
    ~TRaportPompy() override;

    // The pump database's picture table heads the report; it stays the database's.
    void OpenPicturesTable(TTable*& table, bool& ownsTable) override;
    QWidget* GetPreviewOwner() const override;
    void Prepare() override;

    void QRLabelFormPompaNeedData(bool& moreData);
    static int LiveCount();

    TQRLabel* ltytul;
    TQRBand* TitleBand1;
    TQRBand* DetailBand1;
    TQRBand* DetailBand2;
    TQRBand* BandPompa;
    QList<TQRLabel*> AdresLabels;
    TQRLabel* LabQn;
    TQRLabel* LabQnJedn;
    TQRLabel* LabHn;
    TQRLabel* LabPn;
    TQRLabel* LabN;
    TQRLabel* LabMasa;
    TQRLabel* QRLabIndex;
    TQZXPaintBox* QZXPaintBox1;
    TQZXPaintBox* QZXPaintBox3;
    TQZXPaintBox* QZXPaintBox2;
    TQRLabel* LabQw;
    TQRLabel* LabQwJedn;
    TQRLabel* LabHw;
    TQRLabel* LabQr;
    TQRLabel* LabQrJedn;
    TQRLabel* LabHr;
    TQRLabel* LabP2r;
    TQRLabel* LabP1r;
    TQRLabel* LabEtar;
    std::unique_ptr<TReportList> QRMZastosowania; // the applications
    TQRLabel* LabMTyp;
    TQRLabel* LabMPzn;
    TQRLabel* LabMNzn;
    TQRLabel* LabMNap;
    TQRLabel* LabMPrad;
    TQRLabel* LabMCosF;
    TQRLabel* LabMSprawn;

private:
    void CreateBands();
    void CreateNominalBand();
    void CreateDutyBand();
    void CreatePumpBand();
    void FillFromCard();

    QPointer<TFormPompy> card_;
    bool dataGiven_ = false;
};

// Paints the card's characteristic diagram and current drawing into report boxes.
void PrintCardDiagramBox(TFormPompy* card, const QRect& rect, QPainter& canvas, bool trimEdges);
void PrintCardDrawingBox(TFormPompy* card, const QRect& rect, QPainter& canvas);
// Up to six lines of the maker's section "Address" (its contact data).
QStringList MakerAddressLines(const TFormPompy* card);
