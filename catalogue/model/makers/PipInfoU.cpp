/*
 * Builds the group tree of a fittings database from the rows of table A and copies it into
 * outlines. Load reads the description, prepares the detail tables and then calls BuildTree, which
 * keeps the result in tree_ for later FillOutline calls. The tree is a flat list in display order,
 * so an insertion shifts the lines after it; TGroupLines follows these shifts to keep group
 * numbers pointing at their lines. The node objects hold a plain pointer to the description, which
 * must outlive them.
 */
#include "makers/PipInfoU.h"

#include "Exception.h"
#include "PathResolver.h"
#include "makers/Producenci.h"
#include "Table.h"

#include <QHash>

namespace {

std::unique_ptr<IBaseInfo> CreatePipesBaseInfo() { return std::make_unique<TPipesBaseInfo>(); }

const bool PipInfoURegistered = (RegisterBInfoCreator(QStringLiteral("PIPES"), &CreatePipesBaseInfo), true);

// The line each group number stands on; lines after an insertion move down.
class TGroupLines {
public:
    TGroupLines() { lines_.insert(QStringLiteral("0"), 0); }
    int Find(const QString& group) const { return lines_.value(group, -1); }
    void Inserted(const QString& group, int line)
    {
        for (int& l : lines_)
            if (l >= line)
                ++l;
        lines_.insert(group, line);
    }

private:
    QHash<QString, int> lines_;
};

} // namespace

TProducent* TPipeTreeNodeObj::Producent() const { return info_ ? info_->Producent() : nullptr; }

QString PipeGroupNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    for (QChar c : t)
        if (c < u'0' || c > u'9')
            return {};
    int first = 0;
    // Stopping before the last digit keeps a zero group: "007" becomes "7" and "000" becomes "0".
    while (first + 1 < t.size() && t.at(first) == u'0')
        ++first;
    return t.mid(first);
}

const TOutLineSym::TLine& TOutLineSym::Line(int index) const
{
    if (index < 0 || index >= Count())
        throw Exception(QStringLiteral("Indeks drzewa grup poza zakresem: %1").arg(index));
    return lines_[size_t(index)];
}

int TOutLineSym::AddChild(int parentIndex, const QString& text, std::unique_ptr<TPipeTreeNodeObj> obj)
{
    // Only an empty list takes a root; afterwards parent 0 means a child of that root.
    if (parentIndex == 0 && lines_.empty()) {
        lines_.push_back({text, std::move(obj), 0});
        return 0;
    }
    const int parentLevel = GetLevel(parentIndex);
    int at = parentIndex + 1;
    while (at < Count() && lines_[size_t(at)].Level > parentLevel)
        ++at;
    lines_.insert(lines_.begin() + at, TLine{text, std::move(obj), parentLevel + 1});
    return at;
}

void TPipesBaseInfo::Load(const QString& path)
{
    TBaseInfo::Load(path);
    const QString files = QStringLiteral("FILES");
    for (const QString& key : Ini().ReadSection(files)) {
        const QString value = Ini().ReadString(files, key, {});
        if (!value.isEmpty())
            PrepareFile(key, ResolvePath(GetBaseDir(), value));
    }
    BuildTree();
}

void TPipesBaseInfo::PrepareFile(const QString& key, const QString& path)
{
    // Keys are compared with case, and a key not named here, "A" among them, gets no preparation.
    if (key == QLatin1String("G") || key == QLatin1String("H") || key == QLatin1String("M"))
        PrepareDetailTable(Producent(), path, key);
    else if (key == QLatin1String("B"))
        PrepareTable(Producent(), path, QStringLiteral("ID"), ixUnique, QStringLiteral("ID"));
    else if (key == QLatin1String("T"))
        PrepareTable(Producent(), path, QStringLiteral("TYP_ID"), ixUnique, QStringLiteral("TYP_ID"));
}

void TPipesBaseInfo::BuildTree()
{
    tree_.Clear();
    const QString rootName = Producent() ? Producent()->GetShortName() : QString();
    tree_.AddChild(0, rootName, std::make_unique<TPipeTreeNodeObj>(QStringLiteral("0"), this));

    TTable table;
    table.SetTableName(GetFilePath(QStringLiteral("A")));
    table.Open();
    const TField* at1 = table.FieldByName(QStringLiteral("AT1"));
    const TField* at2 = table.FieldByName(QStringLiteral("AT2"));
    const TField* element = table.FieldByName(QStringLiteral("ELEMENT"));

    TGroupLines lines;
    QString parent = QStringLiteral("0");
    for (table.First(); !table.Eof(); table.Next()) {
        const QString group = PipeGroupNumber(at1->AsString());
        // Rows whose AT1 is no number are not groups and add no line.
        if (group.isEmpty())
            continue;
        // A group whose parent is not known yet stays under the current parent.
        const QString parentOfRow = PipeGroupNumber(at2->AsString());
        // The current parent carries over from row to row, so a blank AT2 also continues under the
        // last parent found.
        if (parentOfRow != parent && lines.Find(parentOfRow) >= 0)
            parent = parentOfRow;
        // The object keeps AT1 as written apart from outer blanks, leading zeros included; only
        // the lookups use the shortened number.
        const int line = tree_.AddChild(lines.Find(parent), element->AsString(),
                                        std::make_unique<TPipeTreeNodeObj>(at1->AsString().trimmed(), this));
        lines.Inserted(group, line);
    }
}

void TPipesBaseInfo::FillOutline(TOutline& outline)
{
    // The outline line last added on each level: the parent of the next deeper one.
    std::vector<int> lastOnLevel;
    for (int i = 0; i < tree_.Count(); ++i) {
        const int level = tree_.GetLevel(i);
        if (level > int(lastOnLevel.size()))
            return;   // a line without a parent ends the copying
        const int parent = level == 0 ? 0 : lastOnLevel[size_t(level - 1)];
        const TPipeTreeNodeObj* obj = tree_.Objects(i);
        const int item = outline.AddChildObject(parent, tree_.Strings(i),
                                                std::make_unique<TPipeTreeNodeObj>(obj->Text, obj->BaseInfo()));
        // Cutting back to the line's level drops the deeper branches just left. For levels 0, 1,
        // 2, 1 the fourth line finds the root's number in entry 0 and then replaces entry 1.
        lastOnLevel.resize(size_t(level));
        lastOnLevel.push_back(item);
    }
}
