#include "browser/COffscreenDC.h"

COffscreenDC* g_offscreenDC = nullptr;

COffscreenDC::COffscreenDC(CDC* pDC) : m_pDC(pDC)
{
    m_bMemDC = !pDC->IsPrinting();
    if (!m_bMemDC) {
        // Borrow the printer's device: drawing goes straight onto it.
        m_bPrinting = pDC->m_bPrinting;
        m_hDC = pDC->m_hDC;
        m_hAttribDC = pDC->m_hAttribDC;
        return;
    }
    CreateCompatibleDC(pDC);
    pDC->GetClipBox(&m_rect);
    m_bitmap.CreateCompatibleBitmap(pDC, m_rect.Width(), m_rect.Height());
    m_pOldBitmap = SelectObject(&m_bitmap);
    SetWindowOrg(m_rect.left, m_rect.top);
}

COffscreenDC::~COffscreenDC()
{
    if (m_bMemDC) {
        Flush();
        SelectObject(m_pOldBitmap);
    } else {
        // The target still owns its device.
        m_hDC = m_hAttribDC = nullptr;
    }
}

void COffscreenDC::Flush()
{
    // On a printer the drawing is already on the target.
    if (!m_bMemDC)
        return;
    m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top, SRCCOPY);
}
