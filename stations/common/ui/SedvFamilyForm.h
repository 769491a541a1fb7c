/*
 * Routes the tabs' requests to the task and redraws the window from it. The tabs know the window
 * only as TSedvTabHost, which this template implements over its own GetTask, and their tank
 * actions go on to the task's Zbiornik. Data flows back in RefreshView: the pipeline's flow and
 * the levels are brought up to date first, then the simulation, the pages, the status bar and the
 * results. Panel clicks and the tank dialog change the task first and have the view refreshed
 * after.
 */
#pragma once
// The station layer the Sedv and Pelv windows share on the eight-tab frame:
// it joins the data, tank and options tabs (each a unit of its own working
// on the task the stations share) to the frame, and keeps the refresh, the
// tank dialog and a status bar whose panels switch the design mode, the
// algorithm, the tank choice and well or collector. Task is the station
// task. A module window adds its results, its starts chart, its constants
// and controls of its own, and calls Build() last in its constructor.
#include "SedvDataTab.h"
#include "SedvOptionsTab.h"
#include "SedvTankTab.h"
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
class TSedvFamilyForm : public TStationTabsForm<Task>,
                        public TSedvTabHost,
                        public TSedvDataTab,
                        public TSedvTankTab,
                        public TSedvOptionsTab {
    using Base = TStationTabsForm<Task>;

public:
    // The host is a base of this class listed before the tabs, so it exists when each of them
    // takes its reference. They may only keep it at this point: the overrides below answer once
    // the bases are constructed.
    explicit TSedvFamilyForm(QWidget* parent = nullptr)
        : Base(parent), TSedvDataTab(Host()), TSedvTankTab(Host()), TSedvOptionsTab(Host())
    {
    }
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
    using Base::TabOpcje;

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
        // Starts only after the null check, so that it is matched by EndUpdate. The tabs see
        // IsUpdating as FillingTabs and take no signal of the fill below as the user's input.
        BeginUpdate();
        this->RefreshFrame();
        // Ahead of the levels and the fill, because it sets a well's collector pressure to 0 in
        // the task.
        UpdateStudniaKolektor();
        // The hourly flow is passed on per second: 36 m3/h becomes 0.01 m3/s.
        if (task->IsKopTloczStored())
            task->GetKopTlocz()->SetQ(task->Qwp / 3600);
        task->CalcLevels();
        // A running simulation is stopped before it is replaced.
        Symulacja->Recreate(task->GetSelectedPompa() != nullptr);
        FillDane();
        FillZbiornikTab();
        FillStatusBar();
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
        // StatusPopup stands last because it may open the module's menu: it is asked only with a
        // task and on the first tab.
        if (!task || PPS_PageControl->currentIndex() != 0 || StatusPopup(panel))
            return;
        switch (panel) {
        case 0:
            // Switching to a hand-made design leaves the values as they were to start from; only
            // the way back designs anew.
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
        // The menu's actions report through SetStudnia, so the case returns without the refresh
        // below; closing the menu without a choice changes nothing.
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
        // Runs before the design, which would otherwise find the collector's pressure still set
        // for a well.
        UpdateStudniaKolektor();
        if (task->AutomatycznyDoborZbiornika)
            task->AutoDesign(true);
        Committed();
    }

protected:
    using Base::ProjectName;
    using Base::Saver;

    // What the module window gives.
    virtual const std::vector<TTankChoiceGroup>& TankGroups() const = 0;
    virtual int MaxPumps() const = 0;
    // Controls of the module's own on the data tab.
    virtual void FillExtra() {}
    // A status panel the module answers with a menu of its own: true when
    // the module took the click.
    virtual bool StatusPopup(int /*panel*/) { return false; }

    // The tabs' window.
    TSedvTabHost& Host() { return *this; }
    TPPS_SedvFamilyZad* FamilyTask() const override { return GetTask(); }
    QWidget* TabWindow() override { return this; }
    bool FillingTabs() const override { return IsUpdating(); }
    void ValueAccepted() override { Committed(); }
    void RefreshTabs() override { RefreshView(); }
    TFormSaver* PipelineParentSaver() override { return Saver->ParentSaver(); }

    // The task's own tank for the tank tab.
    QStringList StackSections() const override
    {
        // Listed in the tank's own order, so an index in this list serves StackDelete and
        // StackMove as it is.
        QStringList sections;
        const auto* tank = GetTask()->Zbiornik();
        for (int i = 0; i < tank->GetStackedCount(); ++i)
            sections << tank->GetStacked(i)->Section;
        return sections;
    }
    QStringList RingSections() const override { return GetTask()->Zbiornik()->GetNazwyNadbudowy(); }
    bool StackInsert(const QString& section, int index) override
    {
        // The new part is owned here until it moves into the tank; when none comes back, the tank
        // stays as it was and the caller gets false.
        auto part = GetTask()->CreateElement(section);
        if (!part)
            return false;
        GetTask()->Zbiornik()->InsertStacked(std::move(part), index);
        return true;
    }
    void StackDelete(int index) override { GetTask()->Zbiornik()->DeleteStacked(index); }
    void StackMove(int index, bool up) override
    {
        if (up)
            GetTask()->Zbiornik()->MoveUp(index);
        else
            GetTask()->Zbiornik()->MoveDown(index);
    }
    double TankMass() const override { return GetTask()->Zbiornik() ? GetTask()->Zbiornik()->Masa : 0; }
    TDXFDrawing* TankDrawing() const override
    {
        const Task* t = GetTask();
        return t && t->Zbiornik() ? t->Zbiornik()->Drawing() : nullptr;
    }
    TDXFDrawing* ReadableTankDrawing(const TReadableBox& box) override
    {
        Task* t = GetTask();
        return t && t->Zbiornik() ? ReadableDrawing(*t->Zbiornik(), box) : nullptr;
    }
    TSedvFamilyKolizje TankCollisions() const override { return GetTask()->Kolizje(); }

private:
    QStringList StatusTexts() const override
    {
        // The order sets the panel numbers that StatusPanelClick and FillStatusBar use, 0 to 4.
        return {QStringLiteral("Dobór automatyczny"), QStringLiteral("Algorytm"), QStringLiteral("Wybór zbiornika"),
                QStringLiteral("Typ pompy"), QStringLiteral("Studzienka")};
    }

    QWidget* BuildDane() override
    {
        QWidget* page = BuildDanePage();
        // Set after BuildDanePage, which creates the sketch. Like panel 2, a click on the tank
        // opens the dialog only in a hand-made design, and the view is refreshed even when the
        // dialog was cancelled.
        TloDaneKvz->OnTankClick = [this] {
            if (GetTask() && !GetTask()->AutomatycznyDoborZbiornika) {
                DialogZbiornik();
                RefreshView();
            }
        };
        return page;
    }
    QWidget* BuildZbiornik() override { return BuildZbiornikPage(); }
    QWidget* BuildOpcje() override { return BuildOpcjePage(); }
    void FillOpcje() override { FillOpcjePage(); }
    bool LeaveOpcje() override { return LeaveOpcjePage(); }
    void ShowZbiornikTab() override { RefreshZbiornikTab(); }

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
        // Panel 0 is lowered for an automatic design and panel 1 for its OPTYMALNY algorithm. Of
        // the rest, panel 2 is lowered in both modes, 3 and 4 raised.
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
        // Clamped to 1 to 3 so that the index stays inside counts: 0 pumps read as Jedna, 4 as
        // Trzy.
        show(3, pump ? QString::fromUtf8(counts[std::clamp(task->Li_Pomp, 1, 3) - 1]) + pump->GetNazwa()
                     : QStringLiteral("Nie wybrano pompy"));
        show(4, task->CzyStudnia ? QStringLiteral(" Studzienka ") : QStringLiteral(" Kolektor "));
    }

    void DialogZbiornik()
    {
        Task* t = GetTask();
        TTankChoiceDialog dialog(TankGroups(), MaxPumps(), this);
        // The dialog gets a type to start from when the task has none. The test below compares
        // with the task's own empty name, so accepting ZelBB1000 then still counts as a choice.
        dialog.SetKodZbior(t->TypZbStr.isEmpty() ? QStringLiteral("ZelBB1000") : t->TypZbStr);
        dialog.SetPumpCount(t->Li_Pomp);
        if (dialog.exec() != QDialog::Accepted
            || (dialog.PumpCount() == t->Li_Pomp && dialog.KodZbior() == t->TypZbStr))
            return;
        // The count is set first, so the task already has it when the tank is chosen. A changed
        // count alone does not choose the tank again; refreshing is left to the caller.
        t->Li_Pomp = dialog.PumpCount();
        if (dialog.KodZbior() != t->TypZbStr)
            t->ChooseZbiornik(dialog.KodZbior());
    }
};
