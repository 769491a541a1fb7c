/*
 * The editor window of a collecting network: it shows the plan, lets the user pick and change
 * elements, runs the calculation and opens the result windows. Commands and page edits change the
 * task, then RefreshView carries the new state to the title, the property page, the name list, the
 * actions, the plan and the open tables. The shared state is task_ and selected_; SelectElement is
 * the way to change the selection, as it also keeps the elements' Selected marks and the tables in
 * step. Most handlers use task_ without a test, so SetZadanie must have supplied one.
 */
#include "ProjectName.h"
#include "SiecZbMainForm.h"

#include "SiecZbGridForm.h"
#include "SiecZbPages.h"
#include "SiecZbPlanView.h"
#include "SiecZbRapBase.h"
#include "QRPrinter.h"
#include "SiecZbPompow.h"
#include "SiecZbRura.h"
#include "SiecZbWezel.h"
#include "Tlumacz.h"
#include "SiecZbZad.h"

#include "FormSaverU.h"
#include "HelpContext.h"
#include "PumpFormRegistry.h"
#include "XanDataMU.h"
#include "curvekinds/LaczSzCharData.h"
#include "hydraulics/KopZadU.h"
#include "pump/Pompa.h"
#include "search/MdiSibling.h"

#include <QAction>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QActionGroup>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

static const TZadFormRegistration<TSiecZbZad, TSiecZbMainForm> registerSiecZbForm;

namespace {
// Used as indexes into Pages, so the order must match the order in which CreateLayout adds the
// pages.
enum TPage { PagePlan, PageNode, PageStation, PagePipe };
} // namespace

TSiecZbMainForm::TSiecZbMainForm(QWidget* parent) : TZadForm(parent)
{
    FormCreate();
    setWindowTitle(QStringLiteral("Sieć zbiorcza"));
    SetHelpContext(this, 811);
    ShowMessage = [this](const QString& text) { QMessageBox::information(this, windowTitle(), text); };
    AskSaveFileName = [this](const QString& proposed, const QString& filter) {
        QFileDialog dialog(this, QString(), proposed, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        // A name typed without an extension takes the chosen filter's.
        const QString name = dialog.selectedFiles().constFirst();
        // Takes what stands between "(*." and ")": for "Bitmap (*.bmp)" that is "bmp", so "plan"
        // becomes "plan.bmp" while "plan.png" is kept. This suits filters with a single pattern.
        const QString suffix = dialog.selectedNameFilter().section(QStringLiteral("(*."), 1).section(u')', 0, 0);
        return QFileInfo(name).suffix().isEmpty() && !suffix.isEmpty() ? name + u'.' + suffix : name;
    };
    // The order is fixed: the layout puts the actions and tool buttons on its bars, and BindPages
    // hooks up pages that the layout creates.
    CreateActions();
    CreateLayout();
    BindPages();
    CreatePlikMenu([this] { Save(false); }, [this] { Save(true); }, QStringLiteral("Zapisz jako..."));
    // Goes in before the third menu entry. With fewer entries value(2) is null, and insertAction
    // then appends.
    WQ_MainMenu->insertAction(WQ_MainMenu->actions().value(2), ActOpcje);
    colourSaver_ = new TFormSaver;
    colourSaver_->SetParentSaver(TarslDataModule ? TarslDataModule->Saver : nullptr);
    colourSaver_->SetKey(QStringLiteral("SiecZb"));
    // Names of this form's properties. They and the component must be set before Load, which needs
    // to know what to read and where to put it.
    colourSaver_->SetProperties({"cl_szeTlo", "cl_szeNieObliczone", "cl_szeRozpCh", "cl_szeOblChar", "cl_szeRozpPPr",
                                 "cl_szeOblPPr", "cl_szeError", "cl_szeOblNieAkt", "cl_szeWyniki", "cl_szeDxfPlan"});
    colourSaver_->SetComponent(this);
    colourSaver_->Load();
    resize(1200, 760);
}

TSiecZbMainForm::~TSiecZbMainForm()
{
    // Saved while the form is still whole, as the saver reads the colours from its properties.
    colourSaver_->Save();
    delete colourSaver_;
    if (task_) {
        // Both callbacks capture this window, and a task that outlives it would call into a
        // destroyed object.
        task_->OnMessage = nullptr;
        task_->OnRedraw = nullptr;
    }
}

int TSiecZbMainForm::ColourAt(int i)
{
    // The colour as 0xRRGGBB. Without the mask the alpha byte would come along and make an opaque
    // colour negative as an int; white gives 16777215. The index is not checked.
    return int(SiecZbColours()[size_t(i)].rgb() & 0xFFFFFF);
}

void TSiecZbMainForm::SetColourAt(int i, int c)
{
    // This QColor constructor ignores alpha and makes the colour opaque, so a value from ColourAt
    // comes back unchanged.
    SiecZbColours()[size_t(i)] = QColor(QRgb(c));
}

void TSiecZbMainForm::SetColourTlo(int c)
{
    SetColourAt(cl_szeTlo, c);
    RepaintPlan();
}

// ---- construction ----

void TSiecZbMainForm::CreateActions()
{
    const auto action = [this](const QString& caption, const QString& hint, auto slot) {
        auto* a = new QAction(caption, this);
        a->setToolTip(hint);
        a->setStatusTip(hint);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    ActZaznacz = action(QStringLiteral("Zaznacz"), QStringLiteral("Zaznacz"), [this] { SetTool(ToolSelect); });
    ActPowieksz = action(QStringLiteral("Powiększ"), QStringLiteral("Powiększ do zaznaczonego prostokąta"),
                         [this] { SetTool(ToolZoomIn); });
    ActPrzesun = action(QStringLiteral("Przesuń"), QStringLiteral("Przesuń planszę"), [this] { SetTool(ToolMove); });
    ActPomniejsz = action(QStringLiteral("Pomniejsz"), QStringLiteral("Pomniejsz rysunek"), [this] { SetTool(ToolZoomOut); });
    auto* tools = new QActionGroup(this);
    // An action group is exclusive by default, so choosing one tool releases the other.
    for (QAction* a : {ActZaznacz, ActPowieksz, ActPrzesun, ActPomniejsz}) {
        a->setCheckable(true);
        tools->addAction(a);
    }
    // Only marks the button: setChecked does not emit triggered, so SetTool is not called here.
    ActZaznacz->setChecked(true);
    ActDopasuj = action(QStringLiteral("Dopasuj"), QStringLiteral("Dopasuj"), [this] { FitPlan(); });
    // A switch, not a command: no node is added here. EnableActions reads the checked state and
    // blocks deleting a node or adding a station while it is on.
    ActWezel = action(QStringLiteral("Węzeł"), QStringLiteral("Dodaj węzeł"), [this] {
        UpdateCursor();
        EnableActions();
    });
    ActWezel->setCheckable(true);
    ActPrzepompownia = action(QStringLiteral("Przepompownia"), QStringLiteral("Dodaj przepompownie"), [this] {
        if (auto* node = qobject_cast<TSiecZbWezel*>(selected_.data())) {
            task_->AddStation(node);
            RefreshView();
        }
    });
    ActUsun = action(QStringLiteral("Usuń"), QStringLiteral("Usuń element"), [this] { DeleteSelected(); });
    ActZapiszObraz = action(QStringLiteral("Zapisz obraz jako..."), QStringLiteral("Zapisz obraz do pliku"),
                            [this] { SaveImageAs(); });
    ActOblicz = action(QStringLiteral("Oblicz"), QStringLiteral("Oblicz"), [this] { Calculate(); });
    ActCharakterystyka = action(QStringLiteral("Charakterystyka"), QStringLiteral("Pokaż charakterystykę"),
                                [this] { OpenCharacteristic(); });
    ActLinieCisnien = action(QStringLiteral("Linie ciśnień"), QStringLiteral("Pokaż wykres ciśnień"),
                             [this] { OpenPressureLines(); });
    ActRaport = action(QStringLiteral("Podgląd raportu"), QStringLiteral("Podgląd raportu"), [this] { OpenReport(); });
    ActOpcje = action(QStringLiteral("Opcje..."), QStringLiteral("Otwórz formularz opcji zadania"),
                      [this] { OpenOptions(); });
    ActUsunPompe = action(QStringLiteral("Usuń pompę"), QString(), [this] {
        auto* station = qobject_cast<TSiecZbPompow*>(selected_.data());
        // Gives -1 when no pump is current. The list's rows must follow the station's pump order,
        // as the row is passed on as the pump's index.
        const int i = StationPage->Pompy->indexOfTopLevelItem(StationPage->Pompy->currentItem());
        if (station && i >= 0) {
            station->DeletePump(i);
            RefreshView();
        }
    });

    TrybBtn = new QToolButton(this);
    TrybBtn->setPopupMode(QToolButton::InstantPopup);
    TrybBtn->setText(QStringLiteral("Dane"));
    TrybBtn->setToolTip(QStringLiteral("Tryb wyświetlania"));
    auto* modes = new QMenu(TrybBtn);
    const QStringList modeNames{QStringLiteral("Dane"), QStringLiteral("Przepływ"), QStringLiteral("Rzędna"),
                                QStringLiteral("Ciśnienie")};
    // The position in the list is the mode itself, and SetResultMode finds the button's text by it
    // in ModeActions. Mode 0 must stay the plain data, as EnableActions falls back to it.
    for (int m = 0; m < modeNames.size(); ++m)
        ModeActions << modes->addAction(modeNames[m], this, [this, m] { SetResultMode(m); });
    TrybBtn->setMenu(modes);

    TabeleBtn = new QToolButton(this);
    TabeleBtn->setPopupMode(QToolButton::InstantPopup);
    TabeleBtn->setText(QStringLiteral("Tabele"));
    auto* tables = new QMenu(TabeleBtn);
    const QStringList tableNames{QStringLiteral("Pompownie"), QStringLiteral("Rury"), QStringLiteral("Węzły")};
    // The names stand in the order of TSiecZbGridForm::TKind; t is captured by value, so each
    // entry keeps its own number.
    for (int t = 0; t < tableNames.size(); ++t)
        tables->addAction(tableNames[t], this, [this, t] { OpenTable(t); });
    TabeleBtn->setMenu(tables);
}

void TSiecZbMainForm::CreateLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QToolBar(this);
    view->addActions({ActZaznacz, ActPowieksz, ActPrzesun, ActPomniejsz, ActDopasuj});
    view->addSeparator();
    view->addWidget(TrybBtn);
    view->addWidget(TabeleBtn);
    auto* edit = new QToolBar(this);
    edit->addActions({ActWezel, ActPrzepompownia, ActUsun});
    edit->addSeparator();
    edit->addActions({ActOblicz, ActCharakterystyka, ActLinieCisnien, ActRaport});
    edit->addSeparator();
    edit->addActions({ActZapiszObraz, ActOpcje});
    // Two rows: side by side the bars need more than the window's width and
    // the last buttons went behind the overflow arrow.
    layout->addWidget(view);
    layout->addWidget(edit);

    auto* splitter = new QSplitter(this);
    auto* area = new QWidget(splitter);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    Plan = new TSiecZbPlanView(area);
    HScroll = new QScrollBar(Qt::Horizontal, area);
    VScroll = new QScrollBar(Qt::Vertical, area);
    grid->addWidget(Plan, 0, 0);
    grid->addWidget(VScroll, 0, 1);
    grid->addWidget(HScroll, 1, 0);
    splitter->addWidget(area);

    auto* panel = new QGroupBox(QStringLiteral("Właściwości"), splitter);
    auto* side = new QVBoxLayout(panel);
    ElementCombo = new QComboBox(panel);
    side->addWidget(ElementCombo);
    Pages = new QStackedWidget(panel);
    PlanPage = new TSiecZbPlanPage(Pages);
    NodePage = new TSiecZbNodePage(Pages);
    StationPage = new TSiecZbStationPage(Pages);
    PipePage = new TSiecZbPipePage(Pages);
    // The casts give the list one common type, which a braced list of different page classes
    // lacks.
    for (QWidget* page : {static_cast<QWidget*>(PlanPage), static_cast<QWidget*>(NodePage),
                          static_cast<QWidget*>(StationPage), static_cast<QWidget*>(PipePage)})
        Pages->addWidget(page);
    side->addWidget(Pages, 1);
    auto* status = new QHBoxLayout;
    StatusX = new QLabel(QStringLiteral("X = "), panel);
    StatusY = new QLabel(QStringLiteral("Y ="), panel);
    StatusName = new QLabel(QStringLiteral("Plan"), panel);
    for (QLabel* l : {StatusX, StatusY, StatusName}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        status->addWidget(l, 1);
    }
    side->addLayout(status);
    // The network's element names, never translated.
    MarkTaskValue(ElementCombo);
    MarkTaskValue(StatusName);
    splitter->addWidget(panel);
    // Only the plan has a stretch factor, so width gained by the window goes to it and not to the
    // properties.
    splitter->setStretchFactor(0, 1);
    splitter->setSizes({800, 380});
    layout->addWidget(splitter, 1);

    Plan->PaintPlan = [this](QPainter& p) { PaintPlan(p); };
    Plan->PaintOverlay = [this](QPainter& p) { PaintOverlay(p); };
    Plan->OnPress = [this](QMouseEvent* e) { MousePress(e); };
    Plan->OnMove = [this](QMouseEvent* e) { MouseMove(e); };
    Plan->OnRelease = [this](QMouseEvent* e) { MouseRelease(e); };
    Plan->OnDoubleClick = [this](QMouseEvent* e) { MouseDoubleClick(e); };
    Plan->OnWheel = [this](QWheelEvent* e) { Wheel(e); };
    Plan->OnResize = [this] { AreaResized(); };
    // Ctrl+Break can arrive as Key_Cancel or as Pause with Ctrl held; both, like Escape, call off
    // the mouse action.
    Plan->OnKey = [this](QKeyEvent* e) {
        if (e->key() == Qt::Key_Cancel || (e->key() == Qt::Key_Pause && e->modifiers() & Qt::ControlModifier)
            || e->key() == Qt::Key_Escape)
            CancelMouse();
    };
    connect(HScroll, &QScrollBar::valueChanged, this, [this] { Scrolled(); });
    connect(VScroll, &QScrollBar::valueChanged, this, [this] { Scrolled(); });
    // The activated signal comes from the user's choice alone, so refilling the list in
    // FillElementCombo does not select anything. The lookup goes by name and relies on names being
    // unique.
    connect(ElementCombo, &QComboBox::activated, this, [this](int i) {
        SelectElement(task_->FindByName(ElementCombo->itemText(i)));
    });
    // With this policy the widget's own actions form its context menu, so adding ActUsunPompe is
    // enough.
    StationPage->Pompy->setContextMenuPolicy(Qt::ActionsContextMenu);
    StationPage->Pompy->addAction(ActUsunPompe);
}

void TSiecZbMainForm::BindPages()
{
    const auto changed = [this] { RefreshView(); };
    PlanPage->OnChanged = changed;
    // A change of the plan can alter its extent, so the scroll bars are set before the view is
    // refreshed.
    PlanPage->OnPlanChanged = [this] {
        UpdateScrollBars();
        RefreshView();
    };
    connect(PlanPage->OpcjeBtn, &QPushButton::clicked, this, [this] { OpenOptions(); });
    NodePage->OnChanged = changed;
    StationPage->OnChanged = changed;
    PipePage->OnChanged = changed;
    PipePage->OnOpory = [this] { OpenOpory(); };
    StationPage->OnOpenPump = [this](TPompa* pump) {
        // The card goes with the station's pump.
        if (QWidget* card = pump ? CreatePumpForm(pump, pump, 1) : nullptr)
            ShowBeside(this, card);
    };
}

// ---- task ----

void TSiecZbMainForm::SetZadanie(TZadanie* task)
{
    // Null for no task or one of another class. The callbacks are then not set, and RefreshView
    // stops after the base form's part.
    task_ = qobject_cast<TSiecZbZad*>(task);
    if (task_) {
        task_->OnMessage = [this](const QString& text) { ShowMessage(text); };
        // States shown while a calculation runs, at most every 100 ms.
        task_->OnRedraw = [this](TSiecZbElemAbstr*) {
            // Static, so the interval is shared by all windows of this class. The first call
            // always draws; after that, calls at 50 and 120 ms from it give one redraw, at 120.
            static QElapsedTimer last;
            if (!last.isValid() || last.elapsed() > 100) {
                last.restart();
                Plan->InvalidatePlan();
                // Repaint draws at once; update would wait for the event loop, which a running
                // calculation holds up.
                Plan->repaint();
            }
        };
        if (!task_->MapaError().isEmpty())
            ShowMessage(task_->MapaError());
    }
    TZadForm::SetZadanie(task);
    FitPlan();
}

// To be called after any change to the network; it rebuilds all that is shown from the task and
// keeps the selection.
void TSiecZbMainForm::RefreshView()
{
    TZadForm::RefreshView();
    if (!task_)
        return;
    // A copy, because replace would otherwise use up the "%s" in TytulSzablon.
    QString title = TytulSzablon;
    setWindowTitle(title.replace(QLatin1String("%s"), ProjectName(task_)));
    RefreshSelection();
    // Open tables show what the network holds after every change.
    for (const QPointer<TSiecZbGridForm>& table : tables_)
        if (table)
            table->RefreshView();
}

void TSiecZbMainForm::RefreshSelection()
{
    BeginUpdate();
    // The casts below choose the page by the element's class. With nothing selected, or after the
    // selected element was freed, each gives null and the plan's page is shown.
    TSiecZbElemAbstr* sel = selected_;
    StatusName->setText(sel ? sel->Nazwa() : QStringLiteral("Plan"));
    if (auto* node = qobject_cast<TSiecZbWezel*>(sel)) {
        NodePage->Fill(node);
        Pages->setCurrentIndex(PageNode);
    } else if (auto* station = qobject_cast<TSiecZbPompow*>(sel)) {
        StationPage->Fill(station);
        Pages->setCurrentIndex(PageStation);
    } else if (auto* pipe = qobject_cast<TSiecZbRura*>(sel)) {
        PipePage->Fill(pipe);
        Pages->setCurrentIndex(PagePipe);
    } else {
        PlanPage->Fill(task_);
        Pages->setCurrentIndex(PagePlan);
    }
    FillElementCombo();
    EndUpdate();
    // Comes after the page is filled and may itself change the result mode, so the plan is
    // repainted last.
    EnableActions();
    RepaintPlan();
}

void TSiecZbMainForm::FillElementCombo()
{
    // Rebuilt whole, since names and the number of elements may have changed. The items follow the
    // task's element order, which lets IndexOfName serve as the list's index; -1 leaves no item
    // chosen.
    ElementCombo->clear();
    for (int i = 0; i < task_->GetElementCount(); ++i)
        ElementCombo->addItem(task_->GetElement(i)->Nazwa());
    ElementCombo->setCurrentIndex(selected_ ? task_->IndexOfName(selected_->Nazwa()) : -1);
}

void TSiecZbMainForm::EnableActions()
{
    TSiecZbElemAbstr* sel = selected_;
    // With nothing selected the root stands in, so its characteristic can be opened from the bare
    // plan. The task must therefore have a root, as Stan is read without a test.
    TSiecZbElemAbstr* shown = sel ? sel : task_->Root();
    const bool adding = ActWezel->isChecked();
    const int stan = shown->Stan;
    ActCharakterystyka->setEnabled(shown->CharData() && shown->CharData()->IsSumValid()
                                   && (stan == szeOblChar || stan == szeRozpPPr || stan == szeOblPPr));
    const bool results = task_->HasResults();
    ActRaport->setEnabled(results);
    TrybBtn->setEnabled(results);
    // The test of the mode spares a repaint on every refresh. SetResultMode does not call back
    // here, so there is no loop.
    if (!results && task_->ResultMode() != 0)
        SetResultMode(0); // the map's results went with the data they were of
    if (!results)
        reportPages_.reset(); // and an open preview of them closes
    auto* node = qobject_cast<TSiecZbWezel*>(sel);
    // The root cannot be deleted, nor any node while nodes are being added. For a pipe or a
    // station node is null, so both tests pass and deleting is allowed.
    ActUsun->setEnabled(sel && !(node && node->IsRoot()) && !(node && adding));
    ActWezel->setEnabled(node && !node->IsStationNode());
    // A station can be placed only at a node nothing flows into, and not in the middle of adding
    // nodes.
    ActPrzepompownia->setEnabled(node && node->InflowCount() == 0 && !adding);
    ActLinieCisnien->setEnabled(qobject_cast<TSiecZbPompow*>(sel) && sel->Stan == szeOblPPr);
    // Disabling an action does not uncheck it; the adding mode would stay on with no way to switch
    // it off.
    if (!ActWezel->isEnabled())
        ActWezel->setChecked(false);
}

void TSiecZbMainForm::SelectElement(TSiecZbElemAbstr* elem)
{
    if (elem != selected_) {
        // Must run before selected_ changes: losing focus commits the typed value while the page
        // still shows the old element, so the value reaches the right one.
        if (QWidget* focus = focusWidget(); focus && isAncestorOf(focus))
            focus->clearFocus(); // commits a typed value
        StationPage->Pompy->Fill(nullptr);
        // The guarded pointer may have gone null if the element was freed meanwhile.
        if (selected_)
            selected_->Selected = false;
        selected_ = elem;
        if (elem)
            elem->Selected = true;
    }
    // Done even when the selection is unchanged, so that every open table agrees with it; each
    // table decides by kind whether to take the element.
    for (const QPointer<TSiecZbGridForm>& table : tables_)
        if (table)
            table->SelectElement(elem);
    RefreshSelection();
}

void TSiecZbMainForm::DeleteSelected()
{
    // Copied first, because SelectElement(nullptr) empties selected_ before the element is
    // deleted.
    TSiecZbElemAbstr* sel = selected_;
    if (!sel || sel == task_->Root())
        return;
    // Deselected while it still exists: this commits a pending edit and takes the page and the
    // tables off the element before it is freed.
    SelectElement(nullptr);
    task_->DeleteElement(sel);
    RefreshView();
}

void TSiecZbMainForm::Calculate()
{
    task_->Calculate();
    // Before the message, which by default is a modal box: the user then sees the new results
    // behind it.
    RefreshView();
    if (const QString why = task_->NoFlowReason(); !why.isEmpty())
        ShowMessage(why);
}

void TSiecZbMainForm::SetResultMode(int mode)
{
    task_->SetResultMode(mode);
    // The mode must be a valid index into ModeActions, 0 to 3; beyond that value gives null and
    // the text could not be read.
    TrybBtn->setText(ModeActions.value(mode)->text());
    RepaintPlan();
}

void TSiecZbMainForm::Save(bool askName)
{
    try {
        // A task without a file name goes to the dialog even on a plain save.
        if (!askName && !task_->FileName().isEmpty()) {
            task_->Save();
        } else {
            // The task windows' "Zapisz jako", in the folder of the task's
            // file with its name.
            if (!task_->FileName().isEmpty())
                SaveZadDialog->selectFile(task_->FileName());
            // False means nothing was saved, so the view is left alone. A save that throws is
            // reported and the view is still refreshed.
            if (!SaveByDialog())
                return;
        }
    } catch (const Exception& e) {
        ShowMessage(e.Message());
    }
    RefreshView();
}

void TSiecZbMainForm::OpenOpory()
{
    auto* pipe = qobject_cast<TSiecZbRura*>(selected_.data());
    if (!pipe)
        return;
    TKopZad* kop = pipe->Kop();
    kop->BeginUpdate();
    // Null when the form is missing or of another class; nothing is opened then.
    auto* form = qobject_cast<TZadForm*>(kop->GetForm());
    kop->EndUpdate();
    if (!form)
        return;
    // Closing the window frees it, so no pointer to it is kept here.
    form->SetDefaultCloseAction(TVuxForm::caFree);
    form->RefreshView();
    form->show();
    // Brings the window to the front, as show alone does not raise one that is already visible.
    form->raise();
}
