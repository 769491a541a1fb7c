#pragma once
// A node of the Halv universal system: W1, W2 of a unit, W3 to W5 of the
// common delivery line.
#include "ZadComponent.h"

#include <QPointer>

class TSchemaLabels;

class QPainter;

class TWezel : public TZadComponent {
    Q_OBJECT
    Q_PROPERTY(QString Nazwa MEMBER Nazwa)
    Q_PROPERTY(double Rz_wezla MEMBER Rz_wezla)
    Q_PROPERTY(double Rz_ter MEMBER Rz_ter)
public:
    Q_INVOKABLE explicit TWezel(TComponent* AOwner = nullptr);
    ~TWezel() override;

    // Height of the energy line at the actual flows [m]; its pressure head.
    double Head() const;
    double Pressure() const { return Head() - Rz_wezla; }
    // The energy line at the station flow q [m3/h] of the node chart.
    double HeadCurveAt(double q) const;

    void Draw(QPainter& painter, TSchemaLabels& labels, int x, int y, const QString& label) const;

    QString Nazwa;
    double Rz_wezla = 0;  // elevation of the node [m]
    double Rz_ter = 0;    // elevation of the terrain [m]
    bool Selected = false;
    QPointer<QObject> ChartWindow;
};
