#pragma once

// Platform-internal (includes Qt; never include it outside platform/).
//
// Pictures at device resolution: a window's client picture and the bitmaps
// made for it hold ratio x ratio device pixels per logical pixel (the
// screen's device pixel ratio), while everything drawn on them is placed in
// logical pixels. A logical edge e lies on device edge round(e * ratio), so
// that neighbouring rectangles stay neighbours at any ratio; at ratio 1
// every mapping is the identity.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstring>

inline int AfxDeviceEdge(int logical, double ratio)
{
    return ratio == 1.0 ? logical : static_cast<int>(std::lround(logical * ratio));
}

inline QPoint AfxDevicePoint(QPoint logical, double ratio)
{
    return QPoint(AfxDeviceEdge(logical.x(), ratio), AfxDeviceEdge(logical.y(), ratio));
}

// The device pixels of a logical rectangle.
inline QRect AfxDeviceRect(const QRect& logical, double ratio)
{
    if (ratio == 1.0 || logical.isEmpty())
        return logical;
    const QPoint topLeft = AfxDevicePoint(logical.topLeft(), ratio);
    const QPoint end = AfxDevicePoint(logical.topLeft() + QPoint(logical.width(), logical.height()), ratio);
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

// The smallest logical rectangle whose device pixels hold the given ones.
inline QRect AfxLogicalRect(const QRect& device, double ratio)
{
    if (ratio == 1.0 || device.isEmpty())
        return device;
    const int left = static_cast<int>(std::floor(device.left() / ratio));
    const int top = static_cast<int>(std::floor(device.top() / ratio));
    const int right = static_cast<int>(std::ceil((device.left() + device.width()) / ratio));
    const int bottom = static_cast<int>(std::ceil((device.top() + device.height()) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

// A device-width of a logical length of at least one pixel (pens).
inline int AfxDeviceWidth(int logical, double ratio)
{
    return ratio == 1.0 ? logical : std::max(1, static_cast<int>(std::lround(logical * ratio)));
}

// A picture of a logical size at the ratio, filled with fill.
inline QImage AfxDevicePicture(QSize logical, double ratio, QRgb fill)
{
    QImage image(AfxDeviceEdge(logical.width(), ratio), AfxDeviceEdge(logical.height(), ratio), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    return image;
}

// Copies the device pixels of a rectangle from one picture to the same
// place of another of the same format.
inline void AfxCopyPixels(QImage& to, const QImage& from, const QRect& device)
{
    const QRect part = device & to.rect() & from.rect();
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::memcpy(reinterpret_cast<QRgb*>(to.scanLine(y)) + part.left(),
                    reinterpret_cast<const QRgb*>(from.constScanLine(y)) + part.left(),
                    static_cast<std::size_t>(part.width()) * sizeof(QRgb));
}

// A picture's logical size.
inline QSize AfxLogicalSize(const QImage& image)
{
    const double ratio = image.devicePixelRatio();
    return ratio == 1.0 ? image.size()
                        : QSize(static_cast<int>(std::lround(image.width() / ratio)),
                                static_cast<int>(std::lround(image.height() / ratio)));
}
