/*
 * Registers the tanks description and builds its catalogue outline. Loading adds nothing to the
 * base class; the tree is made on request, when AddOutlineEntries walks the sections and TankNode
 * turns an entry into its text and data object.
 */
#include "makers/ZbiorBaseInfo.h"

#include "makers/CatalogueTree.h"
#include "makers/Producenci.h"
#include "makers/ZbOLInfo.h"
#include "zx_sys.h"

namespace {

std::unique_ptr<IBaseInfo> CreateZbiorBaseInfo() { return std::make_unique<TZbiorBaseInfo>(); }

const bool ZbiorBaseInfoRegistered = (RegisterBInfoCreator(QStringLiteral("TANKS"), &CreateZbiorBaseInfo), true);

} // namespace

void TZbiorBaseInfo::Load(const QString& path)
{
    TBaseInfo::Load(path);   // the stations read section FILES when they need a table
}

void TZbiorBaseInfo::FillOutline(TOutline& outline)
{
    // Old lines go first, so filling the outline again does not double the tree.
    outline.Clear();
    outline.SetFixedPitch(true);
    BuildOutline(outline, 0, 1, QStringLiteral("STRUCTURE"));
}

namespace {

TOutlineNode TankNode(const TTreeEntry& e, int level)
{
    auto info = std::make_unique<TZbOLInfo>();
    info->Typ = GetSwitchStr(e.Options, QStringLiteral("T"), {});
    info->Zdj = GetSwitchStr(e.Options, QStringLiteral("ZDJ"), {});
    info->Rys = GetSwitchStr(e.Options, QStringLiteral("G"), {});
    info->Char = GetSwitchStr(e.Options, QStringLiteral("CH"), {});
    const QString value = GetSwitchStr(e.Options, QStringLiteral("VALUE"), e.Key);
    QString text = e.Caption;
    // Entries outside the structure keep their plain caption and get neither Value nor a field.
    if (IsStructureSection(e.Section)) {
        text = StructureNodeText(value, e.Caption);
        info->Value = value;
        // A level 2 node selects by ID2. At level 0 the value is kept, but there is no field to
        // select by.
        if (level > 0) {
            info->HasField = true;
            info->FldName = QStringLiteral("ID%1").arg(level);
        }
    }
    return {std::move(text), std::move(info)};
}

} // namespace

void TZbiorBaseInfo::BuildOutline(TOutline& outline, int parentIndex, int level, const QString& section) const
{
    AddOutlineEntries(Ini(), outline, parentIndex, level, section, &TankNode);
}
