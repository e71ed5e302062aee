/*
 * Doubles a picture in both directions by the Scale2x rule, which smooths stair-step edges without
 * mixing new colours, and gives icons the doubled picture beside the plain one when the
 * application's pixel ratio is above 1.
 */
#include "platform/surface/private/DoubledImage.h"

#include <QGuiApplication>

QImage AfxDoubledImage(const QImage& source)
{
    if (source.isNull())
        return QImage();
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    QImage doubled(2 * w, 2 * h, QImage::Format_ARGB32);
    // A neighbour beyond the edge reads as the pixel itself, so the border needs no cases of its
    // own.
    const auto at = [&](int x, int y, QRgb outside) {
        return x < 0 || y < 0 || x >= w || y >= h ? outside : image.pixel(x, y);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            const QRgb up = at(x, y - 1, p), right = at(x + 1, y, p), left = at(x - 1, y, p), down = at(x, y + 1, p);
            // With left and up red, and p, right and down blue, only this top left quarter turns
            // red; the other three stay blue.
            doubled.setPixel(2 * x, 2 * y, left == up && left != down && up != right ? up : p);
            doubled.setPixel(2 * x + 1, 2 * y, up == right && up != left && right != down ? right : p);
            doubled.setPixel(2 * x, 2 * y + 1, down == left && down != right && left != up ? left : p);
            doubled.setPixel(2 * x + 1, 2 * y + 1, right == down && right != up && down != left ? down : p);
        }
    }
    // At ratio 2 the doubled picture keeps the source's logical size.
    doubled.setDevicePixelRatio(2.0);
    return doubled;
}

bool AfxWantsDoubledImages()
{
    return qGuiApp != nullptr && qGuiApp->devicePixelRatio() > 1.0;
}

QIcon AfxIconWithDoubled(const QPixmap& pixmap)
{
    QIcon icon(pixmap);
    if (AfxWantsDoubledImages() && !pixmap.isNull())
        icon.addPixmap(QPixmap::fromImage(AfxDoubledImage(pixmap.toImage())));
    return icon;
}
