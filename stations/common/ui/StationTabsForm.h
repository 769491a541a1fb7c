#pragma once
// The frame of the eight-tab station windows (Sedv, Pelv, Kvz): the page
// control with the data, pump choice, tank, simulation, starts, results,
// report and options tabs over a status bar of clickable panels, the merged
// "Plik" menu, the search, the report and the close question. Task is the
// station task. A station layer builds the data, tank and options tabs and
// fills them; a module window adds its results, starts chart and constants
// and calls Build() last in its constructor.
#include "ProjectName.h"
#include "Exception.h"
#include "FlowUnits.h"
#include "PodgladRaportU.h"
#include "PP_PompyZnalezFormU.h"
#include "RaportPustyU.h"
#include "StartsChartView.h"
#include "StationFormParts.h"
#include "StationUiRoutines.h"
#include "WetWellPanel.h"
#include "ZadFrmU.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <vector>

template <class Task>
class TStationTabsForm : public TZadForm {
public:
    explicit TStationTabsForm(QWidget* parent = nullptr) : TZadForm(parent) {}

    Task* GetTask() const { return qobject_cast<Task*>(Zadanie()); }

    void SetZadanie(TZadanie* task) override
    {
        TZadForm::SetZadanie(task);
        if (GetTask() && GetTask()->GetPompaCount() > 0)
            CreatePompyZnalezPanel();
    }

    bool CloseQuery() override
    {
        if (!TakeOpcje() || (PompyZnalez && !PompyZnalez->CloseQuery()))
            return false;
        // During a run the run stops first and closes the window when it ends.
        return CloseQueryThen([this] { return Symulacja->RequestClose(); });
    }

    // The window opens at its own size, or at the least that shows its
    // pages whole, not at what its widest page would like to have.
    QSize sizeHint() const override
    {
        return ownSize_.isValid() ? ownSize_.expandedTo(minimumSizeHint()) : TZadForm::sizeHint();
    }

    TSaveQuestion SaveQuestion() const override { return ZapiszQuestion(*Zadanie()); }
    void SaveChanges() override { ZapiszClick(); }

    void FormClose(QObject* sender, TCloseAction& action) override
    {
        Symulacja->RequestClose();
        TZadForm::FormClose(sender, action);
    }

    void SzukajBtnClick()
    {
        Task* task = GetTask();
        if (!task || task->Searching)
            return;
        task->SetNumerWybranejPompy(-1);
        CreatePompyZnalezPanel();
        PompyZnalez->AktualTimer->start();
        PompyZnalez->show();
        task->Prepare();
        PompyZnalez->RefreshView();
        task->Search();
        PompyZnalez->AktualTimerTimer();
        RefreshView();
    }

    // What was typed on "Opcje" is the task's before a save or the close
    // question, on whichever page it was typed; false when a value there
    // is refused (nothing is saved, the window stays).
    bool TakeOpcje()
    {
        if (!GetTask() || PPS_PageControl->currentWidget() != TabOpcje || !HasTypedEdit(TabOpcje))
            return true;
        return TakeOpcjeAndRecalc();
    }

    // Takes what "Opcje" shows; a value taken (the energy price, a factor)
    // works out the results that depend on it again before any page, the
    // report or a file shows them. False when a value is refused.
    bool TakeOpcjeAndRecalc()
    {
        const QByteArray before = GetTask()->Stream();
        if (!LeaveOpcje())
            return false;
        if (GetTask()->Stream() != before)
            Committed();
        return true;
    }

    void ZapiszClick()
    {
        Task* task = GetTask();
        if (!task || !TakeOpcje())
            return;
        if (task->FileName().isEmpty()) {
            ZapiszJakoClick();
            return;
        }
        task->Save();
    }

    void ZapiszJakoClick()
    {
        Task* task = GetTask();
        if (!task || !TakeOpcje() || SaveZadDialog->exec() != QDialog::Accepted || SaveZadDialog->selectedFiles().isEmpty())
            return;
        task->SaveToFile(SaveZadDialog->selectedFiles().first());
        RefreshView();
    }

    void CreatePompyZnalezPanel()
    {
        if (PompyZnalez)
            return;
        PompyZnalez = TPP_PompyZnalezForm::CreateInPanel(SearchDockPanel);
        PompyZnalez->SetZadanie(GetTask());
        FoundPumpsCreated();
    }

    // A value was accepted: a refresh.
    void Committed() { RefreshView(); }

    // A status bar panel was clicked.
    virtual void StatusPanelClick(int panel) = 0;

    QTabWidget* PPS_PageControl = nullptr;
    QStatusBar* StatusBar = nullptr;
    std::vector<QLabel*> StatusPanels;
    QLabel *LabQw = nullptr, *LabHw = nullptr, *LabQwJedn = nullptr;
    QPushButton* SzukajBtn = nullptr;
    QWidget* SearchDockPanel = nullptr;
    QPointer<TPP_PompyZnalezForm> PompyZnalez;
    QWidget* ZbiornikPage = nullptr;
    TWetWellPanel* Symulacja = nullptr;
    TStartsChartView* LiczbaWlaczen = nullptr;
    QPushButton* DoPliku = nullptr;
    QWidget* StartsPage = nullptr;
    QGridLayout* WynikiGrid = nullptr;
    QLabel* PanelDoWst = nullptr;
    QPointer<TRaportPusty> Raport;
    QPointer<TPodgladRaport> Podglad;
    QWidget* TabOpcje = nullptr;

protected:
    // What the module window gives.
    virtual QString StationCaption() const = 0;
    virtual std::unique_ptr<TStationSim> NewSimulation() = 0;
    virtual TStartsChartSpec StartsSpec() = 0;
    virtual QWidget* BuildWyniki() = 0;
    virtual void FillWyniki() = 0;
    virtual QWidget* StartsControls() { return nullptr; }
    // The station's report bound to the task.
    virtual TRaportPusty* NewReport() = 0;
    // What the station layer gives: its data, tank and options tabs, the
    // texts of its status panels, a shown tank or options tab, and leaving
    // the options tab (false keeps it).
    virtual QWidget* BuildDane() = 0;
    virtual QWidget* BuildZbiornik() = 0;
    virtual QWidget* BuildOpcje() = 0;
    virtual QStringList StatusTexts() const = 0;
    virtual void ShowZbiornikTab() = 0;
    virtual void FillOpcje() = 0;
    virtual bool LeaveOpcje() = 0;
    // "Zapisz jako" offers the station's own "ZADANIA/Projekty" filter, or
    // the task windows' "Pliki zadań" (Pelv).
    virtual bool OwnSaveDialogFilter() const { return true; }
    // The tank tab before the pump choice (the Kvz order) or after it.
    virtual bool TankBeforePumps() const { return false; }
    // A calculation failed while a page was being shown; the failure goes
    // on to the program's exception box unless the station tells it.
    virtual void PageFailed(const Exception&) { throw; }
    // The found-pumps view was created.
    virtual void FoundPumpsCreated() {}
    // Called on every page change with the page now shown.
    virtual void PageShown(QWidget* /*page*/) {}
    // The flow shown beside "Qw=" on the pump-choice tab, and its unit.
    virtual QString QwText() const { return StationForm::Fixed(GetTask()->GetQw(), 2, "  "); }
    virtual QString QwUnit() const { return QStringLiteral("[  m3/h ]"); }

    // Drops the built report and its preview: the next visit builds it anew.
    void ClearRaport() override
    {
        if (Podglad) {
            Podglad->ClosePreview();
            delete Podglad;
        }
        delete Raport;
    }

    // The Qw and Hw the next search runs at, over the found pumps.
    void ShowDutyPoint()
    {
        LabQw->setText(QwText());
        LabQwJedn->setText(QwUnit());
        LabHw->setText(StationForm::Fixed(GetTask()->GetHw(), 2, "  "));
    }

    void ShowRaport()
    {
        if (!GetTask() || !GetTask()->GetSelectedPompa()) {
            ClearRaport();
            PanelDoWst->setText(QStringLiteral("Nie wybrano pompy"));
            return;
        }
        if (Raport && raportBasis_ == RaportBasis())
            return;
        ClearRaport();
        PanelDoWst->setText(QString());
        Raport = NewReport();
        Raport->SetReportTitle(windowTitle());
        TPodgladRaport* podglad = nullptr;
        EmbedRaportPreview(this, Raport, PanelDoWst, podglad);
        Podglad = podglad;
        raportBasis_ = RaportBasis();
    }

    // What a built report prints from: the task, its caption and the flow
    // unit. A report built on another is built again.
    QByteArray RaportBasis() const
    {
        return GetTask()->Stream() + windowTitle().toUtf8() + char(FlowUnit);
    }

    // The caption, the dropped report off its tab and the found pumps: the
    // start of every refresh.
    void RefreshFrame()
    {
        setWindowTitle(QStringLiteral("ZADANIE: ") + StationCaption() + QStringLiteral(", PROJEKT: ") + ProjectName());
        // A report shown is built again, where what it prints changed, once
        // the refresh has worked that out.
        if (PPS_PageControl->currentWidget() != PanelDoWst)
            ClearRaport();
        else
            QTimer::singleShot(0, this, [this] {
                if (PPS_PageControl->currentWidget() == PanelDoWst)
                    ShowRaport();
            });
        if (PompyZnalez)
            PompyZnalez->RefreshView();
    }

    void SetOwnSize(QSize size)
    {
        ownSize_ = size;
        resize(sizeHint());
    }

    // Builds the tabs; the module window's constructor calls it last, then
    // gives the window its own size.
    void Build()
    {
        new TNumKeyFilter(this);
        PPS_PageControl = new QTabWidget(this);
        // Its height is that of its tallest page: a set height would
        // squeeze the simulation page's controls below their text.
        PPS_PageControl->setMinimumWidth(750);
        PPS_PageControl->addTab(BuildDane(), QStringLiteral("Dane"));
        QWidget* dobor = BuildDobor();
        ZbiornikPage = BuildZbiornik();
        if (TankBeforePumps()) {
            PPS_PageControl->addTab(ZbiornikPage, QStringLiteral("Zbiornik"));
            PPS_PageControl->addTab(dobor, QStringLiteral("Dobór pompy"));
        } else {
            PPS_PageControl->addTab(dobor, QStringLiteral("Dobór pompy"));
            PPS_PageControl->addTab(ZbiornikPage, QStringLiteral("Zbiornik"));
        }
        Symulacja = new TWetWellPanel([this] { return NewSimulation(); });
        PPS_PageControl->addTab(Symulacja, QStringLiteral("Symulacja pracy"));
        PPS_PageControl->addTab(BuildStarts(), QStringLiteral("Liczba włączeń"));
        PPS_PageControl->addTab(BuildWyniki(), QStringLiteral("Wyniki"));
        PanelDoWst = new QLabel(QStringLiteral("Nie wybrano pompy"));
        PanelDoWst->setObjectName(QStringLiteral("PanelDoWst"));
        PanelDoWst->setAlignment(Qt::AlignCenter);
        PPS_PageControl->addTab(PanelDoWst, QStringLiteral("Raport"));
        TabOpcje = BuildOpcje();
        PPS_PageControl->addTab(TabOpcje, QStringLiteral("Opcje zadania"));
        QObject::connect(PPS_PageControl, &QTabWidget::currentChanged, this, [this](int i) { PageChanging(i); });
        QObject::connect(Symulacja, &TWetWellPanel::closeAfterRun, this, &QWidget::close);
        StatusBar = new QStatusBar(this);
        StatusBar->setSizeGripEnabled(false);
        const QStringList texts = StatusTexts();
        for (int i = 0; i < texts.size(); ++i) {
            StatusPanels.push_back(StationForm::ClickablePanel(texts[i], [this, i] { StatusPanelClick(i); }));
            StatusBar->addWidget(StatusPanels.back());
        }
        auto* v = new QVBoxLayout(this);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(PPS_PageControl, 1);
        v->addWidget(StatusBar);
        CreatePlikMenu([this] { ZapiszClick(); }, [this] { ZapiszJakoClick(); });
        if (OwnSaveDialogFilter())
            SaveZadDialog->setNameFilter(QStringLiteral("ZADANIA/Projekty (*.tbz)"));
    }

    QString ProjectName() const
    {
        return ::ProjectName(GetTask(), QStringLiteral("Bez Nazwy"));
    }

private:
    QWidget* BuildDobor()
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        auto* tools = new QGridLayout;
        tools->addWidget(new QLabel(QStringLiteral("Wymagane parametry pompy:")), 0, 0, 1, 4);
        tools->addWidget(new QLabel(QStringLiteral("Qw=")), 1, 0);
        LabQw = new QLabel;
        LabQw->setObjectName(QStringLiteral("LabQw"));
        tools->addWidget(LabQw, 1, 1);
        LabQwJedn = new QLabel(QStringLiteral("[  m3/h ]"));
        tools->addWidget(LabQwJedn, 1, 2);
        tools->addWidget(new QLabel(QStringLiteral("Hw=")), 2, 0);
        LabHw = new QLabel;
        LabHw->setObjectName(QStringLiteral("LabHw"));
        tools->addWidget(LabHw, 2, 1);
        tools->addWidget(new QLabel(QStringLiteral("[ m ]")), 2, 2);
        SzukajBtn = new QPushButton(QStringLiteral("Szukaj"));
        SzukajBtn->setObjectName(QStringLiteral("SzukajBtn"));
        QObject::connect(SzukajBtn, &QPushButton::clicked, this, [this] { SzukajBtnClick(); });
        tools->addWidget(SzukajBtn, 1, 3, 2, 1);
        tools->setColumnStretch(4, 1);
        v->addLayout(tools);
        SearchDockPanel = new QWidget;
        SearchDockPanel->setObjectName(QStringLiteral("SearchDockPanel"));
        auto* dock = new QVBoxLayout(SearchDockPanel);
        dock->setContentsMargins(0, 0, 0, 0);
        v->addWidget(SearchDockPanel, 1);
        return page;
    }

    QWidget* BuildStarts()
    {
        StartsPage = new QWidget;
        auto* h = new QHBoxLayout(StartsPage);
        auto* sv = new QVBoxLayout;
        LiczbaWlaczen = new TStartsChartView([this] { return StartsSpec(); });
        auto* copy = new QPushButton(QStringLiteral("Do schowka"));
        copy->setToolTip(QStringLiteral("Kopiuj do schowka"));
        QObject::connect(copy, &QPushButton::clicked, LiczbaWlaczen, &TStartsChartView::CopyToClipboard);
        // Kept hidden, without an action.
        DoPliku = new QPushButton(QStringLiteral("Do pliku"));
        DoPliku->setObjectName(QStringLiteral("DoPliku"));
        DoPliku->setToolTip(QStringLiteral("Zapis do pliku"));
        DoPliku->hide();
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(copy);
        buttons->addWidget(DoPliku);
        buttons->addStretch(1);
        sv->addWidget(LiczbaWlaczen, 1);
        sv->addLayout(buttons);
        h->addLayout(sv, 1);
        if (QWidget* extra = StartsControls())
            h->addWidget(extra);
        return StartsPage;
    }

    void PageChanging(int index)
    {
        if (lastTab_ == PPS_PageControl->indexOf(TabOpcje) && index != lastTab_ && !TakeOpcjeAndRecalc()) {
            PPS_PageControl->blockSignals(true);
            PPS_PageControl->setCurrentIndex(lastTab_);
            PPS_PageControl->blockSignals(false);
            return;
        }
        lastTab_ = index;
        if (!GetTask())
            return;
        try {
            ShowPage(PPS_PageControl->widget(index));
        } catch (const Exception& e) {
            PageFailed(e);
        }
    }

    void ShowPage(QWidget* page)
    {
        PageShown(page);
        if (page == ZbiornikPage)
            ShowZbiornikTab();
        else if (page == Symulacja)
            Symulacja->UpdateFromTask();
        else if (page == StartsPage)
            LiczbaWlaczen->UpdateChart();
        else if (page == TabOpcje)
            FillOpcje();
        else if (page == PanelDoWst)
            ShowRaport();
        ShowDutyPoint();
        FillWyniki();
    }

    int lastTab_ = 0;
    QSize ownSize_;
    QByteArray raportBasis_;
};
