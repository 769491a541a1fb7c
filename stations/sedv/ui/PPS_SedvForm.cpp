#include "PPS_SedvForm.h"

#include "PP_PompyZnalezFormU.h"
#include "PPS_SedvSymul.h"
#include "pump/Pompa.h"
#include "SedvLWlaczen.h"
#include "StartsChartView.h"
#include "StationUiRoutines.h"
#include "WetWellPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const TZadFormRegistration<TPPS_SedvZad, TPPS_SedvForm> registerSedvForm;

// Clicks on a status panel go to the window.
class TPanelClick : public QObject {
public:
    TPanelClick(TPPS_SedvForm* form, int panel, QObject* parent) : QObject(parent), form_(form), panel_(panel) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonRelease)
            form_->StatusPanelClick(panel_);
        return false;
    }

private:
    TPPS_SedvForm* form_;
    int panel_;
};

QString ProjectName(const TZadanie* task)
{
    return task->FileName().isEmpty() ? QStringLiteral("Bez Nazwy") : QFileInfo(task->FileName()).fileName();
}

} // namespace

TPPS_SedvForm::TPPS_SedvForm(QWidget* parent) : TZadForm(parent)
{
    setObjectName(QStringLiteral("PPS_SedvForm"));
    resize(766, 500);
    new TNumKeyFilter(this);
    PPS_SedvPageControl = new QTabWidget(this);
    PPS_SedvPageControl->setMinimumSize(750, 400);
    PPS_SedvPageControl->addTab(BuildDane(), QStringLiteral("Dane"));
    PPS_SedvPageControl->addTab(BuildDobor(), QStringLiteral("Dobór pompy"));
    PPS_SedvPageControl->addTab(BuildZbiornik(), QStringLiteral("Zbiornik"));
    Symulacja = new TWetWellPanel([this]() -> std::unique_ptr<TStationSim> {
        if (!Task())
            return nullptr;
        return std::make_unique<TPPS_SedvSymul>(*Task());
    });
    PPS_SedvPageControl->addTab(Symulacja, QStringLiteral("Symulacja pracy"));
    auto* starts = new QWidget;
    auto* sv = new QVBoxLayout(starts);
    LiczbaWlaczen = new TStartsChartView([this] { return Task() ? TSedvLWlaczen::Spec(*Task()) : TStartsChartSpec(); });
    auto* copy = new QPushButton(QStringLiteral("Do schowka"));
    copy->setToolTip(QStringLiteral("Kopiuj do schowka"));
    connect(copy, &QPushButton::clicked, LiczbaWlaczen, &TStartsChartView::CopyToClipboard);
    sv->addWidget(LiczbaWlaczen, 1);
    sv->addWidget(copy, 0, Qt::AlignLeft);
    PPS_SedvPageControl->addTab(starts, QStringLiteral("Liczba włączeń"));
    PPS_SedvPageControl->addTab(BuildWyniki(), QStringLiteral("Wyniki"));
    PPS_SedvPageControl->addTab(BuildRaport(), QStringLiteral("Raport"));
    PPS_SedvPageControl->addTab(BuildOpcje(), QStringLiteral("Opcje zadania"));
    connect(PPS_SedvPageControl, &QTabWidget::currentChanged, this, &TPPS_SedvForm::PageChanging);
    connect(Symulacja, &TWetWellPanel::closeAfterRun, this, &QWidget::close);
    BuildStatusBar();
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(PPS_SedvPageControl, 1);
    v->addWidget(SedvStatusBar);
    auto* save = new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), this);
    connect(save, &QShortcut::activated, this, &TPPS_SedvForm::ZapiszClick);
    AskYesNoCancel = [this](const QString& text, const QString& caption) {
        return QMessageBox::question(this, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    };
}

TPPS_SedvForm::~TPPS_SedvForm() = default;

void TPPS_SedvForm::BuildStatusBar()
{
    SedvStatusBar = new QStatusBar(this);
    SedvStatusBar->setSizeGripEnabled(false);
    const char* texts[] = {"Dobór automatyczny", "Algorytm", "Wybór zbiornika", "Typ pompy", "Studzienka"};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(QString::fromUtf8(texts[i]));
        label->setMinimumWidth(150);
        label->setFrameShape(QFrame::Panel);
        label->installEventFilter(new TPanelClick(this, i, label));
        SedvStatusBar->addWidget(label);
        StatusPanels[size_t(i)] = label;
    }
}

void TPPS_SedvForm::SetZadanie(TZadanie* task)
{
    TZadForm::SetZadanie(task);
    if (Task() && Task()->GetPompaCount() > 0)
        CreatePompyZnalezPanel();
}

void TPPS_SedvForm::CreatePompyZnalezPanel()
{
    if (PompyZnalez)
        return;
    PompyZnalez = TPP_PompyZnalezForm::CreateInPanel(SearchDockPanel);
    PompyZnalez->SetZadanie(Task());
}

void TPPS_SedvForm::Committed()
{
    modified_ = true;
    RefreshView();
}

void TPPS_SedvForm::RefreshView()
{
    TPPS_SedvZad* task = Task();
    if (!task)
        return;
    BeginUpdate();
    setWindowTitle(QStringLiteral("ZADANIE: Przepompownia ścieków typ SEDRIN, PROJEKT: ") + ProjectName(task));
    if (PompyZnalez)
        PompyZnalez->RefreshView();
    CheckBoxGora->setChecked(task->CzyDopl2);
    for (QWidget* w : std::initializer_list<QWidget*>{EditKat2, cbDrd2, EditRzDop2})
        w->setEnabled(task->CzyDopl2);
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
    NazwaZbiornika->setText(task->GetNazwaZbiornika());
    FillZbiornikTab();
    FillStatusBar();
    EditKat1->setText(QLocale().toString(task->KatNapl_1, 'g', 6));
    if (PPS_SedvPageControl->currentWidget() == LiczbaWlaczen->parentWidget())
        LiczbaWlaczen->UpdateChart();
    FillWyniki();
    EndUpdate();
}

void TPPS_SedvForm::FillStatusBar()
{
    TPPS_SedvZad* task = Task();
    const QString quote = QStringLiteral("\"");
    if (task->AutomatycznyDoborZbiornika) {
        StatusPanels[0]->setText(QStringLiteral("Dobór automatyczny"));
        StatusPanels[1]->setText(QStringLiteral(" Algorytm ") + quote +
                                 (task->CzyBezpieczny ? QStringLiteral("BEZPIECZNY") : QStringLiteral("OPTYMALNY")) +
                                 quote + QLatin1Char(' '));
        StatusPanels[2]->setText(QString());
    } else {
        StatusPanels[0]->setText(QStringLiteral("Dobór ręczny"));
        StatusPanels[1]->setText(QStringLiteral(" "));
        StatusPanels[2]->setText(QStringLiteral("Wybór zbiornika"));
    }
    const TPompa* pump = task->GetSelectedPompa();
    const char* counts[] = {" Jedna - ", " Dwie - ", " Trzy - "};
    StatusPanels[3]->setText(pump ? QString::fromUtf8(counts[std::clamp(task->Li_Pomp, 1, 3) - 1]) + pump->GetNazwa()
                                  : QStringLiteral("Nie wybrano pompy"));
    StatusPanels[4]->setText(task->CzyStudnia ? QStringLiteral(" Studzienka ") : QStringLiteral(" Kolektor "));
}

void TPPS_SedvForm::StatusPanelClick(int panel)
{
    TPPS_SedvZad* task = Task();
    if (!task || PPS_SedvPageControl->currentIndex() != 0)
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
        QAction* studnia = menu.addAction(QStringLiteral("Studnia"), this, &TPPS_SedvForm::MenuStudniaClick);
        QAction* kolektor = menu.addAction(QStringLiteral("Kolektor"), this, &TPPS_SedvForm::MenuKolektorClick);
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

void TPPS_SedvForm::MenuStudniaClick()
{
    SetStudnia(true);
}

void TPPS_SedvForm::MenuKolektorClick()
{
    SetStudnia(false);
}

void TPPS_SedvForm::SetStudnia(bool studnia)
{
    TPPS_SedvZad* task = Task();
    if (!task || task->CzyStudnia == studnia)
        return;
    task->CzyStudnia = studnia;
    UpdateStudniaKolektor();
    if (task->AutomatycznyDoborZbiornika)
        task->AutoDesign(true);
    Committed();
}

void TPPS_SedvForm::UpdateStudniaKolektor()
{
    TPPS_SedvZad* task = Task();
    Pzt->setVisible(!task->CzyStudnia);
    PztLabel->setVisible(!task->CzyStudnia);
    if (task->CzyStudnia)
        task->Pzt = 0;
}

void TPPS_SedvForm::ZapiszClick()
{
    TPPS_SedvZad* task = Task();
    if (!task)
        return;
    if (task->FileName().isEmpty()) {
        ZapiszJakoClick();
        return;
    }
    task->Save();
    modified_ = false;
}

void TPPS_SedvForm::ZapiszJakoClick()
{
    TPPS_SedvZad* task = Task();
    if (!task || SaveZadDialog->exec() != QDialog::Accepted || SaveZadDialog->selectedFiles().isEmpty())
        return;
    task->SaveToFile(SaveZadDialog->selectedFiles().first());
    modified_ = false;
    RefreshView();
}

bool TPPS_SedvForm::CloseQuery()
{
    TPPS_SedvZad* task = Task();
    if (PompyZnalez && !PompyZnalez->CloseQuery())
        return false;
    if (task && (modified_ || task->Modified())) {
        const QString caption = task->FileName().isEmpty() ? QStringLiteral("Zapisz  jako")
                                                           : QStringLiteral("Zapisz - ") + ProjectName(task);
        switch (AskYesNoCancel(QStringLiteral("Czy chcesz zapisac zmiany ?"), caption)) {
        case QMessageBox::Yes:
            ZapiszClick();
            if (task->FileName().isEmpty() || modified_)
                return false; // the save dialog was cancelled
            break;
        case QMessageBox::No:
            break;
        default:
            return false;
        }
        modified_ = false;
        task->SetModified(false);
    }
    // During a run the run stops first and closes the window when it ends.
    return Symulacja->RequestClose();
}

void TPPS_SedvForm::FormClose(QObject* sender, TCloseAction& action)
{
    Symulacja->RequestClose();
    TZadForm::FormClose(sender, action);
}

void TPPS_SedvForm::PageChanging(int index)
{
    if (lastTab_ == PPS_SedvPageControl->indexOf(TabOpcje) && !LeaveOpcje()) {
        PPS_SedvPageControl->blockSignals(true);
        PPS_SedvPageControl->setCurrentIndex(lastTab_);
        PPS_SedvPageControl->blockSignals(false);
        return;
    }
    lastTab_ = index;
    QWidget* page = PPS_SedvPageControl->widget(index);
    if (page == Symulacja)
        Symulacja->UpdateFromTask();
    else if (page == LiczbaWlaczen->parentWidget())
        LiczbaWlaczen->UpdateChart();
    else if (page == TabOpcje)
        FillOpcje();
    else if (Task()) {
        LabQw->setText(QLocale().toString(Task()->GetQw(), 'f', 2) + QStringLiteral("  "));
        LabHw->setText(QLocale().toString(Task()->GetHw(), 'f', 2) + QStringLiteral("  "));
        FillWyniki();
    }
}
