/*
 * Makes brushes; the colour constructor and CreateSolidBrush both end in CreateBrushIndirect,
 * which copies the description into a new handle.
 */
#include "platform/surface/CBrush.h"

#include "platform/surface/private/GdiHandle.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

CBrush::CBrush(COLORREF crColor)
{
    if (!CreateSolidBrush(crColor))
        AfxThrowResourceException();
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    const LOGBRUSH lb{BS_SOLID, crColor, 0};
    return CreateBrushIndirect(&lb);
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush)
{
    // An object that already has a brush keeps it: the call fails before a second handle is made.
    if (m_hObject != nullptr || lpLogBrush == nullptr || lpLogBrush->lbStyle > BS_NULL)
        return FALSE;
    HGDIOBJ h = AfxGdiNew(AfxGdiHandle::Kind::Brush);
    h->brush = *lpLogBrush;
    return Attach(h);
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(hBrush));
}
