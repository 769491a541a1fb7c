#pragma once
// The rows a data grid shows: the display texts of its columns for every
// record of the dataset behind a data source, read once and kept with each
// record's bookmark. A change of the current record re-reads that record
// only; opening, closing and changes of the record count read them all.
// DataSource.h needs the whole dataset class for its pointer.
#include "DataSet.h"
#include "DataSource.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QPointer>
#include <QStringList>
#include <vector>


struct TDBGridColumn {
    QString FieldName; // "" for a column without a field
    QString Title;     // "" shows the field's display label
    int Width = 64;
    bool Visible = true;
    QIcon Icon;   // shown in every row of a column without a field
    QString Hint; // over the column's rows
};

class TDBGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDBGridModel(QObject* parent = nullptr);

    TDataSource* DataSource() const { return source_; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // Without columns every visible field of the dataset is one.
    void SetColumns(const std::vector<TDBGridColumn>& columns);
    const std::vector<TDBGridColumn>& Columns() const { return columns_; }
    // Gives the column of a field a new title (its unit changed); the
    // columns and their widths stay.
    void SetFieldTitle(const QString& fieldName, const QString& title);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The row of the dataset's current record, -1 when none.
    int CurrentRow() const { return currentRow_; }
    // Makes the record of row current.
    void GotoRow(int row);
    // Reads every record again.
    void Reload();

Q_SIGNALS:
    void CurrentRowChanged(int row);

private:
    struct TRow {
        TBookmark Bookmark;
        QStringList Texts;
    };
    void DataChanged();
    void StateChanged();
    // Fills rows_; the row of the current record.
    int ReadRows();
    void DefaultColumns();
    QStringList ReadTexts() const;
    int RowOf(const TBookmark& bookmark) const;
    void SetCurrentRow(int row);

    QPointer<TDataSource> source_;
    std::vector<TDBGridColumn> columns_;
    bool ownColumns_ = false; // set by SetColumns, not taken from the fields
    std::vector<TRow> rows_;
    int currentRow_ = -1;
    bool busy_ = false;
};
