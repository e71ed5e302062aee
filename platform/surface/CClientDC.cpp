/*
 * Opens a surface over the window's client picture for the object's lifetime; with no picture, its
 * box is empty.
 */
#include "platform/surface/CClientDC.h"

#include "platform/surface/private/CDCImpl.h"
#include "platform/surface/private/WindowSurface.h"

IMPLEMENT_DYNAMIC(CClientDC, CDC)

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd)
{
    QImage* image = pWnd != nullptr ? AfxWindowImage(pWnd) : nullptr;
    Attach(CDCImpl::NewWindow(pWnd, image, image != nullptr ? image->rect() : QRect()));
}

CClientDC::~CClientDC()
{
    DeleteDC();
}
