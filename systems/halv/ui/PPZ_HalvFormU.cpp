/*
 * Runs the window of one task, from the choice of mounting to the report. Edits bound here write
 * into the task; DataChanged then marks the results outdated, recalculates the required values and
 * calls RefreshView, which makes the pages read the task again. Oblicz starts the full calculation
 * and ends in the same refresh. The form also holds the copied pipeline and the report, which is
 * dropped on a refresh behind another tab and built again when its tab is opened. Several methods
 * use the task without a check and need one to be set.
 */
#include "ProjectName.h"
#include "PPZ_HalvFormU.h"

#include "HalvUniDoborPage.h"
#include "HalvUniLeftPanel.h"
#include "HalvUniOpisPanel.h"
#include "HalvUniSchemaPage.h"
#include "HalvUniSettingsPage.h"
#include "HalvUniWynikiPage.h"
#include "RaportUNI.h"

#include "search/PmpZnalFrm.h"

#include "FlowUnits.h"
#include "IniFile.h"
#include "PipelineWindow.h"
#include "PodgladRaportU.h"
#include "Settings.h"
#include "StationUiRoutines.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// This object is not referred to again; its construction during static initialization is what
// pairs the task class with this form.
const TZadFormRegistration<TPPZ_HalvZad, TPPZ_HalvForm> registerHalvForm;

// Windows colour values 0x00BBGGRR of the window and its start page.
const QColor kWindowColor(0x24, 0x99, 0xB4);
// QColor takes red, green, blue, the reverse of the Windows value: these bytes correspond to
// 0x00874C07.
const QColor kStartColor(0x07, 0x4C, 0x87);

void Paint(QWidget* w, const QColor& color)
{
    // A plain child widget does not paint its own background by default, so setting the palette
    // alone would have no visible effect.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color);
    w->setPalette(p);
}

} // namespace

TPPZ_HalvForm::TPPZ_HalvForm(QWidget* parent) : TZadForm(parent)
{
    FormCreate();
    setObjectName(QStringLiteral("PPZ_HalvForm"));
    SaveZadDialog->setNameFilter(QStringLiteral("Pliki zadań (*.tbz)"));
    SaveZadDialog->setDefaultSuffix(QStringLiteral("tbz"));
    CreatePlikMenu([this] { Zapisz(); }, [this] { ZapiszJako(); });
    // Recalc and Oblicz report through this function object, so assigning another one redirects
    // their messages away from the modal box.
    ShowMessage = [this](const QString& text) { QMessageBox::warning(this, QStringLiteral("UWAGA"), text); };
    Paint(this, kWindowColor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlStart = new QStackedWidget(this);
    layout->addWidget(PageControlStart);
    Montaz = CreateStartPage();
    // The first widget added becomes the current one, so the start page stands in front until
    // RefreshView decides by the task's mounting.
    PageControlStart->addWidget(Montaz);
    CreateTaskPage();
    new TNumKeyFilter(this);
    resize(1180, 780);
}

TPPZ_HalvForm::~TPPZ_HalvForm() = default;

TPPZ_HalvZad* TPPZ_HalvForm::Zad() const
{
    // Gives null when there is no task and also when the task is of another class.
    return qobject_cast<TPPZ_HalvZad*>(Zadanie());
}

QWidget* TPPZ_HalvForm::CreateStartPage()
{
    auto* page = new QWidget(PageControlStart);
    page->setObjectName(QStringLiteral("Montaz"));
    Paint(page, kStartColor);
    auto* grid = new QGridLayout(page);
    // The order here, with the horizontal mounting second, differs from the schematic page's tabs,
    // where the vertical one is second. Positions must not be carried from one to the other; the
    // mounting value links them.
    const struct {
        const char* picture;
        QString caption;
        TPPZ_HalvZad::TMont montaz;
    } choices[] = {
        {"miniatura.zatapialna.bmp", QStringLiteral("1) Pompa zatapialna z systemem\nautozłącza"), TPPZ_HalvZad::mZatAuto},
        {"miniatura.pozioma.bmp", QStringLiteral("2) Montaż na sucho poziomy"), TPPZ_HalvZad::mSuchPoz},
        {"miniatura.pionowa.bmp", QStringLiteral("3) Montaż na sucho pionowy"), TPPZ_HalvZad::mSuchPio},
    };
    int column = 0;
    for (const auto& c : choices) {
        const QSize size(220, 160);
        auto* picture = new QToolButton(page);
        picture->setIconSize(size);
        picture->setIcon(QPixmap::fromImage(
            LoadProducerPictureStretched(QString::fromLatin1(c.picture), QStringLiteral("Halv"), size)));
        auto* button = new QToolButton(page);
        button->setText(c.caption);
        button->setObjectName(QStringLiteral("MontazBtn%1").arg(column + 1));
        // A copy for the click handlers, which run long after the loop and the local table are
        // gone.
        const TPPZ_HalvZad::TMont montaz = c.montaz;
        for (QToolButton* b : {picture, button})
            connect(b, &QToolButton::clicked, this, [this, montaz] { ChooseMontaz(montaz); });
        grid->addWidget(picture, 0, column, Qt::AlignCenter);
        grid->addWidget(button, 1, column, Qt::AlignHCenter | Qt::AlignTop);
        ++column;
    }
    return page;
}

void TPPZ_HalvForm::CreateTaskPage()
{
    ZadaniePage = new QWidget(PageControlStart);
    ZadaniePage->setObjectName(QStringLiteral("Zadanie"));
    PageControlStart->addWidget(ZadaniePage);
    auto* row = new QHBoxLayout(ZadaniePage);
    Procedura = new THalvUniLeftPanel(this, ZadaniePage);
    row->addWidget(Procedura->Panel);
    UNIPageControl = new QTabWidget(ZadaniePage);
    UNIPageControl->setObjectName(QStringLiteral("UNIPageControl"));
    row->addWidget(UNIPageControl, 1);
    const auto page = [this](const QString& title, const char* name) {
        auto* w = new QWidget(UNIPageControl);
        w->setObjectName(QString::fromLatin1(name));
        UNIPageControl->addTab(w, title);
        return w;
    };
    // PageChanged switches on the tab's index, so moving or inserting a tab here means renumbering
    // its cases.
    TabSchemat = page(QStringLiteral("Schemat"), "TabSchemat");
    TabDobor = page(QStringLiteral("Dobór pomp"), "TabDobor");
    TabWyniki = page(QStringLiteral("Wyniki"), "TabWyniki");
    TabRaport = page(QStringLiteral("Raport"), "TabRaport");
    TabKomunikaty = page(QStringLiteral("Komunikaty"), "TabKomunikaty");
    TabUstawienia = page(QStringLiteral("Ustawienia"), "TabUstawienia");
    // The description panel has to exist first, because the schematic page puts it into its own
    // layout.
    Opis = new THalvUniOpisPanel(this);
    Schemat = new THalvUniSchemaPage(this, TabSchemat, Opis->Panel);
    Dobor = new THalvUniDoborPage(this, TabDobor);
    Wyniki = new THalvUniWynikiPage(this, TabWyniki);
    Ustawienia = new THalvUniSettingsPage(this, TabUstawienia);
    auto* raport = new QVBoxLayout(TabRaport);
    PanelRaport = new QWidget(TabRaport);
    PanelRaport->setObjectName(QStringLiteral("PanelRaport"));
    raport->addWidget(PanelRaport);
    auto* komunikaty = new QVBoxLayout(TabKomunikaty);
    komunikaty->addWidget(new QLabel(QStringLiteral("Komunikaty i ostrzeżenia"), TabKomunikaty));
    MemoKomunikaty = new QPlainTextEdit(TabKomunikaty);
    MemoKomunikaty->setObjectName(QStringLiteral("MemoKomunikaty"));
    MemoKomunikaty->setReadOnly(true);
    komunikaty->addWidget(MemoKomunikaty);
    // Connected last because adding the first tab already changes the current index, and the
    // handler uses pages that did not exist then.
    connect(UNIPageControl, &QTabWidget::currentChanged, this, [this](int index) { PageChanged(index); });
}

void TPPZ_HalvForm::PageChanged(int index)
{
    TPPZ_HalvZad* z = Zad();
    // A tab change made while RefreshView is filling the pages is ignored, which keeps the refresh
    // from starting itself again.
    if (!z || IsUpdating())
        return;
    switch (index) {
    case 1:
        Dobor->Show();
        break;
    case 3:
        ShowRaport();
        break;
    case 4:
        // The messages are built on opening the tab, and the text must be read after that call.
        z->BuildMessages();
        MemoKomunikaty->setPlainText(z->Komunikat);
        break;
    case 5:
        Ustawienia->Fill();
        break;
    default:
        // Reached for the schematic and the results, indexes 0 and 2, which have no special step
        // on opening.
        RefreshView();
    }
}

void TPPZ_HalvForm::ChooseMontaz(TPPZ_HalvZad::TMont montaz)
{
    TPPZ_HalvZad* z = Zad();
    if (!z)
        return;
    z->Montaz = montaz;
    // Clearing the flag lets RefreshView choose the page once more, and with a mounting set it now
    // brings up the task page.
    firstRefresh_ = false;
    RefreshView();
}

void TPPZ_HalvForm::FillCaption()
{
    setWindowTitle(QStringLiteral("ZADANIE: Uniwersalny układ pompowy HALVORN, PROJEKT: ") + ProjectName(Zad()));
}

void TPPZ_HalvForm::FormActivate() { RefreshView(); }

void TPPZ_HalvForm::RefreshView()
{
    TPPZ_HalvZad* z = Zad();
    if (!z)
        return;
    // The page is chosen on the first refresh after the flag is cleared, so later refreshes do not
    // move the user between the start page and the task.
    if (!firstRefresh_) {
        firstRefresh_ = true;
        PageControlStart->setCurrentWidget(z->Montaz == TPPZ_HalvZad::mBrak ? Montaz : ZadaniePage);
    }
    // A report may no longer match the task after a refresh. It is kept only while its own tab is
    // in front, and otherwise ShowRaport builds a new one at the next visit.
    if (UNIPageControl->currentWidget() != TabRaport)
        ClearRaport();
    BeginUpdate();
    TZadForm::RefreshView();
    FillCaption();
    edits_.Fill();
    Dobor->Refresh();
    Opis->Refresh();
    Procedura->Refresh();
    Schemat->Refresh();
    Wyniki->Refresh();
    // Just the unit buttons are updated here; the weights and the verdict wait for Fill when the
    // settings tab is opened.
    Ustawienia->ShowFlowUnit();
    EndUpdate();
}

void TPPZ_HalvForm::ClearRaport()
{
    if (!raport_)
        return;
    if (podglad_) {
        // The preview is closed and deleted before the report it displays, so it does not outlive
        // its source.
        podglad_->ClosePreview();
        delete podglad_;
    }
    delete raport_;
}

TRaportUNI* TPPZ_HalvForm::Raport() const
{
    return raport_;
}

void TPPZ_HalvForm::ShowRaport()
{
    // Returning to the tab with no refresh in between reuses the report, and RaportBuilds does not
    // grow.
    if (raport_)
        return;
    raport_ = new TRaportUNI(Zad(), this, this);
    // The call hands the preview back through this local pointer, which is then stored for
    // ClearRaport.
    TPodgladRaport* podglad = nullptr;
    EmbedRaportPreview(this, raport_, PanelRaport, podglad);
    podglad_ = podglad;
    ++RaportBuilds;
}

// Joins a field to the task by a getter and a setter, with its limits in field. Pass false for
// resultsStale when the value cannot affect the calculated results: a change then recalculates and
// refreshes but leaves them current.
void TPPZ_HalvForm::BindEdit(QLineEdit* edit, const TNumberField& field, std::function<double()> get,
                             std::function<void(double)> set, int decimals, bool resultsStale)
{
    SetNumberField(edit, field);
    edits_.Bind(edit, std::move(get), std::move(set), decimals, [this, resultsStale] { DataChanged(resultsStale); },
                {});
}

void TPPZ_HalvForm::BindStationData(QLineEdit* qwp, QLineEdit* rzS, QLineEdit* rzT)
{
    using namespace FieldRange;
    // The limits come as a function, not a value, because they depend on the flow unit, which can
    // change while the field exists.
    SetNumberField(qwp, [] { return FlowField(QStringLiteral("Q pompowni")); });
    // The task keeps this flow in m3/h and only the field uses the user's unit: 10 typed in l/s is
    // stored as 36 and shown as 10 again.
    edits_.Bind(
        qwp, [this] { return M3hToFlowUnit(Zad()->Qw_pompow); },
        [this](double v) { Zad()->Qw_pompow = FlowUnitToM3h(v); }, 2, [this] { DataChanged(); }, {});
    edits_.ShowAsFlow(qwp);
    BindEdit(
        rzS, {"Rz S [m]", -kOrdinate, kOrdinate}, [this] { return Zad()->GetZbiornikS()->RzLu; },
        [this](double v) { Zad()->GetZbiornikS()->RzLu = v; }, 2);
    BindEdit(
        rzT, {"Rz T [m]", -kOrdinate, kOrdinate}, [this] { return Zad()->GetZbiornikT()->RzLu; },
        [this](double v) { Zad()->GetZbiornikT()->RzLu = v; }, 2);
}

void TPPZ_HalvForm::Recalc()
{
    // A failure is reported but does not stop the caller, so DataChanged goes on to refresh the
    // pages.
    if (!Zad()->RecalcRequired())
        ShowMessage(Zad()->RequiredError);
}

void TPPZ_HalvForm::DataChanged(bool resultsStale)
{
    // This has to come before the refresh, since the results page asks the task whether its
    // results are current and would still show the old ones.
    if (resultsStale)
        Zad()->ResultsOutdated();
    Recalc();
    RefreshView();
}

void TPPZ_HalvForm::EditSelectedPipe()
{
    TPPZ_HalvZad* z = Zad();
    TPPZRura* rura = z->SelectedPipe();
    // A pipeline is opened only for a positive pump flow and a selected pipe; otherwise the double
    // click has no further effect.
    if (z->GetQw() > 0 && rura) {
        const QString unit = QString::number(z->SelectedUnitNo);
        // The whole station's flow is the default, kept by 3-4 and 5-6. The suction and delivery
        // pipes of a unit replace it with the flow of one pump.
        double q = z->Qw_pompow;
        QString caption;
        switch (z->SelectedElement) {
        case 1:
            q = z->GetQw();
            caption = QStringLiteral("RUROCIĄG SSAWNY ") + unit;
            break;
        case 5:
            q = z->GetQw();
            caption = QStringLiteral("RUROCIĄG TŁOCZNY ") + unit;
            break;
        case 7:
            caption = QStringLiteral("RUROCIĄG TŁOCZNY 3-4");
            break;
        case 9:
            // The two parallel pipes share the flow equally: of 120 m3/h, the pipeline window gets
            // 60. Both have element number 9, so the pipe's pointer tells A from B.
            q = z->Qw_pompow / 2;
            caption = rura == z->GetRurT45B() ? QStringLiteral("RUROCIĄG TŁOCZNY 4-5B")
                                              : QStringLiteral("RUROCIĄG TŁOCZNY 4-5A");
            break;
        default:
            caption = QStringLiteral("RUROCIĄG TŁOCZNY 5-6");
        }
        // Looked at and closed unchanged, the pipeline leaves the results
        // as they are.
        if (rura->ShowKop([&](TKopZad& kop) { return ShowPipelineWindow(kop, q, {.caption = caption}); }))
            DataChanged();
    }
}

void TPPZ_HalvForm::Oblicz()
{
    TPPZ_HalvZad* z = Zad();
    if (!z->CanCalculate())
        return;
    z->Calculate();
    // Errors are gathered into one message, a line for each. The refresh below follows in either
    // case, so the pages show whatever state the calculation left.
    if (!z->CalcErrors.isEmpty())
        ShowMessage(z->CalcErrors.join(QLatin1Char('\n')));
    RefreshView();
}

void TPPZ_HalvForm::CopyPipe()
{
    // With no pipe selected, what was copied earlier stays available.
    if (TPPZRura* rura = Zad()->SelectedPipe())
        clipboard_ = rura->GetKop();
}

void TPPZ_HalvForm::PastePipe()
{
    TPPZRura* rura = Zad()->SelectedPipe();
    if (!clipboard_ || !rura)
        return;
    try {
        rura->CopyKopFrom(clipboard_);
    } catch (const std::exception&) {
        QMessageBox::critical(this, QStringLiteral("Błąd"), QStringLiteral("Błąd kopiowania"));
    }
    // Runs after a failed copy too, so results are not taken as current for a pipeline that may
    // have been changed in part.
    DataChanged();
}

void TPPZ_HalvForm::Zapisz()
{
    TPPZ_HalvZad* z = Zad();
    // A task without a file name has not been given a place yet, so the user is asked for one.
    if (z->FileName().isEmpty()) {
        ZapiszJako();
        return;
    }
    z->SaveToFile(z->FileName());
}

void TPPZ_HalvForm::ZapiszJako()
{
    TPPZ_HalvZad* z = Zad();
    const QString folder = JvwIni ? JvwIni->ReadString(QStringLiteral("Katalogi"), QStringLiteral("ZapiszHalv"), {})
                                  : QString();
    // Without a remembered folder the dialog opens in Archiwum. ProgramDir is joined with no
    // separator, so it has to end with one.
    SaveZadDialog->setDirectory(folder.isEmpty() ? ProgramDir + QStringLiteral("Archiwum") : folder);
    if (SaveZadDialog->exec() == QDialog::Accepted && !SaveZadDialog->selectedFiles().isEmpty()) {
        const QString file = SaveZadDialog->selectedFiles().constFirst();
        z->SaveToFile(file);
        // The folder is remembered after a confirmed choice, without the file's name: /zad/a.tbz
        // leaves /zad.
        if (JvwIni)
            JvwIni->WriteString(QStringLiteral("Katalogi"), QStringLiteral("ZapiszHalv"),
                                QFileInfo(file).absolutePath());
    }
    // Runs after a cancelled dialog as well; after a save it brings the window's caption up to
    // date.
    RefreshView();
}

bool TPPZ_HalvForm::CloseQuery()
{
    // The window of found pumps is asked first, and its refusal keeps this form open before the
    // base class asks anything.
    if (Dobor->Found() && !Dobor->Found()->CloseQuery())
        return false;
    return TZadForm::CloseQuery();
}

void TPPZ_HalvForm::FormClose(QObject* sender, TCloseAction& action)
{
    // The copied pipeline is let go before the base class carries out the closing, so a paste
    // cannot use it afterwards.
    clipboard_ = nullptr;
    TZadForm::FormClose(sender, action);
}
