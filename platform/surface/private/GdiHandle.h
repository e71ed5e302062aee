#pragma once

// Platform-internal: what a drawing object's handle holds. A handle is
// shared by reference count between the C++ object that made it (its owner)
// and the surfaces it is selected into; it dies with its last reference.
// Stock handles live for the whole process.

#include <QFont>
#include <QImage>
#include <memory>

#include "platform/surface/CGdiObject.h"

struct AfxGdiHandle {
    enum class Kind { Pen, Brush, Font, Bitmap };

    explicit AfxGdiHandle(Kind k) : kind(k) {}
    ~AfxGdiHandle();
    AfxGdiHandle(const AfxGdiHandle&) = delete;
    AfxGdiHandle& operator=(const AfxGdiHandle&) = delete;

    const Kind kind;
    int refs = 1;
    bool stock = false;
    CGdiObject* owner = nullptr;         // the C++ object holding a reference, if any
    std::unique_ptr<CGdiObject> wrapper; // FromHandle's object when there is no owner; holds no reference
    CDCImpl* selectedIn = nullptr;       // bitmaps: the memory surface drawing into it

    LOGPEN pen{};
    LOGBRUSH brush{};
    LOGFONT font{};
    QImage image; // bitmaps: Format_RGB32

    // The toolkit font for `font`, made on first use (it needs the
    // application object).
    const QFont& QtFont();

private:
    std::unique_ptr<QFont> m_qfont;
};

HGDIOBJ AfxGdiNew(AfxGdiHandle::Kind kind);
void AfxGdiAddRef(HGDIOBJ h);
void AfxGdiRelease(HGDIOBJ h);

// The object to hand out for a handle: the owner, else a wrapper made on
// demand (which lives as long as the handle).
CGdiObject* AfxGdiObjectOf(HGDIOBJ h);

// 0xFFRRGGBB of a COLORREF (palette-relative colours mean their RGB).
inline QRgb AfxPixelOf(COLORREF c)
{
    return 0xFF000000u | (static_cast<QRgb>(GetRValue(c)) << 16) | (static_cast<QRgb>(GetGValue(c)) << 8) |
           GetBValue(c);
}
inline COLORREF AfxColourOf(QRgb p)
{
    return RGB(qRed(p), qGreen(p), qBlue(p));
}
