#pragma once
// The printed report of a Halv universal pump system: the station's
// required data, its actual duty and the losses of the delivery line, then
// a column for every pump unit (up to ten, in two bands of five). Flows in
// m3/h whatever the user's unit.
#include "PodgladRaportU.h"  // completes the preview RaportPustyU.h points to
#include "RaportPustyU.h"

#include <QPointer>
#include <array>

class TPPZ_HalvZad;
class TQRBand;
class TQRMemo;

class TRaportUNI : public TRaportPusty {
    Q_OBJECT
public:
    // task may be nullptr: the fixed texts only.
    TRaportUNI(TPPZ_HalvZad* task, QWidget* window, QObject* owner = nullptr);

    QString GetProducentIdent() const override { return QStringLiteral("HALV"); }
    QWidget* GetPreviewOwner() const override { return window_; }

    TQRBand* Wymagane;
    TQRBand* Rzeczywiste;
    TQRBand* PompyBand1;
    TQRBand* PompyBand2;
    std::array<TQRMemo*, 10> PumpMemos{};

private:
    void BuildData();
    void BuildPumpBand(TQRBand* band, int first);
    // The memos of the units the task has; the second band with a sixth.
    void FillPumpMemos();

    QPointer<TPPZ_HalvZad> zad_;
    QWidget* window_;
    bool more_ = true;  // one record per generation
};
