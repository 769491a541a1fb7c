#include "HalvSettingsTab.h"

#include "FlowUnits.h"
#include "HalvDataTab.h"
#include "PPS_HalvFormU.h"
#include "PPS_HalvZad.h"
#include "search/PumpProbeBox.h"
#include "StationFormParts.h"
#include "StationRoutines.h"
#include "SysUtils.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

QLineEdit* NamedEdit(QWidget* parent, const char* name, const char* text)
{
    auto* e = new QLineEdit(QString::fromLatin1(text), parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaximumWidth(60);
    return e;
}

QSlider* Weight(QWidget* parent, const char* name)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(0, 100);
    s->setTickInterval(5);
    s->setTickPosition(QSlider::TicksBelow);
    s->setValue(50);
    return s;
}

// The flow units in the order of the radio group and their FlowUnit values.
const struct {
    const char* caption;
    quint8 unit;
} kUnits[] = {{"[m3/h]", 1}, {"[l/s]", 0}, {"[l/min]", 2}, {"[m3/min]", 3}, {"[m3/s]", 4}};

} // namespace

THalvSettingsTab::THalvSettingsTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form)
{
    auto* layout = new QVBoxLayout(page);
    auto* tol = new QGroupBox(QStringLiteral("Tolerancja"), page);
    auto* t = new QGridLayout(tol);
    QMin = NamedEdit(tol, "QMin", "0.5");
    QMax = NamedEdit(tol, "QMax", "1.5");
    HMin1 = NamedEdit(tol, "HMin1", "0.5");
    HMax1 = NamedEdit(tol, "HMax1", "1.5");
    t->addWidget(QMin, 0, 0);
    t->addWidget(new QLabel(QStringLiteral("* Qw  <  Qr  <"), tol), 0, 1);
    t->addWidget(QMax, 0, 2);
    t->addWidget(new QLabel(QStringLiteral("* Qw"), tol), 0, 3);
    t->addWidget(HMin1, 1, 0);
    t->addWidget(new QLabel(QStringLiteral("* Hw  <  Hr  <"), tol), 1, 1);
    t->addWidget(HMax1, 1, 2);
    t->addWidget(new QLabel(QStringLiteral("* Hw"), tol), 1, 3);
    layout->addWidget(tol);
    auto* par = new QGroupBox(QStringLiteral("Parametry"), page);
    auto* p = new QGridLayout(par);
    H_Zamarzania = NamedEdit(par, "H_Zamarzania", "");
    EKosztJednostkowy = NamedEdit(par, "EKosztJednostkowy", "");
    StationForm::CheckSearchOptions(QMin, QMax, HMin1, HMax1, H_Zamarzania, EKosztJednostkowy);
    p->addWidget(new QLabel(QStringLiteral("Głębokość przemarzania"), par), 0, 0);
    p->addWidget(H_Zamarzania, 0, 1);
    p->addWidget(new QLabel(QStringLiteral("[ m ]"), par), 0, 2);
    p->addWidget(new QLabel(QStringLiteral("Koszt jednostkowy energii"), par), 1, 0);
    p->addWidget(EKosztJednostkowy, 1, 1);
    p->addWidget(new QLabel(QStringLiteral("[ PLN ]"), par), 1, 2);
    layout->addWidget(par);
    auto* weights = new QGroupBox(QStringLiteral("Współczynniki wagi"), page);
    auto* w = new QGridLayout(weights);
    TrackBarDELTA = Weight(weights, "TrackBarDELTA");
    TrackBarETA = Weight(weights, "TrackBarETA");
    w->addWidget(new QLabel(QStringLiteral("Odchylenie"), weights), 0, 0);
    w->addWidget(TrackBarDELTA, 0, 1);
    w->addWidget(new QLabel(QStringLiteral("Sprawność"), weights), 1, 0);
    w->addWidget(TrackBarETA, 1, 1);
    layout->addWidget(weights);
    auto* units = new QGroupBox(QStringLiteral("Jednostki wydajności [ Q ]"), page);
    auto* u = new QVBoxLayout(units);
    RadioJedQ = new QButtonGroup(units);
    for (const auto& k : kUnits) {
        auto* r = new QRadioButton(QString::fromLatin1(k.caption), units);
        RadioJedQ->addButton(r, k.unit);
        u->addWidget(r);
    }
    layout->addWidget(units);
    Probe = new TPumpProbeBox(page);
    Probe->OnProbe = [this](const QString& name) {
        if (form_->HasLiveTask())
            form_->GetHalvZad()->ProbeName = name;
    };
    layout->addWidget(Probe);
    ButDomyslne = new QPushButton(QStringLiteral("Domyślne"), page);
    ButDomyslne->setToolTip(QStringLiteral("Wstawia domyślne Tolerancje"));
    layout->addWidget(ButDomyslne);
    layout->addStretch();
    connect(ButDomyslne, &QPushButton::clicked, this, [this] { Domyslne(); });
    connect(TrackBarDELTA, &QSlider::valueChanged, this, [this](int v) {
        if (form_->HasLiveTask())
            form_->GetHalvZad()->WeightDelta = v / 100.0;
    });
    connect(TrackBarETA, &QSlider::valueChanged, this, [this](int v) {
        if (form_->HasLiveTask())
            form_->GetHalvZad()->WeightEta = v / 100.0;
    });
    connect(RadioJedQ, &QButtonGroup::idClicked, this, [this](int unit) {
        FlowUnit = quint8(unit);
        form_->RefreshView();
    });
}

void THalvSettingsTab::Show()
{
    if (!form_->HasLiveTask())
        return;
    TPPS_HalvZad& z = *form_->GetHalvZad();
    QMax->setText(FormatFloat("0.00", z.GetQMaxTol()));
    QMin->setText(FormatFloat("0.00", z.GetQMinTol()));
    HMax1->setText(FormatFloat("0.00", z.GetHMaxTol()));
    HMin1->setText(FormatFloat("0.00", z.GetHMinTol()));
    H_Zamarzania->setText(FormatFloat("0.00", z.H_Zamar));
    EKosztJednostkowy->setText(FormatFloat("0.0", z.K_energii));
    TrackBarDELTA->setValue(qRound(z.WeightDelta * 100));
    TrackBarETA->setValue(qRound(z.WeightEta * 100));
    if (QAbstractButton* b = RadioJedQ->button(FlowUnit <= 4 ? FlowUnit : 1))
        b->setChecked(true);
    Probe->ShowReason(z.RejectReason);
}

bool THalvSettingsTab::Leave()
{
    if (!form_->HasLiveTask())
        return true;
    TPPS_HalvZad& z = *form_->GetHalvZad();
    const double qMax = StrToFloatZero(QMax->text()), qMin = StrToFloatZero(QMin->text());
    const double hMax = StrToFloatZero(HMax1->text()), hMin = StrToFloatZero(HMin1->text());
    const double frost = StrToFloatZero(H_Zamarzania->text());
    if (qMax <= 0 || qMin <= 0 || hMax <= 0 || hMin <= 0 || frost <= 0 || z.Ro_ciecz <= 0)
        return false;
    z.SetQMaxTol(qMax);
    z.SetQMinTol(qMin);
    z.SetHMaxTol(hMax);
    z.SetHMinTol(hMin);
    z.H_Zamar = frost;
    z.K_energii = StrToFloatZero(EKosztJednostkowy->text());
    return true;
}

void THalvSettingsTab::Domyslne()
{
    QMax->setText(FormatFloat("0.00", 1.5));
    QMin->setText(FormatFloat("0.00", 0.5));
    HMax1->setText(FormatFloat("0.00", 1.5));
    HMin1->setText(FormatFloat("0.00", 0.5));
    H_Zamarzania->setText(FormatFloat("0.00", 1.2));
    EKosztJednostkowy->setText(QStringLiteral("1"));
    FlowUnit = 1;
    form_->Dane->TogglePanels();
}
