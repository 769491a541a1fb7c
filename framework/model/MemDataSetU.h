#pragma once
// A table held in memory that writes its field definitions ("FieldDefs")
// and its records ("Data") into the component stream of its owner, so that
// a task file carries a pump's rows without the maker's database.
#include "DataSet.h"

#include <QByteArray>

class TReader;
class TWriter;

TARSIL_EXCEPTION(EMemTableError, Exception);

class TMemDataSet : public TDataSet {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetStreamedActive)
    Q_PROPERTY(bool Filtered READ Filtered WRITE SetFiltered)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE SetReadOnly)
    Q_PROPERTY(QString PersistentFile READ PersistentFile WRITE SetPersistentFile)
    Q_PROPERTY(bool Persistent READ Persistent WRITE SetPersistent)
    Q_PROPERTY(QString Filter READ Filter WRITE SetFilter)
    Q_PROPERTY(bool SaveFieldDefs READ SaveFieldDefs WRITE SetSaveFieldDefs)
    Q_PROPERTY(bool SaveData READ SaveData WRITE SetSaveData)
    Q_CLASSINFO("default:Active", "false")
    Q_CLASSINFO("default:Filtered", "false")
    Q_CLASSINFO("default:ReadOnly", "false")
    Q_CLASSINFO("default:Persistent", "false")
    Q_CLASSINFO("default:SaveFieldDefs", "false")
    Q_CLASSINFO("default:SaveData", "false")
public:
    Q_INVOKABLE explicit TMemDataSet(TComponent* owner = nullptr);
    ~TMemDataSet() override;

    const QString& PersistentFile() const { return persistentFile_; }
    void SetPersistentFile(const QString& file) { persistentFile_ = file; }
    bool Persistent() const { return persistent_; }
    void SetPersistent(bool on) { persistent_ = on; }
    bool SaveFieldDefs() const { return saveFieldDefs_; }
    void SetSaveFieldDefs(bool on) { saveFieldDefs_ = on; }
    bool SaveData() const { return saveData_; }
    void SetSaveData(bool on) { saveData_ = on; }

    // Takes Source's field definitions without the types that have no
    // storage here; the dataset must be closed.
    void CopyFieldDefs(TDataSet* source);
    // Appends to dest a copy of source's current record by field names.
    static void AppendRecordFrom(TMemDataSet* dest, TDataSet* source);
    static bool IsStorable(TFieldType type);

    // 0-based index of the current record; 1-based among accepted records
    // when filtered.
    int RecNo() const override;
    void SetRecNo(int recNo) override;

    void DefineProperties(TFiler* filer) override;
    void Loaded() override;

    // The "Data" form of the records, and the records rebuilt from it.
    // "Data" has no room for a blank number; "Puste" lists them (record and
    // column in "Data" order), empty when there are none.
    QByteArray DataBytes();
    QByteArray BlankBytes();
    void LoadDataBytes(const QByteArray& bytes, const QByteArray& blanks = {});

protected:
    void InternalOpen() override;
    void InternalClose() override;
    void Opened() override;
    std::vector<int> BuildView() override;
    QVariant ReadValue(int id, int def) const override;
    bool ReadNumber(int id, int def, double& value) const override;
    int WriteRecord(int id, const std::vector<QVariant>& values, const std::vector<bool>& assigned) override;
    void DeleteRecord(int id) override;
    void BookmarkNotFound(int id) const override;
    int IdAfterDelete(int deletedId, int nextId) const override;

private:
    void SetStreamedActive(bool active);
    void ReadFieldDefs(TReader& reader);
    void WriteFieldDefs(TWriter& writer) const;
    void SavePersistentFile();
    void LoadPersistentFile();
    bool HasBlankNumbers() const;

    QString persistentFile_;
    bool persistent_ = false;
    bool saveFieldDefs_ = false;
    bool saveData_ = false;
    bool streamedActive_ = false;
    bool loadingFile_ = false;
    bool destroying_ = false;
    QByteArray kept_;   // the "Data" copy kept while closed
    QByteArray keptBlanks_; // and its "Puste"
    std::vector<std::vector<QVariant>> rows_;
};
