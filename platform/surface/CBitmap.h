#pragma once

#include "platform/surface/CGdiObject.h"

class CDC;

// A picture of 32-bit pixels that a memory surface draws into while it is
// selected there. A bitmap is selected into at most one surface at a time.
class CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)
public:
    CBitmap() = default;

    // A black picture of nWidth x nHeight pixels for drawing on pDC's kind
    // of surface. Sizes below 1 make a 1 x 1 picture, as the original
    // platform makes a minimal bitmap for an empty size.
    // The picture holds pDC's device pixels (its device pixel ratio squared
    // per logical pixel); its size is logical.
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // Platform-internal: the same picture at a given device pixel ratio.
    BOOL CreateBitmapAtRatio(int nWidth, int nHeight, double ratio);
    int GetBitmap(BITMAP* pBitMap) const;

    static CBitmap* FromHandle(HBITMAP hBitmap);
    operator HBITMAP() const { return m_hObject; }
};
