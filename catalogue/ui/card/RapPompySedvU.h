#pragma once
// The two-page order sheet of a pump of the maker "SEDRN": page one with
// the curves, the drawing and the technical requirements to fill in by
// hand, page two with the customer, the wanted duty point, the pump and its
// motor ("b/d" where the data has nothing).
#include "RaportPustyU.h"
#include "ReportRows.h"

#include <QPointer>
#include <memory>

class TFormPompy;
class TQRLabel;
class TQRMemo;
class TQZXPaintBox;

class TRaportPompySedrn : public TRaportPusty {
    Q_OBJECT
public:
    explicit TRaportPompySedrn(TFormPompy* card);

    void OpenPicturesTable(TTable*& table, bool& ownsTable) override;
    QWidget* GetPreviewOwner() const override;
    void Prepare() override;
    void RaportPompySedrnNeedData(bool& moreData);

    TQRBand* Strona1MainBand;
    TQRBand* PageFootBand;
    TQRBand* Strona2Band;
    TQZXPaintBox* CharPBox;
    TQZXPaintBox* RysPompyPBox;
    TQRLabel* NazwaPompyLab;
    TQRLabel* NazwaPompy2Lab;
    QList<TQRLabel*> StopkaLabels;
    QList<TQRLabel*> WymaganeLabels; // captions, values, units and the note of Qw and Hw
    TQRLabel* LabQw;
    TQRLabel* LabHw;
    TQRMemo* NotaMemo;
    TQRLabel* QRLabQn;
    TQRLabel* QRLabHn;
    TQRLabel* QRLabNn;
    TQRLabel* QRLabPn;
    TQRLabel* QRLabMasa;
    TQRLabel* LabMTyp;
    TQRLabel* LabMPzn;
    TQRLabel* LabMNzn;
    TQRLabel* LabMNap;
    TQRLabel* LabMPrad;
    TQRLabel* LabMCosF;
    TQRLabel* LabMSprawn;
    std::unique_ptr<TReportList> QRMemoZastos; // the applications

private:
    void CreatePage1();
    void CreatePage2();
    void CreateWanted(int top);
    void CreatePumpAndMotor(int top);
    void FillFromCard();

    QPointer<TFormPompy> card_;
    bool dataGiven_ = false;
};
