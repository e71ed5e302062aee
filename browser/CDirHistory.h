#pragma once

#include <cstddef>
#include <deque>

#include "model/CText.h"
#include "platform/core/WinTypes.h"

// The directories one browser has stood in, in order, with the place of
// the one it stands in now, as a web browser keeps its pages: Back and
// Forward move along them, and a new directory after going back drops the
// ones ahead. Paths are compared exactly (two Linux names may differ in
// case alone). The oldest directories go once there are kCapacity.
class CDirHistory
{
public:
    static constexpr std::size_t kCapacity = 1000;

    // Records the directory stood in now; nothing when it is the one
    // recorded at the current place.
    void Visit(const CText& path);

    BOOL CanGoBack() const { return m_place > 0; }
    BOOL CanGoForward() const { return m_place + 1 < m_paths.size(); }
    // The previous or next directory, which becomes the current place; null
    // when there is none.
    const CText* GoBack();
    const CText* GoForward();

    std::size_t GetCount() const { return m_paths.size(); }

private:
    std::deque<CText> m_paths;
    std::size_t m_place = 0; // meaningful while m_paths is not empty
};
