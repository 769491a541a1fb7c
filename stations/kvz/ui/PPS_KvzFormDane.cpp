// The data tab of the Kvz window: inflow, levels, heads and ordinates with
// the tank and outlet pictures, and the inflow, discharge and settings
// panels.
#include "PPS_KvzForm.h"

#include "FlowUnits.h"
#include "KatGlyph.h"
#include "StationFormParts.h"
#include "StationRoutines.h"
#include "SysUtils.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {

using StationForm::Aqua;
using StationForm::Colour;
using StationForm::Editable;

const QColor kRed(255, 0, 0);

// Runs its action on a click (or a double click) of the watched label.
class TClickAction : public QObject {
public:
    TClickAction(QWidget* target, QEvent::Type type, std::function<void()> action)
        : QObject(target), type_(type), action_(std::move(action))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == type_)
            action_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> action_;
};

QLineEdit* NewEdit(const char* name, const char* hint)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(name));
    e->setToolTip(QString::fromUtf8(hint));
    e->setMaximumWidth(80);
    return e;
}

// A row of caption and edit in the grid's columns col, col + 1.
QLabel* AddRow(QGridLayout* g, int row, int col, const QString& caption, QWidget* field)
{
    auto* l = new QLabel(caption);
    l->setBuddy(field);
    g->addWidget(l, row, col);
    g->addWidget(field, row, col + 1);
    return l;
}

QComboBox* DiameterCombo(const char* name)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(name));
    c->addItems(StationForm::kDrd);
    return c;
}

} // namespace

QWidget* TPPS_KvzForm::BuildDane()
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    outer->addLayout(top);

    auto* dane = new QGroupBox(QStringLiteral("Dopływ i wysokości"));
    auto* g = new QGridLayout(dane);
    int row = 0;
    EditQs = NewEdit("EditQs", "Maksymalny godzinowy dopływ ścieków");
    LabQsJedn = AddRow(g, row++, 0, QStringLiteral("Qs [m3/h]"), EditQs);
    EditQwp = NewEdit("EditQwp", "Wymagana wydajność pompowni");
    LabQwpJed = AddRow(g, row++, 0, QStringLiteral("Qwp [m3/h]"), EditQwp);
    EditQw = NewEdit("EditQw", "Wymagana wydajność pompy");
    LabQwJed = AddRow(g, row++, 0, QStringLiteral("Qw [m3/h]"), EditQw);
    EditHw = NewEdit("EditHw", "Wymagana wysokość podnoszenia");
    AddRow(g, row++, 0, QStringLiteral("Hw [m]"), EditHw);
    EditHst = NewEdit("EditHst", "Wysokość strat ciśnienia na tłoczeniu");
    AddRow(g, row++, 0, QStringLiteral("Hst [m]"), EditHst);
    EditHg = NewEdit("EditHg", "Geometryczna wysokość podnoszenia");
    AddRow(g, row++, 0, QStringLiteral("Hg [m]"), EditHg);
    EditHsw = NewEdit("EditHsw", "Straty w pionie tłocznym");
    AddRow(g, row++, 0, QStringLiteral("Hsw [m]"), EditHsw);
    ComboDrd = DiameterCombo("ComboDrd");
    ComboDrd->setToolTip(QStringLiteral("Średnica rurociągu dopływowego"));
    AddRow(g, row++, 0, QStringLiteral("Drd [mm]"), ComboDrd);
    EditRz_terenu = NewEdit("EditRz_terenu", "Rzędna terenu");
    AddRow(g, row++, 0, QStringLiteral("Rz terenu [m]"), EditRz_terenu);
    EditH2 = NewEdit("EditH2", "Wysokość włazu nad terenem");
    AddRow(g, row++, 0, QStringLiteral("H2 [m]"), EditH2);
    EditRz_dopl = NewEdit("EditRz_dopl", "Rzędna dna króćca dopływu");
    AddRow(g, row++, 0, QStringLiteral("Rz dopływu [m]"), EditRz_dopl);
    EditRz_tlocz = NewEdit("EditRz_tlocz", "Rzędna osi króćca tłocznego");
    AddRow(g, row++, 0, QStringLiteral("Rz tłocz [m]"), EditRz_tlocz);
    EditRz_kol = NewEdit("EditRz_kol", "Rzędna wylotu rurociągu tłocznego");
    AddRow(g, row++, 0, QStringLiteral("Rz wylotu [m]"), EditRz_kol);
    EditPzt = NewEdit("EditPzt", "Ciśnienie w kolektorze tłocznym");
    LabPzt = AddRow(g, row++, 0, QStringLiteral("Pkt [MPa]"), EditPzt);
    g->setRowStretch(row, 1);
    top->addWidget(dane);

    auto* poziomy = new QGroupBox(QStringLiteral("Zbiornik i poziomy"));
    auto* p = new QGridLayout(poziomy);
    row = 0;
    EditHZbior = NewEdit("EditHZbior", "Wysokość zbiornika");
    AddRow(p, row++, 0, QStringLiteral("Hzb [m]"), EditHZbior);
    EditHnapl = NewEdit("EditHnapl", "Wysokość napływu");
    AddRow(p, row++, 0, QStringLiteral("Hnapł [m]"), EditHnapl);
    EditHAlarm = NewEdit("EditHAlarm", "Wysokość alarmowa");
    AddRow(p, row++, 0, QStringLiteral("Halarm [m]"), EditHAlarm);
    EditHRet = NewEdit("EditHRet", "Wysokość retencyjna");
    AddRow(p, row++, 0, QStringLiteral("HRet [m]"), EditHRet);
    EditHmin = NewEdit("EditHmin", "Minimalny poziom cieczy");
    AddRow(p, row++, 0, QStringLiteral("Hmin [m]"), EditHmin);
    EditRzAlarm = NewEdit("EditRzAlarm", "Rzędna poziomu alarmowego");
    AddRow(p, row++, 0, QStringLiteral("Rz alarm [m]"), EditRzAlarm);
    EditRz_max = NewEdit("EditRz_max", "Rzędna poziomu załączenia pompy");
    AddRow(p, row++, 0, QStringLiteral("Rz max [m]"), EditRz_max);
    EditRz_min = NewEdit("EditRz_min", "Rzędna poziomu wyłączenia pompy");
    AddRow(p, row++, 0, QStringLiteral("Rz min [m]"), EditRz_min);
    EditRz_dna = NewEdit("EditRz_dna", "Rzędna dna zbiornika");
    AddRow(p, row++, 0, QStringLiteral("Rz dna [m]"), EditRz_dna);
    EditGdna = NewEdit("EditGdna", "Grubość dna zbiornika");
    LabGdna = AddRow(p, row++, 0, QStringLiteral("G dna [m]"), EditGdna);
    EditRz_posadowienia = NewEdit("EditRz_posadowienia", "Rzędna posadowienia zbiornika");
    LabRzPosadowienia = AddRow(p, row++, 0, QStringLiteral("Rz posadowienia [m]"), EditRz_posadowienia);
    EditLtlocz = NewEdit("EditLtlocz", "Długość rurociągu tłocznego");
    AddRow(p, row++, 0, QStringLiteral("L tłocz [m]"), EditLtlocz);
    EditDoLewara = NewEdit("EditDoLewara", "Długość rurociągu do lewara");
    LabDoLewara = AddRow(p, row++, 0, QStringLiteral("Do lewara [m]"), EditDoLewara);
    EditZaLewarem = NewEdit("EditZaLewarem", "Długość rurociągu za lewarem");
    LabZaLewarem = AddRow(p, row++, 0, QStringLiteral("Za lewarem [m]"), EditZaLewarem);
    EditRzMax = NewEdit("EditRzMax", "Rzędna szczytu lewara");
    LabRzMax = AddRow(p, row++, 0, QStringLiteral("Rz max [m]"), EditRzMax);
    EditHmax = NewEdit("EditHmax", "Wysokość lewara nad wylotem");
    LabHmax = AddRow(p, row++, 0, QStringLiteral("H max [m]"), EditHmax);
    EditZamarz = NewEdit("EditZamarz", "Rurociąg tłoczny powyżej głębokości przemarzania");
    LabZamarz = AddRow(p, row++, 0, QStringLiteral("Przykrycie [m]"), EditZamarz);
    p->setRowStretch(row, 1);
    top->addWidget(poziomy);

    auto* obraz = new QVBoxLayout;
    NazwaZbiornika = new QLabel;
    NazwaZbiornika->setObjectName(QStringLiteral("NazwaZbiornika"));
    NazwaZbiornika->setFrameShape(QFrame::Panel);
    NazwaZbiornika->setAlignment(Qt::AlignCenter);
    obraz->addWidget(NazwaZbiornika);
    LabDaneOznacz = new QLabel;
    LabDaneOznacz->setObjectName(QStringLiteral("LabDaneOznacz"));
    obraz->addWidget(LabDaneOznacz);
    LabSterReczne = new QLabel(QStringLiteral(" Sterowanie ręczne "));
    LabSterReczne->setStyleSheet(QStringLiteral("color: red;"));
    obraz->addWidget(LabSterReczne);
    Chmury = new QLabel(QStringLiteral("Wody deszczowe"));
    Chmury->setStyleSheet(QStringLiteral("color: blue;"));
    obraz->addWidget(Chmury);
    TankImage = new QLabel;
    TankImage->setObjectName(QStringLiteral("TankImage"));
    TankImage->setToolTip(QStringLiteral("Wybór zbiornika (dobór ręczny)"));
    TankImage->setFixedSize(180, 200);
    TankImage->setScaledContents(true);
    obraz->addWidget(TankImage);
    auto* pictures = new QHBoxLayout;
    RuraImage = new QLabel;
    RuraImage->setObjectName(QStringLiteral("RuraImage"));
    RuraImage->setToolTip(QStringLiteral("Tłoczenie proste lub lewarowe (dwuklik zmienia)"));
    OutletImage = new QLabel;
    OutletImage->setObjectName(QStringLiteral("OutletImage"));
    OutletImage->setToolTip(QStringLiteral("Wylot do studni lub kolektora (dwuklik zmienia)"));
    for (QLabel* l : {RuraImage, OutletImage}) {
        l->setFixedSize(80, 60);
        l->setScaledContents(true);
        pictures->addWidget(l);
    }
    obraz->addLayout(pictures);
    obraz->addStretch(1);
    top->addLayout(obraz);
    top->addStretch(1);

    auto* panels = new QHBoxLayout;
    panels->addWidget(BuildInflows());
    panels->addWidget(BuildDischarge());
    panels->addWidget(BuildSettings());
    panels->addStretch(1);
    outer->addLayout(panels);
    outer->addStretch(1);
    scroll->setWidget(page);

    new TClickAction(TankImage, QEvent::MouseButtonRelease, [this] {
        if (GetTask() && !GetTask()->AutomatycznyDoborZbiornika) {
            DialogZbiornik();
            RefreshView();
        }
    });
    new TClickAction(RuraImage, QEvent::MouseButtonDblClick, [this] {
        if (GetTask())
            SetSiphon(!GetTask()->CzyLewar);
    });
    new TClickAction(OutletImage, QEvent::MouseButtonDblClick, [this] {
        if (GetTask())
            SetStudnia(!GetTask()->CzyStudnia);
    });
    BindDane();
    return scroll;
}

QWidget* TPPS_KvzForm::BuildInflows()
{
    auto* box = new QGroupBox(QStringLiteral("Dopływy"));
    box->setObjectName(QStringLiteral("PanDoplyw"));
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel(QStringLiteral("Kąt [°]")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Średnica [mm]")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Rzędna [m]")), 0, 3);
    auto* dolny = new QCheckBox(QStringLiteral("Dolny 1"));
    dolny->setChecked(true);
    dolny->setEnabled(false);
    g->addWidget(dolny, 1, 0);
    EditKat1 = NewEdit("EditKat1", "Kąt dopływu 1");
    EditDrd1 = NewEdit("EditDrd1", "Średnica dopływu 1");
    EditRzDop1 = NewEdit("EditRzDop1", "Rzędna dna króćca dopływu 1");
    EditDrd1->setReadOnly(true);
    EditRzDop1->setReadOnly(true);
    g->addWidget(EditKat1, 1, 1);
    g->addWidget(EditDrd1, 1, 2);
    g->addWidget(EditRzDop1, 1, 3);
    CheckDopl2 = new QCheckBox(QStringLiteral("Górny 2"));
    CheckDopl2->setObjectName(QStringLiteral("CheckDopl2"));
    CheckDopl3 = new QCheckBox(QStringLiteral("Górny 3"));
    CheckDopl3->setObjectName(QStringLiteral("CheckDopl3"));
    EditKat2 = NewEdit("EditKat2", "Kąt dopływu 2");
    EditKat3 = NewEdit("EditKat3", "Kąt dopływu 3");
    cbDrd2 = DiameterCombo("cbDrd2");
    cbDrd3 = DiameterCombo("cbDrd3");
    EditRzDop2 = NewEdit("EditRzDop2", "Rzędna dna króćca dopływu 2");
    EditRzDop3 = NewEdit("EditRzDop3", "Rzędna dna króćca dopływu 3");
    g->addWidget(CheckDopl2, 2, 0);
    g->addWidget(EditKat2, 2, 1);
    g->addWidget(cbDrd2, 2, 2);
    g->addWidget(EditRzDop2, 2, 3);
    g->addWidget(CheckDopl3, 3, 0);
    g->addWidget(EditKat3, 3, 1);
    g->addWidget(cbDrd3, 3, 2);
    g->addWidget(EditRzDop3, 3, 3);
    g->addWidget(new QLabel(QStringLiteral("Rozdzielnica")), 4, 0);
    EditKatRozdziel = NewEdit("EditKatRozdziel", "Kąt położenia rozdzielnicy");
    g->addWidget(EditKatRozdziel, 4, 1);
    EditLrozdziel = NewEdit("EditLrozdziel", "Odległość rozdzielnicy [m]");
    g->addWidget(EditLrozdziel, 4, 3);
    g->addWidget(new QLabel(QStringLiteral("Wentylacja")), 5, 0);
    EditKatWentyl = NewEdit("EditKatWentyl", "Kąt położenia wentylacji");
    g->addWidget(EditKatWentyl, 5, 1);
    EditLwentyl = NewEdit("EditLwentyl", "Odległość wentylacji [m]");
    g->addWidget(EditLwentyl, 5, 3);
    g->addWidget(new QLabel(QStringLiteral("Odległość [m]")), 6, 3);
    sbKat = new QPushButton;
    sbKat->setObjectName(QStringLiteral("sbKat"));
    sbKat->setToolTip(QStringLiteral("Kąty dopływu"));
    sbKat->setFixedSize(64, 64);
    sbKat->setIconSize(QSize(60, 60));
    g->addWidget(sbKat, 1, 4, 3, 1);
    connect(sbKat, &QPushButton::clicked, this, [this] {
        if (GetTask())
            SbKatClick();
    });
    const auto flag = [this](QCheckBox* box, bool TPPS_KvzZad::*field) {
        connect(box, &QCheckBox::clicked, this, [this, field](bool on) {
            GetTask()->*field = on;
            Committed();
        });
    };
    flag(CheckDopl2, &TPPS_KvzZad::CzyDopl2);
    flag(CheckDopl3, &TPPS_KvzZad::CzyDopl3);
    return box;
}

QWidget* TPPS_KvzForm::BuildDischarge()
{
    auto* box = new QGroupBox(QStringLiteral("Tłoczenie"));
    box->setObjectName(QStringLiteral("PanTlocz"));
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel(QStringLiteral("Element")), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Ilość / L [m]")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("v [m/s]")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Opory [m]")), 0, 3);
    CBoxPion = new QComboBox;
    CBoxPion->setObjectName(QStringLiteral("CBoxPion"));
    CBoxPion->setToolTip(QStringLiteral("Pion tłoczny"));
    CBoxPion->addItems({"50", "65", "80", "100", "125", "150", "200"});
    g->addWidget(CBoxPion, 1, 0);
    EditPionIlosc = NewEdit("EditPionIlosc", "Liczba pracujących pionów");
    EditPionPred = NewEdit("EditPionPred", "Prędkość w pionie");
    EditPionOpor = NewEdit("EditPionOpor", "Straty w pionie");
    g->addWidget(EditPionIlosc, 1, 1);
    g->addWidget(EditPionPred, 1, 2);
    g->addWidget(EditPionOpor, 1, 3);
    for (int i = 0; i < 3; ++i) {
        auto* c = new QComboBox;
        c->setObjectName(QStringLiteral("CBoxRura%1").arg(i + 1));
        c->setToolTip(QStringLiteral("Rura %1 rurociągu tłocznego").arg(i + 1));
        c->addItems({"50", "65", "80", "100", "125", "150", "200", "250", "300", "400", "450"});
        CBoxRura[size_t(i)] = c;
        const QByteArray n = QByteArray::number(i + 1);
        EditRuraIlosc[size_t(i)] = NewEdit(("EditRuraIlosc" + n).constData(), "Długość rury");
        EditRuraPred[size_t(i)] = NewEdit(("EditRuraPred" + n).constData(), "Prędkość w rurze");
        EditRuraOpor[size_t(i)] = NewEdit(("EditRuraOpor" + n).constData(), "Straty w rurze");
        g->addWidget(c, i + 2, 0);
        g->addWidget(EditRuraIlosc[size_t(i)], i + 2, 1);
        g->addWidget(EditRuraPred[size_t(i)], i + 2, 2);
        g->addWidget(EditRuraOpor[size_t(i)], i + 2, 3);
        connect(c, qOverload<int>(&QComboBox::activated), this, [this, i](int index) { ChoosePipe(i + 1, index); });
    }
    for (QLineEdit* e : {EditPionIlosc, EditPionPred, EditPionOpor, EditRuraPred[0], EditRuraPred[1], EditRuraPred[2],
                         EditRuraOpor[0], EditRuraOpor[1], EditRuraOpor[2]})
        e->setReadOnly(true);
    connect(CBoxPion, qOverload<int>(&QComboBox::activated), this, [this](int index) { ChooseRiser(index); });
    auto* buttons = new QHBoxLayout;
    SpeedBut1rura = new QPushButton(QStringLiteral("1 rurociąg"));
    SpeedBut2rury = new QPushButton(QStringLiteral("2 rurociągi"));
    SpeedBut1rura->setToolTip(QStringLiteral("Pojedynczy rurociąg tłoczny"));
    SpeedBut2rury->setToolTip(QStringLiteral("Podwójny rurociąg tłoczny"));
    for (QPushButton* b : {SpeedBut1rura, SpeedBut2rury}) {
        b->setCheckable(true);
        buttons->addWidget(b);
    }
    connect(SpeedBut1rura, &QPushButton::clicked, this, [this] { SetSingleDischarge(true); });
    connect(SpeedBut2rury, &QPushButton::clicked, this, [this] { SetSingleDischarge(false); });
    WlaczKOP = new QPushButton(QStringLiteral("OPORY"));
    WlaczKOP->setObjectName(QStringLiteral("WlaczKOP"));
    WlaczKOP->setToolTip(QStringLiteral("Rurociąg tłoczny i jego opory"));
    connect(WlaczKOP, &QPushButton::clicked, this, [this] { OporyClick(); });
    buttons->addWidget(WlaczKOP);
    g->addLayout(buttons, 5, 0, 1, 4);
    return box;
}

QWidget* TPPS_KvzForm::BuildSettings()
{
    QGroupBox* box = StationForm::ChoicePair(nullptr, "Położenie przepompowni", RBPozaCiagiem,
                                             "Poza ciągiem komunikacyjnym", RBWCiagu, "W ciągu komunikacyjnym");
    box->setObjectName(QStringLiteral("PanUstaw"));
    connect(RBPozaCiagiem, &QRadioButton::clicked, this, [this] { SetTeren(true); });
    connect(RBWCiagu, &QRadioButton::clicked, this, [this] { SetTeren(false); });
    return box;
}

void TPPS_KvzForm::Bind(QLineEdit* e, double TPPS_KvzZad::*field, int decimals, std::function<void()> followUp)
{
    edits_.Bind(
        e, [this, field] { return GetTask()->*field; }, [this, field](double v) { GetTask()->*field = v; }, decimals,
        std::move(followUp), [this] { Committed(); });
}

void TPPS_KvzForm::BindFlow(QLineEdit* e, double TPPS_KvzZad::*field, int compareDecimals,
                            std::function<void()> followUp)
{
    edits_.Bind(
        e, [this, field] { return M3hToFlowUnit(GetTask()->*field); },
        [this, field](double v) { GetTask()->*field = FlowUnitToM3h(v); }, 2, std::move(followUp),
        [this] { Committed(); });
    edits_.SetCompareDecimals(e, compareDecimals);
}

void TPPS_KvzForm::Show(QLineEdit* e, int decimals, std::function<double()> get)
{
    e->setReadOnly(true);
    edits_.Bind(e, std::move(get), [](double) {}, decimals, nullptr, nullptr);
}

void TPPS_KvzForm::BindStrict(QLineEdit* e, double TPPS_KvzZad::*field, int decimals)
{
    connect(e, &QLineEdit::editingFinished, this, [this, e, field, decimals] {
        if (IsUpdating() || !GetTask() || e->isReadOnly() || !e->isEnabled())
            return;
        bool ok = false;
        const double typed = QLocale().toDouble(e->text(), &ok);
        if (!ok) {
            ShowMessage(QStringLiteral("'%1' nie jest poprawną liczbą").arg(e->text()), QStringLiteral("Błąd"));
            RefreshView();
            return;
        }
        const double scale = std::pow(10.0, decimals);
        const double v = std::nearbyint(typed * scale) / scale;
        if (v == GetTask()->*field) {
            RefreshView();
            return;
        }
        GetTask()->*field = v;
        Committed();
    });
}

void TPPS_KvzForm::ComboChanged(QComboBox* combo, qint32 TPPS_KvzZad::*field)
{
    TPPS_KvzZad* t = GetTask();
    if (!t || IsUpdating() || combo->currentIndex() < 0 || combo->currentIndex() == t->*field)
        return;
    t->*field = combo->currentIndex();
    Recalculate();
    Committed();
}

void TPPS_KvzForm::BindDane()
{
    const auto recalc = [this] { Recalculate(); };
    const auto recalcRiser = [this] {
        Recalculate();
        Riser();
    };
    BindFlow(EditQs, &TPPS_KvzZad::Qs, 1, recalcRiser);
    BindFlow(EditQwp, &TPPS_KvzZad::Qwp, 5, nullptr);
    edits_.Bind(
        EditQw, [this] { return M3hToFlowUnit(GetTask()->GetQw()); },
        [this](double v) { GetTask()->SetQw(FlowUnitToM3h(v)); }, 2, nullptr, [this] { Committed(); });
    Show(EditHw, 2, [this] { return GetTask()->GetHw(); });
    Show(EditHst, 2, [this] { return GetTask()->GetHst(); });
    Show(EditHg, 2, [this] { return GetTask()->GetHg(); });
    Show(EditHsw, 2, [this] { return GetTask()->GetHstWew(); });
    Bind(EditHZbior, &TPPS_KvzZad::Hzb, 2, [this] {
        TPPS_KvzZad* t = GetTask();
        t->Hdop = t->Rz_dopl - (t->GetGr_dna() + (t->Rz_terenu + t->H2 - t->Hzb) + t->GetHmin() + t->HRet + t->Halarm);
    });
    Bind(EditRz_terenu, &TPPS_KvzZad::Rz_terenu, 2, recalcRiser);
    Bind(EditH2, &TPPS_KvzZad::H2, 2, [this] {
        GetTask()->CzyTeren = GetTask()->H2 > 0;
        Recalculate();
    });
    edits_.Bind(
        EditHmin, [this] { return GetTask()->GetHmin(); },
        [this](double v) {
            GetTask()->SetHmin(v);
            Recalculate();
        },
        2, nullptr, [this] { Committed(); });
    Bind(EditHRet, &TPPS_KvzZad::HRet, 2, recalc);
    Bind(EditHAlarm, &TPPS_KvzZad::Halarm, 2, recalc);
    Bind(EditHnapl, &TPPS_KvzZad::Hdop, 2, recalc);
    Bind(EditRz_dna, &TPPS_KvzZad::Rz_dna, 2, [this] {
        TPPS_KvzZad* t = GetTask();
        t->Hdop = t->Rz_dopl - (t->Rz_dna + t->GetHmin() + t->HRet + t->Halarm);
        Recalculate();
    });
    Bind(EditRz_min, &TPPS_KvzZad::Rz_min, 2, [this] {
        GetTask()->HRet = GetTask()->Rz_max - GetTask()->Rz_min;
        Recalculate();
    });
    Bind(EditRz_max, &TPPS_KvzZad::Rz_max, 2, [this] {
        TPPS_KvzZad* t = GetTask();
        t->Halarm = t->Rz_alarm - t->Rz_max;
        t->HRet = t->Rz_max - t->Rz_min;
        Recalculate();
    });
    Bind(EditRzAlarm, &TPPS_KvzZad::Rz_alarm, 2, [this] {
        TPPS_KvzZad* t = GetTask();
        t->Hdop = t->Rz_dopl - t->Rz_alarm;
        t->Halarm = t->Rz_alarm - t->Rz_max;
        Recalculate();
    });
    Bind(EditRz_dopl, &TPPS_KvzZad::Rz_dopl, 2, recalcRiser);
    Bind(EditRz_tlocz, &TPPS_KvzZad::Rz_tlocz, 2, recalcRiser);
    Bind(EditRz_kol, &TPPS_KvzZad::Rz_kolt, 2, recalcRiser);
    Bind(EditPzt, &TPPS_KvzZad::Pzt, 3, recalcRiser);
    // A steel tank shows its foundation's height here, read only.
    edits_.Bind(
        EditGdna, [this] { return GetTask()->TypZbStr.startsWith(QLatin1String("Stal")) ? GetTask()->FundGrub
                                                                                        : GetTask()->GetGr_dna(); },
        [this](double v) {
            GetTask()->SetGr_dna(v);
            Recalculate();
        },
        2, nullptr, [this] { Committed(); });
    Bind(EditRzMax, &TPPS_KvzZad::Rz_TloMax, 2, recalc);
    Bind(EditDoLewara, &TPPS_KvzZad::DoLewara, 0, recalc);
    Show(EditZaLewarem, 0, [this] { return GetTask()->LengthAfterSiphon(); });
    Show(EditLtlocz, 0, [this] { return GetTask()->GetTloczDlug(); });
    Show(EditRz_posadowienia, 2, [this] { return GetTask()->FoundationLevel(); });
    Show(EditHmax, 2, [this] { return GetTask()->SiphonExtraHead(); });
    Show(EditZamarz, 2, [this] { return GetTask()->Rz_terenu - GetTask()->Rz_tlocz; });
    // Inflows.
    Show(EditDrd1, 0, [this] { return GetTask()->GetInflowD1() * 1000; });
    Show(EditRzDop1, 2, [this] { return GetTask()->Rz_dopl; });
    Bind(EditRzDop2, &TPPS_KvzZad::Rz_dopl2, 2, recalc);
    Bind(EditRzDop3, &TPPS_KvzZad::Rz_dopl3, 2, recalc);
    BindStrict(EditKat1, &TPPS_KvzZad::KatNapl_1, 0);
    BindStrict(EditKat2, &TPPS_KvzZad::KatNapl_2, 0);
    BindStrict(EditKat3, &TPPS_KvzZad::KatNapl_3, 0);
    BindStrict(EditKatRozdziel, &TPPS_KvzZad::KatRozdziel, 0);
    BindStrict(EditKatWentyl, &TPPS_KvzZad::KatWentyl, 0);
    BindStrict(EditLrozdziel, &TPPS_KvzZad::LRozdziel, 2);
    BindStrict(EditLwentyl, &TPPS_KvzZad::LWentyl, 2);
    // Pipe lengths.
    for (int i = 0; i < 3; ++i)
        edits_.Bind(
            EditRuraIlosc[size_t(i)], [this, i] { return GetTask()->GetRuraL(i + 1); },
            [this, i](double v) {
                TPPS_KvzZad* t = GetTask();
                const int at = t->PipeIndex(i + 1);
                if (at < 0)
                    return;
                t->GetKopTlocz()->ElList()->GetElem(at)->Setl(v);
                Recalculate();
                Riser();
            },
            0, nullptr, [this] { Committed(); });
    const auto combo = [this](QComboBox* c, qint32 TPPS_KvzZad::*field) {
        connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, c, field] { ComboChanged(c, field); });
    };
    combo(ComboDrd, &TPPS_KvzZad::TypDrd);
    combo(cbDrd2, &TPPS_KvzZad::TypDrd2);
    combo(cbDrd3, &TPPS_KvzZad::TypDrd3);
}

void TPPS_KvzForm::ShowInflows()
{
    const TPPS_KvzZad* t = GetTask();
    CheckDopl2->setChecked(t->CzyDopl2);
    CheckDopl3->setChecked(t->CzyDopl3);
    const auto inflow = [](bool on, std::initializer_list<QWidget*> fields) {
        for (QWidget* w : fields) {
            w->setEnabled(on);
            Colour(w, on ? QColor() : QColor(240, 240, 240));
        }
    };
    inflow(t->CzyDopl2, {EditKat2, cbDrd2, EditRzDop2});
    inflow(t->CzyDopl3, {EditKat3, cbDrd3, EditRzDop3});
    const QString none = QStringLiteral("brak");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto angle = [&](double a) { return FormatFloat(QStringLiteral("0.##"), a); };
    EditKat1->setText(angle(t->KatNapl_1));
    EditKat2->setText(angle(t->KatNapl_2));
    EditKat3->setText(angle(t->KatNapl_3));
    EditKatRozdziel->setText(angle(t->KatRozdziel));
    // Outside a traffic path the ventilation and distances do not apply.
    for (QLineEdit* e : {EditKatWentyl, EditLrozdziel, EditLwentyl})
        e->setEnabled(!t->CzyTeren);
    EditKatWentyl->setText(t->CzyTeren ? none : angle(t->KatWentyl));
    EditLrozdziel->setText(t->CzyTeren ? none : FormatFloat(QStringLiteral("0.00"), t->LRozdziel));
    EditLwentyl->setText(t->CzyTeren ? none : FormatFloat(QStringLiteral("0.00"), t->LWentyl));
}

void TPPS_KvzForm::ShowOutletKind()
{
    TPPS_KvzZad* t = GetTask();
    LoadProducerImage(OutletImage, t->CzyStudnia ? QStringLiteral("studnia.bmp") : QStringLiteral("KolT.bmp"),
                      QStringLiteral("KESTR"));
    EditPzt->setVisible(!t->CzyStudnia);
    LabPzt->setVisible(!t->CzyStudnia);
    if (t->CzyStudnia)
        t->Pzt = 0;
}

void TPPS_KvzForm::ShowDischargeKind()
{
    const TPPS_KvzZad* t = GetTask();
    LoadProducerImage(RuraImage, t->CzyLewar ? QStringLiteral("RuraTloLewar.bmp") : QStringLiteral("RuraTloProsta.bmp"),
                      QStringLiteral("KESTR"));
    for (QWidget* w : std::initializer_list<QWidget*>{EditHmax, EditRzMax, LabRzMax, LabHmax, EditDoLewara,
                                                      LabDoLewara, EditZaLewarem, LabZaLewarem})
        w->setVisible(t->CzyLewar);
}

void TPPS_KvzForm::ShowTankPicture()
{
    const TPPS_KvzZad* t = GetTask();
    if (t->Li_Pomp >= 1 && t->Li_Pomp <= 3) {
        const bool stal = t->TypZbStr.startsWith(QLatin1String("Stal"));
        const QString n = QString::number(t->Li_Pomp);
        const QString name = (stal ? QStringLiteral("Zb_KVZ") : QStringLiteral("ZB_KvzPoli")) + n +
                             (t->CzyTeren ? QString() : QStringLiteral("przejazd")) + QStringLiteral(".bmp");
        LoadProducerImage(TankImage, name, QStringLiteral("KESTR"));
    }
    NazwaZbiornika->setText(t->GetNazwaZbiornika());
    LabDaneOznacz->setText(t->GetStationCode());
    // Steel tanks stand on a foundation slab: its height shows in place of the bottom.
    const bool stal = t->TypZbStr.startsWith(QLatin1String("Stal"));
    EditGdna->setEnabled(!stal);
    Colour(EditGdna, stal ? Aqua() : QColor());
    LabGdna->setText(stal ? QStringLiteral("H fun [m]") : QStringLiteral("G dna [m]"));
    EditRz_posadowienia->setVisible(!stal);
    LabRzPosadowienia->setVisible(!stal);
}

void TPPS_KvzForm::ShowPipes()
{
    TPPS_KvzZad* t = GetTask();
    if (CBoxPion->currentIndex() < 0 || RiserRecords() == 0)
        CBoxPion->setCurrentText(t->GetPionNazwa());
    const int pion = t->GetTypPio() - 1;
    if (pion >= 0 && pion < CBoxPion->count())
        CBoxPion->setCurrentIndex(pion);
    EditPionIlosc->setText(FormatFloat(QStringLiteral("0"), t->GetPionLiczba()));
    EditPionOpor->setText(FormatFloat(QStringLiteral("0.00"), t->RiserLoss()));
    EditPionPred->setText(FormatFloat(QStringLiteral("0.00"), t->RiserVelocity()));
    for (int i = 0; i < 3; ++i) {
        QComboBox* c = CBoxRura[size_t(i)];
        c->setEnabled(i == 0 || t->GetRuraL(i) > 0);
        const int at = c->findText(t->GetRuraNazwa(i + 1));
        if (at >= 0)
            c->setCurrentIndex(at);
        else
            c->setCurrentIndex(-1);
        c->setPlaceholderText(t->GetRuraNazwa(i + 1));
        EditRuraPred[size_t(i)]->setText(FormatFloat(QStringLiteral("0.00"), t->GetRuraVelocity(i + 1)));
        EditRuraOpor[size_t(i)]->setText(FormatFloat(QStringLiteral("0.00"), t->GetRuraLoss(i + 1)));
    }
}

void TPPS_KvzForm::MarkFields()
{
    TPPS_KvzZad* t = GetTask();
    const bool automatic = t->AutomatycznyDoborZbiornika;
    for (QLineEdit* e : {EditHnapl, EditHAlarm, EditHRet, EditHmin, EditHZbior, EditRz_dna, EditRz_min, EditRz_max,
                         EditRzAlarm, EditQwp, EditQw})
        Editable(e, !automatic);
    CBoxPion->setEnabled(!automatic);
    Colour(CBoxPion, automatic ? Aqua() : QColor());
    Editable(EditHw, false);
    for (QLineEdit* e : {EditHst, EditHg, EditHsw, EditZaLewarem, EditLtlocz, EditRz_posadowienia, EditHmax,
                         EditZamarz, EditDrd1, EditRzDop1, EditPionIlosc, EditPionOpor, EditRuraOpor[0],
                         EditRuraOpor[1], EditRuraOpor[2]})
        Editable(e, false);
    const auto red = [](QLineEdit* e, bool bad) {
        if (bad)
            Colour(e, kRed);
    };
    red(EditHnapl, t->Hdop < 0);
    red(EditHAlarm, t->Halarm < t->MinHRet);
    red(EditHRet, t->HRet < t->MinHRet);
    red(EditHmin, t->GetHmin() < t->GetHMinZalecane());
    red(EditHZbior, t->Hzb < 0 || t->Hzb > t->MaxHzb);
    red(EditHw, t->GetHw() <= 0);
    red(EditQwp, t->Qwp <= 0);
    red(EditQw, t->GetQw() <= 0);
    const bool shallow = t->Rz_terenu - t->Rz_tlocz + 0.0001 < t->MinPrzykrycie;
    EditZamarz->setVisible(shallow);
    LabZamarz->setVisible(shallow);
    for (int i = 0; i < 3; ++i)
        Editable(EditRuraIlosc[size_t(i)], t->PipeIndex(i + 1) >= 0);
    const auto speed = [](QLineEdit* e, double v) {
        e->setReadOnly(true);
        Colour(e, v < 0.8 ? kRed : Aqua());
    };
    speed(EditPionPred, t->RiserVelocity());
    for (int i = 0; i < 3; ++i)
        speed(EditRuraPred[size_t(i)], t->GetRuraVelocity(i + 1));
    Colour(EditMzb, t->Masa_Zb > 0 ? QColor() : kRed);
}

void TPPS_KvzForm::FillUnitLabels()
{
    const QString unit = GetFlowUnitLabel();
    LabQsJedn->setText(QStringLiteral("Qs ") + unit);
    LabQwpJed->setText(QStringLiteral("Qwp ") + unit);
    LabQwJed->setText(QStringLiteral("Qw ") + unit);
    LabQwJedn->setText(unit);
}

void TPPS_KvzForm::DrawAngleGlyph()
{
    const TPPS_KvzZad* t = GetTask();
    // The task's angles run clockwise; the glyph's counter-clockwise.
    std::vector<TKatArrow> arrows{{QColor(0, 0, 255), 360 - t->KatNapl_1}};
    if (t->CzyDopl2)
        arrows.push_back({QColor(255, 255, 0), 360 - t->KatNapl_2});
    if (t->CzyDopl3)
        arrows.push_back({QColor(0, 255, 0), 360 - t->KatNapl_3});
    const int side = std::max(sbKat->width(), sbKat->height());
    sbKat->setIcon(QPixmap::fromImage(KatGlyph(side, arrows)));
}
