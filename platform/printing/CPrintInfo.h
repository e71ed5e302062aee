#pragma once

// The state of one print job or preview, handed to the view's printing
// hooks: what kind of job it is, the page range, the page being printed and
// the part of the page to draw in (in the printer surface's logical units:
// the view's client pixels, scaled so that the client area fits the page).

#include "platform/core/WinTypes.h"

class QPrinter;

class CPrintInfo
{
public:
    // The page count a view has not set: only page 1 is printed.
    static constexpr UINT kUnknownMaxPage = 0xFFFF;

    BOOL m_bDirect = FALSE;          // print without the print dialog (ID_FILE_PRINT_DIRECT)
    BOOL m_bPreview = FALSE;         // the job is a print preview
    BOOL m_bContinuePrinting = TRUE; // cleared to stop after the current page
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1; // pages the preview shows side by side: 1 or 2
    LPVOID m_lpUserData = nullptr;
    CRect m_rectDraw;

    void SetMaxPage(UINT nMaxPage) { m_nMaxPage = nMaxPage; }
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    // The range chosen in the print dialog; all pages when none was chosen.
    UINT GetFromPage() const { return m_nFromPage != 0 ? m_nFromPage : m_nMinPage; }
    UINT GetToPage() const { return m_nToPage != 0 ? m_nToPage : m_nMaxPage; }

    // Platform-internal: the printer the job goes to (set by
    // DoPreparePrinting) and the range its dialog chose (0: none).
    QPrinter* m_pPrinter = nullptr;
    void SetPrintRange(UINT nFromPage, UINT nToPage)
    {
        m_nFromPage = nFromPage;
        m_nToPage = nToPage;
    }

private:
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = kUnknownMaxPage;
    UINT m_nFromPage = 0;
    UINT m_nToPage = 0;
};
