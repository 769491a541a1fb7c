// Index preparation of the makers' tables: the indexes are defined on the
// table file in memory, never written beside it.
#include "makers/BaseInfo.h"
#include "makers/Producent.h"
#include "DbfFile.h"
#include "Table.h"

#include <QFileInfo>

void PrepareMainTable(TProducent* producent, const QString& fileName)
{
    TTable table;
    table.SetTableName(fileName);
    table.AddIndex(QStringLiteral("A_ID"), QStringLiteral("ID1+ID2+ID3+ID4+ID5+ID6+ID7+ID8"), ixExpression);
    table.AddIndex(QStringLiteral("NAZWA"), QStringLiteral("NAZWA"));
    // Only the count is needed here: the records stay on disk until a
    // window or a search opens the table.
    const int count = TDbfFile::LiveRecordCount(table.FileName());
    if (producent && producent->BaseType() == QLatin1String("PUMPS"))
        producent->SetPumpCount(count);
}

void PrepareDetailTable(TProducent* producent, const QString& fileName, const QString& letter)
{
    const QString name = letter + QStringLiteral("_ID");
    PrepareTable(producent, fileName, name, {}, name);
}

void PrepareTable(TProducent*, const QString& fileName, const QString& indexName, TIndexOptions options,
                  const QString& fields)
{
    TTable table;
    table.SetTableName(fileName);
    // A missing table stops the loading, as the engine's indexing did.
    if (!QFileInfo(table.FileName()).isFile())
        throw EDatabaseError(QStringLiteral("Nie można otworzyć tabeli %1").arg(fileName));
    table.AddIndex(indexName, fields, options);
}
