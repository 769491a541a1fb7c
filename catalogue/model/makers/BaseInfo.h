#pragma once
// Base of the database descriptions (pumps, motors, fittings, tanks): the
// description file, open as an INI file, and the tables it names in its
// section FILES, relative to its own folder.
#include "DbTypes.h"
#include "makers/IBaseInfo.h"
#include "IniFile.h"

#include <QString>
#include <memory>

class TComponent;
class TOutline;
class TProducent;
class TTable;

class TBaseInfo : public IBaseInfo {
public:
    void Load(const QString& path) override;
    QString GetFileName() const override { return path_; }
    virtual void FillOutline(TOutline& outline);
    virtual bool HasOutline() const { return false; }
    // The folder of the description file with its separator, followed by
    // the file that Key of section FILES names there; the folder alone
    // without such a key.
    virtual QString GetFilePath(const QString& key) const;

    void SetProducent(TProducent* producent) { producent_ = producent; }
    // The description file already read, taken by the next Load of its path.
    void SetReadDescription(std::unique_ptr<TIniFile> description) { read_ = std::move(description); }
    TProducent* Producent() const { return producent_; }
    // Folder of the description file without its final separator.
    QString GetBaseDir() const;
    // The description file; empty until loaded.
    const TIniFile& Ini() const;
    // A table on the file of Key, owned by owner and not opened; nullptr
    // when that file does not exist.
    TTable* OpenTable(const QString& key, TComponent* owner) const;

private:
    TProducent* producent_ = nullptr;
    QString path_;
    std::unique_ptr<TIniFile> ini_;
    std::unique_ptr<TIniFile> read_;
};

// Index preparation run by the descriptions while they load. The makers'
// folders are read-only in an installed catalogue, so nothing is written
// there: the indexes are defined for the table file in memory.

// Table A of a database: indexes "A_ID" and "NAZWA"; the maker's pump count
// when the description loading is of type "PUMPS".
void PrepareMainTable(TProducent* producent, const QString& fileName);
// A detail table with the index Letter + "_ID" on the field of that name.
void PrepareDetailTable(TProducent* producent, const QString& fileName, const QString& letter);
// A detail table with one index.
void PrepareTable(TProducent* producent, const QString& fileName, const QString& indexName,
                  TIndexOptions options, const QString& fields);
