#pragma once
// The printed report of a Halv station: the station's and the tank's data,
// the control cabinet, the chosen pump's nominal, required and actual
// parameters for one to three pumps, and the station picture with its
// elevations. Flows in the user's flow unit.
#include "PodgladRaportU.h"
#include "RaportPustyU.h"

class QWidget;
class TPPS_HalvZad;
class TQRLabel;

class TPPS_HalvRap : public TRaportPusty {
    Q_OBJECT
public:
    // The task's window owns the preview; window may be nullptr.
    TPPS_HalvRap(TPPS_HalvZad& task, QWidget* window, QObject* owner = nullptr);

    QString GetProducentIdent() const override { return QStringLiteral("HALV"); }
    QWidget* GetPreviewOwner() const override { return window_; }

    TQRBand* TytulZbiornika;
    TQRBand* ChildBandPompa;
    TQRBand* QRChildBandZbiornik;

private:
    TQRLabel* Text(TQRBand* band, int x, int y, const QString& text, int pt = 8, bool bold = false);
    // A row of caption, value (right-aligned, ending at valueRight) and unit.
    void Row(TQRBand* band, int x, int y, const QString& caption, std::function<QString()> value,
             const QString& unit, int valueRight, int unitX);
    void BuildHeader();
    void BuildData();
    void BuildPump();
    void BuildPicture();

    TPPS_HalvZad& task_;
    QWidget* window_;
};
