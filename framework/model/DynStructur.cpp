/*
 * Links, unlinks and frees the nodes of a ring through Last alone, with Count changed alongside
 * the links.
 */
#include "DynStructur.h"

TNode* TNode::GetPrev()
{
    TNode* node = this;
    while (node->Next != this)
        node = node->Next;
    return node;
}

TLList::~TLList()
{
    Clear();
}

void TLList::Add(TNode* node)
{
    // In a ring the place before the first node is also the place after the last, so moving Last
    // onto the new node turns a prepend into an append.
    AddFirst(node);
    Last = node;
}

void TLList::AddFirst(TNode* node)
{
    if (Last == nullptr) {
        Last = node;
        node->Next = node;
    } else {
        node->Next = Last->Next;
        Last->Next = node;
    }
    ++Count;
}

void TLList::Remove(TNode* node)
{
    if (Last == nullptr || node == nullptr)
        return;
    // One walk round the circle from Last finds the predecessor, if any.
    TNode* prev = Last;
    do {
        if (prev->Next == node)
            break;
        prev = prev->Next;
    } while (prev != Last);
    if (prev->Next != node)
        return;
    // Only a sole node is its own predecessor.
    if (prev == node) {
        Last = nullptr;
    } else {
        prev->Next = node->Next;
        if (node == Last)
            Last = prev;
    }
    --Count;
}

void TLList::Clear()
{
    while (!IsEmpty()) {
        TNode* node = First();
        Remove(node);
        delete node;
    }
    Count = 0;
}
