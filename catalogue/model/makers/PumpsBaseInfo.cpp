/*
 * Loads a maker's pump description and turns its sections into prepared tables, hook calls and
 * tree nodes. Loading reads the description first, then prepares the tables that FILES names, then
 * walks OBSZARY. Group names from the type table and the areas both leave through THookCalls,
 * which calls at once or queues in the list of the scope living on this thread. The outline and
 * the tree view are separate walks over the sections, but both shape a node with NodeInfo and then
 * NodeText.
 */
#include "makers/PumpsBaseInfo.h"

#include "makers/CatalogueTree.h"
#include "PathResolver.h"
#include "makers/Producenci.h"
#include "Table.h"
#include "zx_sys.h"

#include <utility>

namespace {

std::unique_ptr<IBaseInfo> CreatePumpsBaseInfo() { return std::make_unique<TPumpsBaseInfo>(); }

// The comma expression registers the creator during static initialization and yields true, just to
// give the constant a value.
const bool PumpsBaseInfoRegistered = (RegisterBInfoCreator(QStringLiteral("PUMPS"), &CreatePumpsBaseInfo), true);

std::unique_ptr<TPumpOLInfo> NodeInfo(const TTreeEntry& e)
{
    auto info = std::make_unique<TPumpOLInfo>();
    const QString& o = e.Options;
    info->Typ = GetSwitchStr(o, QStringLiteral("T"), {});
    info->Zdj = GetSwitchStr(o, QStringLiteral("ZDJ"), {});
    info->G = GetSwitchStr(o, QStringLiteral("G"), {});
    info->Char = GetSwitchStr(o, QStringLiteral("CH"), {});
    // The cast keeps the low eight bits, so an option value of 256 would arrive as 0.
    info->Ob = quint8(GetSwitchInt(o, QStringLiteral("OB"), 0));
    info->Stop = quint8(GetSwitchInt(o, QStringLiteral("STOP"), 0));
    // -1 marks an entry without COLOR and keeps it apart from an explicit 0.
    info->Color = GetSwitchInt(o, QStringLiteral("COLOR"), -1);
    info->FldName = GetSwitchStr(o, QStringLiteral("FLDNAME"), {});
    // Without VALUE the entry's own key is the value that the node selects by.
    info->Value = GetSwitchStr(o, QStringLiteral("VALUE"), e.Key);
    return info;
}

// Text and field name of a node; structure nodes below the root select by ID<level>.
QString NodeText(const TTreeEntry& e, TPumpOLInfo& info, int level)
{
    if (!IsStructureSection(e.Section))
        return e.Caption;
    // An explicit FLDNAME wins. Otherwise a node at level 3 gets ID3, while one at level 0 stays
    // without a field.
    if (level >= 1 && info.FldName.isEmpty())
        info.FldName = QStringLiteral("ID%1").arg(level);
    return StructureNodeText(info.Value.toString(), e.Caption);
}

// Each thread has its own pointer; null means that hook calls run directly.
thread_local THookCalls* waitingCalls = nullptr;

} // namespace

// The previous list is remembered so that scopes can nest. A scope must end on the thread that
// began it, inner before outer, and calls must outlive it.
THookCalls::TScope::TScope(THookCalls& calls) : previous_(waitingCalls) { waitingCalls = &calls; }

THookCalls::TScope::~TScope() { waitingCalls = previous_; }

void THookCalls::Call(std::function<void()> call)
{
    if (waitingCalls)
        waitingCalls->calls_.push_back(std::move(call));
    else
        call();
}

void THookCalls::Run()
{
    // The list is emptied before the first call runs, so a call that queues another does not
    // disturb this loop, and a second Run does not repeat the calls.
    for (const auto& call : std::exchange(calls_, {}))
        call();
}

// Text before the first slash is dropped and empty names are skipped: "X/B//C/" leaves "B//C/" and
// gives B, then "/C/" gives an empty name, then "C/" gives C, and the empty rest ends the loop.
QStringList TypeGroupNames(const QString& grupa)
{
    QStringList names;
    QString v = grupa;
    while (!v.isEmpty()) {
        v = StrAfter(QStringLiteral("/"), v);
        const QString name = StrBefore(QStringLiteral("/"), v);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

void TPumpsBaseInfo::Load(const QString& path)
{
    // The base class must read the description first, since both following steps take their
    // sections from Ini().
    TBaseInfo::Load(path);
    PrepareCatalogueFiles(*this);
    ReadAreas();
}

// Single-letter keys must match in upper case, while LINKS and WAR match in any case. A key
// outside the list is ignored without an error.
void PrepareCatalogueFile(TProducent* producent, const QString& key, const QString& path)
{
    if (key == QLatin1String("A")) {
        PrepareMainTable(producent, path);
    } else if (key == QLatin1String("G") || key == QLatin1String("H") || key == QLatin1String("M")) {
        PrepareDetailTable(producent, path, key);
    } else if (key == QLatin1String("B")) {
        PrepareTable(producent, path, QStringLiteral("ID"), ixUnique, QStringLiteral("ID"));
    } else if (key == QLatin1String("T")) {
        PrepareTable(producent, path, QStringLiteral("TYP_ID"), ixUnique, QStringLiteral("TYP_ID"));
        // Comes after the preparation because it opens the same table itself.
        ActivateTypeGroupsOf(path);
    } else if (key.size() > 1) {
        const QString upper = key.toUpper();
        if (upper == QLatin1String("LINKS"))
            PrepareTable(producent, path, QStringLiteral("IDS"), ixExpression,
                         QStringLiteral("ID1+ID2+ID2+ID4+ID5+ID6+ID7+ID8"));
        else if (upper == QLatin1String("WAR"))
            PrepareTable(producent, path, QStringLiteral("ID"), {}, QStringLiteral("ID"));
    }
}

void PrepareCatalogueFiles(const TBaseInfo& info)
{
    const QString files = QStringLiteral("FILES");
    for (const QString& key : info.Ini().ReadSection(files)) {
        const QString value = info.Ini().ReadString(files, key, {});
        // A key without a value names no table and is skipped before a path is built.
        if (!value.isEmpty())
            PrepareCatalogueFile(info.Producent(), key, ResolvePath(info.GetBaseDir(), value));
    }
}

void ActivateTypeGroupsOf(const QString& typeTablePath)
{
    TTable table;
    table.SetTableName(typeTablePath);
    table.Open();
    const TField* grupa = table.FindField(QStringLiteral("GRUPA"));
    // Without a listener the rows need not be read. This also means that a hook set after loading
    // does not hear of these groups.
    if (!grupa || !TPumpsBaseInfo::ActivateTypeGroup)
        return;
    // Names are not compared between rows, so a group named in two rows is activated twice.
    for (table.First(); !table.Eof(); table.Next())
        for (const QString& name : TypeGroupNames(grupa->AsString()))
            THookCalls::Call([name] {
                // A queued call may run much later, so the hook is tested again at that moment;
                // name is captured by value for the same reason.
                if (TPumpsBaseInfo::ActivateTypeGroup)
                    TPumpsBaseInfo::ActivateTypeGroup(name);
            });
}

void TPumpsBaseInfo::ReadAreas()
{
    const QString obszary = QStringLiteral("OBSZARY");
    for (const QString& key : Ini().ReadSection(obszary)) {
        const QString value = Ini().ReadString(obszary, key, {});
        // Field names the pump field and is not an area; every other key of the section is an
        // area, with colour 0 when COLOR is missing.
        if (key.compare(QLatin1String("Field"), Qt::CaseInsensitive) == 0)
            obszaryField_ = value;
        else if (RegisterArea)
            THookCalls::Call([ident = Producent() ? Producent()->GetIdent() : QString(), key,
                              color = GetSwitchInt(value, QStringLiteral("COLOR"), 0)] {
                // The maker's ident, the key and the colour were copied at load time, so a waiting
                // call uses neither this object nor the maker.
                if (RegisterArea)
                    RegisterArea(ident, key, color);
            });
    }
}

void TPumpsBaseInfo::FillOutline(TOutline& outline)
{
    outline.Clear();
    outline.SetFixedPitch(true);
    AddOutlineLevel(outline, 0, 1, QStringLiteral("STRUCTURE"));
}

void TPumpsBaseInfo::AddOutlineLevel(TOutline& outline, int parentIndex, int level, const QString& section) const
{
    AddOutlineEntries(Ini(), outline, parentIndex, level, section, [](const TTreeEntry& e, int nodeLevel) {
        auto info = NodeInfo(e);
        QString text = NodeText(e, *info, nodeLevel);
        // Set after NodeText, which may have just filled in FldName.
        info->HasField = !info->FldName.isEmpty();
        return TOutlineNode{std::move(text), std::move(info)};
    });
}

void TPumpsBaseInfo::FillTreeView(TOutline& tree, int parentNode, int level, const QString& section,
                                  const TNodeImageFn& image) const
{
    FillTreeLevel(tree, parentNode, level, section, image, 0);
}

void TPumpsBaseInfo::FillTreeLevel(TOutline& tree, int parentNode, int level, const QString& section,
                                   const TNodeImageFn& image, int depth) const
{
    // depth counts the nested sections separately from level, because level can stay the same or
    // be set back on the way down.
    CheckTreeDepth(depth, section);
    QString current = section;
    // STRUCT_ROOT replaces STRUCTURE just for a fill from the top; a nested STRUCTURE section is
    // read as it is.
    if (parentNode == 0 && section == QLatin1String("STRUCTURE")
        && Ini().SectionExists(QStringLiteral("STRUCT_ROOT")))
        current = QStringLiteral("STRUCT_ROOT");
    struct TPending {
        int node, level;
        QString section;
    };
    std::vector<TPending> pending;
    for (const QString& key : Ini().ReadSection(current)) {
        const TTreeEntry e = ReadTreeEntry(Ini(), current, key, true);
        // Numbering starts again at 1 for this entry, and the changed level also holds for the
        // entries after it in this section.
        if (e.FromStructure)
            level = 1;
        auto info = NodeInfo(e);
        const QString text = NodeText(e, *info, level).trimmed();
        info->HasField = !info->FldName.isEmpty();
        // A level 1 node normally selects by ID1 and its children by ID2. With FLDNAME _ROOT_ the
        // children stay at level 1, so the root takes up no ID field. Level 0 is passed down
        // unchanged, as in the tree of groups.
        const int childLevel = level >= 1 && info->FldName != QLatin1String("_ROOT_") ? level + 1 : level;
        // The image is asked for before info is moved into the tree and can no longer be read
        // here.
        const int imageIndex = image ? image(*this, *info) : 0;
        const int node = tree.AddChildObject(parentNode, text, std::move(info));
        tree.Items(node).ImageIndex = imageIndex;
        // Below the top, a node's whole branch is built before its next sibling is added.
        if (parentNode != 0)
            FillTreeLevel(tree, node, childLevel, e.ChildSection, image, depth + 1);
        else
            pending.push_back({node, childLevel, e.ChildSection});
    }
    // The top nodes all show before the levels below them are read.
    for (const TPending& p : pending)
        FillTreeLevel(tree, p.node, p.level, p.section, image, depth + 1);
}
