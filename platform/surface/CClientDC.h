#pragma once

#include "platform/surface/CDC.h"

// A surface on a window's whole client area outside a paint. Like the paint
// surface it draws into the window's client picture; a BitBlt onto it puts
// the copied block on the screen.
class CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    CWnd* m_hWnd = nullptr;
};
