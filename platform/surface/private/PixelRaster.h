#pragma once

// Hand-written rather than QPainter: the pictures must match pixel for
// pixel, which Qt's raster engine (its own pixel rules) does not promise.
//
// Platform-internal: exact, non-antialiased pixel drawing on a 32-bit
// picture, in device pixels, limited to a clip rectangle. Pixel (x, y) is
// the unit square whose centre is (x + 0.5, y + 0.5); shapes cover the
// pixels whose centres they contain.

#include <QImage>
#include <QPoint>
#include <QRect>

struct AfxPixelTarget {
    uchar* bits = nullptr;
    qsizetype bytesPerLine = 0;
    QRect clip; // within the picture

    bool IsValid() const { return bits != nullptr && !clip.isEmpty(); }
    QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(bits + y * bytesPerLine); }
    void Plot(int x, int y, QRgb c) const
    {
        if (clip.contains(x, y))
            Row(y)[x] = c;
    }
};

// Fills r (device pixels) within the clip.
void AfxFillPixels(const AfxPixelTarget& t, const QRect& r, QRgb c);

// The line from `from` up to but not including `to`, each of its pixels
// widened into the width x width block from (x - width/2, y - width/2).
void AfxLinePixels(const AfxPixelTarget& t, QPoint from, QPoint to, int width, QRgb c);

// Which pixels a shape covers.
class AfxShape
{
public:
    virtual ~AfxShape() = default;
    virtual bool Covers(int x, int y) const = 0;
};

// The ellipse inscribed in box (right and bottom edges excluded).
class AfxEllipseShape : public AfxShape
{
public:
    explicit AfxEllipseShape(const QRect& box);
    bool Covers(int x, int y) const override;

private:
    double m_cx, m_cy, m_rx, m_ry;
};

// The part of the ellipse in box swept counter-clockwise (as seen on the
// screen) from the radial through `start` to the radial through `end`; the
// whole ellipse when both radials coincide.
class AfxPieShape : public AfxShape
{
public:
    AfxPieShape(const QRect& box, QPoint start, QPoint end);
    bool Covers(int x, int y) const override;

private:
    AfxEllipseShape m_ellipse;
    double m_cx, m_cy, m_startAngle, m_sweep;
};

// Draws a shape limited to box: its border pixels (those within penWidth
// steps of an uncovered pixel, horizontally or vertically) in pen, the
// others in brush. Null colours leave their part undrawn.
void AfxShapePixels(const AfxPixelTarget& t, const QRect& box, const AfxShape& shape, int penWidth, const QRgb* pen,
                    const QRgb* brush);

// A rectangle's frame, penWidth pixels wide inside box, and its inside.
void AfxRectanglePixels(const AfxPixelTarget& t, const QRect& box, int penWidth, const QRgb* pen, const QRgb* brush);
