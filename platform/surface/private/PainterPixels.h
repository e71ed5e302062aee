#pragma once

// Platform-internal: the device pixels an active painter draws into, for
// drawing straight into them between the painter's own calls (a stamped
// text costs no painter call at all). Only the plain case qualifies: the
// raster engine painting an opaque 32-bit picture, at full opacity, with
// source-over blending and no clip of the painter's own (only the region
// being painted), placed at whole device pixels and at a whole device
// pixel ratio; anything else is left to the painter.

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <optional>

#include "platform/surface/private/PixelRaster.h"

class QPainter;

struct AfxPainterPixels {
    // The picture's pixels; clip: the whole picture.
    AfxPixelTarget target;
    // The device pixels the paint may touch (the region being painted);
    // empty: the whole picture.
    QRegion systemClip;
    // Device pixels per logical pixel, and the device point of the logical
    // origin.
    int ratio = 1;
    QPoint origin;

    QRect DeviceRect(const QRect& logical) const
    {
        return QRect(origin + logical.topLeft() * ratio, logical.size() * ratio);
    }
    // The device pixel a logical point lies in, and where in it, in 64ths
    // of a pixel across and down (the raster engine's grid).
    QPoint DevicePixel(QPointF logical, QPoint& within) const;
    // Calls draw(clip) for each part of the device rectangle the painter
    // may touch.
    template <class Draw>
    void ForEachClip(const QRect& device, Draw&& draw) const
    {
        const QRect within = device & target.clip;
        if (within.isEmpty())
            return;
        if (systemClip.isEmpty()) {
            draw(within);
            return;
        }
        for (const QRect& part : systemClip)
            if (const QRect cut = part & within; !cut.isEmpty())
                draw(cut);
    }
};

// The pixels under the painter, where it paints in the plain case; none
// otherwise.
std::optional<AfxPainterPixels> AfxPixelsOf(QPainter* painter);
