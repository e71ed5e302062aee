#pragma once

// What a level holds, as text for expectations.

#include <string>
#include <vector>

#include "model/CDirLevel.h"

// The names of the level's entries in their order.
inline std::vector<std::string> NamesOf(const CDirLevel& level)
{
    std::vector<std::string> names;
    level.ForEachEntry([&](const CDirEntry& entry) { names.emplace_back(entry.GetName().GetText()); });
    return names;
}

inline std::string PathOf(const CDirLevel& level)
{
    return level.GetPath().GetText();
}
