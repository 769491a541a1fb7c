/*
 * Finds a maker's standard station by four searches of its table, each adding one field to those
 * before it. The first search that fails ends the lookup and supplies the reason, so the order
 * from pump to riser decides which message is reported. The record number is read after the last
 * search succeeds, from the row where Locate stopped.
 */
#include "StdConfigs.h"

#include "makers/BaseInfo.h"
#include "makers/Producenci.h"
#include "Table.h"

#include <QFileInfo>
#include <QVariantList>

QString StdConfigsPath(const QString& producerKey, QString* reason)
{
    const TProducent* maker = Producenci.FindProducent(producerKey);
    const TBaseInfo* info = maker ? maker->GetBaseInfo(QStringLiteral("TANKS")) : nullptr;
    if (!info) {
        // Callers may pass null; when the base exists the text is left untouched.
        if (reason)
            *reason = QStringLiteral(" Brak pliku konfiguracyjnego pompowni");
        return {};
    }
    return info->GetFilePath(QStringLiteral("P"));
}

TStdConfigAnswer FindStdConfig(const QString& producerKey, const TStdConfigKey& key)
{
    TStdConfigAnswer answer;
    const QString path = StdConfigsPath(producerKey, &answer.reason);
    // An unknown maker ends here too, since StdConfigsPath returns an empty path for it.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        answer.tableMissing = true;
        return answer;
    }
    TTable table;
    table.SetTableName(path);
    table.Open();
    // Values pair with the semicolon-separated fields by position, so both lists must change
    // together.
    const struct {
        QString fields;
        QVariantList values;
        QString failure;
    } steps[] = {
        {QStringLiteral("TYP_POMPY"), {key.pump},
         QStringLiteral(" Ten typu pompy nie jest stosowany w standardowych wykonaniach przepompowni")},
        {QStringLiteral("TYP_POMPY;LICZ_POMP"), {key.pump, key.pumps},
         QStringLiteral(" Nie ma w standardowych wykonaniach przepompowni %1 pompowych").arg(key.pumps)},
        {QStringLiteral("TYP_POMPY;LICZ_POMP;TYP_ZB"), {key.pump, key.pumps, key.tank},
         QStringLiteral(" Nie ma w standardowych wykonaniach przepompowni ze zbiornikiem ") + key.tank},
        {QStringLiteral("TYP_POMPY;LICZ_POMP;TYP_ZB;PRZYLACZE"), {key.pump, key.pumps, key.tank, key.riserMm},
         QStringLiteral(" Nie ma w standardowych wykonaniach przepompowni z pionem %1").arg(key.riserMm)},
    };
    for (const auto& step : steps)
        if (!table.Locate(step.fields, step.values)) {
            answer.reason = step.failure;
            return answer;
        }
    answer.found = true;
    answer.row = table.RecNo();
    return answer;
}
