/*
 * Runs the window frame common to the Velm sets: it builds the tabs, moves values between the
 * edits and the bound task, and drives pump search, saving and simulation. User actions change the
 * task or its simulator first, and RefreshView then brings the controls in line with it, by a
 * short path while a run is being watched and by RefreshDane otherwise. Page changes pass through
 * PageChanged, which can hold the user on "Dane" and announces accepted pages with PageShown. The
 * strip chart reads the simulator's own list of records, so SetZadanie has to point it at the new
 * list whenever the task changes.
 */
#include "ProjectName.h"
#include "StudZbiorVelmAbstrForm.h"

#include "FitPicture.h"
#include "NumberEdit.h"
#include "Settings.h"
#include "SysUtils.h"
#include "StudZbVelmSymul.h"
#include "StudVelmPompyZnalezForm.h"
#include "SymulDrawer.h"
#include "SymulPaintBox.h"
#include "StudZbiorVelmAbstrZad.h"
#include "VelmPanels.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// In minutes: the field's first text, and what it falls back to when there is no simulator.
constexpr double kDefaultSymCzas = 30;

QWidget* AddTab(QTabWidget* tabs, const QString& caption, const char* name)
{
    auto* page = new QWidget(tabs);
    page->setObjectName(QLatin1String(name));
    tabs->addTab(page, caption);
    return page;
}

// Hours wrap at a day: 90061 s is 25 h 1 min 1 s and reads "01:01:01".
QString ClockText(double seconds)
{
    const int s = qRound(seconds);
    return QString::asprintf("%.2d:%.2d:%.2d", s / 3600 % 24, s / 60 % 60, s % 60);
}

} // namespace

// Drawer is made in the initializer list because CreateSymulacjaTab hands it to the paint box. The
// pages are added before currentChanged is connected, so adding them does not run PageChanged.
TStudZbiorVelmAbstrForm::TStudZbiorVelmAbstrForm(QWidget* parent) : TZadForm(parent), Drawer(new TSymulDrawer)
{
    FormCreate();
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // "Dane" must stay the first page: lastPage_ starts at 0, and PageChanged takes that index for
    // the page being left.
    DaneTab = AddTab(PageControl, QStringLiteral("Dane"), "DaneTab");
    OpcjeTab = AddTab(PageControl, QStringLiteral("Opcje"), "OpcjeTab");
    DoborTab = AddTab(PageControl, QStringLiteral("Dobór pomp"), "DoborTab");
    SymulacjaTab = AddTab(PageControl, QStringLiteral("Symulacja"), "SymulacjaTab");
    WynikiTab = AddTab(PageControl, QStringLiteral("Wyniki"), "WynikiTab");
    RaportTab = AddTab(PageControl, QStringLiteral("Raport"), "RaportTab");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl);
    // The one handler of a page change; the pages follow PageShown.
    connect(PageControl, &QTabWidget::currentChanged, this, &TStudZbiorVelmAbstrForm::PageChanged);
    CreateDaneTab();
    CreateOpcjeTab();
    CreateDoborTab();
    CreateSymulacjaTab();
    CreateRaportTab();
    CreatePlikMenu([this] { ZapiszClick(); }, [this] { ZapiszJakoClick(); }, QStringLiteral("Zapisz jako..."));
    SaveZadDialog->setDefaultSuffix(QStringLiteral("tbz"));
    SaveZadDialog->setNameFilters({QStringLiteral("pliki zadań (*.tbz)"), QStringLiteral("wszystkie plik (*.*)")});
    SaveZadDialog->setWindowTitle(QStringLiteral("Zapisz jako"));
    PageControl->setCurrentWidget(DaneTab);
    // Comes after the Create calls, as the edits have to exist before they are declared or
    // widened.
    DeclareVelmFields(this); // the edits every Velm window has; each window declares its own after
    WidenForNumberField(Qw_Edit);
    WidenForNumberField(EditNSymCzas, 0);
}

// Lays out label and edit pairs from a table, one grid row each. Each edit made by AddNumberEdit
// is tied to the task's setter given with it; KopEdit has none, as it shows a computed loss.
void TStudZbiorVelmAbstrForm::CreateDaneTab()
{
    DaneGrid = new QGridLayout(DaneTab);
    Rz_ter_Edit = AddNumberEdit(DaneTab, "Rz_ter_Edit", &TStudZbiorVelmAbstrZad::SetRz_ter);
    Rz_ter_Edit->setToolTip(QStringLiteral("Rzędna terenu [m]"));
    Qw_Edit = AddNumberEdit(DaneTab, "Qw_Edit", &TStudZbiorVelmAbstrZad::SetQw);
    Rz_kolT_Edit = AddNumberEdit(DaneTab, "Rz_kolT_Edit", &TStudZbiorVelmAbstrZad::SetRz_kolT);
    Rz_kolT_Edit->setToolTip(QStringLiteral("Rzędna kolektora tłocznego"));
    P_kolT_Edit = AddNumberEdit(DaneTab, "P_kolT_Edit", &TStudZbiorVelmAbstrZad::SetP_kolT_MPa);
    P_kolT_Edit->setToolTip(QStringLiteral("Ciśnienie w kolektorze tłocznym"));
    EditRzPompy = AddNumberEdit(DaneTab, "EditRzPompy", &TStudZbiorVelmAbstrZad::SetRz_pompy);
    KopEdit = new QLineEdit(DaneTab);
    KopEdit->setObjectName(QStringLiteral("KopEdit"));
    KopEdit->setMaximumWidth(70);
    SetEditEditable(KopEdit, false);
    KopBtn = new QPushButton(QStringLiteral("KOP"), DaneTab);
    KopBtn->setObjectName(QStringLiteral("KopBtn"));
    KopBtn->setToolTip(QStringLiteral("Kalkulator Oporów Przepływu"));
    connect(KopBtn, &QPushButton::clicked, this, &TStudZbiorVelmAbstrForm::KopBtnClick);
    // The schematic gives way where the screen is low.
    DaneImg = new TFitPicture(DaneTab);
    DaneImg->setObjectName(QStringLiteral("DaneImg"));
    DaneImg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The buddy set for each label does two jobs: the '&' shortcut moves the focus to the edit,
    // and CaptionOf finds the label through it. A row added without a buddy would have no caption
    // there.
    const struct {
        const char* caption;
        QLineEdit* edit;
    } rows[] = {{"Rz &terenu [m]", Rz_ter_Edit},   {"&Qw [m3/h]", Qw_Edit},    {"Rz kolT [m]", Rz_kolT_Edit},
                {"P kolT [MPa]", P_kolT_Edit},     {"Rz pompy [m]", EditRzPompy}, {"Straty KOP [m]", KopEdit}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(QString::fromUtf8(r.caption), DaneTab);
        label->setBuddy(r.edit);
        DaneGrid->addWidget(label, row, 0);
        DaneGrid->addWidget(r.edit, row++, 1);
    }
    // After the loop row is 6, one past the last pair, so row - 1 puts the button beside the loss,
    // and row 6 takes the spare height. The picture's row span of -1 runs to the bottom edge of
    // the grid.
    DaneGrid->addWidget(KopBtn, row - 1, 2, Qt::AlignLeft);
    DaneGrid->addWidget(DaneImg, 0, 3, -1, 1);
    DaneGrid->setColumnStretch(3, 1);
    DaneGrid->setRowStretch(row, 1);
}

QLabel* TStudZbiorVelmAbstrForm::CaptionOf(const QWidget* field) const
{
    for (auto* label : DaneTab->findChildren<QLabel*>())
        if (label->buddy() == field)
            return label;
    return nullptr;
}

// The task must be bound; RefreshView checks that before it gets here. BeginUpdate and EndUpdate
// mark the texts as set by the program, not typed by the user.
void TStudZbiorVelmAbstrForm::RefreshDaneEdits()
{
    TStudZbiorVelmAbstrZad* task = GetVelmZad();
    BeginUpdate();
    ShowVelm(Rz_ter_Edit, task->Rz_ter, Rz_terFormat);
    ShowVelm(Qw_Edit, task->Qw, kVelmDigits8);
    ShowVelm(Rz_kolT_Edit, task->Rz_kolT, kVelmDigits8);
    ShowVelm(P_kolT_Edit, task->P_kolT_MPa, kVelmDigits5);
    ShowVelm(EditRzPompy, task->Rz_pompy, kVelmDigits8);
    // Looks only at a pipeline that already exists, so a refresh does not create one; without it
    // the loss stays empty.
    TKopZad* kop = task->KopTIfAny();
    KopEdit->setText(kop ? VelmText(TStudZbiorVelmAbstrZad::LossOf(kop, task->Qw), kVelmDecimals2) : QString());
    EndUpdate();
}

// PanelZnalezPomp stays empty until EnsureZnalezPomp puts the list of found pumps in it; its row
// gets all the spare height.
void TStudZbiorVelmAbstrForm::CreateDoborTab()
{
    auto* grid = new QGridLayout(DoborTab);
    LabDobQw2 = new QLabel(DoborTab);
    LabDobQw2->setObjectName(QStringLiteral("LabDobQw2"));
    LabDobHw2 = new QLabel(DoborTab);
    LabDobHw2->setObjectName(QStringLiteral("LabDobHw2"));
    SzukajBtn = new QPushButton(QStringLiteral("Szukaj"), DoborTab);
    SzukajBtn->setObjectName(QStringLiteral("SzukajBtn"));
    PanelZnalezPomp = new QWidget(DoborTab);
    PanelZnalezPomp->setObjectName(QStringLiteral("PanelZnalezPomp"));
    grid->addWidget(new QLabel(QStringLiteral("Wymagane parametry pompy:"), DoborTab), 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Qw="), DoborTab), 1, 0);
    grid->addWidget(LabDobQw2, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("[  m3/h ]"), DoborTab), 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Hw="), DoborTab), 2, 0);
    grid->addWidget(LabDobHw2, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("[m]"), DoborTab), 2, 2);
    grid->addWidget(SzukajBtn, 1, 4, 2, 1);
    grid->addWidget(PanelZnalezPomp, 3, 0, 1, 6);
    grid->setColumnStretch(5, 1);
    grid->setRowStretch(3, 1);
    connect(SzukajBtn, &QPushButton::clicked, this, &TStudZbiorVelmAbstrForm::SzukajBtnClick);
}

// Builds the run controls and the chart. The handlers look the simulator up at each click or move
// instead of keeping it, since the task can be replaced while the window lives.
void TStudZbiorVelmAbstrForm::CreateSymulacjaTab()
{
    auto* grid = new QGridLayout(SymulacjaTab);
    EditNSymCzas = new QLineEdit(FloatToStr(kDefaultSymCzas), SymulacjaTab);
    EditNSymCzas->setObjectName(QStringLiteral("EditNSymCzas"));
    EditNSymCzas->setMaximumWidth(60);
    SymulStartBtn = new QPushButton(QStringLiteral("Start"), SymulacjaTab);
    SymulStopBtn = new QPushButton(QStringLiteral("Stop"), SymulacjaTab);
    SymulContinueBtn = new QPushButton(QStringLiteral("Dalej"), SymulacjaTab);
    SymulTimePanel = new QLabel(QStringLiteral("00:00:00"), SymulacjaTab);
    SymulTimePanel->setToolTip(QStringLiteral("Czas"));
    SymulTimePanel->setFrameShape(QFrame::Panel);
    SymulSpeedTrack = new QSlider(Qt::Horizontal, SymulacjaTab);
    SymulSpeedTrack->setObjectName(QStringLiteral("SymulSpeedTrack"));
    SymulSpeedTrack->setRange(0, 100);
    SymulSpeedTrack->setToolTip(QStringLiteral("Prędkość symulacji"));
    SymulDomyslneBtn = new QPushButton(QStringLiteral("Domyślne"), SymulacjaTab);
    SymulDomyslneBtn->setObjectName(QStringLiteral("SymulDomyslneBtn"));
    SymulChecks = new QWidget(SymulacjaTab);
    SymulChecks->setObjectName(QStringLiteral("SymulChecks"));
    SymulPaint = new TSymulPaintBox(SymulacjaTab);
    SymulPaint->SetDrawer(Drawer);
    // Called while the window is being constructed, so this runs the version of this class, not an
    // override in a concrete window.
    SetupDrawer();
    grid->addWidget(new QLabel(QStringLiteral("Czas symulacji"), SymulacjaTab), 0, 0);
    grid->addWidget(EditNSymCzas, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("[min]"), SymulacjaTab), 0, 2);
    grid->addWidget(SymulStartBtn, 0, 3);
    grid->addWidget(SymulStopBtn, 0, 4);
    grid->addWidget(SymulContinueBtn, 0, 5);
    grid->addWidget(SymulTimePanel, 0, 6);
    grid->addWidget(SymulSpeedTrack, 0, 7);
    grid->addWidget(SymulPaint, 1, 0, 2, 8);
    grid->addWidget(SymulChecks, 1, 8);
    grid->addWidget(SymulDomyslneBtn, 2, 8);
    grid->setColumnStretch(7, 1);
    grid->setRowStretch(1, 1);
    connect(SymulDomyslneBtn, &QPushButton::clicked, this, [this] {
        SetDefaultChart();
        SymulPaint->Redraw();
    });
    // Listens to PageShown, not to the tab widget, so a refused attempt to leave "Dane" does not
    // touch the chart.
    connect(this, &TStudZbiorVelmAbstrForm::PageShown, this, [this](QWidget* page) {
        if (page == SymulacjaTab)
            SymulacjaShown();
    });
    // Position 50 of 100 sets speed 0.5. Moves made by RefreshDane are ignored through IsUpdating;
    // otherwise showing the speed would write its rounded value back.
    connect(SymulSpeedTrack, &QSlider::valueChanged, this, [this](int position) {
        if (TStudZbVelmSymul* symul = GetVelmZad() && !IsUpdating() ? GetVelmZad()->GetSymul() : nullptr)
            symul->SetSpeed(double(position) / SymulSpeedTrack->maximum());
    });
    connect(EditNSymCzas, &QLineEdit::editingFinished, this, &TStudZbiorVelmAbstrForm::EditNSymCzasAccept);
    connect(SymulStartBtn, &QPushButton::clicked, this, &TStudZbiorVelmAbstrForm::SymulStartBtnClick);
    connect(SymulStopBtn, &QPushButton::clicked, this, &TStudZbiorVelmAbstrForm::SymulStopBtnClick);
    connect(SymulContinueBtn, &QPushButton::clicked, this, &TStudZbiorVelmAbstrForm::SymulContinueBtnClick);
}

// Gives nullptr both without a task and for a task of another kind, so callers that can run
// without one have to check.
TStudZbiorVelmAbstrZad* TStudZbiorVelmAbstrForm::GetVelmZad() const
{
    return qobject_cast<TStudZbiorVelmAbstrZad*>(Zadanie());
}

// The paint box is a child widget and outlives this body, so it must let go of the chart before
// the chart is deleted.
TStudZbiorVelmAbstrForm::~TStudZbiorVelmAbstrForm()
{
    SymulPaint->SetDrawer(nullptr);
    delete Drawer;
}

// The chart asks for each record's time through this callback, which answers in the reference
// parameter. The first axis, 0 to 1800 s, equals the default 30 minutes.
void TStudZbiorVelmAbstrForm::SetupDrawer()
{
    Drawer->OnGetTime = [](TSymulDrawer*, TZadSymulNode* node, double& time) { time = node->Values->Time; };
    Drawer->SetTimeMin(0);
    Drawer->SetTimeMax(1800);
}

// The tab widget reports a change only after making it. To ask with "Dane" still shown, the
// handler first switches back, then asks, then goes forward again; lastPage_ moves only when the
// change stands.
void TStudZbiorVelmAbstrForm::PageChanged(int index)
{
    if (reverting_)
        return;
    if (PageControl->widget(lastPage_) == DaneTab && index != lastPage_) {
        // Back to "Dane" before anything paints the other page.
        SetPageQuietly(lastPage_);
        // On refusal "Dane" is already the current page and lastPage_ still names it, so there is
        // nothing to undo.
        if (!ZakladkiChanging())
            return;
        SetPageQuietly(index);
    }
    lastPage_ = index;
    Q_EMIT PageShown(PageControl->widget(index));
}

// Switching the page emits currentChanged at once, which would enter PageChanged again; the flag
// makes that nested call return.
void TStudZbiorVelmAbstrForm::SetPageQuietly(int index)
{
    reverting_ = true;
    PageControl->setCurrentIndex(index);
    reverting_ = false;
}

// Until a run is started from this window, each showing resets the chart to its defaults; after
// that the chart is left as the user has it.
void TStudZbiorVelmAbstrForm::SymulacjaShown()
{
    if (symulStarted_)
        return;
    SetDefaultChart();
    SymulPaint->Redraw();
}

void TStudZbiorVelmAbstrForm::SetRangeDivision(TSymulRange* range, double unitsPerDivision, double valueAt,
                                               int division)
{
    range->SetPartMin(division / 10.0);
    range->SetPartMax((division + 1) / 10.0);
    range->SetValMin(valueAt);
    range->SetValMax(valueAt + unitsPerDivision);
}

// For v 0.25, scale 0.5 and max 100 the position is 50. The result is not clamped: a v above scale
// gives a position above max.
int TStudZbiorVelmAbstrForm::TrackPosition(double v, double scale, int max)
{
    return qRound(v / (scale == 0 ? 1 : scale) * max);
}

// Position 50 of 100 with scale 0.5 gives 0.25. The cast keeps the division from being an integer
// one, and max must not be 0. A value taken to a position and back can differ by up to half a
// step.
double TStudZbiorVelmAbstrForm::TrackValue(int position, double scale, int max)
{
    return double(position) / max * (scale == 0 ? 1 : scale);
}

// GetEndTime is used as the length of the window, not as a moment: start 3600 and end time 1800
// give an axis from 3600 to 5400 s. Without a simulator the axis stays as it was.
void TStudZbiorVelmAbstrForm::SetTimeAxis()
{
    if (TStudZbVelmSymul* symul = GetVelmZad() ? GetVelmZad()->GetSymul() : nullptr) {
        Drawer->SetTimeMin(symul->GetStartTime());
        Drawer->SetTimeMax(symul->GetStartTime() + symul->GetEndTime());
    }
}

void TStudZbiorVelmAbstrForm::SetZadanie(TZadanie* task)
{
    auto* velm = qobject_cast<TStudZbiorVelmAbstrZad*>(task);
    // The chart keeps a pointer to the simulator's own list, so it must not be left on the
    // previous task's; a task without a simulator, or of another kind, clears it.
    Drawer->SetHistory(velm && velm->GetSymul() ? &velm->GetSymul()->GetNodes() : nullptr);
    // The set's pipelines are there from the start, so a look at one makes
    // nothing a save would write.
    if (velm) {
        velm->GetKopT();
        velm->GetKop_ZaZb();
    }
    TZadForm::SetZadanie(task);
    // An existing list of pumps follows the new task even when that has none, so the old task's
    // pumps do not stay on screen. A missing list is made only when there are pumps to show.
    if (ZnalezPompForm)
        ZnalezPompForm->SetZadanie(task);
    else if (GetVelmZad() && GetVelmZad()->GetPompaCount() > 0)
        EnsureZnalezPomp();
}

// May be called repeatedly: it makes the list once and then returns early. The list can be
// destroyed before this window, so its destroyed signal clears the pointer, and the next call
// makes a new one.
void TStudZbiorVelmAbstrForm::EnsureZnalezPomp()
{
    if (ZnalezPompForm)
        return;
    ZnalezPompForm = TStudVelmPompyZnalezForm::CreateInPanel(PanelZnalezPomp);
    ZnalezPompForm->OnShowWarnings = [this] { ShowWarnings(); };
    ZnalezPompForm->SetZadanie(Zadanie());
    connect(ZnalezPompForm, &QObject::destroyed, this, [this] { ZnalezPompForm = nullptr; });
}

void TStudZbiorVelmAbstrForm::SzukajBtnClick()
{
    TStudZbiorVelmAbstrZad* task = GetVelmZad();
    if (!task)
        return;
    // No duty head, nothing to search at: the user is told why.
    if (!task->HasDutyHead()) {
        QMessageBox::warning(this, QStringLiteral("Uwaga"), task->NoDutyHeadReason());
        return;
    }
    // The choice is an index into the found pumps, so it is dropped before the search replaces
    // them.
    task->SetNumerWybranejPompy(-1);
    EnsureZnalezPomp();
    task->Prepare();
    // The list is refreshed twice, first on the prepared task and then on the search result; the
    // window's own RefreshView comes last, to update the buttons that depend on a chosen pump.
    ZnalezPompForm->RefreshView();
    task->Search();
    ZnalezPompForm->RefreshView();
    RefreshView();
}

// The entry point after any change of the task; without a Velm task it does nothing. A report is
// dropped here unless its tab is in view, so that it is not kept past the data it was built from.
void TStudZbiorVelmAbstrForm::RefreshView()
{
    if (!GetVelmZad())
        return;
    TZadForm::RefreshView();
    if (PageControl->currentWidget() != RaportTab)
        ClearRaport();
    TStudZbVelmSymul* symul = GetVelmZad()->GetSymul();
    // While a run is watched, only the clock, the buttons and the chart are updated; the caption
    // and the input fields are not rewritten at every step.
    if (symul && symul->IsRunning() && PageControl->currentWidget() == SymulacjaTab)
        return RefreshSymulacja();
    setWindowTitle(QStringLiteral("ZADANIE: %1, PROJECT: %2").arg(GetTytulZadania(), ProjectName(Zadanie(), QStringLiteral("BezNazwy"))));
    NamePipelineWindows();
    RefreshDane();
}

// Relies on RefreshView having checked that the task and its simulator exist. DrawNew is used in
// place of Redraw, which is kept for changes of the axis or the scales.
void TStudZbiorVelmAbstrForm::RefreshSymulacja()
{
    SymulStartBtn->setEnabled(false);
    SymulContinueBtn->setEnabled(false);
    SymulStopBtn->setEnabled(true);
    SymulTimePanel->setText(ClockText(GetVelmZad()->GetSymul()->GetTime()));
    SymulPaint->DrawNew();
}

// Sets the controls for a state in which no run is being watched. Starting needs a chosen pump;
// continuing also needs a run that has got past time 0.
void TStudZbiorVelmAbstrForm::RefreshDane()
{
    TStudZbiorVelmAbstrZad* task = GetVelmZad();
    TStudZbVelmSymul* symul = task->GetSymul();
    const bool chosen = task->GetWybranaPompa() != nullptr;
    SymulStartBtn->setEnabled(chosen);
    SymulStopBtn->setEnabled(false);
    SymulContinueBtn->setEnabled(chosen && symul && symul->GetTime() > 0);
    if (symul) {
        // The slider holds whole positions: a speed of 0.333 shows as 33, and without this guard
        // its handler would set the simulator to 0.33.
        BeginUpdate();
        SymulSpeedTrack->setValue(qRound(symul->GetSpeed() * SymulSpeedTrack->maximum()));
        EndUpdate();
    }
    LabDobQw2->setText(FormatFloat(QStringLiteral("0.00 "), task->Qw));
    // GetHw is asked only when there is a duty head; otherwise the label says "brak".
    LabDobHw2->setText(task->HasDutyHead() ? FormatFloat(QStringLiteral("0.00 "), task->GetHw())
                                           : QStringLiteral("brak"));
    RefreshDaneEdits();
    RefreshOpcje();
    if (ZnalezPompForm)
        ZnalezPompForm->RefreshView();
}

void TStudZbiorVelmAbstrForm::ShowWarnings()
{
    QString text = QStringLiteral("Wymagany płaszcz przyspieszający opływ wody wzdłuż silnika");
    // For a well the cause, its too large diameter, goes on a line above the common text.
    if (GetVelmZad() && GetVelmZad()->IsStudnia())
        text = QStringLiteral("Zbyt duża średnica studni\n") + text;
    QMessageBox::warning(this, QStringLiteral("Uwaga"), text);
}

// ---- saving and closing ----

QString TStudZbiorVelmAbstrForm::FreeArchiwumName(const QString& programDir)
{
    // The folder is joined as a path, never formatted: it may hold a '%'.
    const QDir archiwum(QDir(programDir).filePath(QStringLiteral("Archiwum")));
    // Tries 000, 001 and so on until a name is not taken. Three digits is the least width, so 999
    // is followed by 1000. The name is only checked, not reserved, and if the folder does not
    // exist the first name counts as free.
    for (int n = 0;; ++n) {
        const QString name = archiwum.filePath(QStringLiteral("BezNazwy%1.tbz").arg(n, 3, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(name))
            return name;
    }
}

QString TStudZbiorVelmAbstrForm::ProposedFileName(const QString& programDir) const
{
    const QString file = Zadanie() ? Zadanie()->FileName() : QString();
    return file.isEmpty() ? FreeArchiwumName(programDir) : file;
}

void TStudZbiorVelmAbstrForm::ZapiszClick()
{
    if (!Zadanie())
        return;
    // A task without a file goes through the dialog, where the user can still cancel; then nothing
    // is written. SaveChanges takes this same path.
    if (Zadanie()->FileName().isEmpty())
        ZapiszJakoClick();
    else
        Zadanie()->Save();
    RefreshView();
}

void TStudZbiorVelmAbstrForm::ZapiszJakoClick()
{
    if (!Zadanie())
        return;
    // The dialog takes the folder and the name separately, so the proposed path is split. The file
    // is written only if the dialog was accepted with a name selected.
    const QString proposed = ProposedFileName(ProgramDir);
    SaveZadDialog->setDirectory(QFileInfo(proposed).absolutePath());
    SaveZadDialog->selectFile(QFileInfo(proposed).fileName());
    if (SaveZadDialog->exec() == QDialog::Accepted && !SaveZadDialog->selectedFiles().isEmpty())
        Zadanie()->SaveToFile(SaveZadDialog->selectedFiles().constFirst());
    RefreshView();
}

TSaveQuestion TStudZbiorVelmAbstrForm::SaveQuestion() const
{
    return {QStringLiteral("Zapisać wprowadzone zmiany?"), QStringLiteral("Zamykanie zadania")};
}

// ---- simulation ----

void TStudZbiorVelmAbstrForm::SetSymCzas(double minutes)
{
    // The simulator counts in seconds: 30 minutes become 1800. The axis is read back from the
    // simulator, so the length has to be set before SetTimeAxis. The range of minutes is not
    // checked here; the field does that before calling.
    if (TStudZbVelmSymul* symul = GetVelmZad() ? GetVelmZad()->GetSymul() : nullptr)
        symul->SetEndTime(minutes * 60);
    SetTimeAxis();
    SymulPaint->Redraw();
}

void TStudZbiorVelmAbstrForm::EditNSymCzasAccept()
{
    // The field takes 10 minutes or more; a refused value gives way to the
    // run's length.
    double minutes = 0;
    if (AcceptNumberEdit(EditNSymCzas, minutes)) {
        SetSymCzas(minutes);
        return;
    }
    // The text shown again comes from the simulator, in minutes: an end time of 1800 s reads 30.
    TStudZbVelmSymul* symul = GetVelmZad() ? GetVelmZad()->GetSymul() : nullptr;
    EditNSymCzas->setText(FloatToStr(symul ? symul->GetEndTime() / 60 : kDefaultSymCzas));
}

void TStudZbiorVelmAbstrForm::SymulStartBtnClick()
{
    TStudZbVelmSymul* symul = GetVelmZad() ? GetVelmZad()->GetSymul() : nullptr;
    if (!symul)
        return;
    // From now on SymulacjaShown leaves the chart's scales alone.
    symulStarted_ = true;
    symul->Start();
    // Follows Start so that the axis is read from the run just begun.
    SetTimeAxis();
    SymulPaint->Redraw();
    RefreshView();
}

void TStudZbiorVelmAbstrForm::SymulStopBtnClick()
{
    if (TStudZbVelmSymul* symul = GetVelmZad() ? GetVelmZad()->GetSymul() : nullptr)
        symul->Stop();
    // With the run no longer going, RefreshView takes its full path and sets the buttons for a
    // stopped one.
    RefreshView();
}

void TStudZbiorVelmAbstrForm::SymulContinueBtnClick()
{
    TStudZbVelmSymul* symul = GetVelmZad() ? GetVelmZad()->GetSymul() : nullptr;
    if (!symul)
        return;
    // A full window starts a new one: the chart moves on with it.
    const bool complete = symul->GetStartTime() + symul->GetEndTime() < symul->GetTime();
    symul->Continue();
    if (complete) {
        SetTimeAxis();
        SymulPaint->Redraw();
    }
    RefreshView();
}

// ---- input checks ----

void TStudZbiorVelmAbstrForm::SetEditColors(QLineEdit* edit, bool error, bool highlight)
{
    // Starts from the application's palette, not the edit's present one, so colours left by an
    // earlier error or highlight vanish. An error wins over the highlight.
    QPalette palette = QApplication::palette(edit);
    if (error) {
        palette.setColor(QPalette::Base, Qt::red);
        palette.setColor(QPalette::Text, Qt::white);
    } else if (highlight && (edit->isReadOnly() || !edit->isEnabled())) {
        // An edit draws from a different group when it is disabled or its window is inactive, so
        // the colours are set in all three.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            palette.setColor(group, QPalette::Base, Qt::cyan);
            palette.setColor(group, QPalette::Text, Qt::black);
        }
    }
    edit->setPalette(palette);
}

void TStudZbiorVelmAbstrForm::SetEditEditable(QLineEdit* edit, bool editable)
{
    edit->setReadOnly(!editable);
    edit->setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    // Comes after setReadOnly, because SetEditColors highlights an edit only if it is already
    // read-only or disabled.
    SetEditColors(edit, false, !editable);
}

bool TStudZbiorVelmAbstrForm::CheckNonNegative(QWidget* parent, double value)
{
    // Zero passes. NaN fails the comparison and is refused with the same message.
    if (value >= 0)
        return true;
    QMessageBox::warning(parent, QStringLiteral("Błąd"), QStringLiteral("Wartość nie może być ujemna"));
    return false;
}

bool TStudZbiorVelmAbstrForm::CheckLevel(QLineEdit* edit, double value, double lower, double upper)
{
    if (!CheckNonNegative(edit->window(), value))
        return false;
    // The sign is tested on value, the range on the edit's text, which is parsed afresh; the
    // number read goes only into this local, so the caller keeps its own value. The caption in the
    // message comes from the field's declaration.
    double read = value;
    return AcceptNumberText(edit->window(), edit->text(), {NumberFieldOf(edit).caption, lower, upper}, read);
}
