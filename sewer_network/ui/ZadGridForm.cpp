/*
 * Shows a table whose columns are given by the form's Keys and whose texts come from its virtual
 * functions. The model holds no data: it turns each request of the view into GetCellText or
 * GetHeaderText with the key at that column. Whatever changes the keys or the number of rows must
 * therefore end in ResetGrid, or the view goes on with the old counts.
 */
#include "ZadGridForm.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <QVBoxLayout>

class TZadGridModel : public QAbstractTableModel {
public:
    explicit TZadGridModel(TZadGridForm& form) : form_(form) {}

    int rowCount(const QModelIndex& parent) const override
    {
        // An empty table still shows one row, left blank because data() compares with the real
        // count. A valid parent gets 0, as the table has no child rows.
        return parent.isValid() ? 0 : std::max(1, form_.GetRowCount());
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(form_.Keys.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        int align = 0;
        QString text;
        if (index.row() < form_.GetRowCount())
            form_.GetCellText(form_.Keys.value(index.column()), index.row(), align, text);
        if (role == Qt::DisplayRole)
            return text;
        if (role == Qt::TextAlignmentRole)
            return Alignment(align);
        if (role == Qt::BackgroundRole && index.column() == 0)
            return QApplication::palette().button(); // the fixed column
        return {};
    }

    // The first column is the grid's fixed column: never selected.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.column() == 0 ? Qt::ItemIsEnabled : QAbstractTableModel::flags(index);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal)
            return QAbstractTableModel::headerData(section, orientation, role);
        int align = 2;
        QString text;
        form_.GetHeaderText(form_.Keys.value(section), align, text);
        if (role == Qt::DisplayRole)
            return text;
        if (role == Qt::TextAlignmentRole)
            return Alignment(align);
        return {};
    }

    void Reset()
    {
        // The view drops its selection and asks for the counts and texts afresh.
        beginResetModel();
        endResetModel();
    }

private:
    static QVariant Alignment(int align)
    {
        // Any value other than 1 or 2 means left.
        const Qt::Alignment h = align == 1 ? Qt::AlignRight : align == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }

    TZadGridForm& form_;
};

// Keys is still empty here. A virtual call from this constructor would not reach a derived class,
// so each table adds its own columns.
TZadGridForm::TZadGridForm(QWidget* parent) : TZadForm(parent)
{
    FormCreate();
    auto* layout = new QVBoxLayout(this);
    Grid = new QTableView(this);
    model_ = new TZadGridModel(*this);
    Grid->setModel(model_);
    Grid->horizontalHeader()->setSectionsMovable(true);
    Grid->horizontalHeader()->setDefaultSectionSize(25);
    Grid->verticalHeader()->setDefaultSectionSize(18);
    // One fixed column (the first key's) and the header row: no row numbers.
    Grid->verticalHeader()->hide();
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(Grid, 1);
    connect(Grid->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int, int from, int to) {
        // The header's move is undone and the key moved instead, so visual and logical column
        // order stay the same. Keys A, B, C, D with column 1 dragged to 3 become A, C, D, B.
        // Blocking the signals keeps the move back from calling this handler again.
        QSignalBlocker block(Grid->horizontalHeader());
        Grid->horizontalHeader()->moveSection(to, from);
        if (from == 0 || to == 0)
            return; // the fixed column stays first
        Keys.move(from, to);
        ResetGrid();
    });
}

TZadGridForm::~TZadGridForm()
{
    // The grid is a child deleted by the base class, after Keys has gone.
    Grid->setModel(nullptr);
}

void TZadGridForm::GetCellText(const QString&, int, int& align, QString& text) const
{
    align = 0;
    text.clear();
}

void TZadGridForm::GetHeaderText(const QString& key, int& align, QString& text) const
{
    align = 2;
    text = key;
}

void TZadGridForm::ResetGrid()
{
    // Reset first: the widths are measured from the new texts.
    model_->Reset();
    Grid->resizeColumnsToContents();
}

void TZadGridForm::RefreshView()
{
    TZadForm::RefreshView();
    ResetGrid();
}

void TZadGridForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    TZadForm::keyPressEvent(e);
}
