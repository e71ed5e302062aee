/*
 * Hands out piles of texts to runs of names and decides which of the returned ones stay alive.
 * Take looks among the untaken piles for one whose first texts match the run's, and GiveBack marks
 * a pile free again and trims the store. Both stamp the pile from one rising clock, so a larger
 * stamp means used later; the choice in Take and the order in Trim rest on that.
 */
#include "browser/PilePool.h"

#include <algorithm>
#include <cstring>

bool CPilePool::StartsWith(const CTextPile& pile, const std::vector<Start>& start)
{
    if (pile.GetHeld() < start.size())
        return false;
    for (std::size_t i = 0; i < start.size(); ++i) {
        const CText& name = *start[i].pName;
        // Compared by bytes, since CText's own equality ignores case and would take "a" for "A".
        if (pile.WidthOf(i) != start[i].width || pile.LengthOf(i) != name.GetLength() ||
            std::memcmp(pile.TextOf(i), name.GetText(), static_cast<std::size_t>(name.GetLength())) != 0)
            return false;
    }
    return true;
}

CTextPile& CPilePool::Take(const std::vector<Start>& start)
{
    Kept* pMatch = nullptr;  // the latest used that starts with these names
    Kept* pOldest = nullptr; // the one used longest ago
    std::size_t untaken = 0;
    for (const auto& pKept : m_kept) {
        if (pKept->taken)
            continue;
        ++untaken;
        if (StartsWith(pKept->pile, start) && (pMatch == nullptr || pKept->used > pMatch->used))
            pMatch = pKept.get();
        if (pOldest == nullptr || pKept->used < pOldest->used)
            pOldest = pKept.get();
    }
    // Another's pile is taken over only while kAlwaysKept more stay kept.
    Kept* pChosen = pMatch != nullptr ? pMatch : untaken > kAlwaysKept ? pOldest : nullptr;
    // Each Kept is allocated on its own, so references handed out earlier stay valid when the
    // vector grows.
    if (pChosen == nullptr)
        pChosen = m_kept.emplace_back(std::make_unique<Kept>()).get();
    pChosen->taken = true;
    pChosen->used = ++m_clock;
    return pChosen->pile;
}

void CPilePool::GiveBack(CTextPile& pile)
{
    for (const auto& pKept : m_kept)
        if (&pKept->pile == &pile) {
            pKept->taken = false;
            pKept->used = ++m_clock;
        }
    Trim();
}

void CPilePool::Trim()
{
    std::vector<Kept*> untaken;
    for (const auto& pKept : m_kept)
        if (!pKept->taken)
            untaken.push_back(pKept.get());
    std::sort(untaken.begin(), untaken.end(), [](const Kept* a, const Kept* b) { return a->used > b->used; });
    std::vector<const Kept*> going;
    std::size_t texts = 0;
    // The running total never falls, so once it passes the limit the piles after that point go
    // too. Four piles of 100000 texts reach 400000; a fifth with one text makes 400001 and is
    // dropped.
    for (std::size_t i = 0; i < untaken.size(); ++i) {
        texts += untaken[i]->pile.GetHeld();
        if (i >= kAlwaysKept && texts > kKeptTexts)
            going.push_back(untaken[i]);
    }
    std::erase_if(m_kept, [&](const auto& k) { return std::find(going.begin(), going.end(), k.get()) != going.end(); });
}
