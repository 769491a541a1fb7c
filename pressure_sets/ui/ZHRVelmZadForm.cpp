/*
 * Builds the Velm window on top of TZHRZadForm: it supplies its own data tab, paints both
 * schematics through DrawVelm and embeds the monitor and the oscilloscope in the simulation tab.
 * SetZadanie hands the task to the recorders and the bars, and RefreshView then drives the bars
 * while the simulation runs. The bars keep a picture together with the heights already painted in
 * it, so a refresh touches only the units that changed. The speed gauge is in no layout, so
 * PlaceSpeedGauge has to follow each refresh and each resize of the schematic.
 */
#include "ZHRVelmZadForm.h"

#include "RaportZHR.h"
#include "ZestCharData.h"
#include "ZHRDaneTab.h"
#include "ZHRMonitorForm.h"
#include "ZHRPompa.h"
#include "ZHRSchemat.h"
#include "ZHRSchematView.h"
#include "ZHRSymTab.h"
#include "ZHRVelmDaneTab.h"
#include "ZHRVelmZad.h"
#include "ZHRWyborTab.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

const TZadFormRegistration<TZHRVelmZad, TZHRVelmZadForm> ZHRVelmZadFormRegistration;

// The constructor uses only the size; the position counts when showEvent places the frame.
const QRect kOpening(1, 1, 720, 490);
constexpr int kFullColumn = 50;  // units of a running pump
constexpr int kUnits = 55;       // units over the chart's height

// The drawing object lives for one paint, so a change in the task needs only a repaint. Without a
// task the area is left untouched.
void DrawVelm(TZHRZad* task, QPainter& p, const QRect& area, bool simulation)
{
    if (!task)
        return;
    TZHRVelmRysunek drawing(task);
    drawing.SetRect(VelmDrawingRect(area));
    drawing.SetSimulation(simulation);
    drawing.Draw(p);
}

} // namespace

// ---- bars ----

TZHRVelmBars::TZHRVelmBars(QWidget* parent) : QWidget(parent) { setMinimumSize(100, 110); }

// Gives an empty list until a set is chosen for simulation. Pumps are numbered from 1, so pump k
// stands at index k - 1.
QVector<int> TZHRVelmBars::Heights() const
{
    QVector<int> h;
    TZHRPompa* set = task_ ? task_->GetSymPompa() : nullptr;
    TZestCharData* data = set ? set->GetZestCharData() : nullptr;
    if (!data)
        return h;
    auto* regul = qobject_cast<TZHRRegulCharData*>(data);
    for (int k = 1; k <= data->TotalCount; ++k) {
        int units = data->IsActive(k) ? kFullColumn : 0;
        // Only a running converter pump is scaled: a Speed of 0.8 gives 40 units, while a stopped
        // one keeps its 0 whatever Speed holds.
        if (units && regul && regul->RegPump == k)
            units = int(std::lround(regul->Speed * kFullColumn));
        h << units;
    }
    return h;
}

// The null picture makes the next Refresh start from black with heights of zero; until then
// paintEvent fills the widget with black.
void TZHRVelmBars::Reset()
{
    shown_.clear();
    picture_ = QImage();
    update();
}

// Paints the units from + 1 up to and including to, in green or, to erase, in black. With three
// pumps in a width of 100 the pitch is 25 and a bar 16 wide, so column 0 begins at 25 - 8 = 17.
void TZHRVelmBars::DrawUnits(QPainter& p, int column, int from, int to, bool on)
{
    const int n = std::max(1, int(Heights().size()));
    const int unit = std::max(1, height() / kUnits);
    const int pitch = width() / (n + 1);
    const int barW = std::max(2 * pitch / 3, 1), unitH = std::max(2 * unit / 3, 1);
    for (int j = from + 1; j <= to; ++j)
        p.fillRect(QRect((column + 1) * pitch - barW / 2, height() - j * unit + 3, barW, unitH),
                   on ? QColor(Qt::green) : QColor(Qt::black));
}

void TZHRVelmBars::Refresh()
{
    const QVector<int> now = Heights();
    // Unit and pitch depend on the widget's size and the number of pumps. When either changes the
    // old picture no longer fits, and zero heights make the loop below paint each column in full.
    if (picture_.size() != size() || shown_.size() != now.size()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::black);
        shown_ = QVector<int>(now.size(), 0);
    }
    QPainter p(&picture_);
    for (int k = 0; k < now.size(); ++k) {
        // Going from 50 to 40 units blackens units 41 to 50; going back paints just those green.
        if (now[k] > shown_[k])
            DrawUnits(p, k, shown_[k], now[k], true);
        else if (now[k] < shown_[k])
            DrawUnits(p, k, now[k], shown_[k], false);
        shown_[k] = now[k];
    }
    update();
}

void TZHRVelmBars::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (picture_.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, picture_);
}

// ---- window ----

TZHRVelmZadForm::TZHRVelmZadForm(QWidget* parent)
    : TZHRZadForm(parent, [](TZHRZadForm* form) { return new TZHRVelmDaneTab(form); })
{
    setObjectName(QStringLiteral("ZHRVelmZadForm"));
    // Task() is asked at each paint, so the painters installed here also serve a task that is set
    // later.
    Dane->Schemat->SetPainter([this](QPainter& p, const QRect& area) { DrawVelm(Task(), p, area, false); });
    Symulacja->Schemat->SetPainter([this](QPainter& p, const QRect& area) { DrawVelm(Task(), p, area, true); });
    Symulacja->Pomoce->hide();
    // The speed gauge stands over the converter pump's circle.
    Symulacja->Predkosc->setParent(Symulacja->Schemat);
    Symulacja->Predkosc->setMinimumSize(1, 1);
    // The gauge must move with the drawing, and eventFilter learns of its new size this way.
    Symulacja->Schemat->installEventFilter(this);
    Monitor = new TZHRMonitorForm(Symulacja);
    // With plain widget flags the form sits inside the tab instead of opening as a window of its
    // own.
    Monitor->setWindowFlags(Qt::Widget);
    // Its switches in one column would make the window taller than a
    // laptop's screen.
    Monitor->SetBoxColumns(2);
    Oscyloskop = new TZHROscForm(Symulacja);
    Oscyloskop->setWindowFlags(Qt::Widget);
    Oscyloskop->SetDivisions(5);
    Bars = new TZHRVelmBars(Symulacja);
    // Drawing, bars and controls above, monitor and oscilloscope below.
    Symulacja->Schemat->setMinimumSize(300, 200);
    Monitor->View->setMinimumSize(220, 150);
    Oscyloskop->View->setMinimumSize(220, 150);
    // Both widgets leave their old layouts before they join the new row; removeWidget does not
    // change their parent.
    Symulacja->Left->removeWidget(Symulacja->Schemat);
    Symulacja->layout()->removeWidget(Symulacja->Controls);
    auto* top = new QHBoxLayout;
    top->addWidget(Symulacja->Schemat, 3);
    top->addWidget(Bars, 1);
    top->addWidget(Symulacja->Controls);
    auto* recorders = new QHBoxLayout;
    recorders->addWidget(Monitor, 3);
    recorders->addWidget(Oscyloskop, 2);
    Symulacja->Left->addLayout(top);
    Symulacja->Left->addLayout(recorders, 1);
    // Thin margins above and below: with the recorders under the drawing
    // the page is as tall as a laptop's screen allows.
    const QMargins margins = Symulacja->layout()->contentsMargins();
    Symulacja->layout()->setContentsMargins(margins.left(), 2, margins.right(), 2);
    Symulacja->Monitor = Monitor;
    Symulacja->Oscyloskop = Oscyloskop;
    // Wybor connected its own handler first, so the new set is already chosen when the old set's
    // columns are dropped.
    connect(Wybor->Grid, &QTableWidget::cellDoubleClicked, this, [this] { Bars->Reset(); });
    resize(kOpening.size());
}

void TZHRVelmZadForm::showEvent(QShowEvent* e)
{
    // Only the first show sets the size; later ones keep what the user has made of the window.
    if (!placed_) {
        placed_ = true;
        // The size the set's window was drawn for, or what its pages need.
        Frame()->setGeometry(QRect(kOpening.topLeft(), kOpening.size().expandedTo(Frame()->minimumSizeHint())));
    }
    TZHRZadForm::showEvent(e);
}

void TZHRVelmZadForm::SetZadanie(TZadanie* task)
{
    TZHRZadForm::SetZadanie(task);
    if (!Task())
        return;
    Monitor->Bind(Task());
    Oscyloskop->Bind(Task());
    Bars->Bind(Task());
}

// Outside the simulation state the bars are not refreshed and keep their last picture.
void TZHRVelmZadForm::RefreshView()
{
    TZHRZadForm::RefreshView();
    if (Task() && Task()->GetPodStan() == zhrsSymulacja)
        Bars->Refresh();
    PlaceSpeedGauge();
}

QString TZHRVelmZadForm::NameLabelText(TZHRPompa& set) const
{
    return set.GetNazwa().trimmed() + (set.GetKaskada() ? QStringLiteral(" / Kaskada") : QStringLiteral(" / Falownik"));
}

// The base answers false without a task, so Task() is not null on the right of the &&.
bool TZHRVelmZadForm::SpeedGaugeShown() const
{
    return TZHRZadForm::SpeedGaugeShown() && Task()->GetPodStan() != zhrsPoliczone;
}

// Uses the same rectangle as the schematic's painter, so that GaugeRect matches the circle on
// screen.
void TZHRVelmZadForm::PlaceSpeedGauge()
{
    TZHRVelmRysunek drawing(Task());
    drawing.SetRect(VelmDrawingRect(Symulacja->Schemat->rect()));
    Symulacja->Predkosc->setGeometry(drawing.GaugeRect().toAlignedRect());
}

// The event is passed on in any case, so the schematic still handles its own resize.
bool TZHRVelmZadForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Symulacja->Schemat && event->type() == QEvent::Resize)
        PlaceSpeedGauge();
    return TZHRZadForm::eventFilter(watched, event);
}

// An empty reason lets the search go on, and so does a task that is not a TZHRVelmZad.
bool TZHRVelmZadForm::MaySearch()
{
    auto* task = qobject_cast<TZHRVelmZad*>(Task());
    const QString why = task ? task->SearchRefusal() : QString();
    if (why.isEmpty())
        return true;
    QMessageBox::warning(this, QStringLiteral("UWAGA"), why);
    return false;
}

TRaportZHR* TZHRVelmZadForm::CreateRaport()
{
    auto* raport = new TRaportZHR(this, Task(), QStringLiteral("ZADANIE: Zestaw Hydroforowy-VELM"),
                                  [this](QPainter& p, const QRect& area) {
                                      // The drawing's 800 x 600 fitted to the box.
                                      const double w = std::min(double(area.width()), area.height() * 800.0 / 600);
                                      // A box of 1000 x 600 gives w = min(1000, 800) = 800 and a
                                      // drawing of 800 x 600; one of 400 x 600 gives 400 x 300.
                                      DrawVelm(Task(), p, QRect(area.topLeft(), QSize(int(w), int(w * 0.75))), true);
                                  });
    raport->SetProducentIdent(QString());
    return raport;
}
