#pragma once

#include "platform/surface/CGdiObject.h"

// A pen: style, width in pixels and colour. A width of 0 or 1 draws
// one-pixel lines.
class CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    // Raises the resource exception when the pen cannot be made.
    CPen(int nPenStyle, int nWidth, COLORREF crColor);

    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePenIndirect(const LOGPEN* lpLogPen);

    static CPen* FromHandle(HPEN hPen);
    operator HPEN() const { return m_hObject; }
};
