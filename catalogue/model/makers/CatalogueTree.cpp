/*
 * Builds the catalogue tree from INI sections: each key becomes an outline node and names the
 * section holding its children. ReadTreeEntry resolves one key, and AddOutlineEntries recurses
 * through the sections with it, the caller's makeNode supplying the text and object.
 */
#include "makers/CatalogueTree.h"

#include "IniFile.h"
#include "makers/Outline.h"

TTreeEntry ReadTreeEntry(const TIniFile& ini, const QString& section, const QString& key, bool rootKey)
{
    TTreeEntry e;
    e.Section = section;
    e.Key = key;
    QString valueKey = key;
    // A key "^<GRUPY>.AB" takes its value from key AB of section GRUPY; without the full pattern
    // the key is used literally.
    if (key.startsWith(u'^')) {
        const int open = key.indexOf(u'<'), close = key.indexOf(u'>');
        const int dot = close < 0 ? -1 : key.indexOf(u'.', close);
        if (open >= 0 && close > open && dot > close) {
            e.Section = key.mid(open + 1, close - open - 1);
            e.Key = valueKey = key.mid(dot + 1);
            e.FromStructure = e.Section.compare(QLatin1String("STRUCTURE"), Qt::CaseInsensitive) == 0;
        }
    }
    const QString value = ini.ReadString(e.Section, valueKey, {});
    const int bar = value.indexOf(u'|');
    e.Caption = bar < 0 ? value : value.left(bar);
    e.Options = bar < 0 ? QString() : value.mid(bar + 1);

    // The value was already read under the key with its backslash; "\AB" now leads to section
    // "AB".
    if (e.Key.startsWith(u'\\')) {
        e.Key = e.Key.mid(1);
        e.ChildSection = e.Key;
    } else if (rootKey && e.Key == QLatin1String("_ROOT_")) {
        e.ChildSection = QStringLiteral("STRUCTURE");
    } else {
        // Key AB of GRUPY leads to "GRUPY:AB", and key C in there to "GRUPY:AB\C".
        const bool top = e.Section == QLatin1String("STRUCTURE") || e.Section == QLatin1String("GRUPY");
        e.ChildSection = e.Section + (top ? u':' : u'\\') + e.Key;
    }
    return e;
}

bool IsStructureSection(const QString& section)
{
    return section.startsWith(QLatin1String("STRUCTURE"), Qt::CaseInsensitive);
}

QString StructureNodeText(const QString& value, const QString& caption)
{
    // Padding never cuts: a value longer than 8 characters pushes the caption right.
    return value.leftJustified(8) + u' ' + caption;
}

void CheckTreeDepth(int depth, const QString& section)
{
    if (depth > kMaxTreeDepth)
        throw EFormatError(QStringLiteral("Zapętlona struktura katalogu w sekcji %1").arg(section));
}

void AddOutlineEntries(const TIniFile& ini, TOutline& outline, int parentIndex, int level,
                       const QString& section, const TOutlineNodeFn& makeNode, int depth)
{
    CheckTreeDepth(depth, section);
    for (const QString& key : ini.ReadSection(section)) {
        const TTreeEntry e = ReadTreeEntry(ini, section, key, false);
        // The new level also holds for the later keys of this section. Children get 2 from here,
        // whereas level 0 is passed down unchanged.
        if (e.FromStructure)
            level = 1;
        TOutlineNode n = makeNode(e, level);
        const int node = outline.AddChildObject(parentIndex, n.Text, std::move(n.Object));
        AddOutlineEntries(ini, outline, node, level >= 1 ? level + 1 : level, e.ChildSection, makeNode,
                          depth + 1);
    }
}
