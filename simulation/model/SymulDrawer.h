#pragma once
// The strip chart of a simulation's history: time runs left to right over a
// fixed window, every quantity is a coloured polyline mapped through its own
// value range onto a band of the height. It draws on any QPainter, either
// the segments added since the last call (while a run goes on) or the whole
// history (on paint). Two callbacks give a node's time and a quantity's
// value, so the drawer knows neither the simulator nor its records.
#include "Component.h"
#include "ZadSymulator.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <functional>

class QPainter;

// A value interval and the fractions of the height (0 bottom, 1 top) that
// its ends map onto.
class TSymulRange : public TComponent {
    Q_OBJECT
    Q_PROPERTY(double ValMin MEMBER ValMin)
    Q_PROPERTY(double ValMax MEMBER ValMax)
    Q_PROPERTY(double PartMin MEMBER PartMin)
    Q_PROPERTY(double PartMax MEMBER PartMax)
public:
    Q_INVOKABLE explicit TSymulRange(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

    void SetValMin(double v) { ValMin = v; }
    void SetValMax(double v) { ValMax = v; }
    void SetPartMin(double v) { PartMin = v; }
    void SetPartMax(double v) { PartMax = v; }
    // The height fraction of v, extrapolated outside the interval.
    double PartOf(double v) const;

    double ValMin = 0, ValMax = 0, PartMin = 0, PartMax = 0;
};

class TSymulDrawerValue;
using TSymulGetValueEvent = std::function<void(TSymulDrawerValue* sender, TZadSymulNode* node, double& value)>;

// One plotted quantity.
class TSymulDrawerValue : public TComponent {
    Q_OBJECT
public:
    explicit TSymulDrawerValue(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

    void SetVisible(bool value) { Visible = value; }
    void SetColor(const QColor& value) { Color = value; }
    // Not owned by the value.
    void SetRange(TSymulRange* value) { Range = value; }
    // 0 without a callback.
    double ValueAt(TZadSymulNode* node);

    bool Visible = true;
    QColor Color = Qt::black;
    TSymulGetValueEvent OnGetValue;
    TSymulRange* Range = nullptr;
};

class TSymulDrawer;
using TSymulGetTimeEvent = std::function<void(TSymulDrawer* sender, TZadSymulNode* node, double& time)>;

class TSymulDrawer : public TComponent {
    Q_OBJECT
public:
    explicit TSymulDrawer(TComponent* AOwner = nullptr);
    ~TSymulDrawer() override;

    // The drawer owns what it is given; one destroyed elsewhere leaves its list.
    void AddRange(TSymulRange* range);
    void AddValue(TSymulDrawerValue* value);
    void ClearRanges();
    void ClearValues();
    int RangeCount() const { return int(Ranges.size()); }
    int ValueCount() const { return int(DrawValues.size()); }
    TSymulDrawerValue* GetValue(int index) const { return DrawValues.at(index); }

    void SetCanvas(QPainter* canvas) { Canvas = canvas; }
    void SetHistory(const TZadSymulHistory* history) { History = history; }
    // Left, Top, Right, Bottom in pixels.
    void SetRect(const QRect& rect) { Rect = rect; }
    void SetTimeMin(double t) { TimeMin = t; }
    void SetTimeMax(double t) { TimeMax = t; }

    // The next incremental call starts from the first node again.
    void ResetPosition();
    void DrawAll();
    // Every segment from the current position to the last node.
    void DrawFrom();

    TSymulGetTimeEvent OnGetTime;

private:
    bool First();
    bool NextSegment();
    double TimeOf(TZadSymulNode* node, double start);
    void DrawSegment();
    int YOf(TSymulDrawerValue* value, TZadSymulNode* node);

    QList<TSymulRange*> Ranges;
    QList<TSymulDrawerValue*> DrawValues;
    QPainter* Canvas = nullptr;
    const TZadSymulHistory* History = nullptr;
    double TimeMax = 0, TimeMin = 0;
    TZadSymulNode* SegStart = nullptr;
    TZadSymulNode* SegEnd = nullptr;
    QRect Rect;
    double SegStartTime = 0, SegEndTime = 0;
    int SegStartX = 0, SegEndX = 0;
};

// The chart's grid: 11 grey lines across the width at tenths of the height,
// so that ranges are naturally set up in tenths.
void DrawSymulGrid(QPainter& canvas, const QRect& rect);
