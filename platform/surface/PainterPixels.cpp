/*
 * Finds out whether drawing can skip QPainter and write straight into its picture. AfxPixelsOf
 * answers nullopt when the painter's state, engine, picture format or transform rules that out;
 * otherwise it hands over the pixels with the whole-number ratio and origin by which DevicePixel
 * places logical points.
 */
#include "platform/surface/private/PainterPixels.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <cmath>

namespace {

bool IsWhole(qreal v)
{
    // The bound keeps the later casts to int in range and also turns away infinities; NaN fails
    // the first comparison.
    return std::floor(v) == v && std::abs(v) < (1 << 24);
}

// The raster engine's own picture. Its pixels are read through the
// constant view: asking for writable bits could detach the picture from
// the painter drawing into it.
QImage* PictureOf(QPainter* painter)
{
    QPaintEngine* engine = painter->paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image)
        return nullptr;
    auto* picture = static_cast<QImage*>(device);
    return picture->format() == QImage::Format_RGB32 ? picture : nullptr;
}

} // namespace

QPoint AfxPainterPixels::DevicePixel(QPointF logical, QPoint& within) const
{
    // Positions are counted in 64ths of a pixel. With ratio 2 and origin 5, x = 10.3 gives 25.6,
    // or 1638 64ths: pixel 25, 38 within. The shift rounds down, so -0.25 gives pixel -1 and 48
    // within.
    const qint64 x = qRound64((logical.x() * ratio + origin.x()) * 64);
    const qint64 y = qRound64((logical.y() * ratio + origin.y()) * 64);
    within = QPoint(static_cast<int>(x & 63), static_cast<int>(y & 63));
    return QPoint(static_cast<int>(x >> 6), static_cast<int>(y >> 6));
}

std::optional<AfxPainterPixels> AfxPixelsOf(QPainter* painter)
{
    if (painter == nullptr || !painter->isActive() || painter->hasClipping() || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    QImage* picture = PictureOf(painter);
    if (picture == nullptr)
        return std::nullopt;
    // A translation by whole device pixels, scaled by a whole ratio (the
    // picture's own).
    const QTransform transform = painter->deviceTransform();
    const qreal ratio = picture->devicePixelRatio();
    // Rotation, shear and any scaling beyond the picture's own ratio are refused.
    if (transform.type() > QTransform::TxScale || transform.m11() != ratio || transform.m22() != ratio ||
        !IsWhole(ratio) || ratio < 1 || !IsWhole(transform.dx()) || !IsWhole(transform.dy()))
        return std::nullopt;
    AfxPainterPixels pixels;
    pixels.ratio = static_cast<int>(ratio);
    pixels.origin = QPoint(static_cast<int>(transform.dx()), static_cast<int>(transform.dy()));
    pixels.target.bits = const_cast<uchar*>(picture->constBits());
    pixels.target.bytesPerLine = picture->bytesPerLine();
    pixels.target.clip = picture->rect();
    // Passed on separately: target.clip spans the whole picture, so the caller has to apply this
    // region itself.
    pixels.systemClip = painter->paintEngine()->systemClip();
    return pixels;
}
