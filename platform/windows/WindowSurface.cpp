/*
 * Forwards requests for a window's image, paint clip, presentation and paint bracketing from a
 * CWnd to its CWndImpl. With a null window or no CWndImpl, the queries return a null image or an
 * empty rectangle and the other calls do nothing.
 */
#include "platform/surface/private/WindowSurface.h"

#include "platform/windows/CWnd.h"
#include "platform/windows/private/CWndImpl.h"

QImage* AfxWindowImage(CWnd* pWnd)
{
    CWndImpl* pImpl = pWnd != nullptr ? pWnd->GetImpl() : nullptr;
    return pImpl != nullptr ? pImpl->Image() : nullptr;
}

void AfxPresentWindowRect(CWnd* pWnd, const QRect& rc)
{
    if (CWndImpl* pImpl = pWnd != nullptr ? pWnd->GetImpl() : nullptr)
        pImpl->Present(rc, true);
}

QRect AfxWindowPaintClip(CWnd* pWnd)
{
    CWndImpl* pImpl = pWnd != nullptr ? pWnd->GetImpl() : nullptr;
    return pImpl != nullptr ? pImpl->PaintClip() : QRect();
}

void AfxBeginPaint(CWnd* pWnd)
{
    if (CWndImpl* pImpl = pWnd != nullptr ? pWnd->GetImpl() : nullptr)
        pImpl->BeginPaint();
}

void AfxEndPaint(CWnd* pWnd)
{
    if (CWndImpl* pImpl = pWnd != nullptr ? pWnd->GetImpl() : nullptr)
        pImpl->EndPaint();
}
