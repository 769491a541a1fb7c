/*
 * Derives pressure-set rows from pump rows already in the POMPY_A.DBF table of the makers ZORV and
 * VELMR. Bases lists the candidate pumps by flow, AddSets picks some by position, and AddSet
 * appends one row per pump count and enters it in the catalogue tree. The maker's pump rows must
 * therefore be in the table before AddToMaker runs. Rows are held by index, which stays valid
 * because sets are only appended.
 */
#include "ZhrData.h"

#include "PumpCatalogue.h"

#include <QList>
#include <algorithm>

namespace {

struct TBase {
    int row;
    double qn;
};

// Rows of one series at one speed, smallest nominal flow first.
QList<TBase> Bases(const TableData& a, const QString& series, int speed)
{
    // Rows with an OBJ_ID are left out, so a set never serves as the base of another set.
    QList<TBase> list;
    for (int r = 0; r < a.rowCount(); ++r)
        if (a.text(r, "ID1") == series && int(a.number(r, "N")) == speed && a.text(r, "OBJ_ID").isEmpty())
            list << TBase{r, a.number(r, "Qn")};
    std::sort(list.begin(), list.end(), [](const TBase& x, const TBase& y) { return x.qn < y.qn; });
    return list;
}

// The catalogue tree: series "ZHR", then the count, then the base's size.
void AddTreeEntry(IniData* tree, const QString& id2, const QString& id3, const QString& typ)
{
    // Without a pompy.ini the rows are still added, just with no tree entries.
    if (!tree)
        return;
    tree->set("STRUCTURE", "ZHR", QStringLiteral("Zestawy hydroforowe|/T=%1").arg(typ));
    tree->set("STRUCTURE:ZHR", id2, QStringLiteral("Zestawy %1|/T=%2").arg(id2, typ));
    // The section path repeats the row's ID1 and ID2: a set of three lies under "STRUCTURE:ZHR\3x"
    // with its ID3 as the key.
    tree->set("STRUCTURE:ZHR\\" + id2, id3, id3);
}

void AddSet(TableData& a, int base, int count, const QString& baseName, IniData* tree)
{
    // Cut to 30 characters: "ZH 3x " takes six, leaving 24 for the base's name. H_ID below gets
    // the name uncut, since it must match the base's NAZWA.
    const QString name = QStringLiteral("ZH %1x %2").arg(count).arg(baseName).left(30);
    const QString id2 = QStringLiteral("%1x").arg(count), id3 = a.text(base, "ID2");
    AddTreeEntry(tree, id2, id3, a.text(base, "TYP_ID"));
    // Qn, Pn and QMax grow with the count, so three pumps of Qn 10 give 30; head, efficiency,
    // NPSHn and QMin stay those of one pump.
    a.append()
        .str("NAZWA", name)
        .str("ID1", "ZHR")
        .str("ID2", id2)
        .str("ID3", id3)
        .str("ID8", QString::number(count))
        .num("Qn", a.number(base, "Qn") * count)
        .num("Hn", a.number(base, "Hn"))
        .num("Pn", a.number(base, "Pn") * count)
        .num("ETAn", a.number(base, "ETAn"))
        .num("NPSHn", a.number(base, "NPSHn"))
        .num("QMin", a.number(base, "QMin"))
        .num("QMax", a.number(base, "QMax") * count)
        .num("N", a.number(base, "N"))
        .num("KLUCZ", a.number(base, "KLUCZ"))
        .str("OBJ_ID", "ZHR")
        .str("H_ID", baseName)
        .str("G_ID", a.text(base, "G_ID"))
        .str("M_ID", a.text(base, "M_ID"))
        .str("TYP_ID", a.text(base, "TYP_ID"))
        .str(PumpCatalogue::AreaField, a.text(base, PumpCatalogue::AreaField));
}

void AddSets(TableData& a, const QList<TBase>& bases, const QList<int>& picks, int maxCount, IniData* tree)
{
    for (int pick : picks) {
        // A position past the end of a short series is skipped.
        if (pick >= bases.size())
            continue;
        const int base = bases[pick].row;
        const QString baseName = a.text(base, "NAZWA");
        for (int n = 1; n <= maxCount; ++n)
            AddSet(a, base, n, baseName, tree);
    }
}

} // namespace

namespace ZhrData {

void AddToMaker(MakerFiles& files)
{
    const bool zorv = files.ident == QLatin1String("ZORV");
    if (!zorv && files.ident != QLatin1String("VELMR"))
        return;
    IniData* tree = nullptr;
    for (auto& d : files.descriptions)
        if (d.first == QLatin1String("pompy.ini"))
            tree = &d.second;
    for (TableData& a : files.tables) {
        if (a.fileName() != QLatin1String("POMPY_A.DBF"))
            continue;
        if (zorv) {
            const QList<TBase> bases = Bases(a, "ZWP", 2900);
            // Positions in the flow-sorted list, not row numbers; four pumps in counts of 1 to 4
            // give at most 16 sets.
            AddSets(a, bases, {1, 4, 7, 10}, 4, tree);   // the "-160" sizes
        } else {
            const QList<TBase> bases = Bases(a, "VGS", 2900);
            AddSets(a, bases, {0, 1, 2, 3, 4, 5, 6, 7}, 7, tree);
            // A set whose base pump is not in the table.
            if (bases.size() > 1)
                AddSet(a, bases[1].row, 3, QStringLiteral("VGS BRAK-POMPY"), tree);
        }
    }
}

} // namespace ZhrData
