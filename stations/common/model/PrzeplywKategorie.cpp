/*
 * Builds the category tree in two passes. ReadRecords first gathers the table's rows into lists
 * keyed by parent group, then AddChildren descends from group "0" and turns each list into nodes,
 * so rows may stand in the table in any order. The set of open groups is shared by the whole
 * recursion and stops it when a group leads back to itself.
 */
#include "PrzeplywKategorie.h"

#include "IniFile.h"
#include "PathResolver.h"
#include "Table.h"
#include "zx_sys.h"
#include "Zx_DB.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

struct TRecord {
    QString at1, at2, nazwa, formId, jednostka;
    double zapotrzebo = 0, nDobowe = 0, nGodzinowe = 0;
};

using TByParent = QHash<QString, std::vector<TRecord>>;

TByParent ReadRecords(const QString& tablePath)
{
    TTable table;
    SetTablePath(tablePath, &table);
    table.Open();
    const auto text = [&table](const char* name) { return table.FieldByName(QLatin1String(name))->AsString().trimmed(); };
    const auto number = [&table](const char* name) { return table.FieldByName(QLatin1String(name))->AsFloat(); };
    TByParent byParent;
    for (table.First(); !table.Eof(); table.Next()) {
        TRecord r{text("At1"), text("AT2"), text("Nazwa"), text("Form_id"), text("Jednostka"),
                  number("Zapotrzebo"), number("NDobowe"), number("NGodzinowe")};
        byParent[r.at2].push_back(std::move(r));
    }
    return byParent;
}

void AddChildren(const TByParent& byParent, const QString& group, QSet<QString>& path,
                 std::vector<std::unique_ptr<TPrzeplywNode>>& into)
{
    // The set holds just the groups between the root and this one, as each leaves it when its list
    // is done. A group reached by two separate branches is therefore built twice, while 5 -> 7 ->
    // 5 raises.
    if (path.contains(group))
        throw EPrzeplywError(QStringLiteral("Grupa \"%1\" tabeli \"Przeplyw.dbf\" zawiera samą siebie.").arg(group));
    path.insert(group);
    // A group that no record names as its parent yields an empty list here and stays a node
    // without children.
    for (const TRecord& r : byParent.value(group)) {
        auto node = std::make_unique<TPrzeplywNode>();
        node->Text = r.nazwa;
        if (StrIsDigits(r.at1))
            AddChildren(byParent, r.at1, path, node->Children);
        else
            node->Row = std::make_unique<TTablicaRec>(r.nazwa, r.formId, r.jednostka, r.zapotrzebo, r.nDobowe,
                                                      r.nGodzinowe);
        into.push_back(std::move(node));
    }
    path.remove(group);
    // Records with equal names keep their table order. The comparison goes by character code, not
    // by language, so a name beginning with "Ł" comes after one with "Z".
    std::stable_sort(into.begin(), into.end(), [](const auto& a, const auto& b) { return a->Text < b->Text; });
}

} // namespace

QString PrzeplywDataFolder(const QString& programDir)
{
    const TIniFile ini(ResolvePath(programDir, QStringLiteral("jvw.ini")));
    const QString folder = ini.ReadString(QStringLiteral("Producenci"), QStringLiteral("DefaultPath"), QStringLiteral("."));
    return QDir(programDir).absoluteFilePath(QString(folder).replace(u'\\', u'/'));
}

std::vector<std::unique_ptr<TPrzeplywNode>> LoadPrzeplywTree(const QString& tablePath)
{
    const TByParent byParent = ReadRecords(tablePath);
    std::vector<std::unique_ptr<TPrzeplywNode>> roots;
    QSet<QString> path;
    AddChildren(byParent, QStringLiteral("0"), path, roots);
    return roots;
}

std::unique_ptr<TTablicaRec> CopyRow(const TTablicaRec& row)
{
    return std::make_unique<TTablicaRec>(row);
}
