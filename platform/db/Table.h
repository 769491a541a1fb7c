#pragma once
// A dataset on a dBase table file: field access on the file's records,
// indexes built in memory, key search, ranges and master-detail links.
// Record numbers are physical (1-based), as the engine gives them for dBase.
#include "DataSet.h"
#include "DataSource.h"
#include "Index.h"

#include <QPointer>
#include <memory>
#include <optional>

class TDbfFile;

class TTable : public TDataSet {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TTable(TComponent* owner = nullptr);
    ~TTable() override;

    const QString& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const QString& folder) { databaseName_ = folder; }
    const QString& TableName() const { return tableName_; }
    void SetTableName(const QString& name) { tableName_ = name; }
    // The file the two names lead to; "\" separators and the letter case of
    // the file name are tolerated, ".DBF" is added to a name without one.
    QString FileName() const;
    // The records are the file's as read at opening: this table wrote none.
    bool ShowsFileAsOpened() const;

    // Writes an empty table with FieldDefs (the table closed).
    void CreateTable();

    const QString& IndexName() const { return indexName_; }
    void SetIndexName(const QString& name);
    const QString& IndexFieldNames() const { return indexFieldNames_; }
    void SetIndexFieldNames(const QString& fields);
    // Defines an index for this table file for the rest of the run.
    void AddIndex(const QString& name, const QString& fields, TIndexOptions options = {});
    int IndexFieldCount() const;
    TField* IndexFields(int index) const;

    // Key search on the active index; fewer values than index fields (or a
    // key buffer with its last fields unassigned) is a partial key.
    void SetKey();
    bool GotoKey();
    void GotoNearest();
    bool FindKey(const QVariantList& values);
    void FindNearest(const QVariantList& values);

    void SetRange(const QVariantList& start, const QVariantList& end);
    void CancelRange();

    // A detail shows the records whose active index fields (by position;
    // without an index, its fields of the same names) equal the master's
    // MasterFields on the master's current record; none while the master
    // is closed or empty.
    TDataSource* MasterSource() const { return masterSource_; }
    void SetMasterSource(TDataSource* source);
    const QString& MasterFields() const { return masterFields_; }
    void SetMasterFields(const QString& fields);

    bool CanModify() const override;
    int RecNo() const override;
    void SetRecNo(int recNo) override;

protected:
    void InternalOpen() override;
    void InternalClose() override;
    std::vector<int> BuildView() override;
    QVariant ReadValue(int id, int def) const override;
    QByteArray ReadBlob(int id, int def) const override;
    bool ReadNumber(int id, int def, double& value) const override;
    bool ReadText(int id, int def, QString& value) const override;
    bool ReadDate(int id, int def, QDate& value) const override;
    int WriteRecord(int id, const std::vector<QVariant>& values, const std::vector<bool>& assigned) override;
    void DeleteRecord(int id) override;
    void UpdateFieldDefs() override;
    void InternalRefresh() override;
    void Opened() override;
    bool ViewOutdated() const override;

private:
    struct TIndexSpec {
        QStringList fields;
        bool expression = false;
        bool caseInsensitive = false;
        bool unique = false;
    };
    std::optional<TIndexSpec> ActiveSpec() const;
    const TRecordIndex* ActiveIndex();
    const TRecordIndex& RequireIndex();
    QVariantList KeyFromBuffer() const;
    const std::vector<TField*>* MasterFieldList() const;
    std::optional<QVariantList> MasterValues() const;
    bool MasterStillOnView() const;
    void MasterMoved();
    void MasterChanged();
    void IndexChanged();
    void ResetIndex();
    void SyncRawRecords();
    void ChangeIndex(const QString& name, const QString& fields);
    bool GotoFirstAccepted(size_t from, size_t to);
    void SearchNearest(const QVariantList& values);

    QString databaseName_, tableName_;
    QString indexName_, indexFieldNames_;
    QString masterFields_;
    QStringList masterFieldList_;
    QPointer<TDataSource> masterSource_;
    // The master's fields named by MasterFields, found once per opening of
    // the master instead of by name at each of its moves.
    struct TMasterFieldCache {
        QPointer<TDataSet> master;
        unsigned epoch = 0;
        std::vector<TField*> fields;
    };
    mutable std::optional<TMasterFieldCache> masterFieldCache_;
    std::optional<std::pair<QVariantList, QVariantList>> range_;
    std::unique_ptr<TDbfFile> file_;
    std::shared_ptr<const TRecordIndex> index_;
    // The master values the view was last built for; a master that moves
    // to a row of the same key leaves the view as it is.
    std::optional<QVariantList> viewMaster_;
    // The master's values as ViewOutdated read them, for the BuildView that
    // follows it (an empty inner value: no master record).
    mutable std::optional<std::optional<QVariantList>> masterRead_;
    // Where the last master's records ended in the index: a master read in
    // key order finds the next ones from there.
    size_t masterHint_ = 0;
    bool readOnlyFile_ = false;
};
