/*
 * Builds the catalogue window and keeps its tree, pages and pump browser in step. SetProducent
 * fills the outline and the tree, opens the maker's tables and ends in EvaluateSelection, which
 * also runs whenever the current tree item changes. From there a node with children leads to the
 * picture page and a leaf to the docked browser. The browser's table is filtered by a predicate
 * that reads the selected node afresh for each row, so the table is reopened after a change of
 * node. Pictures are loaded once per selection, and only while their page is in front.
 */
#include "browser/StructForm.h"

#include "browser/StructAreas.h"
#include "browser/StructFilter.h"
#include "databases/DBPompy.h"
#include "DataSet.h"
#include "Diagram.h"
#include "DiagFunction.h"
#include "Field.h"
#include "FlowUnits.h"
#include "FormSaverU.h"
#include "makers/Producent.h"
#include "makers/PumpsBaseInfo.h"
#include "ObjView.h"
#include "SpecDrawData.h"
#include "OutlineTree.h"
#include "PompPrzeglForm.h"
#include "pump/PumpImages.h"
#include "Table.h"
#include "UpdateTextsMsg.h"
#include "XanDataMU.h"
#include "SysUtils.h"

#include <QApplication>
#include <QBuffer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSplitter>
#include <QShortcut>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// For the maker with this ident RowPasses lets every row through, and the browser is shown even
// with no node selected.
const QString kUser = QStringLiteral("USER");

// The icon type is one setting of the whole program.
TStructForm::TPmpIconType& SharedIconType()
{
    static TStructForm::TPmpIconType type = TStructForm::pitLarge;
    return type;
}

} // namespace

// Qt stacks override cursors, so nested waits, such as SetProducent calling EvaluateSelection
// calling FilterBrowser, each take back just their own. Being tied to scope, the cursor is also
// restored when an exception passes.
TStructForm::TWaitCursor::TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
TStructForm::TWaitCursor::~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }

TStructForm::TStructForm(QWidget* parent) : TVuxForm(parent), components_(std::make_unique<TComponent>())
{
    setObjectName(QStringLiteral("StructForm"));
    setWindowTitle(QStringLiteral("Przegląd produkcji pomp"));
    Splitter = new QSplitter(Qt::Horizontal, this);
    auto* left = new QWidget(Splitter);
    CreateLeftSide();
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(2, 2, 2, 2);
    auto* tools = new QHBoxLayout;
    tools->addWidget(tbtnRodzajIkon);
    tools->addWidget(ProducentLab, 1);
    leftLayout->addLayout(tools);
    leftLayout->addWidget(TreeView, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(WyswButton);
    buttons->addWidget(CancelButton);
    leftLayout->addLayout(buttons);
    // CreateLeftSide makes these as children of the window; here they move to the left pane that
    // lays them out.
    for (QWidget* w : {static_cast<QWidget*>(TreeView), static_cast<QWidget*>(tbtnRodzajIkon),
                       static_cast<QWidget*>(ProducentLab), static_cast<QWidget*>(WyswButton),
                       static_cast<QWidget*>(CancelButton)})
        w->setParent(left);
    CreatePages();
    Splitter->addWidget(left);
    Splitter->addWidget(PageControl);
    Splitter->setStretchFactor(1, 1);
    Splitter->setSizes({260, 540});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TStructForm::Timer1Timer);
    Timer1->start();

    // Set up after the controls, because the saved properties include the checked state of two
    // menu actions, which must exist when Load runs.
    saver_ = new TFormSaver(components_.get());
    saver_->SetParentSaver(TarslDataModule ? TarslDataModule->FormSaver : nullptr);
    saver_->SetProperties({QStringLiteral("IconType"), QStringLiteral("mnuDiagTylkoObwodki.Checked"),
                           QStringLiteral("mnuDiagPokazCharak.Checked")});
    saver_->SetComponent(this);
    saver_->Load();
    // Needed even when nothing was saved: the button is created reading "Duże", while the shared
    // type may have been changed by another window.
    ApplyIconType();
    resize(800, 520);
    UpdateTexts();
}

TStructForm::~TStructForm()
{
    // The saver saves on its own only for a component; this window is a widget.
    saver_->Save();
    // The order counts. Saving needs saver_, which belongs to components_, and the areas are
    // rebuilt from TypTable, which is opened with components_ as its owner, so the areas go before
    // it.
    areas_.reset();
    components_.reset();
}

void TStructForm::CreateLeftSide()
{
    TreeView = new QTreeWidget(this);
    TreeView->setObjectName(QStringLiteral("TreeView"));
    TreeView->setHeaderHidden(true);
    TreeView->setIndentation(19);
    TreeView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(TreeView, &QTreeWidget::currentItemChanged, this, [this] { EvaluateSelection(); });
    connect(TreeView, &QTreeWidget::itemDoubleClicked, this, [this] { Outline1DblClick(); });
    connect(TreeView, &QTreeWidget::itemExpanded, this, [this] { FitTreePane(); });
    pmnuDropIconType = new QMenu(this);
    // The type is captured by value, as the action runs long after this helper has returned.
    const auto iconItem = [this](const QString& caption, TPmpIconType type) {
        pmnuDropIconType->addAction(caption, this, [this, type] { SetIconType(type); });
    };
    iconItem(QStringLiteral("Duże"), pitLarge);
    iconItem(QStringLiteral("Małe"), pitSmall);
    iconItem(QStringLiteral("Bez"), pitNone);
    tbtnRodzajIkon = new QToolButton(this);
    tbtnRodzajIkon->setObjectName(QStringLiteral("tbtnRodzajIkon"));
    tbtnRodzajIkon->setText(QStringLiteral("Duże"));
    tbtnRodzajIkon->setMenu(pmnuDropIconType);
    tbtnRodzajIkon->setPopupMode(QToolButton::InstantPopup);
    ProducentLab = new QLabel(QStringLiteral("OBRÓBKA DANYCH"), this);
    ProducentLab->setObjectName(QStringLiteral("ProducentLab"));
    CancelButton = new QPushButton(QStringLiteral("Anuluj"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    WyswButton = new QPushButton(QStringLiteral("Wyświetl"), this);
    WyswButton->setObjectName(QStringLiteral("WyswButton"));
    connect(CancelButton, &QPushButton::clicked, this, &QWidget::close);
    // Esc anywhere in the window is its "Anuluj".
    new QShortcut(QKeySequence(Qt::Key_Escape), this, CancelButton, &QPushButton::click, Qt::WidgetWithChildrenShortcut);
    connect(WyswButton, &QPushButton::clicked, this, &TStructForm::WyswButtonClick);
}

void TStructForm::CreatePages()
{
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    RysSheet = new QWidget(PageControl);
    RysSheet->setObjectName(QStringLiteral("RysSheet"));
    auto* split = new QSplitter(Qt::Vertical, RysSheet);
    ZdjView = new TObjectView(split);
    ZdjView->setObjectName(QStringLiteral("ZdjView"));
    auto* charBox = new QWidget(split);
    auto* charLayout = new QVBoxLayout(charBox);
    charLayout->setContentsMargins(0, 0, 0, 0);
    CharView = new TObjectView(charBox);
    CharView->setObjectName(QStringLiteral("CharView"));
    CreateDiagram();
    DiagramObsz->setParent(charBox);
    auto* pointer = new QHBoxLayout;
    labQVal = new QLabel(FixedFloat(0, 2), charBox);
    labHVal = new QLabel(FixedFloat(0, 2), charBox);
    pointer->addWidget(new QLabel(QStringLiteral("Q="), charBox));
    pointer->addWidget(labQVal);
    pointer->addWidget(new QLabel(QStringLiteral("H="), charBox));
    pointer->addWidget(labHVal);
    pointer->addStretch(1);
    // The picture and the diagram share this space with equal stretch; ShowPhotos makes one of
    // them visible and hides the other.
    charLayout->addWidget(CharView, 1);
    charLayout->addWidget(DiagramObsz, 1);
    charLayout->addLayout(pointer);
    split->addWidget(ZdjView);
    split->addWidget(charBox);
    split->setSizes({160, 340});
    auto* layout = new QVBoxLayout(RysSheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);
    PageControl->addTab(RysSheet, QStringLiteral("Zdjęcia"));
    // Connected after the first tab is added, so building the window doesn't run
    // PageControlChange.
    connect(PageControl, &QTabWidget::currentChanged, this, &TStructForm::PageControlChange);
}

void TStructForm::FormClose(QObject*, TCloseAction& action)
{
    // The window is to be freed once closed, so whoever holds a pointer to it has to drop it in
    // OnClose.
    action = caFree;
    if (OnClose)
        OnClose(this);
}

void TStructForm::showEvent(QShowEvent* e)
{
    TVuxForm::showEvent(e);
    // Fitted again here because FitTreePane gives up while the panes have no width.
    FitTreePane();
    if (producent_ && !selectionShown_)
        EvaluateSelection();
}

// The tree's pane widens to its widest shown row, so that each series'
// description reads whole, as long as the pages keep half the window.
void TStructForm::FitTreePane()
{
    const QList<int> sizes = Splitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (total <= 0)
        return;
    // The rows' own width: the only column stretches to the tree's width
    // and took the width of the pane, scroll bar and all, for its own.
    QHeaderView* header = TreeView->header();
    header->setStretchLastSection(false);
    TreeView->resizeColumnToContents(0);
    const int rows = TreeView->columnWidth(0);
    header->setStretchLastSection(true);
    // The frame round the rows without the scroll bar, room for which is
    // kept whether it shows now or not.
    const QScrollBar* bar = TreeView->verticalScrollBar();
    const int frame = TreeView->parentWidget()->width() - TreeView->viewport()->width()
        - (bar->isVisible() ? bar->width() : 0);
    const int wanted = rows + frame + bar->sizeHint().width();
    // The present width is the lower bound, so fitting never narrows the pane. From 260 and 540, a
    // wanted width of 330 is taken as it is, 500 is cut to 400, half of the 800, and 200 leaves
    // 260.
    const int left = qBound(sizes[0], wanted, total / 2);
    if (left != sizes[0])
        Splitter->setSizes({left, total - left});
}

TStructForm::TPmpIconType TStructForm::IconType() const
{
    return SharedIconType();
}

void TStructForm::SetIconType(TPmpIconType type)
{
    // The type changes for the whole program, but only this window is redrawn; another one shows
    // it when its own ApplyIconType next runs.
    SharedIconType() = type;
    ApplyIconType();
}

void TStructForm::ApplyIconType()
{
    // Indexed by the enum's value, pitNone being 0 and pitLarge 2, so a change in the enum's order
    // needs the same change here.
    static const char* captions[] = {"Bez", "Małe", "Duże"};
    const TPmpIconType type = SharedIconType();
    tbtnRodzajIkon->setText(QString::fromUtf8(captions[type]));
    TreeView->setIconSize(type == pitLarge ? QSize(32, 32) : type == pitSmall ? QSize(16, 16) : QSize(0, 0));
    ShowTreeImages();
}

// Each node shows its picture from the pump image list of the icon type;
// without icons the nodes have none.
void TStructForm::ShowTreeImages()
{
    const TPmpIconType type = SharedIconType();
    // Comes before the two lists are read, so that they are set up by then.
    InitPumpImages();
    const TPumpImageList* images = type == pitLarge ? PumpImageList : type == pitSmall ? PumpSmallImageList : nullptr;
    for (QTreeWidgetItemIterator it(TreeView); *it; ++it) {
        // The item yields an index into outline_, so the tree and the outline must describe the
        // same nodes. That is why SetProducent refills the tree as soon as it has refilled the
        // outline.
        const int index = outline_.Items(OutlineIndexOf(*it)).ImageIndex;
        (*it)->setIcon(0, images && index >= 0 && index < images->Count()
                              ? QIcon(QPixmap::fromImage(images->Image(index)))
                              : QIcon());
    }
    // Icons change the width of the rows.
    FitTreePane();
}

void TStructForm::SetProducent(TProducent* producent)
{
    TWaitCursor wait;
    producent_ = producent;
    selectionShown_ = false;
    // Ends in a slash so that LoadPhotoFile can append a bare file name.
    dir_ = producent ? producent->GetDir() + u'/' : QString();
    // Only the first ten characters are kept, so anything compared with ident_ must be no longer
    // than that.
    ident_ = producent ? producent->GetIdent().left(10) : QString();
    auto* info = producent ? dynamic_cast<TPumpsBaseInfo*>(producent->GetBaseInfo(QStringLiteral("PUMPS"))) : nullptr;
    if (info) {
        outline_.Clear();
        // The mode is used here, at filling time; changing it later has no effect on the tree
        // until a maker is set again. Any mode other than "STRUCTURE" passes 0.
        info->FillTreeView(outline_, 0, mode_ == QLatin1String("STRUCTURE") ? 1 : 0, mode_, PumpTreeNodeImage);
        FillOutlineTree(TreeView, outline_);
        ShowTreeImages();
        areas_->ReadAreas(info->Ini());
    }
    OpenTables();
    // A root node is opened at once, so the user sees the maker's series and not a single closed
    // line.
    if (const TPumpOLInfo* first = StructNodeInfo(outline_, 1); first && first->FldName == QLatin1String("_ROOT_"))
        if (QTreeWidgetItem* item = OutlineItem(TreeView, 1))
            item->setExpanded(true);
    FitTreePane();
    ProducentLab->setText(producent ? producent->GetFullName() : QString());
    EvaluateSelection();
}

void TStructForm::OpenTables()
{
    // Both pointers are cleared straight after the deletes, since either early return below leaves
    // them as they are. ShowPhotos does nothing unless both tables are there.
    delete TypTable;
    delete BinTable;
    TypTable = BinTable = nullptr;
    auto* info = producent_ ? producent_->GetBaseInfo(QStringLiteral("PUMPS")) : nullptr;
    if (!info)
        return;
    TypTable = info->OpenTable(QStringLiteral("T"), components_.get());
    if (!TypTable)
        return;
    TypTable->Open();
    BinTable = info->OpenTable(QStringLiteral("B"), components_.get());
    if (BinTable)
        BinTable->Open();
}

int TStructForm::SelectedNode() const
{
    // Callers take 0 to mean that no node is selected.
    return OutlineIndexOf(TreeView->currentItem());
}

void TStructForm::SelectNode(int index)
{
    // Changing the current item runs EvaluateSelection through the tree's signal, so pages and
    // browser follow without a further call. An index with no item leaves the selection alone.
    if (QTreeWidgetItem* item = OutlineItem(TreeView, index))
        TreeView->setCurrentItem(item);
}

TPompPrzeglForm* TStructForm::GetBrowser()
{
    // A request that returns null is repeated on the next call. So is one after the browser has
    // been destroyed, because browser_ is a QPointer and clears itself; docked_ does not, hence
    // the handler below.
    if (!browser_ && OnBrowserRequest) {
        browser_ = OnBrowserRequest();
        if (browser_)
            connect(browser_, &QObject::destroyed, this, [this] { docked_ = false; });
    }
    return browser_;
}

void TStructForm::DockBrowser()
{
    TPompPrzeglForm* browser = GetBrowser();
    if (docked_ || !browser)
        return;
    // Takes off the window flags, so that the form can live inside a tab.
    browser->setWindowFlags(Qt::Widget);
    PageControl->addTab(browser, browser->windowTitle());
    docked_ = true;
}

void TStructForm::UndockBrowser()
{
    if (!docked_ || !browser_)
        return;
    // Read while the form is still in its tab, so that it floats out at the same place on the
    // screen. Removing a tab does not delete its page, and setParent hides the form, so it has to
    // be shown again afterwards.
    const QRect rect(browser_->mapToGlobal(QPoint(0, 0)), browser_->size());
    PageControl->removeTab(PageControl->indexOf(browser_));
    browser_->setParent(nullptr);
    browser_->setGeometry(rect);
    docked_ = false;
}

bool TStructForm::RowPasses(TDataSet& a) const
{
    if (ident_ == kUser)
        return true;
    // Read for each row, so the result depends on the selection at the moment the table is
    // scanned. With no node selected no row passes.
    const int node = SelectedNode();
    return node != 0 && StructNodeAccepts(outline_, node, TStructDBRow(&a, TypTable));
}

void TStructForm::FilterBrowser()
{
    TPompPrzeglForm* browser = GetBrowser();
    if (!browser || !producent_)
        return;
    TWaitCursor wait;
    browser->SetProducent(producent_);
    TDataSet* a = browser->TableA();
    if (!a)
        return;
    // Closed first and opened last, so that the rows are read again under the new filter.
    a->Close();
    // The browser comes from outside and its table can outlive this window. The predicate then
    // finds the pointer null and rejects rows instead of reaching a destroyed form.
    QPointer<TStructForm> self(this);
    a->SetFilterPredicate([self](TDataSet& row) { return self && self->RowPasses(row); });
    a->SetFiltered(true);
    a->Open();
}

void TStructForm::WyswButtonClick()
{
    FilterBrowser();
    if (!browser_)
        return;
    // FilterBrowser has already asked for the browser. Docked, it only needs its tab in front;
    // floating, it has to be shown as a window.
    if (docked_)
        PageControl->setCurrentWidget(browser_);
    else
        browser_->show();
}

void TStructForm::EvaluateSelection()
{
    TWaitCursor wait;
    // Set before anything can throw, so that a failing selection isn't evaluated again each time
    // the window is shown.
    selectionShown_ = true;
    try {
        const int node = SelectedNode();
        const TPumpOLInfo* info = StructNodeInfo(outline_, node);
        // Enabled while there is no outline at all, otherwise only for a node that carries a field
        // to filter by.
        WyswButton->setEnabled(outline_.ItemCount() == 0 || (info && info->HasField));
        const bool user = ident_ == kUser;
        if (user || node != 0) {
            // A node with children is an overview: its pictures come to the front and the browser
            // is filtered behind them. A leaf, or the user's own maker, takes the other branch and
            // goes straight to the pump table.
            if (!user && !outline_.Children(node).empty()) {
                PageControl->setCurrentWidget(RysSheet);
                FilterBrowser();
                mnuDiagPokazCharak->setEnabled(false);
            } else {
                // Docking comes before WyswButtonClick, which would otherwise show the browser as
                // a window of its own.
                DockBrowser();
                if (browser_)
                    PageControl->setCurrentWidget(browser_);
                WyswButtonClick();
                mnuDiagPokazCharak->setEnabled(true);
            }
        } else if (TPompPrzeglForm* browser = GetBrowser()) {
            // With no node selected the browser is only told the maker; its table is filtered at
            // once only if the user is looking at it.
            browser->SetProducent(producent_);
            if (docked_ && PageControl->currentWidget() == browser)
                FilterBrowser();
        }
    } catch (const std::exception&) {
        WyswButton->setEnabled(false);
    }
    // Marks the pictures as out of date. If another page is in front, ShowPhotos returns early and
    // the mark stays, so turning to the picture page later loads them.
    photosShown_ = false;
    ShowPhotos();
}

void TStructForm::Outline1DblClick()
{
    const int node = SelectedNode();
    // Only a leaf answers to a double click; on a node with children it is left to the tree, which
    // expands or collapses it.
    if (node != 0 && outline_.Children(node).empty() && WyswButton->isEnabled())
        WyswButton->click();
}

void TStructForm::PageControlChange()
{
    if (browser_ && docked_ && PageControl->currentWidget() == browser_) {
        // Called from a Qt signal, through which exceptions must not pass, so a failure to filter
        // ends here.
        try {
            FilterBrowser();
        } catch (const std::exception&) {
        }
    } else if (PageControl->currentWidget() == RysSheet) {
        ShowPhotos();
    }
}

void TStructForm::Timer1Timer()
{
    // Ticks go by without effect until the browser's page is in front; the first one that finds it
    // there filters the table and stops the timer.
    if (browser_ && docked_ && PageControl->currentWidget() == browser_) {
        FilterBrowser();
        Timer1->stop();
    }
}

bool TStructForm::ShowBinRecord(TObjectView* view, const QString& id)
{
    // False means nothing was shown, which lets the caller try its next source. Locate also moves
    // the table to the record that the fields below are read from.
    if (!BinTable || id.trimmed().isEmpty() || !BinTable->Locate(QStringLiteral("ID"), {id.trimmed()}))
        return false;
    TField* data = BinTable->FindField(QStringLiteral("DATA"));
    TField* ext = BinTable->FindField(QStringLiteral("CLASSNAME"));
    TField* param = BinTable->FindField(QStringLiteral("PARAM"));
    // The data and its class name are required; PARAM may be missing and is then passed as an
    // empty text.
    if (!data || !ext)
        return false;
    QByteArray bytes = BinTable->GetFieldBytes(*data);
    // The buffer reads from bytes without copying them, so bytes has to stay alive and unchanged
    // until the view has loaded.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        view->LoadFromStream(BinTable->GetFieldString(*ext).trimmed(),
                             param ? BinTable->GetFieldString(*param) : QString(), buffer);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool TStructForm::LoadPhotoFile(const QString& name)
{
    const QString path = dir_ + name.trimmed();
    // An empty name would leave only the maker's directory as the path.
    if (name.trimmed().isEmpty() || !QFileInfo(path).isFile())
        return false;
    try {
        ZdjView->LoadFromFile(path, QStringLiteral("/STRETCH /PROPOR"));
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void TStructForm::ShowPhotos()
{
    // Also returns when this selection's pictures are already up, so turning pages back and forth
    // doesn't load them again.
    if (!TypTable || !BinTable || PageControl->currentWidget() != RysSheet || photosShown_)
        return;
    const TPumpOLInfo* info = StructNodeInfo(outline_, SelectedNode());
    bool photo = false, chr = false;
    if (info) {
        // The node's own picture comes first, its text tried as a record ID and then as a file
        // name in the maker's directory. What is still missing is looked for in the type's row: a
        // node with a photo but no characteristic takes only CHAR from there.
        photo = ShowBinRecord(ZdjView, info->Zdj) || LoadPhotoFile(info->Zdj);
        chr = ShowBinRecord(CharView, info->Char);
        if (!info->Typ.isEmpty() && TypTable->Locate(QStringLiteral("TYP_ID"), {info->Typ})) {
            const auto text = [this](const char* field) {
                TField* f = TypTable->FindField(QString::fromLatin1(field));
                return f ? TypTable->GetFieldString(*f).trimmed() : QString();
            };
            if (!photo)
                photo = ShowBinRecord(ZdjView, text("ZDJECIE")) || LoadPhotoFile(text("ZDJECIE"));
            if (!chr)
                chr = ShowBinRecord(CharView, text("CHAR"));
        }
    }
    if (!photo)
        ZdjView->Clear();
    // The diagram of working areas stands in for a missing characteristic picture, and is rebuilt
    // only in that case.
    CharView->setVisible(chr);
    DiagramObsz->setVisible(!chr);
    if (!chr) {
        CharView->Clear();
        TPompPrzeglForm* browser = GetBrowser();
        areas_->Rebuild(outline_, SelectedNode(), browser ? browser->DB() : nullptr, TypTable,
                        mnuDiagTylkoObwodki->isChecked(), AreaCurvesShown());
        DiagramObsz->setToolTip(QString());   // nothing is under the pointer in a new diagram
        DiagramObsz->Repaint();
    }
    // Set last, so that an exception on the way leaves the pictures to be tried again.
    photosShown_ = true;
}
