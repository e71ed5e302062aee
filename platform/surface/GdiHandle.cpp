/*
 * Keeps the counted records behind pens, brushes, fonts and bitmaps. AfxGdiNew makes a handle,
 * AfxGdiAddRef and AfxGdiRelease count its holders, and the release that brings the count to zero
 * deletes it. GetStockObject fills a table of shared handles on demand and flags them so that
 * releasing them does nothing. AfxGdiObjectOf leads back from a handle to a C++ object, lending a
 * wrapper owned by the handle when there is no owner.
 */
#include "platform/surface/private/GdiHandle.h"

#include <cstring>

#include "platform/surface/CBitmap.h"
#include "platform/surface/CBrush.h"
#include "platform/surface/CFont.h"
#include "platform/surface/CPen.h"
#include "platform/surface/private/FontMapping.h"

AfxGdiHandle::~AfxGdiHandle()
{
    // Cleared before the members are destroyed, so the wrapper's own destructor does not find a
    // pointer to the handle that is going away.
    if (wrapper)
        wrapper->m_hObject = nullptr; // the wrapper never held a reference
}

const QFont& AfxGdiHandle::QtFont()
{
    // The toolkit font is built from the logical one on first use and kept; while it is kept, a
    // change to `font` does not reach it.
    if (!m_qfont)
        m_qfont = std::make_unique<QFont>(AfxMakeQtFont(font));
    return *m_qfont;
}

HGDIOBJ AfxGdiNew(AfxGdiHandle::Kind kind)
{
    return new AfxGdiHandle(kind);
}

void AfxGdiAddRef(HGDIOBJ h)
{
    if (h != nullptr)
        ++h->refs;
}

void AfxGdiRelease(HGDIOBJ h)
{
    // Stock handles leave before the count is touched, so surplus releases cannot free one that
    // the stock table still points to.
    if (h == nullptr || h->stock)
        return;
    if (--h->refs == 0)
        delete h;
}

namespace {

std::unique_ptr<CGdiObject> MakeWrapper(AfxGdiHandle::Kind kind)
{
    switch (kind) {
    case AfxGdiHandle::Kind::Pen: return std::make_unique<CPen>();
    case AfxGdiHandle::Kind::Brush: return std::make_unique<CBrush>();
    case AfxGdiHandle::Kind::Font: return std::make_unique<CFont>();
    case AfxGdiHandle::Kind::Bitmap: return std::make_unique<CBitmap>();
    }
    return nullptr;
}

HGDIOBJ MakeStockBrush(UINT style, COLORREF colour)
{
    HGDIOBJ h = AfxGdiNew(AfxGdiHandle::Kind::Brush);
    h->brush = LOGBRUSH{style, colour, 0};
    return h;
}

HGDIOBJ MakeStockPen(int style, COLORREF colour)
{
    HGDIOBJ h = AfxGdiNew(AfxGdiHandle::Kind::Pen);
    h->pen = LOGPEN{static_cast<UINT>(style), POINT{0, 0}, colour};
    return h;
}

HGDIOBJ MakeStockFont(LONG height, LONG weight, BYTE pitchAndFamily, const char* face)
{
    HGDIOBJ h = AfxGdiNew(AfxGdiHandle::Kind::Font);
    h->font.lfHeight = height;
    h->font.lfWeight = weight;
    h->font.lfPitchAndFamily = pitchAndFamily;
    std::strncpy(h->font.lfFaceName, face, LF_FACESIZE - 1);
    return h;
}

HGDIOBJ MakeStock(int index)
{
    switch (index) {
    case WHITE_BRUSH: return MakeStockBrush(BS_SOLID, RGB(255, 255, 255));
    case LTGRAY_BRUSH: return MakeStockBrush(BS_SOLID, RGB(192, 192, 192));
    case GRAY_BRUSH: return MakeStockBrush(BS_SOLID, RGB(128, 128, 128));
    case DKGRAY_BRUSH: return MakeStockBrush(BS_SOLID, RGB(64, 64, 64));
    case BLACK_BRUSH: return MakeStockBrush(BS_SOLID, RGB(0, 0, 0));
    case NULL_BRUSH: return MakeStockBrush(BS_NULL, 0);
    case WHITE_PEN: return MakeStockPen(PS_SOLID, RGB(255, 255, 255));
    case BLACK_PEN: return MakeStockPen(PS_SOLID, RGB(0, 0, 0));
    case NULL_PEN: return MakeStockPen(PS_NULL, 0);
    // The system font: a bold sans serif with a 16-pixel cell, wider than
    // the regular faces of the same em, so boxes measured in it hold them.
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return MakeStockFont(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System");
    case ANSI_VAR_FONT: return MakeStockFont(-13, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    case DEFAULT_GUI_FONT: return MakeStockFont(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg");
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return MakeStockFont(-13, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier");
    default: return nullptr;
    }
}

// One slot per stock number, 0 to 17. Numbers without a case in MakeStock, such as 9 and 15, keep
// a null slot and answer null.
constexpr int kStockCount = DEFAULT_GUI_FONT + 1;

} // namespace

HGDIOBJ GetStockObject(int nIndex)
{
    // Made on first use and kept to the end of the process (reachable).
    static HGDIOBJ stock[kStockCount] = {};
    if (nIndex < 0 || nIndex >= kStockCount)
        return nullptr;
    if (stock[nIndex] == nullptr) {
        stock[nIndex] = MakeStock(nIndex);
        if (stock[nIndex] != nullptr)
            stock[nIndex]->stock = true;
    }
    return stock[nIndex];
}

CGdiObject* AfxGdiObjectOf(HGDIOBJ h)
{
    if (h == nullptr)
        return nullptr;
    // The owner comes first, so code that looks up a handle meets the very object that made it,
    // not a second one.
    if (h->owner != nullptr)
        return h->owner;
    if (!h->wrapper) {
        h->wrapper = MakeWrapper(h->kind);
        // Set directly instead of through Attach, which would take over a reference; the handle
        // owns the wrapper, and a reference back would keep both alive for good.
        h->wrapper->m_hObject = h;
    }
    return h->wrapper.get();
}
