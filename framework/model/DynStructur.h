#pragma once
// Circular singly linked list that owns its nodes: the last node links back
// to the first, so the list keeps only its last node.

class TNode {
public:
    TNode() = default;
    TNode(const TNode&) = delete;
    TNode& operator=(const TNode&) = delete;
    virtual ~TNode() = default;

    // The node whose Next is this one; defined only for a node in a list.
    virtual TNode* GetPrev();

    TNode* Next = nullptr;
};

class TLList {
public:
    TLList() = default;
    TLList(const TLList&) = delete;
    TLList& operator=(const TLList&) = delete;
    virtual ~TLList();

    virtual void Add(TNode* node);
    virtual void AddFirst(TNode* node);
    // Unlinks node without freeing it; a node not in the list is ignored.
    virtual void Remove(TNode* node);

    bool IsEmpty() const { return Last == nullptr; }
    TNode* First() const { return Last ? Last->Next : nullptr; }
    // node->Next, but nullptr after the last node.
    TNode* Next(const TNode* node) const { return node == Last ? nullptr : node->Next; }
    void Clear();

    int Count = 0;
    TNode* Last = nullptr;
};

// A list whose nodes are all of one class.
template <class Node>
class TTypedLList : public TLList {
public:
    Node* First() const { return static_cast<Node*>(TLList::First()); }
    Node* Next(const Node* node) const { return static_cast<Node*>(TLList::Next(node)); }
    Node* LastNode() const { return static_cast<Node*>(Last); }
};
