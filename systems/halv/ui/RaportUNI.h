#pragma once
// The printed report of a Halv universal pump system: the station's
// required data, its actual duty and the losses of the delivery line, then
// a column for every pump unit (up to ten, in two bands of five). Flows in
// m3/h whatever the user's unit.
#include "PodgladRaportU.h"  // completes the preview RaportPustyU.h points to
#include "RaportPustyU.h"

#include <QPointer>
#include <QStringList>
#include <array>

class TPPZ_HalvZad;
class TQRBand;
class TQRTable;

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
    // Per band, the legend and the columns of its five units.
    std::array<TQRTable*, 2> PumpTables{};
    // Per unit, the lines of its column: its heading, then its pump's values.
    std::array<QStringList, 10> PumpLines;

private:
    void BuildTitle();
    void BuildData();
    void BuildPumpBand(TQRBand* band, int first);
    // The lines of the units the task has; the second band with a sixth.
    void FillPumpMemos();
    // The band's table from the lines of its shown units, the band as tall.
    void FillBand(int index);
    // The first unit's column always prints, the others when the task has them.
    bool UnitShown(int k) const;

    QPointer<TPPZ_HalvZad> zad_;
    QWidget* window_;
    bool more_ = true;  // one record per generation
};
