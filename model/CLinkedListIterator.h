#pragma once

#include "model/CLinkedListBase.h"

// A position in a CLinkedList: a node, or one of the two sentinels past
// either end. It starts on the first node (the tail sentinel when the list
// is empty). The list must outlive it, and removing the node it stands on
// invalidates it.
template <class TYPE>
class CLinkedListIterator
{
public:
    enum : int { kFromHead = 0, kFromTail = 1 };

    explicit CLinkedListIterator(const CLinkedListBase& list) : m_pList(&list), m_pLink(list.First()) {}

    // From the head (0): to the first node, then nCount steps towards the
    // tail, stopping on the tail sentinel. From the tail (1): to the last
    // node, then nCount steps towards the head, stopping on the head
    // sentinel. Any other direction leaves the position alone.
    void Seek(int nDirection, int nCount)
    {
        if (nDirection == kFromHead) {
            m_pLink = m_pList->First();
            for (int i = 0; i < nCount && m_pLink != m_pList->m_pTail; ++i)
                m_pLink = m_pLink->pNext;
        } else if (nDirection == kFromTail) {
            m_pLink = m_pList->m_pTail->pPrev;
            for (int i = 0; i < nCount && m_pLink != m_pList->m_pHead; ++i)
                m_pLink = m_pLink->pPrev;
        }
    }

    // The item at the position; null on either sentinel.
    TYPE* GetItem() const
    {
        return m_pList->IsSentinel(m_pLink) ? nullptr : static_cast<TYPE*>(CLinkedListBase::AsNode(m_pLink)->pItem);
    }

private:
    const CLinkedListBase* m_pList;
    CLinkedListBase::CLink* m_pLink;
};
