#pragma once

// A white memory surface of a given size, and ways to look at its pixels.

#include <gtest/gtest.h>

#include <ostream>

#include "platform/surface/CDC.h"

inline void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

class MemorySurface
{
public:
    MemorySurface(int width, int height) : m_width(width), m_height(height)
    {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, width, height);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, width, height, kWhite);
    }

    static constexpr COLORREF kWhite = RGB(255, 255, 255);

    // Pixels of the colour, in device coordinates.
    bool Is(int x, int y, COLORREF colour) { return dc.GetPixel(x, y) == colour; }

    // Bounding box of every pixel that is no longer white; empty when none.
    CRect InkBox()
    {
        CRect box;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                if (dc.GetPixel(x, y) != kWhite)
                    box.UnionRect(&box, CRect(x, y, x + 1, y + 1));
        return box;
    }

    int Count(COLORREF colour)
    {
        int n = 0;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                n += dc.GetPixel(x, y) == colour ? 1 : 0;
        return n;
    }

    CDC dc;
    CBitmap bitmap;

private:
    int m_width, m_height;
};
