#pragma once

// The piles of texts a browser keeps between paints and transitions. A
// pile's prepared form is worth keeping for as long as the same names come
// back: the names of the right column come back as the left column's after
// Right, as a transition's movers, and as the right column's again after
// Left. A run asks for a pile by its first names; the kept pile that
// starts with them is handed out, so that giving it the rest of the names
// finds them the same and keeps its preparation.
//
// A pile handed out stays its taker's until given back. Of the piles given
// back, the kAlwaysKept used last are kept whatever they hold (a Right and
// a Left beside a long level bring back three piles of its names: the
// right column's, the left column's and the right column's again, each
// with its own widths), the others only while together they hold no more
// than kKeptTexts texts.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/CText.h"
#include "platform/surface/CTextPile.h"

class CPilePool
{
public:
    // A text a run starts with, and the width of its box.
    struct Start {
        const CText* pName;
        int width;
    };

    static constexpr std::size_t kAlwaysKept = 4;
    static constexpr std::size_t kKeptTexts = 400000;

    CPilePool() = default;
    CPilePool(const CPilePool&) = delete;
    CPilePool& operator=(const CPilePool&) = delete;

    // A pile for a run whose first texts are `start`: one that starts with
    // them when one is kept, else another kept or a new one.
    CTextPile& Take(const std::vector<Start>& start);
    void GiveBack(CTextPile& pile);

private:
    struct Kept {
        CTextPile pile;
        std::uint64_t used = 0;
        bool taken = false;
    };

    static bool StartsWith(const CTextPile& pile, const std::vector<Start>& start);
    void Trim();

    std::vector<std::unique_ptr<Kept>> m_kept;
    std::uint64_t m_clock = 0;
};
