/*
 * Ties the Kvz station's task to its window of tabs. Choices from the combo boxes, status bar
 * menus and dialogs are written to the task, which is designed again where the choice calls for
 * it, and RefreshView reads the task back into the fields. An open update marks the fields being
 * filled, so that they are not taken for the user's choices. The riser and pipe lists keep table
 * bookmarks beside the combo items, so an item's index leads to its table row.
 */
#include "PPS_KvzForm.h"

#include "DoplywPodKatemKvz.h"
#include "FlowUnits.h"
#include "HelpContext.h"
#include "KvzLWlaczen.h"
#include "PPS_KvzSymul.h"
#include "PPS_KvzWlascRysZbForm.h"
#include "PipelineWindow.h"
#include "PSZbiornik.h"
#include "Diagram.h"
#include "KvzResultsChart.h"
#include "PPS_KvzRap.h"
#include "RaportPustyU.h"
#include "StationUiRoutines.h"
#include "SysUtils.h"
#include "databases/DBArm.h"
#include "hydraulics/ElemUnit.h"
#include "hydraulics/KopZadU.h"
#include "makers/Producenci.h"
#include "PP_PompyZnalezFormU.h"
#include "ps_TypPompy.h"
#include "pump/Pompa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRadioButton>

namespace {

// Nothing uses this object by name: constructing it at program start is what pairs the task type
// with this form.
const TZadFormRegistration<TPPS_KvzZad, TPPS_KvzForm> registerKvzForm;

const QStringList kPanelPlaces{QStringLiteral("PanDoplyw.Left"), QStringLiteral("PanDoplyw.Top"),
                               QStringLiteral("PanTlocz.Left"),  QStringLiteral("PanTlocz.Top"),
                               QStringLiteral("PanUstaw.Left"),  QStringLiteral("PanUstaw.Top")};

const QString kNoElementTable =
    QStringLiteral("Brak bazy armatury \"ELEM_KVZ\" (\"PIPES\"): nie można wybrać pionu ani rury.");

} // namespace

TPPS_KvzForm::TPPS_KvzForm(QWidget* parent) : TStationTabsForm(parent)
{
    setObjectName(QStringLiteral("PPS_KvzForm"));
    // Dialogs and messages run through these members, so a caller can put in its own answer
    // without opening a window.
    ExecTankDialog = [](TPSZbiornik& d) { return d.exec(); };
    ExecAngleDialog = [](TDoplywPodKatemKvz& d) { return d.exec(); };
    ExecTypPompy = [](TPsTypPompy& d) { return d.exec(); };
    ExecDrawingDialog = [](TPPS_KvzWlascRysZbForm& d) { return d.exec(); };
    ShowMessage = [this](const QString& text, const QString& caption) {
        QMessageBox::warning(this, caption, text);
    };
    // Comes before the lines below, which work on the page control, the status bar and the panels.
    Build();
    PPS_PageControl->setObjectName(QStringLiteral("PPS_KvzPageControl"));
    StatusBar->setObjectName(QStringLiteral("KvzStatusBar"));
    AddSpareStatusPanel();
    SetHelpContext(this, 681);
    // Read by tab index, with the last two numbers swapped: tab 6 gets 689 and tab 7 gets 688. A
    // ninth tab would need a ninth number here.
    const int help[] = {682, 683, 684, 685, 686, 687, 689, 688};
    for (int i = 0; i < PPS_PageControl->count(); ++i)
        SetHelpContext(PPS_PageControl->widget(i), help[i]);
    LoadElementLists();
    for (int i = 0; i < 2; ++i)
        LoadProducerImage(Chmury[size_t(i)], QStringLiteral("Chmura%1.bmp").arg(i + 1), QStringLiteral("KESTR"));
    SetUpSimulationTab();
    // Added to the properties already listed, so those stay saved as well.
    Saver->SetProperties(Saver->Properties() + kPanelPlaces);
    resize(1014, 675);
}

TPPS_KvzForm::~TPPS_KvzForm()
{
    // The base saves the window's place; the panels are gone by then.
    for (const QString& path : kPanelPlaces)
        Saver->SaveProperty(path);
}

void TPPS_KvzForm::showEvent(QShowEvent* e)
{
    TStationTabsForm::showEvent(e);
    // Done after the base has handled the show, so the clamp has the last word on where the panels
    // stand.
    for (TPullOutPanel* panel : {PanDoplyw, PanTlocz, PanUstaw})
        panel->ClampToHidden();
}

QString TPPS_KvzForm::StationCaption() const
{
    // Without a task the caption is the sewage one.
    const TPPS_KvzZad* t = GetTask();
    return t && !t->IsSewage() ? QStringLiteral("Przepompownia wód deszczowych KESTROL typ QZJ")
                               : QStringLiteral("Przepompownia ścieków KESTROL typ QZK");
}

void TPPS_KvzForm::SetZadanie(TZadanie* task)
{
    // A new task opens designed for its default inflow.
    if (auto* t = qobject_cast<TPPS_KvzZad*>(task); t && t->AutomatycznyDoborZbiornika && t->Qwp == 0)
        t->AutoDesign();
    // Passed on after the design, so the base already receives a designed task. A null task or one
    // of another type fails the cast above and goes straight through.
    TStationTabsForm::SetZadanie(task);
}

// Brings the task up to date first (design, pipeline flow, levels, foundation) and reads it into
// the fields afterwards, so that they all show the same state. A step that moves the task's values
// must stay above the filling of the fields.
void TPPS_KvzForm::RefreshView()
{
    TPPS_KvzZad* t = GetTask();
    if (!t)
        return;
    // SetTeren and ChosenElement return at once while the update is open, so setting the radio
    // buttons and combo boxes below commits nothing.
    BeginUpdate();
    try {
        RefreshFrame();
        for (QLabel* cloud : Chmury)
            cloud->setVisible(!t->IsSewage());
        ShowInflows();
        ShowOutletKind();
        ShowDischargeKind();
        TankImage->setCursor(t->AutomatycznyDoborZbiornika ? Qt::ArrowCursor : Qt::PointingHandCursor);
        if (t->AutomatycznyDoborZbiornika)
            t->AutoDesign();
        // Flow per hour becomes flow per second: 36 m3/h in each pipe is set as 0.01 m3/s.
        if (t->IsKopTloczStored())
            t->GetKopTlocz()->SetQ(t->FlowPerPipe() / 3600);
        t->CalcLevels();
        t->CalcFoundation();
        ShowPipes();
        // A running simulation is stopped before it is replaced.
        Symulacja->Recreate(t->GetSelectedPompa() && t->SterAutomat);
        MarkFields();
        FillUnitLabels();
        edits_.Fill();
        ComboDrd->setCurrentIndex(t->TypDrd);
        cbDrd2->setCurrentIndex(t->TypDrd2);
        cbDrd3->setCurrentIndex(t->TypDrd3);
        SpeedBut1rura->setChecked(t->CzyJednaRu);
        SpeedBut2rury->setChecked(!t->CzyJednaRu);
        ShowStatusBar();
        RBPozaCiagiem->setChecked(t->CzyTeren);
        RBWCiagu->setChecked(!t->CzyTeren);
        ShowTankPicture();
        LabFunda_a->setText(FormatFloat(QStringLiteral("0.00"), t->FundBok));
        LabFunda_H->setText(FormatFloat(QStringLiteral("0.00"), t->FundGrub));
        LabFunda_M->setText(FormatFloat(QStringLiteral("0"), t->FundMasa));
        LabSterReczne->setVisible(!t->SterAutomat);
        DrawAngleGlyph();
        // The tank and starts tabs are brought up to date here only while they are in front.
        if (PPS_PageControl->currentWidget() == ZbiornikPage)
            ShowTankData();
        if (PPS_PageControl->currentWidget() == StartsPage)
            LiczbaWlaczen->UpdateChart();
        FillWyniki();
    } catch (const Exception& e) {
        // The values written stay; the rest of the refresh waits for the next one.
        EndUpdate();
        // Comes after EndUpdate because the message box runs its own event loop, in which the form
        // must not still count as updating.
        ShowMessage(e.Message(), QStringLiteral("Błąd"));
        return;
    }
    EndUpdate();
}

void TPPS_KvzForm::Recalculate()
{
    GetTask()->Redesign();
}

// ---- fittings table ----

void TPPS_KvzForm::LoadElementLists(const QString& makerKey)
{
    // Emptied before the early returns, so that without a usable table no old bookmark is left and
    // ChosenElement answers a choice with a message.
    pionRecords_.clear();
    ruraRecords_.clear();
    armaturaDB_.reset();
    TProducent* maker = Producenci.FindProducent(makerKey);
    if (!maker || !maker->HasBase(QStringLiteral("PIPES")))
        return;
    try {
        armaturaDB_ = std::make_unique<TDBArmatura>(nullptr, maker);
    } catch (const Exception&) {
        return; // the combo boxes keep their own items
    }
    TTable* a = armaturaDB_->GetA();
    // Collects bookmarks and names in one pass, so item i of a combo box and records[i] are the
    // same row. A group without rows leaves the combo boxes the items they had, and the filter is
    // taken off before the next group sets its own.
    const auto fill = [a](const QString& group, std::vector<QByteArray>& records, std::vector<QComboBox*> combos) {
        a->SetFilterPredicate(PipeElementFilter(group));
        a->SetFiltered(true);
        a->Open();
        QStringList names;
        for (a->First(); !a->Eof(); a->Next()) {
            records.push_back(a->GetBookmark());
            names << a->FieldByName(QStringLiteral("ELEMENT"))->AsString().trimmed();
        }
        a->SetFiltered(false);
        if (records.empty())
            return;
        for (QComboBox* c : combos) {
            c->clear();
            c->addItems(names);
        }
    };
    // Group 20 feeds the riser list. Group 21 feeds the three pipe lists, which share one set of
    // bookmarks.
    fill(QStringLiteral("20"), pionRecords_, {CBoxPion});
    fill(QStringLiteral("21"), ruraRecords_, {CBoxRura[0], CBoxRura[1], CBoxRura[2]});
}

// Goes to the row under the same group filter it was bookmarked with and takes the filter off
// again. The table must be open, which holds for bookmarks from pionRecords_ and ruraRecords_, as
// these are filled only from an open table.
TElemAbstract* TPPS_KvzForm::ElementOf(const QString& group, const QByteArray& bookmark)
{
    TTable* a = armaturaDB_->GetA();
    a->SetFilterPredicate(PipeElementFilter(group));
    a->SetFiltered(true);
    a->GotoBookmark(bookmark);
    TElemAbstract* elem = CreateElemFromDB(armaturaDB_.get());
    a->SetFiltered(false);
    return elem;
}

// Sets the riser element again from the type number the task holds, then redesigns. Types count
// from 1 and rows from 0, so type 3 reads row 2; a type without a row changes nothing.
void TPPS_KvzForm::Riser()
{
    TPPS_KvzZad* t = GetTask();
    const int index = t->GetTypPio() - 1;
    if (index < 0 || index >= int(pionRecords_.size()))
        return;
    if (TElemAbstract* elem = ElementOf(QStringLiteral("20"), pionRecords_[size_t(index)])) {
        t->SetPionElem(elem);
        Recalculate();
    }
}

// Shared entry of the riser and pipe choices. Null means there is nothing to do: no task, a
// refresh under way, or the -1 of an empty selection. An index past the bookmarks comes from a
// combo box that kept its own items; the user is told and the view is read back from the task.
TElemAbstract* TPPS_KvzForm::ChosenElement(const QString& group, const std::vector<QByteArray>& records, int index)
{
    if (!GetTask() || IsUpdating() || index < 0)
        return nullptr;
    if (index >= int(records.size())) {
        ShowMessage(kNoElementTable, QStringLiteral("Uwaga !"));
        RefreshView();
        return nullptr;
    }
    return ElementOf(group, records[size_t(index)]);
}

void TPPS_KvzForm::ChooseRiser(int index)
{
    TElemAbstract* elem = ChosenElement(QStringLiteral("20"), pionRecords_, index);
    if (!elem)
        return;
    TPPS_KvzZad* t = GetTask();
    // Element and type are changed together, or a later Riser call would bring the former element
    // back. The type counts from 1: item 0 is stored as type 1.
    t->SetPionElem(elem);
    t->SetTypPio(index + 1);
    Recalculate();
    Committed();
}

void TPPS_KvzForm::ChoosePipe(int n, int index)
{
    TElemAbstract* elem = ChosenElement(QStringLiteral("21"), ruraRecords_, index);
    if (!elem)
        return;
    TPPS_KvzZad* t = GetTask();
    TElemList* list = t->GetKopTlocz()->ElList();
    const int at = t->PipeIndex(n);
    // A pipe already in the list is replaced at its own place, so the order of the other elements
    // stays. A missing one goes in at n - 1, or at the end of a shorter list: pipe 3 in a list of
    // one element becomes the second.
    if (at >= 0) {
        list->Delete(at);
        list->Insert(at, elem);
    } else if (n - 1 < list->GetCount()) {
        list->Insert(n - 1, elem);
    } else {
        list->Add(elem);
    }
    Committed();
}

// ---- choices ----

void TPPS_KvzForm::SetAutomatic(bool automatic)
{
    TPPS_KvzZad* t = GetTask();
    // Picking the item already checked must not commit a change; the setters below begin with the
    // same test.
    if (t->AutomatycznyDoborZbiornika == automatic)
        return;
    t->AutomatycznyDoborZbiornika = automatic;
    // Turning to automatic drops the earlier results and designs anew, after which Riser fetches
    // the element for the type the task then holds. Turning to manual keeps the present design to
    // start from.
    if (automatic) {
        t->ClearResults();
        t->AutoDesign();
        Riser();
        t->SterAutomat = true;
    }
    Committed();
}

void TPPS_KvzForm::SetPumpCount(int n)
{
    TPPS_KvzZad* t = GetTask();
    if (t->Li_Pomp == n)
        return;
    // One pump is accepted without asking the tank. A refusal comes before Li_Pomp is written, so
    // the task stays as it was.
    if (n > 1 && !t->TankAllowsPumps(n)) {
        ShowMessage(QStringLiteral("Za mała średnica zbiornika"), QStringLiteral("Uwaga !"));
        return;
    }
    t->Li_Pomp = n;
    Recalculate();
    // With manual control the riser count follows the pump count; it is set after the redesign so
    // that it stands.
    if (!t->SterAutomat)
        t->SetPionLiczba(t->Li_Pomp);
    Committed();
}

void TPPS_KvzForm::SetSingleDischarge(bool single)
{
    TPPS_KvzZad* t = GetTask();
    if (t->CzyJednaRu == single)
        return;
    t->CzyJednaRu = single;
    // Only an automatic design is made again; a manual one keeps what was chosen.
    if (t->AutomatycznyDoborZbiornika) {
        t->ClearResults();
        t->AutoDesign();
    }
    Committed();
}

void TPPS_KvzForm::SetSiphon(bool siphon)
{
    TPPS_KvzZad* t = GetTask();
    if (t->CzyLewar == siphon)
        return;
    t->CzyLewar = siphon;
    // Put back on a change in either direction, so a level entered for the former kind does not
    // carry over: with Rz_kolt at 104 it becomes 104.
    t->Rz_TloMax = t->Rz_kolt;
    Committed();
}

void TPPS_KvzForm::SetStudnia(bool studnia)
{
    TPPS_KvzZad* t = GetTask();
    if (t->CzyStudnia == studnia)
        return;
    t->CzyStudnia = studnia;
    ShowOutletKind();
    Recalculate();
    // Comes after the redesign because it reads the riser type the task holds by then.
    Riser();
    Committed();
}

void TPPS_KvzForm::SetTeren(bool teren)
{
    TPPS_KvzZad* t = GetTask();
    if (!t || IsUpdating() || t->CzyTeren == teren)
        return;
    t->CzyTeren = teren;
    // H2 is kept positive outside a traffic path and negative in one, and a value near zero counts
    // as the wrong sign. With a default of 0.2, an H2 of 0.3 becomes -0.2 on the change to a path,
    // while -0.3 would be kept.
    if (teren && t->H2 < 0.01)
        t->H2 = t->H2Domyslne;
    else if (!teren && t->H2 > -0.01)
        t->H2 = -t->H2Domyslne;
    Committed();
}

void TPPS_KvzForm::DialogZbiornik()
{
    TPPS_KvzZad* t = GetTask();
    TPSZbiornik dialog(this);
    // A task without a tank type opens on Lam800. As that differs from the empty type in the
    // comparison below, accepting the dialog unchanged still chooses this tank.
    dialog.NazwaZb = t->TypZbStr.isEmpty() ? QStringLiteral("Lam800") : t->TypZbStr;
    dialog.LiPomp = t->Li_Pomp;
    dialog.Teren = t->CzyTeren;
    if (ExecTankDialog(dialog) != QDialog::Accepted)
        return;
    if (dialog.NazwaZb != t->TypZbStr || dialog.LiPomp != t->Li_Pomp || dialog.Teren != t->CzyTeren) {
        // When the tank is refused, ChooseTank has already told the user, and the riser count
        // below is left alone.
        if (!ChooseTank(dialog.NazwaZb, dialog.LiPomp, dialog.Teren))
            return;
    }
    if (!t->SterAutomat)
        t->SetPionLiczba(t->Li_Pomp);
}

bool TPPS_KvzForm::ChooseTank(const QString& typ, int pumps, bool teren)
{
    try {
        GetTask()->ChooseZbiornik(typ, pumps, teren);
        return true;
    } catch (const Exception& e) {
        // The view is read back before the message, so the fields behind the box show what the
        // task really holds.
        RefreshView();
        ShowMessage(e.Message(), QStringLiteral("Błąd"));
        return false;
    }
}

void TPPS_KvzForm::DialogTypPompy()
{
    TPPS_KvzZad* t = GetTask();
    TPsTypPompy dialog(this);
    dialog.ZRozdrabniaczem->setChecked(t->Rozdrabniacz);
    dialog.BezRozdrabniacza->setChecked(!t->Rozdrabniacz);
    // Accepting the dialog with the same answer counts as a cancel, so no new design is made.
    if (ExecTypPompy(dialog) != QDialog::Accepted || dialog.ZRozdrabniaczem->isChecked() == t->Rozdrabniacz)
        return;
    t->Rozdrabniacz = dialog.ZRozdrabniaczem->isChecked();
    if (t->AutomatycznyDoborZbiornika) {
        t->ClearResults();
        t->AutoDesign();
    }
    Riser();
    Committed();
}

void TPPS_KvzForm::SbKatClick()
{
    TPPS_KvzZad* t = GetTask();
    TDoplywPodKatemKvz dialog(*t, EditKat1, EditKat2, EditKat3, this);
    dialog.SetAngle(1, t->KatNapl_1);
    dialog.SetAngle(2, t->KatNapl_2);
    dialog.SetAngle(3, t->KatNapl_3);
    if (ExecAngleDialog(dialog) != QDialog::Accepted || !dialog.Moved())
        return;
    // Stored as whole degrees: 44.6 becomes 45. A dialog accepted without a drag has returned
    // above, so its angles are not rounded.
    t->KatNapl_1 = std::nearbyint(dialog.GetAngle(1));
    t->KatNapl_2 = std::nearbyint(dialog.GetAngle(2));
    t->KatNapl_3 = std::nearbyint(dialog.GetAngle(3));
    Committed();
}

void TPPS_KvzForm::OporyClick()
{
    TPPS_KvzZad* t = GetTask();
    // Without a flow the pipeline window is not opened.
    if (t->Qwp <= 0)
        return;
    TPipelineWindowSetup setup;
    setup.parentSaver = Saver->ParentSaver();
    // A changed pipeline is a changed task: the close asks to save it.
    if (t->ShowKopTlocz([&](TKopZad& kop) { return ShowPipelineWindow(kop, t->FlowPerPipe(), setup); })) {
        Recalculate();
        Committed();
        return;
    }
    // An unchanged pipeline is not committed; the view is only brought up to date.
    RefreshView();
}

// ---- status bar ----

QStringList TPPS_KvzForm::StatusTexts() const
{
    // In the order of the panel numbers that ShowStatusBar and StatusPanelClick use; a text moved
    // here must move there too.
    return {QStringLiteral("Dobór automatyczny"), QStringLiteral("Wybór zbiornika"), QStringLiteral(" 2 - pompy"),
            QStringLiteral("Nie wybrano pompy"),  QStringLiteral("Bez rozdrabniacza"), QStringLiteral("Pojedynczy"),
            QStringLiteral(" Tłoczenie proste "), QStringLiteral("Studzienka")};
}

namespace {
// Indexed by the same panel numbers, so a further panel needs a width here as well.
constexpr int kStatusWidths[] = {110, 110, 60, 130, 110, 110, 110, 110};
}

// A spare panel after the status panels (which take their designed widths,
// wider where a text needs it, as each text is shown).
void TPPS_KvzForm::AddSpareStatusPanel()
{
    auto* spare = new QLabel(StatusBar);
    spare->setObjectName(QStringLiteral("KvzStatusSpare"));
    spare->setFixedWidth(50);
    StationForm::Bevel(spare, false);
    StatusBar->addWidget(spare);
}

void TPPS_KvzForm::ShowStatusBar()
{
    const TPPS_KvzZad* t = GetTask();
    const bool automatic = t->AutomatycznyDoborZbiornika;
    // A lowered panel is one that does not answer: under automatic design panels 1 and 2 are
    // sunken, and StatusPanelClick returns at once for them.
    const auto panel = [this](int i, const QString& text, bool lowered) {
        StationForm::ShowPanelText(StatusPanels[size_t(i)], text, kStatusWidths[i]);
        StatusPanels[size_t(i)]->setFrameShadow(lowered ? QFrame::Sunken : QFrame::Raised);
    };
    panel(0, automatic ? QStringLiteral("Dobór automatyczny") : QStringLiteral("Dobór ręczny"), false);
    panel(1, automatic ? QString() : QStringLiteral("Wybór zbiornika"), automatic);
    const char* counts[] = {" 1 - pompa", " 2 - pompy", " 3 - pompy "};
    // The clamp keeps the index inside the three texts: a count of 0 reads as one pump, 5 as
    // three.
    panel(2, QString::fromUtf8(counts[std::clamp(t->Li_Pomp, 1, 3) - 1]), automatic);
    const TPompa* pump = t->GetSelectedPompa();
    panel(3, pump ? pump->GetNazwa() : QStringLiteral("Nie wybrano pompy"), false);
    panel(4, t->Rozdrabniacz ? QStringLiteral("Z rozdrabniaczem") : QStringLiteral("Bez rozdrabniacza"), false);
    panel(5, t->CzyJednaRu ? QStringLiteral("Pojedynczy") : QStringLiteral("Podwójny"), false);
    panel(6, t->CzyLewar ? QStringLiteral(" Tłoczenie lewarowe ") : QStringLiteral(" Tłoczenie proste "), false);
    panel(7, t->CzyStudnia ? QStringLiteral("Studzienka") : QStringLiteral("Kolektor"), false);
}

// checked goes by the same index as items and must be at least as long.
void TPPS_KvzForm::PopupAt(int panel, const std::vector<std::pair<QString, std::function<void()>>>& items,
                           const std::vector<bool>& checked)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("KvzStatusPopup"));
    for (size_t i = 0; i < items.size(); ++i) {
        QAction* a = menu.addAction(items[i].first, this, items[i].second);
        a->setCheckable(true);
        a->setChecked(checked[i]);
    }
    QLabel* label = StatusPanels[size_t(panel)];
    // exec returns only when the menu has closed, so the panel looks pressed for as long as the
    // menu is open.
    label->setFrameShadow(QFrame::Sunken);
    menu.exec(QCursor::pos());
    if (label)
        label->setFrameShadow(QFrame::Raised);
}

void TPPS_KvzForm::StatusPanelClick(int panel)
{
    TPPS_KvzZad* t = GetTask();
    if (!t || PPS_PageControl->currentIndex() != 0)
        return;
    const bool automatic = t->AutomatycznyDoborZbiornika;
    switch (panel) {
    case 0:
        // The check marks show the state before the click. Both items stay open to choice, and the
        // setter drops the one already in force.
        PopupAt(0, {{QStringLiteral("Dobór automatyczny"), [this] { SetAutomatic(true); }},
                    {QStringLiteral("Dobór ręczny"), [this] { SetAutomatic(false); }}},
                {automatic, !automatic});
        break;
    case 1:
        if (automatic)
            return;
        DialogZbiornik();
        // DialogZbiornik does not call Committed as the menu setters do, so the view is refreshed
        // here, after a cancel too.
        RefreshView();
        break;
    case 2:
        if (automatic)
            return;
        PopupAt(2, {{QStringLiteral("1 Pompa"), [this] { SetPumpCount(1); }},
                    {QStringLiteral("2 Pompy"), [this] { SetPumpCount(2); }},
                    {QStringLiteral("3 Pompy"), [this] { SetPumpCount(3); }}},
                {t->Li_Pomp == 1, t->Li_Pomp == 2, t->Li_Pomp == 3});
        break;
    case 4:
        DialogTypPompy();
        break;
    case 5:
        PopupAt(5, {{QStringLiteral("Pojedynczy rurociąg tłoczny"), [this] { SetSingleDischarge(true); }},
                    {QStringLiteral("Podwójny rurociąg tłoczny"), [this] { SetSingleDischarge(false); }}},
                {t->CzyJednaRu, !t->CzyJednaRu});
        break;
    case 6:
        PopupAt(6, {{QStringLiteral("Prosty"), [this] { SetSiphon(false); }},
                    {QStringLiteral("Lewar"), [this] { SetSiphon(true); }}},
                {!t->CzyLewar, t->CzyLewar});
        break;
    case 7:
        PopupAt(7, {{QStringLiteral("Studnia"), [this] { SetStudnia(true); }},
                    {QStringLiteral("Kolektor"), [this] { SetStudnia(false); }}},
                {t->CzyStudnia, !t->CzyStudnia});
        break;
    // Panel 3, the name of the pump, has no action.
    default:
        break;
    }
}

// ---- simulation, starts, report ----

void TPPS_KvzForm::SetUpSimulationTab()
{
    TWetWellPanel* p = Symulacja;
    const QColor white(Qt::white), black(Qt::black);
    const struct {
        QCheckBox* box;
        const char* caption; // nullptr: the flow unit's caption
        const char* hint;
        QColor fill, text;
    } switches[] = {
        {p->CheckBoxQs, nullptr, "Rzeczywisty dopływ ścieków", Qt::cyan, {}},
        {p->CheckBoxPoz, "Poziom cieczy     [ m ]", "Poziom cieczy w zbiorniku", Qt::blue, white},
        {p->CheckBoxPom, "Diagram pracy pomp", "Diagram załączonych pomp", Qt::red, white},
        {p->CheckBoxPoziomAlarmowy, "Poziom alarmowy [ m ]", "Poziom włączania alarmu = poziom dna dopływu", Qt::red,
         white},
        {p->CheckBoxPoziomMax1, "Poziom MAX 1      [ m ]", "Poziom załączania 1-szej pompy", Qt::red, white},
        {p->CheckBoxPoziomMin1, "Poziom MIN         [ m ]", "Poziom wyłączania 1-szej pompy", Qt::green, black},
        {p->CheckBoxPoziomDna, "Poziom dna          [ m ]", "Poziom dna", Qt::darkGreen, white},
        {p->CheckBoxQs100, nullptr, "Dopływ 100% Qs max obliczeniowego", Qt::yellow, {}},
        {p->CheckBoxQs200, nullptr, "Dopływ 200% Qs max obliczeniowego", Qt::yellow, {}},
        {p->CheckBoxPoziomMax2, "Poziom MAX 2       [ m ]", "", Qt::red, white},
        {p->CheckBoxPoziomMax3, "Poziom MAX 3       [ m ]", "", Qt::red, white},
    };
    // Applies the table row by row and turns every switch on, so the simulation opens with all its
    // lines chosen.
    for (const auto& s : switches) {
        if (s.caption)
            s.box->setText(QString::fromUtf8(s.caption));
        s.box->setToolTip(QString::fromUtf8(s.hint));
        TWetWellPanel::SetSwitchColours(s.box, s.fill, s.text);
        s.box->setChecked(true);
    }
    p->TB_Opoznienie->setValue(900);
    p->ShowClockUnderSpeed();
    // The simulated inflow in the user's flow unit, as on the data tab.
    p->FormatInflow = [](double q) { return FlowResultText(q); };
    p->ShowFlowUnit(GetFlowUnitLabel());
}

std::unique_ptr<TStationSim> TPPS_KvzForm::NewSimulation()
{
    // The caller must accept null, the answer while there is no task.
    if (!GetTask())
        return nullptr;
    return std::make_unique<TPPS_KvzSymul>(*GetTask());
}

TStartsChartSpec TPPS_KvzForm::StartsSpec()
{
    // With manual control the starts cannot be told: the tab stays empty.
    if (!GetTask() || !GetTask()->SterAutomat)
        return TStartsChartSpec();
    return TKvzLWlaczen::Spec(*GetTask());
}

TRaportPusty* TPPS_KvzForm::NewReport()
{
    TPPS_KvzZad* task = GetTask();
    // Built before the report is made and given the task, so the drawing is ready when the report
    // asks for it.
    task->BuildTankDrawing();
    auto* raport = new TPPS_KvzRap(this);
    raport->SetZadanie(task);
    // The callback takes a copy of this pointer and may run whenever the report paints, so the
    // chart has to live as long as the report.
    TKvzResultsChart* chart = Wykresy;
    // Every refresh brings the results chart up to date.
    raport->SetHost({.paintHead = [chart](const QRect& area, QPainter& canvas) {
        chart->DiagWynH->PaintTo(canvas, area, false);
    }});
    return raport;
}

void TPPS_KvzForm::PageShown(QWidget* page)
{
    TPPS_KvzZad* t = GetTask();
    // Written on each change of tab, so the flag is true only while the tank tab is the one shown.
    t->RysujZbiornik = page == ZbiornikPage;
    // With manual control the starts cannot be told: the chart is not shown.
    LiczbaWlaczen->setVisible(t->SterAutomat);
    // The second and third MAX levels are offered for rainwater stations only, and the task's kind
    // is asked anew each time the tab is shown.
    if (page == Symulacja) {
        Symulacja->CheckBoxPoziomMax2->setVisible(!t->IsSewage());
        Symulacja->CheckBoxPoziomMax3->setVisible(!t->IsSewage());
    }
}

void TPPS_KvzForm::PageFailed(const Exception& e)
{
    ShowMessage(e.Message(), QStringLiteral("Błąd"));
}

void TPPS_KvzForm::FoundPumpsCreated()
{
    // The task does not refresh its window: a chosen pump does.
    connect(PompyZnalez->ButWybierz, &QPushButton::clicked, this, [this] { RefreshView(); });
}

QString TPPS_KvzForm::QwText() const
{
    // Gives the number in the user's flow unit, the one QwUnit names; the two must be changed
    // together.
    return FlowResultText(GetTask()->GetQw()) + QStringLiteral("  ");
}

QString TPPS_KvzForm::QwUnit() const
{
    return GetFlowUnitLabel();
}
