#include "platform/CClientDC.h"

#include "platform/CDCImpl.h"
#include "platform/WindowSurface.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd)
{
    QImage* image = pWnd != nullptr ? AfxWindowImage(pWnd) : nullptr;
    Attach(CDCImpl::NewWindow(pWnd, image, image != nullptr ? image->rect() : QRect()));
}

CClientDC::~CClientDC() { DeleteDC(); }
