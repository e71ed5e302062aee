#pragma once

#include "platform/core/WinTypes.h"

// The arithmetic that places the browser's picture in its client area. The
// x positions are the client width times single-precision fractions, the
// product taken in double precision and truncated toward zero: a width of
// 500 gives a left margin of 14, although 500 x 0.03 is 15 on paper.

inline int ScaleWidth(int width, float fraction)
{
    return static_cast<int>(static_cast<double>(width) * static_cast<double>(fraction));
}

// The point the left column's connectors and the parent-path label meet at.
inline int LeftMarginX(int width)
{
    return ScaleWidth(width, 0.03f);
}

inline int ParentColumnX(int width)
{
    return ScaleWidth(width, 0.3f);
}

// The left edge of every box of the left column, a little left of its
// names; what lies left of it is the margin where the parent path stands.
inline int ParentBoxLeft(int width)
{
    return ParentColumnX(width) - 5;
}

inline int CurrentColumnX(int width)
{
    return ScaleWidth(width, 0.7f);
}

// Entries spread evenly from top to bottom: entry i of count sits at
// EntryPitch(height, count) x (i + 1). A crowded column has pitch 0.
inline int EntryPitch(int height, int count)
{
    return height / (count + 1);
}

// Where connectors meet a box: the middle of its left edge's height and the
// middle of its width, in the integer halves the picture has always used.
inline int MiddleY(const RECT& box)
{
    return box.top + (box.bottom - box.top) / 2;
}

inline int CentreX(const RECT& box)
{
    return box.left + (box.right - box.left) / 2;
}
