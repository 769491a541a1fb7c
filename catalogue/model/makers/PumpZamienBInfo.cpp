/*
 * Builds the tree for finding replacement pumps and matches table rows against a chosen line.
 * CreateZamienInfo finds the file through the maker's pump description and loads it; FillOutline
 * then turns its sections into lines. ZamienKeys reads the keys back from the texts of a line and
 * its ancestors, and ZamienRowMatches compares them with a row. The key width used for reading
 * must therefore agree with the padding of StructureNodeText.
 */
#include "makers/PumpZamienBInfo.h"

#include "CatalogueTree.h"
#include "DataSet.h"
#include "Field.h"
#include "makers/Producent.h"
#include "makers/PumpsBaseInfo.h"
#include "PathResolver.h"
#include "zx_sys.h"

#include <QFileInfo>

namespace {

constexpr int kKeyWidth = 8;

int LevelOf(const TOutline& outline, int line)
{
    int level = 0;
    for (int at = line; at != 0; at = outline.Items(at).Parent)
        ++level;
    return level;
}

} // namespace

void TPumpZamienBInfo::FillOutline(TOutline& outline)
{
    outline.SetFixedPitch(true);
    BuildZamienOutline(outline, 0, QStringLiteral("STRUCTURE"));
}

void TPumpZamienBInfo::BuildZamienOutline(TOutline& outline, int parentIndex, const QString& section, int depth) const
{
    CheckTreeDepth(depth, section);
    // Top entries lead to "STRUCTURE:KEY", deeper ones to "STRUCTURE:KEY\SUB"; the recursion ends
    // at a section without keys.
    const QString separator = parentIndex == 0 ? QStringLiteral(":") : QStringLiteral("\\");
    for (const QString& key : Ini().ReadSection(section)) {
        const QString value = Ini().ReadString(section, key, {});
        // A top line shows the value alone, so its key is found only in its object.
        const QString text = parentIndex == 0 ? value : StructureNodeText(key, value);
        const int line = outline.AddChildObject(parentIndex, text, std::make_unique<TZamienNodeObj>(key));
        BuildZamienOutline(outline, line, section + separator + key, depth + 1);
    }
}

std::unique_ptr<TPumpZamienBInfo> CreateZamienInfo(TProducent* producent)
{
    auto* pumps = producent ? dynamic_cast<TPumpsBaseInfo*>(producent->GetBaseInfo(QStringLiteral("PUMPS"))) : nullptr;
    // Null means that the maker offers no replacements: no pump description, no file named, or no
    // such file.
    if (!pumps)
        return nullptr;
    const QString name = pumps->Ini().ReadString(QStringLiteral("FILES"), QStringLiteral("Zamien"), {});
    if (name.isEmpty())
        return nullptr;
    const QString path = ResolvePath(pumps->GetBaseDir(), name);
    if (!QFileInfo(path).isFile())
        return nullptr;
    auto info = std::make_unique<TPumpZamienBInfo>();
    info->SetProducent(producent);
    info->Load(path);
    return info;
}

QStringList ZamienKeys(const TOutline& outline, int line)
{
    const int n = LevelOf(outline, line);
    // The top line gives no key. A line on level 3 yields two: its parent's in keys[0] and its own
    // in keys[1]; a line on level 1 yields none.
    QStringList keys(qMax(0, n - 1));
    int at = line;
    for (int level = n; level >= 2; --level, at = outline.Items(at).Parent)
        keys[level - 2] = outline.Items(at).Text.left(kKeyWidth).left(10);
    return keys;
}

bool ZamienRowMatches(const TDataSet& table, const QStringList& keys)
{
    for (int i = 0; i < keys.size(); ++i) {
        // The first key belongs to field PROD, the following ones to ID1, ID2 and so on. A missing
        // field rejects the row, while an empty key list accepts every row.
        TField* field = table.FindField(i == 0 ? QStringLiteral("PROD") : QStringLiteral("ID%1").arg(i));
        if (!field || StrTrimSpaces(table.GetFieldString(*field)) != StrTrimSpaces(keys[i]))
            return false;
    }
    return true;
}

QStringList ReplacingPumpNames(const QString& pompy)
{
    QStringList names;
    for (const QString& part : pompy.split(u';')) {
        const QString name = StrTrimSpaces(part);
        // Empty parts and repeats are dropped and the order is kept: "A; B;;A" gives A and B.
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}
