/*
 * Stores the lines of a tree in one list in order of adding, while each line keeps the numbers of
 * its children.
 */
#include "makers/Outline.h"

#include "Exception.h"

int TOutline::AddChildObject(int parent, const QString& text, std::unique_ptr<TOutlineObject> data)
{
    auto item = std::make_unique<TItem>();
    item->Text = text;
    item->Data = std::move(data);
    item->Parent = parent;
    // Items throws for an unknown parent here, before anything is stored, so a failed call leaves
    // the outline unchanged.
    item->Level = parent == 0 ? 1 : Items(parent).Level + 1;
    items_.push_back(std::move(item));
    // Taken after the push, the size is the new line's number counted from 1.
    const int index = int(items_.size());
    (parent == 0 ? top_ : Items(parent).Children).push_back(index);
    return index;
}

void TOutline::Clear()
{
    items_.clear();
    top_.clear();
}

TOutline::TItem& TOutline::Items(int index)
{
    if (index < 1 || index > ItemCount())
        throw Exception(QStringLiteral("Indeks konspektu poza zakresem: %1").arg(index));
    return *items_[size_t(index - 1)];
}

const TOutline::TItem& TOutline::Items(int index) const
{
    return const_cast<TOutline*>(this)->Items(index);
}

const std::vector<int>& TOutline::Children(int parent) const
{
    return parent == 0 ? top_ : Items(parent).Children;
}
