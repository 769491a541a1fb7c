/*
 * Builds the window of one Halv task and keeps its pages, status bar and menus in step with that
 * task. The kind page, the status panels, the level menu and the tank dialog change the task first
 * and then refresh through RefreshView, which recalculates the levels and hands the new state to
 * the tabs. Switching tabs goes through PageControl1Change, which settles the page being left
 * before it shows the next. The window is built without a task and may outlast one, so handlers
 * that work on the task check HasLiveTask first.
 */
#include "ProjectName.h"
#include "PPS_HalvFormU.h"
#include "TankDrawingView.h"

#include "HelpContext.h"
#include "ClickLabel.h"
#include "HalvDataTab.h"
#include "HalvMessagesTab.h"
#include "HalvPumpTab.h"
#include "HalvResultsTab.h"
#include "HalvSimulationTab.h"
#include "HalvStartsTab.h"
#include "HalvStationKindPage.h"
#include "HalvReportTab.h"
#include "HalvSettingsTab.h"
#include "PPS_HalvRapU.h"
#include "HalvTankTab.h"
#include "PP_PompyZnalezFormU.h"
#include "PPS_HalvWZbiornik.h"
#include "PullOutPanel.h"
#include "PPS_HalvZad.h"
#include "PPS_HalvZbiornik.h"
#include "pump/Pompa.h"
#include "StationFormParts.h"
#include "StationUiRoutines.h"
#include "WindowPlace.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <QVBoxLayout>

namespace {

// The object is there for its constructor, which runs at static initialisation; nothing else in
// this file uses it.
const TZadFormRegistration<TPPS_HalvZad, TPPS_HalvForm> registerHalvForm;

// Each path starts with the name of a Q_PROPERTY of this window and must match it to the letter.
// The list is used twice: the constructor adds it to the saver, the destructor saves each path.
const QStringList kPanelPlaces{QStringLiteral("panPionyDost.Top"), QStringLiteral("panPionyDost.Left"),
                               QStringLiteral("PanDoplyw.Top"),    QStringLiteral("PanDoplyw.Left"),
                               QStringLiteral("PanNastawy.Left"),  QStringLiteral("PanNastawy.Top")};

// The position in this table is the panel number used by ShowStatusText, StatusPanelClicked and
// StatusPanels, so an entry can't be moved or inserted without changing those too.
const struct {
    int width;
    const char* text;
    const char* hint;
} kPanels[] = {{140, "Sposób doboru", "Automatyczny lub ręczny dobór parametrów przepompowni"},
               {140, "Poziom bezpieczeństwa", "Poziom bezpieczeństwa pracy pompowni przy doborze automatycznym"},
               {200, "", "Typ hydrauliki wirnika"},
               {140, "Typ zbiornika", "Ręczny wybór zbiornika i liczby pomp"},
               {140, "Wybrana pompa", "Wybrana pompa"},
               {50, "", ""}};

// Tabs 90 x 25 px, wider only where a caption would be cut.
class THalvTabBar : public QTabBar {
protected:
    QSize tabSizeHint(int index) const override
    {
        // A caption needing 60 px gets a tab of 90, one needing 120 gets 120.
        return {std::max(90, QTabBar::tabSizeHint(index).width()), 25};
    }
};

class THalvPages : public QTabWidget {
public:
    // setTabBar is protected in QTabWidget, hence the subclass. The bar has to be in place before
    // the first tab is added.
    explicit THalvPages(QWidget* parent) : QTabWidget(parent) { setTabBar(new THalvTabBar); }
};

} // namespace

TPPS_HalvForm::TPPS_HalvForm(QWidget* parent) : TPPS_ZadForm(parent)
{
    setWindowTitle(QStringLiteral("Dane"));
    setMinimumSize(600, 380);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(36, 153, 180));
    setPalette(colours);
    // Qt paints the Window colour of a child widget only with this set, so the palette above would
    // not show in an embedded window.
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    PageControlMontaz = new QStackedWidget(this);
    layout->addWidget(PageControlMontaz);
    TabSheetMontStart = new THalvStationKindPage([this](int montaz) { ChooseMontaz(montaz); }, PageControlMontaz);
    TabSheetMontPompownia = new QWidget(PageControlMontaz);
    PageControlMontaz->addWidget(TabSheetMontStart);
    PageControlMontaz->addWidget(TabSheetMontPompownia);
    auto* pageLayout = new QVBoxLayout(TabSheetMontPompownia);
    PageControl1 = new THalvPages(TabSheetMontPompownia);
    pageLayout->addWidget(PageControl1);
    // The order of the calls below is the order of the tabs on screen. Later code finds a tab by
    // its widget, not by its index, so reordering them is harmless there.
    const auto tab = [this](const char* name, const char* caption) {
        auto* w = new QWidget(PageControl1);
        w->setObjectName(QString::fromLatin1(name));
        PageControl1->addTab(w, QString::fromUtf8(caption));
        return w;
    };
    TabDane = tab("TabDane", "Dane");
    TabDoborPompy = tab("TabDoborPompy", "Dobór pomp");
    TabZbiornik = tab("TabZbiornik", "Zbiornik");
    TabWyniki = tab("TabWyniki", "Wyniki");
    TabSymulacjaPracy = tab("TabSymulacjaPracy", "Symulacja");
    TabLiczbawlaczen = tab("TabLiczbawlaczen", "Liczba włączeń");
    TabRaport = tab("TabRaport", "Raport");
    TabKomunikaty = tab("TabKomunikaty", "Komunikaty");
    TabOpcje = tab("TabOpcje", "Ustawienia");
    const std::pair<QWidget*, int> tabContexts[] = {{TabDane, 671},   {TabDoborPompy, 673},     {TabZbiornik, 672},
                                                    {TabWyniki, 676}, {TabSymulacjaPracy, 674}, {TabLiczbawlaczen, 675},
                                                    {TabOpcje, 678}};
    for (const auto& [page, context] : tabContexts)
        SetHelpContext(page, context);
    // The first tab added is already in front and the change signal is not connected yet, so the
    // page to be left first is set by hand.
    lastPage_ = TabDane;
    Dane = new THalvDataTab(this, TabDane);
    // The bar joins the layout of TabDane only if there is one by now, so this comes after the
    // data tab has been built on that page.
    CreateStatusBar(TabDane);
    CreatePlikMenu([this] { Zapisz(); }, [this] { ZapiszJako(); });
    SaveZadDialog->setNameFilters({QStringLiteral("Pompownia Halvorn (*.tbz)"), QStringLiteral("Wszystkie (*)")});
    DoborPompy = new THalvPumpTab(this, TabDoborPompy);
    Zbiornik = new THalvTankTab(this, TabZbiornik);
    Wyniki = new THalvResultsTab(this, TabWyniki);
    Komunikaty = new THalvMessagesTab(this, TabKomunikaty);
    Symulacja = new THalvSimulationTab(this, TabSymulacjaPracy);
    LiczbaWlaczen = new THalvStartsTab(this, TabLiczbawlaczen);
    Raport = new THalvReportTab(this, TabRaport);
    Opcje = new THalvSettingsTab(this, TabOpcje);
    // Connected after the tab objects exist, because the handler calls into them and adding the
    // first tab already sends this signal.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    CreateAlgorytmMenu();
    // Adds to the properties the saver already has; setting kPanelPlaces alone would drop those.
    Saver->SetProperties(Saver->Properties() + kPanelPlaces);
    // After the tabs: the filter takes the line edits that exist.
    new TNumKeyFilter(this);
    resize(1014, 675);
}

// The paths lead through properties of this class, which can be read only while this destructor
// runs: in the base destructor the object is no longer a TPPS_HalvForm.
TPPS_HalvForm::~TPPS_HalvForm()
{
    // The base saves the window's place; the panels are gone by then.
    for (const QString& path : kPanelPlaces)
        Saver->SaveProperty(path);
}

void TPPS_HalvForm::showEvent(QShowEvent* e)
{
    TPPS_ZadForm::showEvent(e);
    for (TPullOutPanel* panel : {Dane->panPionyDost, Dane->PanDoplyw, Dane->PanNastawy})
        panel->ClampToHidden();
}

// This and the next two getters serve the Q_PROPERTY paths in kPanelPlaces. They follow Dane
// unchecked, so they may be read only once the constructor has made the data tab.
TPullOutPanel* TPPS_HalvForm::PanPionyDost() const
{
    return Dane->panPionyDost;
}

TPullOutPanel* TPPS_HalvForm::PanDoplyw() const
{
    return Dane->PanDoplyw;
}

TPullOutPanel* TPPS_HalvForm::PanNastawy() const
{
    return Dane->PanNastawy;
}

void TPPS_HalvForm::CreateStatusBar(QWidget* host)
{
    auto* bar = new QWidget(host);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        // The panel number is captured by value, so each label reports its own place. The label
        // must be stored before ShowStatusText, which reaches it through StatusPanels.
        StatusPanels[i] = new TClickLabel(bar, [this, i] { StatusPanelClicked(i); });
        ShowStatusText(i, QString::fromUtf8(kPanels[i].text));
        StationForm::Bevel(StatusPanels[i], true);
        StatusPanels[i]->setToolTip(QString::fromUtf8(kPanels[i].hint));
        row->addWidget(StatusPanels[i]);
    }
    row->addStretch();
    if (auto* box = qobject_cast<QBoxLayout*>(host->layout()))
        box->addWidget(bar);
}

TPPS_HalvZad* TPPS_HalvForm::GetHalvZad() const
{
    // Gives null both when no task is set and when the task is of another class.
    return qobject_cast<TPPS_HalvZad*>(Zadanie());
}

bool TPPS_HalvForm::HasLiveTask() const
{
    return GetHalvZad() != nullptr && !(GetHalvZad()->ComponentState() & csDestroying);
}

void TPPS_HalvForm::SetZadanie(TZadanie* task)
{
    // The base goes first because HasLiveTask and GetHalvZad below read the task back through
    // Zadanie().
    TPPS_ZadForm::SetZadanie(task);
    if (!HasLiveTask())
        return;
    // Questions raised by the task are put to the user through the messages tab, and the answer
    // goes back as the return value.
    GetHalvZad()->AskQuestion = [this](const QString& title, const QString& text) {
        return Komunikaty->Ask(title, text);
    };
    if (GetHalvZad()->GetPompaCount() > 0)
        EnsureFoundPumpsPanel();
}

void TPPS_HalvForm::ChooseMontaz(int montaz)
{
    if (!HasLiveTask())
        return;
    // The number is cast without a check, so the caller must pass a value of TMontaz.
    GetHalvZad()->Montaz = TPPS_HalvZad::TMontaz(montaz);
    GetHalvZad()->Update();
    // The page is switched here by hand, since RefreshView picks it only once, on its first run
    // with a task.
    PageControlMontaz->setCurrentWidget(TabSheetMontPompownia);
    RefreshView();
    // The window opened on the small choice of kinds.
    FitPagesLater(this);
}

void TPPS_HalvForm::FormActivate()
{
    if (!HasLiveTask())
        return;
    // The flow is taken over before the refresh, so that the tabs show the new value.
    GetHalvZad()->TakeQwpFromKopTlocz();
    RefreshView();
}

void TPPS_HalvForm::RefreshView()
{
    TPPS_HalvZad* z = GetHalvZad();
    // The first refresh with a task decides between the kind page and the tabs. After that the
    // choice stands, whatever happens to Montaz, until ChooseMontaz switches the page.
    if (!pageChosen_ && z) {
        pageChosen_ = true;
        PageControlMontaz->setCurrentWidget(z->Montaz == TPPS_HalvZad::mBrak ? TabSheetMontStart
                                                                               : TabSheetMontPompownia);
    }
    if (!HasLiveTask())
        return;
    // Stays raised until the end of the refresh. There is no return in between; one added there
    // would leave the flag set and BeginUpdate without its EndUpdate.
    Refreshing = true;
    BeginUpdate();
    // A run in progress stops before its simulation goes; a simulation is
    // first made when its tab shows.
    if (Symulacja->Symul())
        Symulacja->Reset();
    // A report is made on the task as it is now: another page drops it, the
    // report page shows it made again after the change.
    ClearRaport();
    // The levels are recalculated before the tabs are refreshed, as those read the task.
    z->RecalcLevels();
    // The required duty as it stands: choosing a pump may move it while its tab is in front.
    DoborPompy->Show();
    DoborPompy->Refresh();
    Dane->Refresh();
    Opcje->ShowFlowUnit();
    // The tank and results tabs are refreshed here only when in front; otherwise
    // PageControl1Change brings them up to date when the user opens them.
    if (PageControl1->currentWidget() == TabZbiornik)
        Zbiornik->Refresh();
    if (PageControl1->currentWidget() == TabWyniki)
        Wyniki->Refresh();
    // Writes the task's own value back to it, so the only effect is on the ticks in the menu.
    SetAlgorytm(z->Algorytm);
    RefreshCaptionAndStatus();
    UpdateTabVisibility();
    LiczbaWlaczen->Refresh();
    // A unit chosen in another window reaches the chart in front too.
    if (PageControl1->currentWidget() == TabLiczbawlaczen)
        LiczbaWlaczen->Show();
    Wyniki->RefreshCurves();
    if (PageControl1->currentWidget() == TabRaport)
        Raport->Show();
    EndUpdate();
    Refreshing = false;
}

void TPPS_HalvForm::RefreshCaptionAndStatus()
{
    // The task is used unchecked, so call this only with one set; RefreshView does so after its
    // HasLiveTask check.
    TPPS_HalvZad* z = GetHalvZad();
    setWindowTitle(z->FileName().isEmpty() ? QStringLiteral("PROJEKT Bez Nazwy")
                                           : QStringLiteral("PROJEKT - ") + ProjectName(z));
    const bool automat = z->AutomatycznyDoborZbiornika;
    ShowStatusText(0, automat ? QStringLiteral("Dobór automatyczny") : QStringLiteral("Dobór ręczny"));
    // In automatic mode with Algorytm true panel 1 reads "Poziom standardowy" and panel 3 is
    // empty. In manual mode panel 1 is empty and panel 3 offers the tank choice.
    ShowStatusText(1, !automat      ? QString()
                      : z->Algorytm ? QStringLiteral("Poziom standardowy")
                                    : QStringLiteral("Poziom podwyższony"));
    ShowStatusText(3, automat ? QString() : QStringLiteral(" Wybór zbiornika"));
    // The two bevels are opposites, matching StatusPanelClicked: panel 1 answers clicks only in
    // automatic mode, panel 3 only in manual mode.
    StationForm::Bevel(StatusPanels[1], !automat);
    StationForm::Bevel(StatusPanels[3], automat);
    TPompa* pump = z->GetSelectedPompa();
    ShowStatusText(4, pump ? pump->GetNazwa() : QStringLiteral("Nie wybrano pompy"));
}

// A panel's text, the panel at its designed width or wider for the text.
void TPPS_HalvForm::ShowStatusText(int panel, const QString& text)
{
    StationForm::ShowPanelText(StatusPanels[panel], text, kPanels[panel].width);
}

void TPPS_HalvForm::UpdateTabVisibility()
{
    TPPS_HalvZad* z = GetHalvZad();
    if (!z)
        return;
    const bool check = z->SprawdzanieDanych;
    // With checking on, both values must be set: a flow of 5 with a head of 0 still hides the pump
    // tab. With checking off, the tabs show regardless.
    const bool duty = !check || (z->GetQw() != 0 && z->GetHw() != 0);
    const bool pump = !check || z->GetSelectedPompa() != nullptr;
    // If the hidden tab is the one in front, Qt selects another, and that runs PageControl1Change.
    PageControl1->setTabVisible(PageControl1->indexOf(TabDoborPompy), duty);
    for (QWidget* t : {TabSymulacjaPracy, TabLiczbawlaczen, TabWyniki})
        PageControl1->setTabVisible(PageControl1->indexOf(t), pump);
}

void TPPS_HalvForm::EnsureFoundPumpsPanel()
{
    // Makes repeated calls harmless: there is one panel at most.
    if (FoundPumps)
        return;
    FoundPumps = TPP_PompyZnalezForm::CreateInPanel(DoborPompy->SearchDockPanel);
    FoundPumps->SetZadanie(GetHalvZad());
    // Forgetting the deleted form lets the next call build a new one and keeps CloseQuery from
    // asking a form that is gone.
    connect(FoundPumps, &QObject::destroyed, this, [this] {
        FoundPumps = nullptr;
        UpdateTabVisibility();
    });
}

void TPPS_HalvForm::PageControl1Change()
{
    if (!HasLiveTask())
        return;
    // Leaving the settings takes their values, or keeps the user there.
    if (lastPage_ == TabOpcje && PageControl1->currentWidget() != TabOpcje && !Opcje->Leave()) {
        // Without the block, putting the settings tab back would run this handler again. lastPage_
        // is left as TabOpcje, so the next attempt to leave asks Leave() once more.
        const QSignalBlocker block(PageControl1);
        PageControl1->setCurrentWidget(TabOpcje);
        return;
    }
    if (lastPage_ == TabSymulacjaPracy)
        Symulacja->Hide();
    lastPage_ = PageControl1->currentWidget();
    // True only while the tank tab is in front, and set before the page's own Show runs.
    GetHalvZad()->RysujZbiornik = PageControl1->currentWidget() == TabZbiornik;
    QWidget* page = PageControl1->currentWidget();
    if (page == TabDane)
        RefreshView();
    else if (page == TabDoborPompy)
        DoborPompy->Show();
    else if (page == TabZbiornik)
        Zbiornik->Show();
    else if (page == TabWyniki)
        Wyniki->Refresh();
    else if (page == TabOpcje)
        Opcje->Show();
    else if (page == TabRaport)
        Raport->Show();
    else if (page == TabSymulacjaPracy)
        Symulacja->Show();
    else if (page == TabLiczbawlaczen)
        LiczbaWlaczen->Show();
    else if (page == TabKomunikaty)
        Komunikaty->Refresh();
}

void TPPS_HalvForm::CreateAlgorytmMenu()
{
    PopupMenuAlgorytm = new QMenu(this);
    PopupMenuAlgorytm->setObjectName(QStringLiteral("PopupMenuAlgorytm"));
    Standardowy1 = PopupMenuAlgorytm->addAction(QStringLiteral("Poziom standardowy"));
    Bezpieczny1 = PopupMenuAlgorytm->addAction(QStringLiteral("Poziom podwyższony"));
    for (QAction* a : {Standardowy1, Bezpieczny1})
        a->setCheckable(true);
    Standardowy1->setChecked(true);
    // triggered comes from the user's choice and not from setChecked, so SetAlgorytm can set the
    // ticks without starting a new design.
    connect(Standardowy1, &QAction::triggered, this, [this] { AlgorytmChosen(true); });
    connect(Bezpieczny1, &QAction::triggered, this, [this] { AlgorytmChosen(false); });
}

void TPPS_HalvForm::SetAlgorytm(bool value)
{
    if (!HasLiveTask())
        return;
    // The two actions are in no exclusive group, so this pair of calls is what keeps exactly one
    // of them ticked.
    Standardowy1->setChecked(value);
    Bezpieczny1->setChecked(!value);
    GetHalvZad()->Algorytm = value;
}

void TPPS_HalvForm::AlgorytmChosen(bool standard)
{
    // Choosing the level already in force changes nothing.
    if (!HasLiveTask() || GetHalvZad()->Algorytm == standard) {
        // A click has already flipped the tick of the action: choosing the ticked "Poziom
        // standardowy" would leave both unticked. This sets the ticks again from the task.
        SetAlgorytm(GetHalvZad() && GetHalvZad()->Algorytm);
        return;
    }
    SetAlgorytm(standard);
    // Stands only until RefreshView below writes the panel again.
    StatusPanels[1]->setText(standard ? QStringLiteral("Standardowy") : QStringLiteral("Podwyższony"));
    // The old results go before the design is made for the new level.
    GetHalvZad()->ClearResults();
    GetHalvZad()->AutoDesign();
    RefreshView();
}

void TPPS_HalvForm::StatusPanelClicked(int panel)
{
    if (!HasLiveTask())
        return;
    TPPS_HalvZad* z = GetHalvZad();
    if (panel == 0) {
        z->AutomatycznyDoborZbiornika = !z->AutomatycznyDoborZbiornika;
        // Only the switch to automatic designs anew; the switch to manual keeps the present
        // results as a starting point.
        if (z->AutomatycznyDoborZbiornika) {
            z->ClearResults();
            z->AutoDesign();
        }
    } else if (panel == 1) {
        if (!z->AutomatycznyDoborZbiornika || z->Montaz == TPPS_HalvZad::mPrzydom)
            return;
        // popup returns at once, so the refresh below runs before a level is picked. The pick
        // itself arrives in AlgorytmChosen, which refreshes again.
        PopupMenuAlgorytm->popup(QCursor::pos());
    } else if (panel == 3) {
        if (z->AutomatycznyDoborZbiornika)
            return;
        // The refresh after this is needed even though the dialog has its own: when only the pump
        // count changed, DialogZbiornik returns before reaching it.
        DialogZbiornik();
    } else if (panel != 2) {
        // Panels 4 and 5 do nothing; panel 2 only refreshes.
        return;
    }
    RefreshView();
}

void TPPS_HalvForm::DialogZbiornik()
{
    TPPS_HalvZad* z = GetHalvZad();
    THalvZbiornikForm dialog(this);
    dialog.TypZbStr = z->TypZbStr.isEmpty() ? QStringLiteral("Lam1000") : z->TypZbStr;
    // The height to the millimetre: the dialog changes it only where a
    // tank of a height of its own is chosen.
    const int heldHzb = z->TypZbStr.isEmpty() ? 2000 : int(std::lround(z->Hzb * 1000));
    dialog.Hzb = heldHzb;
    dialog.LiczbaPomp = z->Li_Pomp;
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The pump count is taken over even when the tank stays as it was.
    z->ChoosePumpCount(dialog.LiczbaPomp);
    // For a task without a tank type, accepting the offered "Lam1000" differs from the empty
    // string, so the tank is still built.
    if (dialog.TypZbStr == z->TypZbStr && dialog.Hzb == heldHzb)
        return;
    // An untouched height keeps its full precision: 2.4567 m is shown as 2457 but stays 2.4567 in
    // the task.
    const double h = dialog.Hzb == heldHzb ? z->Hzb : dialog.Hzb / 1000.0;
    // Hdop moves by the change in height: 3.0 with a tank going from 2.0 to 2.5 becomes 3.5. This
    // needs the old Hzb, so it comes before the next line.
    z->Hdop = z->Hdop - z->Hzb + h;
    z->Hzb = h;
    z->TypZbStr = dialog.TypZbStr;
    // The tank is built from the task, so the new type and height must be stored by now.
    z->BuildTank();
    RefreshView();
}

void TPPS_HalvForm::ClearRaport()
{
    Raport->ClearRaport();
}

// The main window prints the tank drawing only; the report tab prints
// through its preview.
bool TPPS_HalvForm::CanPrint()
{
    return HasTankDrawing();
}

bool TPPS_HalvForm::HasTankDrawing() const
{
    // The tests run from left to right, so the tank is asked for its drawing only once task and
    // tank are known to exist.
    return HasLiveTask() && PageControl1->currentWidget() == TabZbiornik && GetHalvZad()->Zbiornik()
           && GetHalvZad()->Zbiornik()->Drawing();
}

void TPPS_HalvForm::PrintView()
{
    if (HasTankDrawing())
        PrintTankDrawing([this](const TReadableBox& box) { return ReadableDrawing(*GetHalvZad()->Zbiornik(), box); },
                         windowTitle());
    else
        PrintStationPage(PageControl1->currentWidget());
}

bool TPPS_HalvForm::CloseQuery()
{
    // The found-pumps form may refuse the closing first, before a running simulation is asked to
    // stop.
    if (FoundPumps && !FoundPumps->CloseQuery())
        return false;
    // A run stops first and closes the window when it has ended.
    return CloseQueryThen([this] { return Symulacja->RequestClose(); });
}

void TPPS_HalvForm::Zapisz()
{
    if (!HasLiveTask())
        return;
    // A task never saved has no file name yet and goes through the file dialog instead.
    if (GetHalvZad()->FileName().isEmpty()) {
        ZapiszJako();
        return;
    }
    GetHalvZad()->SaveToFile(GetHalvZad()->FileName());
}

void TPPS_HalvForm::ZapiszJako()
{
    if (!HasLiveTask())
        return;
    const QString file = ChooseStationFile(SaveZadDialog, QStringLiteral("ZapiszHalv"));
    if (!file.isEmpty())
        GetHalvZad()->SaveToFile(file);
    // Runs after a cancelled dialog too. After a save it renews the caption, which is made from
    // the task's file name.
    RefreshView();
}
