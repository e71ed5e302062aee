#pragma once

#include "platform/surface/CGdiObject.h"

class CDC;

// A font chosen by face name and size. Faces are resolved by the system's
// font configuration: "Arial" and "Helvetica" to a metric-compatible sans
// serif, "Courier" and "Courier New" to a fixed-pitch face, "System" to the
// bold sans serif that fresh surfaces start with.
class CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)
public:
    CFont() = default;

    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    // nPointSize in tenths of a point. Without a reference surface the
    // screen's vertical resolution turns points into pixels; with one, that
    // surface's.
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr);
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = nullptr);

    static CFont* FromHandle(HFONT hFont);
    operator HFONT() const { return m_hObject; }
};
