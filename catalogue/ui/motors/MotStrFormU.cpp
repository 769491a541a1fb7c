/*
 * Lets the user walk a maker's tree of motor types and see, for the chosen node, its pictures and
 * the motors that match it. SetProducent loads outline_, opens the picture tables, rebuilds the
 * tree widget and evaluates the selection, in that order, because the tree items refer to their
 * data by index into outline_. EvaluateSelection answers the tree's events: it picks the page,
 * runs the query and refreshes the pictures. RunQuery turns the path from root to node into
 * conditions on query_, which the grid and the motor database window share.
 */
#include "motors/MotStrFormU.h"

#include "MdiContents.h"
#include "DataSource.h"
#include "DbgEx.h"
#include "Exception.h"
#include "Field.h"
#include "makers/MotBaseInfo.h"
#include "makers/MotOLInfo.h"
#include "makers/Producent.h"
#include "motors/MotDBFormU.h"
#include "ObjView.h"
#include "Settings.h"
#include "Query.h"
#include "Table.h"
#include "TextTable.h"
#include "UpdateTextsMsg.h"
#include "Zx_DB.h"
#include "ZX_Ctrls.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Holds the item's index in outline_, counted from 1; an item without this data reads as 0, which
// SelectedInfo takes as no selection.
constexpr int kItemIndexRole = Qt::UserRole;

// Ends the wait cursor on every way out of the scope, including an exception thrown while the
// query opens.
struct TWaitScope {
    TWaitScope() { BeginWaitCursor(); }
    ~TWaitScope() { EndWaitCursor(); }
};

// Field names of a tree come from the maker's data: only plain names reach SQL.
bool IsPlainFieldName(const QString& name)
{
    // The anchors make the whole name count: M_PZN passes, while M-PZN, 1A and an empty name fail.
    // The check is needed because a column name is pasted into the statement, where a parameter
    // cannot stand for it.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

TObjectView* NewView(QWidget* parent, const char* name)
{
    auto* view = new TObjectView(parent);
    view->setObjectName(QLatin1String(name));
    return view;
}

} // namespace

TMotStructForm::TMotStructForm(QWidget* parent) : TVuxForm(parent)
{
    setWindowTitle(QStringLiteral("Struktura produkcji silników"));
    resize(760, 500);
    ProducentLab = new QLabel(QStringLiteral("Struktura silników"), this);
    ProducentLab->setObjectName(QStringLiteral("ProducentLab"));
    Outline1 = new QTreeWidget(this);
    Outline1->setObjectName(QStringLiteral("Outline1"));
    Outline1->setHeaderHidden(true);
    CancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    WyswButton = new QPushButton(QStringLiteral("Wyświetl"), this);
    WyswButton->setObjectName(QStringLiteral("WyswButton"));
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    RysSheet = new QWidget(PageControl);
    auto* splitter = new QSplitter(Qt::Vertical, RysSheet);
    // Having the splitter as parent is enough to place both views in it, in order of creation.
    ZdjView = NewView(splitter, "ZdjView");
    CharView = NewView(splitter, "CharView");
    (new QVBoxLayout(RysSheet))->addWidget(splitter);
    ListSheet = new QWidget(PageControl);
    DBGrid = new TDBGridEx(ListSheet);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(ListSheet))->addWidget(DBGrid);
    PageControl->addTab(RysSheet, QStringLiteral("Zdjęcia"));
    PageControl->addTab(ListSheet, QStringLiteral("Baza"));
    // The query and its source are created with components_ as owner, not as children of the form,
    // so they do not share the grid's lifetime; the destructor unhooks the grid for that reason.
    query_ = new TQuery(&components_);
    querySource_ = new TDataSource(&components_);
    querySource_->SetDataSet(query_);

    auto* left = new QVBoxLayout;
    left->addWidget(ProducentLab);
    left->addWidget(Outline1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(WyswButton);
    buttons->addWidget(CancelButton);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(PageControl, 2);

    connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
    connect(WyswButton, &QPushButton::clicked, this, [this] {
        // The list the button fills is shown with it.
        const QSignalBlocker block(PageControl);
        // With signals live, the page change would run the query through currentChanged and the
        // call below would run it again. The explicit call is still needed, since no signal comes
        // when the list page is already in front.
        PageControl->setCurrentWidget(ListSheet);
        RunQuery();
    });
    // A click on the item that is already current changes nothing in the tree's state, so
    // itemClicked covers it; currentItemChanged covers moves made with the keyboard.
    connect(Outline1, &QTreeWidget::itemClicked, this, [this] { EvaluateSelection(); });
    connect(Outline1, &QTreeWidget::currentItemChanged, this, [this] { EvaluateSelection(); });
    connect(Outline1, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // Only a leaf starts the list, because a double click on a parent expands or collapses it.
        // The click also works while the button is hidden, as long as it is enabled.
        if (item && item->childCount() == 0 && WyswButton->isEnabled())
            WyswButton->click();
    });
    connect(PageControl, &QTabWidget::currentChanged, this, [this] {
        if (PageControl->currentWidget() == ListSheet)
            RunQuery();
    });
    DBGrid->OnDblClick = [this](QObject*) { DBGridDblClick(); };
    // Cards open beside their list: the list comes with each selection.
    WyswButton->setVisible(!DockedPresentation());
    // Inside a constructor the virtual call reaches this class's version, not an override in a
    // derived class.
    UpdateTexts();
}

TMotStructForm::~TMotStructForm()
{
    // The database window has no parent and was given query_, so it goes first, while the query
    // still exists. The grid outlives components_, since child widgets are destroyed after the
    // members, and must let go of its source here.
    delete dbForm_;
    DBGrid->SetDataSource(nullptr);
}

TMotDBForm* TMotStructForm::DBForm() const { return dbForm_; }

void TMotStructForm::UpdateTexts()
{
    const QString cancel = GetLngText(DockedPresentation() ? 11 : 10), show = GetLngText(221), caption = GetLngText(220);
    // An empty translation leaves the caption set in the constructor.
    if (!cancel.isEmpty())
        CancelButton->setText(cancel);
    if (!show.isEmpty())
        WyswButton->setText(show);
    if (!caption.isEmpty())
        setWindowTitle(caption);
}

bool TMotStructForm::event(QEvent* e)
{
    if (HandleUpdateTexts(e, [this] { UpdateTexts(); }))
        return true;
    return TVuxForm::event(e);
}

void TMotStructForm::SetProducent(TProducent* producent)
{
    // The pointer is kept, not owned, so the maker must outlive its use here. Section is read only
    // during this call; a change to it shows after the next SetProducent.
    producent_ = producent;
    ident_ = producent ? producent->GetIdent().left(10) : QString();
    // A base info of another type gives nullptr, and then RunQuery lists nothing and no picture
    // tables are opened.
    info_ = producent ? dynamic_cast<TMotBaseInfo*>(producent->GetBaseInfo(QStringLiteral("MOTORS"))) : nullptr;
    outline_.Clear();
    if (info_ && Section != u"STRUCTURE") {
        outline_.SetFixedPitch(true);
        info_->BuildOutline(outline_, 0, 0, Section);
    } else if (producent) {
        producent->FillOutline(outline_, QStringLiteral("MOTORS"));
    }
    OpenPictureTables();
    ProducentLab->setText(producent ? producent->GetFullName() : QString());
    FillTree();
    // FillTree blocks the tree's signals, so the new state has to be evaluated by hand.
    EvaluateSelection();
}

void TMotStructForm::OpenPictureTables()
{
    // The former maker's tables are dropped first, so an early return cannot leave them in use.
    typTable_.reset();
    binTable_.reset();
    if (!info_)
        return;
    typTable_.reset(info_->OpenTable(QStringLiteral("T"), nullptr));
    if (!typTable_)
        return;
    binTable_.reset(info_->OpenTable(QStringLiteral("B"), nullptr));
    try {
        typTable_->Open();
        typTable_->SetIndexFieldNames(QStringLiteral("TYP_ID"));
        if (binTable_) {
            binTable_->Open();
            binTable_->SetIndexFieldNames(QStringLiteral("ID"));
        }
    } catch (const Exception&) {
        // A failure on one table drops both, because ShowPictures needs the pair.
        typTable_.reset();
        binTable_.reset();
    }
}

void TMotStructForm::FillTree()
{
    // Keeps clearing and filling from calling EvaluateSelection on a half-built tree.
    const QSignalBlocker block(Outline1);
    Outline1->clear();
    // Slot 0 stays unused so that indexes match outline_. A parent must come before its children:
    // an item 3 with Parent 1 hangs under items[1], already set by then.
    std::vector<QTreeWidgetItem*> items(size_t(outline_.ItemCount()) + 1, nullptr);
    for (int i = 1; i <= outline_.ItemCount(); ++i) {
        const TOutline::TItem& it = outline_.Items(i);
        auto* item = it.Parent == 0 ? new QTreeWidgetItem(Outline1) : new QTreeWidgetItem(items[size_t(it.Parent)]);
        item->setText(0, it.Text);
        item->setData(0, kItemIndexRole, i);
        items[size_t(i)] = item;
    }
    if (QTreeWidgetItem* first = Outline1->topLevelItem(0))
        first->setExpanded(true);
}

int TMotStructForm::SelectedIndex() const
{
    const QTreeWidgetItem* item = Outline1->currentItem();
    return item ? item->data(0, kItemIndexRole).toInt() : 0;
}

const TMotOLInfo* TMotStructForm::SelectedInfo() const
{
    const int index = SelectedIndex();
    if (index < 1 || index > outline_.ItemCount())
        return nullptr;
    return dynamic_cast<const TMotOLInfo*>(outline_.Items(index).Data.get());
}

void TMotStructForm::EvaluateSelection()
{
    try {
        const TMotOLInfo* node = SelectedInfo();
        // An empty outline leaves the button enabled, so the motors can be listed without a
        // condition.
        WyswButton->setEnabled(outline_.ItemCount() == 0 || (node && node->HasField));
        const QTreeWidgetItem* item = Outline1->currentItem();
        if (evaluateOnSelect_ && (ident_ == u"USER" || item)) {
            // For a maker other than USER, a parent node brings up the pictures and a leaf the
            // list; USER gets the list even with nothing selected.
            if (ident_ != u"USER" && item && item->childCount() > 0) {
                PageControl->setCurrentWidget(RysSheet);
            } else {
                const QSignalBlocker block(PageControl);
                PageControl->setCurrentWidget(ListSheet);
                RunQuery();
            }
        }
    } catch (const Exception&) {
        // A failed query costs the button, but the pictures below are still refreshed.
        WyswButton->setEnabled(false);
    }
    ShowPictures();
}

void TMotStructForm::RunQuery()
{
    if (!info_ || !producent_)
        return;
    TWaitScope wait;
    // Conditions from the top-most node down; values travel as parameters.
    QList<const TMotOLInfo*> path;
    // Climbs from the node to the root, whose Parent of 0 ends the loop. Nodes without a field or
    // with a name that is not plain add no condition.
    for (int index = SelectedIndex(); index >= 1 && index <= outline_.ItemCount(); index = outline_.Items(index).Parent)
        if (const auto* node = dynamic_cast<const TMotOLInfo*>(outline_.Items(index).Data.get());
            node && node->HasField && IsPlainFieldName(node->FldName))
            path.prepend(node);
    QStringList conditions;
    // Fields M_PZN and NAP on the path give "A.M_PZN = :P0" and "and A.NAP = :P1"; the loop below
    // fills P0 and P1 by the same numbering.
    for (int i = 0; i < path.size(); ++i)
        conditions << QStringLiteral("%1A.%2 = :P%3").arg(i == 0 ? QString() : QStringLiteral("and "), path[i]->FldName).arg(i);
    QString sql;
    info_->BuildSQLFromList(conditions, QStringLiteral("*"), sql);
    // The grid is detached while the query closes and changes its statement, and attached again
    // once the new rows are open.
    DBGrid->SetDataSource(nullptr);
    query_->Close();
    query_->SetDatabaseName(info_->GetBaseDir());
    query_->SetSQL(sql);
    for (int i = 0; i < path.size(); ++i)
        query_->ParamByName(QStringLiteral("P%1").arg(i))->SetValue(path[i]->Value);
    query_->Open();
    DBGrid->SetDataSource(querySource_);
    DBGrid->SetColumns({{QStringLiteral("NAZWA"), QStringLiteral("Nazwa"), 120},
                        {QStringLiteral("M_PZN"), QStringLiteral("P zn [kW]"), 70},
                        {QStringLiteral("M_NZN"), QStringLiteral("Obr zn [obr/min]"), 90},
                        {QStringLiteral("PRAD"), QStringLiteral("Prąd zn [A]"), 70},
                        {QStringLiteral("NAP"), QStringLiteral("U [V]"), 60},
                        {QStringLiteral("COSF"), QStringLiteral("cos(fi)"), 60}});
}

void TMotStructForm::ShowPictures()
{
    const TMotOLInfo* node = SelectedInfo();
    bool photo = false, chart = false;
    const auto show = [this](TObjectView* view, const QString& id) {
        if (id.isEmpty() || !GotoKeyValue(QStringLiteral("ID"), id, binTable_.get()))
            return false;
        LoadObjectViewFromTable(view, binTable_.get());
        return true;
    };
    if (node && typTable_ && binTable_) {
        try {
            // The node's own picture ids take precedence; the row of its type fills in just those
            // that are absent or not found.
            photo = show(ZdjView, node->Zdj);
            chart = show(CharView, node->Char);
            if (!node->Typ.isEmpty() && GotoKeyValue(QStringLiteral("TYP_ID"), node->Typ, typTable_.get())) {
                if (!photo)
                    photo = show(ZdjView, typTable_->FieldByName(QStringLiteral("ZDJECIE"))->AsString());
                if (!chart)
                    chart = show(CharView, typTable_->FieldByName(QStringLiteral("CHAR"))->AsString());
            }
        } catch (const Exception&) {
            // A damaged picture row leaves its view empty.
        }
    }
    if (!photo)
        ZdjView->Clear();
    if (!chart)
        CharView->Clear();
}

TMotDBForm* TMotStructForm::DBGridDblClick()
{
    if (!dbForm_) {
        dbForm_ = new TMotDBForm;
        if (QMdiSubWindow* sub = MdiSubWindow()) {
            QMdiSubWindow* frame = AddMdiChild(sub->mdiArea(), dbForm_);
            // The frame goes with the form. dbForm_ then turns null by itself, and the next double
            // click builds a new window.
            connect(dbForm_, &QObject::destroyed, frame, &QObject::deleteLater);
            frame->setGeometry(20, 20, 846, 552);
        }
    }
    // Given again on each call, because the maker may have changed since the window was built.
    dbForm_->SetProducent(producent_);
    dbForm_->SetQuery(query_);
    dbForm_->show();
    return dbForm_;
}
