#pragma once
// The data sheet of one motor, printed from the motor card that shows it:
// the nameplate data, the load curves and the dimension drawing under the
// maker's logo, the maker's address at the foot of the page.
#include "RaportPustyU.h"

#include <QPointer>

class TMotorForm;
class TMotorElektr;
class TQRLabel;
class TQRMemo;
class TQZXPaintBox;

class TRaportMotoru : public TRaportPusty {
    Q_OBJECT
public:
    explicit TRaportMotoru(TMotorForm* card);

    QString GetProducentIdent() const override;
    QString GetBaseType() const override { return QStringLiteral("MOTORS"); }
    QWidget* GetPreviewOwner() const override;
    void RaportMotoruNeedData(bool& moreData);

    TQRLabel* labTypSilnikaV;
    TQRLabel* labPznV;
    TQRLabel* labUZn;
    TQRLabel* labPradZnam;
    TQRLabel* labCosFi;
    TQRLabel* labSprawn;
    TQRLabel* labObrotyN;
    TQRLabel* labIP;
    TQRLabel* labKlasa;
    TQRLabel* labMoment;
    TQRLabel* labMasa;
    TQRLabel* labFreq;
    TQZXPaintBox* paintCharakt;
    TQZXPaintBox* paintRys;
    TQRMemo* memAdres;

private:
    TMotorElektr* Motor() const;

    QPointer<TMotorForm> card_;
    bool dataGiven_ = false;
};
