/*
 * Walks an index along a deque of visited paths, which Visit cuts and extends.
 */
#include "browser/CDirHistory.h"

#include <cstring>

void CDirHistory::Visit(const CText& path)
{
    if (!m_paths.empty()) {
        if (std::strcmp(m_paths[m_place].GetText(), path.GetText()) == 0)
            return;
        m_paths.erase(m_paths.begin() + static_cast<std::ptrdiff_t>(m_place) + 1, m_paths.end());
    }
    m_paths.push_back(path);
    if (m_paths.size() > kCapacity)
        m_paths.pop_front();
    // Set after the trim, because pop_front shifts the indexes down by one: 1001 paths become 1000
    // and the place is 999.
    m_place = m_paths.size() - 1;
}

const CText* CDirHistory::GoBack()
{
    if (!CanGoBack())
        return nullptr;
    return &m_paths[--m_place];
}

const CText* CDirHistory::GoForward()
{
    if (!CanGoForward())
        return nullptr;
    return &m_paths[++m_place];
}
