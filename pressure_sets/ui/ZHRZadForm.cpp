/*
 * Holds the five pages of the task window and keeps them in step with the task's state.
 * TabChanging and the save commands lead to RefreshView, which updates the pages according to that
 * state. A derived window changes the data page through the factory given to the protected
 * constructor, and the rest through virtual methods. Task() is null when no task of this kind is
 * set, so the methods test it before they use it.
 */
#include "ProjectName.h"
#include "ZHRZadForm.h"

#include "RaportZHR.h"
#include "ZHRDaneTab.h"
#include "ZHRDoborTab.h"
#include "ZHRPompa.h"
#include "ZHRRaportTab.h"
#include "ZHRSchemat.h"
#include "ZHRSymTab.h"
#include "ZHRWyborTab.h"
#include "ZHRZad.h"
#include "ZHRZadSymulator.h"

#include "IniFile.h"
#include "Settings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const TZadFormRegistration<TZHRZad, TZHRZadForm> ZHRZadFormRegistration;

// The values serve as page indexes, so their order must be that of the addTab calls.
enum TZHRTab { tabDane, tabDobor, tabWybor, tabSymulacja, tabRaport };

} // namespace

TZHRZadForm::TZHRZadForm(QWidget* parent)
    : TZHRZadForm(parent, [](TZHRZadForm* form) { return new TZHRDaneTab(form); })
{
}

// The factory runs before Dobor and the later pages are made, so a data tab must not reach for
// them in its constructor.
TZHRZadForm::TZHRZadForm(QWidget* parent, const TDaneFactory& dane) : TZadForm(parent)
{
    setObjectName(QStringLiteral("ZHRZadForm"));
    setWindowTitle(QStringLiteral("Zadanie Zestaw Hydroforowy Równoległy"));
    FormCreate();
    SaveZadDialog->setNameFilter(QStringLiteral("Pliki zadań (*.tbz)"));
    SaveZadDialog->setDefaultSuffix(QStringLiteral("tbz"));
    CreatePlikMenu([this] { Zapisz(); }, [this] { ZapiszJako(); });
    PageControl = new QTabWidget(this);
    Dane = dane(this);
    Dobor = new TZHRDoborTab(this);
    Wybor = new TZHRWyborTab(this);
    Symulacja = new TZHRSymTab(this);
    Raport = new TZHRRaportTab(this);
    PageControl->addTab(Dane, QStringLiteral("Dane"));
    PageControl->addTab(Dobor, QStringLiteral("Dobór zestawu"));
    PageControl->addTab(Wybor, QStringLiteral("Wybór sterowania"));
    PageControl->addTab(Symulacja, QStringLiteral("Symulacja Pracy"));
    PageControl->addTab(Raport, QStringLiteral("Raport"));
    // Connected after the pages are in, because adding the first one emits currentChanged and
    // would run TabChanging inside the constructor.
    connect(PageControl, &QTabWidget::currentChanged, this, &TZHRZadForm::TabChanging);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(PageControl);
    resize(1000, 680);
}

TZHRZadForm::~TZHRZadForm()
{
    // A running day stops with its window.
    if (TZHRZad* task = Task())
        task->Symulator()->Timer->stop();
}

TZHRZad* TZHRZadForm::Task() const { return qobject_cast<TZHRZad*>(Zadanie()); }

void TZHRZadForm::SetZadanie(TZadanie* task)
{
    TZadForm::SetZadanie(task);
    if (Task())
        Task()->UpdateDutyPoints();
}

void TZHRZadForm::TabChanging(int index)
{
    // A change while the last one is handled (it may let events run) is refused.
    if (changingTab_) {
        const QSignalBlocker quiet(PageControl);
        // The tab bar has already moved, so it is set back to the page being handled; with signals
        // blocked this does not call TabChanging again.
        PageControl->setCurrentIndex(shownTab_);
        return;
    }
    changingTab_ = true;
    shownTab_ = index;
    if (index == tabRaport)
        Raport->Show();
    else
        RefreshView();
    changingTab_ = false;
}

// During a simulation only the running figures of its page are renewed, while the search page and
// the open editors are left alone. BeginUpdate and EndUpdate must stay paired, so a new early
// return belongs above them.
void TZHRZadForm::RefreshView()
{
    TZadForm::RefreshView();
    TZHRZad* task = Task();
    if (!task)
        return;
    setWindowTitle(QStringLiteral("ZADANIE: Zestaw Hydroforowy Równoległy, PROJEKT: ") + ProjectName(task));
    BeginUpdate();
    Dane->Refresh();
    Wybor->UpdateButton();
    if (task->GetPodStan() == zhrsPoliczone)
        Wybor->FillGrid();
    if (task->GetPodStan() == zhrsSymulacja) {
        Symulacja->RefreshRunning();
    } else {
        Symulacja->UpdateControls();
        // The speed factor is a fraction of the slider's range: 0.5 on a slider up to 100 sets 50.
        Symulacja->PredkoscTB->setValue(int(std::lround(task->Symulator()->GetSpeedFactor() * Symulacja->PredkoscTB->maximum())));
        Dobor->Refresh();
        // While the search runs, the duty points and the editors are not touched.
        if (task->State != zspsSzukanie) {
            task->UpdateDutyPoints();
            RefreshAux();
        }
    }
    if (PageControl->currentIndex() == tabWybor)
        Wybor->Refresh();
    // A shown report follows the task (its project name after a save, too).
    if (PageControl->currentIndex() == tabRaport)
        Raport->Show();
    EndUpdate();
}

QString TZHRZadForm::NameLabelText(TZHRPompa& set) const
{
    return QStringLiteral(" %1 ").arg(set.GetNazwa().trimmed())
           + (set.GetKaskada() ? QStringLiteral(" / Kaskada ") : QStringLiteral(" / Falownik "));
}

// A cascade set has no converter whose speed could be shown.
bool TZHRZadForm::SpeedGaugeShown() const
{
    TZHRPompa* set = Task() ? Task()->SimulatedSet() : nullptr;
    return set && !set->GetKaskada();
}

void TZHRZadForm::RefreshAux() { Dane->RefreshEditors(); }

void TZHRZadForm::ClearRaport() { Raport->Clear(); }

TRaportZHR* TZHRZadForm::CreateRaport()
{
    // Task() is read when the painter runs, and must not be null then.
    return new TRaportZHR(this, Task(), QStringLiteral("ZADANIE: Zestaw Hydroforowy-ZORV"), [this](QPainter& p, const QRect& area) {
        const TZHRSchematState state = ZHRSchematState(*Task(), true);
        const QPoint origin = ZHRSchematOrigin(QPoint(210, 220), state, 10);
        const QRect bounds = ZHRSchematBounds(origin, state);
        p.save();
        p.translate(area.topLeft());
        // The smaller ratio makes the whole drawing fit. Bounds reaching 600 to the right and 400
        // down, in an area of 300 x 300, give min(0.5, 0.75) = 0.5. Right and bottom are used
        // rather than width and height because the left and top margins are scaled along.
        const double scale = std::min(double(area.width()) / bounds.right(), double(area.height()) / bounds.bottom());
        p.scale(scale, scale);
        DrawZHRSchemat(p, origin, state);
        p.restore();
    });
}

void TZHRZadForm::Zapisz()
{
    TZHRZad* task = Task();
    if (!task)
        return;
    if (task->FileName().isEmpty()) {
        // ZapiszJako refreshes the window itself, so nothing is left to do here.
        ZapiszJako();
        return;
    }
    task->Save();
    RefreshView();
}

void TZHRZadForm::ZapiszJako()
{
    TZHRZad* task = Task();
    if (!task)
        return;
    if (SaveZadDialog->exec() == QDialog::Accepted && !SaveZadDialog->selectedFiles().isEmpty())
        task->SaveToFile(SaveZadDialog->selectedFiles().constFirst());
    // Runs after a cancelled dialog too; after a save it brings the new project name into the
    // title.
    RefreshView();
}
