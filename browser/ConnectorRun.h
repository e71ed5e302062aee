#pragma once

// The connectors of a column, each drawn after its entry's name. A
// connector that the next entry's connector repeats exactly (the same two
// ends in the same pen) is left out: lines are drawn without blending, so
// the later one sets every pixel the earlier one would have set to the same
// colour, and whatever is drawn between them only changes those pixels
// before the later one sets them. The picture stays exactly the same; a
// crowded column, whose entries all stand on one line, draws its
// connectors once instead of once per entry.

#include "platform/surface/CDC.h"

class CConnectorRun
{
public:
    explicit CConnectorRun(CDC* pSurface) : m_pSurface(pSurface) {}
    CConnectorRun(const CConnectorRun&) = delete;
    CConnectorRun& operator=(const CConnectorRun&) = delete;

    // The connector of the entry whose name is drawn next: called before
    // that name, it draws the previous entry's connector unless this one
    // repeats it.
    void Next(CPen* pPen, POINT from, POINT to)
    {
        if (m_pending && !Repeats(pPen, from, to))
            DrawPending();
        m_pending = true;
        m_pPen = pPen;
        m_from = from;
        m_to = to;
    }

    // Draws the last connector; called after the last name.
    void Finish()
    {
        if (m_pending)
            DrawPending();
    }

private:
    bool Repeats(CPen* pPen, POINT from, POINT to) const
    {
        return pPen == m_pPen && from.x == m_from.x && from.y == m_from.y && to.x == m_to.x && to.y == m_to.y;
    }
    void DrawPending()
    {
        m_pending = false;
        m_pSurface->SelectObject(m_pPen);
        m_pSurface->MoveTo(m_from.x, m_from.y);
        m_pSurface->LineTo(m_to.x, m_to.y);
    }

    CDC* m_pSurface;
    bool m_pending = false;
    CPen* m_pPen = nullptr;
    POINT m_from{}, m_to{};
};
