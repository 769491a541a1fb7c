#include "ZHRSchemat.h"

#include "ZestCharData.h"
#include "ZHRPompa.h"
#include "ZHRZad.h"

#include <algorithm>

namespace {

constexpr int kPumpPitch = 30;     // px between pumps
constexpr int kPumpRadius = 10;
constexpr int kCollectorGap = 45;  // px from the pumps to either collector
constexpr int kSourceRise = 80;    // px of the suction level above or below the collector
constexpr int kTapPitch = 25;
constexpr int kBranchStepX = 20;   // px further left for each further pump's suction branch
constexpr int kBranchStepY = 10;   // px higher
constexpr int kBranchReach = 30;   // px left of the first pump where its branch meets the collector
constexpr int kSourcePipeRun = 70; // px from the collector's far end to the pipe to the source
constexpr int kSourceW = 60, kSourceH = 30;

void DrawPump(QPainter& p, QPoint c, bool running)
{
    p.setPen(QPen(Qt::black, running ? 2 : 1));
    p.setBrush(running ? QColor(Qt::red) : QColor(Qt::white));
    p.drawEllipse(c, kPumpRadius, kPumpRadius);
    p.setBrush(Qt::blue);
    p.setPen(Qt::NoPen);
    const QPoint tri[3] = {c + QPoint(-5, 5), c + QPoint(5, 5), c + QPoint(0, -6)};
    p.drawPolygon(tri, 3);
}

void DrawValve(QPainter& p, QPoint c)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(c, 4, 4);
}

} // namespace

TZHRSchematState ZHRSchematState(TZHRZad& task, bool simulation)
{
    TZHRSchematState s;
    s.Hzs = task.GetHzs();
    s.Simulation = simulation;
    // The simulation shows the set it runs, none where the control figures
    // are not those of the present data.
    TZHRPompa* set = simulation ? task.SimulatedSet() : task.GetSymPompa();
    TZestCharData* data = set ? set->GetZestCharData() : nullptr;
    if (data && data->TotalCount > 0) {
        s.Pumps = data->TotalCount;
        s.Control = set->GetKaskada() ? QStringLiteral("Kaskada") : QStringLiteral("Falownik");
        if (simulation)
            for (int k = 1; k <= s.Pumps; ++k)
                s.Running << data->IsActive(k);
    }
    return s;
}

int TZHRSchematPlaces::PumpX(int k) const { return Origin.x() + kPumpPitch * k; }

int TZHRSchematPlaces::BranchY(int k) const { return SuctionEnd.y() + kBranchStepY * (Pumps - 1 - k); }

int TZHRSchematPlaces::BranchEndX(int k) const { return Origin.x() - kBranchReach - kBranchStepX * k; }

int TZHRSchematPlaces::PumpRowMiddle() const { return (PumpX(0) + PumpX(Pumps - 1)) / 2; }

int TZHRSchematPlaces::Lowest() const { return std::max(BranchY(0), Kolektor.bottom()); }

QRect TZHRSchematPlaces::Bounds() const
{
    const int top = std::min(Building.top(), ControlBox.top());
    return QRect(QPoint(SourceRange.left(), top), QPoint(Building.right(), std::max(Lowest(), SourceRange.bottom())))
        .adjusted(-1, -5, 10, 5);   // a pixel for the source's outline
}

TZHRSchematPlaces ZHRSchematPlaces(QPoint o, const TZHRSchematState& s)
{
    TZHRSchematPlaces z;
    z.Origin = o;
    z.Pumps = std::max(1, s.Pumps);
    z.Discharge = o.y() - kCollectorGap;
    z.SuctionEnd = QPoint(z.BranchEndX(z.Pumps - 1), o.y() + kCollectorGap);
    z.SourcePipeX = z.SuctionEnd.x() - kSourcePipeRun;
    const int level = z.SuctionEnd.y() - (s.Hzs > 0 ? kSourceRise : s.Hzs < 0 ? -kSourceRise : 0);
    z.Source = QRect(z.SourcePipeX - kSourceW, level - kSourceH / 2, kSourceW, kSourceH);
    z.SourceRange = QRect(z.Source.left(), z.SuctionEnd.y() - kSourceRise - kSourceH / 2, kSourceW,
                          2 * kSourceRise + kSourceH);
    z.Kolektor = QRect(z.SourcePipeX + 6, z.SuctionEnd.y() + 4, kSourcePipeRun - 8, 16);
    const int last = z.PumpX(z.Pumps - 1);
    z.Gauge = QRect(last + 45 - 9, z.Discharge - 27, 18, 18);
    z.Building = QRect(last + 90, z.Discharge - 100, 70, 110);
    z.ControlBox = QRect(o.x() - 20, z.Discharge - 75, 100, 45);
    return z;
}

QPoint ZHRSchematOrigin(QPoint origin, const TZHRSchematState& s, int room)
{
    const int left = ZHRSchematPlaces(origin, s).SourceRange.left();
    return origin + QPoint(std::max(0, room - left), 0);
}

QRect ZHRSchematBounds(QPoint o, const TZHRSchematState& s) { return ZHRSchematPlaces(o, s).Bounds(); }

void DrawZHRSchemat(QPainter& p, QPoint o, const TZHRSchematState& s)
{
    const TZHRSchematPlaces z = ZHRSchematPlaces(o, s);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const int last = z.PumpX(z.Pumps - 1);
    const QPen pipe(Qt::blue, 2);
    p.setPen(pipe);
    p.drawLine(o.x() - 15, z.Discharge, last + 90, z.Discharge);
    // Suction branches and the collector they meet, then the pipe to the
    // source at its level.
    for (int k = 0; k < z.Pumps; ++k)
        p.drawLine(z.PumpX(k), z.BranchY(k), z.BranchEndX(k), z.BranchY(k));
    p.drawLine(z.BranchEndX(0), z.BranchY(0), z.SuctionEnd.x(), z.SuctionEnd.y());
    p.drawLine(z.SuctionEnd, QPoint(z.SourcePipeX, z.SuctionEnd.y()));
    p.drawLine(z.SourcePipeX, z.SuctionEnd.y(), z.SourcePipeX, z.Source.center().y());
    p.setPen(QPen(Qt::darkBlue, 1));
    p.setBrush(QColor(170, 210, 255));
    p.drawRect(z.Source);
    p.setPen(Qt::black);
    p.drawText(z.Kolektor, Qt::AlignLeft, QStringLiteral("Kolektor"));
    // Pumps with their valves, each on its own pipe, in front of the
    // further pumps' branches.
    for (int k = 0; k < z.Pumps; ++k) {
        const QPoint c(z.PumpX(k), o.y());
        p.setPen(QPen(Qt::white, 6));
        p.drawLine(c.x(), c.y() + kPumpRadius, c.x(), z.BranchY(k) - 4);
        p.setPen(pipe);
        p.drawLine(c.x(), z.Discharge, c.x(), z.BranchY(k));
        DrawValve(p, c + QPoint(0, -25));
        DrawValve(p, c + QPoint(0, 25));
        DrawPump(p, c, k < s.Running.size() && s.Running[k]);
    }
    // Discharge gauge and the consumer's building with four taps.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(z.Gauge.center(), 9, 9);
    p.drawLine(z.Gauge.center().x(), z.Gauge.center().y() + 9, z.Gauge.center().x(), z.Discharge);
    p.setBrush(QColor(230, 220, 200));
    p.drawRect(z.Building);
    p.setPen(pipe);
    p.drawLine(z.Building.left() + 10, z.Discharge, z.Building.left() + 10, z.Building.top() + 10);
    for (int i = 0; i < 4; ++i) {
        const int y = z.Building.top() + 15 + kTapPitch * i;
        p.drawLine(z.Building.left() + 10, y, z.Building.left() + 30, y);
    }
    // Control box over the collector.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(Qt::yellow));
    p.drawRect(z.ControlBox);
    if (s.Simulation) {
        p.drawText(z.ControlBox.adjusted(0, 3, 0, 0), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Sterowanie"));
        p.drawText(z.ControlBox.adjusted(0, 0, 0, -3), Qt::AlignHCenter | Qt::AlignBottom, s.Control);
    }
    p.restore();
}

// ---- the Velm drawing ----

namespace {

constexpr double kGridW = 11, kGridH = 6.5;
constexpr double kPumpsFrom = 1, kPumpsSpan = 7.2;
constexpr int kVelmPumpsBeforeChoice = 6;
constexpr double kVelmSourceX = 0.5;   // units: the source's middle, where the collector begins
constexpr double kVelmSourceRise = 90; // px above the collector for Hzs > 0
constexpr double kVelmSourceDrop = 50; // px below it for Hzs < 0
const QColor kVelmSourceColour(85, 107, 47);

} // namespace

void TZHRVelmRysunek::SetRect(const QRectF& rect)
{
    rect_ = rect;
    unitX_ = rect.width() / kGridW;
    unitY_ = rect.height() / kGridH;
}

QPointF TZHRVelmRysunek::At(double x, double y) const
{
    return {rect_.left() + x * unitX_, rect_.bottom() - y * unitY_};
}

int TZHRVelmRysunek::PumpCount() const
{
    TZHRPompa* set = task_ ? task_->GetSymPompa() : nullptr;
    return set && set->PumpCount > 0 ? set->PumpCount : kVelmPumpsBeforeChoice;
}

QRectF TZHRVelmRysunek::PumpCircle(int k) const
{
    const double r = std::min(0.25 * unitX_, 0.25 * unitY_);
    const QPointF c = At(kPumpsFrom + kPumpsSpan / PumpCount() * (k - 0.5), 2.98);
    return {c.x() - r, c.y() - r, 2 * r, 2 * r};
}

bool TZHRVelmRysunek::Running(int k) const
{
    TZHRPompa* set = task_ ? task_->GetSymPompa() : nullptr;
    TZestCharData* data = set ? set->GetZestCharData() : nullptr;
    return simulation_ && data && data->IsActive(k);
}

int TZHRVelmRysunek::ConverterPump() const
{
    TZHRPompa* set = task_ ? task_->GetSymPompa() : nullptr;
    auto* regul = set ? qobject_cast<TZHRRegulCharData*>(set->GetZestCharData()) : nullptr;
    return regul ? std::clamp(int(regul->RegPump), 1, PumpCount()) : 1;
}

QRectF TZHRVelmRysunek::GaugeRect() const { return PumpCircle(ConverterPump()); }

void TZHRVelmRysunek::Draw(QPainter& p) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPen pipe(Qt::blue, 2);
    p.setPen(pipe);
    // Suction collector at 2 units, discharge collector at 4.47 units.
    p.drawLine(At(kVelmSourceX, 2), At(kPumpsFrom + kPumpsSpan, 2));
    p.drawLine(At(kPumpsFrom, 4.47), At(9.9, 4.47));
    const int n = PumpCount();
    for (int k = 1; k <= n; ++k) {
        const QRectF c = PumpCircle(k);
        p.setPen(pipe);
        p.drawLine(QPointF(c.center().x(), At(0, 2).y()), QPointF(c.center().x(), At(0, 4.47).y()));
        const bool on = Running(k);
        p.setPen(QPen(on ? Qt::red : Qt::darkGray, on ? 3 : 1));
        p.setBrush(on ? QColor(Qt::red) : QColor(Qt::lightGray));
        p.drawEllipse(c);
        // Valve above each pump.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        const double rv = c.width() / 3;
        p.drawEllipse(QPointF(c.center().x(), At(0, 3.8).y()), rv, rv);
    }
    DrawVelmSource(p, pipe);
    // The consumer's box.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(85, 107, 47));
    p.drawRect(QRectF(At(9.9, 6.3), At(10.8, 4.7)));
    p.restore();
}

double TZHRVelmRysunek::SourceLevelY() const
{
    const double collector = At(0, 2).y();
    const double hzs = task_ ? task_->GetHzs() : 0;
    return collector - (hzs > 0 ? kVelmSourceRise : hzs < 0 ? -kVelmSourceDrop : 0);
}

// The source at Hzs: a vertical suction line from the collector's level
// up or down to it, none when level.
void TZHRVelmRysunek::DrawVelmSource(QPainter& p, const QPen& pipe) const
{
    const double collector = At(0, 2).y(), level = SourceLevelY();
    const double x = At(kVelmSourceX, 0).x();
    p.setPen(pipe);
    if (level != collector)
        p.drawLine(QPointF(x, collector), QPointF(x, level));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kVelmSourceColour);
    // On top of the rising line, hanging from the falling one, or across the
    // collector when level with it.
    const double w = 0.82 * unitX_, h = 0.8 * unitY_;
    const double top = level < collector ? level - h : level > collector ? level : collector - h / 2;
    p.drawRect(QRectF(x - w / 2, top, w, h));
}
