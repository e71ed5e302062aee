/*
 * Turns the XPM text of registered bitmap and icon resources into Qt images, giving a null image
 * or icon when the number is not registered or the text is missing.
 */
#include "platform/docview/private/ResourceImages.h"

#include <QPixmap>

#include "platform/surface/private/DoubledImage.h"

QImage AfxImageFromXpm(AfxXpm xpm)
{
    if (xpm == nullptr || xpm[0] == nullptr)
        return QImage();
    return QImage(xpm);
}

QImage AfxLoadBitmapImage(UINT nIDResource)
{
    const AfxBitmapResource* bitmap = AfxFindBitmapResource(nIDResource);
    return bitmap != nullptr ? AfxImageFromXpm(bitmap->xpm) : QImage();
}

QIcon AfxLoadIconResource(UINT nIDResource)
{
    const AfxIconResource* icon = AfxFindIconResource(nIDResource);
    QIcon result;
    if (icon == nullptr)
        return result;
    for (AfxXpm xpm : {icon->xpm32, icon->xpm16}) {
        const QImage image = AfxImageFromXpm(xpm);
        if (!image.isNull())
            result.addPixmap(QPixmap::fromImage(image));
        // Each size is added on its own, so an icon with only one usable size still loads.
        if (!image.isNull() && AfxWantsDoubledImages())
            result.addPixmap(QPixmap::fromImage(AfxDoubledImage(image)));
    }
    return result;
}
