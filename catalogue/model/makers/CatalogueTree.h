#pragma once
// The grammar of the catalogue trees of the database descriptions: every key
// of a tree section is one node, its value "caption|options"; a key
// "^<SECTION>.KEY" includes an entry of another section, a key "\NAME"
// takes its children from section NAME, any other key K of section S from
// section S + separator + K (":" after STRUCTURE and GRUPY, "\" elsewhere).
#include <QString>

#include <functional>
#include <memory>

class TIniFile;
class TOutline;
class TOutlineObject;

struct TTreeEntry {
    QString Section;        // the section the entry is read from
    QString Key;            // its key, without include or backslash
    QString Caption;
    QString Options;        // the switches after "|"
    QString ChildSection;
    bool FromStructure = false;   // included from section STRUCTURE
};

// rootKey: whether the key "_ROOT_" takes its children from STRUCTURE.
TTreeEntry ReadTreeEntry(const TIniFile& ini, const QString& section, const QString& key, bool rootKey);

// Whether a section of that name holds structure nodes (values and ID fields).
bool IsStructureSection(const QString& section);

// Format("%-8s %s", [value, caption]).
QString StructureNodeText(const QString& value, const QString& caption);

// Deeper sections than this are taken for a cycle of includes.
constexpr int kMaxTreeDepth = 64;
// EFormatError for a tree deeper than kMaxTreeDepth.
void CheckTreeDepth(int depth, const QString& section);

// One node of an outline made from a tree entry at its level.
struct TOutlineNode {
    QString Text;
    std::unique_ptr<TOutlineObject> Object;
};
using TOutlineNodeFn = std::function<TOutlineNode(const TTreeEntry& entry, int level)>;

// Adds the entries of section below parentIndex and, recursively, their
// children; the level counts up from level (0 stays 0) and restarts at 1
// for entries included from STRUCTURE.
void AddOutlineEntries(const TIniFile& ini, TOutline& outline, int parentIndex, int level,
                       const QString& section, const TOutlineNodeFn& makeNode, int depth = 0);
