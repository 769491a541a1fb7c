/*
 * Checks a linked list of nodes: order when adding at either end, removal, and who frees what.
 * Remove only unlinks, so the caller deletes the node; Clear and the list's destructor free the
 * nodes still linked.
 */
#include "DynStructur.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Node that shows itself by a letter and, given a counter, reports its destruction there.
struct Named : TNode {
    Named(char n, int* freed = nullptr) : name(n), freed(freed) {}
    ~Named() override { if (freed) ++*freed; }
    char name;
    int* freed;
};

std::string order(const TLList& l)
{
    std::string s;
    for (TNode* n = l.First(); n; n = l.Next(n))
        s += static_cast<Named*>(n)->name;
    return s;
}

} // namespace

TEST(TLList, NewListIsEmpty)
{
    TLList l;
    EXPECT_TRUE(l.IsEmpty());
    EXPECT_EQ(l.First(), nullptr);
    EXPECT_EQ(l.Count, 0);
}

TEST(TLList, AddAndAddFirstKeepOrder)
{
    TLList l;
    auto* a = new Named('A');
    l.Add(a);
    l.Add(new Named('B'));
    l.Add(new Named('C'));
    l.AddFirst(new Named('D'));
    EXPECT_EQ(order(l), "DABC");
    EXPECT_EQ(l.Count, 4);
    EXPECT_EQ(l.Next(l.Last), nullptr);
    // Backwards the list is a ring: the first node's predecessor is the last, although Next stops
    // with null.
    EXPECT_EQ(l.First()->GetPrev(), l.Last);
}

TEST(TLList, RemoveCases)
{
    TLList l;
    auto* a = new Named('A');
    auto* b = new Named('B');
    auto* c = new Named('C');
    l.Add(a);
    l.Add(b);
    l.Add(c);
    l.Remove(c);
    EXPECT_EQ(l.Last, b);
    EXPECT_EQ(order(l), "AB");

    Named outsider('X');
    l.Remove(&outsider);
    EXPECT_EQ(l.Count, 2);

    l.Remove(a);
    EXPECT_EQ(l.Count, 1);
    // A sole node is its own predecessor.
    EXPECT_EQ(b->GetPrev(), b);
    l.Remove(b);
    EXPECT_EQ(l.Last, nullptr);
    EXPECT_EQ(l.Count, 0);
    l.Remove(b); // empty list: nothing happens
    delete a;
    delete b;
    delete c;
}

TEST(TLList, ClearFreesEveryNodeOnce)
{
    int freed = 0;
    {
        TLList l;
        for (char c : std::string("ABCDE"))
            l.Add(new Named(c, &freed));
        l.Clear();
        EXPECT_EQ(freed, 5);
        EXPECT_EQ(l.Count, 0);
        // The list stays usable after Clear, and its destructor frees this node: 5 + 1 = 6.
        l.Add(new Named('F', &freed));
    }
    EXPECT_EQ(freed, 6);
}
