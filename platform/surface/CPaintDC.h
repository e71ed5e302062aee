#pragma once

#include "platform/surface/CDC.h"

// The surface of one WM_PAINT of a window: begins the paint (which
// validates the update region), draws into the window's client picture
// clipped to the box being repainted, and ends the paint when destroyed.
// What is drawn reaches the screen only through a BitBlt onto a window
// surface.
class CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps{};

protected:
    CWnd* m_hWnd = nullptr;
};
