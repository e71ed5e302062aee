/*
 * Puts a checked, pointer-friendly interface over the device object in m_hDC. A call without a
 * device, or with a null pointer it needs, draws nothing and reports failure where it has a
 * result. The others turn corner pairs into boxes and byte strings into shown text, then pass the
 * work to the device. Overloads taking a RECT, POINT or CString unpack it and call their plain
 * counterpart. Colours, modes, origins and the current position live in the device, so surfaces
 * sharing one see each other's changes. A surface deletes the device it holds unless Detach has
 * taken it away first.
 */
#include "platform/surface/CDC.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/surface/private/CDCImpl.h"
#include "platform/core/CString.h"
#include "platform/surface/private/ShownText.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

namespace {

// The system's texts as the surface shows them (see ShownText.h); a count
// below 0 takes the text up to its terminator.
QString DecodeText(LPCTSTR text, int count, AfxLineBreaks breaks = AfxLineBreaks::Marked)
{
    if (text == nullptr)
        return QString();
    // The count is in characters of the system's text, not in shown glyphs: "abc" with -1 takes 3,
    // with 2 takes "ab". A count of 0 or more is used as given, so the caller must have that many
    // characters readable.
    const qsizetype n = count < 0 ? static_cast<qsizetype>(std::strlen(text)) : count;
    return AfxShownText(text, n, breaks);
}

// Puts two opposite corners in order, whichever way round they come: (10, 8) and (2, 3) give a box
// at (2, 3), 8 wide and 5 high. The size is the plain difference, which leaves out the right and
// bottom edges.
QRect BoxOf(int x1, int y1, int x2, int y2)
{
    return QRect(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1), std::abs(y2 - y1));
}

QRect BoxOf(LPCRECT rc)
{
    return BoxOf(rc->left, rc->top, rc->right, rc->bottom);
}

// Selects h and returns the object it replaced. The cast to T holds because the device swaps h
// with the object in the slot of h's own kind, so a pen can only bring back a pen.
template <class T>
T* Selected(HDC dc, HGDIOBJ (CDCImpl::*select)(HGDIOBJ), HGDIOBJ h)
{
    if (dc == nullptr || h == nullptr)
        return nullptr;
    return static_cast<T*>(AfxGdiObjectOf((dc->*select)(h)));
}

} // namespace

CDC::~CDC()
{
    // This deletes whatever device is still attached. A surface that borrowed its device must call
    // Detach before it gets here, or the owner is left with a deleted one.
    DeleteDC();
}

BOOL CDC::Attach(HDC hDC)
{
    // A second device is refused rather than swapped in, since overwriting m_hDC would lose the
    // first one. After FALSE the caller still owns hDC.
    if (m_hDC != nullptr || hDC == nullptr)
        return FALSE;
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC h = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    return h;
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr)
        return FALSE;
    // Detach clears both handles before the device's destructor runs, so this surface never points
    // at a device being destroyed, and a second DeleteDC just returns FALSE.
    delete Detach();
    return TRUE;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    return Attach(CDCImpl::NewMemory());
}

BOOL CDC::AttachPainter(QPainter* pPainter, BOOL bPrinting)
{
    // Tested before NewPainter, which saves and changes the painter's state. A refused call leaves
    // the painter and m_bPrinting as they were.
    if (m_hDC != nullptr || pPainter == nullptr)
        return FALSE;
    m_bPrinting = bPrinting;
    return Attach(CDCImpl::NewPainter(pPainter));
}

int CDC::GetDeviceCaps(int nIndex) const
{
    return m_hDC != nullptr ? m_hDC->GetDeviceCaps(nIndex) : 0;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return pPen != nullptr ? Selected<CPen>(m_hDC, &CDCImpl::Select, pPen->m_hObject) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return pBrush != nullptr ? Selected<CBrush>(m_hDC, &CDCImpl::Select, pBrush->m_hObject) : nullptr;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return pFont != nullptr ? Selected<CFont>(m_hDC, &CDCImpl::Select, pFont->m_hObject) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return pBitmap != nullptr ? Selected<CBitmap>(m_hDC, &CDCImpl::Select, pBitmap->m_hObject) : nullptr;
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return pObject != nullptr ? Selected<CGdiObject>(m_hDC, &CDCImpl::Select, pObject->m_hObject) : nullptr;
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    // The result is a plain CGdiObject because the index decides whether a pen, a brush or a font
    // is replaced.
    return Selected<CGdiObject>(m_hDC, &CDCImpl::Select, ::GetStockObject(nIndex));
}

CPen* CDC::GetCurrentPen() const
{
    return m_hDC != nullptr ? static_cast<CPen*>(AfxGdiObjectOf(m_hDC->Current(AfxGdiHandle::Kind::Pen))) : nullptr;
}

CFont* CDC::GetCurrentFont() const
{
    return m_hDC != nullptr ? static_cast<CFont*>(AfxGdiObjectOf(m_hDC->Current(AfxGdiHandle::Kind::Font))) : nullptr;
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    if (m_hDC == nullptr)
        return CLR_INVALID;
    // Only stores the colour; text reads it when it is drawn, so text already on the surface keeps
    // its old colour.
    return std::exchange(m_hDC->m_textColour, crColor);
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    if (m_hDC == nullptr)
        return CLR_INVALID;
    return std::exchange(m_hDC->m_bkColour, crColor);
}

COLORREF CDC::GetBkColor() const
{
    return m_hDC != nullptr ? m_hDC->m_bkColour : CLR_INVALID;
}

int CDC::SetBkMode(int nBkMode)
{
    // Any other mode is refused and the current one stays. The 0 returned is neither TRANSPARENT
    // (1) nor OPAQUE (2), so it can't be taken for a previous mode.
    if (m_hDC == nullptr || (nBkMode != TRANSPARENT && nBkMode != OPAQUE))
        return 0;
    return std::exchange(m_hDC->m_bkMode, nBkMode);
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    if (m_hDC == nullptr)
        return CPoint();
    const QPoint old = m_hDC->GetWindowOrg();
    // SetOrigins takes both origins and brings an open painter into line, so the viewport origin
    // is handed back unchanged. With window origin (10, 0) and viewport origin (0, 0), logical x
    // 15 lands on 5.
    m_hDC->SetOrigins(QPoint(x, y), m_hDC->GetViewportOrg());
    return CPoint(old.x(), old.y());
}

CPoint CDC::SetWindowOrg(POINT point)
{
    return SetWindowOrg(point.x, point.y);
}

CPoint CDC::GetWindowOrg() const
{
    if (m_hDC == nullptr)
        return CPoint();
    return CPoint(m_hDC->GetWindowOrg().x(), m_hDC->GetWindowOrg().y());
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    if (m_hDC == nullptr)
        return CPoint();
    const QPoint old = m_hDC->GetViewportOrg();
    m_hDC->SetOrigins(m_hDC->GetWindowOrg(), QPoint(x, y));
    return CPoint(old.x(), old.y());
}

CPoint CDC::SetViewportOrg(POINT point)
{
    return SetViewportOrg(point.x, point.y);
}

CPoint CDC::GetViewportOrg() const
{
    if (m_hDC == nullptr)
        return CPoint();
    return CPoint(m_hDC->GetViewportOrg().x(), m_hDC->GetViewportOrg().y());
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    if (lpRect == nullptr)
        return ERROR;
    // The box is emptied even on failure, so a caller that ignores the result and loops over it
    // does nothing.
    if (m_hDC == nullptr) {
        *lpRect = RECT{0, 0, 0, 0};
        return ERROR;
    }
    return m_hDC->GetClipBox(lpRect);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    // The right and bottom edges stay outside: x from 10 to 30 keeps 20 columns, the last one 29.
    return m_hDC != nullptr ? m_hDC->IntersectClip(QRect(x1, y1, x2 - x1, y2 - y1)) : ERROR;
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    return lpRect != nullptr ? IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : ERROR;
}

int CDC::SelectClipRgn(CRgn* pRgn)
{
    // A real region is refused with the clip left as it is; only null gets through to the reset.
    if (m_hDC == nullptr || pRgn != nullptr)
        return ERROR;
    return m_hDC->ResetClip();
}

CPoint CDC::MoveTo(int x, int y)
{
    if (m_hDC == nullptr)
        return CPoint();
    // The position is kept in logical coordinates, so a later change of origin shifts where the
    // next line starts on the device.
    const QPoint old = std::exchange(m_hDC->m_position, QPoint(x, y));
    return CPoint(old.x(), old.y());
}

CPoint CDC::MoveTo(POINT point)
{
    return MoveTo(point.x, point.y);
}

BOOL CDC::LineTo(int x, int y)
{
    if (m_hDC == nullptr)
        return FALSE;
    m_hDC->LineTo(QPoint(x, y));
    return TRUE;
}

BOOL CDC::LineTo(POINT point)
{
    return LineTo(point.x, point.y);
}

CPoint CDC::GetCurrentPosition() const
{
    return m_hDC != nullptr ? CPoint(m_hDC->m_position.x(), m_hDC->m_position.y()) : CPoint();
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    if (m_hDC == nullptr || lpPoints == nullptr || nCount < 2)
        return FALSE;
    // Polyline leaves the current position where it was.
    const QPoint saved = m_hDC->m_position;
    // Each LineTo moves the position to its end, so the next segment starts there and sets the
    // pixel the last one left out. For points A, B and C, the pixel at B is set and the one at C
    // is not.
    m_hDC->m_position = QPoint(lpPoints[0].x, lpPoints[0].y);
    for (int i = 1; i < nCount; ++i)
        m_hDC->LineTo(QPoint(lpPoints[i].x, lpPoints[i].y));
    m_hDC->m_position = saved;
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    if (m_hDC == nullptr)
        return FALSE;
    // The corners may come in either order; BoxOf sorts them.
    m_hDC->Rectangle(BoxOf(x1, y1, x2, y2));
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT lpRect)
{
    return lpRect != nullptr && Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    if (m_hDC == nullptr)
        return FALSE;
    m_hDC->Ellipse(BoxOf(x1, y1, x2, y2));
    return TRUE;
}

BOOL CDC::Ellipse(LPCRECT lpRect)
{
    return lpRect != nullptr && Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (m_hDC == nullptr)
        return FALSE;
    // Only the box is put in order. The two radial points go on as given, since swapping them
    // would draw the other part of the ellipse.
    m_hDC->Pie(BoxOf(x1, y1, x2, y2), QPoint(x3, y3), QPoint(x4, y4));
    return TRUE;
}

BOOL CDC::Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
{
    return lpRect != nullptr &&
           Pie(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (m_hDC != nullptr && lpRect != nullptr && pBrush != nullptr)
        m_hDC->FillWithBrush(BoxOf(lpRect), pBrush->m_hObject);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor)
{
    // A null rectangle returns before the background colour is touched.
    if (m_hDC == nullptr || lpRect == nullptr)
        return;
    // Like the original, a solid fill leaves its colour as the background colour.
    m_hDC->m_bkColour = crColor;
    m_hDC->FillSolid(BoxOf(lpRect), crColor);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor)
{
    // A negative width or height reaches to the other side of the start: x 10 with cx -4 fills
    // columns 6 to 9, as BoxOf sorts the edges.
    const CRect rc(x, y, x + cx, y + cy);
    FillSolidRect(&rc, crColor);
}

COLORREF CDC::GetPixel(int x, int y) const
{
    return m_hDC != nullptr ? m_hDC->GetPixel(QPoint(x, y)) : CLR_INVALID;
}

COLORREF CDC::GetPixel(POINT point) const
{
    return GetPixel(point.x, point.y);
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    return m_hDC != nullptr ? m_hDC->SetPixel(QPoint(x, y), crColor) : CLR_INVALID;
}

COLORREF CDC::SetPixel(POINT point, COLORREF crColor)
{
    return SetPixel(point.x, point.y, crColor);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    if (m_hDC == nullptr || lpszString == nullptr)
        return FALSE;
    m_hDC->TextOut(QPoint(x, y), DecodeText(lpszString, nCount));
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    // Passing the length keeps text behind an embedded terminator, which a count of -1 would cut
    // off.
    return TextOut(x, y, str, str.GetLength());
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    if (m_hDC == nullptr || lpszString == nullptr || lpRect == nullptr)
        return 0;
    // Several lines break where the text does; one line marks its breaks.
    const AfxLineBreaks breaks = (nFormat & DT_SINGLELINE) ? AfxLineBreaks::Marked : AfxLineBreaks::Kept;
    return m_hDC->DrawText(DecodeText(lpszString, nCount, breaks), lpRect, nFormat);
}

void CDC::DrawTextPile(CTextPile& pile, const RECT& rect)
{
    if (m_hDC != nullptr)
        m_hDC->DrawTextPile(pile, rect);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    return DrawText(str, str.GetLength(), lpRect, nFormat);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    if (m_hDC == nullptr || lpszString == nullptr)
        return CSize();
    // Decoded with the same line-break marks as TextOut uses, so the extent measured is that of
    // the text TextOut draws.
    const QSize size = m_hDC->TextExtent(DecodeText(lpszString, nCount));
    return CSize(size.width(), size.height());
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return GetTextExtent(str, str.GetLength());
}

UINT CDC::GetTextMeasure() const
{
    return m_hDC != nullptr ? m_hDC->TextMeasure() : 0;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    // An empty block counts as done when there is a device: the result is TRUE without a look at
    // the source or the raster operation.
    if (m_hDC == nullptr || nWidth <= 0 || nHeight <= 0)
        return m_hDC != nullptr;
    // A missing source travels on as null. The device accepts that for BLACKNESS and WHITENESS and
    // answers FALSE to SRCCOPY.
    return m_hDC->BitBlt(QRect(x, y, nWidth, nHeight), pSrcDC != nullptr ? pSrcDC->m_hDC : nullptr, QPoint(xSrc, ySrc),
                         dwRop);
}
