#include "HalvDataTab.h"

#include "FlowUnits.h"
#include "InflowPlan.h"
#include "HalvTables.h"
#include "PPS_HalvFormU.h"
#include "StationFormParts.h"
#include "PPS_HalvZad.h"
#include "RuraDop.h"
#include "StationRoutines.h"
#include "SysUtils.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

using Z = TPPS_HalvZad;

bool Concrete(const Z& z)
{
    return z.TypZbStr.startsWith(QLatin1String("Bet"));
}

bool ConcreteOrPe(const Z& z)
{
    return Concrete(z) || z.TypZbStr.startsWith(QLatin1String("PE"));
}

void Redesign(Z& z)
{
    z.ClearResults();
    z.AutoDesign();
}

void Relevel(Z& z)
{
    z.RecalcLevels();
    z.RebuildTank();
}

const int kRisers[] = {40, 50, 65, 80, 100, 150, 200, 250};

} // namespace

THalvDataTab::THalvDataTab(TPPS_HalvForm* form, QWidget* page) : QObject(page), form_(form)
{
    auto* layout = new QVBoxLayout(page);
    // The tab scrolls when the window is smaller than its controls.
    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* row = new QHBoxLayout(content);
    page = content;
    auto* values = new QWidget(page);
    AddEdits(values);
    row->addWidget(values);
    row->addWidget(CreateInflows(page));
    auto* side = new QVBoxLayout;
    side->addWidget(CreateRisers(page));
    side->addWidget(CreateSettings(page));
    row->addLayout(side);
    scroll->setWidget(content);
    layout->addWidget(scroll);
}

void THalvDataTab::AddEdits(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    const auto add = [&](const char* name, const char* caption, const char* hint, auto get, auto set, auto rule,
                         TMode mode, bool flow = false, const char* format = "0.00") {
        const int n = int(edits_.size());
        auto* label = new QLabel(QString::fromUtf8(caption), page);
        auto* edit = new QLineEdit(page);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setToolTip(QString::fromUtf8(hint));
        label->setBuddy(edit);
        grid->addWidget(label, n % 13, (n / 13) * 2);
        grid->addWidget(edit, n % 13, (n / 13) * 2 + 1);
        edits_.push_back({edit, label, get, set, rule, mode, flow, format});
        if (mode != Never && mode != Display)
            connect(edit, &QLineEdit::editingFinished, this, [this, edit] { EditExit(edit); });
    };
    const auto none = [](Z&, const TOld&) {};
    const auto update = [](Z& z, const TOld&) { z.Update(); };
    add("EditRz_terenu", "Rz &terenu", "Rzędna terenu", [](Z& z) { return z.Rz_terenu; },
        [](Z& z, double v) { z.Rz_terenu = v; },
        [](Z& z, const TOld& o) {
            z.SetH2(z.CzyTeren ? std::max(0.0, o.rzTerenu + o.h2 - z.Rz_terenu) : -0.12);
            if (z.AutomatycznyDoborZbiornika)
                return Redesign(z);
            if (Concrete(z))
                z.Hdop = o.hdop - z.Rz_terenu + o.rzTerenu;
            Relevel(z);
        },
        Always);
    add("EditRz_pokrywy", " Rz pokrywy", "Rzędna pokrywy zbiornika", [](Z& z) { return z.GetRz_pokrywy(); },
        [](Z& z, double v) {
            if (z.CzyTeren ? v >= z.Rz_terenu - 0.001 : v <= z.Rz_terenu - 0.119)
                z.SetH2(v - z.Rz_terenu);
            else if (!z.CzyTeren)
                z.SetH2(-0.12);
        },
        [](Z& z, const TOld& o) {
            if (z.AutomatycznyDoborZbiornika)
                return Redesign(z);
            if (Concrete(z))
                z.Hdop = o.hdop - z.GetH2() + o.h2;
            Relevel(z);
        },
        Always);
    add("EditRz_napl", "Rz dopływu", "Rzędna dna króćca dopływu", [](Z& z) { return z.Rz_dopl; },
        [](Z& z, double v) { z.Rz_dopl = v; },
        [](Z& z, const TOld&) {
            if (z.AutomatycznyDoborZbiornika)
                return Redesign(z);
            if (ConcreteOrPe(z))
                z.Hdop = z.Rz_dopl - z.Rz_alarm;
            Relevel(z);
        },
        Always);
    add("EditRz_alarm", "Rz Alarm", "Rzędna alarmowa", [](Z& z) { return z.Rz_alarm; },
        [](Z& z, double v) { z.Rz_alarm = v; },
        [](Z& z, const TOld&) {
            z.Hdop = z.Rz_dopl - z.Rz_alarm;
            if (Concrete(z))
                z.HAlarm = z.Rz_alarm - z.Rz_max;
            Relevel(z);
        },
        Manual);
    add("EditRz_max", "Rz START", "Rzędna włączenia pompy", [](Z& z) { return z.Rz_max; },
        [](Z& z, double v) { z.Rz_max = v; },
        [](Z& z, const TOld&) {
            z.HAlarm = z.Rz_alarm - z.Rz_max;
            if (Concrete(z))
                z.HRet = z.Rz_max - z.Rz_min;
            Relevel(z);
        },
        Manual);
    add("EditRz_min", "Rz STOP", "Rzędna wyłączenia pompy", [](Z& z) { return z.Rz_min; },
        [](Z& z, double v) { z.Rz_min = v; },
        [](Z& z, const TOld&) {
            z.HRet = z.Rz_max - z.Rz_min;
            if (Concrete(z))
                z.SetHmin(z.Rz_min - z.Rz_dna);
            Relevel(z);
        },
        Manual);
    add("EditRz_dna", "Rz dna zbiornika", "Rzedna dna zbiornika", [](Z& z) { return z.Rz_dna; },
        [](Z& z, double v) { z.Rz_dna = v; },
        [](Z& z, const TOld&) {
            z.SetHmin(z.Rz_min - z.Rz_dna);
            Relevel(z);
        },
        ManualNotConcrete);
    add("EditRzPosad", "Rz posadowienia", "Rzędna posadownienia zbiornika",
        [](Z& z) { return z.GetRz_posadowienia(); }, [](Z&, double) {}, none, Never);
    add("EditHdopl", "H dopl [m]=", "Wysokość dopływu", [](Z& z) { return z.Hdop; },
        [](Z& z, double v) { z.Hdop = v; }, [](Z& z, const TOld&) { Relevel(z); }, ManualNotConcrete);
    add("EditHAlarm", "&HAlarm[m]=", "Wysokość alarmowa", [](Z& z) { return z.HAlarm; },
        [](Z& z, double v) { z.HAlarm = v; },
        [](Z& z, const TOld&) {
            if (ConcreteOrPe(z))
                z.Hdop = z.Rz_dopl - z.Rz_max - z.HAlarm;
            Relevel(z);
        },
        Manual);
    add("EditHRet", "H&Ret [m] =", "Wysokość retencyjna", [](Z& z) { return z.HRet; },
        [](Z& z, double v) { z.HRet = v; },
        [](Z& z, const TOld&) {
            if (ConcreteOrPe(z))
                z.Hdop = z.Rz_dopl - z.Rz_min - z.HAlarm - z.HRet;
            Relevel(z);
        },
        Manual);
    add("EditHmin", "H&Min [m] =", "Minimalny poziom cieczy", [](Z& z) { return z.GetHmin(); },
        [](Z& z, double v) { z.SetHmin(v); },
        [](Z& z, const TOld&) {
            if (ConcreteOrPe(z))
                z.Hdop = z.Rz_dopl - z.Rz_dna - z.HAlarm - z.HRet - z.GetHmin();
            Relevel(z);
        },
        Manual);
    add("EditHZbior", "H zb [m]", "Całkowita wysokość zbiornika", [](Z& z) { return z.Hzb; }, [](Z&, double) {},
        none, Never);
    add("EditQs", "Qs", "Maksymalny godzinowy dopływ ścieków", [](Z& z) { return z.Qs; },
        [](Z& z, double v) { z.Qs = v; }, update, Always, true);
    add("EditQwp", "Qwp", "Wymagana wydajność pompowni", [](Z& z) { return z.Qwp; },
        [](Z& z, double v) { z.Qwp = v; }, [](Z& z, const TOld&) { z.SetQw(z.GetQwPompy()); }, Manual, true);
    add("EditQw", "Qw", "Wymagana wydajność pompy", [](Z& z) { return z.GetQw(); }, [](Z&, double) {}, none,
        Never, true);
    add("EditHw", "Hw [m]", "Wymagana wysokość podnoszenia", [](Z& z) { return z.GetHw(); }, [](Z&, double) {},
        none, Never);
    add("EditHg", "Hg [m]=", "Geometryczna wysokość podnoszenia", [](Z& z) { return z.GetHg(); },
        [](Z&, double) {}, none, Never);
    add("EditHst", "Hst [m]", "Wysokość strat w rurociągu poza przepomopownią", [](Z& z) { return z.GetHst(); },
        [](Z&, double) {}, none, Never);
    add("EditHpion", "Hsw [m]", "Wysokość strat w rurociągu wewnątrz przepompowni",
        [](Z& z) { return z.GetHstWew(); }, [](Z&, double) {}, none, Display);
    add("EditPzt", "P kol [MPa]", "Ciśnienie w kolektorze tłocznym", [](Z& z) { return z.Pzt; },
        [](Z& z, double v) { z.Pzt = v; }, update, Always, false, "0.000");
    add("EditRz_kol", "Rz kolektora", "Rzędna wylotu rurociągu tłocznego", [](Z& z) { return z.Rz_kolt; },
        [](Z& z, double v) { z.Rz_kolt = v; },
        [](Z& z, const TOld&) {
            z.SetHg(z.Rz_kolt - z.Rz_max);
            z.Update();
        },
        Always);
    add("EditRz_tlocz", "Rz zadł", "Rzędna zagłębienie przewodu tłocznego", [](Z& z) { return z.Rz_tlocz; },
        [](Z& z, double v) { z.Rz_tlocz = v; }, update, Always);
    add("Edit_Rz_lewar", "Rz lewara", "Rzędna lewara", [](Z& z) { return z.Rz_TloMax; },
        [](Z& z, double v) { z.Rz_TloMax = v; }, update, Always);
    add("Edit_H_lewar", "H lewara", "Wysokość przewyższenia lewara", [](Z& z) { return z.GetHLewar(); },
        [](Z&, double) {}, none, Never);
    cbDrd1 = new QComboBox(page);
    cbDrd1->setObjectName(QStringLiteral("cbDrd1"));
    for (int d : {160, 200, 250, 315, 400, 500, 630})
        cbDrd1->addItem(QString::number(d));
    const int n = int(edits_.size());
    grid->addWidget(new QLabel(QStringLiteral("&Ddop [mm]"), page), n % 13, (n / 13) * 2);
    grid->addWidget(cbDrd1, n % 13, (n / 13) * 2 + 1);
    connect(cbDrd1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (form_->IsUpdating() || !form_->HasLiveTask() || index == form_->GetHalvZad()->Drd1Item)
            return;
        form_->GetHalvZad()->Drd1Item = index;
        form_->GetHalvZad()->Update();
        form_->MarkModified();
        form_->RefreshView();
    });
}

QLineEdit* THalvDataTab::Edit(const QString& name) const
{
    for (const TValueEdit& e : edits_)
        if (e.edit->objectName() == name)
            return e.edit;
    return nullptr;
}

void THalvDataTab::EditExit(QLineEdit* edit)
{
    if (form_->IsUpdating() || !form_->HasLiveTask())
        return;
    Z& z = *form_->GetHalvZad();
    for (const TValueEdit& e : edits_) {
        if (e.edit != edit)
            continue;
        double v = StrToFloatZero(edit->text());
        if (e.flow)
            v = FlowUnitToM3h(v);
        bool changed = false;
        if (!CheckChanged(5, changed, v, e.get(z)))
            return;
        const TOld old{z.Rz_terenu, z.GetH2(), z.Hdop};
        e.set(z, v);
        e.rule(z, old);
        form_->MarkModified();
        form_->RefreshView();
        return;
    }
}

QWidget* THalvDataTab::CreateSettings(QWidget* page)
{
    auto* panel = new QWidget(page);
    panel->setObjectName(QStringLiteral("PanNastawy"));
    auto* layout = new QVBoxLayout(panel);
    const auto group = [&](const char* title, QRadioButton*& a, const char* ca, QRadioButton*& b, const char* cb) {
        layout->addWidget(StationForm::ChoicePair(panel, title, a, ca, b, cb));
    };
    group("Przyłącze", RadioStudnia, "Do studzienki", RadioRurociag, "Do rurociągu");
    group("Rurociąg tłoczeny", RadioProsty, "Prosty", RadioLewar, "Z lewarem");
    group("Położenie", RadioTeren, "Poza jezdnią", RadioJezdnia, "W jezdni");
    layout->addStretch();
    RadioStudnia->setChecked(true);
    RadioProsty->setChecked(true);
    RadioTeren->setChecked(true);
    connect(RadioStudnia, &QRadioButton::toggled, this, [this](bool on) {
        Settings([on](Z& z) {
            z.CzyStudnia = on;
            if (on)
                z.Pzt = 0;
        });
    });
    connect(RadioLewar, &QRadioButton::toggled, this,
            [this](bool on) { Settings([on](Z& z) { z.CzyLewar = on; }); });
    connect(RadioTeren, &QRadioButton::toggled, this, [this](bool) { RoadPosition(); });
    return panel;
}

void THalvDataTab::Settings(const std::function<void(Z&)>& change)
{
    if (form_->IsUpdating() || !form_->HasLiveTask())
        return;
    change(*form_->GetHalvZad());
    form_->RefreshView();
}

void THalvDataTab::RoadPosition()
{
    if (form_->IsUpdating() || !form_->HasLiveTask())
        return;
    Z& z = *form_->GetHalvZad();
    const double oldHdop = z.Hdop, oldH2 = z.GetH2();
    z.CzyTeren = RadioTeren->isChecked();
    z.SetH2(z.CzyTeren ? 0.2 : -0.12);
    if (z.AutomatycznyDoborZbiornika) {
        Redesign(z);
    } else {
        if (Concrete(z))
            z.Hdop = oldHdop - z.GetH2() + oldH2;
        Relevel(z);
    }
    form_->RefreshView();
}

QWidget* THalvDataTab::CreateRisers(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Piony tłoczne"), page);
    box->setObjectName(QStringLiteral("panPionyDost"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Średnica\n[ mm ]"), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Prędkość\n[ m/s ]"), box), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Opory\n[ m ]"), box), 0, 2);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < 8; ++i) {
        auto* radio = new QRadioButton(QStringLiteral("Pion %1").arg(kRisers[i]), box);
        radio->setObjectName(QStringLiteral("RBut%1").arg(kRisers[i]));
        auto* v = new QLabel(box);
        auto* h = new QLabel(box);
        v->setAutoFillBackground(true);
        grid->addWidget(radio, i + 1, 0);
        grid->addWidget(v, i + 1, 1);
        grid->addWidget(h, i + 1, 2);
        group->addButton(radio, i);
        RiserButtons.push_back(radio);
        RiserVelocity.push_back(v);
        RiserLoss.push_back(h);
        connect(radio, &QRadioButton::clicked, this, [this, i] { RiserClicked(i); });
    }
    return box;
}

void THalvDataTab::RiserClicked(int index)
{
    if (form_->Refreshing || !form_->HasLiveTask())
        return;
    Z& z = *form_->GetHalvZad();
    z.TypPioStr = QStringLiteral("Pion%1").arg(kRisers[index]);
    z.Update();
    form_->MarkModified();
    form_->RefreshView();
}

QWidget* THalvDataTab::CreateInflows(QWidget* page)
{
    auto* box = new QGroupBox(QStringLiteral("Dopływy"), page);
    box->setObjectName(QStringLiteral("PanDoplyw"));
    auto* grid = new QGridLayout(box);
    Plan = new TInflowPlan(box);
    grid->addWidget(Plan, 0, 0, 1, 2);
    const char* captions[] = {"Dopływ 1", "Dopływ 2", "Dopływ 3"};
    grid->setRowStretch(4, 1);
    for (int i = 0; i < 3; ++i) {
        CheckDopl[i] = new QCheckBox(QString::fromUtf8(captions[i]), box);
        EditKat[i] = new QLineEdit(box);
        EditKat[i]->setObjectName(QStringLiteral("EditKat%1").arg(i + 1));
        grid->addWidget(CheckDopl[i], i + 1, 0);
        grid->addWidget(EditKat[i], i + 1, 1);
        connect(EditKat[i], &QLineEdit::editingFinished, this, [this, i] { AngleExit(i); });
    }
    CheckDopl[0]->setChecked(true);
    CheckDopl[0]->setEnabled(false);
    for (int i = 1; i < 3; ++i)
        connect(CheckDopl[i], &QCheckBox::clicked, this, [this, i](bool on) {
            if (form_->Refreshing || !form_->HasLiveTask())
                return;
            (i == 1 ? form_->GetHalvZad()->CzyDopl2 : form_->GetHalvZad()->CzyDopl3) = on;
            form_->GetHalvZad()->Update();
            form_->MarkModified();
            form_->RefreshView();
        });
    Plan->AngleDragged = [this](int pipe, double angle) {
        if (!form_->HasLiveTask())
            return;
        Z& z = *form_->GetHalvZad();
        qint32* kat[] = {&z.Kat1, &z.Kat2, &z.Kat3};
        *kat[pipe] = qRound(angle);
        EditKat[pipe]->setText(QString::number(InflowAngleShown(*kat[pipe])));
        form_->MarkModified();
    };
    return box;
}

void THalvDataTab::AngleExit(int pipe)
{
    if (form_->IsUpdating() || !form_->HasLiveTask())
        return;
    Z& z = *form_->GetHalvZad();
    qint32* kat[] = {&z.Kat1, &z.Kat2, &z.Kat3};
    *kat[pipe] = InflowAngleStored(StrToFloatZero(EditKat[pipe]->text()));
    Plan->Pipe(pipe).SetAngle(*kat[pipe]);
    form_->RefreshView();
}

void THalvDataTab::Refresh()
{
    Z& z = *form_->GetHalvZad();
    for (const TValueEdit& e : edits_) {
        const double v = e.get(z);
        e.edit->setText(FormatFloat(QString::fromLatin1(e.format), e.flow ? M3hToFlowUnit(v) : v));
        if (e.flow)
            e.label->setText(e.label->text().section(u' ', 0, 0) + u' ' + GetFlowUnitLabel());
    }
    cbDrd1->setCurrentIndex(z.Drd1Item);
    RadioTeren->setChecked(z.CzyTeren);
    RadioJezdnia->setChecked(!z.CzyTeren);
    RefreshStates(z);
    RefreshRisers(z);
    RefreshInflows(z);
}

void THalvDataTab::RefreshStates(Z& z)
{
    const bool automat = z.AutomatycznyDoborZbiornika;
    const auto colour = [](QLineEdit* e, const char* c) {
        e->setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(QLatin1String(c)));
    };
    for (const TValueEdit& e : edits_) {
        bool enabled = e.mode == Always || e.mode == Display;
        if (e.mode == Manual)
            enabled = !automat;
        else if (e.mode == ManualNotConcrete)
            enabled = !automat && !Concrete(z);
        e.edit->setEnabled(enabled);
        colour(e.edit, enabled ? "white" : "aqua");
    }
    const bool posad = z.TypZbStr.startsWith(QLatin1String("Bet")) || z.TypZbStr.startsWith(QLatin1String("Pol"));
    const struct {
        const char* edit;
        bool shown;
    } shown[] = {{"EditRz_pokrywy", !z.TypZbStr.startsWith(QLatin1String("PE"))},
                 {"EditRzPosad", posad},
                 {"EditQw", !automat && z.Li_Pomp > 2},
                 {"EditPzt", !z.CzyStudnia},
                 {"Edit_Rz_lewar", z.CzyLewar},
                 {"Edit_H_lewar", z.CzyLewar}};
    for (const auto& s : shown) {
        QLineEdit* edit = Edit(QString::fromLatin1(s.edit));
        edit->setVisible(s.shown);
        for (const TValueEdit& e : edits_)
            if (e.edit == edit)
                e.label->setVisible(s.shown);
    }
    const struct {
        const char* edit;
        bool red;
    } marks[] = {{"EditHAlarm", z.HAlarm < 0.099},
                 {"EditHRet", z.HRet < 0.249},
                 {"EditHmin", z.GetHmin() < z.GetHMinZal()},
                 {"EditHZbior", !(z.Hzb >= 0 && z.Hzb <= z.GetStdTankHeight() + 0.001)},
                 {"EditHw", z.GetHw() <= 0},
                 {"EditQwp", z.Qwp <= 0},
                 {"EditRz_tlocz", z.Rz_terenu - z.Rz_tlocz + 0.0001 < z.H_Zamar}};
    for (const auto& m : marks)
        if (m.red)
            colour(Edit(QString::fromLatin1(m.edit)), "red");
    for (QRadioButton* r : RiserButtons)
        r->setEnabled(!automat);
}

void THalvDataTab::RefreshRisers(Z& z)
{
    constexpr double vMin = 1.2, vMax = 3.0;
    int checked = 7;
    for (int i = 0; i < 8; ++i) {
        const double v = HalvTables::Velocity(z.GetQw(), kRisers[i]);
        RiserVelocity[size_t(i)]->setText(FormatFloat("0.00", v));
        RiserLoss[size_t(i)]->setText(FormatFloat("0.00", Z::CalcRiserLoss(z.GetQw(), kRisers[i])));
        const bool ok = i == 0 ? v <= vMax : i == 7 ? v >= vMin : v >= vMin && v <= vMax;
        RiserVelocity[size_t(i)]->setStyleSheet(QStringLiteral("background: %1;").arg(ok ? "aqua" : "red"));
        if (z.TypPioStr == QStringLiteral("Pion%1").arg(kRisers[i]))
            checked = i;
    }
    RiserButtons[size_t(checked)]->setChecked(true);
}

void THalvDataTab::RefreshInflows(Z& z)
{
    CheckDopl[1]->setChecked(z.CzyDopl2);
    CheckDopl[2]->setChecked(z.CzyDopl3);
    const qint32 kat[] = {z.Kat1, z.Kat2, z.Kat3};
    const bool active[] = {true, z.CzyDopl2, z.CzyDopl3};
    for (int i = 0; i < 3; ++i) {
        EditKat[i]->setText(QString::number(InflowAngleShown(kat[i])));
        EditKat[i]->setEnabled(active[i]);
        if (Plan->Dragged() != i)
            Plan->Pipe(i).Angle = kat[i];
    }
    Plan->SetActive(z.CzyDopl2, z.CzyDopl3);
}
