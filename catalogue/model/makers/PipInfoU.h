#pragma once
// The description of a maker's fittings database (kind "PIPES"): valves,
// bends and other pipeline elements in table A, arranged in a tree of groups
// that table A itself holds (group rows beside element rows).
#include "makers/BaseInfo.h"
#include "makers/Outline.h"
#include "Zx_Class.h"

#include <QString>
#include <memory>
#include <vector>

class TPipesBaseInfo;

// The object of a group line: its string is the group number ("0" for the root).
class TPipeTreeNodeObj : public TStringObj, public TOutlineObject {
public:
    TPipeTreeNodeObj(const QString& group, TPipesBaseInfo* info) : TStringObj(group), info_(info) {}
    TPipesBaseInfo* BaseInfo() const { return info_; }
    TProducent* Producent() const;

private:
    TPipesBaseInfo* info_;
};

// A tree kept as a flat list in display order, each line with its level
// (the root line has level 0). Lines are numbered from 0.
class TOutLineSym {
public:
    // The new line goes after the last descendant of parentIndex, one level
    // deeper; into an empty list it goes as the root. Answers its index.
    int AddChild(int parentIndex, const QString& text, std::unique_ptr<TPipeTreeNodeObj> obj);
    int Count() const { return int(lines_.size()); }
    int GetLevel(int index) const { return Line(index).Level; }
    const QString& Strings(int index) const { return Line(index).Text; }
    TPipeTreeNodeObj* Objects(int index) const { return Line(index).Obj.get(); }
    void Clear() { lines_.clear(); }

private:
    struct TLine {
        QString Text;
        std::unique_ptr<TPipeTreeNodeObj> Obj;
        int Level = 0;
    };
    const TLine& Line(int index) const;

    std::vector<TLine> lines_;
};

class TPipesBaseInfo : public TBaseInfo {
public:
    void Load(const QString& path) override;
    QString GetKind() const override { return QStringLiteral("PIPES"); }
    // Copies the group tree into outline, the root as its top line; every
    // node gets its own copy of the line's object.
    void FillOutline(TOutline& outline) override;
    bool HasOutline() const override { return true; }

    const TOutLineSym& Tree() const { return tree_; }

private:
    void PrepareFile(const QString& key, const QString& path);
    void BuildTree();

    TOutLineSym tree_;
};

// The group number of an At1 (or At2) text: its digits without the blanks
// around them and without leading zeros; empty when it is not a number.
QString PipeGroupNumber(const QString& text);
