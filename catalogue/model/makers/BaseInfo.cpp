/*
 * Opens a description file as an INI file and finds the tables it names, creating table objects on
 * request.
 */
#include "makers/BaseInfo.h"

#include "PathResolver.h"
#include "makers/Producent.h"
#include "Table.h"

#include <QFileInfo>

void TBaseInfo::Load(const QString& path)
{
    path_ = path;
    // A description read beforehand is reused only when its file name equals path; otherwise the
    // file is opened anew and the next line drops the unused one.
    ini_ = read_ && read_->FileName() == path ? std::move(read_) : std::make_unique<TIniFile>(path);
    read_.reset();
}

void TBaseInfo::FillOutline(TOutline&) {}

QString TBaseInfo::GetBaseDir() const { return QFileInfo(path_).path(); }

QString TBaseInfo::GetFilePath(const QString& key) const
{
    const QString value = Ini().ReadString(QStringLiteral("FILES"), key, {});
    if (value.isEmpty())
        return GetBaseDir() + u'/';
    return ResolvePath(GetBaseDir(), value);
}

const TIniFile& TBaseInfo::Ini() const
{
    static const TIniFile empty{QString()};
    return ini_ ? *ini_ : empty;
}

TTable* TBaseInfo::OpenTable(const QString& key, TComponent* owner) const
{
    const QString path = GetFilePath(key);
    // This also rejects the bare folder that GetFilePath gives for a missing key.
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto* table = new TTable(owner);
    table->SetTableName(path);
    return table;
}
