#pragma once

// What a reader sees of text on the rendered pixels: the ink of an area
// (every pixel that differs from what is behind it) in connected groups,
// eight neighbours each, one glyph or a part of one each; a group's core is
// its pixel that stands out most from the background behind it. With
// antialiased text a thin glyph may have no pixel in the text's own colour
// at all, so its core is what its contrast is measured by.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "browser/ReadableColour.h"
#include "platform/core/WinTypes.h"

struct GlyphCores {
    int groups = 0;
    double worst = 21.0; // the least contrast of any group's core
};

inline COLORREF ColourOfPixel(std::uint32_t pixel)
{
    return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
}

// pixel(x, y) and behind(x, y) give 0x00RRGGBB within `area`.
template <class Pixel, class Behind>
GlyphCores MeasureGlyphCores(const RECT& area, Pixel&& pixel, Behind&& behind)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(std::max(0, width * height)));
    std::vector<std::uint32_t> under(shown.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * width + x);
            shown[at] = pixel(area.left + x, area.top + y);
            under[at] = behind(area.left + x, area.top + y);
        }
    std::vector<bool> seen(shown.size(), false);
    GlyphCores cores;
    std::vector<int> pending;
    for (std::size_t start = 0; start < shown.size(); ++start) {
        if (seen[start] || shown[start] == under[start])
            continue;
        double core = 1.0;
        seen[start] = true;
        pending.assign(1, static_cast<int>(start));
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            core = std::max(core, ContrastRatio(ColourOfPixel(shown[static_cast<std::size_t>(at)]),
                                                ColourOfPixel(under[static_cast<std::size_t>(at)])));
            const int x = at % width, y = at / width;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                        continue;
                    const auto next = static_cast<std::size_t>(ny * width + nx);
                    if (!seen[next] && shown[next] != under[next]) {
                        seen[next] = true;
                        pending.push_back(static_cast<int>(next));
                    }
                }
        }
        ++cores.groups;
        cores.worst = std::min(cores.worst, core);
    }
    return cores;
}
