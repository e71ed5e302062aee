#include "platform/surface/CBitmap.h"

#include "platform/surface/private/GdiHandle.h"
#include "platform/surface/CDC.h"
#include "platform/surface/private/CDCImpl.h"
#include "platform/surface/private/DeviceScale.h"

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    // As fine as the device it is compatible with: a window's bitmap holds
    // the window's device pixels.
    return CreateBitmapAtRatio(nWidth, nHeight, pDC != nullptr && pDC->m_hDC != nullptr ? pDC->m_hDC->Ratio() : 1.0);
}

BOOL CBitmap::CreateBitmapAtRatio(int nWidth, int nHeight, double ratio)
{
    if (m_hObject != nullptr)
        return FALSE;
    // Beyond 32768 pixels a side (or 1 Gpixel) a picture is refused, as
    // the toolkit would refuse it.
    if (nWidth > 32768 || nHeight > 32768 || static_cast<long long>(nWidth) * nHeight > (1LL << 30))
        return FALSE;
    if (static_cast<double>(nWidth) * nHeight * ratio * ratio > static_cast<double>(1LL << 30))
        return FALSE;
    QImage image = AfxDevicePicture(QSize(std::max(nWidth, 1), std::max(nHeight, 1)), ratio, 0xFF000000u);
    if (image.isNull())
        return FALSE;
    HGDIOBJ h = AfxGdiNew(AfxGdiHandle::Kind::Bitmap);
    h->image = std::move(image);
    return Attach(h);
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    return GetObject(sizeof(BITMAP), pBitMap);
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(hBitmap));
}
