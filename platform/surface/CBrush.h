#pragma once

#include "platform/surface/CGdiObject.h"

// A solid brush. Palette-relative colours (PALETTERGB) fill with their RGB
// on the true-colour surfaces of this platform.
class CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    // Raises the resource exception when the brush cannot be made.
    explicit CBrush(COLORREF crColor);

    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);

    static CBrush* FromHandle(HBRUSH hBrush);
    operator HBRUSH() const { return m_hObject; }
};
