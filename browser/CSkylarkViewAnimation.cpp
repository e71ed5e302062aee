// The level transitions played inside a paint after Right (descend) and
// Left (ascend): the moving name slides between its box and the left
// margin while it swells from 8 to 18 pt and back, and the other column's
// names slide toward their partners' boxes. Each frame reaches the window
// through a Flush of the paint's offscreen surface; there is no delay, and
// input waiting for the application ends the frames early.

#include <vector>

#include "browser/BrowserGlobals.h"
#include "browser/BrowserResources.h"
#include "browser/COffscreenDC.h"
#include "browser/CSkylarkView.h"
#include "browser/ColumnGeometry.h"
#include "platform/surface/CDC.h"
#include "browser/ReadableColour.h"
#include "browser/ConnectorRun.h"
#include "browser/NameRun.h"

namespace {

constexpr int kSteps = 30;

// The font index of each frame: 8 pt, swelling through 14 to 18 pt and
// back.
constexpr int kFrameFonts[kSteps] = {0, 0, 0, 0, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4,
                                     4, 4, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 0, 0, 0};

} // namespace

// What one transition draws: the moving name with its step toward the left
// margin, and each entry that slides with its step toward its partner.
struct CSkylarkView::CTransition {
    struct Mover {
        const CDirEntry* pEntry;
        int ex;
        int ey;
    };

    // Movers one after another that stand in one place, in one font and
    // colour, and move alike: in every frame they share their connector and
    // their names land on the same pixels, so a long run is one pile of
    // texts, given once for the whole transition.
    struct Run {
        std::size_t first;
        std::size_t end;
        CTextPile* pPile; // null: too short for a pile
    };

    const CDirEntry* pMoving;
    int dx;
    int dy;
    int x0;
    bool marginConnector;
    std::vector<Mover> movers;
    std::vector<Run> runs;
    CPilePool* pPiles = nullptr; // where the runs' piles came from

    // Splits the movers into runs that move alike; each long run's names go
    // into a pile taken from `piles`, until GiveBack.
    void FormRuns(CPilePool& piles)
    {
        pPiles = &piles;
        for (std::size_t first = 0; first < movers.size();) {
            std::size_t end = first + 1;
            while (end < movers.size() && MoveAlike(movers[first], movers[end]))
                ++end;
            Run& run = runs.emplace_back();
            run.first = first;
            run.end = end;
            run.pPile = end - first >= CNameRun::kPileAtLeast ? &piles.Take(StartOf(first)) : nullptr;
            if (run.pPile != nullptr)
                run.pPile->Begin();
            for (std::size_t i = first; run.pPile != nullptr && i < end; ++i) {
                const CDirEntry& entry = *movers[i].pEntry;
                run.pPile->Add(entry.GetName().GetText(), entry.GetName().GetLength(), WidthOf(entry));
            }
            first = end;
        }
    }

    // However the transition ends, its piles go back to the pool.
    ~CTransition()
    {
        for (Run& run : runs)
            if (run.pPile != nullptr)
                pPiles->GiveBack(*run.pPile);
    }

    static int WidthOf(const CDirEntry& entry) { return entry.GetBox()->right - entry.GetBox()->left; }

    std::vector<CPilePool::Start> StartOf(std::size_t first) const
    {
        std::vector<CPilePool::Start> start;
        for (std::size_t i = first; i < first + CNameRun::kPileAtLeast; ++i)
            start.push_back({&movers[i].pEntry->GetName(), WidthOf(*movers[i].pEntry)});
        return start;
    }

    static bool MoveAlike(const Mover& a, const Mover& b)
    {
        const RECT& p = *a.pEntry->GetBox();
        const RECT& q = *b.pEntry->GetBox();
        return a.ex == b.ex && a.ey == b.ey && p.left == q.left && p.top == q.top && p.bottom == q.bottom &&
               a.pEntry->GetState() == b.pEntry->GetState() && a.pEntry->GetColour() == b.pEntry->GetColour();
    }
};

void CSkylarkView::AnimateDescend(CDC* pSurface, const CRect& client)
{
    if (!g_animateDescend)
        return;
    if (PlayTransition(pSurface, client, m_prevParentLevel, m_prevCurrentLevel, m_parentLevel, 0, kSteps - 1))
        g_animateDescend = FALSE;
}

void CSkylarkView::AnimateAscend(CDC* pSurface, const CRect& client)
{
    if (!g_animateAscend)
        return;
    if (PlayTransition(pSurface, client, m_parentLevel, m_currentLevel, m_prevParentLevel, kSteps - 1, 1))
        g_animateAscend = FALSE;
}

// Plays frames firstFrame to lastFrame (either way round). The moving name
// is movingLevel's current entry; without one nothing is played and FALSE
// comes back, so the caller leaves its flag set. The entry of `movers` at
// index k slides toward the entry of `targets` at index k; entries beyond
// the shorter list are not drawn.
BOOL CSkylarkView::PlayTransition(CDC* pSurface, const CRect& client, const CDirLevel& movingLevel,
                                  const CDirLevel& movers, const CDirLevel& targets, int firstFrame, int lastFrame)
{
    const CDirEntry* pMoving = movingLevel.GetCurrentEntry();
    if (pMoving == nullptr)
        return FALSE;

    CTransition transition;
    transition.pMoving = pMoving;
    transition.x0 = LeftMarginX(client.Width());
    transition.dx = (transition.x0 - pMoving->GetBox()->left) / kSteps;
    transition.dy = (client.Height() / 2 - pMoving->GetBox()->top) / kSteps;
    transition.marginConnector = movingLevel.GetPath() != g_emptyText;

    // Pair the two lists in one walk of each. Entries a fitted column left
    // out, on either side, do not move.
    std::vector<const RECT*> targetBoxes;
    targetBoxes.reserve(static_cast<std::size_t>(targets.GetCount()));
    targets.ForEachEntry([&](const CDirEntry& target, int index) {
        targetBoxes.push_back(targets.IsShown(index) ? target.GetBox() : nullptr);
    });
    movers.ForEachEntry([&](const CDirEntry& mover, int index) {
        if (static_cast<std::size_t>(index) >= targetBoxes.size() ||
            targetBoxes[static_cast<std::size_t>(index)] == nullptr || !movers.IsShown(index))
            return;
        const RECT& from = *mover.GetBox();
        const RECT& to = *targetBoxes[static_cast<std::size_t>(index)];
        transition.movers.push_back({&mover, (to.left - from.left) / kSteps, (to.top - from.top) / kSteps});
    });
    transition.FormRuns(m_piles);

    // Input waiting (a key, a click, a close) cuts the transition short:
    // the frames left are left out and the final picture follows at once,
    // so that the event loop takes the input after at most one more frame.
    const int direction = firstFrame <= lastFrame ? 1 : -1;
    for (int frame = firstFrame;; frame += direction) {
        DrawTransitionFrame(pSurface, client, transition, frame);
        if (frame == lastFrame || GetInputState())
            break;
    }
    // Wipes the last frame before it is shown.
    DrawBackground(pSurface, client);
    return TRUE;
}

// Shows the picture drawn so far (the plain background before the first
// frame), then draws frame i over a fresh background.
void CSkylarkView::DrawTransitionFrame(CDC* pSurface, const CRect& client, CTransition& transition, int frame)
{
    g_offscreenDC->Flush();
    DrawBackground(pSurface, client);
    CPen boxPen(PS_SOLID, 1, kBrowserRed);
    CPen connectorPen(PS_SOLID, 1, kBrowserLightOlive);

    const CDirEntry& moving = *transition.pMoving;
    pSurface->SelectObject(&FontOf(kFrameFonts[frame]));
    const CText& name = moving.GetName();
    const CSize extent = pSurface->GetTextExtent(name.GetText(), name.GetLength());
    const RECT& home = *moving.GetBox();
    CRect r(home.left, home.top, home.left + extent.cx, home.top + extent.cy);
    r.OffsetRect((frame + 1) * transition.dx, (frame + 1) * transition.dy);
    pSurface->SetTextColor(TextColourOnGradient(moving.GetColour(), r.top, r.bottom, client.Height()));
    pSurface->DrawText(name.GetText(), -1, &r, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);

    if (transition.marginConnector) {
        pSurface->SelectObject(&connectorPen);
        pSurface->MoveTo(transition.x0 + 15, client.Height() / 2);
        pSurface->LineTo(CentreX(r), r.top);
    }

    // A run's connectors repeat each other: each is drawn before the next
    // run's names, as CConnectorRun draws the last of a repeated line.
    CConnectorRun connectors(pSurface);
    for (CTransition::Run& run : transition.runs) {
        const CTransition::Mover& lead = transition.movers[run.first];
        CRect s(*lead.pEntry->GetBox());
        s.OffsetRect(frame * lead.ex, frame * lead.ey);
        connectors.Next(&connectorPen, POINT{s.left, MiddleY(s)}, POINT{CentreX(r), r.bottom});
        pSurface->SetTextColor(TextColourOnGradient(lead.pEntry->GetColour(), s.top, s.bottom, client.Height()));
        pSurface->SelectObject(&FontOf(lead.pEntry->GetState()));
        if (run.pPile != nullptr) {
            pSurface->DrawTextPile(*run.pPile, s);
            continue;
        }
        for (std::size_t i = run.first; i < run.end; ++i) {
            const CTransition::Mover& mover = transition.movers[i];
            CRect box(*mover.pEntry->GetBox());
            box.OffsetRect(frame * mover.ex, frame * mover.ey);
            pSurface->DrawText(mover.pEntry->GetName().GetText(), -1, &box, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        }
    }
    connectors.Finish();

    pSurface->SelectObject(&boxPen);
    DrawOutline(pSurface, r);
}
