#include "platform/surface/CBitmap.h"

#include "platform/surface/private/GdiHandle.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    if (m_hObject != nullptr)
        return FALSE;
    // Beyond 32768 pixels a side (or 1 Gpixel) a picture is refused, as
    // the toolkit would refuse it.
    if (nWidth > 32768 || nHeight > 32768 || static_cast<long long>(nWidth) * nHeight > (1LL << 30))
        return FALSE;
    QImage image(std::max(nWidth, 1), std::max(nHeight, 1), QImage::Format_RGB32);
    if (image.isNull())
        return FALSE;
    image.fill(0xFF000000u);
    HGDIOBJ h = AfxGdiNew(AfxGdiHandle::Kind::Bitmap);
    h->image = std::move(image);
    return Attach(h);
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const { return GetObject(sizeof(BITMAP), pBitMap); }

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap) { return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap)); }
