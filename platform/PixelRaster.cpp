#include "platform/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

void AfxFillPixels(const AfxPixelTarget& t, const QRect& r, QRgb c)
{
    const QRect area = r & t.clip;
    if (area.isEmpty())
        return;
    const int width = area.width();
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(t.Row(y) + area.left(), width, c);
}

void AfxLinePixels(const AfxPixelTarget& t, QPoint from, QPoint to, int width, QRgb c)
{
    const int w = std::max(width, 1);
    const int lead = w / 2;
    int x = from.x(), y = from.y();
    const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
    const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
    int err = dx + dy;
    while (x != to.x() || y != to.y()) {
        if (w == 1)
            t.Plot(x, y, c);
        else
            AfxFillPixels(t, QRect(x - lead, y - lead, w, w), c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

AfxEllipseShape::AfxEllipseShape(const QRect& box)
    : m_cx(box.left() + box.width() / 2.0), m_cy(box.top() + box.height() / 2.0), m_rx(box.width() / 2.0),
      m_ry(box.height() / 2.0)
{
}

bool AfxEllipseShape::Covers(int x, int y) const
{
    if (m_rx <= 0 || m_ry <= 0)
        return false;
    const double u = (x + 0.5 - m_cx) / m_rx, v = (y + 0.5 - m_cy) / m_ry;
    return u * u + v * v <= 1.0;
}

namespace {

// Angle of a screen vector measured counter-clockwise with y pointing up, in [0, 2 pi).
double ScreenAngle(double dx, double dy)
{
    const double a = std::atan2(-dy, dx);
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

} // namespace

AfxPieShape::AfxPieShape(const QRect& box, QPoint start, QPoint end)
    : m_ellipse(box), m_cx(box.left() + box.width() / 2.0), m_cy(box.top() + box.height() / 2.0)
{
    m_startAngle = ScreenAngle(start.x() + 0.5 - m_cx, start.y() + 0.5 - m_cy);
    const double endAngle = ScreenAngle(end.x() + 0.5 - m_cx, end.y() + 0.5 - m_cy);
    m_sweep = endAngle - m_startAngle;
    if (m_sweep <= 0)
        m_sweep += 2 * std::numbers::pi;
}

bool AfxPieShape::Covers(int x, int y) const
{
    if (!m_ellipse.Covers(x, y))
        return false;
    double rel = ScreenAngle(x + 0.5 - m_cx, y + 0.5 - m_cy) - m_startAngle;
    if (rel < 0)
        rel += 2 * std::numbers::pi;
    return rel <= m_sweep;
}

namespace {

bool IsBorder(const AfxShape& shape, int x, int y, int penWidth)
{
    for (int k = 1; k <= penWidth; ++k)
        if (!shape.Covers(x - k, y) || !shape.Covers(x + k, y) || !shape.Covers(x, y - k) ||
            !shape.Covers(x, y + k))
            return true;
    return false;
}

} // namespace

void AfxShapePixels(const AfxPixelTarget& t, const QRect& box, const AfxShape& shape, int penWidth, const QRgb* pen,
                    const QRgb* brush)
{
    const QRect area = box & t.clip;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!shape.Covers(x, y))
                continue;
            const QRgb* colour = pen != nullptr && IsBorder(shape, x, y, penWidth) ? pen : brush;
            if (colour != nullptr)
                t.Row(y)[x] = *colour;
        }
}

void AfxRectanglePixels(const AfxPixelTarget& t, const QRect& box, int penWidth, const QRgb* pen, const QRgb* brush)
{
    const int w = pen != nullptr ? std::max(penWidth, 1) : 0;
    if (brush != nullptr)
        AfxFillPixels(t, box.adjusted(w, w, -w, -w), *brush);
    if (pen == nullptr)
        return;
    AfxFillPixels(t, QRect(box.left(), box.top(), box.width(), std::min(w, box.height())), *pen);
    AfxFillPixels(t, QRect(box.left(), box.bottom() - w + 1, box.width(), std::min(w, box.height())), *pen);
    AfxFillPixels(t, QRect(box.left(), box.top(), std::min(w, box.width()), box.height()), *pen);
    AfxFillPixels(t, QRect(box.right() - w + 1, box.top(), std::min(w, box.width()), box.height()), *pen);
}
