/*
 * Creates font handles from a LOGFONT or a point size; the point versions convert the height to
 * pixels and end in CreateFontIndirect, which fails if a handle is already attached.
 */
#include "platform/surface/CFont.h"

#include <cstdlib>
#include <cstring>

#include "platform/surface/CDC.h"
#include "platform/surface/private/FontMapping.h"
#include "platform/surface/private/GdiHandle.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (m_hObject != nullptr || lpLogFont == nullptr)
        return FALSE;
    HGDIOBJ h = AfxGdiNew(AfxGdiHandle::Kind::Font);
    h->font = *lpLogFont;
    // Ends the name even if the caller filled the whole array.
    h->font.lfFaceName[LF_FACESIZE - 1] = '\0';
    return Attach(h);
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    // Holds tenths of a point until CreatePointFontIndirect converts it.
    lf.lfHeight = nPointSize;
    if (lpszFaceName != nullptr)
        std::strncpy(lf.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&lf, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    if (lpLogFont == nullptr)
        return FALSE;
    // Tenths of a point to pixels, truncated: 8 pt at 96 dpi is 10 pixels.
    const long long dpi =
        pDC != nullptr && pDC->GetSafeHdc() != nullptr ? pDC->GetDeviceCaps(LOGPIXELSY) : AfxScreenDpiY();
    LOGFONT lf = *lpLogFont;
    // 80 * 96 / 720 gives 10, stored as -10: a negative height means character height, not cell
    // height.
    lf.lfHeight = -static_cast<LONG>(std::llabs(dpi * lf.lfHeight / 720));
    return CreateFontIndirect(&lf);
}

CFont* CFont::FromHandle(HFONT hFont)
{
    return static_cast<CFont*>(CGdiObject::FromHandle(hFont));
}
