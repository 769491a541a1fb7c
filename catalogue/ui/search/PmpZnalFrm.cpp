/*
 * Shows the progress and the results of a pump search held by a TZadSzukPomp task, which owns the
 * data; the window only reads it. RefreshView is the centre: it resets the grid model, restores
 * the current row, fits the columns and lets ShowStateOf set the gauges, buttons and timer for the
 * task's state. While a search runs, AktualTimer calls RefreshView again and again. The grid's
 * model gets its cells from the window by GetCellText, and sorting, pump cards and dragging all
 * start from a grid row that GetPompa turns into a pump.
 */
#include "search/PmpZnalFrm.h"

#include "card/FormPompy.h"
#include "CustomPmpCharViewer.h"
#include "DbgEx.h"
#include "FlowUnits.h"
#include "makers/Producent.h"
#include "pump/Pompa.h"
#include "PompaDragObject.h"
#include "PumpFormRegistry.h"
#include "search/MdiSibling.h"
#include "search/SortArrowHeader.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDrag>
#include <QFrame>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QColor kPanelColour(0x24, 0x99, 0xB4);   // $00B49924
constexpr int kRowHeight = 20;
constexpr int kPanelHeight = 113;

} // namespace

// The grid's rows: the header, then one row per pump (an empty one when
// there is none); cells come from the window's GetCellText.
class TPompyZnalezModel : public QAbstractTableModel {
public:
    explicit TPompyZnalezModel(TPompyZnalezFrm* form) : QAbstractTableModel(form), form_(form) {}

    int rowCount(const QModelIndex& parent) const override
    {
        // The table is flat: only the invisible root has rows.
        if (parent.isValid())
            return 0;
        TZadSzukPomp* task = form_->GetZadSzukPomp();
        // With no pumps the one row left has no pump behind it: GetPompa(0) gives null, so opening
        // a card or dragging from it does nothing.
        return qMax(task ? task->GetPompaCount() : 0, 1);
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : headers.size(); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // The view asks for many roles per cell; the others leave before the cell text is worked
        // out.
        if (role != Qt::DisplayRole && role != Qt::TextAlignmentRole)
            return {};
        Qt::Alignment alignment = Qt::AlignLeft;
        bool valid = false;
        QString text;
        form_->GetCellText(index.column(), index.row(), alignment, valid, text);
        if (!valid)
            return {};
        if (role == Qt::DisplayRole)
            return text;
        return QVariant::fromValue(alignment | Qt::AlignVCenter);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < headers.size())
            return headers.at(section);
        return {};
    }
    // A reset makes the view drop its current index and selection, so a caller that wants to keep
    // the row has to read it beforehand, as RefreshView does.
    void Reset()
    {
        beginResetModel();
        endResetModel();
    }

    // Its size is the column count; SetHeaders fills it and resets the model afterwards.
    QStringList headers;

private:
    TPompyZnalezFrm* form_;
};

TPompyZnalezFrm::TPompyZnalezFrm(QWidget* parent) : TZadForm(parent), model_(new TPompyZnalezModel(this))
{
    setObjectName(QStringLiteral("PompyZnalezFrm"));
    setWindowTitle(QStringLiteral("Pompy Znalezione"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CreateProgressPanel();
    CreateGrid();
    PowodLab = new QLabel(this);
    PowodLab->setObjectName(QStringLiteral("PowodLab"));
    PowodLab->setWordWrap(true);
    PowodLab->setMargin(4);
    PowodLab->hide();
    EarlierDataLab = new QLabel(
        QStringLiteral("Lista wyszukana dla wcześniejszych danych – „Szukaj” znajdzie pompy dla obecnych"), this);
    EarlierDataLab->setObjectName(QStringLiteral("EarlierDataLab"));
    EarlierDataLab->setWordWrap(true);
    EarlierDataLab->setMargin(4);
    EarlierDataLab->hide();
    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    layout->addWidget(ProgressPanel);
    layout->addWidget(Grid, 1);
    layout->addWidget(EarlierDataLab);
    layout->addWidget(PowodLab);
    layout->addWidget(StatusBar);
    // The window shown (or brought forward) puts the focus in its list: its
    // frame gives the focus to a window that takes it.
    setFocusProxy(Grid);
    setFocusPolicy(Qt::StrongFocus);
    AktualTimer = new QTimer(this);
    // One look at the task per second; ShowStateOf starts the timer when a search runs.
    AktualTimer->setInterval(1000);
    connect(AktualTimer, &QTimer::timeout, this, &TPompyZnalezFrm::AktualTimerTimer);
    resize(870, 400);
    // Has to come last: it sets up the columns and reads a width from Grid, which must exist by
    // then.
    FormCreate();
}

TPompyZnalezFrm* TPompyZnalezFrm::CreateNoMDI(QWidget* parent)
{
    auto* form = new TPompyZnalezFrm(parent);
    // Its own window, kept above the window that owns it, as an owned form
    // is: a plain top-level one fell behind the main window. Not a tool
    // window, which stays above every window opened after it.
    form->setWindowFlags(Qt::Window);
    form->hide();
    return form;
}

TPompyZnalezFrm* TPompyZnalezFrm::CreateInPanel(QWidget* panel)
{
    TPompyZnalezFrm* form = CreateNoMDI(panel);
    EmbedInPanel(form, panel);
    return form;
}

void TPompyZnalezFrm::EmbedInPanel(TPompyZnalezFrm* form, QWidget* panel)
{
    form->setWindowTitle(QString());
    // Takes back the window flag set by CreateNoMDI, so that the form becomes a plain child the
    // layout can place. Changing the flags hides a widget, hence the show() at the end.
    form->setWindowFlags(Qt::Widget);
    // A widget can have only one layout, so one the panel already has is used again.
    auto* layout = panel->layout() ? panel->layout() : new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    form->show();
}

void TPompyZnalezFrm::CreateProgressPanel()
{
    ProgressPanel = new QFrame(this);
    ProgressPanel->setObjectName(QStringLiteral("ProgressPanel"));
    ProgressPanel->setFixedHeight(kPanelHeight);
    // Without this the child frame would not paint the palette's window colour.
    ProgressPanel->setAutoFillBackground(true);
    QPalette pal = ProgressPanel->palette();
    pal.setColor(QPalette::Window, kPanelColour);
    ProgressPanel->setPalette(pal);
    auto* grid = new QGridLayout(ProgressPanel);
    progressLayout_ = grid;
    ProgressLab = new QLabel(QStringLiteral("Postęp"), ProgressPanel);
    ProdLab = new QLabel(QStringLiteral("Producent"), ProgressPanel);
    TotalProgressG = new QProgressBar(ProgressPanel);
    ProdProgressG = new QProgressBar(ProgressPanel);
    for (QProgressBar* g : {TotalProgressG, ProdProgressG}) {
        g->setTextVisible(false);
        // A starting range only; ShowStateOf and ShowMaker set the real row counts.
        g->setRange(0, 100);
        g->setValue(0);
        QPalette gp = g->palette();
        gp.setColor(QPalette::Highlight, Qt::darkBlue);   // navy
        g->setPalette(gp);
    }
    Label1 = new QLabel(QStringLiteral("Liczba pomp znalezionych"), ProgressPanel);
    LiczZnalEdit = new QLineEdit(QStringLiteral("0"), ProgressPanel);
    LiczZnalEdit->setReadOnly(true);
    LiczZnalEdit->setMaximumWidth(80);
    PrzerwijBtn = new QPushButton(QStringLiteral("Zakończ"), ProgressPanel);
    PrzerwijBtn->setObjectName(QStringLiteral("PrzerwijBtn"));
    PrzerwijBtn->setToolTip(QStringLiteral("Zakończ wyszukiwanie pomp"));
    connect(PrzerwijBtn, &QPushButton::clicked, this, &TPompyZnalezFrm::PrzerwijBtnClick);
    grid->addWidget(ProgressLab, 0, 0);
    grid->addWidget(TotalProgressG, 0, 1, 1, 3);
    grid->addWidget(ProdLab, 1, 0);
    grid->addWidget(ProdProgressG, 1, 1, 1, 3);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(LiczZnalEdit, 2, 1);
    grid->addWidget(PrzerwijBtn, 2, 3);
    // The empty column takes the spare width, which keeps the button at the right edge.
    grid->setColumnStretch(2, 1);
}

void TPompyZnalezFrm::CreateGrid()
{
    Grid = new QTableView(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setHorizontalHeader(new TSortArrowHeader(Grid));
    Grid->setModel(model_);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->verticalHeader()->hide();
    Grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    Grid->horizontalHeader()->setSectionsClickable(true);
    Grid->horizontalHeader()->setHighlightSections(false);
    // Columns are hidden here by giving them width 0, so no minimum stands in the way.
    Grid->horizontalHeader()->setMinimumSectionSize(0);
    Grid->setDragEnabled(false);
    // Tab leaves the list for the buttons; the arrows walk its rows.
    Grid->setTabKeyNavigation(false);
    connect(Grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, &TPompyZnalezFrm::SortByColumn);
    connect(Grid, &QTableView::doubleClicked, this, [this] { ShowCurrentPompa(); });
    // The list entered by Tab stands on a row: that row is selected, as a
    // click would select it, so the buttons act on the row the user sees.
    connect(Grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid() && !Grid->selectionModel()->hasSelection())
            Grid->selectRow(current.row());
    });
    // Keys reach the grid itself and mouse events its viewport, so the filter is needed on both.
    Grid->installEventFilter(this);
    Grid->viewport()->installEventFilter(this);
}

QPushButton* TPompyZnalezFrm::AddListButton(const QString& caption)
{
    auto* button = new QPushButton(caption, ProgressPanel);
    // Lets Enter press the focused button, which outside a dialog only the space bar does by
    // default. The caller has to place the button in a layout.
    button->setAutoDefault(true);
    return button;
}

void TPompyZnalezFrm::FormCreate()
{
    TZadForm::FormCreate();
    // The columns have to be set up before the loop, which stores one sort direction for each of
    // them.
    SetupColumns();
    SortDescending.clear();
    for (int i = 0; i < ColumnCount(); ++i)
        SortDescending << IsDescendingByDefault(GetColumnKey(i));
    // Kept so that UpdateScoreColumn can bring the column back after hiding it.
    scoreColWidth_ = Grid->columnWidth(FindColumn(QStringLiteral("WDOBR")));
}

void TPompyZnalezFrm::SetHeaders(const QStringList& headers)
{
    model_->headers = headers;
    model_->Reset();
    // New titles may be longer, so shown columns are widened to fit them; columns of width 0 stay
    // hidden.
    for (int col = 0; col < int(headers.size()); ++col)
        if (Grid->columnWidth(col) > 0)
            SetColumnWidth(col, Grid->columnWidth(col));
}

void TPompyZnalezFrm::SetColumnWidth(int col, int width)
{
    // A shown column is at least as wide as its title.
    Grid->setColumnWidth(col, width > 0 ? std::max(width, HeaderTitleWidth(Grid->horizontalHeader(), col)) : 0);
}

// Null when there is no task or when it is of another kind, so callers have to check.
TZadSzukPomp* TPompyZnalezFrm::GetZadSzukPomp() const { return qobject_cast<TZadSzukPomp*>(Zadanie()); }

TPompa* TPompyZnalezFrm::GetPompa(int index) const
{
    TZadSzukPomp* task = GetZadSzukPomp();
    // Any index outside the list gives null, including the -1 that CurrentRow returns when no row
    // is current.
    return task && index >= 0 && index < task->GetPompaCount() ? task->GetPompa(index) : nullptr;
}

// ---- refresh and progress ----

void TPompyZnalezFrm::RefreshView()
{
    TZadForm::RefreshView();
    TZadSzukPomp* task = GetZadSzukPomp();
    const int count = task ? task->GetPompaCount() : 0;
    LiczZnalEdit->setText(QString::number(count));
    EarlierDataLab->setVisible(task && task->ListOfEarlierData());
    // A refresh keeps the row the user stands on; at first it is the
    // chosen pump's.
    int row = CurrentRow();
    // This may reset the model as well, so the current row is read before it and not just before
    // the reset below.
    FollowFlowUnit();
    model_->Reset();
    if (!task)
        return;
    if (row < 0)
        row = task->GetNumerWybranejPompy();
    // A row past the end of a list that has become shorter is not restored.
    if (row >= 0 && row < count)
        Grid->setCurrentIndex(model_->index(row, 0));
    UpdateScoreColumn(task);
    FitRowNumbers(count);
    ShowStateOf(task);
    Grid->horizontalHeader()->setSortIndicatorShown(SortColumn >= 0);
    if (SortColumn >= 0) {
        Grid->horizontalHeader()->setSortIndicator(
            SortColumn, SortDescending.value(SortColumn) ? Qt::DescendingOrder : Qt::AscendingOrder);
        SetColumnWidth(SortColumn, Grid->columnWidth(SortColumn)); // room for the arrow
    }
    FollowOpenCards(task);
}

void TPompyZnalezFrm::FollowOpenCards(TZadSzukPomp* task)
{
    QList<TPompa*> pumps = task->PumpList.Pumps();
    // Cards closed since the last refresh have turned null here and must go before the loop uses
    // them.
    cards_.removeAll(nullptr);
    for (const QPointer<TFormPompy>& card : std::as_const(cards_))
        if (TPompa* pump = card->Pompa(); pump && !pumps.contains(pump)) {
            // An open card may show a pump that the list no longer holds. Its work point is
            // dropped, and the pump joins the others so that its card is told too.
            pump->ForgetWorkPoint();
            pumps << pump;
        }
    TFormPompy::DutyPointChanged(pumps);
}

// The flow columns' titles name the unit their values are shown in; the
// widths the user gave (and hidden columns) stay.
void TPompyZnalezFrm::FollowFlowUnit()
{
    if (headerFlowUnit_ == GetFlowUnitLabel())
        return;
    QList<int> widths;
    // Widths are read before SetupColumns and put back after it, so the widths it sets itself do
    // not last; a width of 0 goes back as 0.
    for (int col = 0; col < ColumnCount(); ++col)
        widths << Grid->columnWidth(col);
    SetupColumns();
    for (int col = 0; col < ColumnCount(); ++col)
        SetColumnWidth(col, widths.at(col));
}

// A list kept in the order found has no score to show.
void TPompyZnalezFrm::UpdateScoreColumn(TZadSzukPomp* task)
{
    const int col = FindColumn(QStringLiteral("WDOBR"));
    const int width = Grid->columnWidth(col);
    if (!task->KeepSorted()) {
        // A column already hidden must not overwrite the stored width. From a width of 60 the
        // first call stores 60 and sets 0, later calls store nothing, and a sorted list gets 60
        // back.
        if (width > 1)
            scoreColWidth_ = width;
        Grid->setColumnWidth(col, 0);
    } else if (width == 0) {
        // Reached only for a hidden column, so a width the user has set is left alone.
        Grid->setColumnWidth(col, scoreColWidth_);
    }
}

// The row-number column widens to the last row's number, so that rows 10
// and above show theirs too, in bold as the chosen pump's row has it.
void TPompyZnalezFrm::FitRowNumbers(int count)
{
    const int col = FindColumn(QStringLiteral("LP"));
    const int margin = Grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, Grid) + 1;
    QFont bold = Grid->font();
    bold.setBold(true);
    // With a bold number 24 pixels wide and a margin of 3 this gives 24 + 6 + 2 = 32: a column of
    // 20 grows to 32, one of 40 stays, and a hidden one is not touched.
    const int wanted = QFontMetrics(bold).horizontalAdvance(QString::number(qMax(count, 1))) + 2 * margin + 2;
    if (Grid->columnWidth(col) > 0 && Grid->columnWidth(col) < wanted)
        Grid->setColumnWidth(col, wanted);
}

void TPompyZnalezFrm::ShowStateOf(TZadSzukPomp* task)
{
    switch (task->State) {
    case zspsPrzygotowania:
        StatusBar->showMessage(QStringLiteral("Przygotowania do wyszukiwania"));
        PowodLab->hide();
        // A new search starts here, so an earlier abort must not keep ShowEnd from filling the
        // gauges.
        aborted_ = false;
        // The maximum is at least 1 because a QProgressBar with the range 0 to 0 shows a busy
        // animation instead of a value.
        TotalProgressG->setRange(0, qMax(task->TotalRows, 1));
        TotalProgressG->setValue(0);
        ShownProducentIndex = 0;
        // A task that keeps its list sorted does so by score, best first; the header arrow is made
        // to agree.
        if (task->KeepSorted()) {
            SortColumn = FindColumn(QStringLiteral("WDOBR"));
            SortDescending[SortColumn] = true;
        }
        if (task->GetSearchProducentCount() > 0)
            ShowMaker(task, 0);
        break;
    case zspsSzukanie:
        StatusBar->showMessage(QStringLiteral("Wyszukiwanie pomp"));
        // Starting a running timer begins its interval anew, so the next tick comes a full second
        // after this refresh.
        AktualTimer->start();
        PrzerwijBtn->setEnabled(true);
        break;
    case zspsPauza:
        StatusBar->showMessage(QStringLiteral("Pauza"));
        PrzerwijBtn->setEnabled(true);
        break;
    case zspsWyniki:
        ShowEnd(task);
        PrzerwijBtn->setEnabled(false);
        break;
    default:
        break;
    }
}

// A search that found nothing says why, in lines as wide as the window, so
// that a narrow panel shows the whole answer too.
void TPompyZnalezFrm::ShowEnd(TZadSzukPomp* task)
{
    StatusBar->showMessage(QStringLiteral("Wyszukiwanie zakończone"));
    // A search run to its end has gone through every row, also the rows a
    // maker's count holds that its table does not, and those done after the
    // timer's last look.
    if (!aborted_)
        for (QProgressBar* gauge : {TotalProgressG, ProdProgressG})
            gauge->setValue(gauge->maximum());
    // The reason is asked for only when the list is empty; otherwise the text is empty and the
    // label is hidden.
    const QString why = task->GetPompaCount() == 0 ? task->NoPumpsReason() : QString();
    PowodLab->setText(why);
    PowodLab->setVisible(!why.isEmpty());
}

void TPompyZnalezFrm::ShowMaker(TZadSzukPomp* task, int index)
{
    // The index has to be below GetSearchProducentCount; both callers check that first.
    TProducent* maker = task->GetSearchProducent(index);
    ProdProgressG->setRange(0, qMax(maker->PumpCount(), 1));
    ProdLab->setText(maker->GetIdent());
}

void TPompyZnalezFrm::AktualTimerTimer()
{
    TZadSzukPomp* task = GetZadSzukPomp();
    if (!task)
        return;
    if (ProgressPanel->isVisible()) {
        // QProgressBar ignores a value above its maximum, so without the limit the gauge would
        // stop short. With 1200 rows done and a maximum of 1000 it shows 1000.
        TotalProgressG->setValue(qMin(task->RowsDone, TotalProgressG->maximum()));
        // A change of maker sets a new range, so it is handled before the maker's gauge gets its
        // value. The index may have reached the count, when no maker is left to show.
        if (task->ProducentIndex != ShownProducentIndex && task->ProducentIndex < task->GetSearchProducentCount()) {
            ShownProducentIndex = task->ProducentIndex;
            ShowMaker(task, ShownProducentIndex);
        }
        ProdProgressG->setValue(qMin(task->ProducentRows, ProdProgressG->maximum()));
    }
    // Stopped before the refresh, not after it: the refresh shows the final state, and it can
    // start the timer again if the search has resumed.
    if (task->State != zspsSzukanie)
        AktualTimer->stop();
    RefreshView();
}

// ---- buttons ----

void TPompyZnalezFrm::PrzerwijBtnClick()
{
    if (TZadSzukPomp* task = GetZadSzukPomp()) {
        // Read before Abort, while the state still tells whether a search was under way. Ending
        // one in this way leaves the gauges where they stood.
        aborted_ = task->State == zspsSzukanie || task->State == zspsPauza;
        task->Abort();
    }
}

void TPompyZnalezFrm::PauzaBtnClick()
{
    // No refresh is needed: the timer's next tick shows the pause, and the timer stops once the
    // state is no longer searching.
    if (TZadSzukPomp* task = GetZadSzukPomp())
        task->Pause();
}

void TPompyZnalezFrm::DalejBtnClick()
{
    if (TZadSzukPomp* task = GetZadSzukPomp())
        task->Resume();
    // The timer may have stopped during the pause; this refresh starts it again when the state is
    // back to searching.
    RefreshView();
}

void TPompyZnalezFrm::SortujButtonClick()
{
    // A missing key gives -1, which SortByColumn turns away.
    const int col = int(keys_.indexOf(QStringLiteral("WDOBR"), 1));
    SortByColumn(col);
}

// ---- sorting ----

void TPompyZnalezFrm::SortByColumn(int col)
{
    if (col < 0 || col >= ColumnCount())
        return;
    // The first sort by a column uses its stored direction and a repeat turns it round: ascending,
    // descending, ascending. The direction is kept per column, so coming back from another column
    // uses the last one.
    if (col == SortColumn)
        SortDescending[col] = !SortDescending[col];
    const TPompaCompare compare = GetColumnCompare(col, SortDescending[col]);
    TZadSzukPomp* task = GetZadSzukPomp();
    // A column without a comparison leaves both the order and the arrow's column as they were.
    if (compare && task) {
        task->SortPompy(compare);
        SortColumn = col;
    }
    RefreshView();
}

// ---- cards and dragging ----

int TPompyZnalezFrm::CurrentRow() const { return Grid->currentIndex().isValid() ? Grid->currentIndex().row() : -1; }

void TPompyZnalezFrm::ShowCurrentPompa()
{
    TPompa* pump = GetPompa(CurrentRow());
    if (!pump)
        return;
    QWidget* card = CreatePumpForm(pump, this, 1);
    // Only pump cards are remembered, each once, so that FollowOpenCards can keep them in step
    // with the search.
    if (auto* form = qobject_cast<TFormPompy*>(card); form && !cards_.contains(form))
        cards_ << form;
    // Until a pump card is registered the pump's curves show in the viewer.
    if (!card) {
        auto* viewer = new TCustomPmpCharViewer;
        viewer->SetPompa(pump);
        card = viewer;
    }
    ShowBeside(this, card);
}

void TPompyZnalezFrm::GridMouseDown(const QPoint& p)
{
    const QModelIndex index = Grid->indexAt(p);
    // A press only arms the drag; it begins when the pointer has moved far enough, so a plain
    // click still just selects.
    dragArmed_ = AllowDrag && index.isValid() && GetPompa(index.row());
    dragStart_ = p;
}

void TPompyZnalezFrm::GridMouseMove(const QPoint& p, Qt::MouseButtons buttons)
{
    if (!(buttons & Qt::LeftButton)) {
        dragArmed_ = false;
        return;
    }
    if (!dragArmed_)
        return;
    const int threshold = QApplication::startDragDistance();
    // Each axis is measured by itself: with a threshold of 10 a move of 8 by 8 starts nothing,
    // while 10 by 0 does.
    if (qAbs(p.x() - dragStart_.x()) < threshold && qAbs(p.y() - dragStart_.y()) < threshold)
        return;
    // Disarmed first, so that further moves cannot start a second drag.
    dragArmed_ = false;
    BeginDragPompa();
}

void TPompyZnalezFrm::BeginDragPompa()
{
    // Dragging is true just for the duration of GridStartDrag.
    Dragging = true;
    GridStartDrag();
    Dragging = false;
}

void TPompyZnalezFrm::GridStartDrag()
{
    // The filter lets the press through to the grid, which has made the pressed row current by the
    // time the drag begins.
    TPompa* pump = GetPompa(CurrentRow());
    if (!pump)
        return;
    TPompaDragObject::DragPump(pump, Grid);
}

bool TPompyZnalezFrm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == Grid->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(e);
        // The event type is tested before mouse is read, because the cast above holds only for
        // mouse events.
        if (e->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
            GridMouseDown(mouse->position().toPoint());
        else if (e->type() == QEvent::MouseMove)
            GridMouseMove(mouse->position().toPoint(), mouse->buttons());
        else if (e->type() == QEvent::MouseButtonRelease || e->type() == QEvent::MouseButtonDblClick)
            dragArmed_ = false;
    } else if (watched == Grid && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)
            && Grid->currentIndex().isValid()) {
            // Enter or a space on a row does what a double click on it does.
            Q_EMIT Grid->doubleClicked(Grid->currentIndex());
            // The key ends here, so the grid does not act on it as well.
            return true;
        }
    }
    return TZadForm::eventFilter(watched, e);
}

// ---- closing ----

bool TPompyZnalezFrm::CloseQuery()
{
    TZadSzukPomp* task = GetZadSzukPomp();
    // Closing is refused only while the search is running; a paused or finished one does not hold
    // the window.
    return !(task && task->State == zspsSzukanie);
}

void TPompyZnalezFrm::FormClose(QObject* sender, TCloseAction& action)
{
    // The base class goes first, so that the action set below has the last word.
    TZadForm::FormClose(sender, action);
    // The window goes at once; a task whose window is another one stays.
    action = caFree;
}
