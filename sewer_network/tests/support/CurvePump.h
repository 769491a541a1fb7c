#pragma once
// A pump for the network tests without any maker's database: its curve is
// the parabola H = H0 (1 - (Q / QMax)^2) on 11 points (spline kind), its
// power P = P0 + P1 Q. It clones and streams itself (class TCurvePompa),
// so a station keeps and saves its copies as it does catalogue pumps.
#include "pump/Pompa.h"

class TCurvePompa : public TPompa {
    Q_OBJECT
    Q_PROPERTY(QString Nazwa READ GetNazwa WRITE SetNazwaText)
    Q_PROPERTY(double H0 MEMBER H0)
    Q_PROPERTY(double QMax MEMBER QMax)
    Q_PROPERTY(bool NoCurve MEMBER NoCurve)
public:
    Q_INVOKABLE explicit TCurvePompa(TComponent* owner = nullptr);

    QString GetNazwa() const override { return nazwa_; }
    void SetNazwaText(const QString& name) { nazwa_ = name; }
    TPompa* Clone() const override;
    void Loaded() override;
    // Builds the curve from H0 and QMax (none with NoCurve).
    void MakeCurve();

    double H0 = 20, QMax = 40;
    bool NoCurve = false;

private:
    QString nazwa_;
};

// A pump with a curve, or without one.
TCurvePompa* MakeCurvePump(const QString& name, double h0, double qMax, bool noCurve = false);
