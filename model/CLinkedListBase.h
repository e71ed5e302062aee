#pragma once

// The untyped core of CLinkedList: a doubly linked chain of item pointers
// between a head and a tail sentinel, each node carrying an ownership value.
// Everything that does not need the item type lives here; the typed layer
// adds only the deletion of owned items and the casts.
//
// The chain stores no count: counts and positions are found by walking from
// the head sentinel. Lookups by item act on the first node holding it.
class CLinkedListBase
{
public:
    // A sentinel has only the links; a node adds the item and its ownership
    // (0: the list deletes the item; anything else: never deleted).
    struct CLink {
        CLink* pNext;
        CLink* pPrev;
    };
    struct CNode : CLink {
        void* pItem;
        int nOwnership;
    };

    // Ownership reported for an item that no node holds.
    static constexpr int kNotHeld = 2;

    CLinkedListBase(const CLinkedListBase&) = delete;
    CLinkedListBase& operator=(const CLinkedListBase&) = delete;

    int GetCount() const;

protected:
    CLinkedListBase();
    // Frees the nodes and both sentinels; owned items must be gone already.
    ~CLinkedListBase();

    void AddTailItem(void* pItem, int nOwnership);
    void AddHeadItem(void* pItem, int nOwnership);
    void InsertItemAt(void* pItem, int nIndex, int nOwnership);
    void MoveItemToTail(void* pItem);
    void RemoveItem(void* pItem);
    int GetItemOwnership(void* pItem) const;
    void* GetItemAt(int nIndex) const;
    int IndexOfItem(void* pItem) const;
    void SwapItems(void* pA, void* pB);

    // The first node holding the item, or null.
    CNode* FindNode(void* pItem) const;
    // Unlinks and frees one node (not a sentinel); its item is untouched.
    void FreeNode(CNode* pNode);
    // Frees every node and leaves the list empty; items are untouched.
    void FreeAllNodes();

    static CNode* AsNode(CLink* pLink) { return static_cast<CNode*>(pLink); }
    CLink* First() const { return m_pHead->pNext; }
    CLink* End() const { return m_pTail; }
    bool IsSentinel(const CLink* pLink) const { return pLink == m_pHead || pLink == m_pTail; }

    CLink* m_pHead;
    CLink* m_pTail;

    template <class>
    friend class CLinkedListIterator;

private:
    static CNode* NewNode(void* pItem, int nOwnership);
    // Links the (unlinked) node just before `pBefore`.
    static void LinkBefore(CLink* pNode, CLink* pBefore);
    // Links the (unlinked) node just after `pAfter`.
    static void LinkAfter(CLink* pNode, CLink* pAfter);
    static void Unlink(CLink* pNode);
};
