/*
 * Draws the curves of a pump running on its own motor next to those at constant speed. Setup()
 * decides whether the card keeps the page and loads the constant-speed curves; the motor curves
 * wait until PageShown() first calls Compute(), which scales a copy of the pump's data to the
 * motor's speed. Head and shaft power are drawn from that copy, while input power, speed and unit
 * efficiency are worked out point by point in the OnValue handlers from the copy and the motor. A
 * computation that cannot be done leaves a text in place of the diagram.
 */
#include "card/CardCharAgregatu.h"

#include "card/CardCharakterystyka.h"
#include "card/CardData.h"
#include "card/CardDiagram.h"
#include "card/ColorPairs.h"
#include "card/FormPompy.h"
#include "curvekinds/FuncCharData.h"
#include "curvekinds/SZCharDataCopy.h"
#include "databases/DBPompy.h"
#include "DiagFunDrawer.h"
#include "DiagFunction.h"
#include "Diagram.h"
#include "Exception.h"
#include "motors/MotorElektr.h"
#include "motors/PompaMotor.h"
#include "pump/Pompa.h"
#include "pump/PumpCardRules.h"
#include "pump/RegCharData.h"
#include "curvekinds/SZCharData.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The curve the motor drives: a single curve as it is; of a regulated
// pump's family, the member nearest the motor's rated speed.
TFuncCharData* CurveDrivenBy(TPompCharData* data, double motorSpeed)
{
    if (auto* family = qobject_cast<TRegCharData*>(data))
        return family->MemberNearestSpeed(motorSpeed);
    // Null data or data of another kind gives nullptr, which Compute() reports in the same way as
    // a missing motor.
    return qobject_cast<TFuncCharData*>(data);
}

} // namespace

TCardCharAgregatu::TCardCharAgregatu(TFormPompy& card, QWidget* page) : QObject(page), card_(card)
{
    Pairs = new TColorPairs(this);
    // The diagram comes first because the layout below places it.
    CreateDiagram(page);
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    PanelText = new QLabel(page);
    PanelText->setObjectName(QStringLiteral("PanelText"));
    PanelText->setAlignment(Qt::AlignCenter);
    left->addWidget(PanelText);
    left->addWidget(diagCharNat, 1);
    layout->addLayout(left, 1);
    layout->addWidget(CreatePanel(page));
}

// Gives back the reference that Compute() took on the motor.
TCardCharAgregatu::~TCardCharAgregatu() { ReleaseMotor(); }

void TCardCharAgregatu::CreateDiagram(QWidget* page)
{
    diagCharNat = new TDiagram(page);
    diagCharNat->setObjectName(QStringLiteral("diagCharNat"));
    SetupCardDiagram(diagCharNat, 20, 80, 10, 90, 3.5);
    // A curve given a scale shares that of another curve and ignores its column argument, so the 0
    // in those calls has no effect. The owner of a scale must therefore be created before the
    // curves that borrow it.
    const auto curve = [this](const QColor& colour, double column, TDiagFunction* scale) {
        TDiagFunction* fn = NewCardCurve(&components_, diagCharNat, colour, scale ? -1 : column, 0.4);
        if (scale)
            fn->SetFunScale(scale);
        fn->SetWholeRng(false);
        return fn;
    };
    dfunHNat = curve(QColor(0, 0xB7, 0), 8, nullptr);
    dfunPNat = curve(QColor(0xFF, 0x48, 0x48), 88, nullptr);
    dfunHNatOrg = curve(Qt::darkGreen, 0, dfunHNat);
    dfunPNatOrg = curve(Qt::red, 0, dfunPNat);
    dfunPNatElektr = curve(QColor(121, 0, 0), 0, dfunPNat);
    dfunNNat = curve(Qt::darkBlue, 18, nullptr);
    dfunEtaNatOrg = curve(QColor(128, 0, 128), 98, nullptr);
    dfunEtaNatElektr = curve(QColor(0x5E, 0x00, 0x5E), 0, dfunEtaNatOrg);
    dfunPNatElektr->OnValue = [this](double q, double& y) {
        // Input power is shaft power divided by the motor's efficiency at that load: 9 kW at 0.9
        // gives 10 kW.
        const double p = PowerAt(q);
        const double eta = motor_ ? motor_->GetETA(p) : 0;
        // A motor without its load curves has no efficiency: nothing to draw there.
        y = eta > 0 ? p / eta : 0;
    };
    dfunNNat->OnValue = [this](double q, double& y) { y = motor_ ? motor_->GetN(PowerAt(q)) : 0; };
    dfunEtaNatElektr->OnValue = [this](double q, double& y) {
        // Unit efficiency is the product of both machines: a pump at 0.75 on a motor at 0.9 gives
        // 0.675. The motor's part is read at the shaft power for this flow, not at the flow
        // itself.
        y = motor_ && copy_ ? copy_->GetETA(q) * motor_->GetETA(PowerAt(q)) : 0;
    };
    NewCardLabel(&components_, diagCharNat, QStringLiteral("Charakterystyka agregatu"), 30, 97, 5);
    // Each above its own scale column: stacked, they ran into the speed scale's top label.
    NewCardLabel(&components_, diagCharNat, QStringLiteral("H [m]"), 2.5, 98, 3.5);
    NewCardLabel(&components_, diagCharNat, QStringLiteral("N [obr/min]"), 10.5, 98, 3.5);
    NewCardLabel(&components_, diagCharNat, QStringLiteral("P [kW]"), 83.5, 98, 3.5);
    NewCardLabel(&components_, diagCharNat, QStringLiteral("Eta [-]"), 93, 98, 3.5);
    NewCardLabel(&components_, diagCharNat, QStringLiteral("Q [m3/h]"), 47, 6, 3.5);
}

QWidget* TCardCharAgregatu::CreatePanel(QWidget* page)
{
    auto* panel = new QWidget(page);
    auto* column = new QVBoxLayout(panel);
    const auto group = [&](const QString& caption) {
        auto* g = new QGroupBox(caption, panel);
        new QVBoxLayout(g);
        column->addWidget(g);
        return g;
    };
    const auto box = [this](QGroupBox* g, const char* name, const QString& caption, const QString& hint) {
        auto* b = new QCheckBox(caption, g);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        // Ticked before the signal is connected, so building the panel switches no curve.
        b->setChecked(true);
        g->layout()->addWidget(b);
        connect(b, &QCheckBox::toggled, this, [this, b](bool on) {
            // The curves are looked up in Pairs at each click, as the pairs are only added later,
            // in Setup().
            for (TDiagFun* fn : Pairs->FunctionsOf(b))
                fn->SetIsOn(on);
        });
        return b;
    };
    QGroupBox* przeliczone = group(QStringLiteral("Przeliczone"));
    chkHNat = box(przeliczone, "chkHNat", QStringLiteral("H"), QStringLiteral("Wysokość podnoszenia"));
    chkPNat = box(przeliczone, "chkPNat", QStringLiteral("P"), QStringLiteral("Moc na wale"));
    chkPPob = box(przeliczone, "chkPPob", QStringLiteral("P pob"), QStringLiteral("Moc pobierana"));
    chkEtaAgr = box(przeliczone, "chkEtaAgr", QStringLiteral("Eta agr"), QStringLiteral("Sprawność agregatu"));
    chkNNat = box(przeliczone, "chkNNat", QStringLiteral("N"), QStringLiteral("Obroty"));
    QGroupBox* orig = group(QStringLiteral("n = const"));
    chkHOrg = box(orig, "chkHOrg", QStringLiteral("H"), {});
    chkPOrg = box(orig, "chkPOrg", QStringLiteral("P"), {});
    chkEtaOrg = box(orig, "chkEtaOrg", QStringLiteral("Eta"), {});
    column->addStretch(1);
    return panel;
}

void TCardCharAgregatu::Setup()
{
    TPompCharData* data = card_.CharData();
    TDBPompy* db = card_.DB();
    // The tests run from left to right: the data, the database and its curve record must exist
    // before the fields are read. A speed of 0, the option being off or the type "ZO" also removes
    // the page.
    const bool keep = data && db && db->GetH() && CardFieldNumber(db, QStringLiteral("H.H_N")) != 0
        && CardOption(db, QStringLiteral("FormPompy_CharAgr"))
        && CardFieldText(db, QStringLiteral("H.H_TYP_N")) != u"ZO";
    card_.SetPageVisible(card_.TabCharNaturalna, keep);
    if (!keep)
        return;
    diagCharNat->SetMinXR(0);
    diagCharNat->AdjustXScale(10, data->GetQMax());
    // These curves come straight from the pump's data and do not depend on the motor, so Compute()
    // leaves them alone.
    data->CreateDiagFun(QStringLiteral("H"), dfunHNatOrg);
    data->CreateDiagFun(QStringLiteral("P"), dfunPNatOrg);
    data->CreateDiagFun(QStringLiteral("ETA"), dfunEtaNatOrg);
    const std::tuple<TDiagFunction*, QCheckBox*, const char*> pairs[] = {
        {dfunHNatOrg, chkHOrg, "HNatOrg"}, {dfunPNatOrg, chkPOrg, "PNatOrg"}, {dfunEtaNatOrg, chkEtaOrg, "EtaNatOrg"},
        {dfunHNat, chkHNat, "HNat"}, {dfunPNat, chkPNat, "PNat"}, {dfunPNatElektr, chkPPob, "PNatElektr"},
        {dfunEtaNatElektr, chkEtaAgr, "EtaNatElektr"}, {dfunNNat, chkNNat, "NNat"}};
    for (const auto& [fn, box, name] : pairs)
        Pairs->Add(fn, box, QLatin1String(name));
}

void TCardCharAgregatu::PageShown()
{
    // Computed on first showing only; a later change of motor needs a direct call of Compute().
    if (!computed_)
        Compute();
}

void TCardCharAgregatu::ReleaseMotor()
{
    if (motor_)
        motor_->Release();
    motor_ = nullptr;
}

// The copy is already scaled to the motor's speed, so this is the power at that speed. It is 0
// until Compute() has made the copy.
double TCardCharAgregatu::PowerAt(double q) const { return copy_ ? copy_->GetP(q) : 0; }

void TCardCharAgregatu::Clear(const QString& text)
{
    diagCharNat->hide();
    // Only the boxes of the recomputed curves are disabled; those of the constant-speed curves
    // stay as they are.
    for (QCheckBox* b : {chkHNat, chkPNat, chkPPob, chkEtaAgr, chkNNat})
        b->setEnabled(false);
    for (TDiagFunction* fn : {dfunHNat, dfunPNat})
        delete fn->Drawer();
    PanelText->setText(text);
    PanelText->show();
    // With no unit curves shown here, the unit efficiency on the other curve page is released
    // again.
    card_.Charakterystyka->SetEtaAgrBlocked(false);
}

// The H scale, set for the pump's own curve, holds the head recomputed for
// the motor's speed too (a faster motor lifts it above the pump's).
void TCardCharAgregatu::HoldHeadOnScale()
{
    constexpr int kSamples = 50;
    // Takes 51 evenly spaced points including both ends: a range of 0 to 100 m3/h is sampled every
    // 2. The highest point need not be at the smallest flow, so the ends alone would not do.
    const double qMin = copy_->GetQMin(), qMax = copy_->GetQMax();
    double top = dfunHNat->GetMaxYR();
    for (int i = 0; i <= kSamples; ++i)
        top = std::max(top, copy_->GetH(qMin + (qMax - qMin) * i / kSamples));
    // The scale is only ever raised here, so the pump's own curve keeps its room.
    if (top > dfunHNat->GetMaxYR())
        dfunHNat->AdjustMaxYR(top);
}

void TCardCharAgregatu::Compute()
{
    // Set before the work, so a failed computation is not repeated each time the page is shown.
    computed_ = true;
    // The former motor goes first; every early return below then leaves Motor() at nullptr.
    ReleaseMotor();
    try {
        TMotorElektr* motor = card_.Pompa() ? GetPompaMotor(card_.Pompa()) : nullptr;
        TFuncCharData* data = motor ? CurveDrivenBy(card_.CharData(), motor->GetM_NZN()) : nullptr;
        if (!motor || !data) {
            Clear(QStringLiteral("Brak charakterystyk silnika"));
            return;
        }
        // This reference passes to motor_ further down, and ReleaseMotor() gives it back. The
        // return for too great a speed difference comes before that handover, so it has to release
        // the motor itself.
        motor->AddRef();
        if (MotorSpeedTooFar(motor->GetM_NZN(), data->GetN())) {
            motor->Release();
            Clear(QStringLiteral("Zbyt duża różnica obrotów silnika i pompy"));
            return;
        }
        motor_ = motor;
        // The copy is made once and refilled by later calls; components_ is passed as its owner.
        if (!copy_)
            copy_ = new TSZCharDataCopy(&components_);
        ScaleCharToMotorSpeed(copy_, data, motor_);
        copy_->CreateDiagFun(QStringLiteral("H"), dfunHNat);
        // Follows the creation of the H curve, since it compares the copy's heads with the scale
        // in force by then.
        HoldHeadOnScale();
        copy_->CreateDiagFun(QStringLiteral("P"), dfunPNat);
        // These three are computed through OnValue and get no curve from the copy, so their flow
        // range is set by hand.
        for (TDiagFunction* fn : {dfunPNatElektr, dfunNNat, dfunEtaNatElektr}) {
            fn->SetMinXRDraw(copy_->GetQMin());
            fn->SetMaxXRDraw(copy_->GetQMax());
        }
        // The motor slows down as the load grows, so its speed at zero power is the top of the
        // speed scale.
        if (motor_->FunN())
            dfunNNat->AdjustMaxYR(motor_->GetN(0));
        for (QCheckBox* b : {chkHNat, chkPNat, chkPPob, chkEtaAgr, chkNNat})
            b->setEnabled(true);
        diagCharNat->show();
        PanelText->clear();
        PanelText->hide();
        // While this page shows the unit's curves, the unit efficiency of the other curve page is
        // blocked.
        card_.Charakterystyka->SetEtaAgrBlocked(true);
    } catch (const Exception&) {
        ReleaseMotor();
        Clear(QStringLiteral("Błąd podczas obliczeń"));
    }
}
