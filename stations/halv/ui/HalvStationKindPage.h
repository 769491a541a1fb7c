#pragma once
// The first page of the Halv window for a task without a station kind:
// three bold captions, each above a framed picture of that kind of
// station; a press on the caption or its picture chooses the kind.
#include <QWidget>
#include <functional>

class QLabel;

class THalvStationKindPage : public QWidget {
public:
    THalvStationKindPage(std::function<void(int montaz)> choose, QWidget* parent);

    QLabel *LabMontPrzydom, *LabMontSciekowa, *LabMontZKomora;
    QLabel *Image6, *Image4, *Image5;
};

// The picture of a station kind (a TPPS_HalvZad::TMontaz other than mBrak).
QImage StationKindPicture(int montaz);
