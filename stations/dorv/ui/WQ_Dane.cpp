/*
 * Runs the window in which a station task is edited, designed, simulated and reported, one tab for
 * each of these jobs. The constructor builds the pages in the order of TTab, and SetZadanie
 * attaches the task and shows it. Edits come in through EditCommitted, dialogs and status panels
 * change the task directly, and both end in RefreshView, which recalculates the levels and passes
 * the task's state to the tabs. PageChanged first asks LeaveTab whether the old tab may be left,
 * then brings the new one up to date. Task() is null without a fitting task, so entry points test
 * it before calling the helpers that rely on it.
 */
#include "ProjectName.h"
#include "WQ_Dane.h"

#include "HelpContext.h"
#include "DorvDataTab.h"
#include "DorvMovablePanels.h"
#include "DorvReportTabs.h"
#include "DorvResultsTab.h"
#include "DorvStartsTab.h"
#include "DorvTabPictures.h"
#include "DorvTankTab.h"
#include "DorventSymulacja.h"
#include "FlowLayout.h"
#include "StationFormParts.h"
#include "WetWellPanel.h"
#include "PP_PompyZnalezFormU.h"
#include "PPS_DorvZad.h"
#include "PPS_DorvZbiornik.h"
#include "StationRoutines.h"
#include "StationUiRoutines.h"
#include "SysUtils.h"
#include "TankDrawingView.h"
#include "TwinOptionsTab.h"
#include "WQ_FTCiecz.h"
#include "WQ_WZbiornik.h"
#include "pump/Pompa.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSlider>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Nothing refers to this object by name; its constructor runs at program start and its template
// arguments pair the task type with this window.
const TZadFormRegistration<TPPS_DorvZad, TDaneDorvent> registerDorvForm;

// Each tab's name, said in its picture and to screen readers, and its icon.
const struct {
    // Entries stand in page order: the constructor pairs kTabs[i] with pages[i], and the page
    // index is also the TTab value. A tab added or moved here must be moved in all of these
    // places, and in the help contexts.
    const char* name;
    TDorvTabIcon icon;
} kTabs[] = {{"Dane", TDorvTabIcon::Dane},
             {"Zbiornik", TDorvTabIcon::Zbiornik},
             {"Dobór pompy", TDorvTabIcon::DoborPompy},
             {"Symulacja pracy", TDorvTabIcon::Symulacja},
             {"Liczba włączeń", TDorvTabIcon::LiczbaWlaczen},
             {"Wyniki", TDorvTabIcon::Wyniki},
             {"Raport 1", TDorvTabIcon::Raport},
             {"Raport 2", TDorvTabIcon::Raport},
             {"Komunikaty", TDorvTabIcon::Komunikaty},
             {"Opcje zadania", TDorvTabIcon::Opcje}};

// The height of a status panel, as the bar's one row had it.
constexpr int kStatusPanelHeight = 36;

// A page in a scroll area: in a window smaller than the page (a tile of
// "Kafle") it scrolls, its fields at their own size.
QScrollArea* Scrolled(QWidget* page)
{
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page grow with a larger window; scrolling starts when the window is smaller than
    // the page's minimum size. The scroll area takes ownership of the page.
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return scroll;
}

// Indexed by the task's NrCieczy, 0 to 3; RefreshStatusBar falls back to entry 0 for a larger
// number.
const char* const kHydraulics[] = {" Wybór hydrauliki - Dowolna ", " Wybór hydrauliki - Swobodny przepływ ",
                                   " Wybór hydrauliki - Rozdrabniacz ", " Wybór hydrauliki  - Kanałowa "};

} // namespace

TDaneDorvent::TDaneDorvent(QWidget* parent) : TPPS_ZadForm(parent)
{
    setWindowTitle(QStringLiteral("Dane"));
    setMinimumSize(600, 380);
    new TNumKeyFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setDocumentMode(true); // the data tab's panels need the whole width
    layout->addWidget(PageControl1);
    DataTab = new TDorvDataTab(this);
    QWidget* dane = Scrolled(DataTab);
    auto* wyniki = new QWidget(this);
    ResultsTab = new TDorvResultsTab(this, wyniki);
    // The message memo stands at its own place on its tab.
    auto* komunikaty = new QWidget(this);
    Komunikaty = new QPlainTextEdit(komunikaty);
    Komunikaty->setObjectName(QStringLiteral("MemoOst"));
    Komunikaty->setReadOnly(true);
    Komunikaty->setGeometry(32, 32, 593, 465);
    // The panel gets a factory instead of a simulation, so a run is made from the task present at
    // that moment. Without a task the factory returns null.
    Symulacja = new TWetWellPanel([this]() -> std::unique_ptr<TStationSim> {
        if (!Task())
            return nullptr;
        return std::make_unique<TDorventSymulacja>(*Task());
    });
    // A Qt slider clamps its value to the range in force, so the range has to be set before the
    // value of 100.
    Symulacja->TB_Opoznienie->setRange(0, 100);
    Symulacja->TB_Opoznienie->setValue(100);
    Symulacja->TB_Opoznienie->setTickInterval(10);
    Symulacja->TB_Opoznienie->setTickPosition(QSlider::TicksAbove);
    Symulacja->ShowClockUnderSpeed();
    Symulacja->EditQsSym->setEnabled(false);
    Symulacja->DelayOf = &TDorventSymulacja::DelayMs;
    Symulacja->TakeTypedPercent();
    Symulacja->LoadPumpPictures(QStringLiteral("DORVN"));
    TWetWellPanel* p = Symulacja;
    p->ArrangeSwitches({p->CheckBoxPom, p->CheckBoxQs, p->CheckBoxQs200, p->CheckBoxQs100, p->CheckBoxPoz,
                        p->CheckBoxPoziomAlarmowy, p->CheckBoxPoziomMax2, p->CheckBoxPoziomMax1,
                        p->CheckBoxPoziomMin2, p->CheckBoxPoziomMin1, p->CheckBoxPoziomDna});
    p->CheckBoxPoziomDna->setText(QStringLiteral("Poziom dna        [ m ]"));
    p->FillSwitches({p->CheckBoxPom, p->CheckBoxPoz, p->CheckBoxPoziomAlarmowy, p->CheckBoxPoziomMax2,
                     p->CheckBoxPoziomMax1, p->CheckBoxPoziomDna});
    p->AddPumpLabels();
    // Completes a close that was asked for during a run: CloseQuery requests the stop, and this
    // signal closes the window afterwards.
    connect(Symulacja, &TWetWellPanel::closeAfterRun, this, &QWidget::close);
    StartsTab = new TDorvStartsTab(this);
    ReportTabs = new TDorvReportTabs(this);
    // The position in this array is the tab's index, which Page, ShowTab and PageChanged use as a
    // TTab value. Symulacja must exist before BuildSimulationTab puts it into its page.
    QWidget* pages[] = {dane,
                        Scrolled(BuildTankTab()),
                        Scrolled(BuildPumpTab()),
                        BuildSimulationTab(),
                        StartsTab,
                        wyniki,
                        ReportTabs->TabRaport,
                        ReportTabs->TabRap2,
                        komunikaty,
                        Scrolled(BuildOptionsTab())};
    // The tabs show pictures, no captions.
    PageControl1->setIconSize(kDorvTabPictureSize);
    FitTabsToPictures(PageControl1->tabBar());
    for (int i = 0; i < int(std::size(pages)); ++i) {
        const QString name = QString::fromUtf8(kTabs[i].name);
        PageControl1->addTab(pages[i], DorvTabPicture(kTabs[i].icon, name, PageControl1->font()), QString());
        // The caption is empty, so the name has to be given to screen readers separately.
        PageControl1->tabBar()->setAccessibleTabName(i, name);
    }
    // The data tab and the reports take the page control's own context,
    // which fills the window.
    SetHelpContext(this, 671);
    SetHelpContext(PageControl1, 671);
    // Parallel to pages. Zero means no context of its own, which holds for the pages at 0, 6, 7
    // and 8.
    const int tabContexts[] = {0, 672, 673, 674, 675, 676, 0, 0, 0, 678};
    for (int i = 0; i < int(std::size(pages)); ++i)
        if (tabContexts[i] > 0)
            SetHelpContext(pages[i], tabContexts[i]);
    StatusBar1 = BuildStatusBar();
    layout->addWidget(StatusBar1);
    // Connected last on purpose: adding the first page already emits currentChanged, and
    // PageChanged uses StatusBar1, which did not exist then.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TDaneDorvent::PageChanged);
    CreatePlikMenu([this] { Zapisz(); }, [this] { ZapiszJako(); });
    // Added to the properties the base already keeps, so the assignment must include the old list.
    // These are the same eight panel positions that the options tab's reset sets to zero.
    Saver->SetProperties(Saver->Properties()
                         + QStringList{"PanNastawy_Top", "PanNastawy_Left", "PanelRura_Top", "PanelRura_Left",
                                       "panPionyDost_Top", "panPionyDost_Left", "PanDoplyw_Top", "PanDoplyw_Left"});
    SaveZadDialog->setNameFilters({QStringLiteral("Zbiornik Dorvent (*.tbz)"), QStringLiteral("Wszystkie (*)")});
    resize(1014, 675);
}

TDaneDorvent::~TDaneDorvent() = default;

void TDaneDorvent::showEvent(QShowEvent* e)
{
    // Places the frame at the first showing only, so a window that is hidden and shown again keeps
    // the place and size the user gave it.
    if (!placed_) {
        placed_ = true;
        Frame()->setGeometry(0, 0, 1014, 675);
    }
    TPPS_ZadForm::showEvent(e);
}

// Yields null both when no task is set and when the task is of another type.
TPPS_DorvZad* TDaneDorvent::Task() const
{
    return qobject_cast<TPPS_DorvZad*>(Zadanie());
}

QWidget* TDaneDorvent::Page(TTab tab) const
{
    return PageControl1->widget(int(tab));
}

void TDaneDorvent::ShowTab(TTab tab)
{
    PageControl1->setCurrentIndex(int(tab));
}

QWidget* TDaneDorvent::BuildStatusBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    // A window too narrow for the panels in one row (a tile of "Kafle")
    // has them go on in a further row, not over each other.
    auto* row = new TFlowLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    const char* const texts[] = {"Wybór hydrauliki", "Pompa", "Algorytm", "Tryb Doboru", "Zbiornik", ""};
    for (int i = 0; i < 6; ++i) {
        // The panel's number is captured by value and tells StatusPanelClicked which one was
        // pressed.
        StatusPanels[size_t(i)] = StationForm::ClickablePanel(QString(), [this, i] { StatusPanelClicked(i); });
        // These texts stand until the first refresh; RefreshStatusBar then rewrites panels 0 to 4
        // and leaves the last one empty.
        ShowStatusText(i, QString::fromUtf8(texts[i]));
        StationForm::Bevel(StatusPanels[size_t(i)], true);
        StatusPanels[size_t(i)]->setMinimumHeight(kStatusPanelHeight);
        row->addWidget(StatusPanels[size_t(i)]);
    }
    PopupMenuAlgorytm = new QMenu(this);
    PopupMenuAlgorytm->setObjectName(QStringLiteral("PopupMenuAlgorytm"));
    Standardowy1 = PopupMenuAlgorytm->addAction(QStringLiteral("Standardowy"), this, [this] { ChooseAlgorytm(true); });
    Bezpieczny1 = PopupMenuAlgorytm->addAction(QStringLiteral("Bezpieczny"), this, [this] { ChooseAlgorytm(false); });
    // The marks are not kept up to date here; StatusPanelClicked sets them from the task just
    // before the menu opens.
    for (QAction* a : {Standardowy1, Bezpieczny1})
        a->setCheckable(true);
    StatusPanels[0]->setToolTip(QStringLiteral("Wybór hydrauliki pompy"));
    StatusPanels[1]->setToolTip(QStringLiteral("Wybór pompy"));
    StatusPanels[2]->setToolTip(QStringLiteral("Algorytm doboru przepompowni w trybie automatycznym"));
    StatusPanels[3]->setToolTip(QStringLiteral("Tryb doboru przepompowni"));
    StatusPanels[4]->setToolTip(QStringLiteral("Wybór zbiornika i liczby pomp"));
    return bar;
}

QWidget* TDaneDorvent::BuildSimulationTab()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    // The panel was created without a parent; adding it to this layout gives it to the page. The
    // stretch of 1 hands it the height the status line does not need.
    v->addWidget(Symulacja, 1);
    StatusBar2 = new QLabel(page);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setFrameShape(QFrame::Panel);
    StatusBar2->setAlignment(Qt::AlignCenter);
    v->addWidget(StatusBar2);
    return page;
}

QString TDaneDorvent::PumpStatusText() const
{
    // Checks for a live task before touching it. One pump gives "Pompa : name", any other count
    // "Dwie pompy : name", and no selected pump an empty text.
    TPompa* pump = HasLiveTask() ? Task()->GetSelectedPompa() : nullptr;
    if (!pump)
        return QString();
    return Task()->Li_Pomp == 1 ? QStringLiteral("Pompa : %1").arg(pump->GetNazwa())
                                : QStringLiteral("Dwie pompy : %1").arg(pump->GetNazwa());
}

QWidget* TDaneDorvent::BuildTankTab()
{
    auto* page = new QWidget(this);
    TankTab = new TDorvTankTab(this, page);
    PaintBoxWynikiZbiornik = TankTab->PaintBoxWynikiZbiornik;
    return page;
}

QWidget* TDaneDorvent::BuildPumpTab()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    auto* bar = new QHBoxLayout;
    BSzukaj = new QPushButton(QStringLiteral("Szukaj"), page);
    BSzukaj->setObjectName(QStringLiteral("SzukajBtn"));
    LabQw = new QLabel(page);
    LabHw = new QLabel(page);
    LabQw->setObjectName(QStringLiteral("LabQw"));
    LabHw->setObjectName(QStringLiteral("LabHw"));
    LabQw->setToolTip(QStringLiteral("Wymagana wydajność pompy"));
    for (QLabel* value : {LabQw, LabHw})
        value->setStyleSheet(QStringLiteral("QLabel { color: red; background: yellow; font-weight: bold; }"));
    bar->addWidget(BSzukaj);
    for (QWidget* w : std::initializer_list<QWidget*>{
             new QLabel(QStringLiteral("Wymagane parametry pompy:"), page), new QLabel(QStringLiteral("Qw="), page),
             LabQw, new QLabel(QStringLiteral("[  m3/h ]"), page), new QLabel(QStringLiteral("Hw="), page), LabHw,
             new QLabel(QStringLiteral("[ m ]"), page)})
        bar->addWidget(w);
    bar->addStretch();
    v->addLayout(bar);
    // Holds just the message label at first. EnsureFoundPumpsPanel later adds the list of found
    // pumps to this same layout.
    PanelDokowania = new QWidget(page);
    PanelDokowania->setObjectName(QStringLiteral("SearchDockPanel"));
    auto* dock = new QVBoxLayout(PanelDokowania);
    LPanelSzukaj = new QLabel(PanelDokowania);
    LPanelSzukaj->setObjectName(QStringLiteral("LPanelSzukaj"));
    LPanelSzukaj->setAlignment(Qt::AlignCenter);
    LPanelSzukaj->setWordWrap(true);
    LPanelSzukaj->setStyleSheet(QStringLiteral("QLabel { color: red; font-size: 19px; }"));
    dock->addWidget(LPanelSzukaj);
    v->addWidget(PanelDokowania, 1);
    connect(BSzukaj, &QPushButton::clicked, this, &TDaneDorvent::Szukaj);
    return page;
}

void TDaneDorvent::RefreshPumpTab()
{
    TPPS_DorvZad* t = Task();
    LabQw->setText(FormatFloat(QStringLiteral("0.00 "), t->GetQw()) + u' ');
    LabHw->setText(FormatFloat(QStringLiteral("0.00 "), t->GetHw()) + u' ');
    // A search needs both values above zero. With Qw = 12 and Hw = 0 the button is disabled and
    // the label explains what is missing.
    const bool ready = t->GetQw() > 0 && t->GetHw() > 0;
    BSzukaj->setEnabled(ready);
    LPanelSzukaj->setText(ready ? QString() : StationForm::NoSearchDataText());
    // Once a pump list exists, the label gives up its space unless the data are insufficient
    // again.
    LPanelSzukaj->setVisible(!ready || !FoundPumps);
}

QWidget* TDaneDorvent::BuildOptionsTab()
{
    auto* page = new QWidget(this);
    Opcje = new TTwinOptionsTab([this]() -> TPPS_TwinZad* { return Task(); }, page);
    // Restoring the defaults also hides the movable panels and clears their remembered places, so
    // old positions are not kept.
    Opcje->OnDomyslne = [this] {
        DataTab->Panels->HideAll();
        for (int* place : {&PanNastawy_Top, &PanNastawy_Left, &PanelRura_Top, &PanelRura_Left, &panPionyDost_Top,
                           &panPionyDost_Left, &PanDoplyw_Top, &PanDoplyw_Left})
            *place = 0;
    };
    return page;
}

void TDaneDorvent::SetZadanie(TZadanie* task)
{
    // A new task opens designed, as its file reads back: reading a task
    // designs it again.
    if (auto* t = qobject_cast<TPPS_DorvZad*>(task); t && t->AutomatycznyDoborZbiornika && t->FileName().isEmpty())
        t->AutoDesign();
    TPPS_ZadForm::SetZadanie(task);
    if (!Task())
        return;
    // Lets the task put a yes/no question to the user without knowing the window. Any answer other
    // than Yes counts as a refusal.
    Task()->AskQuestion = [this](const QString& text) {
        // The task's messages break lines with a bare CR, which a label shows as nothing.
        const QString lines =
            QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        return QMessageBox::warning(this, QStringLiteral("Uwaga"), lines, QMessageBox::Yes | QMessageBox::No)
               == QMessageBox::Yes;
    };
    // A task that already holds pumps shows its list at once, without a new search.
    if (Task()->GetPompaCount() > 0)
        EnsureFoundPumpsPanel();
    RefreshView();
}

void TDaneDorvent::FormActivate()
{
    if (!HasLiveTask())
        return;
    // Comes before RefreshView, which sets the flow of KopTlocz from Qwp; in the other order the
    // value to be taken would already be overwritten.
    Task()->TakeQwpFromKopTlocz();
    RefreshView();
}

void TDaneDorvent::RefreshView()
{
    TPPS_DorvZad* task = Task();
    // The IsUpdating test stops recursion: filling the fields can trigger change handlers that
    // call back into this method.
    if (!task || IsUpdating())
        return;
    BeginUpdate();
    try {
        // A report built from older data is dropped, except while one of the report tabs is the
        // current one.
        if (currentTab_ != TabRaport && currentTab_ != TabRap2)
            ClearRaport();
        if (FoundPumps)
            FoundPumps->RefreshView();
        if (task->CzyStudnia)
            task->Pzt = 0;
        // Qwp is divided by 3600 to turn an hourly flow into one per second: 36 becomes 0.01. An
        // object not yet stored is not created just for this.
        if (task->IsKopTloczStored())
            task->GetKopTlocz()->SetQ(task->Qwp / 3600);
        // The levels are recalculated after the corrections above and before the tabs are
        // refreshed, so that the tabs read the new values.
        task->RecalcLevels();
        DataTab->Refresh();
        RefreshStatusBar();
        TankTab->Refresh();
        RefreshPumpTab();
        ResultsTab->Refresh();
        ResultsTab->RefreshCurves();
        StartsTab->Refresh();
        Komunikaty->setPlainText(task->Komunikat);
        // A running simulation is left alone; it takes the new data at its next start.
        if (!Symulacja->IsRunning())
            Symulacja->Recreate(task->GetSelectedPompa() != nullptr);
        UpdateTabVisibility();
    } catch (const Exception& e) {
        // The update is closed before the message box opens, because the box runs its own event
        // loop and refreshes asked for meanwhile would be ignored.
        EndUpdate();
        QMessageBox::warning(this, QStringLiteral("Błąd"), e.Message());
        return;
    }
    EndUpdate();
}

void TDaneDorvent::EditCommitted()
{
    // Marks the data as changed, which is what makes LeaveTab check them when the data tab is
    // left.
    dataChanged_ = true;
    RefreshView();
}

// A panel's text, the panel at its designed width or wider for the text.
void TDaneDorvent::ShowStatusText(int panel, const QString& text)
{
    const int widths[] = {200, 140, 140, 140, 140, 50};
    StationForm::ShowPanelText(StatusPanels[size_t(panel)], text, widths[panel]);
}

void TDaneDorvent::RefreshStatusBar()
{
    TPPS_DorvZad* t = Task();
    setWindowTitle(t->FileName().isEmpty() ? QStringLiteral("PROJEKT Bez Nazwy")
                                           : QStringLiteral("PROJEKT - ") + ProjectName(t));
    // The index is limited to the four known texts, so a NrCieczy of 5 shows the entry for 0
    // instead of reading past the array.
    ShowStatusText(0, QString::fromUtf8(kHydraulics[t->NrCieczy <= 3 ? t->NrCieczy : 0]));
    TPompa* pump = t->GetSelectedPompa();
    ShowStatusText(1, pump ? pump->GetNazwa() : QStringLiteral("Nie wybrano pompy"));
    const bool automat = t->AutomatycznyDoborZbiornika;
    // The algorithm matters in automatic mode and the tank choice in manual mode, so one of panels
    // 2 and 4 is blank at any time.
    ShowStatusText(2, !automat      ? QString()
                      : t->Algorytm ? QStringLiteral("Algorytm: Standardowy")
                                    : QStringLiteral("Algorytm: Bezpieczny"));
    ShowStatusText(3, automat ? QStringLiteral("Dobór automatyczny") : QStringLiteral("Dobór ręczny"));
    ShowStatusText(4, automat ? QString() : QStringLiteral(" Wybór zbiornika"));
    StationForm::Bevel(StatusPanels[3], automat);
    StationForm::Bevel(StatusPanels[4], !automat);
}

void TDaneDorvent::UpdateTabVisibility()
{
    TPPS_DorvZad* t = Task();
    bool pumps = true, results = true;
    // With checking switched off, these tabs all stay visible. With it on, the pump tab needs both
    // Qw and Hw to be non-zero, and the simulation, starts and results tabs need a selected pump.
    if (t->SprawdzanieDanych) {
        pumps = t->GetQw() != 0 && t->GetHw() != 0;
        results = t->GetSelectedPompa() != nullptr;
    }
    // Hiding the current tab makes Qt select another, which arrives in PageChanged. RefreshView
    // called from there returns at once, as the outer update is still open.
    PageControl1->setTabVisible(TabDoborPompy, pumps);
    for (TTab tab : {TabSymulacjaPracy, TabLiczbawlaczen, TabWyniki})
        PageControl1->setTabVisible(tab, results);
}

bool TDaneDorvent::LeaveTab(int index)
{
    TPPS_DorvZad* t = Task();
    if (!t)
        return true;
    if (index == TabDane && dataChanged_) {
        // Text still being typed has not been committed yet, so the focused field is made to
        // report it before the data are checked.
        if (QWidget* f = focusWidget())
            if (auto* edit = qobject_cast<QLineEdit*>(f))
                Q_EMIT edit->editingFinished();
        const bool correct = t->CheckData(true);
        Komunikaty->setPlainText(t->Komunikat);
        return !correct;
    }
    if (index == TabOpcje)
        return Opcje->Leave();
    return true;
}

void TDaneDorvent::PageChanged(int index)
{
    // Ignores the signal caused by switching back below; without this the refusal would run the
    // leave check again.
    if (switchingTab_)
        return;
    // Qt reports the change after it has happened, so refusing it means selecting the old tab
    // again. currentTab_ still holds that tab, as it is updated only after the check.
    if (!LeaveTab(currentTab_)) {
        switchingTab_ = true;
        PageControl1->setCurrentIndex(currentTab_);
        switchingTab_ = false;
        return;
    }
    // Set before any refresh, since RefreshView reads currentTab_ to decide whether the reports
    // are cleared.
    currentTab_ = index;
    StatusBar1->setVisible(index == TabDane);
    TPPS_DorvZad* t = Task();
    if (!t)
        return;
    // Tells the task to draw its tank just while the tank tab is open; the flag falls back to
    // false on every other tab.
    t->RysujZbiornik = index == TabZbiornik;
    if (index == TabZbiornik) {
        TankTab->Show();
    } else if (index == TabDane || index == TabWyniki) {
        RefreshView();
    } else if (index == TabSymulacjaPracy) {
        Symulacja->UpdateFromTask();
        StatusBar2->setText(PumpStatusText());
        // With one pump only MAX 2 starts it and MIN 1 stops it.
        for (QCheckBox* box : {Symulacja->CheckBoxPoziomMax1, Symulacja->CheckBoxPoziomMin2})
            box->setEnabled(t->Li_Pomp > 1);
    } else if (index == TabLiczbawlaczen) {
        StartsTab->UpdateStartsChart();
    } else if (index == TabRaport || index == TabRap2) {
        ReportTabs->Show();
    } else if (index == TabDoborPompy) {
        RefreshPumpTab();
    } else if (index == TabKomunikaty) {
        // The check is run again on entry so that the memo shows messages for the present data,
        // not those of the last refresh.
        t->CheckData(false);
        Komunikaty->setPlainText(t->Komunikat);
    } else if (index == TabOpcje) {
        Opcje->Show();
    }
}

void TDaneDorvent::EnsureFoundPumpsPanel()
{
    // Makes repeated calls harmless: the list is created once, either for a task that arrives with
    // pumps or after the first search.
    if (FoundPumps)
        return;
    FoundPumps = TPP_PompyZnalezForm::CreateInPanel(PanelDokowania);
    PanelDokowania->layout()->addWidget(FoundPumps);
    FoundPumps->SetZadanie(Task());
}

void TDaneDorvent::Szukaj()
{
    TPPS_DorvZad* t = Task();
    if (!t)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        t->Prepare();
        t->Search();
    } catch (const Exception& e) {
        // The wait cursor is taken off on both paths, and here before the message box, which would
        // otherwise appear under it. After a failure the view is not refreshed.
        QApplication::restoreOverrideCursor();
        QMessageBox::warning(this, QStringLiteral("Błąd"), e.Message());
        return;
    }
    QApplication::restoreOverrideCursor();
    // The list must exist before RefreshView, which then fills it with the pumps just found.
    EnsureFoundPumpsPanel();
    RefreshView();
}

void TDaneDorvent::DialogZbiornik()
{
    TPPS_DorvZad* t = Task();
    TTFZbiornik dialog(this);
    // A task without a tank type opens the dialog on Lam800. Accepting it then differs from the
    // empty stored type, so the tank is built.
    dialog.TypZbStr = t->TypZbStr.isEmpty() ? QStringLiteral("Lam800") : t->TypZbStr;
    // The dialog counts from zero: two pumps are index 1, and the 1 is added again when the choice
    // is taken over.
    dialog.SetLiczbaPompIndex(t->Li_Pomp - 1);
    if (dialog.exec() != QDialog::Accepted)
        return;
    t->ChoosePumpCount(dialog.LiczbaPompIndex() + 1);
    // The tank is rebuilt only for a different type. The pump count has already been passed on
    // above, so it applies even when the type stays the same.
    if (dialog.TypZbStr != t->TypZbStr) {
        dataChanged_ = true;
        t->TypZbStr = dialog.TypZbStr;
        t->BuildTank();
    }
    RefreshView();
}

void TDaneDorvent::StatusPanelClicked(int panel)
{
    TPPS_DorvZad* t = Task();
    if (!t)
        return;
    // Holds the mode before the click, so in the branch for panel 3 a false value means that
    // automatic mode is being switched on.
    const bool automat = t->AutomatycznyDoborZbiornika;
    if (panel == 3) {
        t->AutomatycznyDoborZbiornika = !automat;
        // Turning automatic mode on discards the results and designs the station anew; turning it
        // off keeps the current design as the start for manual work.
        if (!automat) {
            t->ClearResults();
            t->AutoDesign();
        }
        EditCommitted();
    } else if (panel == 4 && !automat) {
        DialogZbiornik();
    } else if (panel == 2 && automat) {
        // Clicking a checkable action flips its own mark, so both marks are set from the task each
        // time the menu opens.
        Standardowy1->setChecked(t->Algorytm);
        Bezpieczny1->setChecked(!t->Algorytm);
        PopupMenuAlgorytm->popup(QCursor::pos());
    } else if (panel == 0) {
        DialogRodzajCieczy();
    }
}

void TDaneDorvent::DialogRodzajCieczy()
{
    TPPS_DorvZad* t = Task();
    WQ_FTCiecz::TCiecz dialog(this);
    dialog.SetPosition(t->NrCieczy);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Compared before the assignment below, which would make the two values equal. Confirming the
    // same choice therefore keeps the results.
    const bool changed = dialog.Position() != t->NrCieczy;
    t->NrCieczy = quint8(dialog.Position());
    if (changed && t->AutomatycznyDoborZbiornika)
        t->ClearResults();
    RefreshView();
}

void TDaneDorvent::ChooseAlgorytm(bool standardowy)
{
    TPPS_DorvZad* t = Task();
    // Choosing the algorithm already in use does nothing, which spares the existing results from
    // being cleared.
    if (!t || t->Algorytm == standardowy)
        return;
    t->Algorytm = standardowy;
    t->ClearResults();
    t->AutoDesign();
    EditCommitted();
}

TDXFDrawing* TDaneDorvent::TankDrawing() const
{
    TPPS_DorvZad* t = Task();
    // Each step may be missing, so callers get null without a task or a tank and can use the
    // result as a plain test.
    return t && t->Zbiornik() ? t->Zbiornik()->Drawing() : nullptr;
}

// The main window prints the tank drawing only; the report tabs print
// through their previews.
bool TDaneDorvent::CanPrint()
{
    return PageControl1->currentIndex() == TabZbiornik && TankDrawing();
}

void TDaneDorvent::PrintView()
{
    if (PageControl1->currentIndex() == TabZbiornik && TankDrawing())
        PrintTankDrawing([this](const TReadableBox& box) { return ReadableDrawing(*Task()->Zbiornik(), box); },
                         windowTitle());
    else
        PrintStationPage(PageControl1->currentWidget());
}

void TDaneDorvent::ClearRaport()
{
    ReportTabs->ClearRaport();
}

void TDaneDorvent::Zapisz()
{
    TPPS_DorvZad* t = Task();
    if (!t)
        return;
    // A task never saved has no file name, so saving turns into a choice of file.
    if (t->FileName().isEmpty()) {
        ZapiszJako();
        return;
    }
    t->Save();
}

void TDaneDorvent::ZapiszJako()
{
    TPPS_DorvZad* t = Task();
    if (!t)
        return;
    const QString file = ChooseStationFile(SaveZadDialog, QStringLiteral("ZapiszDorvent"));
    // An empty name means no file was chosen and nothing is written. The refresh after it brings
    // the window title in line with the file name.
    if (!file.isEmpty())
        t->SaveToFile(file);
    RefreshView();
}

bool TDaneDorvent::CloseQuery()
{
    // During a run the run stops first and closes the window when it ends.
    return CloseQueryThen([this] { return Symulacja->RequestClose(); });
}

void TDaneDorvent::FormClose(QObject* sender, TCloseAction& action)
{
    // Asks a running simulation to stop before the base class carries on with closing; the answer
    // is not needed at this point.
    Symulacja->RequestClose();
    TPPS_ZadForm::FormClose(sender, action);
}
