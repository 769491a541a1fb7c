// The pipeline window's sources of elements: the fittings of the makers'
// databases by group, and the pipes by formula.
#include "pipeline/r_opor.h"
#include "MdiContents.h"

#include "databases/DBArm.h"
#include "DbgEx.h"
#include "hydraulics/ElemUnit.h"
#include "makers/PipInfoU.h"
#include "makers/Producenci.h"
#include "makers/Producent.h"
#include "pipeline/ElAbFrm.h"

#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMakerRole = Qt::UserRole;     // index into the maker trees
constexpr int kLineRole = Qt::UserRole + 1;  // line of that maker's outline

// A row's place in kFormulas is also its row in SiatkaFormul, the argument of AddFormula and the
// number carried by a drag, so the grid and the table must keep the same order.
struct TFormulaRow {
    const char* caption;
    std::function<TElemAbstract*()> create;
};

// Gives every formula class the same creator signature so that they fit one table. The caller owns
// the returned element.
template <class T>
TElemAbstract* Make()
{
    return new T(nullptr);
}

const TFormulaRow kFormulas[] = {
    {"Polska Norma", Make<TPNElem>},    {"Opór miejscowy", Make<TOporMiejscowyFormula>},
    {"Nikuradze", Make<TNikElem>},      {"Colebrooka i White'a", Make<TColWElem>},
    {"Altsul", Make<TAltSulElem>},
};
constexpr int kFormulaCount = int(std::size(kFormulas));
// The fittings grid's icon column: a click adds the row's element.
constexpr int kAddColumn = 5;

QIcon AddIcon()
{
    return QApplication::style()->standardIcon(QStyle::SP_FileDialogNewFolder);
}

} // namespace

// Puts the maker tree on the left and a stack of two pages on the right: the database grid and the
// formula grid. Both pages offer the same ways to add a row: a double click or a click on the icon
// in the last column.
QWidget* TRura::BuildFittings()
{
    ElemPanel = new TSizePanel;
    ElemPanel->setObjectName(QStringLiteral("ElemPanel"));
    auto* split = new QSplitter(Qt::Horizontal, ElemPanel);
    auto* layout = new QVBoxLayout(ElemPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(split);
    TreeOutLn = new QTreeWidget(split);
    TreeOutLn->setObjectName(QStringLiteral("TreeOutLn"));
    TreeOutLn->setHeaderHidden(true);
    connect(TreeOutLn, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { TreeClick(item); });

    auto* stack = new QStackedWidget(split);
    stack->setObjectName(QStringLiteral("ElemStack"));
    Siatka = new TDBGridEx(stack);
    Siatka->setObjectName(QStringLiteral("Siatka"));
    Siatka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The icon column must stay at index kAddColumn, since the click handler below recognises it
    // only by that number. A column inserted before it means changing the constant too.
    Siatka->SetColumns({{QStringLiteral("ELEMENT"), QStringLiteral("Nazwa"), 200},
                        {QStringLiteral("SREDNICA"), QStringLiteral("Średnica"), 70},
                        {QStringLiteral("DN"), QString(), 50},
                        {QStringLiteral("PN"), QString(), 50},
                        {QStringLiteral("SCIANKA"), QStringLiteral("Ścianka"), 60},
                        {QString(), QString(), 28, true, AddIcon(), QStringLiteral("Dodaj do rurociągu")}});
    Siatka->OnDblClick = [this](QObject*) { AddFromDB(); };
    connect(Siatka, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == kAddColumn)
            AddFromDB();
    });
    Siatka->OnKeyPress = [this](QObject*, QChar& key) {
        if (key == QChar(u'\r')) {
            key = QChar();
            AddFromDB();
        }
    };
    SiatkaFormul = new QTableWidget(kFormulaCount, 3, stack);
    SiatkaFormul->setObjectName(QStringLiteral("SiatkaFormul"));
    SiatkaFormul->setHorizontalHeaderLabels({QString(), QStringLiteral("Nazwa Formuły"), QString()});
    SiatkaFormul->verticalHeader()->hide();
    SiatkaFormul->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SiatkaFormul->setSelectionBehavior(QAbstractItemView::SelectRows);
    SiatkaFormul->setColumnWidth(0, 20);
    SiatkaFormul->setColumnWidth(1, 200);
    SiatkaFormul->setColumnWidth(2, 28);
    for (int row = 0; row < kFormulaCount; ++row) {
        SiatkaFormul->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(kFormulas[row].caption)));
        auto* add = new QTableWidgetItem(AddIcon(), QString());
        add->setToolTip(QStringLiteral("Dodaj do rurociągu"));
        SiatkaFormul->setItem(row, 2, add);
    }
    connect(SiatkaFormul, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { AddFormula(row); });
    connect(SiatkaFormul, &QTableWidget::cellClicked, this, [this](int row, int col) {
        if (col == 2)
            AddFormula(row);
    });
    // A kept height never hides a formula: the list shows all of its rows.
    SiatkaFormul->setMinimumHeight(SiatkaFormul->horizontalHeader()->sizeHint().height()
                                   + kFormulaCount * SiatkaFormul->verticalHeader()->defaultSectionSize()
                                   + 2 * SiatkaFormul->frameWidth());
    stack->addWidget(Siatka);
    stack->addWidget(SiatkaFormul);
    // Both pages have to be in the stack by now, because setCurrentWidget accepts only a widget
    // the stack already holds.
    ShowFormulas(true);
    split->setStretchFactor(1, 1);
    return ElemPanel;
}

// Connects the context menus of the three grids, which must therefore exist already. Each menu is
// built anew when requested, so its actions are enabled according to the state at that moment.
void TRura::BuildPopups()
{
    SiatkaO->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SiatkaO, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        // Read once, so that both actions work on the row that was current when the menu opened.
        // With no element there it is -1 and both are disabled.
        const int index = SelectedElem();
        menu.addAction(QStringLiteral("Usuń"), this, [this, index] { DeleteElem(index); })->setEnabled(index >= 0);
        menu.addAction(QStringLiteral("Edycja"), this, [this, index] { EditElem(index); })->setEnabled(index >= 0);
        // Scroll areas report the menu position in viewport coordinates, so it is the viewport
        // that maps it to the screen.
        menu.exec(SiatkaO->viewport()->mapToGlobal(at));
    });
    Siatka->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Siatka, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        const bool rows = TableHasRows();
        menu.addAction(QStringLiteral("Przeglądaj"), this, [this] { ViewDBRow(); })->setEnabled(rows);
        menu.addAction(QStringLiteral("Dodaj do rurociągu"), this, [this] { AddFromDB(); })->setEnabled(rows);
        menu.exec(Siatka->viewport()->mapToGlobal(at));
    });
    SiatkaFormul->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(SiatkaFormul, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        // With no current row this passes -1, which AddFormula ignores.
        menu.addAction(QStringLiteral("Dodaj do rurociągu"), this, [this] { AddFormula(SiatkaFormul->currentRow()); });
        menu.exec(SiatkaFormul->viewport()->mapToGlobal(at));
    });
}

// Rebuilds the tree from the makers that have a "PIPES" base. Each item stores two numbers, its
// maker's index in trees_ and its line in that maker's outline, from which NodeMaker later finds
// the data again.
void TRura::FillTree()
{
    TreeOutLn->clear();
    trees_.clear();
    for (int m = 0; m < Producenci.Count(); ++m) {
        TProducent* maker = Producenci.GetProducent(m);
        if (!maker->HasBase(QStringLiteral("PIPES")))
            continue;
        auto outline = std::make_unique<TOutline>();
        maker->FillOutline(*outline, QStringLiteral("PIPES"));
        // Counts only the makers kept, so it differs from m once one has been skipped: if maker 1
        // of 0, 1 and 2 has no "PIPES" base, maker 2 becomes tree 1.
        const int tree = int(trees_.size());
        // Outline lines are numbered from 1, hence the extra slot; slot 0 stays unused because
        // Parent 0 marks a top-level line.
        std::vector<QTreeWidgetItem*> items(size_t(outline->ItemCount()) + 1, nullptr);
        for (int i = 1; i <= outline->ItemCount(); ++i) {
            const TOutline::TItem& line = outline->Items(i);
            // The parent's item is looked up here, so a parent line has to come before its
            // children in the outline.
            auto* item = line.Parent == 0 ? new QTreeWidgetItem(TreeOutLn) : new QTreeWidgetItem(items[size_t(line.Parent)]);
            item->setText(0, line.Text);
            item->setData(0, kMakerRole, tree);
            item->setData(0, kLineRole, i);
            items[size_t(i)] = item;
        }
        // The outline is kept along with the maker because NodeMaker reads the node objects held
        // by its lines.
        trees_.push_back({maker, std::move(outline)});
    }
}

// Returns the maker behind a tree item and writes its group, or returns null and leaves group
// untouched when the item is null, its numbers are out of range or its line carries no
// TPipeTreeNodeObj.
TProducent* TRura::NodeMaker(const QTreeWidgetItem* item, QString& group) const
{
    const int tree = item ? item->data(0, kMakerRole).toInt() : -1;
    if (tree < 0 || tree >= int(trees_.size()))
        return nullptr;
    const TOutline& outline = *trees_[size_t(tree)].outline;
    const int line = item->data(0, kLineRole).toInt();
    const auto* node = line >= 1 && line <= outline.ItemCount()
        ? dynamic_cast<const TPipeTreeNodeObj*>(outline.Items(line).Data.get())
        : nullptr;
    if (!node)
        return nullptr;
    group = node->Text;
    return trees_[size_t(tree)].maker;
}

void TRura::ShowFormulas(bool formulas)
{
    // The cast relies on the formula grid being a direct page of the stack made in BuildFittings.
    auto* stack = static_cast<QStackedWidget*>(SiatkaFormul->parentWidget());
    stack->setCurrentWidget(formulas ? static_cast<QWidget*>(SiatkaFormul) : Siatka);
}

// Switches the right-hand side to what the clicked item stands for. A maker's group opens that
// maker's table filtered to the group; the first item, and an item without a group, drops the
// database and shows the formulas.
void TRura::TreeClick(QTreeWidgetItem* item)
{
    QString group;
    // The tree's first item stands for the formulas.
    TProducent* maker = item == TreeOutLn->topLevelItem(0) ? nullptr : NodeMaker(item, group);
    // Closed for every click, also within the same maker, because the filter is replaced below and
    // the table then opened again.
    if (db_ && db_->GetA())
        db_->GetA()->Close();
    if (!maker) {
        ShowFormulas(true);
        Siatka->SetDataSource(nullptr);
        db_.reset();
        dbMaker_ = nullptr;
        return;
    }
    // Another group of the same maker reuses the database object and only changes the filter.
    if (maker != dbMaker_) {
        // The grid lets go of the data source before db_, which supplies it, is destroyed.
        Siatka->SetDataSource(nullptr);
        db_.reset();
        dbMaker_ = nullptr;
        try {
            db_ = std::make_unique<TDBArmatura>(nullptr, maker);
        } catch (const Exception& e) {
            // At this point db_ and dbMaker_ are both null, so the next click on this maker tries
            // to create the database again.
            QMessageBox::critical(this, QStringLiteral("Błąd"), e.Message());
            return;
        }
        dbMaker_ = maker;
    }
    ShowFormulas(false);
    TTable* a = db_->GetA();
    a->SetFilterPredicate(PipeElementFilter(group));
    a->SetFiltered(true);
    a->Open();
    Siatka->SetDataSource(db_->GetASource());
    Siatka->GridModel()->Reload();
}

// The common precondition for adding, viewing and dragging a database row; it also covers the
// state with no database at all.
bool TRura::TableHasRows() const
{
    return db_ && db_->GetA() && db_->GetA()->Active() && !db_->GetA()->IsEmpty();
}

void TRura::AddFromDB()
{
    TKopZad* kop = Kop();
    if (!kop || !TableHasRows())
        return;
    // The smart pointer owns the element until the list takes it, so cancelling the editor frees
    // it and leaves the pipeline unchanged.
    std::unique_ptr<TElemAbstract> elem(CreateElemFromDB(db_.get()));
    if (!elem || !RunEditor(elem.get(), false))
        return;
    kop->ElList()->Add(elem.release());
    ElementsChanged();
}

// Shows the current database row in a viewer without adding it to the pipeline, so it works
// without one.
void TRura::ViewDBRow()
{
    if (!TableHasRows())
        return;
    std::unique_ptr<TElemAbstract> elem(CreateElemFromDB(db_.get()));
    if (!elem)
        return;
    elem->Setl(1);
    auto* view = qobject_cast<TElemAbstPrzeplFrm*>(elem->DajOkno(QStringLiteral("V")));
    if (!view)
        return;
    view->SetCieczPlyw(flow_);
    // Ownership passes to the viewer here, and only then does the smart pointer let go. If no
    // viewer was made, the return above still frees the element.
    view->SetOwnsElement(true);
    elem.release();
    // Inside an MDI area the viewer becomes a child window that deletes itself on closing;
    // elsewhere it runs as a modal dialog and is deleted below.
    if (QMdiSubWindow* sub = MdiSubWindow()) {
        view->setAttribute(Qt::WA_DeleteOnClose);
        AddMdiChild(sub->mdiArea(), view)->show();
        return;
    }
    view->exec();
    delete view;
}

void TRura::AddFormula(int row)
{
    TKopZad* kop = Kop();
    // The row may come from a click, the menu's current row or a drag, so its range is checked
    // before the table is indexed.
    if (!kop || row < 0 || row >= kFormulaCount)
        return;
    std::unique_ptr<TElemAbstract> elem(kFormulas[row].create());
    elem->Setl(1);
    elem->SetNazwa(QString::fromUtf8(kFormulas[row].caption));
    // A new formula element is kept only if the editor was accepted and left a positive diameter;
    // otherwise it is freed here.
    if (!RunEditor(elem.get(), true) || elem->d() <= 0)
        return;
    kop->ElList()->Add(elem.release());
    ElementsChanged();
}
