#pragma once
// Tab "Dane" of the Velm set: the set's drawing in its rectangle with the
// buttons, edits, the two manometers and the dimension line of Hzt placed
// around it; the suction side moves up or down with the source as Hzs
// changes.
#include "ZHRDaneTab.h"

class TLine;
class TManometr;
class TWymiarLiniowy;

// Where the Velm drawing goes in a paint box of that rectangle.
QRectF VelmDrawingRect(const QRect& box);

class TZHRVelmDaneTab : public TZHRDaneTab {
    Q_OBJECT
public:
    explicit TZHRVelmDaneTab(TZHRZadForm* form);

    TManometr* PksManometr;
    TManometr* PktManometr;
    TLine* PksLinia;   // from the Pks manometer to the suction line
    TLine* PktLinia;   // from the discharge collector to the Pkt manometer
    TWymiarLiniowy* WymiarHzt;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void HeightsChanged() override { Place(); }

private:
    void Place();
    void PlaceSuctionSide(int level);
    void PlaceDischargeSide(int collector, int top, int zero);
    void PlaceButtonRows();
};
