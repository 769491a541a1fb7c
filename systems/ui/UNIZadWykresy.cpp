// The charts of the universal pump system window: suction energy and NPSH
// against flow, the system curve, and the Ancona diagram.
#include "UNIZadMainForm.h"

#include "card/CardDiagram.h"
#include "DiagFunction.h"
#include "hydraulics/Ciecze.h"
#include "Diagram.h"
#include "overlays/LiniaDiagFun.h"
#include "overlays/PodLiniaDiagFun.h"
#include "overlays/PompkaDiagFun.h"
#include "PaintBox.h"
#include "UNIAncona.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Density times gravity, 9810: dividing a pressure in pascals by it gives metres of column, so
// 19620 Pa becomes 2 m.
constexpr double kRoG = 1000 * 9.81;

// The diagram is made without a parent; it gets one when ChartPage puts it into the page's layout.
TDiagram* NewDiagram(const char* name)
{
    auto* d = new TDiagram;
    d->setObjectName(QString::fromLatin1(name));
    SetupCardDiagram(d, 10, 90, 10, 90, 3.5);
    d->setMinimumSize(560, 420);
    return d;
}

// A check box on the right panel that switches the curves.
QCheckBox* Switch(QVBoxLayout* panel, const QString& caption, const QString& hint, const QColor& colour,
                  const QList<TDiagFunction*>& curves, TDiagram* diagram)
{
    auto* box = new QCheckBox(caption);
    box->setToolTip(hint);
    box->setChecked(true);
    QPalette pal = box->palette();
    pal.setColor(QPalette::WindowText, colour);
    box->setPalette(pal);
    // Connected after setChecked(true), so building the box triggers no repaint. The lambda keeps
    // its own copy of the curve list, since the caller's list is a temporary, and the diagram as
    // context object ends the connection when it is destroyed.
    QObject::connect(box, &QCheckBox::toggled, diagram, [curves, diagram](bool on) {
        for (TDiagFunction* curve : curves)
            curve->SetIsOn(on);
        diagram->Repaint();
    });
    panel->addWidget(box);
    return box;
}

// Returns the page and hands the empty right-hand column back through panel, for the caller to
// fill with boxes. The stretch of 1 gives spare width to the diagram.
QWidget* ChartPage(TDiagram* diagram, QVBoxLayout*& panel)
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    row->addWidget(diagram, 1);
    panel = new QVBoxLayout;
    row->addLayout(panel);
    return page;
}

} // namespace

QWidget* TUNIZadForm::CreateSsaniePage()
{
    SsanieDiagram = NewDiagram("SsanieDiagram");
    TComponent* owner = items_.get();
    // Makes a curve whose height is computed by value at each requested flow. The callbacks read
    // the cached members and the task when they are called, so new data needs only PrepareSsanie
    // and a repaint, not new curves.
    const auto curve = [&](const QColor& colour, const std::function<double(double)>& value) {
        TDiagFunction* fn = NewCardCurve(owner, SsanieDiagram, colour, -1);
        fn->OnValue = [value](double x, double& y) { y = value(x); };
        return fn;
    };
    // This curve and the next two ignore the flow and come out as horizontal lines.
    PzsDiagFun = curve(Qt::blue, [this](double) { return cachedL_ + cachedB_; });
    PbarDiagFun = curve(QColor(0, 0, 128), [this](double) { return cachedB_; });
    HzsDiagFun = curve(Qt::cyan, [this](double) { return cachedB_ + Task()->Hzs; });
    // Total head at the lower tank less the suction pipe loss at flow x. The two curves below
    // build on it and capture it by copy, because this local is gone by the time they are drawn.
    const auto suction = [this](double x) { return cachedL_ + cachedB_ - Task()->SuctionLossAt(x); };
    HssDiagFun = curve(Qt::black, suction);
    PvDiagFun = curve(kUNIGreen, [this, suction](double x) { return suction(x) - cachedPv_ / kRoG; });
    // The lowest step of the balance. With cachedB_ 10, cachedL_ 3, a loss of 1, cachedPv_ 1962
    // and dNPSH 0.5, the curves stand at 13 (Pzs), 12 (Hss), 11.8 (Pv) and 11.3 here.
    dfNPSHuFun = curve(Qt::red, [this, suction](double x) {
        return suction(x) - cachedPv_ / kRoG - Task()->dNPSH;
    });
    SsaPompaFun = NewCardCurve(owner, SsanieDiagram, Qt::blue, -1);
    SsaLiniaFun = NewCardCurve(owner, SsanieDiagram, Qt::red, -1);
    SsaPompka = new TPompkaDiagFun(owner);
    SsaLinia = new TLiniaDiagFun(owner);
    // These two curves get no OnValue: their drawers paint a marker at the point that
    // PrepareSsanie sets.
    SsaPompaFun->SetDrawer(SsaPompka);
    SsaLiniaFun->SetDrawer(SsaLinia);
    // The other curves borrow the scale of PzsDiagFun, so PrepareSsanie adjusts the vertical range
    // on that one alone. A curve left out of this list would not be comparable with the rest.
    for (TDiagFunction* fn : {PbarDiagFun, HzsDiagFun, HssDiagFun, PvDiagFun, dfNPSHuFun, SsaPompaFun, SsaLiniaFun})
        fn->SetFunScale(PzsDiagFun);
    NewCardLabel(owner, SsanieDiagram, QStringLiteral("H [ m ]"), 2, 96);
    NewCardLabel(owner, SsanieDiagram, QStringLiteral("Q [m3/h]"), 80, 6);

    QVBoxLayout* panel = nullptr;
    QWidget* page = ChartPage(SsanieDiagram, panel);
    // Caption colours are passed apart from the curve colours set above, so a change of colour has
    // to be made in both places. The last box switches the NPSHu curve together with its two
    // markers.
    SsanieChecks = {
        Switch(panel, QStringLiteral("Pbar"), QStringLiteral("Ciśnienie barometryczne Pbar/ro/g"), QColor(0, 0, 128),
               {PbarDiagFun}, SsanieDiagram),
        Switch(panel, QStringLiteral("Hzs"), QStringLiteral("Wysokość zwierciadła cieczy Pbar+Hzs"),
               QColor(0, 128, 128), {HzsDiagFun}, SsanieDiagram),
        Switch(panel, QStringLiteral("Pzs"), QStringLiteral("Ciśnienie w zbiorniku dolnym Pbar/ro/g+Hzs+Pzs/ro/g"),
               Qt::blue, {PzsDiagFun}, SsanieDiagram),
        Switch(panel, QStringLiteral("Hss"),
               QStringLiteral("Straty w rurociągu ssawnym Pbar/ro/g+Hzs+Pzs/ro/g-Hss"), Qt::black, {HssDiagFun},
               SsanieDiagram),
        Switch(panel, QStringLiteral("Pv"),
               QStringLiteral("Nadwyżka antykawitacyjna układu Pbar/ro/g+Hzs+Pzs/ro/g-Hss-Pv/ro/g"),
               kUNIGreen, {PvDiagFun}, SsanieDiagram),
        Switch(panel, QStringLiteral("NPSHu"),
               QStringLiteral("Nadwyżka antykawitacyjna układu Pbar/ro/g+Hzs+Pzs/ro/g-Hss-Pv/ro/g-ZapasNPSH"),
               Qt::red, {dfNPSHuFun, SsaPompaFun, SsaLiniaFun}, SsanieDiagram)};
    panel->addStretch();
    return page;
}

QWidget* TUNIZadForm::CreatePodnoszeniePage()
{
    PodnoszenieDiagram = NewDiagram("PodnoszenieDiagram");
    TComponent* owner = items_.get();
    HwDiagFun = NewCardCurve(owner, PodnoszenieDiagram, Qt::black, -1);
    HwDiagFun->OnValue = [this](double x, double& y) {
        const double qw = Task()->GetQw(), hg = Task()->GetHg();
        // A parabola that starts at Hg for zero flow and passes through Hw at Qw. With Hg 10, Hw
        // 18 and Qw 40, a flow of 20 gives 10 + 8 / 1600 * 400 = 12. A Qw of 0 yields a flat 0
        // instead of a division by zero.
        y = qw == 0 ? 0 : hg + (Task()->GetHw() - hg) / qw / qw * x * x;
    };
    HgPodDiagFun = NewCardCurve(owner, PodnoszenieDiagram, Qt::yellow, -1);
    HgPodDiagFun->OnValue = [this](double, double& y) { y = Task()->GetHg(); };
    PodPompaFun = NewCardCurve(owner, PodnoszenieDiagram, Qt::blue, -1);
    PodLiniaFun = NewCardCurve(owner, PodnoszenieDiagram, Qt::red, -1);
    PodPompka = new TPompkaDiagFun(owner);
    PodLinia = new TPodLiniaDiagFun(owner);
    PodPompaFun->SetDrawer(PodPompka);
    PodLiniaFun->SetDrawer(PodLinia);
    // As on the suction page, one curve carries the scale; here it is HwDiagFun.
    for (TDiagFunction* fn : {HgPodDiagFun, PodPompaFun, PodLiniaFun})
        fn->SetFunScale(HwDiagFun);
    NewCardLabel(owner, PodnoszenieDiagram, QStringLiteral("Hw [m]"), 2, 96);
    NewCardLabel(owner, PodnoszenieDiagram, QStringLiteral("Q [m3/h]"), 80, 6);

    QVBoxLayout* panel = nullptr;
    QWidget* page = ChartPage(PodnoszenieDiagram, panel);
    PodnoszenieChecks = {
        Switch(panel, QStringLiteral("  Hw  "), QString(), Qt::black, {HwDiagFun}, PodnoszenieDiagram),
        Switch(panel, QStringLiteral("  Hg  "), QString(), QColor(128, 128, 0), {HgPodDiagFun}, PodnoszenieDiagram),
        Switch(panel, QStringLiteral("  Hw"), QString(), Qt::red, {PodPompaFun, PodLiniaFun}, PodnoszenieDiagram)};
    panel->addStretch();
    return page;
}

QWidget* TUNIZadForm::CreateAnconaPage()
{
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    Ancona = new TPaintBox;
    Ancona->setObjectName(QStringLiteral("Ancona"));
    Ancona->setMinimumSize(470, 300);
    Ancona->OnPaint = [this](QPainter& p) {
        TUNIZad* task = Task();
        // Without a positive Qw the box stays blank.
        if (!task || task->GetQw() <= 0)
            return;
        // The diagram's 470 x 300 pixels, enlarged to the box.
        const double scale = std::min(Ancona->width() / 470.0, Ancona->height() / 300.0);
        // The smaller of the two ratios keeps the proportions: a box of 940 x 450 gives min(2,
        // 1.5) = 1.5, so the drawing takes 705 x 450 from the top left corner.
        p.scale(scale, scale);
        PaintAncona(p, *task, palette().color(QPalette::WindowText));
    };
    row->addWidget(Ancona, 1);
    auto* legend = new QVBoxLayout;
    const struct {
        const char* text;
        QColor colour;
    } items[] = {{"  Hst  ", Qt::black},         {"  Hzt  ", kUNIGreen},   {"  Pzt  ", QColor(0, 128, 128)},
                 {"  Pb   ", QColor(0, 0, 128)}, {"  Hw   ", Qt::red},     {"  Hss  ", Qt::black},
                 {"  Hzs  ", Qt::cyan},          {"  Pzs  ", Qt::blue},    {"  Pb   ", QColor(0, 0, 128)},
                 {"  Hg   ", Qt::yellow}};
    for (const auto& item : items) {
        auto* label = new QLabel(QString::fromLatin1(item.text));
        // A QLabel does not fill its background by default, and the Window colour set below would
        // not show without this.
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, item.colour);
        // Picks a readable text colour from the grey value of the background: red gives about 87
        // and takes white text, cyan about 167 and yellow about 215 take black.
        const bool dark = qGray(item.colour.rgb()) < 128;
        pal.setColor(QPalette::WindowText, dark ? Qt::white : Qt::black);
        label->setPalette(pal);
        legend->addWidget(label);
    }
    legend->addStretch();
    row->addLayout(legend);
    return page;
}

// ---- preparing the charts ----

void TUNIZadForm::PrepareSsanie()
{
    TUNIZad* task = Task();
    if (!task)
        return;
    // The suction callbacks draw from these three members, so they are set before the Repaint at
    // the end. cachedL_ is the head the lower tank adds to the barometric one and may be negative.
    cachedL_ = task->PzsHead() + task->Hzs;
    cachedB_ = task->PbarHead();
    cachedPv_ = task->GetCieczPlyw()->GetPv();
    // The axis reaches 30% past the duty flow: a Qw of 40 asks for 52.
    SsanieDiagram->SetMaxXR(1.3 * task->GetQw());
    SsanieDiagram->AdjustMaxXR(1.3 * task->GetQw());
    // The range must take in the higher of the Pzs and Pbar lines. With cachedB_ 10, a cachedL_ of
    // 3 gives 13, while -4 gives 10, since the sum of 6 would leave the Pbar line outside.
    PzsDiagFun->AdjustMaxYR(cachedL_ > 0 ? cachedL_ + cachedB_ : cachedB_);
    SsaPompka->SetX(task->GetQw());
    SsaPompka->SetY(task->NPSHu);
    SsaLinia->SetX(task->GetQw());
    SsaLinia->SetY(task->NPSHu);
    SsanieDiagram->Repaint();
}

void TUNIZadForm::PreparePodnoszenie()
{
    TUNIZad* task = Task();
    if (!task)
        return;
    PodnoszenieDiagram->SetMaxXR(task->GetQw());
    PodnoszenieDiagram->AdjustMaxXR(task->GetQw());
    // Set on the curve whose scale the others share, so the Hg line and both markers follow it.
    HwDiagFun->AdjustMaxYR(task->GetHw());
    PodPompka->SetX(task->GetQw());
    // The pump marker sits on the flow axis, while the line marker takes the duty point, Qw and
    // Hw.
    PodPompka->SetY(0);
    PodLinia->SetX(task->GetQw());
    PodLinia->SetY(task->GetHw());
    PodnoszenieDiagram->Repaint();
}
