#include "platform/surface/CPaintDC.h"

#include "platform/surface/private/CDCImpl.h"
#include "platform/surface/private/WindowSurface.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd)
{
    // The box being repainted is read before the paint begins, since
    // beginning it validates the update region.
    const QRect clip = pWnd != nullptr ? AfxWindowPaintClip(pWnd) : QRect();
    if (pWnd != nullptr)
        AfxBeginPaint(pWnd);
    Attach(CDCImpl::NewWindow(pWnd, pWnd != nullptr ? AfxWindowImage(pWnd) : nullptr, clip));
    m_ps.hdc = m_hDC;
    m_ps.fErase = FALSE;
    GetClipBox(&m_ps.rcPaint);
}

CPaintDC::~CPaintDC()
{
    DeleteDC();
    if (m_hWnd != nullptr)
        AfxEndPaint(m_hWnd);
}
