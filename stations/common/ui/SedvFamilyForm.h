#pragma once
// The station layer the Sedv and Pelv windows share on the eight-tab frame:
// the data, tank and options tabs and a status bar whose panels switch the
// design mode, the algorithm, the tank choice and well or collector. Task
// is the station task; both tasks name their values alike. A module window
// adds its results, its starts chart, its constants and controls of its
// own, and calls Build() last in its constructor.
#include "DataSketch.h"
#include "StationTabsForm.h"
#include "KatGlyph.h"
#include "PodgladRaportU.h"
#include "PP_PompyZnalezFormU.h"
#include "PipelineWindow.h"
#include "RaportPustyU.h"
#include "pump/Pompa.h"
#include "StartsChartView.h"
#include "StationEdits.h"
#include "StationFormParts.h"
#include "StationRoutines.h"
#include "StationUiRoutines.h"
#include "TankChoiceDialog.h"
#include "WeightBars.h"
#include "WetWellPanel.h"
#include "ZadFrmU.h"
#include "FloatDigits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <array>
#include <tuple>
#include <utility>
#include <cmath>

template <class Task>
class TSedvFamilyForm : public TStationTabsForm<Task> {
    using Base = TStationTabsForm<Task>;

public:
    using Base::Base;
    using Base::Committed;
    using Base::GetTask;
    using Base::IsUpdating;
    using Base::LabQw;
    using Base::LiczbaWlaczen;
    using Base::PPS_PageControl;
    using Base::RefreshView;
    using Base::StartsPage;
    using Base::StatusPanels;
    using Base::Symulacja;
    using Base::BeginUpdate;
    using Base::EndUpdate;
    using Base::FillWyniki;
    using Base::FormModified;
    using Base::TabOpcje;

    // The main window prints nothing of these windows: the report tab
    // prints through its preview.
    bool CanPrint() override { return false; }

    void SetZadanie(TZadanie* task) override
    {
        // A new task opens designed for its default inflow.
        if (auto* t = qobject_cast<Task*>(task); t && t->AutomatycznyDoborZbiornika && t->Qwp == 0)
            t->AutoDesign(true);
        Base::SetZadanie(task);
    }

    void RefreshView() override
    {
        Task* task = GetTask();
        if (!task)
            return;
        BeginUpdate();
        this->RefreshFrame();
        UpdateStudniaKolektor();
        if (task->IsKopTloczStored())
            task->GetKopTlocz()->SetQ(task->Qwp / 3600);
        task->CalcLevels();
        // A running simulation is stopped before it is replaced.
        Symulacja->Recreate(task->GetSelectedPompa() != nullptr);
        UpdateEditStates();
        edits_.Fill();
        ComboDrd->setCurrentIndex(task->TypDrd);
        cbDrd2->setCurrentIndex(task->TypDrd2);
        ComboDrt->setCurrentIndex(task->TypDrt);
        CheckBoxGora->setChecked(task->CzyDopl2);
        for (QWidget* w : {static_cast<QWidget*>(EditKat2), static_cast<QWidget*>(cbDrd2),
                           static_cast<QWidget*>(EditRzDop2)})
            w->setEnabled(task->CzyDopl2);
        NazwaZbiornika->setText(task->GetNazwaZbiornika());
        ShowSketch();
        FillZbiornikTab();
        FillStatusBar();
        EditKat1->setText(FloatDigits::GeneralText(task->KatNapl_1, 6, 0, FormatSettings()));
        EditKat2->setText(FloatDigits::GeneralText(task->KatNapl_2, 6, 0, FormatSettings()));
        EditDrd1->setText(StationForm::Fixed(task->GetDnDoplywu1() * 1000, 0, ""));
        EditRzDop1->setText(StationForm::Fixed(task->Rz_dopl, 2, ""));
        FillExtra();
        DrawKatGlyph();
        if (PPS_PageControl->currentWidget() == StartsPage)
            LiczbaWlaczen->UpdateChart();
        this->ShowDutyPoint();
        FillWyniki();
        EndUpdate();
    }

    // Status bar panel clicked (data tab only).
    void StatusPanelClick(int panel) override
    {
        Task* task = GetTask();
        if (!task || PPS_PageControl->currentIndex() != 0 || StatusPopup(panel))
            return;
        switch (panel) {
        case 0:
            task->AutomatycznyDoborZbiornika = !task->AutomatycznyDoborZbiornika;
            if (task->AutomatycznyDoborZbiornika)
                task->AutoDesign(true);
            break;
        case 1:
            if (!task->AutomatycznyDoborZbiornika)
                return;
            task->CzyBezpieczny = !task->CzyBezpieczny;
            task->AutoDesign(true);
            break;
        case 2:
            if (task->AutomatycznyDoborZbiornika)
                return;
            DialogZbiornik();
            break;
        case 4: {
            QMenu menu;
            QAction* studnia = menu.addAction(QStringLiteral("Studnia"), this, [this] { SetStudnia(true); });
            QAction* kolektor = menu.addAction(QStringLiteral("Kolektor"), this, [this] { SetStudnia(false); });
            studnia->setCheckable(true);
            kolektor->setCheckable(true);
            studnia->setChecked(task->CzyStudnia);
            kolektor->setChecked(!task->CzyStudnia);
            menu.exec(QCursor::pos());
            return;
        }
        default:
            return;
        }
        RefreshView();
    }

    // Well (true) or collector; choosing the current one does nothing.
    void SetStudnia(bool studnia)
    {
        Task* task = GetTask();
        if (!task || task->CzyStudnia == studnia)
            return;
        task->CzyStudnia = studnia;
        UpdateStudniaKolektor();
        if (task->AutomatycznyDoborZbiornika)
            task->AutoDesign(true);
        Committed();
    }

    QLineEdit *Qs, *HZbior, *Rz_terenu, *Rz_dopl, *Rz_tlocz, *Rz_kol, *Pzt, *HAlarm, *HRet, *Hmin, *H2Edit,
        *EditHnapl, *EditRzAlarm, *Rz_max, *Rz_min, *Rz_dna, *EditQwp, *EditQw, *Hw, *HstEdit, *Hg, *ZamarzEdit,
        *H_TN_Edit, *EditKat1, *EditDrd1, *EditRzDop1, *EditKat2, *EditRzDop2;
    QLabel *PztLabel, *ZamarzLabel, *H_TN_Label;
    QComboBox *ComboDrd, *ComboDrt, *cbDrd2;
    QCheckBox *CheckBoxDolny, *CheckBoxGora;
    QLabel* NazwaZbiornika;
    QPushButton* WlaczKOP;
    QPushButton* SBKat;
    TDataSketchBox* TloDaneKvz;
    QGridLayout* DaneGrid; // the edits: two columns of labels and values
    QVBoxLayout *DaneLeft, *DaneRight; // the data tab's two columns
    QGridLayout* DoplywGrid; // "Dopływ": a row per inflow
    QLabel *TypZbiornika, *LabLiPomp, *LabVRet, *LabZbHdopl, *LabZbHalarm, *LabZbHret, *LabZbHmin, *LabZbHZb,
        *LabMasaZb, *LKomunikatHZB, *LKolizja1, *LKolizja2, *LKolizjaT;
    QWidget* PaintBoxZbiornik;
    // The tank's pipe connections: the level [mm] above the inside of the
    // bottom and the diameter of each pipe, a column per pipe.
    QGridLayout* PanelPrzejscia;
    QLineEdit *EditZbHtlocz, *EditZbHdop1, *EditZbHdop2;
    QComboBox *ComboZbDrt, *ComboZbDrd1, *ComboZbDrd2;
    QListWidget *ElemListBox, *DostElemListBox;
    QPushButton *BtnDodaj, *BtnUsun, *BtnGora, *BtnDol;
    QLineEdit *QMin, *QMax, *HMin1, *HMax1, *H_Zamarzania, *EKosztJednostkowy, *EditQmin, *MaxWysZbParEdit;
    TWeightBars* Wagi;

protected:
    using Base::ProjectName;
    using Base::Saver;

    // What the module window gives.
    virtual QString VersionText() const = 0;
    virtual const std::vector<TTankChoiceGroup>& TankGroups() const = 0;
    virtual int MaxPumps() const = 0;
    virtual double HAlarmAuto() const = 0;
    virtual double HRetMin() const = 0;
    virtual double& HZamarzania() = 0;
    virtual double& MinQPompy() = 0;
    // Controls of the module's own on the data tab.
    virtual void FillExtra() {}
    // Whether the user edits the tank's stack (Sedv) or it follows the type
    // (Pelv, whose shell is rebuilt before every tank refresh).
    virtual bool EditableStack() const { return true; }
    // The inflow angle dialog: the stubs take the task's angles; on OK the
    // task takes the returned angles in whole degrees.
    virtual void SBKatClick() = 0;
    // How "OPORY" shows the discharge pipeline's window, and what follows a
    // changed head loss besides the refresh (the levels take the new loss).
    virtual TPipelineWindowSetup PipelineWindowSetup() const = 0;
    virtual void PipelineLossChanged() {}
    // A status panel the module answers with a menu of its own: true when
    // the module took the click.
    virtual bool StatusPopup(int /*panel*/) { return false; }
    // The module's sketch and its pictures' files (the tank's by the type
    // and the pump count).
    virtual void DescribeSketch(TDataSketch& sketch, TDataSketchFiles& files) const = 0;
    // The inflows on the angle button's glyph.
    virtual std::vector<TKatArrow> KatArrows() const = 0;

private:
    QLineEdit* AddEdit(int& row, int& col, const char* name, const char* label, const char* hint,
                       QLabel** labelOut = nullptr)
    {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(name));
        e->setToolTip(QString::fromUtf8(hint));
        e->setMaximumWidth(90);
        auto* l = new QLabel(QString::fromUtf8(label));
        l->setBuddy(e);
        DaneGrid->addWidget(l, row, col);
        DaneGrid->addWidget(e, row, col + 1);
        if (labelOut)
            *labelOut = l;
        if (++row == 12) {
            row = 0;
            col += 2;
        }
        return e;
    }

    // A warning's value under the sketch, its hint said before it, on a
    // line of its own: shown, it moves none of the edits above.
    QLineEdit* AddWarning(const char* name, const char* hint, QLabel*& label)
    {
        auto* e = new QLineEdit;
        e->setObjectName(QLatin1String(name));
        e->setToolTip(QString::fromUtf8(hint));
        e->setMaximumWidth(90);
        auto* l = new QLabel(QString::fromUtf8(hint) + QStringLiteral(" [m]"));
        l->setStyleSheet(QStringLiteral("color: red;"));
        l->setBuddy(e);
        label = l;
        l->setWordWrap(true);
        auto* line = new QHBoxLayout;
        line->addWidget(l, 1);
        line->addWidget(e);
        DaneRight->addLayout(line);
        return e;
    }

    QStringList StatusTexts() const override
    {
        return {QStringLiteral("Dobór automatyczny"), QStringLiteral("Algorytm"), QStringLiteral("Wybór zbiornika"),
                QStringLiteral("Typ pompy"), QStringLiteral("Studzienka")};
    }

    QWidget* BuildDane() override
    {
        // The edits in a column of their own on the left; the tank, the
        // inflows and the sketch on the right. Neither column's rows set
        // the other's heights.
        auto* page = new QWidget;
        auto* columns = new QHBoxLayout(page);
        DaneLeft = new QVBoxLayout;
        DaneGrid = new QGridLayout;
        DaneGrid->setVerticalSpacing(4); // the page whole on a 768 px high screen
        DaneLeft->addLayout(DaneGrid);
        DaneLeft->addStretch(1);
        DaneRight = new QVBoxLayout;
        columns->addLayout(DaneLeft);
        columns->addLayout(DaneRight, 1);
        int row = 0, col = 0;
        Qs = AddEdit(row, col, "Qs", "Qs [m3/h]", "Maksymalny godzinowy dopływ ścieków");
        HZbior = AddEdit(row, col, "HZbior", "HZbior [m]", "Wysokość zbiornika");
        Rz_terenu = AddEdit(row, col, "Rz_terenu", "Rz &terenu", "Rzędna terenu");
        Rz_dopl = AddEdit(row, col, "Rz_dopl", "Rz dopływu", "Rzędna dna króćca dopływu");
        Rz_tlocz = AddEdit(row, col, "Rz_tlocz", "Rz tlocz", "Rzędna osi króćca tłocznego");
        Rz_kol = AddEdit(row, col, "Rz_kol", "Rz kol", "Rzędna wylotu rurociągu tłocznego");
        Pzt = AddEdit(row, col, "Pzt", "Pkt [MPa]", "Ciśnienie w kolektorze tłocznym", &PztLabel);
        HAlarm = AddEdit(row, col, "HAlarm", "&HAlarm[m]=", "Wysokość alarmowa");
        HRet = AddEdit(row, col, "HRet", "H&Ret [m] =", "Wysokość retencyjna");
        Hmin = AddEdit(row, col, "Hmin", "H&Min [m] =", "Minimalny poziom cieczy");
        H2Edit = AddEdit(row, col, "H2Edit", "H2 [m]", "");
        EditHnapl = AddEdit(row, col, "EditHnapl", "HNapł[m]=", "");
        EditRzAlarm = AddEdit(row, col, "EditRzAlarm", "Rz Alarmowa", "");
        Rz_max = AddEdit(row, col, "Rz_max", "Rz Max", "Rzedna górnego poziomu sciekow");
        Rz_min = AddEdit(row, col, "Rz_min", "Rz Min", "Rzedna dolnego poziomu sciekow");
        Rz_dna = AddEdit(row, col, "Rz_dna", "Rz dna zbiornika", "Rzedna dna zbiornika");
        QLabel *qwpLabel = nullptr, *qwLabel = nullptr, *hwLabel = nullptr;
        EditQwp = AddEdit(row, col, "EditQwp", "Q&wp [m3/h] =", "Wymagana wydajność pompowni", &qwpLabel);
        EditQw = AddEdit(row, col, "EditQw", "Qw [m3/h] =", "", &qwLabel);
        Hw = AddEdit(row, col, "Hw", "Hw [m] =", "Wymagana wysokość podnoszenia", &hwLabel);
        // The design flows and the head the pumps are searched for.
        for (QLabel* l : {qwpLabel, qwLabel, hwLabel})
            l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
        HstEdit = AddEdit(row, col, "HstEdit", "Hst [m] =", "Wysokość strat ciśnienia na tloczeniu");
        Hg = AddEdit(row, col, "Hg", "Hg [m]=", "Geometryczna wysokość podnoszenia");
        ComboDrd = new QComboBox;
        ComboDrd->setObjectName(QStringLiteral("ComboDrd"));
        ComboDrd->addItems(StationForm::kDrd);
        ComboDrt = new QComboBox;
        ComboDrt->setObjectName(QStringLiteral("ComboDrt"));
        ComboDrt->addItems(StationForm::kDrt);
        auto* drdLabel = new QLabel(QStringLiteral("&Drd [mm]"));
        drdLabel->setBuddy(ComboDrd);
        DaneGrid->addWidget(drdLabel, 12, 0);
        DaneGrid->addWidget(ComboDrd, 12, 1);
        DaneGrid->addWidget(new QLabel(QStringLiteral("Drt [mm]")), 12, 2);
        DaneGrid->addWidget(ComboDrt, 12, 3);
        // The tank's name, the discharge pipeline and the version on one line.
        NazwaZbiornika = new QLabel;
        NazwaZbiornika->setObjectName(QStringLiteral("NazwaZbiornika"));
        NazwaZbiornika->setFrameShape(QFrame::Panel);
        WlaczKOP = new QPushButton(QStringLiteral("OPORY"));
        auto* top = new QHBoxLayout;
        top->addWidget(NazwaZbiornika, 1);
        top->addWidget(WlaczKOP);
        top->addWidget(new QLabel(VersionText()));
        DaneRight->addLayout(top);
        DaneRight->addWidget(BuildDoplyw());
        TloDaneKvz = new TDataSketchBox;
        TloDaneKvz->OnTankClick = [this] {
            if (GetTask() && !GetTask()->AutomatycznyDoborZbiornika) {
                DialogZbiornik();
                RefreshView();
            }
        };
        DaneRight->addWidget(TloDaneKvz, 1);
        ZamarzEdit = AddWarning("ZamarzEdit", "Rurocoąg tłoczny powyżej głębokości zamarzania", ZamarzLabel);
        H_TN_Edit = AddWarning("H_TN_Edit", "Za mała różnica poziomów rurociągu tłocznego i dopływowego", H_TN_Label);
        for (QLineEdit* e : {HZbior, Hw, HstEdit, Hg, ZamarzEdit, H_TN_Edit})
            e->setReadOnly(true);
        BindDane();
        return page;
    }

    QWidget* BuildDoplyw()
    {
        auto* doplyw = new QGroupBox(QStringLiteral("Dopływ"));
        auto* dg = DoplywGrid = new QGridLayout(doplyw);
        dg->addWidget(new QLabel(QStringLiteral("Kąt")), 0, 1);
        dg->addWidget(new QLabel(QStringLiteral("Średnica")), 0, 2);
        dg->addWidget(new QLabel(QStringLiteral("Rzędna")), 0, 3);
        CheckBoxDolny = new QCheckBox(QStringLiteral("Dolny"));
        CheckBoxDolny->setChecked(true);
        CheckBoxDolny->setEnabled(false);
        dg->addWidget(CheckBoxDolny, 1, 0);
        EditKat1 = new QLineEdit(QStringLiteral("180"));
        EditKat1->setObjectName(QStringLiteral("EditKat1"));
        dg->addWidget(EditKat1, 1, 1);
        // The lower inflow's pipe and invert are those of the data above.
        EditDrd1 = new QLineEdit;
        EditDrd1->setObjectName(QStringLiteral("EditDrd1"));
        EditRzDop1 = new QLineEdit;
        EditRzDop1->setObjectName(QStringLiteral("EditRzDop1"));
        for (QLineEdit* e : {EditDrd1, EditRzDop1}) {
            e->setReadOnly(true);
            StationForm::Colour(e, StationForm::Aqua());
        }
        dg->addWidget(EditDrd1, 1, 2);
        dg->addWidget(EditRzDop1, 1, 3);
        CheckBoxGora = new QCheckBox(QStringLiteral("Górny"));
        CheckBoxGora->setObjectName(QStringLiteral("CheckBoxGora"));
        dg->addWidget(CheckBoxGora, 2, 0);
        EditKat2 = new QLineEdit(QStringLiteral("90"));
        EditKat2->setObjectName(QStringLiteral("EditKat2"));
        dg->addWidget(EditKat2, 2, 1);
        cbDrd2 = new QComboBox;
        cbDrd2->setObjectName(QStringLiteral("cbDrd2"));
        cbDrd2->addItems(StationForm::kDrd);
        cbDrd2->setToolTip(QStringLiteral("Średnica górnego rurociągu dopływowego"));
        dg->addWidget(cbDrd2, 2, 2);
        EditRzDop2 = new QLineEdit;
        EditRzDop2->setObjectName(QStringLiteral("EditRzDop2"));
        dg->addWidget(EditRzDop2, 2, 3);
        SBKat = new QPushButton;
        SBKat->setObjectName(QStringLiteral("SBKat"));
        SBKat->setFixedSize(64, 64);
        SBKat->setIconSize(QSize(60, 60));
        QObject::connect(SBKat, &QPushButton::clicked, this, [this] { SBKatClick(); });
        dg->addWidget(SBKat, 1, 4, 2, 1);
        return doplyw;
    }

    void ComboChanged(QComboBox* combo, qint32 Task::*field)
    {
        Task* task = GetTask();
        if (!task || IsUpdating() || combo->currentIndex() < 0 || combo->currentIndex() == task->*field)
            return;
        task->*field = combo->currentIndex();
        Committed();
    }

    void Show(QLineEdit* e, std::function<double()> get)
    {
        edits_.Bind(e, std::move(get), [](double) {}, 2, nullptr, nullptr);
    }

    void BindDane()
    {
        using namespace FieldRange;
        const auto autoOnly = [this] { AutoOrManual(false); };
        const auto autoOrManual = [this] { AutoOrManual(true); };
        const auto manual = [this] { ManualRecalc(); };
        const auto settled = [this] { GetTask()->FitLevelsToZbiornik(); };
        Bind(Qs, {"Qs [m3/h]", 0, kFlow}, &Task::Qs, 2, autoOnly);
        Bind(Rz_terenu, {"Rz terenu [m]", -kOrdinate, kOrdinate}, &Task::Rz_terenu, 2, autoOrManual);
        Bind(Rz_dopl, {"Rz dopływu [m]", -kOrdinate, kOrdinate}, &Task::Rz_dopl, 2, autoOrManual);
        Bind(Rz_tlocz, {"Rz tłocz [m]", -kOrdinate, kOrdinate}, &Task::Rz_tlocz, 2, autoOrManual);
        Bind(Rz_kol, {"Rz kol [m]", -kOrdinate, kOrdinate}, &Task::Rz_kolt, 2, autoOnly);
        Bind(Pzt, {"Pkt [MPa]", 0, kPressureMPa}, &Task::Pzt, 3, autoOnly);
        Bind(HAlarm, {"HAlarm [m]", 0, kHeight}, &Task::Halarm, 2, manual);
        Bind(HRet, {"HRet [m]", 0, kHeight}, &Task::HRet, 2, manual);
        Bind(H2Edit, {"H2 [m]", 0, kHeight}, &Task::H2, 2, manual);
        Bind(EditHnapl, {"HNapł [m]", 0, kHeight}, &Task::Hdop, 2,
             [this] { GetTask()->SetHdopByHand(GetTask()->Hdop); });
        Bind(EditRzAlarm, {"Rz Alarmowa [m]", -kOrdinate, kOrdinate}, &Task::Rz_alarm, 2, [this] {
            Task* t = GetTask();
            t->Halarm = t->Rz_alarm - t->Rz_max;
            t->SetHdopByHand(t->Rz_dopl - t->Rz_alarm);
        });
        Bind(Rz_max, {"Rz Max [m]", -kOrdinate, kOrdinate}, &Task::Rz_max, 2, [this, settled] {
            Task* t = GetTask();
            t->Halarm = t->Rz_alarm - t->Rz_max;
            t->HRet = t->Rz_max - t->Rz_min;
            settled();
        });
        Bind(Rz_min, {"Rz Min [m]", -kOrdinate, kOrdinate}, &Task::Rz_min, 2, [this, settled] {
            GetTask()->HRet = GetTask()->Rz_max - GetTask()->Rz_min;
            settled();
        });
        Bind(Rz_dna, {"Rz dna zbiornika [m]", -kOrdinate, kOrdinate}, &Task::Rz_dna, 2, [this] {
            Task* t = GetTask();
            t->SetHdopByHand(t->Rz_dopl - (t->Rz_dna + t->GetHmin() + t->HRet + t->Halarm));
        });
        Bind(EditQwp, {"Qwp [m3/h]", 0, kFlow}, &Task::Qwp, 2, nullptr);
        Bind(EditRzDop2, {"Rzędna dopływu górnego [m]", -kOrdinate, kOrdinate}, &Task::Rz_dopl2, 2, autoOnly);
        SetNumberField(Hmin, {"HMin [m]", 0, kHeight});
        edits_.Bind(
            Hmin, [this] { return GetTask()->GetHmin(); }, [this](double v) { GetTask()->SetHmin(v); }, 2, manual,
            [this] { Committed(); });
        SetNumberField(EditQw, {"Qw [m3/h]", 0, kFlow});
        edits_.Bind(
            EditQw, [this] { return GetTask()->GetQw(); }, [this](double v) { GetTask()->SetQw(v); }, 2, nullptr,
            [this] { Committed(); });
        for (QLineEdit* e : DaneGrid->parentWidget()->findChildren<QLineEdit*>())
            if (HasNumberField(e))
                WidenForNumberField(e);
        Show(HZbior, [this] { return GetTask()->Hzb; });
        Show(Hw, [this] { return GetTask()->GetHw(); });
        Show(HstEdit, [this] { return GetTask()->GetHst(); });
        Show(Hg, [this] { return GetTask()->GetHg(); });
        Show(ZamarzEdit, [this] { return GetTask()->Rz_terenu - GetTask()->Rz_tlocz; });
        Show(H_TN_Edit, [this] { return GetTask()->Rz_tlocz - GetTask()->Rz_alarm; });
        const auto combo = [this](QComboBox* c, qint32 Task::*field) {
            QObject::connect(c, qOverload<int>(&QComboBox::currentIndexChanged), this,
                             [this, c, field] { ComboChanged(c, field); });
        };
        combo(ComboDrd, &Task::TypDrd);
        combo(cbDrd2, &Task::TypDrd2);
        combo(ComboDrt, &Task::TypDrt);
        QObject::connect(CheckBoxGora, &QCheckBox::clicked, this, [this](bool on) {
            GetTask()->CzyDopl2 = on;
            Committed();
        });
        BindAngle(EditKat1, "Kąt dopływu dolnego [°]", &Task::KatNapl_1);
        BindAngle(EditKat2, "Kąt dopływu górnego [°]", &Task::KatNapl_2);
        QObject::connect(WlaczKOP, &QPushButton::clicked, this, [this] { OporyClick(); });
    }

protected:
    void AutoOrManual(bool manualRecalc)
    {
        Task* task = GetTask();
        if (task->AutomatycznyDoborZbiornika)
            task->AutoDesign(true);
        else if (manualRecalc)
            ManualRecalc();
    }

    // A hand-made design's levels settle in its tank at once, as the tank's
    // tab would show them.
    void ManualRecalc()
    {
        GetTask()->FitHdopToZbiornik();
        GetTask()->FitLevelsToZbiornik();
    }

    void Bind(QLineEdit* e, const TNumberField& number, double Task::*field, int decimals,
              std::function<void()> followUp)
    {
        SetNumberField(e, number);
        edits_.Bind(
            e, [this, field] { return GetTask()->*field; }, [this, field](double v) { GetTask()->*field = v; },
            decimals, std::move(followUp), [this] { Committed(); });
    }

    // Angles keep whole degrees (halves to the even neighbour).
    void BindAngle(QLineEdit* e, const char* caption, double Task::*field)
    {
        SetNumberField(e, {QString::fromUtf8(caption), -FieldRange::kAngle, FieldRange::kAngle});
        QObject::connect(e, &QLineEdit::editingFinished, this, [this, e, field] {
            double a = 0;
            if (IsUpdating() || !AcceptNumberEdit(e, a) || std::nearbyint(a) == GetTask()->*field)
                return;
            GetTask()->*field = std::nearbyint(a);
            Committed();
        });
    }

private:
    void OporyClick()
    {
        Task* t = GetTask();
        if (t->Qwp <= 0)
            return;
        TPipelineWindowSetup setup = PipelineWindowSetup();
        setup.parentSaver = Saver->ParentSaver();
        // A changed pipeline is a changed task: the close asks to save it.
        if (ShowPipelineWindow(*t->GetKopTlocz(), t->Qwp, setup)) {
            PipelineLossChanged();
            Committed();
            return;
        }
        RefreshView();
    }

    void UpdateEditStates()
    {
        using namespace StationForm;
        Task* t = GetTask();
        const bool automatic = t->AutomatycznyDoborZbiornika;
        const bool ring =
            t->TypZbStr.startsWith(QLatin1String("ZelBB")) || t->TypZbStr.startsWith(QLatin1String("ZelBS"));
        for (QLineEdit* e : {EditHnapl, Rz_dna, Rz_min, Rz_max, EditRzAlarm})
            Editable(e, !automatic && !ring);
        for (QLineEdit* e : {HZbior, HstEdit, Hg})
            Editable(e, false);
        for (QLineEdit* e : {HAlarm, HRet, H2Edit, EditQwp, EditQw})
            Editable(e, !automatic);
        Editable(Hmin, !automatic && !t->GetSelectedPompa());
        Hw->setEnabled(false);
        Colour(Hw, Aqua());
        const QColor red(255, 0, 0);
        const auto warn = [&](QLineEdit* e, QLabel* label, bool bad) {
            if (bad)
                Colour(e, red);
            if (label)
                Colour(label, bad ? red : Aqua());
        };
        warn(EditHnapl, LabZbHdopl, t->Hdop < 0);
        warn(HAlarm, LabZbHalarm, t->Halarm < HAlarmAuto());
        warn(HRet, LabZbHret, t->HRet < HRetMin());
        warn(HZbior, LabZbHZb, t->Hzb < 0 || t->Hzb > t->HzbMax);
        warn(Hmin, nullptr, t->GetHmin() < t->GetHMinZalecane());
        warn(Hw, nullptr, t->GetHw() <= 0);
        warn(EditQwp, nullptr, t->Qwp <= 0);
        warn(EditQw, nullptr, t->GetQw() <= 0);
        const bool frost = t->Rz_terenu - t->Rz_tlocz + 0.0001 < HZamarzania();
        const bool level = t->Rz_tlocz - t->Rz_alarm + 0.0001 < t->GetH_rurTN();
        ZamarzEdit->setVisible(frost);
        ZamarzLabel->setVisible(frost);
        H_TN_Edit->setVisible(level);
        H_TN_Label->setVisible(level);
    }

    void ShowSketch()
    {
        Task* t = GetTask();
        TDataSketch sketch;
        TDataSketchFiles files;
        DescribeSketch(sketch, files);
        sketch.stal = t->TypZbStr.startsWith(QLatin1String("Stal"));
        sketch.studnia = t->CzyStudnia;
        sketch.frostWarning = !ZamarzEdit->isHidden();
        sketch.levelWarning = !H_TN_Edit->isHidden();
        sketch.dpi = TloDaneKvz->logicalDpiY();
        TloDaneKvz->LoadPictures(files);
        TloDaneKvz->SetSketch(sketch);
    }

    void DrawKatGlyph()
    {
        const int side = std::max(SBKat->width(), SBKat->height());
        SBKat->setIcon(QPixmap::fromImage(KatGlyph(side, KatArrows())));
    }

    void UpdateStudniaKolektor()
    {
        Task* task = GetTask();
        Pzt->setVisible(!task->CzyStudnia);
        PztLabel->setVisible(!task->CzyStudnia);
        if (task->CzyStudnia)
            task->Pzt = 0;
    }

    void FillStatusBar()
    {
        Task* task = GetTask();
        const QString quote = QStringLiteral("\"");
        const auto bevel = [this](int panel, bool lowered) { StationForm::Bevel(StatusPanels[size_t(panel)], lowered); };
        // Each panel as wide as its text, at least its own 150 pixels.
        const auto show = [this](int panel, const QString& text) {
            StationForm::ShowPanelText(StatusPanels[size_t(panel)], text, 150);
        };
        const bool automatic = task->AutomatycznyDoborZbiornika;
        bevel(0, automatic);
        bevel(1, automatic && !task->CzyBezpieczny);
        for (int panel = 2; panel < 5; ++panel)
            bevel(panel, panel == 2);
        if (automatic) {
            show(0, QStringLiteral("Dobór automatyczny"));
            show(1, QStringLiteral(" Algorytm ") + quote +
                        (task->CzyBezpieczny ? QStringLiteral("BEZPIECZNY") : QStringLiteral("OPTYMALNY")) + quote +
                        QLatin1Char(' '));
            show(2, QString());
        } else {
            show(0, QStringLiteral("Dobór ręczny"));
            show(1, QStringLiteral(" "));
            show(2, QStringLiteral("Wybór zbiornika"));
        }
        const TPompa* pump = task->GetSelectedPompa();
        const char* counts[] = {" Jedna - ", " Dwie - ", " Trzy - "};
        show(3, pump ? QString::fromUtf8(counts[std::clamp(task->Li_Pomp, 1, 3) - 1]) + pump->GetNazwa()
                     : QStringLiteral("Nie wybrano pompy"));
        show(4, task->CzyStudnia ? QStringLiteral(" Studzienka ") : QStringLiteral(" Kolektor "));
    }

    QWidget* BuildZbiornik() override
    {
        auto* page = new QWidget;
        auto* h = new QHBoxLayout(page);
        auto* left = new QWidget;
        auto* g = new QGridLayout(left);
        TypZbiornika = StationForm::Value(g, 0, 0, QStringLiteral("TypZbiornika"));
        const char* captions[] = {"Liczba pomp [szt.]", "Objętość retencyjna [m3]", "Wysokość dopływu [m]",
                                  "Wysokość alarmowa [m]", "Wysokość retencyjna [m]", "Minimalny poziom cieczy [m]",
                                  "Wysokość zbiornika", "Masa zbiornika [kg]"};
        QLabel** labels[] = {&LabLiPomp, &LabVRet, &LabZbHdopl, &LabZbHalarm, &LabZbHret, &LabZbHmin, &LabZbHZb,
                             &LabMasaZb};
        const char* names[] = {"Li_Pomp", "LabVRet", "LabZbHdopl", "LabZbHalarm", "LabZbHret", "LabZbHmin",
                               "LabZbHZb", "LabMasaZb"};
        for (int i = 0; i < 8; ++i) {
            g->addWidget(new QLabel(QString::fromUtf8(captions[i])), i + 1, 0);
            *labels[i] = StationForm::Value(g, i + 1, 1, QLatin1String(names[i]));
        }
        LKomunikatHZB = new QLabel(QStringLiteral(" Przekroczona max. wysokości"));
        LKolizja1 = new QLabel(QStringLiteral(" Kolizja rurociągu dopływowego 1 "));
        LKolizja2 = new QLabel(QStringLiteral(" Kolizja rurociągu dopływowego 2 "));
        LKolizjaT = new QLabel(QStringLiteral(" Kolizja rurociągu tłocznego"));
        int row = 9;
        for (QLabel* l : {LKomunikatHZB, LKolizja1, LKolizja2, LKolizjaT}) {
            l->setStyleSheet(QStringLiteral("color: red;"));
            g->addWidget(l, row++, 0, 1, 2);
        }
        g->addWidget(BuildPrzejscia(), row++, 0, 1, 2);
        g->addWidget(BuildElementEditor(), row++, 0, 1, 2);
        g->setRowStretch(row, 1);
        h->addWidget(left);
        PaintBoxZbiornik = StationForm::TankDrawingBox([this]() -> TDXFDrawing* {
            Task* t = GetTask();
            return t && t->Zbiornik() ? t->Zbiornik()->Drawing() : nullptr;
        });
        h->addWidget(PaintBoxZbiornik, 1);
        return page;
    }

    QWidget* BuildPrzejscia()
    {
        auto* box = new QFrame;
        box->setObjectName(QStringLiteral("PanelPrzejscia"));
        box->setFrameShape(QFrame::StyledPanel);
        PanelPrzejscia = new QGridLayout(box);
        PanelPrzejscia->addWidget(new QLabel(QStringLiteral("Poziom [mm]")), 1, 0);
        PanelPrzejscia->addWidget(new QLabel(QStringLiteral("Średnica [mm]")), 2, 0);
        std::tie(EditZbHtlocz, ComboZbDrt) = AddConnection(
            "Tłoczenie", "EditZbHtlocz", "ComboZbDrt", StationForm::kDrt, &Task::TypDrt,
            [](const Task& t) { return t.GetHTlocznego(); });
        std::tie(EditZbHdop1, ComboZbDrd1) = AddConnection(
            "Dopływ 1", "EditZbHdop1", "ComboZbDrd1", StationForm::kDrd, &Task::TypDrd,
            [](const Task& t) { return t.GetHDoplywu1(); });
        std::tie(EditZbHdop2, ComboZbDrd2) = AddConnection(
            "Dopływ 2", "EditZbHdop2", "ComboZbDrd2", StationForm::kDrd, &Task::TypDrd2,
            [](const Task& t) { return t.GetHDoplywu2(); }, [](const Task& t) { return t.CzyDopl2; });
        return box;
    }

protected:
    // A column of the connection panel: its level edit and diameter combo,
    // the pipe size it edits, its height [m] and whether the pipe is there.
    std::pair<QLineEdit*, QComboBox*> AddConnection(const char* caption, const char* levelName,
                                                    const char* comboName, const QStringList& items,
                                                    qint32 Task::*type, std::function<double(const Task&)> height,
                                                    std::function<bool(const Task&)> present = {})
    {
        const int col = PanelPrzejscia->columnCount();
        auto* head = new QLabel(QString::fromUtf8(caption));
        head->setAlignment(Qt::AlignCenter);
        PanelPrzejscia->addWidget(head, 0, col);
        auto* level = new QLineEdit;
        level->setObjectName(QLatin1String(levelName));
        level->setReadOnly(true);
        level->setAlignment(Qt::AlignRight);
        StationForm::Colour(level, StationForm::Aqua());
        auto* combo = new QComboBox;
        combo->setObjectName(QLatin1String(comboName));
        combo->addItems(items);
        PanelPrzejscia->addWidget(level, 1, col);
        PanelPrzejscia->addWidget(combo, 2, col);
        QObject::connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, combo, type] {
            Task* t = GetTask();
            if (!t || IsUpdating() || combo->currentIndex() < 0 || combo->currentIndex() == t->*type)
                return;
            t->*type = combo->currentIndex();
            Committed();
            RefreshZbiornikTab();
        });
        connections_.push_back({level, combo, type, std::move(height), std::move(present)});
        return {level, combo};
    }

private:
    struct TConnection {
        QLineEdit* level;
        QComboBox* combo;
        qint32 Task::*type;
        std::function<double(const Task&)> height;
        std::function<bool(const Task&)> present;
    };

    void FillPrzejscia()
    {
        const Task& t = *GetTask();
        for (const TConnection& c : connections_) {
            c.level->setText(StationForm::Fixed(c.height(t) * 1000, 0, ""));
            c.combo->setCurrentIndex(t.*c.type);
            c.combo->setEnabled(!c.present || c.present(t));
        }
    }

    QWidget* BuildElementEditor()
    {
        auto* box = new QWidget;
        auto* g = new QGridLayout(box);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(new QLabel(QStringLiteral("Zbiornik")), 0, 0);
        g->addWidget(new QLabel(QStringLiteral("Dostępne elementy")), 0, 1);
        ElemListBox = new QListWidget;
        ElemListBox->setObjectName(QStringLiteral("ElemListBox"));
        DostElemListBox = new QListWidget;
        DostElemListBox->setObjectName(QStringLiteral("DostElemListBox"));
        g->addWidget(ElemListBox, 1, 0);
        g->addWidget(DostElemListBox, 1, 1);
        auto* buttons = new QHBoxLayout;
        BtnDodaj = new QPushButton(QStringLiteral("Dodaj"));
        BtnUsun = new QPushButton(QStringLiteral("Usuń"));
        BtnGora = new QPushButton(QStringLiteral("Góra"));
        BtnDol = new QPushButton(QStringLiteral("Dół"));
        for (QPushButton* b : {BtnDodaj, BtnUsun, BtnGora, BtnDol})
            buttons->addWidget(b);
        g->addLayout(buttons, 2, 0, 1, 2);
        QObject::connect(ElemListBox, &QListWidget::currentRowChanged, this, [this] { UpdateElemButtons(); });
        QObject::connect(BtnGora, &QPushButton::clicked, this, [this] { MoveElem(-1); });
        QObject::connect(BtnDol, &QPushButton::clicked, this, [this] { MoveElem(+1); });
        QObject::connect(BtnUsun, &QPushButton::clicked, this, [this] {
            const int index = SelectedElemIndex();
            if (index < 0)
                return;
            GetTask()->Zbiornik()->DeleteStacked(index);
            RefreshZbiornikTab();
            GetTask()->HdopRecz = GetTask()->Hdop;
        });
        QObject::connect(BtnDodaj, &QPushButton::clicked, this, [this] {
            Task* t = GetTask();
            if (!DostElemListBox->currentItem())
                return;
            auto part = t->CreateElement(DostElemListBox->currentItem()->text());
            if (!part)
                return;
            const int index = SelectedElemIndex();
            t->Zbiornik()->InsertStacked(std::move(part), index > 0 ? index : 1);
            RefreshZbiornikTab();
            t->HdopRecz = t->Hdop;
        });
        // Shown by its parent; showing it before it has one would open it as a window of its own.
        if (!EditableStack())
            box->hide();
        return box;
    }

    // The stacked part of the selected row (the top part is row 0); -1 for none.
    int SelectedElemIndex() const
    {
        const int row = ElemListBox->currentRow();
        return row < 0 ? -1 : GetTask()->Zbiornik()->GetStackedCount() - row - 1;
    }

    void MoveElem(int rows)
    {
        const int row = ElemListBox->currentRow(), index = SelectedElemIndex();
        if (index < 0)
            return;
        if (rows < 0)
            GetTask()->Zbiornik()->MoveUp(index);
        else
            GetTask()->Zbiornik()->MoveDown(index);
        ElemListBox->setCurrentRow(row + rows);
        RefreshZbiornikTab();
    }

    void UpdateElemButtons()
    {
        const bool manual = !GetTask()->AutomatycznyDoborZbiornika;
        const int row = ElemListBox->currentRow(), last = ElemListBox->count() - 1;
        BtnDodaj->setEnabled(manual && DostElemListBox->count() > 0);
        const bool inner = row > 0 && row < last; // neither the cover nor the bottom
        BtnUsun->setEnabled(manual && inner);
        BtnGora->setEnabled(inner && row > 1);
        BtnDol->setEnabled(inner && row < last - 1);
    }

public:
    // The stack lists, the tank's sums and the levels that follow them.
    void RefreshZbiornikTab()
    {
        Task* t = GetTask();
        if (!EditableStack())
            t->RebuildZbiornik();
        auto* tank = t->Zbiornik();
        DostElemListBox->clear();
        DostElemListBox->addItems(tank->GetNazwyNadbudowy());
        if (DostElemListBox->count() > 0 && !DostElemListBox->currentItem())
            DostElemListBox->setCurrentRow(0);
        const int row = ElemListBox->currentRow();
        ElemListBox->clear();
        for (int i = tank->GetStackedCount() - 1; i >= 0; --i)
            ElemListBox->addItem(tank->GetStacked(i)->Section);
        ElemListBox->setCurrentRow(std::min(row, ElemListBox->count() - 1));
        t->FitHdopToZbiornik();
        t->FitLevelsToZbiornik();
        UpdateElemButtons();
        RefreshView();
    }

private:
    void FillZbiornikTab()
    {
        using StationForm::Fixed;
        Task* t = GetTask();
        TypZbiornika->setText(t->GetNazwaZbiornika() + QLatin1Char(' '));
        LabLiPomp->setText(QString::number(t->Li_Pomp) + QStringLiteral("  "));
        LabVRet->setText(Fixed(t->GetVRet(), 2, "  "));
        LabZbHdopl->setText(Fixed(t->Hdop, 2, "  "));
        LabZbHalarm->setText(Fixed(t->Halarm, 2, "  "));
        LabZbHret->setText(Fixed(t->HRet, 2, "  "));
        LabZbHmin->setText(Fixed(t->GetHmin(), 2, "  "));
        LabZbHZb->setText(Fixed(t->Hzb, 2, "  "));
        LabMasaZb->setText(Fixed(t->Zbiornik() ? t->Zbiornik()->Masa : 0, 0, "  "));
        LKomunikatHZB->setVisible(t->HzbMax < t->Hzb);
        LKolizja1->setVisible(t->Kolizje().doplyw1);
        LKolizja2->setVisible(t->Kolizje().doplyw2);
        LKolizjaT->setVisible(t->Kolizje().tlocz);
        FillPrzejscia();
        PaintBoxZbiornik->update();
    }

    void DialogZbiornik()
    {
        Task* t = GetTask();
        TTankChoiceDialog dialog(TankGroups(), MaxPumps(), this);
        dialog.SetKodZbior(t->TypZbStr.isEmpty() ? QStringLiteral("ZelBB1000") : t->TypZbStr);
        dialog.SetPumpCount(t->Li_Pomp);
        if (dialog.exec() != QDialog::Accepted)
            return;
        t->Li_Pomp = dialog.PumpCount();
        if (dialog.KodZbior() != t->TypZbStr)
            t->ChooseZbiornik(dialog.KodZbior());
        FormModified = true;
    }

    QWidget* BuildOpcje() override
    {
        auto* page = new QWidget;
        auto* g = new QGridLayout(page);
        const auto named = [](QLineEdit*& e, const char* name) {
            e = new QLineEdit;
            e->setObjectName(QLatin1String(name));
            return e;
        };
        // The tolerances as the inequalities they stand for.
        auto* tol = new QGroupBox(QStringLiteral("Tolerancja"));
        auto* t = new QGridLayout(tol);
        const auto inequality = [t](int row, QLineEdit* min, const char* between, QLineEdit* max, const char* end) {
            t->addWidget(min, row, 0);
            t->addWidget(new QLabel(QString::fromUtf8(between)), row, 1);
            t->addWidget(max, row, 2);
            t->addWidget(new QLabel(QString::fromUtf8(end)), row, 3);
        };
        inequality(0, named(QMin, "QMin"), "* Qw  <  Qr  <", named(QMax, "QMax"), "* Qw");
        inequality(1, named(HMin1, "HMin1"), "* Hw  <  Hr  <", named(HMax1, "HMax1"), "* Hw");
        g->addWidget(tol, 0, 0, 1, 2);
        const auto edit = [&](QLineEdit*& e, const char* name, int row, const char* label) {
            auto* l = new QLabel(QString::fromUtf8(label));
            l->setBuddy(named(e, name));
            g->addWidget(l, row, 0);
            g->addWidget(e, row, 1);
        };
        edit(H_Zamarzania, "H_Zamarzania", 3, "Głębokość przemarzania [m]");
        edit(EKosztJednostkowy, "EKosztJednostkowy", 4, "Koszt jednostkowy energii [PLN]");
        edit(EditQmin, "EditQmin", 5, "Minimalna wydajniść pompy [m3/h]");
        edit(MaxWysZbParEdit, "MaxWysZbParEdit", 6, "Maksymalna wysokość zbiornika [m]");
        StationForm::CheckSearchOptions(QMin, QMax, HMin1, HMax1, H_Zamarzania, EKosztJednostkowy);
        SetCheckedNumberField(EditQmin, {QStringLiteral("Minimalna wydajność pompy [m3/h]"), 0, FieldRange::kFlow});
        SetNumberField(MaxWysZbParEdit, {QStringLiteral("Maksymalna wysokość zbiornika [m]"), 0, 100});
        QObject::connect(MaxWysZbParEdit, &QLineEdit::editingFinished, this, [this] {
            double h = 0;
            if (GetTask() && !IsUpdating() && AcceptNumberEdit(MaxWysZbParEdit, h)) {
                GetTask()->HzbMax = h;
                RefreshView();
            }
        });
        auto* domyslne = new QPushButton(QStringLiteral("Domyślne"));
        domyslne->setToolTip(QStringLiteral("Wstawia domyślne Tolerancje"));
        QObject::connect(domyslne, &QPushButton::clicked, this, [this] {
            StationForm::DefaultSearchOptions(QMin, QMax, HMin1, HMax1, H_Zamarzania, EKosztJednostkowy);
        });
        Wagi = new TWeightBars([this]() -> TZadSzukPomp* { return GetTask(); });
        g->addWidget(Wagi, 7, 0, 1, 2);
        g->addWidget(domyslne, 8, 0);
        g->setRowStretch(9, 1);
        g->setColumnStretch(2, 1);
        return page;
    }

    // The formats of "Opcje zadania": tolerances and depths, the energy price.
    static inline const QString kTol = QStringLiteral("0.00");
    static inline const QString kPrice = QStringLiteral("0.0");

    void FillOpcje() override
    {
        using StationForm::Fixed;
        Task* t = GetTask();
        QMin->setText(FormatFloat(kTol, t->GetQMinTol()));
        QMax->setText(FormatFloat(kTol, t->GetQMaxTol()));
        HMin1->setText(FormatFloat(kTol, t->GetHMinTol()));
        HMax1->setText(FormatFloat(kTol, t->GetHMaxTol()));
        H_Zamarzania->setText(FormatFloat(kTol, HZamarzania()));
        EKosztJednostkowy->setText(FormatFloat(kPrice, t->K_energii));
        EditQmin->setText(FormatFloat(kTol, MinQPompy()));
        MaxWysZbParEdit->setText(Fixed(t->HzbMax, 0, ""));
        Wagi->Fill();
    }

    // Refused values are not stored (a tolerance of 0 would fail every pump).
    bool LeaveOpcje() override
    {
        Task* t = GetTask();
        if (!t)
            return true;
        using namespace StationForm;
        const TToleranceFactors tolerances = RetypedTolerances(QMin, QMax, HMin1, HMax1, *t);
        const double frost = HeldUnlessRetyped(H_Zamarzania, HZamarzania(), kTol);
        if (!tolerances.Positive() || frost <= 0 || t->Ro_ciecz <= 0)
            return false;
        StoreTolerances(tolerances, *t);
        HZamarzania() = frost;
        t->K_energii = HeldUnlessRetyped(EKosztJednostkowy, t->K_energii, kPrice);
        MinQPompy() = HeldUnlessRetyped(EditQmin, MinQPompy(), kTol);
        return true;
    }

    void ShowZbiornikTab() override { RefreshZbiornikTab(); }

    TStationEdits edits_;
    std::vector<TConnection> connections_;
};
