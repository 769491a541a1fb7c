#pragma once
// The dataset: fields, navigation over the records of its storage, editing,
// bookmarks, calculated fields, record filters and Locate. A descendant
// supplies the storage (a dBase table, a query result, records in memory)
// through the protected hooks; records are identified by an id that the
// storage gives (the physical record of a table).
#include "Component.h"
#include "DbTypes.h"
#include "Field.h"

#include <QIODevice>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TDataSet;

// A filter condition built from values; never from text.
using TRecordPredicate = std::function<bool(TDataSet&)>;

// The condition "field = value": numbers compared as numbers, everything
// else as the field's text.
TRecordPredicate FieldEquals(const QString& fieldName, const QVariant& value);
// Every field of the ";"-separated list equals its value.
TRecordPredicate FieldsEqual(const QString& fieldNames, const QVariantList& values);

class TDataSet : public TComponent {
    Q_OBJECT
public:
    explicit TDataSet(TComponent* owner = nullptr);
    ~TDataSet() override;

    void Open();
    void Close();
    bool Active() const { return state_ != dsInactive; }
    void SetActive(bool active) { active ? Open() : Close(); }
    TDataSetState State() const { return state_; }

    TFieldDefs& FieldDefs() { return fieldDefs_; }
    const TFieldDefs& FieldDefs() const { return fieldDefs_; }
    // Fills FieldDefs of a closed dataset from its storage.
    void UpdateFieldDefinitions() { if (!Active()) UpdateFieldDefs(); }
    int FieldCount() const { return int(fields_.size()); }
    TField* Fields(int index) const { return fields_.at(size_t(index)); }
    TField* FindField(const QString& name) const;
    TField* FieldByName(const QString& name) const;   // EDatabaseError when absent
    // Fields exist from the first opening on; a closed dataset's fields read
    // no value. A calculated field is added while the dataset is closed.
    TField* AddCalcField(const QString& name, TFieldType type, int size = 0);
    // Changes at every opening and whenever a field is added, so that
    // pointers to fields kept elsewhere can be checked cheaply. No two
    // datasets of the process share a value (0 only for one never opened
    // and without fields).
    unsigned FieldsEpoch() const { return fieldsEpoch_; }

    void First();
    void Last();
    void Next();
    void Prior();
    int MoveBy(int distance);
    bool Bof() const { SyncView(); return bof_; }
    bool Eof() const { SyncView(); return eof_; }
    bool IsEmpty() const;
    virtual int RecordCount() const;
    virtual int RecNo() const;
    virtual void SetRecNo(int recNo);
    void Refresh();

    TBookmark GetBookmark() const;
    void GotoBookmark(const TBookmark& bookmark);
    bool BookmarkValid(const TBookmark& bookmark) const;
    TBookmark Bookmark() const { return GetBookmark(); }
    void SetBookmark(const TBookmark& bookmark) { GotoBookmark(bookmark); }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    virtual bool CanModify() const { return !readOnly_; }
    void Edit();
    void Append();
    void Insert();
    void Post();
    void Cancel();
    void Delete();
    void CheckBrowseMode();

    // KeyFields separated by ";"; exact unless the options say otherwise.
    bool Locate(const QString& keyFields, const QVariantList& values, TLocateOptions options = {});

    bool Filtered() const { return filtered_; }
    void SetFiltered(bool filtered);
    const QString& Filter() const { return filter_; }   // kept; conditions are predicates
    void SetFilter(const QString& filter) { filter_ = filter; }
    void SetFilterPredicate(TRecordPredicate predicate);

    std::unique_ptr<QIODevice> CreateBlobStream(TField* field, TBlobStreamMode mode);

    void DisableControls() { ++disabled_; }
    void EnableControls();
    bool ControlsDisabled() const { return disabled_ > 0; }

    // Events, in the platform's manner: one handler each.
    std::function<void(TDataSet*)> OnCalcFields;
    std::function<void(TDataSet*, bool&)> OnFilterRecord;
    std::function<void(TDataSet*)> AfterScroll;
    std::function<void(TDataSet*)> AfterOpen;

    // Used by TField.
    // The bytes of the record that fields read, when the storage keeps
    // fixed-layout records (a dBase table) and no buffer stands in between.
    const char* RawRecord() const
    {
        if (!rawBase_)
            return nullptr;
        const int id = ReadingId();
        return id < 0 ? nullptr : rawBase_ + qint64(id) * rawRecordSize_;
    }
    int RawRecordSize() const { return rawBase_ ? rawRecordSize_ : 0; }   // 0: no raw records
    QVariant GetFieldValue(const TField& field) const;
    QByteArray GetFieldBytes(const TField& field) const;
    double GetFieldFloat(const TField& field) const;   // 0 for no value; EConvertError as AsFloat
    QString GetFieldString(const TField& field) const;
    QDateTime GetFieldDateTime(const TField& field) const;
    void SetFieldValue(const TField& field, const QVariant& value);

Q_SIGNALS:
    void DataChange();    // another record became current, or its values changed
    void StateChange();

protected:
    // Storage hooks.
    virtual void InternalOpen() = 0;                 // fills FieldDefs
    virtual void InternalClose() = 0;
    virtual std::vector<int> BuildView() = 0;        // record ids in navigation order
    virtual QVariant ReadValue(int id, int def) const = 0;
    virtual QByteArray ReadBlob(int id, int def) const;
    // Values read straight from storage, without a variant; false sends the
    // caller to ReadValue.
    virtual bool ReadNumber(int id, int def, double& value) const;
    virtual bool ReadText(int id, int def, QString& value) const;
    virtual bool ReadDate(int id, int def, QDate& value) const;
    virtual int WriteRecord(int id, const std::vector<QVariant>& values, const std::vector<bool>& assigned) = 0;
    virtual void DeleteRecord(int id) = 0;
    virtual void BookmarkNotFound(int id) const;
    virtual void Opened() {}                           // fields exist, before AfterOpen
    virtual void InternalRefresh() {}                  // takes in what others wrote
    virtual int IdAfterDelete(int, int nextId) const { return nextId; }
    // The field definitions of a closed dataset, from its storage.
    virtual void UpdateFieldDefs() {}
    int InsertBeforeId() const { return insertBefore_; }   // -1: append at the end
    // EDatabaseError for a required field without a value among values (by
    // field definition); with assigned, only among the fields it marks.
    void CheckRequired(const std::vector<QVariant>& values, const std::vector<bool>* assigned) const;
    // Records of recordSize bytes from base by id (nullptr: none); set again
    // whenever the storage moves.
    void SetRawRecords(const char* base, int recordSize) { rawBase_ = base; rawRecordSize_ = recordSize; }
    static void SetRawLayout(TField& field, char type, int offset, int length);

    void CheckActive() const;
    int CurrentId() const   // -1 when there is no current record
    {
        SyncView();
        return pos_ >= 0 && pos_ < int(view_.size()) ? view_[size_t(pos_)] : -1;
    }
    const std::vector<int>& View() const { SyncView(); return view_; }
    int ViewIndexOf(int id) const;
    bool Accepts(int id) const;
    bool FilterActive() const { return filtered_ && (OnFilterRecord || predicate_); }
    // Rebuilds the view and stays on keepId (else the next record left).
    void Resync(int keepId);
    void GotoViewIndex(int index);   // index must hold an accepted record
    void Scrolled();                 // after a move: controls, AfterScroll
    void SetState(TDataSetState state);
    void Notify();
    const std::vector<QVariant>& KeyBuffer() const { return buffer_; }
    const std::vector<bool>& KeyAssigned() const { return assigned_; }
    void EnterKeyState();
    // A dataset that nobody watches (no DataChange receiver, no AfterScroll,
    // no filter) may put off going back to its first record, with its view
    // rebuilt if ViewOutdated, until it is next read: a detail follows its
    // master over every row of a search and is read on few of them.
    bool Unobserved() const;
    void connectNotify(const QMetaMethod& signal) override;
    void PutOffFirst() { viewStale_ = true; }
    virtual bool ViewOutdated() const { return true; }
    void SyncView() const
    {
        if (viewStale_)
            const_cast<TDataSet*>(this)->CatchUpView();
    }

private:
    friend class TInspectScope;
    int ReadingId() const { return inspectId_ >= 0 ? inspectId_ : (state_ == dsBrowse ? CurrentId() : -1); }
    void CreateFields();
    bool FieldsMatchDefs() const;
    void CatchUpView();
    void GoFirst();
    void BeginBuffer(TDataSetState state);
    int Seek(int from, int step) const;
    void CalculateFields() const;
    bool Matches(const TField& field, const QVariant& wanted, TLocateOptions options) const;

    TFieldDefs fieldDefs_;
    std::vector<std::unique_ptr<TField>> dataFields_;
    std::vector<std::unique_ptr<TField>> calcFields_;   // kept while closed
    std::vector<TField*> fields_;                       // data fields, then calculated
    unsigned fieldsEpoch_ = 0;
    TDataSetState state_ = dsInactive;
    std::vector<int> view_;
    bool viewStale_ = false;
    int pos_ = -1;
    bool bof_ = true, eof_ = true;
    bool readOnly_ = false;
    bool filtered_ = false;
    QString filter_;
    TRecordPredicate predicate_;
    int disabled_ = 0;
    std::vector<QVariant> buffer_;   // edit, insert or key values by field definition
    std::vector<bool> assigned_;
    mutable std::vector<QVariant> calcValues_;   // by field index
    mutable int calcId_ = -2;
    mutable bool calculating_ = false;
    int insertBefore_ = -1;
    const char* rawBase_ = nullptr;
    int rawRecordSize_ = 0;
    mutable int inspectId_ = -1;   // record read by a filter or Locate without moving
    // Set for good at the first DataChange receiver: asking Qt whether one is
    // connected takes a lock, and most details never have one.
    std::atomic<bool> dataChangeWatched_{false};
};

// A field named once and looked up by name only when the dataset it is
// asked of has opened since (FieldsEpoch): for values read on every row of
// a scan. Used by one thread at a time, as the datasets are.
class TFieldRef {
public:
    // name: a Latin-1 text that outlives the reference (a literal).
    explicit constexpr TFieldRef(const char* name) : name_(name) {}

    TField* Find(const TDataSet* dataSet)   // nullptr when absent
    {
        if (dataSet->FieldsEpoch() != epoch_)
            Lookup(dataSet);
        return field_;
    }
    TField* Get(const TDataSet* dataSet);   // EDatabaseError when absent, as FieldByName

private:
    void Lookup(const TDataSet* dataSet);

    const char* name_;
    unsigned epoch_ = 0;
    TField* field_ = nullptr;
};
