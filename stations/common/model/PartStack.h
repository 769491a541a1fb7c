#pragma once
// The parts of a tank with their insertion points and the stack of the
// vertical ones from the bottom up: one implementation for the element
// tanks and for the catalogue-part tanks. A stacked part's Y is the sum of
// the heights (H()) of the parts below it, its X is 0. The stack neither
// creates nor frees parts.
#include "Zx_Class.h"

#include <QPointF>
#include <QString>
#include <algorithm>
#include <vector>

template <class Part, class Stacked>
class TPartStack {
public:
    void AddElement(Part* part, double x, double y)
    {
        Elements.push_back(part);
        Positions.emplace_back(x, y);
    }

    // Sits on the parts below index; the parts above rise by its height.
    void InsertStacked(Stacked* part, int index)
    {
        CheckIndex(index, StackedCount() + 1);
        double y = 0;
        for (int i = 0; i < index; ++i)
            y += Stack[size_t(i)]->H();
        AddElement(part, 0, y);
        Stack.insert(Stack.begin() + index, part);
        ShiftStackedAbove(index, part->H());
    }

    // Takes the part out of the stack and the element list; the parts above
    // sink by its height. The caller frees it.
    Stacked* TakeStacked(int index)
    {
        CheckIndex(index, StackedCount());
        Stacked* part = Stack[size_t(index)];
        ShiftStackedAbove(index, -part->H());
        Stack.erase(Stack.begin() + index);
        TakeElement(part);
        return part;
    }

    // The part at index and the one below change places.
    void MoveStackedDown(int index)
    {
        if (index < 1 || index >= StackedCount())
            CheckIndex(-1, 0);
        Stacked* lower = Stack[size_t(index - 1)];
        Stacked* upper = Stack[size_t(index)];
        const int l = IndexOfElement(lower), u = IndexOfElement(upper);
        Positions[size_t(u)].ry() -= lower->H();
        Positions[size_t(l)].ry() += upper->H();
        std::swap(Stack[size_t(index - 1)], Stack[size_t(index)]);
    }

    // Removes a part from the element list (not from the stack); false
    // when it is not there.
    bool TakeElement(const Part* part)
    {
        const int i = IndexOfElement(part);
        if (i < 0)
            return false;
        Elements.erase(Elements.begin() + i);
        Positions.erase(Positions.begin() + i);
        return true;
    }

    int IndexOfElement(const Part* part) const
    {
        const auto it = std::find(Elements.begin(), Elements.end(), part);
        return it == Elements.end() ? -1 : int(it - Elements.begin());
    }

    double StackHeight() const
    {
        double h = 0;
        for (const Stacked* part : Stack)
            h += part->H();
        return h;
    }

    int ElementCount() const { return int(Elements.size()); }
    int StackedCount() const { return int(Stack.size()); }
    Part* GetElement(int index) const { return Elements.at(size_t(index)); }
    Stacked* GetStacked(int index) const { return Stack.at(size_t(index)); }
    double GetElemX(int index) const { return Positions.at(size_t(index)).x(); }
    double GetElemY(int index) const { return Positions.at(size_t(index)).y(); }
    void SetElemX(int index, double x) { Positions.at(size_t(index)).setX(x); }
    void SetElemY(int index, double y) { Positions.at(size_t(index)).setY(y); }
    // Y of a stacked part.
    double StackedY(int index) const { return GetElemY(IndexOfElement(GetStacked(index))); }

    std::vector<Part*> Elements;
    std::vector<QPointF> Positions; // parallel to Elements
    std::vector<Stacked*> Stack;    // from the bottom up

protected:
    void ClearLists()
    {
        Elements.clear();
        Positions.clear();
        Stack.clear();
    }

private:
    void ShiftStackedAbove(int index, double dy)
    {
        for (size_t i = size_t(index) + 1; i < Stack.size(); ++i)
            Positions[size_t(IndexOfElement(Stack[i]))].ry() += dy;
    }

    static void CheckIndex(int index, int limit)
    {
        if (index < 0 || index >= limit)
            throw EListError(QStringLiteral("Indeks listy poza zakresem (%1)").arg(index));
    }
};
