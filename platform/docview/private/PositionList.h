#pragma once

// Positions over the framework's lists kept in vectors: a position is the
// index of the next item plus one, null the end (the framework's
// GetFirst...Position / GetNext... walk).

#include <cstddef>
#include <vector>

struct AfxPosition;
typedef AfxPosition* POSITION;

template <typename T>
POSITION AfxFirstPosition(const std::vector<T*>& items)
{
    return items.empty() ? nullptr : reinterpret_cast<POSITION>(std::size_t{1});
}

// The item at rPos, moving rPos on (to null after the last); null at the end.
template <typename T>
T* AfxNextAtPosition(const std::vector<T*>& items, POSITION& rPos)
{
    if (rPos == nullptr)
        return nullptr;
    const std::size_t index = reinterpret_cast<std::size_t>(rPos) - 1;
    if (index >= items.size()) {
        rPos = nullptr;
        return nullptr;
    }
    rPos = index + 1 < items.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return items[index];
}
