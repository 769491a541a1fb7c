/*
 * Supplies the base info for "TANKS" descriptions and turns their section tree into an outline.
 * FillOutline empties the outline and starts at section STRUCTURE; BuildOutline then adds one node
 * per key and calls itself for the key's child section, with the new node as parent. Nodes from
 * structure sections also carry the value and the ID field they stand for.
 */
#include "ZbiorBaseInfo.h"

#include "CatalogueTree.h"
#include "Producenci.h"
#include "ZbOLInfo.h"
#include "zx_sys.h"

namespace {

std::unique_ptr<IBaseInfo> CreateZbiorBaseInfo() { return std::make_unique<TZbiorBaseInfo>(); }

const bool registered = (RegisterBInfoCreator(QStringLiteral("TANKS"), &CreateZbiorBaseInfo), true);

} // namespace

void TZbiorBaseInfo::Load(const QString& path)
{
    TBaseInfo::Load(path);   // the stations read section FILES when they need a table
}

void TZbiorBaseInfo::FillOutline(TOutline& outline)
{
    outline.Clear();
    outline.SetFixedPitch(true);
    BuildOutline(outline, 0, 1, QStringLiteral("STRUCTURE"));
}

void TZbiorBaseInfo::BuildOutline(TOutline& outline, int parentIndex, int level, const QString& section) const
{
    BuildOutline(outline, parentIndex, level, section, 0);
}

void TZbiorBaseInfo::BuildOutline(TOutline& outline, int parentIndex, int level, const QString& section,
                                  int depth) const
{
    CheckTreeDepth(depth, section);
    for (const QString& key : Ini().ReadSection(section)) {
        const TTreeEntry e = ReadTreeEntry(Ini(), section, key, false);
        // This changes the call's own level, so the reset holds for the later keys of the section
        // too, not only for the children of this entry.
        if (e.FromStructure)
            level = 1;
        auto info = std::make_unique<TZbOLInfo>();
        info->Typ = GetSwitchStr(e.Options, QStringLiteral("T"), {});
        info->Zdj = GetSwitchStr(e.Options, QStringLiteral("ZDJ"), {});
        info->Rys = GetSwitchStr(e.Options, QStringLiteral("G"), {});
        info->Char = GetSwitchStr(e.Options, QStringLiteral("CH"), {});
        const QString value = GetSwitchStr(e.Options, QStringLiteral("VALUE"), e.Key);
        QString text = e.Caption;
        if (IsStructureSection(e.Section)) {
            text = StructureNodeText(value, e.Caption);
            info->Value = value;
            if (level > 0) {
                info->HasField = true;
                info->FldName = QStringLiteral("ID%1").arg(level);
            }
        }
        const int node = outline.AddChildObject(parentIndex, text, std::move(info));
        // Level 1 nodes get field ID1, their children ID2 and so on. Level 0 is handed down as 0,
        // so nodes below get no field until an entry resets the level.
        BuildOutline(outline, node, level > 0 ? level + 1 : 0, e.ChildSection, depth + 1);
    }
}
