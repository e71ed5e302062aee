#pragma once

// The device context: a drawing surface with its selected objects, colours,
// modes, window origin, clip box and current position. The state lives in a
// platform-internal device object (HDC); several CDC objects may share one
// (a surface that draws straight onto another borrows its handles).
//
// Coordinates are logical: device = logical - window origin + viewport
// origin. Rectangles exclude their right and bottom edges. Lines and shapes
// are drawn without antialiasing, so their pixels are exactly the pen's and
// brush's colours; text may be antialiased.
//
// Pens of width w > 1 set, for every pixel (x, y) of the one-pixel line, the
// w x w block from (x - w/2, y - w/2): a horizontal 2-pixel line at y covers
// rows y-1 and y, a vertical one at x columns x-1 and x. Like one-pixel
// lines, a wide line leaves out its end point's block.

#include "platform/surface/CBitmap.h"
#include "platform/surface/CBrush.h"
#include "platform/surface/CFont.h"
#include "platform/surface/CPen.h"

class CRgn;
class CString;
class CTextPile;
class CWnd;
class QPainter;

class CDC : public CObject
{
    DECLARE_DYNAMIC(CDC)
public:
    CDC() = default;
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;       // the device drawn on
    HDC m_hAttribDC = nullptr; // the device asked for attributes; the same as m_hDC here
    BOOL m_bPrinting = FALSE;

    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    // Takes a device (output and attribute handle); fails when this surface has one.
    BOOL Attach(HDC hDC);
    // Gives the device away without releasing it.
    HDC Detach();
    // Releases the device this surface made (CreateCompatibleDC, AttachPainter).
    BOOL DeleteDC();

    // A memory surface drawing into its selected bitmap; until one is
    // selected, a 1 x 1 default bitmap.
    BOOL CreateCompatibleDC(CDC* pDC);

    // Platform-internal: a surface over a painter on any paint device (a
    // printer, a preview page); the painter stays the caller's. bPrinting
    // sets m_bPrinting.
    BOOL AttachPainter(QPainter* pPainter, BOOL bPrinting = TRUE);

    BOOL IsPrinting() const { return m_bPrinting; }
    int GetDeviceCaps(int nIndex) const;

    // Selected objects. Each SelectObject returns the object it replaced
    // (null on failure: no device, an empty object, a bitmap on a surface
    // that is not a memory surface or already selected elsewhere).
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    CGdiObject* SelectStockObject(int nIndex);
    CPen* GetCurrentPen() const;
    CFont* GetCurrentFont() const;

    // Colours and modes (each setter returns the previous value). A fresh
    // surface: black text on an opaque white background.
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    int SetBkMode(int nBkMode);

    // Coordinates.
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point);
    CPoint GetWindowOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point);
    CPoint GetViewportOrg() const;

    // Clipping: the bounding box of the area drawing can reach (on a paint
    // surface the box being repainted, on a printer the page), in logical
    // coordinates.
    int GetClipBox(LPRECT lpRect) const;
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    // Only a null region: drops every IntersectClipRect, back to the surface's own box.
    int SelectClipRgn(CRgn* pRgn);

    // Lines in the current pen, from the current position up to but not
    // including the end point, which becomes the current position.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point);
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point);
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* lpPoints, int nCount);

    // Shapes: outline in the current pen, inside in the current brush,
    // within the bounding box (right and bottom edges excluded). The pie
    // runs counter-clockwise from the radial through (x3, y3) to the radial
    // through (x4, y4).
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Pie(LPCRECT lpRect, POINT ptStart, POINT ptEnd);

    // Fills without an outline.
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillSolidRect(LPCRECT lpRect, COLORREF crColor);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor);
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT point) const;
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF SetPixel(POINT point, COLORREF crColor);

    // Text in the current font and text colour; in OPAQUE mode its cell is
    // filled with the background colour first. TextOut places the text's
    // top-left corner (in a font with an escapement, the top-left of the
    // turned text's frame). nCount -1 means up to the terminator.
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    // Returns the height of the text drawn. "&x" draws an underlined x and
    // "&&" one "&", unless DT_NOPREFIX is given.
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    // The pile's texts in order, each as DrawText(text, box,
    // DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX) draws it, its box running
    // from rect.left to rect.left plus its width, between rect.top and
    // rect.bottom. The same pixels; a crowded column costs no more than the
    // glyphs that still change a pixel.
    void DrawTextPile(CTextPile& pile, const RECT& rect);
    // Width (advance) and height (ascent + descent) in the current font.
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    // How this surface measures text in its current font (the font, the
    // resolution, the device ratio), as a number: extents taken while it
    // stays the same are the same, so a caller may keep them. 0 where no
    // text is measured.
    UINT GetTextMeasure() const;

    // Copies a block from pSrcDC (SRCCOPY) or sets it to black or white
    // (BLACKNESS, WHITENESS; pSrcDC may then be null). A copy onto a window
    // surface shows the copied block on the screen at once.
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
};
