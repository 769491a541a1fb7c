#pragma once
// An outline: a tree of lines, each with a text, an owned data object and
// an image index, built by the database descriptions and shown by windows in
// a tree view. Items are numbered from 1 in the order they were added; 0
// stands for the top, above the first level.
#include <QString>
#include <memory>
#include <vector>

// Base of the objects that outline lines carry.
class TOutlineObject {
public:
    virtual ~TOutlineObject() = default;
};

class TOutline {
public:
    struct TItem {
        QString Text;
        std::unique_ptr<TOutlineObject> Data;
        int Parent = 0;
        int Level = 1;        // 1 for the top lines
        int ImageIndex = 0;
        std::vector<int> Children;
    };

    // Adds a line as the last child of parent (0: a top line); answers its index.
    int AddChildObject(int parent, const QString& text, std::unique_ptr<TOutlineObject> data);
    // Frees the objects of all lines and removes them.
    void Clear();

    int ItemCount() const { return int(items_.size()); }
    TItem& Items(int index);
    const TItem& Items(int index) const;
    // The top lines, or the children of a line.
    const std::vector<int>& Children(int parent) const;

    bool FixedPitch() const { return fixedPitch_; }
    void SetFixedPitch(bool on) { fixedPitch_ = on; }

private:
    std::vector<std::unique_ptr<TItem>> items_;
    std::vector<int> top_;
    bool fixedPitch_ = false;
};
