#pragma once
// "Monitor" and "Oscyloskop": recorders of the simulation. Both draw into an
// off-screen picture, adding only the segments since the last snapshot they
// drew; a new day (or a resize) draws everything again. The oscilloscope's
// marker of the newest point is painted over the picture.
#include "VuxFormU.h"
#include "ZHRZad.h"

#include <QImage>
#include <QPointer>
#include <QVector>

class QCheckBox;
class QGridLayout;
class QLabel;
struct TZHRZadSymSnapshot;

// An off-screen recorder: the picture, what it holds and how to extend it.
class TZHRRecorderView : public QWidget {
    Q_OBJECT
public:
    explicit TZHRRecorderView(QWidget* parent);

    void Bind(TZHRZad* task) { task_ = task; }
    TZHRZad* Task() const { return task_; }
    // Adds the segments up to the newest snapshot (all of them after a
    // new start or a resize); repaints.
    void Extend();
    // Forgets the picture: the next Extend draws from the first snapshot.
    void Clear();
    // The recorder as it stands, as an SVG file.
    void SaveSvg(const QString& fileName);
    int Drawn() const { return drawn_; }

protected:
    // Grid and scales for a fresh picture.
    virtual void DrawGrid(QPainter& p, QSize size) = 0;
    // From snapshot i - 1 to snapshot i (i = 0: the first point alone).
    virtual void DrawStep(QPainter& p, QSize size, int i) = 0;
    // Painted over the picture at every paint.
    virtual void DrawOverlay(QPainter&, QSize) {}
    const std::vector<TZHRZadSymSnapshot>* Snapshots() const;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void DrawAll(QPainter& p, QSize size, int upTo);

    QPointer<TZHRZad> task_;
    QImage picture_;
    int drawn_ = 0;        // snapshots drawn
    int generation_ = -1;  // of the day drawn
};

class TZHRMonitorView : public TZHRRecorderView {
    Q_OBJECT
public:
    TZHRMonitorView(QWidget* parent, const QVector<QCheckBox*>& boxes);

    // Full scales: pressure [m of head], head [m], flow [m3/h], power [kW].
    double PressureScale = 1, HeadScale = 1, FlowScale = 1, PowerScale = 1;

protected:
    void DrawGrid(QPainter& p, QSize size) override;
    void DrawStep(QPainter& p, QSize size, int i) override;

private:
    int PumpCount() const;
    double Y(QSize size, double value, double full) const;
    double X(QSize size, double t) const;

    QVector<QCheckBox*> boxes_;
};

class TZHROscView : public TZHRRecorderView {
    Q_OBJECT
public:
    using TZHRRecorderView::TZHRRecorderView;

    double QScale = 1, HScale = 1;
    int Divisions = 10;   // grid cells each way
    // The newest point's circle.
    static constexpr int kMarkerRadius = 4, kMarkerPen = 3; // px

protected:
    void DrawGrid(QPainter& p, QSize size) override;
    void DrawStep(QPainter& p, QSize size, int i) override;
    void DrawOverlay(QPainter& p, QSize size) override;

private:
    QPointF At(QSize size, double q, double h) const;
};

// The oscilloscope's panel: the paint box with its scale texts on the grid
// lines (flows below it, heads at its left) and the axis captions.
class TZHROscPanel : public QWidget {
    Q_OBJECT
public:
    explicit TZHROscPanel(QWidget* parent);

    // One text per grid line from 0, for each axis.
    void SetScaleTexts(const QStringList& q, const QStringList& h);
    void PaintScales(QPainter& p) const;

    TZHROscView* View;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void FitMargins();

    QStringList qTexts_, hTexts_;
};

class TZHRMonitorForm : public TVuxForm {
    Q_OBJECT
public:
    explicit TZHRMonitorForm(QWidget* owner);

    void Bind(TZHRZad* task);
    // Sets the scales and the boxes when a day starts, then extends.
    void RefreshView() override;
    void Clear();
    // The check boxes in that many columns, read down each (one at first):
    // a monitor set into a window of other panes is lower in two.
    void SetBoxColumns(int columns);

    TZHRMonitorView* View;
    QVector<QCheckBox*> Boxes;   // in the order of the recorded quantities
    QLabel* PressureStep;
    QLabel* HeadStep;
    QLabel* FlowStep;
    QLabel* PowerStep;
    QLabel* UnitStep; // efficiency and speed: 0..1

private:
    void SetScales();

    QGridLayout* boxGrid_;
    QPointer<TZHRZad> task_;
    int scaledGeneration_ = -1;
};

class TZHROscForm : public TVuxForm {
    Q_OBJECT
public:
    explicit TZHROscForm(QWidget* owner);

    void Bind(TZHRZad* task);
    void RefreshView() override;
    void Clear();
    // Grid cells each way, and as many scale steps.
    void SetDivisions(int n);

    TZHROscPanel* Panel;
    TZHROscView* View;

private:
    void FollowTrace();
    void SetScales();

    QPointer<TZHRZad> task_;
    // The highest flow and head of the trace so far.
    double traceQ_ = 0, traceH_ = 0;
    size_t traceRead_ = 0;
    int traceGeneration_ = -1;
};

// Index of each recorded quantity's check box.
enum TZHRMonitorBox {
    mbLiczbaPomp, mbPks, mbHs, mbPkt, mbHt, mbHw, mbQw, mbPd, mbPg, mbQr, mbPtr, mbEta, mbP, mbSpeed, mbCount
};
