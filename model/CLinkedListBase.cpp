/*
 * Runs the list on a chain closed by two sentinels, so linking and unlinking need no special case
 * for an empty list or for either end. Additions take a node from the shared pool and go through
 * LinkBefore; operations on an item first walk from the head to find its node. Ownership values
 * are only stored, swapped and reported here, and no item is deleted.
 */
#include "model/CLinkedListBase.h"

#include <new>
#include <utility>

#include "model/CBlockPool.h"

namespace {

// Nodes of every list come from one pool, never destroyed, so that lists
// destroyed during static destruction still find it.
CBlockPool& NodePool()
{
    static CBlockPool* pool = new CBlockPool(sizeof(CLinkedListBase::CNode));
    return *pool;
}

} // namespace

CLinkedListBase::CLinkedListBase() : m_pHead(new CLink{nullptr, nullptr}), m_pTail(nullptr)
{
    // The destructor does not run for an object whose constructor throws, so the head sentinel has
    // to be freed here.
    try {
        m_pTail = new CLink{nullptr, m_pHead};
    } catch (...) {
        delete m_pHead;
        throw;
    }
    m_pHead->pNext = m_pTail;
}

CLinkedListBase::~CLinkedListBase()
{
    FreeAllNodes();
    delete m_pHead;
    delete m_pTail;
}

CLinkedListBase::CNode* CLinkedListBase::NewNode(void* pItem, int nOwnership)
{
    return new (NodePool().Allocate()) CNode{{nullptr, nullptr}, pItem, nOwnership};
}

void CLinkedListBase::LinkBefore(CLink* pNode, CLink* pBefore)
{
    pNode->pNext = pBefore;
    pNode->pPrev = pBefore->pPrev;
    pBefore->pPrev->pNext = pNode;
    // This must come last: the two lines above still read the old pPrev to reach the preceding
    // link.
    pBefore->pPrev = pNode;
}

// The link passed as pAfter must not be the tail sentinel, whose pNext is null.
void CLinkedListBase::LinkAfter(CLink* pNode, CLink* pAfter)
{
    LinkBefore(pNode, pAfter->pNext);
}

void CLinkedListBase::Unlink(CLink* pNode)
{
    pNode->pPrev->pNext = pNode->pNext;
    pNode->pNext->pPrev = pNode->pPrev;
    pNode->pNext = nullptr;
    pNode->pPrev = nullptr;
}

void CLinkedListBase::AddTailItem(void* pItem, int nOwnership)
{
    LinkBefore(NewNode(pItem, nOwnership), m_pTail);
}

void CLinkedListBase::AddHeadItem(void* pItem, int nOwnership)
{
    LinkAfter(NewNode(pItem, nOwnership), m_pHead);
}

void CLinkedListBase::InsertItemAt(void* pItem, int nIndex, int nOwnership)
{
    // With items A and B, index 1 stops on B and the new node goes between them; index 5 stops on
    // the tail sentinel, which appends.
    CLink* pBefore = First();
    for (int i = 0; i < nIndex && pBefore != m_pTail; ++i)
        pBefore = pBefore->pNext;
    LinkBefore(NewNode(pItem, nOwnership), pBefore);
}

void CLinkedListBase::MoveItemToTail(void* pItem)
{
    // Relinking the same node keeps its ownership value and allocates nothing.
    if (CNode* pNode = FindNode(pItem)) {
        Unlink(pNode);
        LinkBefore(pNode, m_pTail);
    }
}

void CLinkedListBase::RemoveItem(void* pItem)
{
    if (CNode* pNode = FindNode(pItem))
        FreeNode(pNode);
}

int CLinkedListBase::GetItemOwnership(void* pItem) const
{
    const CNode* pNode = FindNode(pItem);
    return pNode ? pNode->nOwnership : kNotHeld;
}

int CLinkedListBase::GetCount() const
{
    int count = 0;
    for (CLink* p = First(); p != m_pTail; p = p->pNext)
        ++count;
    return count;
}

void* CLinkedListBase::GetItemAt(int nIndex) const
{
    // Without this test a negative index would skip the loop below and return the first item.
    if (nIndex < 0)
        return nullptr;
    CLink* p = First();
    for (int i = 0; i < nIndex && p != m_pTail; ++i)
        p = p->pNext;
    return p != m_pTail ? AsNode(p)->pItem : nullptr;
}

int CLinkedListBase::IndexOfItem(void* pItem) const
{
    int index = 0;
    for (CLink* p = First(); p != m_pTail; p = p->pNext, ++index) {
        if (AsNode(p)->pItem == pItem)
            return index;
    }
    return 0;
}

// Exchanging the payloads of the two nodes moves each item, with its
// ownership, to the other's place; the links stay as they are.
void CLinkedListBase::SwapItems(void* pA, void* pB)
{
    if (pA == pB)
        return;
    // Both nodes are looked up before anything changes, so a missing item leaves the list as it
    // was.
    CNode* pNodeA = FindNode(pA);
    CNode* pNodeB = FindNode(pB);
    if (!pNodeA || !pNodeB)
        return;
    std::swap(pNodeA->pItem, pNodeB->pItem);
    std::swap(pNodeA->nOwnership, pNodeB->nOwnership);
}

CLinkedListBase::CNode* CLinkedListBase::FindNode(void* pItem) const
{
    for (CLink* p = First(); p != m_pTail; p = p->pNext) {
        if (AsNode(p)->pItem == pItem)
            return AsNode(p);
    }
    return nullptr;
}

void CLinkedListBase::FreeNode(CNode* pNode)
{
    // Unlinking comes first because a pooled block's first bytes are overwritten on release.
    Unlink(pNode);
    NodePool().Release(pNode);
}

void CLinkedListBase::FreeAllNodes()
{
    CLink* p = First();
    while (p != m_pTail) {
        // The successor is read before the release, which gives up the node's memory.
        CLink* pNext = p->pNext;
        NodePool().Release(AsNode(p));
        p = pNext;
    }
    // The nodes were released without being unlinked, so the sentinels must be joined again; the
    // destructor may walk this list once more after an earlier clearing.
    m_pHead->pNext = m_pTail;
    m_pTail->pPrev = m_pHead;
}
