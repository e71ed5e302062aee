#pragma once

// The surface every browser and command pane paint draws through. On
// screen it draws into a bitmap covering the target's clip box, in the
// target's own coordinates, and copies that bitmap onto the target in one
// block on Flush and when it ends; on a printer it draws straight onto the
// target's device.

#include "platform/surface/CDC.h"

class COffscreenDC : public CDC
{
public:
    explicit COffscreenDC(CDC* pDC);
    ~COffscreenDC() override;
    COffscreenDC(const COffscreenDC&) = delete;
    COffscreenDC& operator=(const COffscreenDC&) = delete;

    // Copies the picture onto the target; the picture stays for more
    // drawing. Does nothing on a printer.
    void Flush();

private:
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr; // selected back at the end
    CDC* m_pDC = nullptr;            // the target; not owned
    CRect m_rect;                    // the target's clip box, which the picture covers
    BOOL m_bMemDC = FALSE;           // TRUE while drawing goes into m_bitmap
};

// The surface of the browser paint in progress; null outside a paint (it is
// reset when the paint ends, however it ends).
extern COffscreenDC* g_offscreenDC;
