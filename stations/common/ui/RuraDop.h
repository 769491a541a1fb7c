#pragma once
// The draggable inflow pipe stub of the element-tank station windows: a
// short bar around the tank plan, turned in steps of 5 degrees by the mouse.
// Angles are counter-clockwise on the screen from the direction to the right.
#include <QColor>
#include <QPolygonF>
#include <QRect>
#include <functional>

class QPainter;

class TRuraDop {
public:
    // The plan's paint box lies this far inside the panel that hosts it.
    static constexpr int PlanOffsetX = 8, PlanOffsetY = 29;

    TRuraDop(int r, int size, double cx, double cy);

    double GetAngleRad() const;
    // Snaps to a multiple of 5 (halfway to the even quotient); a change
    // first lets the host repaint where the stubs lie now.
    void SetAngle(double a);
    void Draw(QPainter& p) const;
    // The stub's rectangle on the hosting panel, with 5 pixels of margin.
    QRect GetBounds() const;
    // Whether a point of the plan lies on the stub's ring within 5.5
    // degrees of it; remembers the point's direction in MouseAngle.
    bool HitTest(const QPointF& planPoint);
    QPolygonF Polygon() const;

    double Angle = 0;
    double CX, CY;
    double MouseAngle = 0;
    int R;
    int Size;
    QColor Colour = Qt::blue;
    int HalfWidth = 10;
    int Length = 30;
    std::function<void()> BeforeChange;
};

// The task keeps the stub's angle; the window's edit shows 360 minus it.
int InflowAngleShown(int storedAngle);
// An angle typed into the edit as the task stores it (a multiple of 5).
int InflowAngleStored(double typed);
