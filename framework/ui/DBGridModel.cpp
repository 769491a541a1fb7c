/*
 * Shows the records of a dataset to Qt views as table rows. Reload walks the dataset once and
 * keeps a bookmark and the cell texts for each record, so painting reads this copy and does not
 * move the dataset. Change notifications either refresh the current row or, when the copy no
 * longer fits, start a new walk. GotoRow works the other way and moves the dataset to a row's
 * bookmark. The busy_ flag keeps notifications raised during a walk from starting another.
 */
#include "DBGridModel.h"

#include "DataSet.h"
#include "DataSource.h"

#include <QScopedValueRollback>

namespace {

// Walking the records must not look like the user scrolling: no
// AfterScroll, no notifications, until the walk ends (errors included).
class TQuietWalk {
public:
    explicit TQuietWalk(TDataSet& ds) : ds_(ds), afterScroll_(std::move(ds.AfterScroll))
    {
        // A moved-from std::function may still hold something, so it is emptied explicitly.
        ds_.AfterScroll = nullptr;
        ds_.DisableControls();
    }
    ~TQuietWalk()
    {
        // The handler goes back before the controls are enabled, so anything that EnableControls
        // sets off finds it in place.
        ds_.AfterScroll = std::move(afterScroll_);
        ds_.EnableControls();
    }

private:
    TDataSet& ds_;
    std::function<void(TDataSet*)> afterScroll_;
};

} // namespace

TDBGridModel::TDBGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void TDBGridModel::SetDataSource(TDataSource* source)
{
    // Drops every connection from the old source. Without this it would go on refreshing the
    // model, and setting the same source again would connect it twice.
    if (source_)
        disconnect(source_, nullptr, this, nullptr);
    source_ = source;
    if (source_) {
        connect(source_, &TDataSource::DataChange, this, &TDBGridModel::DataChanged);
        connect(source_, &TDataSource::StateChange, this, &TDBGridModel::StateChanged);
    }
    Reload();
}

TDataSet* TDBGridModel::DataSet() const
{
    return source_ ? source_->DataSet() : nullptr;
}

void TDBGridModel::SetColumns(const std::vector<TDBGridColumn>& columns)
{
    // Must be set before Reload, which would otherwise replace the given columns with default
    // ones.
    ownColumns_ = true;
    beginResetModel();
    columns_ = columns;
    endResetModel();
    Reload();
}

void TDBGridModel::SetFieldTitle(const QString& fieldName, const QString& title)
{
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].FieldName == fieldName && columns_[i].Title != title) {
            columns_[i].Title = title;
            Q_EMIT headerDataChanged(Qt::Horizontal, int(i), int(i));
        }
}

int TDBGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int TDBGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant TDBGridModel::data(const QModelIndex& index, int role) const
{
    // The casts turn a negative number into a huge one, so a single comparison covers both ends.
    if (!index.isValid() || size_t(index.row()) >= rows_.size() || size_t(index.column()) >= columns_.size())
        return {};
    const TDBGridColumn& column = columns_[size_t(index.column())];
    if (role == Qt::DecorationRole && !column.Icon.isNull())
        return column.Icon;
    if (role == Qt::ToolTipRole && !column.Hint.isEmpty())
        return column.Hint;
    if (role != Qt::DisplayRole)
        return {};
    const QStringList& texts = rows_[size_t(index.row())].Texts;
    // A row with fewer texts than there are columns shows the missing cells as empty.
    return index.column() < texts.size() ? texts[index.column()] : QString();
}

QVariant TDBGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || size_t(section) >= columns_.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const TDBGridColumn& column = columns_[size_t(section)];
    // A set title wins, then the field's display label, then the bare field name. A column without
    // a field shows its title even when that is empty.
    if (!column.Title.isEmpty() || column.FieldName.isEmpty())
        return column.Title;
    TDataSet* ds = DataSet();
    TField* field = ds ? ds->FindField(column.FieldName) : nullptr;
    return field ? field->DisplayLabel() : column.FieldName;
}

void TDBGridModel::DefaultColumns()
{
    if (ownColumns_)
        return;
    columns_.clear();
    TDataSet* ds = DataSet();
    if (!ds)
        return;
    for (int i = 0; i < ds->FieldCount(); ++i)
        if (ds->Fields(i)->Visible())
            columns_.push_back({ds->Fields(i)->FieldName(), QString(), 64, true});
}

QStringList TDBGridModel::ReadTexts() const
{
    QStringList texts;
    TDataSet* ds = DataSet();
    // Adds exactly one text per column, even for a missing field, a blob or a failed value, so
    // that texts and columns share the same index.
    for (const TDBGridColumn& column : columns_) {
        TField* field = column.FieldName.isEmpty() ? nullptr : ds->FindField(column.FieldName);
        QString text;
        try {
            if (field && !field->IsBlob())
                text = field->DisplayText();
        } catch (const std::exception&) {
            // A value that cannot be shown leaves its cell empty.
        }
        texts << text;
    }
    return texts;
}

int TDBGridModel::RowOf(const TBookmark& bookmark) const
{
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].Bookmark == bookmark)
            return int(i);
    return -1;
}

void TDBGridModel::SetCurrentRow(int row)
{
    currentRow_ = row;
    Q_EMIT CurrentRowChanged(row);
}

void TDBGridModel::Reload()
{
    if (busy_)
        return;
    // The flag is restored on leaving the function, also when reading throws.
    const QScopedValueRollback<bool> busy(busy_, true);
    beginResetModel();
    rows_.clear();
    DefaultColumns();
    int current = -1;
    try {
        current = ReadRows();
    } catch (...) {
        // A half-read table is dropped and the reset is closed before the error goes on. Views
        // would otherwise be left inside an unfinished reset.
        rows_.clear();
        endResetModel();
        SetCurrentRow(-1);
        throw;
    }
    endResetModel();
    // Announced after the reset has ended, so that listeners look the row up in the new rows.
    SetCurrentRow(current);
}

int TDBGridModel::ReadRows()
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || ds->State() != dsBrowse || ds->IsEmpty())
        return -1;
    TQuietWalk walk(*ds);
    // Taken before the walk, which ends past the last record. If the bookmark is no longer valid,
    // the record where the walk stopped becomes the current one.
    const TBookmark here = ds->GetBookmark();
    for (ds->First(); !ds->Eof(); ds->Next())
        rows_.push_back({ds->GetBookmark(), ReadTexts()});
    if (!here.isEmpty() && ds->BookmarkValid(here))
        ds->GotoBookmark(here);
    return RowOf(ds->GetBookmark());
}

// While a record is edited the rows stay as they were; posting it
// notifies again in browse state.
void TDBGridModel::StateChanged()
{
    TDataSet* ds = DataSet();
    // A closed or missing dataset also reloads, which empties the rows.
    if (!ds || !ds->Active() || ds->State() == dsBrowse)
        Reload();
}

void TDBGridModel::DataChanged()
{
    if (busy_)
        return;
    TDataSet* ds = DataSet();
    if (ds && ds->Active() && ds->State() != dsBrowse)
        return;
    // A different record count means records came or went, so the copy is rebuilt. With 10 rows
    // kept and 11 records, one row could not be patched in.
    if (!ds || !ds->Active() || ds->RecordCount() != int(rows_.size())) {
        Reload();
        return;
    }
    const int row = ds->IsEmpty() ? -1 : RowOf(ds->GetBookmark());
    // The count can match while the record is unknown, for example after one deletion and one
    // insertion. That needs a full reload too.
    if (row < 0 && !ds->IsEmpty()) {
        Reload();
        return;
    }
    if (row >= 0) {
        // With the same records as before, only the current row is read again, which needs no move
        // of the dataset.
        rows_[size_t(row)].Texts = ReadTexts();
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    SetCurrentRow(row);
}

void TDBGridModel::GotoRow(int row)
{
    TDataSet* ds = DataSet();
    // Skipping the current row stops an echo: moving the dataset reports a new current row, and a
    // view that follows it may call back here. The cast also turns away -1.
    if (!ds || size_t(row) >= rows_.size() || row == currentRow_)
        return;
    ds->GotoBookmark(rows_[size_t(row)].Bookmark);
}
