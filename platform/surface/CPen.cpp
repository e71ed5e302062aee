/*
 * Makes pens from a style, a width and a colour. Each way of making one ends in CreatePenIndirect,
 * which checks the description, fills a new handle and attaches it; its FALSE becomes an exception
 * only in the constructor.
 */
#include "platform/surface/CPen.h"

#include "platform/surface/private/GdiHandle.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    if (!CreatePen(nPenStyle, nWidth, crColor))
        AfxThrowResourceException();
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    const LOGPEN lp{static_cast<UINT>(nPenStyle), POINT{nWidth, 0}, crColor};
    return CreatePenIndirect(&lp);
}

BOOL CPen::CreatePenIndirect(const LOGPEN* lpLogPen)
{
    // The style is unsigned, so a negative nPenStyle given to CreatePen arrives as a huge number
    // and fails this upper bound too.
    if (m_hObject != nullptr || lpLogPen == nullptr || lpLogPen->lopnStyle > PS_INSIDEFRAME)
        return FALSE;
    HGDIOBJ h = AfxGdiNew(AfxGdiHandle::Kind::Pen);
    h->pen = *lpLogPen;
    // Widths below one draw one-pixel lines; huge widths are refused.
    if (h->pen.lopnWidth.x < 0 || h->pen.lopnWidth.x > 1024) {
        AfxGdiRelease(h);
        return FALSE;
    }
    return Attach(h);
}

CPen* CPen::FromHandle(HPEN hPen)
{
    return static_cast<CPen*>(CGdiObject::FromHandle(hPen));
}
