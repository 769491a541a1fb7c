/*
 * Splits a described path into folder and file name, and opens tables with index and link set
 * beforehand, turning database errors into nullptr.
 */
#include "databases/TableFile.h"

#include "makers/BaseInfo.h"
#include "Table.h"

#include <QFileInfo>

void GetDescribedTableFile(const TBaseInfo* info, const QString& letter, QString& dir, QString& name)
{
    const QFileInfo fi(info ? info->GetFilePath(letter) : QString());
    dir = fi.path();
    name = fi.fileName();
}

TTable* OpenTableOrNull(TComponent* owner, const QString& dir, const QString& name, const QString& index,
                        const std::function<void(TTable&)>& link)
{
    auto* table = new TTable(owner);
    table->SetDatabaseName(dir);
    table->SetTableName(name);
    try {
        table->SetIndexName(index);
        if (link)
            link(*table);
        table->Open();
    } catch (const EDatabaseError&) {
        // Reached for errors from the index or link as well as from Open; other exception types
        // pass through.
        delete table;
        return nullptr;
    }
    return table;
}
