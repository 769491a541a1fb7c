/*
 * Adds up an inflow from rows that are copied out of a tree of categories and edited in a details
 * dialog. SetRows fills the window and keeps two copies, one to edit and one to compare with.
 * Adding, editing and deleting change rows_ and total_ and then renew the grid and the total's
 * label. Grid row i shows rows_[i], and one empty row follows the last. OK writes the label's text
 * to the owner's edit if something changed, and EstimateInflow hands rows and total back on the
 * same condition.
 */
#include "PrzeplywFoTV.h"

#include "PathResolver.h"
#include "PrzeplywSzczegolyForm.h"
#include "Settings.h"
#include "StationRoutines.h"
#include "SysUtils.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QHeaderView>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The item data role that holds a bare pointer to the node's row. The rows belong to tree_, so
// tree_ must not be reloaded while the items stand.
constexpr int kRowRole = Qt::UserRole + 1;

QString Fixed2(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v);
}

} // namespace

TFormNaplywSciekow::TFormNaplywSciekow(QLineEdit* ownerEdit, const QString& tablePath, QWidget* parent)
    : QDialog(parent), ownerEdit_(ownerEdit)
{
    setWindowTitle(QStringLiteral("Napływ Ścieków"));
    tree_ = LoadPrzeplywTree(tablePath);
    auto* layout = new QVBoxLayout(this);
    Splitter1 = new QSplitter(this);
    TreeView1 = new QTreeWidget(Splitter1);
    TreeView1->setHeaderHidden(true);
    AddNodes(nullptr, tree_);
    StringGrid1 = new QTableWidget(1, 6, Splitter1);
    StringGrid1->setHorizontalHeaderLabels({QString(), QStringLiteral("Nazwa"), QStringLiteral("Ilość"),
                                            QStringLiteral("Zapotrzebowanie/J"), QStringLiteral("Jednostka"),
                                            QStringLiteral("Zapotrzebowanie")});
    StringGrid1->verticalHeader()->hide();
    StringGrid1->resizeColumnsToContents(); // the empty grid shows its headings whole
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->horizontalHeader()->setSectionsMovable(true);
    TreeView1->setDragEnabled(true);
    TreeView1->setDragDropMode(QAbstractItemView::DragOnly);
    // Drag events reach the table's viewport, not the table, so both the accepting and the event
    // filter are set there.
    StringGrid1->viewport()->setAcceptDrops(true);
    StringGrid1->viewport()->installEventFilter(this);
    layout->addWidget(Splitter1, 1);
    auto* bottom = new QHBoxLayout;
    Naplyw = new QLabel(this);
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setToolTip(QStringLiteral("Zapamiętuje wartość Q i zamyka okno"));
    Anuluj = new QPushButton(QStringLiteral("Anuluj"), this);
    Anuluj->setToolTip(QStringLiteral("Zamyka okno"));
    Ok2 = new QPushButton(QStringLiteral("Zamknij"), this);
    Ok2->setToolTip(QStringLiteral("Zamyka bez zapamiętania"));
    Ok2->hide();
    Dodaj = new QPushButton(QStringLiteral("->>>>"), this);
    // Enter pressed in the tree reaches the dialog, which clicks the default button only while it
    // is visible, that is, while a category is selected.
    Dodaj->setDefault(true);
    Dodaj->hide();
    bottom->addWidget(Dodaj);
    bottom->addWidget(Naplyw);
    // The total is in m3/h whatever unit the window that opened it shows.
    auto* unit = new QLabel(QStringLiteral("[m3/h]"), this);
    unit->setObjectName(QStringLiteral("NaplywUnit"));
    bottom->addWidget(unit, 1);
    for (QPushButton* b : {OK, Anuluj, Ok2})
        bottom->addWidget(b);
    layout->addLayout(bottom);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this] { Dodaj->setVisible(SelectedCategory()); });
    // Opening a group opens its folder (a category, which has nothing to
    // open, keeps its picture when the whole tree is opened).
    const auto folder = [this](TNodePicture picture) {
        return [this, picture](QTreeWidgetItem* item) {
            if (item->childCount() > 0)
                item->setIcon(0, NodePicture(picture));
        };
    };
    connect(TreeView1, &QTreeWidget::itemExpanded, this, folder(TNodePicture::OpenGroup));
    connect(TreeView1, &QTreeWidget::itemCollapsed, this, folder(TNodePicture::ClosedGroup));
    connect(Dodaj, &QPushButton::clicked, this, &TFormNaplywSciekow::DodajClick);
    connect(StringGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { EditRow(row); });
    connect(OK, &QPushButton::clicked, this, [this] {
        // Without a change the owner's text stays exactly as it was, not replaced by the label's
        // rounded figure.
        if (ownerEdit_ && Changed())
            ownerEdit_->setText(Naplyw->text());
        accept();
    });
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
    connect(Ok2, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 420);
}

TFormNaplywSciekow::~TFormNaplywSciekow() = default;

QIcon TFormNaplywSciekow::NodePicture(TNodePicture picture) const
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    switch (picture) {
    case TNodePicture::ClosedGroup: // a folder, shut
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(1, 3, 6, 2);
        p.drawRect(1, 4, 13, 9);
        break;
    case TNodePicture::OpenGroup: // a folder, its front folded down
        p.setBrush(QColor(200, 160, 60));
        p.drawRect(1, 3, 12, 10);
        p.setBrush(QColor(250, 220, 110));
        p.drawPolygon(QPolygon({QPoint(1, 13), QPoint(4, 7), QPoint(15, 7), QPoint(12, 13)}));
        break;
    case TNodePicture::DemandCategory: // a sheet of text
    case TNodePicture::CodedCategory:  // a sheet with its inflow curve
        p.setBrush(Qt::white);
        p.drawRect(3, 1, 10, 13);
        if (picture == TNodePicture::DemandCategory) {
            // Three lines of text, at y = 4, 7 and 10.
            for (int y = 4; y <= 11; y += 3)
                p.drawLine(5, y, 11, y);
        } else {
            p.setPen(QPen(Qt::red, 1));
            p.drawPolyline(QPolygon({QPoint(4, 12), QPoint(6, 6), QPoint(8, 10), QPoint(10, 4), QPoint(12, 9)}));
        }
        break;
    }
    return QIcon(pixmap);
}

void TFormNaplywSciekow::AddNodes(QTreeWidgetItem* parent, const std::vector<std::unique_ptr<TPrzeplywNode>>& nodes)
{
    for (const auto& node : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeView1);
        item->setText(0, node->Text);
        // Stored as void*, so SelectedCategory must read it back as void* before casting; a null
        // pointer there means that no category is selected.
        item->setData(0, kRowRole, QVariant::fromValue<void*>(node->Row.get()));
        // A group shows a folder, closed until it is opened; a category the
        // picture of its kind: by demand, or coded by its form.
        const TNodePicture picture = node->IsGroup()          ? TNodePicture::ClosedGroup
                                     : node->Row->FormId.isEmpty() ? TNodePicture::DemandCategory
                                                                   : TNodePicture::CodedCategory;
        item->setIcon(0, NodePicture(picture));
        AddNodes(item, node->Children);
    }
}

TTablicaRec* TFormNaplywSciekow::SelectedCategory() const
{
    const QTreeWidgetItem* item = TreeView1->currentItem();
    return item ? static_cast<TTablicaRec*>(item->data(0, kRowRole).value<void*>()) : nullptr;
}

void TFormNaplywSciekow::SetRows(const TTablicaRecList& rows, double qs)
{
    // Both lists are deep copies, so the caller's rows stay untouched if the dialog is cancelled.
    // The total is taken as given and not summed from the rows.
    rows_.clear();
    given_.clear();
    for (const auto& row : rows) {
        rows_.push_back(CopyRow(*row));
        given_.push_back(CopyRow(*row));
    }
    total_ = qs;
    ShowRows();
    AutoSizeColumns();
    Naplyw->setText(Fixed2(qs));
    givenTotal_ = Naplyw->text();
}

bool TFormNaplywSciekow::Changed() const
{
    // The four-iterator form of equal also answers false when the lengths differ, so an added or
    // deleted row counts as a change. The rows are compared by value, not by pointer.
    return Naplyw->text() != givenTotal_
           || !std::equal(rows_.begin(), rows_.end(), given_.begin(), given_.end(),
                          [](const auto& a, const auto& b) { return *a == *b; });
}

TTablicaRecList TFormNaplywSciekow::TakeRows()
{
    TTablicaRecList rows = std::move(rows_);
    // Gives the moved-from list a definite empty state, because ShowRows reads its size next. The
    // total and its label are left alone.
    rows_.clear();
    ShowRows();
    return rows;
}

void TFormNaplywSciekow::FillGridRow(int index)
{
    const TTablicaRec& r = *rows_[size_t(index)];
    // A row with a FormId has its demand per unit left blank.
    const QString texts[] = {QString::number(index + 1), r.Nazwa, Fixed2(r.Ilosc),
                             r.FormId.isEmpty() ? Fixed2(r.Zapotrzebowanie) : QString(), r.Jednostka, Fixed2(r.Q)};
    for (int c = 0; c < 6; ++c)
        StringGrid1->setItem(index, c, new QTableWidgetItem(texts[c]));
}

void TFormNaplywSciekow::ShowRows()
{
    StringGrid1->clearContents();
    // Three rows make a grid of four, which is why grid indexes are checked against rows_.size()
    // before use.
    StringGrid1->setRowCount(int(rows_.size()) + 1); // one empty row at the end
    for (int i = 0; i < int(rows_.size()); ++i)
        FillGridRow(i);
}

void TFormNaplywSciekow::ShowTotal()
{
    // The exponent form keeps the digits of a small inflow: 0.0004 would show as 0.000 in the
    // fixed form. A total of exactly 1 still takes the exponent form.
    Naplyw->setText(FormatFloat(total_ > 1 ? QStringLiteral("0.000") : QStringLiteral("0.00E+00"), total_));
}

int TFormNaplywSciekow::ExecDetails(QDialog& details)
{
    // RunDetails, when set, stands in for the modal loop and has to answer with a QDialog result
    // code.
    return RunDetails ? RunDetails(details) : details.exec();
}

void TFormNaplywSciekow::DodajClick()
{
    const TTablicaRec* category = SelectedCategory();
    if (!category)
        return;
    // The details dialog works on a copy, so the category in the tree remains a fresh template. On
    // a cancel the copy is simply dropped.
    std::unique_ptr<TTablicaRec> row = CopyRow(*category);
    row->Ilosc = 1;
    TNaplywSciekow details(this, row.get());
    if (ExecDetails(details) != QDialog::Accepted)
        return;
    total_ += row->Q;
    // Read before the move below, after which row is null.
    const QString q = FloatToStr(row->Q);
    rows_.push_back(std::move(row));
    ShowRows();
    // Has to follow ShowRows, which writes two decimals and would show 0.004 as 0.00. The full
    // figure lasts until the grid is next refilled.
    StringGrid1->item(int(rows_.size()) - 1, 5)->setText(q); // a new row shows its inflow in full
    AutoSizeColumns();
    ShowTotal();
}

void TFormNaplywSciekow::EditRow(int index)
{
    // Turns away the empty last row and the -1 that currentRow gives when there is no current
    // cell.
    if (index < 0 || index >= int(rows_.size()))
        return;
    TTablicaRec& row = *rows_[size_t(index)];
    const double oldQ = row.Q;
    TNaplywSciekow details(this, &row);
    if (ExecDetails(details) != QDialog::Accepted)
        return;
    // Only the difference is added: with a total of 10, a row going from 2 to 5 gives 13. Any part
    // of the starting total that no row accounts for is kept.
    total_ += row.Q - oldQ;
    FillGridRow(index);
    ShowTotal();
}

void TFormNaplywSciekow::DeleteSelectedRows()
{
    std::vector<int> selected;
    for (const QModelIndex& i : StringGrid1->selectionModel()->selectedRows())
        if (i.row() < int(rows_.size()))
            selected.push_back(i.row());
    // Sorting through reverse iterators puts the largest first, so 1, 4, 2 becomes 4, 2, 1.
    // Erasing in that order leaves the indexes still to come valid.
    std::sort(selected.rbegin(), selected.rend());
    for (int r : selected)
        rows_.erase(rows_.begin() + r);
    // Summed afresh from the rows that remain, unlike the running sums in DodajClick and EditRow.
    total_ = 0;
    for (const auto& row : rows_)
        total_ += row->Q;
    ShowRows();
    ShowTotal();
}

void TFormNaplywSciekow::AutoSizeColumns()
{
    // A single row is just the empty one, and the widths fitted to the headings are then kept.
    if (StringGrid1->rowCount() > 1)
        StringGrid1->resizeColumnsToContents();
}

bool TFormNaplywSciekow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != StringGrid1->viewport())
        return QDialog::eventFilter(watched, e);
    if (e->type() == QEvent::DragEnter || e->type() == QEvent::DragMove) {
        // Drag enter and drag move events both derive from QDropEvent, so one cast serves them.
        // Returning true keeps the table from handling the event itself.
        auto* drag = static_cast<QDropEvent*>(e);
        if (drag->source() == TreeView1 && SelectedCategory()) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (e->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(e);
        if (drop->source() == TreeView1) {
            drop->acceptProposedAction();
            // The dropped data is not read: the category added is the tree's current item, just as
            // with the button.
            DodajClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TFormNaplywSciekow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Delete && StringGrid1->hasFocus()) {
        DeleteSelectedRows();
        return;
    }
    // Taken here before QDialog sees it, since Enter would otherwise click the default button.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && StringGrid1->hasFocus()) {
        EditRow(StringGrid1->currentRow());
        return;
    }
    QDialog::keyPressEvent(e);
}

bool EstimateInflow(QLineEdit* qsEdit, TTablicaRecList& rows, double& qs)
{
    TFormNaplywSciekow dialog(qsEdit, ResolvePath(PrzeplywDataFolder(ProgramDir), QStringLiteral("Przeplyw.dbf")),
                              qsEdit);
    dialog.SetRows(rows, qs);
    // OK with nothing changed counts as no result, and qs and rows stay as the caller passed them.
    // Changed has to be asked before TakeRows empties the list it compares.
    if (dialog.exec() != QDialog::Accepted || !dialog.Changed())
        return false;
    qs = dialog.Total();
    rows = dialog.TakeRows();
    return true;
}
