/*
 * Keeps equal-sized pixmaps in one shared data object, whose presence also marks the list as
 * created: both Create forms refuse to run while it is set, and deleting drops this object's
 * reference. The bitmap form first clears the pixels of the mask colour, then slices the strip.
 */
#include "platform/list/CImageList.h"

#include <QImage>

#include "platform/list/private/ImageListData.h"
#include "platform/docview/Resources.h"
#include "platform/surface/private/DoubledImage.h"

IMPLEMENT_DYNAMIC(CImageList, CObject)

CImageList::~CImageList() = default;

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    if (m_pData || cx <= 0)
        return FALSE;
    const AfxBitmapResource* pResource = AfxFindBitmapResource(nBitmapID);
    if (pResource == nullptr || pResource->xpm == nullptr)
        return FALSE;
    QImage bitmap(pResource->xpm);
    if (bitmap.isNull())
        return FALSE;
    bitmap = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(GetRValue(crMask), GetGValue(crMask), GetBValue(crMask));
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* pRow = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            // Alpha is left out of the comparison; a match becomes 0, which is fully transparent.
            if ((pRow[x] & 0x00FFFFFFu) == (key & 0x00FFFFFFu))
                pRow[x] = 0;
        }
    }
    auto pData = std::make_shared<AfxImageListData>();
    pData->cx = cx;
    pData->cy = bitmap.height();
    pData->nGrow = nGrow;
    // Only whole images are cut: a strip 50 wide with cx 16 gives three, at 0, 16 and 32, and
    // drops the last 2 columns.
    for (int x = 0; x + cx <= bitmap.width(); x += cx) {
        const QImage image = bitmap.copy(x, 0, cx, bitmap.height());
        // The recorded cx and cy stay undoubled even when the stored pixmap is doubled.
        pData->images.push_back(QPixmap::fromImage(AfxWantsDoubledImages() ? AfxDoubledImage(image) : image));
    }
    // Set last, so a failed load leaves the list uncreated.
    m_pData = std::move(pData);
    return TRUE;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    if (m_pData || cx <= 0 || cy <= 0)
        return FALSE;
    m_pData = std::make_shared<AfxImageListData>();
    m_pData->cx = cx;
    m_pData->cy = cy;
    m_pData->nGrow = nGrow;
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_pData)
        return FALSE;
    m_pData.reset();
    return TRUE;
}

int CImageList::GetImageCount() const
{
    return m_pData ? static_cast<int>(m_pData->images.size()) : 0;
}

BOOL CImageList::GetIconSize(int* pcx, int* pcy) const
{
    if (!m_pData || pcx == nullptr || pcy == nullptr)
        return FALSE;
    *pcx = m_pData->cx;
    *pcy = m_pData->cy;
    return TRUE;
}
