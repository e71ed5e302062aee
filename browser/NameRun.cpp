/*
 * Gathers successive names that differ only in text and width into a run and draws each run at
 * once, a long one as a pile. Next closes the run when the key changes, Flush draws it, and the
 * connectors follow their own run's names. In a crowded column of pitch 0 the boxes share top and
 * bottom, so hundreds of names can form one run.
 */
#include "browser/NameRun.h"

namespace {

constexpr UINT kNameFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

} // namespace

bool CNameRun::Key::operator==(const Key& other) const
{
    // The right edge is left out, since it varies with the name's width and would break up every
    // run.
    if (left != other.left || top != other.top || bottom != other.bottom || pFont != other.pFont ||
        colour != other.colour || connected != other.connected)
        return false;
    return !connected || (connector.pPen == other.connector.pPen && SamePoint(connector.from, other.connector.from) &&
                          SamePoint(connector.to, other.connector.to));
}

void CNameRun::Next(const CText& name, const RECT& box, CFont* pFont, COLORREF colour, const Connector* pConnector)
{
    Key key{box.left, box.top, box.bottom, pFont, colour, pConnector != nullptr, {}};
    if (pConnector != nullptr)
        key.connector = *pConnector;
    if (!m_open || !(key == m_key)) {
        // The connector before this one is drawn after its own run's names.
        Flush();
        // Draws the previous run's connector unless this one repeats it; without a connector here,
        // the pending one is drawn now, before the new names.
        if (pConnector != nullptr)
            m_connectors.Next(pConnector->pPen, pConnector->from, pConnector->to);
        else
            m_connectors.Finish();
        m_key = key;
        m_firstBox = box;
        m_open = true;
    }
    Append(name, box);
}

void CNameRun::Append(const CText& name, const RECT& box)
{
    if (m_pPile != nullptr) {
        m_pPile->Add(name.GetText(), name.GetLength(), box.right - box.left);
        return;
    }
    // Only the name's address is held, so the text must stay alive until the run is flushed.
    m_held.emplace_back(&name, box);
    if (m_held.size() < kPileAtLeast)
        return;
    std::vector<CPilePool::Start> start;
    for (const auto& [pName, heldBox] : m_held)
        start.push_back({pName, heldBox.right - heldBox.left});
    // The run has just reached kPileAtLeast: the held names move to the pile in their order, and
    // later ones join it directly.
    m_pPile = &m_piles.Take(start);
    m_pPile->Begin();
    for (const auto& [pName, heldBox] : m_held)
        m_pPile->Add(pName->GetText(), pName->GetLength(), heldBox.right - heldBox.left);
    m_held.clear();
}

void CNameRun::Flush()
{
    if (!m_open)
        return;
    m_open = false;
    m_pSurface->SetTextColor(m_key.colour);
    m_pSurface->SelectObject(m_key.pFont);
    if (m_pPile != nullptr) {
        m_pSurface->DrawTextPile(*m_pPile, m_firstBox);
        m_piles.GiveBack(*m_pPile);
        m_pPile = nullptr;
        return;
    }
    for (auto& [pName, box] : m_held)
        m_pSurface->DrawText(pName->GetText(), -1, &box, kNameFormat);
    m_held.clear();
}

void CNameRun::Finish()
{
    // Names first, so that the last connector still lies over them.
    Flush();
    m_connectors.Finish();
}
