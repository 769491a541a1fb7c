#pragma once
// The schematic of a pressure-set installation: the source at its suction
// level, the suction collector, the pumps in a row with their valves, the
// discharge collector with its gauge, the consumer's building and the
// control box. Drawn on the task window's tabs and into the report.
#include <QPainter>
#include <QString>
#include <QVector>

class TZHRZad;

struct TZHRSchematState {
    int Pumps = 3;            // of the chosen set, 3 before a choice
    QVector<bool> Running;    // pumps filled red (simulation only)
    double Hzs = 0;           // the source above (>0) or below (<0) the collector
    bool Simulation = false;  // the control box shows the control kind
    QString Control;          // "Kaskada" or "Falownik"
};

TZHRSchematState ZHRSchematState(TZHRZad& task, bool simulation);
// Origin: the centre of the first pump.
void DrawZHRSchemat(QPainter& p, QPoint origin, const TZHRSchematState& s);
// The area the drawing takes around origin.
QRect ZHRSchematBounds(QPoint origin, const TZHRSchematState& s);

// The Velm schematic: a grid 11 units wide and 6.5 high fitted to a
// rectangle, pumps 7.2/N units apart from x = 1 unit (6 before a choice).
class TZHRVelmRysunek {
public:
    explicit TZHRVelmRysunek(TZHRZad* task) : task_(task) {}

    void SetRect(const QRectF& rect);
    void SetSimulation(bool value) { simulation_ = value; }
    void Draw(QPainter& p) const;
    int PumpCount() const;
    // The converter pump's circle, where the speed gauge goes.
    QRectF GaugeRect() const;
    // Device y where the suction line reaches the source: 90 px above the
    // suction collector for Hzs > 0, 50 px below for Hzs < 0, on it for 0.
    double SourceLevelY() const;
    QPointF At(double x, double y) const;   // grid units to device

private:
    QRectF PumpCircle(int k) const;          // k from 1
    bool Running(int k) const;
    int ConverterPump() const;
    void DrawVelmSource(QPainter& p, const QPen& pipe) const;

    TZHRZad* task_;
    QRectF rect_;
    double unitX_ = 1, unitY_ = 1;
    bool simulation_ = false;
};
