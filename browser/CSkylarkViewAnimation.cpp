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

    const CDirEntry* pMoving;
    int dx;
    int dy;
    int x0;
    bool marginConnector;
    std::vector<Mover> movers;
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
void CSkylarkView::DrawTransitionFrame(CDC* pSurface, const CRect& client, const CTransition& transition, int frame)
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

    CConnectorRun connectors(pSurface);
    for (const CTransition::Mover& mover : transition.movers) {
        const CDirEntry& entry = *mover.pEntry;
        CRect s(*entry.GetBox());
        s.OffsetRect(frame * mover.ex, frame * mover.ey);
        connectors.Next(&connectorPen, POINT{s.left, MiddleY(s)}, POINT{CentreX(r), r.bottom});
        pSurface->SetTextColor(TextColourOnGradient(entry.GetColour(), s.top, s.bottom, client.Height()));
        pSurface->SelectObject(&FontOf(entry.GetState()));
        pSurface->DrawText(entry.GetName().GetText(), -1, &s, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
    connectors.Finish();

    pSurface->SelectObject(&boxPen);
    DrawOutline(pSurface, r);
}
