#pragma once
// A tank of the Halv universal system: its label and water level. The
// schematic also gives every unit row a tank symbol of its own.
#include "ZadComponent.h"

#include <QPointer>

class TSchemaLabels;

class QPainter;

class TZbiornik : public TZadComponent {
    Q_OBJECT
    Q_PROPERTY(QString Nazwa MEMBER Nazwa)
    Q_PROPERTY(double RzLu MEMBER RzLu)
public:
    Q_INVOKABLE explicit TZbiornik(TComponent* AOwner = nullptr);
    // The chart window goes with the tank.
    ~TZbiornik() override;

    // A tank writes no children: its chart window never reaches a file.
    bool IsStreamedChild(TComponent*) const override { return false; }
    // The symbol at (x, y) with label text above it.
    void Draw(QPainter& painter, TSchemaLabels& labels, int x, int y, const QString& label) const;

    QString Nazwa;
    double RzLu = 0;  // elevation of the water level [m]
    bool Selected = false;
    QPointer<QObject> ChartWindow;
};
