#pragma once

// The names of a column and their connectors, drawn as the column's loop
// gives them: consecutive entries whose boxes start at the same point with
// the same height, in the same font and colour and with the same connector
// (the entries of a crowded column, all on one line) go to the surface as
// one pile of texts. The picture is the one of drawing each name, then its
// connector, in turn: within a run the connectors repeat each other, so
// only the last is drawn (see CConnectorRun), after the run's names.

#include <cstddef>
#include <vector>

#include "model/CText.h"
#include "platform/surface/CDC.h"
#include "platform/surface/CTextPile.h"
#include "browser/PilePool.h"
#include "browser/ConnectorRun.h"

class CNameRun
{
public:
    struct Connector {
        CPen* pPen;
        POINT from;
        POINT to;
    };

    // A run this long or longer is drawn as a pile.
    static constexpr std::size_t kPileAtLeast = 8;

    // piles: kept by the caller from one drawing to the next, so that a
    // pile given the same names again keeps what it prepared.
    CNameRun(CDC* pSurface, CPilePool& piles) : m_pSurface(pSurface), m_connectors(pSurface), m_piles(piles) {}
    CNameRun(const CNameRun&) = delete;
    CNameRun& operator=(const CNameRun&) = delete;

    // The next entry's name, drawn in its box (DT_SINGLELINE | DT_VCENTER |
    // DT_NOPREFIX), and its connector (null for none).
    void Next(const CText& name, const RECT& box, CFont* pFont, COLORREF colour, const Connector* pConnector);
    // Draws what is held; called after the last name.
    void Finish();

private:
    struct Key {
        LONG left = 0, top = 0, bottom = 0;
        CFont* pFont = nullptr;
        COLORREF colour = 0;
        bool connected = false;
        Connector connector{};
        bool operator==(const Key& other) const;
    };

    void Append(const CText& name, const RECT& box);
    void Flush();

    CDC* m_pSurface;
    CConnectorRun m_connectors;
    CPilePool& m_piles;
    bool m_open = false; // a run is held
    Key m_key;
    RECT m_firstBox{};
    // A run's first names, until it is long enough for a pile.
    std::vector<std::pair<const CText*, RECT>> m_held;
    CTextPile* m_pPile = nullptr;
};
