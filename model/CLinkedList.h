#pragma once

#include <type_traits>

#include "model/CLinkedListBase.h"
#include "model/CLinkedListIterator.h"
#include "model/CText.h"

// A doubly linked list of TYPE pointers. The list never copies items; a node
// added with ownership 0 hands its item to the list, which deletes it on
// RemoveAndDelete, RemoveAndDeleteAll or its own destruction. Positions are
// 0-based from the head; lookups by item act on the first node holding it.
template <class TYPE>
class CLinkedList : public CLinkedListBase
{
public:
    // Forward walk over the items in list order, for range-for loops.
    class Iterator
    {
    public:
        explicit Iterator(CLink* pLink) : m_pLink(pLink) {}
        TYPE* operator*() const { return static_cast<TYPE*>(AsNode(m_pLink)->pItem); }
        Iterator& operator++()
        {
            m_pLink = m_pLink->pNext;
            return *this;
        }
        bool operator==(const Iterator& other) const { return m_pLink == other.m_pLink; }
        bool operator!=(const Iterator& other) const { return m_pLink != other.m_pLink; }

    private:
        CLink* m_pLink;
    };

    CLinkedList() = default;
    ~CLinkedList() { DeleteOwnedItems(); }

    void AddTail(TYPE* pItem, int nOwnership) { AddTailItem(pItem, nOwnership); }
    void AddHead(TYPE* pItem, int nOwnership) { AddHeadItem(pItem, nOwnership); }
    // 0 or less puts the item first; the count or more puts it last.
    void InsertAt(TYPE* pItem, int nIndex, int nOwnership) { InsertItemAt(pItem, nIndex, nOwnership); }
    void MoveToTail(TYPE* pItem) { MoveItemToTail(pItem); }
    // Unlinks the node; the item is left alone whatever its ownership.
    void Remove(TYPE* pItem) { RemoveItem(pItem); }

    void RemoveAndDelete(TYPE* pItem)
    {
        CNode* pNode = FindNode(pItem);
        if (!pNode)
            return;
        if (pNode->nOwnership == 0)
            delete pItem;
        FreeNode(pNode);
    }

    // Deletes the owned items in list order, then frees every node.
    void RemoveAndDeleteAll()
    {
        DeleteOwnedItems();
        FreeAllNodes();
    }

    // 2 (kNotHeld) when no node holds the item.
    int GetOwnership(TYPE* pItem) const { return GetItemOwnership(pItem); }
    TYPE* GetAt(int nIndex) const { return static_cast<TYPE*>(GetItemAt(nIndex)); }
    // 0 when no node holds the item, as for an item found first.
    int IndexOf(TYPE* pItem) const { return IndexOfItem(pItem); }
    void Swap(TYPE* pA, TYPE* pB) { SwapItems(pA, pB); }

    // The position of the first item whose leading CText member equals
    // `text` exactly, else of the first that equals it ignoring case; 0
    // when there is none.
    int FindText(const CText& text) const
    {
        static_assert(std::is_standard_layout_v<TYPE>, "FindText reads the item's first member as a CText");
        CNameMatch match(text);
        int index = 0;
        for (TYPE* pItem : *this)
            match.Offer(*reinterpret_cast<const CText*>(pItem), index++);
        return match.GetPosition() < 0 ? 0 : match.GetPosition();
    }

    Iterator begin() const { return Iterator(First()); }
    Iterator end() const { return Iterator(End()); }

private:
    void DeleteOwnedItems()
    {
        for (CLink* p = First(); p != End(); p = p->pNext) {
            if (AsNode(p)->nOwnership == 0)
                delete static_cast<TYPE*>(AsNode(p)->pItem);
        }
    }
};
