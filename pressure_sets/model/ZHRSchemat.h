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

// Where the parts of the schematic stand around its origin, the centre of
// the first pump. Pump k stands 30 px right of pump k - 1; its suction
// branch leaves its pipe below the lower valve and runs left to the
// suction collector, each further pump's branch 10 px higher and reaching
// 20 px further left, so that the collector rises to the left from the
// first pump's branch to the last one's, where the pipe to the source
// leaves it.
struct TZHRSchematPlaces {
    QPoint Origin;
    int Pumps = 3;
    int Discharge = 0;      // y of the discharge collector
    QPoint SuctionEnd;      // the suction collector's far end
    int SourcePipeX = 0;    // x of the pipe up or down to the source
    QRect Source;           // the source at its level
    QRect SourceRange;      // where the source may stand, whatever Hzs
    QRect Kolektor;         // the caption "Kolektor"
    QRect Gauge;            // the discharge manometer
    QRect Building;         // the consumer's building
    QRect ControlBox;

    int PumpX(int k) const;
    int BranchY(int k) const;      // the level of pump k's suction branch
    int BranchEndX(int k) const;   // where it meets the collector
    int PumpRowMiddle() const;
    int Lowest() const;            // the lowest line of the pumps' side
    QRect Bounds() const;          // the area the drawing takes
};

TZHRSchematPlaces ZHRSchematPlaces(QPoint origin, const TZHRSchematState& s);
// origin, moved right as far as needed for the source to stand room px
// or more from the left edge.
QPoint ZHRSchematOrigin(QPoint origin, const TZHRSchematState& s, int room);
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
