#pragma once
// A dBase III/IV table file (.DBF) with its memo file (.DBT): header,
// field descriptors and records. The file is read whole on open and every
// header size is checked against its length, so no read goes past it.
// Writes go to the file first and reach the kept copy only when they
// succeeded, so a failed write leaves the table as it was.
//
// Every table opened on an unchanged file shares one image of it (bytes,
// fields and the indexes built over them) for as long as one of them keeps
// it, and the images of closed tables are kept up to a memory budget, so a
// search run again reads no file; a table that writes takes its own copy,
// and tables opened later read the file again.
#include "DbfMemo.h"
#include "DbfValue.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QFile;
class TRecordIndex;
struct TDbfImage;

class TDbfFile {
public:
    static constexpr int kMdxFlagOffset = 28;

    // EDatabaseError naming the file when it is missing or damaged.
    explicit TDbfFile(const QString& path);
    ~TDbfFile();

    // Writes an empty table (and its memo file when a field is a memo).
    static void Create(const QString& path, const std::vector<TDbfFieldDesc>& fields);

    // Bytes (file images and their indexes) kept for tables closed on files
    // that may be opened again; 0 keeps none.
    static void SetKeptImageBudget(qint64 bytes);
    static qint64 KeptImageBudget();
    static qint64 KeptImageBytes();
    // The records not marked deleted (what an open table counts), read
    // without keeping the file: the header, then the records a block at a
    // time. Raises as opening the table does on a missing or damaged file.
    static int LiveRecordCount(const QString& path);

    const QString& Path() const { return path_; }
    const std::vector<TDbfFieldDesc>& Fields() const { return fields_; }
    int FieldIndex(const QString& name) const;   // -1 when absent; any letter case
    int RecordCount() const { return recordCount_; }
    int RecordSize() const { return recordSize_; }
    // The bytes are the file's as it stood when opened: nothing written since.
    bool SharesImage() const { return image_ != nullptr; }

    // rec is the 0-based physical record.
    const char* Record(int rec) const { return bytes_.constData() + headerSize_ + qint64(rec) * recordSize_; }
    bool IsDeleted(int rec) const { return *Record(rec) == '*'; }
    QVariant Value(int rec, int field) const;
    QByteArray Blob(int rec, int field) const;

    // A record image: deleted flag, field bytes; memo fields take QByteArray
    // or QString values, which are appended to the memo file.
    QByteArray EncodeRecord(int baseRec, const std::vector<QVariant>& values,
                            const std::vector<bool>& assigned);
    void WriteRecord(int rec, const QByteArray& image);
    int AppendRecord(const QByteArray& image);
    void SetDeleted(int rec, bool deleted);

    // The index that key describes over the records as read from the file:
    // shared with every table on the same image, made by build when none
    // has it yet (or when this table has written since it was opened).
    std::shared_ptr<const TRecordIndex> SharedIndex(const QString& key,
                                                    const std::function<std::unique_ptr<TRecordIndex>()>& build);

private:
    // The header and fields only; f stands at the first record after it.
    TDbfFile(const QString& path, QFile& f);
    int CountLive(QFile& f) const;
    void ReadFile();
    void Adopt(const TDbfImage& image);
    // The file changes: this table keeps its own bytes, later ones read it again.
    void Detach();
    void ParseHeader(qint64 fileSize);
    void ParseFields();
    void OpenMemo();
    void SyncWithFile();
    [[noreturn]] void Damaged(const QString& what) const;
    void WriteAt(const QList<QPair<qint64, QByteArray>>& parts);
    QByteArray UpdatedDate() const;

    QString path_;
    QString memoPath_;
    QByteArray bytes_;
    std::vector<TDbfFieldDesc> fields_;
    int headerSize_ = 0;
    int recordSize_ = 0;
    int recordCount_ = 0;
    std::unique_ptr<TDbfMemo> memo_;
    std::shared_ptr<TDbfImage> image_;   // while the bytes are the shared ones
};
