#include "ZHRMonitorForm.h"

#include "ChartExport.h"
#include "ZestCharData.h"
#include "ZHRPompa.h"
#include "ZHRUi.h"
#include "ZHRZad.h"
#include "ZHRZadSymulator.h"
#include "ZxMath.h"
#include "SysUtils.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr double kBand = 0.17;   // share of the height for the pump bars
constexpr int kDivisions = 10;

// A full scale of ten round steps over max; the step and its decimals.
double FullScale(double max, double& step, int& decimals)
{
    step = CalcScaleStep(kDivisions, decimals, max);
    return step * kDivisions;
}

// A scale's step as its label shows it: the general format with the step's
// decimals.
QString StepText(double step, int decimals)
{
    return FormatFloat(decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'#') : QStringLiteral("0"), step);
}

} // namespace

// ---- the off-screen recorder ----

TZHRRecorderView::TZHRRecorderView(QWidget* parent) : QWidget(parent) { setMinimumSize(200, 150); }

const std::vector<TZHRZadSymSnapshot>* TZHRRecorderView::Snapshots() const
{
    return task_ && task_->Symulator() ? &task_->Symulator()->Snapshots : nullptr;
}

void TZHRRecorderView::Clear()
{
    picture_ = QImage();
    drawn_ = 0;
    generation_ = -1;
    update();
}

void TZHRRecorderView::DrawAll(QPainter& p, QSize size, int upTo)
{
    DrawGrid(p, size);
    for (int i = 0; i < upTo; ++i)
        DrawStep(p, size, i);
}

void TZHRRecorderView::Extend()
{
    const auto* list = Snapshots();
    if (!list)
        return;
    const int count = int(list->size());
    const int generation = task_->Symulator()->Generation();
    // A new day, or one that went shorter: begin again.
    if (picture_.size() != size() || generation != generation_ || count < drawn_) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        QPainter p(&picture_);
        DrawAll(p, size(), count);
        drawn_ = count;
        generation_ = generation;
    } else {
        QPainter p(&picture_);
        for (int i = drawn_; i < count; ++i)
            DrawStep(p, size(), i);
        drawn_ = count;
    }
    update();
}

void TZHRRecorderView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (picture_.size() != size()) {
        DrawGrid(p, size());
        return;
    }
    p.drawImage(0, 0, picture_);
    DrawOverlay(p, size());
}

void TZHRRecorderView::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    generation_ = -1;
    Extend();
}

void TZHRRecorderView::SaveSvg(const QString& fileName)
{
    SaveChartAsSvg(fileName, size(), [this](QPainter& p) {
        const auto* list = Snapshots();
        DrawAll(p, size(), list ? int(list->size()) : 0);
        DrawOverlay(p, size());
    });
}

// ---- monitor ----

TZHRMonitorView::TZHRMonitorView(QWidget* parent, const QVector<QCheckBox*>& boxes)
    : TZHRRecorderView(parent), boxes_(boxes)
{
}

int TZHRMonitorView::PumpCount() const
{
    TZHRPompa* set = Task() ? Task()->GetSymPompa() : nullptr;
    return set && set->PumpCount > 0 ? set->PumpCount : 3;
}

double TZHRMonitorView::X(QSize size, double t) const { return 3 + (size.width() - 6) * t / 24; }

double TZHRMonitorView::Y(QSize size, double value, double full) const
{
    const double bottom = size.height() - 3, top = kBand * size.height() + 3;
    return full > 0 ? bottom - (bottom - top) * value / full : bottom;
}

void TZHRMonitorView::DrawGrid(QPainter& p, QSize size)
{
    p.fillRect(QRect(QPoint(0, 0), size), QColor(128, 128, 128));
    p.setPen(Qt::black);
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    p.setPen(QColor(160, 160, 160));
    const int n = PumpCount();
    const double band = kBand * size.height();
    for (int i = 0; i <= n; ++i)
        p.drawLine(QPointF(0, band * i / n), QPointF(size.width(), band * i / n));
    for (int i = 0; i <= 10; ++i) {
        const double y = Y(size, i, 10);
        p.drawLine(QPointF(0, y), QPointF(size.width(), y));
    }
    for (int h = 0; h <= 24; h += 2)
        p.drawLine(QPointF(X(size, h), 0), QPointF(X(size, h), size.height()));
}

void TZHRMonitorView::DrawStep(QPainter& p, QSize size, int i)
{
    const auto& list = *Snapshots();
    const TZHRZadSymSnapshot& b = list[size_t(i)];
    const TZHRZadSymSnapshot& a = list[size_t(std::max(0, i - 1))];
    const auto on = [&](int box) { return boxes_[box]->isChecked(); };
    const auto line = [&](double va, double vb, double full, const QColor& colour) {
        p.setPen(QPen(colour, 1));
        p.drawLine(QPointF(X(size, a.Time), Y(size, va, full)), QPointF(X(size, b.Time), Y(size, vb, full)));
    };
    if (on(mbLiczbaPomp)) {
        const double band = kBand * size.height();
        const double top = band - band * b.Count / PumpCount();
        p.fillRect(QRectF(QPointF(X(size, a.Time), top), QPointF(X(size, b.Time) + 1, band)), Qt::red);
    }
    TZHRPompa* set = Task()->GetSymPompa();
    const double pd = set ? set->Nastawy->Pd : 0, pg = set ? set->Nastawy->Pg : 0;
    const struct {
        int box;
        double va, vb, full;
        QColor colour;
        bool drawn = true; // a step without an efficiency breaks its trace
    } traces[] = {
        {mbPks, a.Pks, b.Pks, PressureScale, Qt::cyan},   {mbHs, a.Hs, b.Hs, HeadScale, Qt::blue},
        {mbPkt, a.Pkt, b.Pkt, PressureScale, Qt::cyan},   {mbHt, a.Ht, b.Ht, HeadScale, Qt::blue},
        {mbHw, a.Hw, b.Hw, HeadScale, Qt::white},         {mbQw, a.Qw, b.Qw, FlowScale, Qt::white},
        {mbPd, pd, pd, PressureScale, Qt::red},           {mbPg, pg, pg, PressureScale, Qt::red},
        {mbQr, a.Q, b.Q, FlowScale, Qt::green},           {mbPtr, a.Ptr, b.Ptr, PressureScale, Qt::yellow},
        {mbEta, a.Eta.value_or(0), b.Eta.value_or(0), 1, Qt::yellow, a.Eta && b.Eta},
        {mbP, a.P, b.P, PowerScale, Qt::red},
        {mbSpeed, a.Speed, b.Speed, 1, Qt::green},
    };
    for (const auto& t : traces)
        if (on(t.box) && t.drawn)
            line(t.va, t.vb, t.full, t.colour);
}

TZHRMonitorForm::TZHRMonitorForm(QWidget* owner) : TVuxForm(owner)
{
    // Owned by the task window, so above the main window; a window the user
    // turns to later comes above it, and other programs' windows too.
    setWindowFlags(Qt::Window);
    setWindowTitle(QStringLiteral("Monitor"));
    const QStringList captions{"Liczba pomp", "Ciśnienie Pks", "Wysokość ssania Hs", "Ciśnienie Pkt",
                               "Wyso. tłoczenia Ht", "Wyso. podnoszenia Hw", "Rozbiór Qw     ",
                               "Ciśnienie załącz Pd", "Ciśnienie wyłącz Pg", "Rozbiór rzeczywisty Qr",
                               "Ciśnienie tłoczenia Ptr", "Sprawność zestawu", "Moc na wale pomp",
                               "Prędkość przetwornicy"};
    auto* side = new QVBoxLayout;
    boxGrid_ = new QGridLayout;
    side->addLayout(boxGrid_);
    for (const QString& c : captions) {
        auto* box = new QCheckBox(c, this);
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, [this] {
            // While running, the choice applies to the segments to come.
            if (!task_ || task_->GetPodStan() != zhrsSymulacja)
                View->Clear(), View->Extend();
        });
        Boxes << box;
    }
    SetBoxColumns(1);
    auto* scales = new QGridLayout;
    // "1 dz =", the step per division, its unit.
    const auto scaleRow = [&](int row, const QString& unit) {
        scales->addWidget(new QLabel(QStringLiteral("1 dz ="), this), row, 0);
        auto* value = new QLabel(this);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(40);
        scales->addWidget(value, row, 1);
        scales->addWidget(new QLabel(unit, this), row, 2);
        return value;
    };
    PressureStep = scaleRow(0, QStringLiteral("[kPa]"));
    HeadStep = scaleRow(1, QStringLiteral("[m]"));
    FlowStep = scaleRow(2, QStringLiteral("[m3/h]"));
    PowerStep = scaleRow(3, QStringLiteral("[kW]"));
    // The efficiency and the converter's speed, 0..1.
    UnitStep = scaleRow(4, QStringLiteral("[-]"));
    UnitStep->setText(StepText(0.1, 1));
    scales->setColumnStretch(3, 1);
    side->addLayout(scales);
    side->addStretch();
    View = new TZHRMonitorView(this, Boxes);
    // Small enough to open beside its task window on a desktop screen.
    View->setMinimumSize(380, 300);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(View, 1);
    layout->addLayout(side);
    resize(820, 480);
}

void TZHRMonitorForm::SetBoxColumns(int columns)
{
    const int rows = (int(Boxes.size()) + columns - 1) / columns;
    for (int i = 0; i < Boxes.size(); ++i) {
        boxGrid_->removeWidget(Boxes[i]);
        boxGrid_->addWidget(Boxes[i], i % rows, i / rows);
    }
}

void TZHRMonitorForm::Bind(TZHRZad* task)
{
    task_ = task;
    View->Bind(task);
    RefreshView();
}

void TZHRMonitorForm::Clear() { View->Clear(); }

void TZHRMonitorForm::SetScales()
{
    double step = 0;
    int decimals = 0;
    const double pressure = FullScale(HeadToMPa(task_->MaxPressure()), step, decimals);
    View->PressureScale = MPaToHead(pressure);
    PressureStep->setText(StepText(step * 1000, decimals - 3)); // the MPa step in kPa
    View->HeadScale = FullScale(task_->MaxHead(), step, decimals);
    HeadStep->setText(StepText(step, decimals));
    View->FlowScale = FullScale(task_->MaxQ(), step, decimals);
    FlowStep->setText(StepText(step, decimals));
    TZHRPompa* set = task_->GetSymPompa();
    TZestCharData* data = set ? set->GetZestCharData() : nullptr;
    View->PowerScale = FullScale(data ? data->GetPMax() : 1, step, decimals);
    PowerStep->setText(StepText(step, decimals));
    if (!set)
        return;
    // The control kind decides which set-point or speed boxes apply.
    const bool cascade = set->GetKaskada();
    Boxes[mbSpeed]->setEnabled(!cascade);
    if (cascade)
        Boxes[mbSpeed]->setChecked(false);
    for (int b : {mbPd, mbPg}) {
        Boxes[b]->setEnabled(cascade);
        Boxes[b]->setChecked(cascade);
    }
}

void TZHRMonitorForm::RefreshView()
{
    if (!task_ || !task_->Symulator())
        return;
    if (scaledGeneration_ != task_->Symulator()->Generation()) {
        scaledGeneration_ = task_->Symulator()->Generation();
        SetScales();
        View->Clear();
    }
    View->Extend();
}

// ---- oscilloscope ----

QPointF TZHROscView::At(QSize size, double q, double h) const
{
    return {size.width() * q / QScale, size.height() - size.height() * h / HScale};
}

void TZHROscView::DrawGrid(QPainter& p, QSize size)
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::black);
    p.setPen(QPen(QColor(128, 128, 0), 1, Qt::DotLine));
    const double n = Divisions;
    for (int i = 1; i < Divisions; ++i) {
        p.drawLine(QPointF(size.width() * i / n, 0), QPointF(size.width() * i / n, size.height()));
        p.drawLine(QPointF(0, size.height() * i / n), QPointF(size.width(), size.height() * i / n));
    }
}

void TZHROscView::DrawStep(QPainter& p, QSize size, int i)
{
    const TZHRZadSymSnapshot& s = (*Snapshots())[size_t(i)];
    p.setPen(Qt::yellow);
    p.drawPoint(At(size, s.Q, s.H));
}

void TZHROscView::DrawOverlay(QPainter& p, QSize size)
{
    const auto* list = Snapshots();
    if (!list || list->empty() || Drawn() == 0)
        return;
    const TZHRZadSymSnapshot& s = list->at(size_t(Drawn() - 1));
    p.setPen(QPen(Qt::white, kMarkerPen));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(At(size, s.Q, s.H), kMarkerRadius, kMarkerRadius);
}

namespace {

const QString kOscHCaption = QStringLiteral("H[m]");
const QString kOscQCaption = QStringLiteral("Q[m3/h]");
constexpr int kOscGap = 3; // px between the paint box and its scale texts

int WidestText(const QFontMetrics& fm, const QStringList& texts)
{
    int widest = 0;
    for (const QString& t : texts)
        widest = std::max(widest, fm.horizontalAdvance(t));
    return widest;
}

} // namespace

TZHROscPanel::TZHROscPanel(QWidget* parent) : QWidget(parent)
{
    View = new TZHROscView(this);
    View->setMinimumSize(360, 280);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(View);
    FitMargins();
}

void TZHROscPanel::SetScaleTexts(const QStringList& q, const QStringList& h)
{
    qTexts_ = q;
    hTexts_ = h;
    FitMargins();
    update();
}

// Room around the paint box for the texts on its edge lines: half a text
// over the top and right, a scale and a caption below, the heads at left.
void TZHROscPanel::FitMargins()
{
    const QFontMetrics fm = fontMetrics();
    const int h = fm.height();
    const int left = std::max(WidestText(fm, hTexts_), fm.horizontalAdvance(kOscHCaption)) + kOscGap + 2;
    const int right = WidestText(fm, qTexts_) / 2 + 2;
    layout()->setContentsMargins(left, h + h / 2 + 2, right, 2 * h + 2 * kOscGap + 2);
}

void TZHROscPanel::PaintScales(QPainter& p) const
{
    p.setFont(font());
    const QFontMetrics fm = p.fontMetrics();
    const QRect box = View->geometry();
    const int n = View->Divisions;
    p.setPen(palette().color(QPalette::WindowText));
    const int hTextRight = box.left() - kOscGap;
    for (int i = 0; i < hTexts_.size() && i <= n; ++i) {
        const double y = box.top() + box.height() * (1 - double(i) / n);
        p.drawText(QPointF(hTextRight - fm.horizontalAdvance(hTexts_[i]), y - fm.height() / 2.0 + fm.ascent()),
                   hTexts_[i]);
    }
    const double qTextTop = box.bottom() + 1 + kOscGap;
    for (int i = 0; i < qTexts_.size() && i <= n; ++i) {
        const double x = box.left() + box.width() * double(i) / n;
        p.drawText(QPointF(x - fm.horizontalAdvance(qTexts_[i]) / 2.0, qTextTop + fm.ascent()), qTexts_[i]);
    }
    p.drawText(QPointF(hTextRight - fm.horizontalAdvance(kOscHCaption), fm.ascent()), kOscHCaption);
    p.drawText(QPointF(box.center().x() - fm.horizontalAdvance(kOscQCaption) / 2.0,
                       qTextTop + fm.height() + kOscGap + fm.ascent()),
               kOscQCaption);
}

void TZHROscPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintScales(p);
}

TZHROscForm::TZHROscForm(QWidget* owner) : TVuxForm(owner)
{
    // Owned as the monitor is.
    setWindowFlags(Qt::Window);
    setWindowTitle(QStringLiteral("Oscyloskop"));
    Panel = new TZHROscPanel(this);
    View = Panel->View;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Panel);
    resize(560, 460);
}

void TZHROscForm::Bind(TZHRZad* task)
{
    task_ = task;
    View->Bind(task);
    RefreshView();
}

void TZHROscForm::Clear() { View->Clear(); }

void TZHROscForm::SetDivisions(int n)
{
    View->Divisions = n;
    View->Clear();
    RefreshView();
}

// The highest flow and head the trace has reached in the simulated day,
// read on from the snapshots not read yet.
void TZHROscForm::FollowTrace()
{
    const auto* list = task_->Symulator() ? &task_->Symulator()->Snapshots : nullptr;
    const int generation = task_->Symulator() ? task_->Symulator()->Generation() : -1;
    if (!list || generation != traceGeneration_ || list->size() < traceRead_) {
        traceGeneration_ = generation;
        traceRead_ = 0;
        traceQ_ = traceH_ = 0;
    }
    for (; list && traceRead_ < list->size(); ++traceRead_) {
        traceQ_ = std::max(traceQ_, (*list)[traceRead_].Q);
        traceH_ = std::max(traceH_, (*list)[traceRead_].H);
    }
}

namespace {

// The value a scale must reach for a point at value to show its whole
// marker inside a box of that many pixels.
double WithMarkerRoom(double value, int pixels)
{
    const double room = TZHROscView::kMarkerRadius + TZHROscView::kMarkerPen / 2.0 + 1;
    return pixels > 2 * room ? value * pixels / (pixels - room) : value;
}

// A full scale of n round steps of largest, or of reached where the
// trace would leave that, each with its marker's room in a box of that
// many pixels; its step's decimals.
double FullScale(int n, double largest, double reached, int pixels, int& decimals)
{
    const double scale = n * CalcScaleStep(n, decimals, WithMarkerRoom(largest, pixels));
    const double trace = WithMarkerRoom(reached, pixels);
    return trace > scale ? n * CalcScaleStep(n, decimals, trace) : scale;
}

QStringList ScaleTexts(int n, double scale, int decimals)
{
    const QString mask = decimals > 0 ? QStringLiteral("0.") + QString(decimals, u'0') : QStringLiteral("0");
    QStringList texts;
    for (int i = 0; i <= n; ++i)
        texts << FormatFloat(mask, scale * i / n);
    return texts;
}

} // namespace

// The full scales are n round steps of the day's largest flow and head,
// with room for the marker of a point there; a scale the trace would leave
// (the set works above the heads asked of it, or past the flows) takes the
// trace's reach instead, and the trace is drawn again on it.
void TZHROscForm::SetScales()
{
    FollowTrace();
    const int n = View->Divisions;
    int qDec = 0, hDec = 0;
    const double qScale = FullScale(n, task_->MaxQ(), traceQ_, View->width(), qDec);
    const double hScale = FullScale(n, task_->MaxHead(), traceH_, View->height(), hDec);
    if (View->QScale != qScale || View->HScale != hScale)
        View->Clear();
    View->QScale = qScale;
    View->HScale = hScale;
    Panel->SetScaleTexts(ScaleTexts(n, qScale, qDec), ScaleTexts(n, hScale, hDec));
}

void TZHROscForm::RefreshView()
{
    if (!task_)
        return;
    SetScales();
    View->Extend();
}
